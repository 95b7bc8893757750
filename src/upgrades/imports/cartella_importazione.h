#pragma once
// The private work folder of an import of archives: a folder of its own below TempPath,
// removed with the object, that receives a copy of the database to import, never the user's
// own file.

#include "platform/db/database.h"
#include "platform/os/temporary_folder.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CartellaImportazione {
public:
    // Throws db::Error when the folder cannot be made.
    CartellaImportazione();
    ~CartellaImportazione();
    CartellaImportazione(const CartellaImportazione &) = delete;
    CartellaImportazione &operator=(const CartellaImportazione &) = delete;

    QString percorso() const { return cartella_.path(); }

    // Copies the database of `cartella` here, in one state of it (the rows of its log included),
    // writing nothing there. False when the folder has no database file; db::Error with the
    // reason when it cannot be copied (no database, no room here), nothing left here then.
    bool copiaDatabase(const QString &cartella);
    // Opens the database here, first brought to this program's storage format; a file of a
    // newer or unknown format is refused with db::Error giving the reason, `origine` naming
    // what it came from.
    db::Database &apri(const QString &origine);

private:
    os::TemporaryFolder cartella_;  // a killed import's is removed by the next import
    std::shared_ptr<db::Database> db_;
};

// Hands every record of the table `nome` of `origine` to the record import into the table of
// that name of the archives and returns the number of records appended there. The code lists
// (old and new codes of the materials) are the caller's, kept across the tables of one
// import. A table the archives lack ends the import with db::Error naming it. `inizio` hears
// the number of rows before the first, `riga` each row done.
qint64 ImportaTabellaArchivio(const QString &nome, db::Database &origine, const db::DatabasePtr &archivi,
                              QStringList &codiciVecchi, QStringList &codiciNuovi,
                              const std::function<void(const QString &tabella, int righe)> &inizio = {},
                              const std::function<void()> &riga = {});
