#pragma once
// A list of subjects (the project's SOGGETTI, the shared archive of subjects and certifiers): a
// flat list in ORDINE order whose rows have PADRE 0 and the image index 8; a new row at the end
// or before the current one, and the text the list shows of a row.

#include "platform/db/table.h"

#include <QString>
#include <functional>

// Appends a row with PADRE 0, TIPO 8 and its place, filled by `riempi` before it is posted. At
// the end (`appendi`) its ORDINE becomes its own key; otherwise it takes the current row's
// place (1 in an empty list) and every row from there on moves one down, walked from the last
// back so that no two rows ever share a place.
void NuovoSoggettoInElenco(db::Table &soggetti, bool appendi, const std::function<void(db::Table &)> &riempi);

// The list's text of a subject: a name that already holds "(" as it is, otherwise the name,
// the first name when there is one, and the role in brackets.
QString TestoSoggetto(const QString &nominativo, const QString &nome, const QString &figura);
