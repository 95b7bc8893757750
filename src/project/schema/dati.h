#pragma once
#include <QString>

namespace schema {

// Creates DATI in `directory` (a work folder or "MEMORY") with its one record of
// initial values, or with `diagnosi` the empty twin DATI_DGN.
void CreaTabellaDATI(const QString &directory, bool diagnosi);

} // namespace schema
