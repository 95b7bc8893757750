#pragma once
// Sheet 6.2 of the Piemonte summary: the first four improvement measures of the project's
// RACCOMANDAZIONI tree (the rows below a group row) copied into the four recommendation slots
// of the QUADROSICEE record, with the system of their group and their whole payback years. The
// priorities stay the certifier's.

#include "platform/db/table.h"

#include <QString>

class ContestoSICEE;

// The short description, in upper case, of the row of RACCOMANDAZIONI with that IDUNICO, looked
// for with the table's filter off; the table is back on its row and filter afterwards. Empty
// when no row has the key.
QString DescrizioneSistemaRaccomandazione(db::Table &raccomandazioni, qint64 chiave);

// The slots are cleared and filled from the first four measures in table order (by group, then
// by their ORDINE), a measure without a positive payback leaving its slot empty; without any measure the slots keep what they hold.
// RACCOMANDAZIONI is read through a cursor of its own, so the project's tables keep their
// filters and rows.
void CopiaRaccomandazioniSICEE(ContestoSICEE &contesto);
