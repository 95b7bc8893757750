#pragma once
// The import of the archives of an earlier installation: a folder whose TABELLE.DB holds
// archive tables. The folder is only read: its database is copied into a work folder of the
// import, brought to this program's storage format there, and each record of the chosen
// tables is handed to the record import, which reuses an equal record of the shared archives
// and files a new one under a free code.

#include <QString>
#include <QStringList>
#include <functional>

// The archive tables of such a folder in the order of import: the seven one chooses
// (GENERATORI, INFISSI, MATERIALI, MURATURE, SOLAI, STRUTTUREV, STRUTTUREH), then the layers
// of the structures, which come with the structures and are never chosen by themselves.
const QStringList &TabelleArchiviPrecedenti();
constexpr int kTabelleArchiviScelte = 7;

// Which of the tables the folder's database holds (read on a copy); none when the folder has
// no database or another program's file. db::Error with the reason when the copy cannot be
// made (no room in the temporary folder).
QStringList TabellePresentiInCartella(const QString &cartella, const QStringList &tabelle);

// What the import reports while it runs.
struct AvanzamentoImportazione {
    std::function<void(const QString &tabella, int righe)> inizio;  // a table begins, with its rows
    std::function<void()> riga;                                     // one row done
    std::function<void(const QString &tabella)> fine;               // the table is done
};

// Imports the chosen tables (in the order above, whatever the order given) of the folder into
// the archive folder `cartellaArchivi` and returns the number of records appended. The
// materials go before the structures, whose layers follow the codes the materials took; a
// structure table needs its layer table in the folder. Everything runs in one transaction of
// the shared archives: a folder of a newer or unknown storage format, a table missing from
// the folder or from the archives, any failure, imports nothing (db::Error with the reason).
qint64 ImportaCartellaArchivi(const QString &cartella, const QStringList &tabelle, const QString &cartellaArchivi,
                              const AvanzamentoImportazione &avanzamento = {});
