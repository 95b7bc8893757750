#pragma once
// Names of the files that prints, exports and composed documents write: the base (a full
// path without extension), "." and the extension; when that is taken, the base, " (", n, ")."
// and the extension for n = 1, 2, ...

#include <QString>

// Returned instead of a file name when the user cancelled.
inline constexpr char OperazioneAnnullata[] = "OPERAZIONEANNULLATA";

// With `sovrascrivi` the plain name is deleted and returned; when it cannot be deleted (a
// viewer holds it), the first numbered name that does not exist, deleting those it can on
// the way. Without, the plain name when it is free; otherwise, with `chiedi`, the user is
// asked whether to replace it (Yes: the plain name, deleted; No: the first free numbered
// name; Cancel: OperazioneAnnullata), and without `chiedi` the first free numbered name.
QString NomeDocumentoUnivoco(const QString &base, const QString &estensione, bool sovrascrivi, bool chiedi);

// The name a save dialog proposes for an export of the document: its file name without the
// folder, the extension and the points left inside it, with ".XML" ("Villa.Rossi.QVN" gives
// "VillaRossi.XML"); empty for a document never saved.
QString NomeFileXMLSenzaPunti(const QString &documento);
