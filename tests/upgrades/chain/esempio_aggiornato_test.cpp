// The sample house as a document of "8.01r" (no step left to run but the widening of seven
// fields): opened as the program opens it, it comes out at "8.01s" with the layout of the
// sample and the rows of the sample, but for the values that the narrower fields could not
// hold; and the calculation tool gives it the indices of the sample with those values. As a
// document of older versions it opens and calculates too.

#include "../ambiente_aggiornamenti.h"
#include "../archivi_prime_versioni.h"
#include "../esempio_come_prima.h"
#include "upgrades/chain/aggiorna_archivi.h"
#include "upgrades/chain/riallinea_materiali.h"


namespace {

class EsempioAggiornatoTest : public AmbienteAggiornamenti {
protected:
    // The sample with what the older layout keeps of its values (the crawl space's openings
    // per metre at 2 decimals), in its own layout, its materials re-aligned with the shared
    // archives as every upgrade does (the sample's own items, absent there, take ".A"): its
    // work folder in `riferimento`, and packed as a document.
    QString Riferimento(const QString &esempio, const QString &originale, QString &riferimento)
    {
        EXPECT_TRUE(ApriPratica(esempio, false, riferimento));
        RiportaPraticaAllaVersione(riferimento, QStringLiteral("8.01r"));
        const db::DatabasePtr r = db::Database::openFolder(riferimento), o = db::Database::openFolder(originale);
        for (const QString &t : o->tables())
            if (r->fieldDefs(t) != o->fieldDefs(t))
                r->restructure(t, o->fieldDefs(t));
        schema_precedente::Timbra(riferimento, QStringLiteral("DATI"), QStringLiteral("VERSIONEDATABASE"), QStringLiteral("8.01s"));
        RiallineaMaterialiConArchivi(riferimento, false);
        const QString documento = percorso(QStringLiteral("Riferimento.QVN"));
        EXPECT_TRUE(SalvaPratica(riferimento, documento));
        return documento;
    }
};

TEST_F(EsempioAggiornatoTest, TheSampleAt801rOpensAt801sAndCalculatesAsTheSample)
{
    CreaArchivi(qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    QString originale, cartella, riferimento;
    ASSERT_TRUE(ApriPratica(esempio, false, originale));
    ASSERT_TRUE(ApriPratica(esempio, false, cartella));
    const QString vecchio = percorso(QStringLiteral("Esempio801r.QVN"));
    ASSERT_TRUE(DocumentoAllaVersione(cartella, QStringLiteral("8.01r"), vecchio));
    EXPECT_EQ(DifferenzeSchema(cartella, originale).size(), 9);

    const QString documentoRiferimento = Riferimento(esempio, originale, riferimento);

    EsitoPratica esito;
    const QString aperta = ApriComeIlProgramma(vecchio, esito);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    EXPECT_EQ(LeggiVersionePratica(aperta), QStringLiteral("8.01s"));
    EXPECT_EQ(DifferenzeSchema(aperta, originale), QStringList());
    EXPECT_EQ(ContenutoDatabase(aperta), ContenutoDatabase(riferimento));
    const QString aggiornato = percorso(QStringLiteral("Aggiornato.QVN"));
    ASSERT_TRUE(SalvaPratica(aperta, aggiornato));

    const QString indici = Calcola(documentoRiferimento);
    EXPECT_TRUE(indici.contains(QStringLiteral("EPgl,nren"))) << indici.toStdString();
    EXPECT_EQ(Calcola(aggiornato), indici);
}

// Older documents of the sample open through the same path and calculate with no database
// error; from "8.01p" (only the tax-deduction table is missing) the indices are the sample's.
// From "6.02h" the zones hold their emission data as documents did before the plants per zone;
// from "4.01h" the one generator holds the plant's data, as before the plants.
TEST_F(EsempioAggiornatoTest, TheSampleAtOlderVersionsOpensAt801sAndCalculates)
{
    CreaArchivi(qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    QString originale, riferimento;
    ASSERT_TRUE(ApriPratica(esempio, false, originale));
    const QString indici = Calcola(Riferimento(esempio, originale, riferimento));
    for (const char *v : {"8.01p", "8.01d", "6.02h", "5.02h", "4.01h"}) {
        const QString versione = QLatin1String(v);
        SCOPED_TRACE(v);
        QString cartella;
        ASSERT_TRUE(ApriPratica(esempio, false, cartella));
        const QString vecchio = percorso(QStringLiteral("Esempio%1.QVN").arg(versione));
        if (VersionePrecedente(versione, QStringLiteral("8.01")))
            DatiImpiantoNelleZone(cartella);
        if (VersionePrecedente(versione, QStringLiteral("5.01")))
            UnSoloGeneratore(cartella);
        ASSERT_TRUE(DocumentoAllaVersione(cartella, versione, vecchio));
        EsitoPratica esito;
        const QString aperta = ApriComeIlProgramma(vecchio, esito);
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        EXPECT_EQ(LeggiVersionePratica(aperta), QStringLiteral("8.01s"));
        EXPECT_EQ(DifferenzeSchema(aperta, originale, StoriaPratica().oltre), QStringList());
        if (VersionePrecedente(versione, QStringLiteral("5.01")))
            ClimaDelSito(originale, aperta);
        const QString aggiornato = percorso(QStringLiteral("Aggiornato%1.QVN").arg(versione));
        ASSERT_TRUE(SalvaPratica(aperta, aggiornato));
        const QString calcolato = Calcola(aggiornato);
        EXPECT_TRUE(calcolato.contains(QStringLiteral("EPgl,nren"))) << calcolato.toStdString();
        if (versione == QLatin1String("8.01p")) {
            EXPECT_EQ(calcolato, indici);
        }
        // one plant with its generator node and the sample's boiler
        const db::DatabasePtr d = db::Database::openFolder(aperta);
        db::Table albero(d, QStringLiteral("EDIFICIO")), generatori(d, QStringLiteral("GENERATORE"));
        albero.open();
        generatori.open();
        ASSERT_EQ(generatori.recordCount(), 1);
        EXPECT_EQ(generatori.field(QStringLiteral("TIPOGENERATORE")).asString(), QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"));
        int impianti = 0, nodi = 0;
        for (albero.first(); !albero.eof(); albero.next()) {
            impianti += albero.field(QStringLiteral("TIPO")).asInteger() == 10;
            if (albero.field(QStringLiteral("TIPO")).asInteger() == 11) {
                ++nodi;
                EXPECT_EQ(albero.field(QStringLiteral("IDGENERATORE")).asInteger(), generatori.field(QStringLiteral("IDUNICO")).asInteger());
            }
        }
        EXPECT_EQ(impianti, 1);
        EXPECT_EQ(nodi, 1);
    }
}

// Archives of "5.02q" with the extracts, brought to "8.01s" as the program does at its start:
// the sample calculates on them with no database error and with the indices it has on new
// archives, since what the steps write (fuel states and factors, costs, heating values) are
// the values the new archives carry for the sample's fuels.
TEST_F(EsempioAggiornatoTest, TheSampleCalculatesOnUpgradedArchivesAsOnNewOnes)
{
    const QString sorgenti = qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti");
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    RiportaArchiviAllaVersione(CreaArchivi(sorgenti), QStringLiteral("5.02q"));
    const EsitoPratica esito = AggiornaArchiviCondivisi();
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    const QString aggiornate = Calcola(esempio);
    EXPECT_TRUE(aggiornate.contains(QStringLiteral("EPgl,nren"))) << aggiornate.toStdString();
    EXPECT_EQ(aggiornate, CalcolaSuArchiviNuovi(esempio, sorgenti));
}

// Archives of the first layout with the extracts, their version field there and empty, brought
// to "8.01s": the first steps run too, and the sample calculates on them as on new archives.
TEST_F(EsempioAggiornatoTest, TheSampleCalculatesOnArchivesUpgradedFromTheFirstLayout)
{
    const QString sorgenti = qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti");
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    RiportaAllaVersioneVuota(CreaArchivi(sorgenti), QStringLiteral("1.02d"));
    {
        const EsitoPratica esito = AggiornaArchiviCondivisi();
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    }
    const QString aggiornate = Calcola(esempio);
    EXPECT_TRUE(aggiornate.contains(QStringLiteral("EPgl,nren"))) << aggiornate.toStdString();

    os::ProgramSettings s = os::programSettings();
    s.SystemPath2015 = percorso(QStringLiteral("nuove"));
    os::setProgramSettings(s);
    CreaArchivi(sorgenti);
    EXPECT_EQ(aggiornate, Calcola(esempio));
}

} // namespace
