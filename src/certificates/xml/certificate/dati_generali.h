#pragma once
// The general data of the certificate body (`datiGenerali`): use, object and reason of the
// certificate, the identification data with the building photo and the cadastral items, and
// the services the certificate covers.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/database.h"
#include "platform/xml/element.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class ContestoCertificato;
class Pratica;

// One cadastral item as the certificate holds it. Each range of sub-units is one pair (from,
// to); a range without its last sub-unit keeps an empty one, so later pairs never shift.
struct DatiCatastaliXML {
    QString codice;  // cadastral code of the municipality
    QString tipo;    // "CT", "CF", or the record's own code
    QString sezione, foglio, particella;
    QList<std::pair<QString, QString>> subalterni;
    QStringList altriSubalterni;
};

// The cadastral items of the record: the lines of DATICATASTALIMULTIPLI when PIUDATICATASTALI
// is set (empty lines skipped, missing cells empty), otherwise the one item of the single
// fields. A sub-unit of the single fields that is not a whole number is listed as missing.
QList<DatiCatastaliXML> DatiCatastaliCertificato(ScritturaXML &scrittura, ContestoCertificato &certificato);

// Appends one cadastral item to `datiCatastali`: code, municipality (the name DATICOMUNI holds
// for the code, else `comune`), kind ("CT" 0, "CF" 1, any other text as it stands), section,
// sheet, parcel, one `subalterni` with a `subDA`/`subA` per range, one `altriSubalterni` per
// further sub-unit. `archivi` is the database of DATICOMUNI (none: the name given).
void ScriviDatiCatastali(xml::Element datiCatastali, const db::DatabasePtr &archivi, const DatiCatastaliXML &dato,
                         const QString &comune);

// The national statistics code of the certificate's municipality: CODICEISTAT of the DATICOMUNI
// row of EDIFICIO_COMUNE and EDIFICIO_PROV (CampoComune). Without one, empty and listed as
// missing with the lookup's reason (never a code of its own).
QString CodiceISTATCertificato(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica);

// The certificate's latitude or longitude (degrees, minutes and seconds of the record) in
// decimal degrees.
double LatitudineCertificato(ContestoCertificato &certificato);
double LongitudineCertificato(ContestoCertificato &certificato);

// Appends the general data to `datiGenerali`. `destinazioneUso` is the building's use
// category ("E1 (1)"...). The photo is the record's, resized and stored again as JPEG.
void ScriviDatiGenerali(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                        xml::Element datiGenerali, const QString &destinazioneUso);
