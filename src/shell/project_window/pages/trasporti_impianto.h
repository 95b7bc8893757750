#pragma once
// The transport services of a plant (table TRASPORTO): the row a new service gets by kind,
// the data page of each kind, and the usage data of the tables of UNI/TS 11300-6 (prospetti
// 6, 9 and 11) written from the value picked.

#include "platform/db/table.h"

#include <QString>

// Appends the service of the plant with its description and kind ("1" lift, "2" stair lift
// or platform, "3" goods or car lift, "4" escalator, "5" moving walk) and the presets of the
// kind, at the end of the plant's list.
void AppendiTrasporto(db::Table &trasporto, qint64 impianto, const QString &descrizione, const QString &tipo);

// The data page of a kind: 1 to 5 by the codes above, 0 (no page) for any other code.
int PaginaTrasporto(const QString &tipo);

// Writes into the current row what the value picked in prospetto 6 (lifts), 9 (stair lifts
// and platforms) or 11 (escalators and moving walks) gives; the integer part of the value
// chooses the row. False, and nothing written, for a value not above 0 or a row the table
// does not have.
bool ApplicaProspettoTrasporto(db::Table &trasporto, int prospetto, double valoreScelto);
