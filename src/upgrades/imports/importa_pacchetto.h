#pragma once
// The import of an archive package ".QVK" into the shared archives: every record of the
// package's tables is handed to the record import, which reuses an equal record and files a
// new one under a free code; the materials go before the structures, whose layers follow
// the codes the materials took.

#include "upgrades/imports/cartella_importazione.h"

#include <QString>
#include <QStringList>

// The package unpacked, by the zip layer's checked extraction, in a work folder of its own
// below TempPath; the folder goes with the object. A file that is not a package, or whose
// entry would lead outside the folder, throws zipfile::Error or db::Error.
class PacchettoEstratto {
public:
    explicit PacchettoEstratto(const QString &file);
    db::Database &db() { return *db_; }
    // Sorted by name.
    QStringList tabelle() const;
    // In the order the package was written.
    QStringList tabelleInOrdine() const { return db_->tables(); }

private:
    CartellaImportazione cartella_;
    db::Database *db_ = nullptr;
};

// The tables the package holds, sorted by name (the materials before the structures).
// Throws zipfile::Error or db::Error when the file is not an archive package.
QStringList TabellePacchettoArchivi(const QString &file);

// Imports the package into the archive folder `cartellaArchivi` and returns the number of
// records appended. The package is unpacked in a work folder of its own below TempPath,
// removed at the end, also when the import fails. A table of the package that the archives
// lack ends the import there with a db::Error naming it; the tables before it stay imported.
qint64 ImportaPacchettoArchivi(const QString &file, const QString &cartellaArchivi);
