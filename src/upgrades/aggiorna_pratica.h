#pragma once
// The upgrade of a project document's tables to the current schema version, run by the
// project window when it opens a document.

#include <QString>

class Pratica;

// DATI VERSIONEDATABASE of the work folder, or "3.02c" when DATI has no field
// CALCOLIREALTIME (tables older than that version); empty when DATI cannot be read.
QString LeggiVersionePratica(const QString &cartellaLavoro);
// Stamps the current version in DATI VERSIONEDATABASE.
void ScriviVersionePratica(const QString &cartellaLavoro);

// Brings the tables of the open project to the current version. Decimal and text fields
// declared narrower than this program needs are widened, with their values, in every document. The
// steps of the older versions are not part of this program yet, so an older document is
// otherwise left untouched and not stamped. True when the document is at the current
// version (or newer).
bool AggiornaTutto(Pratica &pratica);
