#pragma once
// The window types chosen in the window archive brought into a project: a window element in
// the room (or zone), and, as the type asks, its under-window wall, its roller-shutter box and
// the thermal bridge round it; the project also receives the type and the structures, opaque
// panels and bridges those elements need, each once, so that it stays self-contained. In
// replace mode the one chosen type is only copied into the project and its code handed back.

#include "archives/envelope/common/copia_in_progetto.h"

#include <QList>
#include <QString>

// Where the chosen types come from (the archive dialog's tables, normally the shared ones):
// the window types, and the filtered list of the bridges they may take.
struct SorgentiInfissi {
    db::Table *infissi = nullptr;
    db::Table *ponti = nullptr;
};

// What the copies take from the project.
struct CondizioniInfissiProgetto {
    double adduttanzaEsterna = 0;   // the project's outer surface conductance of structures
    double temperaturaEsterna = 0;  // DATI TEMPERATURA
};

enum class ModoAppendiInfissi {
    Appendi,      // the elements too: "VERO"
    Sostituisci,  // "OK -" + code when copied now, "NO -" + code when the project had it
};

struct EsitoAppendiInfissi {
    QString risultato;             // unchanged when nothing was chosen
    QList<qint64> pontiAggiunti;   // the bridge elements appended, in order (their formulas to be filled)
};

// The types `scelte` (keys of the source INFISSI, in the table's order) into the project's
// folder database, in one transaction: a failure leaves the project as it was. `vano` is the
// tree item that receives the elements: a room's inner temperature goes to the copied
// structures and bridges, a zone's (or a higher item's) gives them 0.
EsitoAppendiInfissi AppendiInfissiAlProgetto(const SorgentiInfissi &sorgenti, const QList<qint64> &scelte,
                                             const db::DatabasePtr &progetto, const CondizioniInfissiProgetto &condizioni,
                                             ModoAppendiInfissi modo, const VanoDestinazione &vano,
                                             const QString &risultato = {});
