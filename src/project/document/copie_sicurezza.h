#pragma once
// The nine rotating backups beside a project document. For C:/Lavori/Casa.QVN: the path less
// its last three characters (Casa.), "~", the first two characters of the extension (QV) and
// the number, Casa.~QV1 the newest to Casa.~QV9 the oldest.

#include <QString>
#include <functional>

inline constexpr int NumeroCopieSicurezza = 9;

// Backup k (1 to 9) of the document; k = 0 gives the name without the number, which the save
// uses to hold the previous document until the backups have moved. The three characters are
// cut from the file name only, so the backups stay in the document's folder.
QString NomeCopiaSicurezza(const QString &documentPath, int k);

// Keeps the document under the name without number (a second link to the same file, or a
// whole copy where the file system has no links); false when that failed.
bool ConservaDocumentoPrecedente(const QString &documentPath);

// Makes the kept document (the name without number) the newest backup, dropping the oldest.
// Every step is one rename, and the rotation can be completed from any point at which it
// stopped: the backups move up to the first free number only (those above it have moved
// already), and the oldest goes only when all nine are there. Failures are skipped: a backup
// that cannot be moved stays as it is, and so do those below it.
void RuotaCopieSicurezza(const QString &documentPath);

// Completes what a killed save left beside the document, before a save or an open: a kept
// document that is still the document itself (the save stopped before replacing it: the same
// file, or a copy with the same bytes), or one without a document, is removed; any other is
// rotated in (RuotaCopieSicurezza).
void CompletaCopieSicurezza(const QString &documentPath);

// For tests: called after each step of a save that changes the files beside the document; a
// test throws from it to stand for the program killed at that point. Empty: nothing.
void ImpostaPassoSalvataggio(std::function<void()> passo);
void PassoSalvataggio();
