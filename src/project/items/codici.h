#pragma once
// Item codes of archive and project tables: a class of three letters and a point, then a
// number of at least three digits ("MAT.001", "STR.012").

#include "platform/db/table.h"

#include <QString>

// The next free code of the table with the prefix ("STR."): the highest number that a CODICE
// carries from its fifth character on, plus one (codes of every prefix count; "STR.012.A"
// carries none), padded to three digits; the prefix and "001" when no code carries one.
// The table is read through a cursor of its own, so the caller's cursor stays as it is.
QString ProssimoCodiceLibero(const db::Table &tabella, const QString &prefisso);
