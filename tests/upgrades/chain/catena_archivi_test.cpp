// The archive chain at the program's start: the rows a stored version runs (the fixed order
// with its three places out of version order), the template updates and the deletion of
// update files after the commit, a failure that leaves the archives as they were, storage
// formats this program cannot read, and a second instance that waits for the first.

#include "../ambiente_aggiornamenti.h"

#include "support/passi_prova.h"
#include "upgrades/chain/aggiorna_archivi.h"
#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/catena_archivi.h"
#include "upgrades/chain/passi_comuni.h"

#include "platform/db/error.h"
#include "platform/db/table.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <optional>

namespace {

// Runs AggiornaArchiviCondivisi on shared archives that each test first takes back to an older
// version, then reads the result from the version field, a dump of the folder and the message
// returned. The rows of PassiArchivi are what the tests steer: PassiRegistrati and
// PassoArchiviProva tie the test's own functions to rows by name, so they have to be constructed
// before the chain is called. The update tables and files lie in the archive root, not in the
// archive folder, and are therefore checked apart from its dump.
class CatenaArchiviTest : public AmbienteAggiornamenti {
protected:
    // The test framework builds a new fixture for each test, so no test sees the archives another
    // one upgraded.
    void SetUp() override
    {
        AmbienteAggiornamenti::SetUp();
        cartella = CreaArchivi();
    }
    // The names of the rows from the named one on in chain order, but for those listed; the
    // template updates last, as they run after the commit.
    static QStringList Righe(const char *primo, const QStringList &tranne = {})
    {
        // Two lists, because a DopoConferma row may stand between ordinary rows: for A, B
        // (DopoConferma), C the expected order is A, C, B.
        QStringList nella, dopo;
        bool dentro = false;
        for (const PassoArchivi &p : PassiArchivi()) {
            // Once the named row is met the flag stays set, so later rows count whatever version
            // their name carries. A name found in no row gives an empty list.
            dentro |= QLatin1String(p.nome) == QLatin1String(primo);
            if (dentro && !tranne.contains(QLatin1String(p.nome)))
                (p.tipo == TipoPasso::DopoConferma ? dopo : nella) << QLatin1String(p.nome);
        }
        return nella + dopo;
    }
    // The archive folder, as opposed to radice(), where the update tables and files are looked
    // for.
    QString cartella;
};

// Step "5.02c" adds the version field; the test's own does the same.
void AggiungiVersioneArchivi()
{
    // The chain ends by stamping VERSIONEARCHIVI, so archives that start without the field need it
    // added by this step.
    AggiungiCampi(CartellaArchiviCondivisi(), QStringLiteral("MATERIALI"),
                  {{QStringLiteral("VERSIONEARCHIVI"), QStringLiteral("ftString"), 10}});
}

TEST_F(CatenaArchiviTest, EachStoredVersionRunsItsRowsAgainstTheVersionReadOnce)
{
    // A missing version field and an empty one are different starts: the first reads as "5.02b"
    // and runs from the "5.02c" row, the second runs from the "1.02d" row. For "6.02b" two rows
    // are taken out by name because they stand after the "6.02e" row although their versions,
    // "6.01l" and "6.02b", are not newer than the stored one.
    const struct {
        const char *versione;
        QStringList righe;
    } casi[] = {
        {"8.01s", {}},
        {"5.02b", Righe("AggiornaArchiviVersione502c")},  // no version field
        {"6.01e", Righe("AggiornaArchiviVersione601h")},  // not the template update of "5.02e"
        {"6.02b", Righe("AggiornaArchiviVersione602e", {QStringLiteral("AggiornaTestiBaseVersione601l"), QStringLiteral("AggiornaArchiviVersione602b")})},
        {"", Righe("AggiornaArchiviVersione102d")},  // the field there, empty
    };
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    for (const auto &c : casi) {
        SCOPED_TRACE(c.versione);
        const QString versione = QLatin1String(c.versione);
        // The empty version takes two moves: back to "5.02b", which has no version field, then the
        // field added without a value.
        RiportaArchiviAllaVersione(cartella, versione.isEmpty() ? QStringLiteral("5.02b") : versione);
        if (versione.isEmpty())
            AggiungiVersioneArchivi();
        // A wrong starting version would make the expected rows meaningless, so the test stops
        // here.
        ASSERT_EQ(LeggiVersioneArchivi(), versione.isEmpty() ? QString() : versione);
        // Read after the preparation, which itself writes to MATERIALI, so that a later difference
        // can come only from the chain.
        const quint64 prima = database->tableGeneration(QStringLiteral("MATERIALI"));
        QStringList dopoConferma;  // what the template updates find when they run
        const auto modello = [&] {
            // Joins the transaction flag and the version in one string: "0 8.01s" is a run outside
            // a transaction with the stamp written, while a leading 1 would be a run before the
            // commit.
            dopoConferma << QStringLiteral("%1 %2").arg(database->inTransaction()).arg(LeggiVersioneArchivi());
        };
        PassiRegistrati<PassoArchivi> passi(PassiArchivi(), {{QStringLiteral("AggiornaArchiviVersione502c"), AggiungiVersioneArchivi},
                                                            {QStringLiteral("AggiornaTestiBaseVersione502e"), modello},
                                                            {QStringLiteral("AggiornaTestiBaseVersione601l"), modello}});
        const EsitoPratica esito = AggiornaArchiviCondivisi();
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        // The list comparison checks the order of the rows as well as their names.
        EXPECT_EQ(passi.eseguiti(), c.righe);
        EXPECT_EQ(LeggiVersioneArchivi(), QStringLiteral("8.01s"));
        for (const QString &d : dopoConferma)
            EXPECT_EQ(d, QStringLiteral("0 8.01s"));  // after the commit, the stamp in place
        if (c.righe.isEmpty())
            EXPECT_EQ(database->tableGeneration(QStringLiteral("MATERIALI")), prima);  // not stamped again
    }
}

TEST_F(CatenaArchiviTest, AFailingStepLeavesTheArchivesAndTheUpdateFilesAsTheyWere)
{
    // "8.01d" is older than both "8.01m" and "8.01o", so the first step completes its changes
    // before the second one fails.
    RiportaArchiviAllaVersione(cartella, QStringLiteral("8.01d"));
    const db::DatabasePtr aggiornamenti = db::Database::openFolder(radice());
    aggiornamenti->createTable(QStringLiteral("AGGCOMUNI801M"), {db::fString(QStringLiteral("COMUNE"), 40)});
    QFile file(QDir(radice()).filePath(QStringLiteral("AGG801.SQL")));
    // Opening for writing creates the file; it can stay empty, since only its presence is checked.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString prima = ContenutoDatabase(cartella);

    // Captured by reference, so the same step fails in the first run and passes in the second
    // without being set up again.
    bool guasto = true;
    QStringList letti;
    PassiRegistrati<PassoArchivi> passi(
        PassiArchivi(),
        {{QStringLiteral("AggiornaArchiviVersione801m"),
          [&] {
              // The findings of both runs gather in letti, which is how the second run proves that
              // the table and the file were still there.
              if (EsisteTabellaAggiornamento(QStringLiteral("AGGCOMUNI801M")))
                  letti << QStringLiteral("tabella");
              if (!FileAggiornamento(QStringLiteral("AGG801.SQL")).isEmpty())
                  letti << QStringLiteral("file");
              EXPECT_TRUE(FileAggiornamento(QStringLiteral("MANCA.SQL")).isEmpty());
              // One change of layout and one of data: the rollback has to undo both.
              AggiungiCampi(CartellaArchiviCondivisi(), QStringLiteral("DATICOMUNI"), {{QStringLiteral("NUOVO"), QStringLiteral("ftInteger")}});
              ScriviOgniRiga(CartellaArchiviCondivisi(), QStringLiteral("MATERIALI"), {},
                             [](db::Table &t) { t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("cambiata")); });
              // Deletions asked for inside a step must wait for the commit; done at once, they
              // would leave nothing for the next start to read.
              EliminaTabellaAggiornamento(QStringLiteral("AGGCOMUNI801M"));
              EliminaFileAggiornamento(QStringLiteral("AGG801.SQL"));
          }},
         {QStringLiteral("AggiornaArchiviVersione801o"), [&] {
              if (guasto)
                  throw db::Error(QStringLiteral("Errore di prova"));
          }}});
    const EsitoPratica esito = AggiornaArchiviCondivisi();
    EXPECT_FALSE(esito);
    // The message gives the stored version, the target, the step that failed and, on a new line,
    // the error's own text.
    EXPECT_TRUE(esito.messaggio.contains(QStringLiteral("dalla versione 8.01d alla versione 8.01s (passo della versione 8.01o)\r\n"
                                                        "Errore di prova")))
        << esito.messaggio.toStdString();
    EXPECT_EQ(ContenutoDatabase(cartella), prima);
    EXPECT_EQ(LeggiVersioneArchivi(), QStringLiteral("8.01d"));
    EXPECT_TRUE(aggiornamenti->tableExists(QStringLiteral("AGGCOMUNI801M")));
    EXPECT_TRUE(file.exists());

    // the next start runs the same rows again, and the update files go once it committed
    guasto = false;
    ASSERT_TRUE(AggiornaArchiviCondivisi());
    EXPECT_EQ(letti, (QStringList{"tabella", "file", "tabella", "file"}));
    EXPECT_FALSE(aggiornamenti->tableExists(QStringLiteral("AGGCOMUNI801M")));
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(LeggiVersioneArchivi(), QStringLiteral("8.01s"));
}

TEST_F(CatenaArchiviTest, ArchivesThisProgramCannotReadOrUpgradeStopTheChainWithTheirMessage)
{
    const QString recente = QStringLiteral("Gli archivi condivisi \"%1\" sono stati salvati da una versione più recente del "
                                           "programma (formato dei dati 99; questa versione legge fino al formato 1)");
    // Empty until the last case fills it, then alive to the end of the test. A case added after
    // that one would run with the null step still in place.
    std::optional<PassoArchiviProva> nonCostruito;
    const struct {
        const char *caso;
        std::function<void()> prepara;
        QString messaggio;
    } casi[] = {
        {"a newer storage format in the archive folder", [&] { db::Database::openFolder(cartella)->setFormatVersion(99); },
         recente.arg(QDir::toNativeSeparators(cartella))},
        {"a newer storage format in the archive root", [&] { db::Database::openFolder(radice())->setFormatVersion(99); },
         recente.arg(QDir::toNativeSeparators(radice()))},
        {"a step not built yet", [&] { nonCostruito.emplace(PassiArchivi(), QStringLiteral("AggiornaArchiviVersione501g"), nullptr); },
         QStringLiteral("Questa versione del programma non sa ancora aggiornare gli archivi condivisi \"%1\" dalla versione "
                        "5.01f alla versione 8.01s: manca il passo della versione 5.01g")
             .arg(QDir::toNativeSeparators(cartella))},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Undoes the format 99 of the case before; otherwise the second case would still find it
        // in the archive folder and not only in the root.
        db::Database::openFolder(cartella)->setFormatVersion(1);
        db::Database::openFolder(radice())->setFormatVersion(1);
        // a version field that holds an older version than the field itself: the older rows run
        RiportaArchiviAllaVersione(cartella, QStringLiteral("5.02c"));
        // With "5.01f" stored the "5.01g" row is due, which is the row the last case leaves
        // without a function.
        schema_precedente::Timbra(cartella, QStringLiteral("MATERIALI"), QStringLiteral("VERSIONEARCHIVI"), QStringLiteral("5.01f"));
        if (c.prepara)
            c.prepara();
        // Taken after the preparation, so it includes what the case changed and the comparison
        // below covers the chain alone.
        const QString prima = ContenutoDatabase(cartella);
        const EsitoPratica esito = AggiornaArchiviCondivisi();
        EXPECT_FALSE(esito);
        EXPECT_EQ(esito.messaggio, c.messaggio);
        EXPECT_EQ(ContenutoDatabase(cartella), prima);
    }
}

TEST_F(CatenaArchiviTest, ASecondInstanceStartingMeanwhileWaitsAndThenRunsNothing)
{
    RiportaArchiviAllaVersione(cartella, QStringLiteral("8.01o"));
    QProcess seconda;
    seconda.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    qint64 attesa = 0;
    // The second process is started from within a step, so the first instance is certain to be in
    // the middle of its chain.
    PassoArchiviProva passo(PassiArchivi(), QStringLiteral("AggiornaArchiviVersione801p"), [&] {
        seconda.start(qEnvironmentVariable("QV_SECONDA_ISTANZA"), {radice()});
        // A failed ASSERT returns from this lambda only, not from the test.
        ASSERT_TRUE(seconda.waitForStarted(10000));
        QElapsedTimer avvio;
        avvio.start();
        // Waits in slices of 100 ms, for 20 s at most, until a whole line is there; readLine could
        // otherwise return part of it.
        while (!seconda.canReadLine() && avvio.elapsed() < 20000)
            seconda.waitForReadyRead(100);
        EXPECT_EQ(seconda.readLine().trimmed(), QByteArray("avvio"));  // about to run the chain
        // Holds the first instance long enough for the second to reach the archives and have to
        // wait.
        QThread::msleep(800);
        attesa = 800;
    });
    ASSERT_TRUE(AggiornaArchiviCondivisi());
    ASSERT_TRUE(seconda.waitForFinished(60000));
    EXPECT_EQ(seconda.exitCode(), 0);
    // The "avvio" line was already read inside the step, so two lines remain.
    const QStringList righe = QString::fromUtf8(seconda.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 2) << righe.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe[0], QStringLiteral("passi:"));  // it found the archives current
    ASSERT_TRUE(righe[1].startsWith(QStringLiteral("ms: ")));
    // mid(4) drops "ms: ", so "ms: 750" gives 750, compared with 400. Half the pause is asked for
    // because the second instance may begin to wait some time after the pause began.
    EXPECT_GE(righe[1].mid(4).toLongLong(), attesa / 2);  // it waited for the first
}

} // namespace
