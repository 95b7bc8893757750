#pragma once
// The nine rotating backups beside a project document. For C:/Lavori/Casa.QVN: the path less
// its last three characters (Casa.), "~", the first two characters of the extension (QV) and
// the number, Casa.~QV1 the newest to Casa.~QV9 the oldest.

#include <QString>

inline constexpr int NumeroCopieSicurezza = 9;

// Backup k (1 to 9) of the document; k = 0 gives the name without the number, which the save
// uses to hold the previous document until the backups have moved. The three characters are
// cut from the file name only, so the backups stay in the document's folder.
QString NomeCopiaSicurezza(const QString &documentPath, int k);

// Keeps the document under the name without number (a second link to the same file, or a
// copy where the file system has no links); false when that failed.
bool ConservaDocumentoPrecedente(const QString &documentPath);

// Moves the backups one place on, dropping the oldest, and makes the kept document the newest.
// Failures are skipped: a missing backup, or one that cannot be moved, stays as it is.
void RuotaCopieSicurezza(const QString &documentPath);
