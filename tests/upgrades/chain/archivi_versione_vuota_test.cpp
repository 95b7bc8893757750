// Shared archives of the layouts before "5.02c" through the whole chain, as the program runs it
// at its start. With the version field there and empty every row runs, and the archives come
// out with the layout of new ones from the layout of each gate; without the field they read
// "5.02b", the rows before "5.02c" do not run and the chain stops on what they would add. A chain that fails in "5.02c" leaves the
// archives and the update table of "3.01b" as they were; the sample calculates on the
// upgraded archives as on new ones.

#include "../archivi_prime_versioni.h"

#include "support/righe_prova.h"
#include "upgrades/chain/aggiorna_archivi.h"
#include "upgrades/chain/campi_tabella.h"
#include "upgrades/chain/catena_archivi.h"
#include "upgrades/chain/passi_comuni.h"

#include <stdexcept>

namespace {

const QString kAggiornamento301b = QStringLiteral("AGG301B");

class ArchiviVersioneVuota : public AmbienteAggiornamenti {
protected:
    // New archives (`nuove`), then the archives to upgrade in another root, brought back to
    // the layout of the version, with the version field added empty when asked; their folder.
    QString ArchiviAllaVersione(const QString &versione, bool campoVersioneVuoto, const QString &sorgenti = {})
    {
        nuove = CreaArchivi(sorgenti);
        os::ProgramSettings s = os::programSettings();
        s.SystemPath2015 = percorso(QStringLiteral("vecchi"));
        os::setProgramSettings(s);
        const QString vecchie = CreaArchivi(sorgenti);
        if (campoVersioneVuoto)
            RiportaAllaVersioneVuota(vecchie, versione);
        else
            RiportaArchiviAllaVersione(vecchie, versione);
        return vecchie;
    }

    // The update table of "3.01b" in the root of the archives to upgrade, with one row per
    // municipality of the new archives.
    void AggiornamentoCodiciIstat()
    {
        const db::DatabasePtr r = db::Database::openFolder(radice());
        r->createTable(kAggiornamento301b, {db::fString(QStringLiteral("COMUNE"), 35), db::fString(QStringLiteral("PROVINCIA"), 2),
                                            db::fString(QStringLiteral("CODICEISTAT"), 6)});
        db::Table comuni(db::Database::openFolder(nuove), kComuni);
        comuni.open();
        for (comuni.first(); !comuni.eof(); comuni.next())
            AggiungiRigaProva(r, kAggiornamento301b, {{"COMUNE", comuni.field(QStringLiteral("COMUNE")).value()},
                                                     {"PROVINCIA", comuni.field(QStringLiteral("SIGLA")).value()},
                                                     {"CODICEISTAT", comuni.field(QStringLiteral("CODICEISTAT")).value()}});
    }

    QString nuove;
};

class AndataRitornoVersioneVuota : public ArchiviVersioneVuota, public testing::WithParamInterface<const char *> {};

TEST_P(AndataRitornoVersioneVuota, TheUpgradedArchivesHaveTheLayoutOfNewOnes)
{
    const QString versione = QLatin1String(GetParam());
    const QString vecchie = ArchiviAllaVersione(versione, true);
    AggiornamentoCodiciIstat();
    ASSERT_EQ(LeggiVersioneArchivi(), QString());
    // what the gates after the version brought is missing, but for the version field
    const db::DatabasePtr archivi = db::Database::openFolder(vecchie);
    for (const CampoIntrodotto &c : StoriaArchivi().introdotti)
        if (DopoLaVersione(c.versione, versione) && c.campo != QLatin1String("VERSIONEARCHIVI"))
            EXPECT_FALSE(archivi->tableExists(c.tabella) && (c.campo.isEmpty() || HaCampo(vecchie, c.tabella, c.campo)))
                << c.tabella.toStdString() << ' ' << c.campo.toStdString();
    const EsitoPratica esito = AggiornaArchiviCondivisi();
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    EXPECT_EQ(LeggiVersioneArchivi(), QLatin1String(VersioneCorrente));
    EXPECT_EQ(DifferenzeSchema(vecchie, nuove, StoriaArchivi().oltre), QStringList());
    // the update table goes with the step that used it; archives that had the codes leave it
    EXPECT_EQ(EsisteTabellaAggiornamento(kAggiornamento301b), !VersionePrecedente(versione, QStringLiteral("3.01b")));
}

// The layout of each gate before "5.02c".
INSTANTIATE_TEST_SUITE_P(Gate, AndataRitornoVersioneVuota,
                         testing::Values("1.02d", "1.03", "1.03a", "1.04a", "1.04b", "1.04c", "2.01d", "2.01f", "2.02c",
                                         "2.02h", "2.02i", "2.03", "2.03c", "2.04", "3.01b", "3.01e", "4.01", "4.01e",
                                         "5.01", "5.01f", "5.01g"));

// Without the field the same archives read "5.02b": the rows before "5.02c" do not run, so a
// later step finds a field of theirs missing and the chain stops there, the archives left as
// they were, with the step and the field named (with the field there and empty, the round trip
// above passes from the same layout).
TEST_F(ArchiviVersioneVuota, WithoutTheVersionFieldTheRowsBefore502cDoNotRun)
{
    const QString vecchie = ArchiviAllaVersione(QStringLiteral("2.04"), false);
    ASSERT_EQ(LeggiVersioneArchivi(), QStringLiteral("5.02b"));
    const QString prima = ContenutoDatabase(vecchie);
    const EsitoPratica esito = AggiornaArchiviCondivisi();
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.contains(QStringLiteral("dalla versione 5.02b alla versione 8.01s (passo della versione")))
        << esito.messaggio.toStdString();
    EXPECT_TRUE(esito.messaggio.contains(QStringLiteral("CODICEISTAT"))) << esito.messaggio.toStdString();
    EXPECT_EQ(ContenutoDatabase(vecchie), prima);
    EXPECT_EQ(LeggiVersioneArchivi(), QStringLiteral("5.02b"));
}

TEST_F(ArchiviVersioneVuota, AChainFailingIn502cLeavesTheArchivesAndTheUpdateTableAsTheyWere)
{
    const QString vecchie = ArchiviAllaVersione(QStringLiteral("2.04"), true);
    const db::DatabasePtr archivi = db::Database::openFolder(vecchie);
    archivi->emptyTable(kComuni);
    AggiungiRigaProva(archivi, kComuni, {{"COMUNE", QStringLiteral("GENOVA")}, {"SIGLA", QStringLiteral("GE")}});
    AggiornamentoCodiciIstat();
    AggiungiRigaProva(db::Database::openFolder(radice()), kAggiornamento301b,
                      {{"COMUNE", QStringLiteral("GENOVA")}, {"PROVINCIA", QStringLiteral("GE")}, {"CODICEISTAT", QStringLiteral("010025")}});
    const QString prima = ContenutoDatabase(vecchie);
    {
        PassoArchiviProva guasto(PassiArchivi(), QStringLiteral("AggiornaArchiviVersione502c"),
                                 [] { throw std::runtime_error("guasto"); });
        EXPECT_FALSE(AggiornaArchiviCondivisi());
    }
    EXPECT_EQ(ContenutoDatabase(vecchie), prima);
    EXPECT_TRUE(EsisteTabellaAggiornamento(kAggiornamento301b));

    // the next start finds it again, uses it and then deletes it
    ASSERT_TRUE(AggiornaArchiviCondivisi());
    EXPECT_EQ(ValoriTabella(vecchie, kComuni, QStringLiteral("CODICEISTAT"), QStringLiteral("COMUNE='GENOVA'")), QStringList{"010025"});
    EXPECT_FALSE(EsisteTabellaAggiornamento(kAggiornamento301b));
}

// Archives of "2.04" with the extracts and the version field empty, brought to "8.01s" as the
// program does at its start: the municipalities get back their statistics codes from the
// update table, and the sample calculates on them with no database error and with the indices
// it has on new archives. What the steps write does not reach the sample's calculation: the
// calculation modes and the glass emissivity go to the archive windows, which the sample does
// not take from the archives, and the new generator fields stay empty.
TEST_F(ArchiviVersioneVuota, TheSampleCalculatesOnUpgradedArchivesAsOnNewOnes)
{
    const QString sorgenti = qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti");
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    const QString vecchie = ArchiviAllaVersione(QStringLiteral("2.04"), true, sorgenti);
    AggiornamentoCodiciIstat();
    const EsitoPratica esito = AggiornaArchiviCondivisi();
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    const QStringList codici = ValoriTabella(nuove, kComuni, QStringLiteral("CODICEISTAT"));
    ASSERT_GT(codici.size(), 1000);
    EXPECT_EQ(ValoriTabella(vecchie, kComuni, QStringLiteral("CODICEISTAT")), codici);
    const QString aggiornate = Calcola(esempio);
    EXPECT_TRUE(aggiornate.contains(QStringLiteral("EPgl,nren"))) << aggiornate.toStdString();
    EXPECT_EQ(aggiornate, CalcolaSuArchiviNuovi(esempio, sorgenti));
}

} // namespace
