#pragma once
// The plant records of the certificate body: one `impianto` per plant of a service, with its
// type code, description, installation year, regional cadastre code, energy carriers and
// nominal power.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/xml/element.h"

#include <QList>
#include <QString>
#include <QStringList>

// Appends to `impianto`, in order: `tipoImpianto`; `descrizioneImpianto` when the description
// is not empty, in every format the description as the certificate prints it;
// `annoInstallazione` when the year text is a whole number above 999; the regional cadastre
// code (cut to the profile's length; for an empty code an empty element with the
// empty-cadastre flag, else the profile's text); `vettoriEnergeticiUtilizzati` when there are
// carriers (every carrier or only the first, by the profile); `potenzaNominale`, 2 decimals.
void ScriviDatiImpianto(ScritturaXML &scrittura, xml::Element impianto, const QString &codice,
                        const QString &descrizione, bool catastoVuoto, double potenza, const QStringList &vettori,
                        const QString &catasto, const QString &anno);

// The service sections of `datiImpianti` that hold plant records.
enum class ServizioImpianto {
    ClimatizzazioneInvernale,
    ClimatizzazioneEstiva,
    ProduzioneACS,
    ProduzioneFontiRinnovabili,
    VentilazioneMeccanica,
    Illuminazione,
    TrasportoPersoneCose,
};

// One plant of a service as the certificate record holds it: type and fuel texts,
// installation year and cadastre code as typed, nominal power.
struct ImpiantoServizio {
    QString tipo;
    QString combustibile;
    QString anno;
    QString catasto;
    double potenza = 0;
    QString genere;  // the main generator's kind (TIPOGENERATORE): the type code when the type text gives none
};

// Appends `impianto` to the service's section and writes the plant record. The carriers are
// ElencaVettoriEnergetici of the plant's fuel and type; the type code is CodiceTipoImpianto of its type text,
// or of the generator's kind when the text names no type of the list,
// or "rv31" when the building's region (the certificate's EDIFICIO_REGIONE) is exactly
// "VENETO", transport excepted, in a version without a public schema (whose codes are whole
// numbers); there an empty cadastre code of the hot-water plant gives an empty element.
void ScriviImpiantoServizio(ScritturaXML &scrittura, xml::Element sezione, ServizioImpianto servizio,
                            const ImpiantoServizio &impianto, const QString &regioneEdificio);

// The renewable plants of the certificate (FRDATIIMPIANTOMULTIPLO: one plant per line, lines
// split at line breaks, each line's cells joined by "§": type, installation year, nominal
// power, cadastre code), all with the one fuel of renewable sources. Empty lines give no plant;
// a missing cell counts as empty; the power is read with "." or "," before its decimals, a
// text without digits giving 0.
QList<ImpiantoServizio> ImpiantiFontiRinnovabili(const QString &datiImpiantoMultiplo, const QString &combustibile);
