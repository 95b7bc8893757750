// The project chain: which steps a stored version runs, against the version read once; a
// step that fails leaves the work folder (and its sub-folders) as they were, unstamped, and
// the document is refused with the reason, its file untouched.

#include "../ambiente_aggiornamenti.h"

#include "support/passi_prova.h"
#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/catena_pratica.h"
#include "upgrades/chain/passi_comuni.h"

#include "platform/db/error.h"
#include "platform/db/table.h"

namespace {

// Runs AggiornaCartellaPratica on project work folders stamped with older versions, and
// ApriComeIlProgramma on a packed document, to see which rows of PassiPratica run and what a
// stopped chain leaves behind. Each test stamps or rebuilds the folder, takes its snapshots, ties
// its own functions to rows by name and only then calls the chain. The stamp in DATI decides where
// the chain starts, so it has to be written before the call.
class CatenaPraticaTest : public AmbienteAggiornamenti {
protected:
    // The names of the chain's rows from the named one on, with the re-alignment in its place.
    static QStringList DalPasso(const char *primo)
    {
        QStringList nomi;
        bool dentro = false;
        for (const PassoPratica &p : PassiPratica()) {
            dentro |= QLatin1String(p.nome) == QLatin1String(primo);
            // A re-alignment row is listed even when it stands before the named one: from "8.01p"
            // it comes ahead of the "8.01r" step, and from "8.01r" it is the only row run.
            if (dentro || p.tipo == TipoPasso::Riallineamento)
                nomi << QLatin1String(p.nome);
        }
        return nomi;
    }
};

TEST_F(CatenaPraticaTest, EachStoredVersionRunsTheStepsNewerThanItInTheirOrder)
{
    // The flag qualificazione says whether the folder has that table. It changes the start for the
    // same stored version: "1.02" begins at "1.03a" with the table and at "1.02e" without it.
    const struct {
        const char *versione;
        bool qualificazione;
        QStringList passi;
    } casi[] = {
        {"8.01s", true, {}},
        {"8.01t", true, {}},  // newer: left as it is
        {"8.01r", true, {QStringLiteral("RiallineaMaterialiConArchivi")}},
        {"8.01p", true, {QStringLiteral("RiallineaMaterialiConArchivi"), QStringLiteral("AggiornaPraticaVersione801r")}},
        {"6.02e", true, DalPasso("AggiornaPraticaVersione602g")},
        {"3.02c", true, DalPasso("AggiornaPraticaVersione302e")},
        {"1.02", true, DalPasso("AggiornaPraticaVersione103a")},  // steps up to "1.03" only without QUALIFICAZIONE
        {"1.02", false, DalPasso("AggiornaPraticaVersione102e")},
        {"", false, DalPasso("AggiornaPraticaVersione101")},
    };
    const QString cartella = NuovaCartella();
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    // The loop drops the original table, so this copy is the source from which later cases restore
    // it.
    db::Database::copyTable(*database, QStringLiteral("QUALIFICAZIONE"), *database, QStringLiteral("QUALIFICAZIONE_COPIA"));
    for (const auto &c : casi) {
        SCOPED_TRACE(c.versione);
        schema_precedente::Timbra(cartella, QStringLiteral("DATI"), QStringLiteral("VERSIONEDATABASE"), QLatin1String(c.versione));
        if (QLatin1String(c.versione) == QLatin1String("3.02c"))
            RiportaPraticaAllaVersione(cartella, QStringLiteral("3.02c"));  // DATI without CALCOLIREALTIME
        // Dropped first in each case, whether or not the case before left it there, so that the
        // flag alone decides if the table exists.
        database->dropTableIfExists(QStringLiteral("QUALIFICAZIONE"));
        if (c.qualificazione)
            db::Database::copyTable(*database, QStringLiteral("QUALIFICAZIONE_COPIA"), *database, QStringLiteral("QUALIFICAZIONE"));

        // The "3.02c" case takes CALCOLIREALTIME out of DATI, and the chain can stamp its result
        // only if DATI has VERSIONEDATABASE. The "1.02" and empty cases run this function too, on
        // a DATI that already has both fields.
        PassiRegistrati<PassoPratica> passi(PassiPratica(), {{QStringLiteral("AggiornaPraticaVersione401"), [&] {
            // as step "4.01" puts them back
            AggiungiCampi(cartella, QStringLiteral("DATI"), {{QStringLiteral("CALCOLIREALTIME"), QStringLiteral("ftBoolean")},
                                                            {QStringLiteral("VERSIONEDATABASE"), QStringLiteral("ftString"), 10}});
        }}});
        const EsitoPratica esito = AggiornaCartellaPratica(cartella);
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        EXPECT_EQ(passi.eseguiti(), c.passi);
        // A document newer than the program keeps its own stamp; writing "8.01s" over "8.01t"
        // would pass it off as older than it is.
        const bool nuova = QLatin1String(c.versione) == QLatin1String("8.01t");
        EXPECT_EQ(LeggiVersionePratica(cartella), nuova ? QStringLiteral("8.01t") : QStringLiteral("8.01s"));
    }
}

TEST_F(CatenaPraticaTest, AStepThatFailsHalfWayLeavesTheFolderAsItWasAndTheDocumentIsRefused)
{
    // From "8.01p" the "8.01r" step is still due, and that is the row made to fail below.
    const QString documento = DocumentoNuovoAllaVersione(QStringLiteral("8.01p"), QStringLiteral("Vecchio.QVN"));
    // Fingerprint of the packed file before it is first opened, compared at the very end.
    const QByteArray impronta = Impronta(documento);
    QString cartella;
    ASSERT_TRUE(ApriPratica(documento, false, cartella));
    // a measure's copy of the project in a sub-folder, which the field additions reach
    const QString copia = QDir(cartella).filePath(QStringLiteral("M1"));
    // Mode::Create makes the sub-folder's database. DATI alone is enough, being the table that the
    // failing step extends.
    db::Database::copyTable(*db::Database::openFolder(cartella), QStringLiteral("DATI"),
                            *db::Database::openFolder(copia, db::Database::Mode::Create));
    // One snapshot for each folder, so a change left in the sub-folder is noticed even when the
    // main folder was restored.
    const QString prima = ContenutoDatabase(cartella), primaCopia = ContenutoDatabase(copia);

    // The first error is thrown by the test, the second by RidimensionaCampi on a table that does
    // not exist; both must end the chain with their text in the message.
    const struct {
        const char *caso;
        std::function<void()> guasto;
        const char *motivo;
    } casi[] = {
        {"the step's own error", [] { throw db::Error(QStringLiteral("Errore di prova")); }, "Errore di prova"},
        {"a field service's, not swallowed in a chain",
         [&] { RidimensionaCampi(cartella, QStringLiteral("MANCA"), {{QStringLiteral("A"), {}, 1}}); },
         "La tabella \"MANCA\" non esiste"},
    };
    // Both cases use the same folder, so the second also relies on the first having been undone:
    // it adds NUOVO and drops TAVOLE again.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        PassoPraticaProva passo(PassiPratica(), QStringLiteral("AggiornaPraticaVersione801r"), [&](const QString &lavoro) {
            AggiungiCampi(lavoro, QStringLiteral("DATI"), {{QStringLiteral("NUOVO"), QStringLiteral("ftString"), 5}}, true);
            // Writes into the field just added, so that the rollback meets new data in a new
            // layout.
            ScriviPrimaRiga(lavoro, QStringLiteral("DATI"), [](db::Table &t) { t.field(QStringLiteral("NUOVO")).setString(QStringLiteral("x")); });
            ScriviOgniRiga(lavoro, QStringLiteral("EDIFICIO"), {}, [](db::Table &t) {
                t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("cambiata"));
            });
            // With the new field, the first row and the rewritten rows this makes a dropped table
            // the last kind of change to be undone.
            db::Database::openFolder(lavoro)->dropTable(QStringLiteral("TAVOLE"));
            // Called last, so that the failure finds all the changes above already made.
            c.guasto();
        });
        const EsitoPratica esito = AggiornaCartellaPratica(cartella);
        EXPECT_FALSE(esito);
        // Checks the fixed opening of the message up to the line break; the reason after it
        // differs by case and is checked on its own.
        EXPECT_TRUE(esito.messaggio.startsWith(
            QStringLiteral("Impossibile aggiornare il documento dalla versione 8.01p alla versione 8.01s (passo della versione 8.01r)\r\n")))
            << esito.messaggio.toStdString();
        EXPECT_TRUE(esito.messaggio.contains(QString::fromUtf8(c.motivo))) << esito.messaggio.toStdString();
        EXPECT_EQ(ContenutoDatabase(cartella), prima);
        EXPECT_EQ(ContenutoDatabase(copia), primaCopia);
        EXPECT_EQ(LeggiVersionePratica(cartella), QStringLiteral("8.01p"));
    }
    EXPECT_TRUE(messaggi.messages().empty());  // nothing shown: the caller refuses the document

    // opened as the program opens it: refused, the file as it was
    PassoPraticaProva guasto(PassiPratica(), QStringLiteral("AggiornaPraticaVersione801r"),
                             [](const QString &) { throw db::Error(QStringLiteral("Errore di prova")); });
    EsitoPratica esito;
    // An empty path means that no work folder was handed over, so the caller has nothing it could
    // go on to edit or save.
    EXPECT_TRUE(ApriComeIlProgramma(documento, esito).isEmpty());
    EXPECT_FALSE(esito);
    EXPECT_EQ(Impronta(documento), impronta);
}

TEST_F(CatenaPraticaTest, ADocumentNeedingAStepNotBuiltYetIsRefusedBeforeAnyChange)
{
    const QString cartella = NuovaCartella();
    // "8.01o" is older than both "8.01p" and "8.01r", so both steps are due.
    schema_precedente::Timbra(cartella, QStringLiteral("DATI"), QStringLiteral("VERSIONEDATABASE"), QStringLiteral("8.01o"));
    const QString prima = ContenutoDatabase(cartella);
    // This step has a function that does nothing, so the "8.01p" row below, whose function is
    // empty, is the one the message must name.
    PassoPraticaProva costruito(PassiPratica(), QStringLiteral("AggiornaPraticaVersione801r"), [](const QString &) {});
    PassoPraticaProva mancante(PassiPratica(), QStringLiteral("AggiornaPraticaVersione801p"), {});
    const EsitoPratica esito = AggiornaCartellaPratica(cartella);
    EXPECT_FALSE(esito);
    EXPECT_EQ(esito.messaggio, QStringLiteral("Questa versione del programma non sa ancora aggiornare il documento dalla versione "
                                              "8.01o alla versione 8.01s: manca il passo della versione 8.01p"));
    // The gap has to be found before the first step runs, hence not even the re-alignment may have
    // written anything.
    EXPECT_EQ(ContenutoDatabase(cartella), prima);
}

} // namespace
