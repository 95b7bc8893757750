#pragma once
// The import of an archive package ".QVK" into the shared archives: every record of the
// package's tables is handed to the record import, which reuses an equal record and files a
// new one under a free code; the materials go before the structures, whose layers follow
// the codes the materials took.

#include <QString>
#include <QStringList>

// The tables the package holds, sorted by name (the materials before the structures).
// Throws zipfile::Error or db::Error when the file is not an archive package.
QStringList TabellePacchettoArchivi(const QString &file);

// Imports the package into the archive folder `cartellaArchivi` and returns the number of
// records appended. The package is unpacked in a work folder of its own below TempPath,
// removed at the end, also when the import fails. A table of the package that the archives
// lack ends the import there with a db::Error naming it; the tables before it stay imported.
qint64 ImportaPacchettoArchivi(const QString &file, const QString &cartellaArchivi);
