#pragma once
// The writer of the national certificate XML file: one driver over the format profile, for
// format 3.00 (`ScriviXMLAPE`), 4.00 / 4-RL.00 (`ScriviXMLAPEv4`) and 5.00 (`ScriviXMLAPEv5`). It builds the whole document
// in memory from the certificate context and the project, without any window, and saves it only
// when nothing is missing: a missing value (an empty date, the software's conformity number...)
// stops it with one message listing them all, and no file is written.

#include "certificates/xml/writing/profilo_formato.h"

#include <QString>
#include <QStringList>

class ContestoCertificato;
class Pratica;

struct EsitoXMLAPE {
    bool scritto = false;
    QStringList mancanti;  // what stopped it, one line each
    QStringList avvisi;    // what the file holds that the user should know of
    QString messaggio;     // what the user is told
    explicit operator bool() const { return scritto; }
};

// Writes the file of the format. `completo` asks for the complete file (root
// `documento` with the calculation data); `zona` is the zone of the certificate or -1;
// `regione` the region argument ("PIEMONTE" gives the complete file's root the registry's
// namespace; "EMILIA ROMAGNA", format 3 only, appends the calculation data to the regional
// file already there instead, and leaves it as it was on any failure). Nothing is shown; a failure to read or write throws (ErroreEsportazioneXML,
// xml::Error, db::Error).
EsitoXMLAPE EsportaDocumentoAPE(FormatoXML formato, ContestoCertificato &certificato, Pratica &pratica,
                                const QString &file, bool completo, qint64 zona, const QString &regione);

// The writers as the certificate window runs them: the file, then "Operazione completata, file
// XML generato", or the message of what is missing or of the error, and no file.
void ScriviXMLAPE(ContestoCertificato &certificato, Pratica &pratica, const QString &file, bool completo, qint64 zona,
                  const QString &regione);
// Liguria's writer: format 4-RL.00 for a building in LIGURIA (EDIFICIO_REGIONE), else 4.00.
FormatoXML FormatoQuattro(ContestoCertificato &certificato);
void ScriviXMLAPEv4(ContestoCertificato &certificato, Pratica &pratica, const QString &file, bool completo,
                    qint64 zona, const QString &regione);
void ScriviXMLAPEv5(ContestoCertificato &certificato, Pratica &pratica, const QString &file, bool completo,
                    qint64 zona, const QString &regione);

// Makes the two writers known to the certificate window's export (at start-up).
void UsaScrittoriXMLAPE();
