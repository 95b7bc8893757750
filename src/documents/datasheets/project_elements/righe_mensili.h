#pragma once
// The rows of a monthly results table that a sheet shows, in the order it shows them, and the
// month captions of its header. The cursor stands on the rows of one node (a filter or a range
// on the index "IndiceIndex"); the rows are given as bookmarks of that cursor.

#include "platform/db/table.h"

#include <QStringList>

#include <vector>

struct IntestazioneMensile {
    int mesi = 0;          // MESIRISCALDAMENTO of the first row (0 to 12), 0 when there is none
    QStringList nomiMesi;  // NOMEMESE1 to NOMEMESE12 of the first row
};
IntestazioneMensile LeggiIntestazioneMensile(db::Table &righe);

// Every row in the cursor's order except those whose ORDINE is one of `esclusi`.
std::vector<db::Bookmark> RigheMensiliTranne(db::Table &righe, const std::vector<int> &esclusi);

// Rows of other codes written just before every row of code `prima`: the first row of each of
// `codici`, in that order, when the table has one.
struct RigheAnticipate {
    int prima;
    std::vector<int> codici;
};

// The composed order: every row whose ORDINE is above 0, in the cursor's order, each preceded
// by the rows anticipated before its code; then every row of the codes of `finali`, in the
// cursor's order. No other row of ORDINE 0 or below.
std::vector<db::Bookmark> RigheMensiliComposte(db::Table &righe, const std::vector<RigheAnticipate> &anticipate,
                                               const std::vector<int> &finali = {});
