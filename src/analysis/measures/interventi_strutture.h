#pragma once
// The structure or window a measure of kinds 1 to 6 introduces, made in the measure's copy from
// one of the project's: a sister under a new code, so that the original stays on the elements
// the measure does not touch.

#include "archives/envelope/common/copia_in_progetto.h"
#include "platform/db/database.h"

#include <QString>

// Table kinds of the sister: vertical structures, horizontal structures, windows.
inline constexpr int kTabellaStruttureV = 3, kTabellaStruttureH = 4, kTabellaInfissi = 5;

// The first free code of `codice` followed by "." and a letter (X.A, X.B ... X.Z, then X.A.A,
// X.A.B ...) in the copy's table of `tipoTabella`.
QString CodiceStrutturaSorella(const db::DatabasePtr &copia, int tipoTabella, const QString &codice);

// Duplicates the structure (with its layers) or window `codice` of the copy under its first
// free sister code and returns that code; empty when the copy has no row of that code.
QString CreaStrutturaSorella(const db::DatabasePtr &copia, int tipoTabella, const QString &codice);

// The archive's structure (with its layers) or window `codice` brought into the copy under the
// copy's first free sister code, for an archive item whose code the copy holds already: the
// project's item of that code would otherwise stand in for it. The structure takes the
// conditions the archive dialog gives. The new code; empty when the archive has no item of
// that code.
QString CopiaDallArchivioConCodiceProprio(const db::DatabasePtr &archivio, const db::DatabasePtr &copia, int tipoTabella,
                                          const QString &codice, CondizioniStrutturaProgetto condizioni);
