/*
 * Carries the shared archives through format update, schema steps, version stamp and deferred
 * work, in that order. The version is read inside the transaction, and it selects the steps to
 * run. ContestoCatena collects the work put off by the steps; it is run in a second stage, after
 * the commit. An empty EsitoPratica means success, also when there was nothing to do.
 */
#include "upgrades/chain/aggiorna_archivi.h"

#include "upgrades/chain/catena_archivi.h"
#include "upgrades/chain/contesto_catena.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/document/formato_tabelle.h"
#include "project/document/versioni.h"

#include <QDir>
#include <QFileInfo>

namespace {

// How long an instance waits for another one that is upgrading the same archives.
constexpr int kAttesaAltraIstanzaMs = 120000;

bool HaDatabase(const QString &cartella) { return QFileInfo(QDir(cartella).filePath(db::Database::kFileName)).isFile(); }

} // namespace

EsitoPratica AggiornaArchiviCondivisi()
{
    const QString radice = os::programSettings().SystemPath2015;
    const QString cartella = CartellaArchiviCondivisi();
    if (radice.isEmpty() || !HaDatabase(cartella))
        return {};
    // Both databases are checked before either is opened for the chain, and the first failure ends
    // the upgrade.
    for (const QString &c : {cartella, radice})
        if (HaDatabase(c))
            if (const EsitoPratica formato = AggiornaFormatoArchivi(c); !formato)
                return formato;

    const QString corrente = QLatin1String(VersioneCorrente);
    const QString soggetto = QStringLiteral("gli archivi condivisi \"%1\"").arg(QDir::toNativeSeparators(cartella));
    // Declared outside the try block so that the failure message can name the version read and the
    // step being run.
    QString versione, passo;
    // Outlives the transaction, because its deferred work runs after the block below has ended.
    ContestoCatena contesto;
    try {
        const db::DatabasePtr database = db::Database::openFolder(cartella);
        // The root's update tables are opened before the write lock: while the chain holds it,
        // another connection cannot join the shared MEMORY database to open them.
        const db::DatabasePtr aggiornamenti = HaDatabase(radice) ? db::Database::openFolder(radice) : nullptr;
        db::Database::Transaction transazione(*database, kAttesaAltraIstanzaMs);
        versione = LeggiVersioneArchivi();
        if (!VersionePrecedente(versione, corrente)) {
            transazione.commit();
            return {};
        }
        const auto passi = PassiDaEseguire(PassiArchivi(), versione);
        // Checked before the first step runs, so a chain with a gap is refused with nothing
        // changed by it.
        if (const PassoArchivi *mancante = PassoMancante(passi))
            return EsitoPratica::errore(MotivoPassoMancante(soggetto, versione, mancante->versione));
        for (const PassoArchivi *p : passi) {
            passo = QLatin1String(p->versione);
            // A step of this kind is only queued here and runs after the commit.
            if (p->tipo == TipoPasso::DopoConferma)
                contesto.rinvia(p->esegui);
            else
                p->esegui();
        }
        // Cleared so that a failure in the closing work is not blamed on the last step.
        passo.clear();
        contesto.eseguiAllaFine();
        ScriviVersioneArchivi();
        contesto.conferma(transazione);
    } catch (const std::exception &e) {
        return EsitoPratica::errore(MotivoFallimento(soggetto, versione, passo, e));
    }
    // The commit has already happened, so a failure here cannot undo the upgrade; the message says
    // that the version was reached but the work was not completed.
    try {
        contesto.eseguiRinviate();
    } catch (const std::exception &e) {
        return EsitoPratica::errore(
            QStringLiteral("Gli archivi condivisi sono stati aggiornati alla versione %1, ma non è stato possibile "
                           "completarne l'aggiornamento")
                .arg(corrente)
            + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
    }
    return {};
}
