#pragma once
// What the measurement window does with the drawing's measures, apart from the window: the list
// of the measures' groups kept in "MEMORY", the group chosen as the measures shown, the page and
// the formula caption of a measure's kind, the title of its openings, and the deletion of a
// measure with exactly its openings.

#include "cad/building/dati_misura.h"
#include "cad/building/tabelle_misure.h"

#include "platform/db/table.h"

#include <QString>

namespace cad {

inline const QString kTabellaGruppi = QStringLiteral("GRUPPI");
inline const QString kVisualizzaTutti = QStringLiteral("Visualizza tutti");

// Rebuilds the in-memory "GRUPPI" (one field GRUPPO) from every measure of the cursor: an empty
// row first, then each group once (letter case aside, written as first met in table order),
// "Visualizza tutti" last. The measures' range is cancelled; `gruppi` is opened on the table.
void RicostruisciGruppi(db::Table &misure, db::Table &gruppi);

// The filter of the measures of a group: none for "Visualizza tutti", the measures without a
// group for the empty row, else the group's measures whatever their letter case.
QString FiltroGruppoMisure(const QString &gruppo);

// The page of a kind: "VANI" 0, "STRUTTURE" 1, "PROSPETTI" 2, "PARETI" 3, "MURI" 4, else 0.
int PaginaTipologia(const QString &tipologia);
// The caption of the formula by its method: 1 Heron, 2 triangles, 3 rectangles, else plain.
QString EtichettaFormula(int tipoFormula);
// Deletes the current measure and the openings whose ID_MISURA is its key, nothing else.
void EliminaMisuraCorrente(db::Table &misure, const LuogoMisure &luogo);

}  // namespace cad
