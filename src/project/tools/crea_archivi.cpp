// Writes the shared archives below the archive root given as the only argument, replacing
// the archive database that is there.

#include "platform/db/error.h"
#include "project/archivi_condivisi.h"
#include "project/schema/archivi.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <cartella radice degli archivi>\n", argv[0]);
        return 2;
    }
    const QString radice = QString::fromLocal8Bit(argv[1]);
    const QString cartella = schema::PercorsoArchivi(radice);
    for (const char *file : {"TABELLE.DB", "TABELLE.DB-wal", "TABELLE.DB-shm"})
        QFile::remove(QDir(cartella).filePath(QLatin1String(file)));
    try {
        CreaArchiviCondivisi(radice);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
