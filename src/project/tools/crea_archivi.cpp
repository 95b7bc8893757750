// Writes the shared archives below the archive root given as the first argument, replacing
// the archive database and the system tables that are there; the second argument is the
// folder of the extracts (municipalities, provinces and the tables of acts and physics).

#include "platform/db/error.h"
#include "platform/os/tool_usage.h"
#include "project/archives/archivi_condivisi.h"
#include "project/schema/archivi.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (const bool aiuto = os::usageAsked(argc, argv); aiuto || argc != 3)
        return os::printUsage(aiuto, "uso: %s <cartella radice degli archivi> <cartella degli estratti>", argv[0]);
    const QString radice = QString::fromLocal8Bit(argv[1]);
    const QString cartella = schema::PercorsoArchivi(radice);
    for (const QString &d : {cartella, radice})
        for (const char *file : {"TABELLE.DB", "TABELLE.DB-wal", "TABELLE.DB-shm"})
            QFile::remove(QDir(d).filePath(QLatin1String(file)));
    try {
        CreaArchiviCondivisi(radice, QString::fromLocal8Bit(argv[2]));
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
