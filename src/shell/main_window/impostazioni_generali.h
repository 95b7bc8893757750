#pragma once
// What the general settings change without their window: the letterhead filled from the firm
// data, the three folders and the word processor of the program settings, and the installation
// values of the registry files.

#include <QString>
#include <QStringList>

namespace db {
class Table;
}
namespace os {
struct ProgramSettings;
}

// An empty `INTESTA2` fills the letterhead lines 2 to 5 of the open CHIAVE record from the
// firm's address, town, telephone and e-mail, posted; a filled one is left. True when filled.
bool CompilaIntestazione(db::Table &chiave);

// The folder boxes of the dialog.
struct CartelleImpostazioni {
    QString DataPath, StampePath, PlanimetriePath;
};

// With the rights to the machine settings only: each folder whose box text differs from the
// setting is written as typed into the machine key (when the key
// exists) and into the settings of this run. The names of the values written.
QStringList ScriviCartelleCambiate(const CartelleImpostazioni &caselle, bool amministratore);

// A word processor other than the setting's: the setting takes it for the rest of the run, and,
// with the rights and an existing machine key, it is stored. True when it was stored.
bool ApplicaTipoWP(int tipo, bool amministratore);

// The installation values of the registry files as the dialog's boxes hold them (the date as
// typed, dd/mm/yyyy; empty clears it).
struct ImpostazioniEsportazione {
    QString NumeroCertificatoSoftware, DataCertificatoSoftware, NamespaceXMLPiemonte, NamespaceXMLSACE;
};
// The program settings with the boxes' values in place; an empty Piemonte namespace keeps its
// published default. `dataValida` (when given) tells whether the typed date reads as a date.
os::ProgramSettings ConImpostazioniEsportazione(const ImpostazioniEsportazione &caselle, bool *dataValida = nullptr);

struct EsitoImpostazioniEsportazione {
    QStringList scritte;  // the names of the values written
    QString errore;       // why nothing was written; empty when all went well
};
// With the rights to the machine settings and an existing machine key only: each value whose
// box differs from the setting is written into the machine key and into the settings of this
// run. A date that does not read as dd/mm/yyyy, a missing key or a value the key refuses
// is an error in Italian and leaves the settings as they were.
EsitoImpostazioniEsportazione ScriviImpostazioniEsportazione(const ImpostazioniEsportazione &caselle, bool amministratore);
