#pragma once
// Moving a record of an ordered list one place up or down by swapping ORDINE with its
// neighbour. The rows carry ORDINE, IDUNICO, an optional TIPO and a parent link, which is
// PADRE when the table has it, else IDVANO, else IDZONA.

#include "platform/db/table.h"

#include <QString>

// The parent link field of the table (see above); empty when it has none.
QString CampoPadreOrdinato(const db::Table &tabella);

// Swaps the current record with the previous (su) or next one; with stessoTipo only with a
// neighbour of the same TIPO. The first record moved up, the last moved down, or a
// neighbour of another kind change nothing. The table's controls are disabled meanwhile
// and it is refreshed at the end, also when a post fails. True when the records swapped.
bool SpostaRecordPerOrdine(db::Table &tabella, bool su, bool stessoTipo);
