#pragma once
#include "platform/db/table.h"

#include <QString>

// The client's name and address on one line, for documents: from the first SOGGETTI row
// whose FIGURA is "Committente" (any case); empty when there is none. The table is opened
// when closed and left one row after the client's (or at its end).
QString ComponiIndirizzoCommittente(db::Table &soggetti);
