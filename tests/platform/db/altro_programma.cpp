// Another copy of the program using a folder database (the shared archives, a work folder) at the
// same time as the test: told what to do a line at a time on standard input, it answers each line
// with "ok" (or "errore: " and the reason) and ends when its input closes.
//   apri <cartella>          opens the folder's database
//   leggi                    begins a read and keeps it: the state it sees stays until "fine"
//   fine                     ends the read
//   scrivi <n>               appends n rows to its table ALTRO_PROGRAMMA, each committed alone
//   flush                    as the program after its posts (Database::flush)
//   scrivi-fino-a-basta      answers, then appends rows in transactions of five with a flush
//                            after each until the line "basta" comes; then answers "ok <rows>"
//   blocca-checkpoint <cartella>
//                            holds the folder's checkpoint lock as a checkpoint of another
//                            program does while it runs (byte 121 of the wal-index file, where
//                            SQLite takes it); never in a copy that opened that folder, whose own
//                            locks would go with the file closed
//   sblocca-tra <ms>         answers, and lets the lock go after ms milliseconds

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

const QString kTabella = QStringLiteral("ALTRO_PROGRAMMA");

// One line of standard input without its end, or nothing at its end.
bool Riga(QByteArray &riga)
{
    riga.clear();
    char c = 0;
    for (;;) {
        const ssize_t n = read(0, &c, 1);
        if (n <= 0)
            return !riga.isEmpty();
        if (c == '\n')
            return true;
        riga += c;
    }
}

bool RigaPronta()
{
    pollfd p{0, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

void Rispondi(const QByteArray &testo)
{
    std::printf("%s\n", testo.constData());
    std::fflush(stdout);
}

void Aggiungi(db::Database &d, int righe)
{
    if (!d.tableExists(kTabella))
        d.createTable(kTabella, {db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc), db::fString(QStringLiteral("TESTO"), 40)});
    db::Table t(d.shared_from_this(), kTabella);
    t.open();
    for (int i = 0; i < righe; ++i)
        t.appendRecord({QVariant(), QStringLiteral("riga dell'altro programma")});
}

bool BloccoCheckpoint(int fd, short tipo)
{
    struct flock l {};
    l.l_type = tipo;
    l.l_whence = SEEK_SET;
    l.l_start = 121;
    l.l_len = 1;
    return fcntl(fd, F_SETLK, &l) == 0;
}

} // namespace

int main()
{
    db::DatabasePtr d;
    std::unique_ptr<db::Database::Transaction> lettura;
    int bloccato = -1;
    QByteArray riga;
    while (Riga(riga)) {
        const QList<QByteArray> parti = riga.trimmed().split(' ');
        const QByteArray comando = parti.value(0);
        const QString argomento = QString::fromLocal8Bit(parti.value(1));
        try {
            if (comando == "apri") {
                d = db::Database::openFolder(argomento);
            } else if (comando == "leggi") {
                lettura = std::make_unique<db::Database::Transaction>(*d);
                d->rowCount(d->tables().value(0));
            } else if (comando == "fine") {
                lettura->commit();
                lettura.reset();
            } else if (comando == "scrivi") {
                Aggiungi(*d, argomento.toInt());
            } else if (comando == "flush") {
                d->flush();
            } else if (comando == "scrivi-fino-a-basta") {
                Rispondi("ok");
                int scritte = 0;
                while (!RigaPronta()) {
                    db::Database::Transaction t(*d);
                    Aggiungi(*d, 5);
                    t.commit();
                    d->flush();
                    scritte += 5;
                }
                Riga(riga);
                Rispondi("ok " + QByteArray::number(scritte));
                continue;
            } else if (comando == "blocca-checkpoint") {
                bloccato = open(QFile::encodeName(QDir(argomento).filePath(db::Database::kFileName + QStringLiteral("-shm"))).constData(),
                                O_RDWR);
                if (bloccato < 0 || !BloccoCheckpoint(bloccato, F_WRLCK)) {
                    Rispondi("errore: il file del database non si blocca");
                    continue;
                }
            } else if (comando == "sblocca-tra") {
                Rispondi("ok");
                QThread::msleep(argomento.toULong());
                BloccoCheckpoint(bloccato, F_UNLCK);
                close(bloccato);
                bloccato = -1;
                continue;
            } else {
                Rispondi("errore: comando sconosciuto " + comando);
                continue;
            }
            Rispondi("ok");
        } catch (const db::Error &e) {
            Rispondi("errore: " + e.message().toUtf8());
        }
    }
    return 0;
}
