#pragma once
// The tables of a new project document: the 52 created in a fixed order, then the 5 copied
// from the shared archives.

#include <QString>
#include <QStringList>
#include <span>

namespace schema {

struct TabellaPratica {
    const char *nome;
    void (*crea)(const QString &directory);
};

// The created tables in creation order: DATI first, ENEA last.
std::span<const TabellaPratica> TabellePratica();

// The copies: the archive table and its name in the project.
struct CopiaArchivio {
    const char *archivio;
    const char *pratica;
};
std::span<const CopiaArchivio> CopieArchiviPratica();

// Creates every table of a new document in the work folder `directory`, then copies the
// archive tables from below `radiceArchivi` (CopiaArchiviPratica). The first failure of a
// creator ends the sequence (db::Error), leaving the tables made so far. False when an
// archive table was missing (already reported).
bool CreaTabellePratica(const QString &directory, const QString &radiceArchivi);

// Copies the five archive tables into the work folder, never replacing a table the folder
// already has. A table missing from the archives is reported by an error message naming it
// and the others are still copied; false then.
bool CopiaArchiviPratica(const QString &directory, const QString &radiceArchivi);

} // namespace schema
