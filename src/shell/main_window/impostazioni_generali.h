#pragma once
// What the general settings change without their window: the letterhead filled from the firm
// data, the three folders and the word processor of the program settings.

#include <QString>
#include <QStringList>

namespace db {
class Table;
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
