#pragma once
// What the project steps of the first schemas ("1.01" to "2.03d") share: the first generator's
// row written only where there is one, every zone and every unserved zone, a field resized only
// from the size the step expects, and the step's box shown once the chain has committed.

#include <QString>
#include <functional>

namespace db {
class Table;
}

// Edits and posts the first row of GENERATORE; a project without generators gets none: a row
// holding only the step's values would be a generator the user never made.
void ScriviPrimoGeneratore(const QString &cartella, const std::function<void(db::Table &)> &scrivi);
// Every zone (EDIFICIO TIPO 1), every unserved zone (TIPO 9).
void ScriviOgniZona(const QString &cartella, const std::function<void(db::Table &)> &scrivi);
void ScriviOgniZonaNonServita(const QString &cartella, const std::function<void(db::Table &)> &scrivi);
// Gives the BCD fields the decimals when the first of them has at most `finoA` (a table
// without it is left alone).
void AllargaDecimaliFinoA(const QString &cartella, const QString &tabella, std::initializer_list<const char *> campi,
                          int finoA, int decimali);
// The information box of a step, shown when the upgrade has committed: a document that is then
// refused was not upgraded.
void MostraDopoConferma(const QString &testo);
