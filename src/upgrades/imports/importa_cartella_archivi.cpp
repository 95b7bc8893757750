/*
 * Lists the archive tables found in a folder and imports the chosen ones into the shared archives.
 * Both jobs work on a CartellaImportazione copy, but only the import calls apri and so upgrades
 * the format; the listing just asks the copy which tables it has. The import checks that the
 * needed tables are there before it opens the archives, then runs the tables one after the other
 * in a single transaction.
 */
#include "upgrades/imports/importa_cartella_archivi.h"

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "upgrades/imports/cartella_importazione.h"

#include <QDir>
#include <QFileInfo>

const QStringList &TabelleArchiviPrecedenti()
{
    // The order carries meaning: the first kTabelleArchiviScelte names are the ones offered for
    // choice, and the materials stand before the structures that refer to their codes.
    static const QStringList tabelle{"GENERATORI", "INFISSI",    "MATERIALI",        "MURATURE",        "SOLAI",
                                     "STRUTTUREV", "STRUTTUREH", "STRATISTRUTTUREV", "STRATISTRUTTUREH"};
    return tabelle;
}

QStringList TabellePresentiInCartella(const QString &cartella, const QStringList &tabelle)
{
    // Without a database file the answer is known before a work folder is made.
    if (!QFileInfo::exists(QDir(cartella).filePath(db::Database::kFileName)))
        return {};
    CartellaImportazione copia;
    try {
        if (!copia.copiaDatabase(cartella))
            return {};
    } catch (const db::Error &e) {
        if (e.kind() == db::Error::Kind::Open)
            return {};  // another program's file, or a damaged one
        throw;
    }
    QStringList presenti;
    for (const QString &t : tabelle)
        if (db::Database::folderHasTable(copia.percorso(), t))
            presenti << t;
    return presenti;
}

qint64 ImportaCartellaArchivi(const QString &cartella, const QStringList &tabelle, const QString &cartellaArchivi,
                              const AvanzamentoImportazione &avanzamento)
{
    const QString nomeCartella = QDir::toNativeSeparators(cartella);
    QStringList scelte, necessarie;
    // Walking the fixed list rather than `tabelle` gives the import order and drops duplicates and
    // names it does not know. A chosen STRUTTUREV also makes STRATISTRUTTUREV necessary; that name
    // goes only into `necessarie`, which is checked but not looped over for import.
    for (const QString &t : TabelleArchiviPrecedenti().mid(0, kTabelleArchiviScelte))
        if (tabelle.contains(t, Qt::CaseInsensitive)) {
            scelte << t;
            necessarie << t;
            if (t.startsWith(QLatin1String("STRUTTURE")))
                necessarie << QStringLiteral("STRATI") + t;
        }

    CartellaImportazione lavoro;
    if (!lavoro.copiaDatabase(cartella))
        throw db::Error(QStringLiteral("Nella cartella \"%1\" non sono presenti archivi di Quovara Certificazione "
                                       "Energetica")
                            .arg(nomeCartella),
                        db::Error::Kind::NotFound);
    db::Database &origine = lavoro.apri(cartella);
    for (const QString &t : necessarie)
        if (!origine.tableExists(t))
            throw db::Error(QStringLiteral("La tabella %1 non è presente nella cartella \"%2\": importazione annullata")
                                .arg(t, nomeCartella),
                            db::Error::Kind::NotFound);

    const db::DatabasePtr archivi = db::Database::openFolder(cartellaArchivi);
    QStringList vecchi, nuovi;  // the codes the materials changed, for the layers of the structures
    qint64 aggiunti = 0;
    // Leaving the function by an exception skips commit, so tables already done are not kept
    // either.
    db::Database::Transaction transazione(*archivi);
    for (const QString &nome : scelte) {
        // The same two code lists go through every call; fresh ones per table would lose the
        // changed material codes before the structures are reached.
        aggiunti += ImportaTabellaArchivio(nome, origine, archivi, vecchi, nuovi, avanzamento.inizio, avanzamento.riga);
        if (avanzamento.fine)
            avanzamento.fine(nome);
    }
    transazione.commit();
    return aggiunti;
}
