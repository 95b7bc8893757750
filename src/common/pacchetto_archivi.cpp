#include "common/pacchetto_archivi.h"

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/os/temporary_folder.h"
#include "platform/zip/zip_writer.h"

#include <QDir>

QString VocePacchettoArchivi()
{
    return db::Database::kFileName;
}

QStringList TabellePacchetto(const ArchiviDaEsportare &s)
{
    QStringList t;
    if (s.generatori)
        t << QStringLiteral("GENERATORI");
    if (s.infissi)
        t << QStringLiteral("INFISSI");
    if (s.struttureVerticali)
        t << QStringLiteral("STRUTTUREV") << QStringLiteral("STRATISTRUTTUREV");
    if (s.struttureOrizzontali)
        t << QStringLiteral("STRUTTUREH") << QStringLiteral("STRATISTRUTTUREH");
    if (s.pontiTermici)
        t << QStringLiteral("PONTITERMICI");
    if (s.murature || s.struttureVerticali)
        t << QStringLiteral("MURATURE");
    if (s.solai || s.struttureOrizzontali)
        t << QStringLiteral("SOLAI");
    if (s.materiali || s.struttureVerticali || s.struttureOrizzontali)
        t << QStringLiteral("MATERIALI");
    return t;
}

QStringList TabelleMancanti(const QString &cartellaArchivi, const QStringList &tabelle)
{
    QStringList mancanti;
    for (const QString &t : tabelle)
        if (!db::Database::folderHasTable(cartellaArchivi, t))
            mancanti << t;
    return mancanti;
}

QString NotaTabelleMancanti(const QStringList &mancanti)
{
    if (mancanti.isEmpty())
        return {};
    QStringList righe;
    for (const QString &t : mancanti)
        righe << QStringLiteral("- ") + t;
    const QString titolo = mancanti.size() == 1 ? QStringLiteral("Non è stata trovata la seguente tabella:")
                                                : QStringLiteral("Non sono state trovate le seguenti tabelle:");
    return titolo + QStringLiteral("\r\n") + righe.join(QStringLiteral("\r\n"));
}

void ScriviPacchettoArchivi(const QString &cartellaArchivi, const QStringList &tabelle, const QString &file)
{
    // The copy is gathered in a folder of its own below the work root, never in a fixed place.
    const QString radice = os::programSettings().TempPath;
    // A killed export's folder is removed by the next one.
    const os::TemporaryFolder lavoro(QStringLiteral("qvk"), radice.isEmpty() || !QDir(radice).exists() ? QString() : radice);
    if (!lavoro.isValid())
        throw db::Error(QStringLiteral("Impossibile creare la cartella di lavoro per l'esportazione degli archivi: ") +
                        lavoro.errorString());
    {
        // The shared archives are read, never checkpointed: another program may be using them. One
        // read transaction gives the package one state of them, structures and layers alike,
        // whatever another program writes meanwhile.
        auto origine = db::Database::openFolder(cartellaArchivi);
        auto copia = db::Database::openFolder(lavoro.path(), db::Database::Mode::Create);
        db::Database::Transaction lettura(*origine);
        for (const QString &t : tabelle)
            if (origine->tableExists(t))
                db::Database::copyTable(*origine, t, *copia);
        lettura.commit();
        copia->checkpoint();  // the copy is this program's alone
    }
    zipfile::Writer zip(file);
    zip.addFile(VocePacchettoArchivi(), QDir(lavoro.path()).filePath(db::Database::kFileName));
    zip.commit();
}
