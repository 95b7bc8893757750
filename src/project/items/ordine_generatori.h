#pragma once
// The order of intervention of a plant's generators (GENERATORE ORDINE, by PRIORITA).

#include "platform/db/table.h"

// Swaps the current generator with the one before it (`suSu`) or after it in the table's
// order (ORDINE). A move that would put a generator ahead of one that should intervene
// first asks the user (No, the default, leaves both rows as they were). Nothing happens at
// either end or on an empty table.
void SpostaGeneratore(db::Table &generatori, bool suSu);
