#include "calc/engine/pass/calcolo_energetico.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/results/risultati_mensili.h"
#include "../progetto_motore.h"

#include <QVariantList>

namespace {

// A pass over one zone (zone E legal season) heated by one plant of manual efficiencies.
class ImpiantiPassaggio : public ProgettoMotore {
protected:
    void SetUp() override
    {
        ProgettoMotore::SetUp();
        Aggiungi(edificio(), {{"TIPO", 0}, {"DESCRIZIONEBREVE", "Edificio"}, {"VOLUMENETTO", 300}});
        zona = Aggiungi(edificio(), {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 1"}, {"DISPERSIONETRASMISSIONE", 2500},
                                     {"CAPACITATERMICAZONA", 5400}, {"SUPERFICIENETTA", 100}, {"CONSIDERA_QINT", true},
                                     {"APPORTIINTERNI", 200}, {"TEMPERATURAINTERNA", 20},
                                     {"DISPERSIONEVENTILAZIONE", 500}});
        impianto = Aggiungi(edificio(), {{"TIPO", 10}, {"DESCRIZIONEBREVE", "Impianto"}, {"METODO_ETAD", 2},
                                         {"RENDIMENTODISTRIB", 0.8}});
        db::Table legami(database, QStringLiteral("IMPIANTIPERZONA"));
        legami.open();
        Aggiungi(legami, {{"IDZONA", zona}, {"IDIMPIANTO", impianto}, {"RSC", true}, {"METODO_ETAE", 1},
                          {"ETAE", 0.9}, {"METODO_ETAR", 1}, {"ETAR", 0.9}, {"POTENZATERMICA_PRG", 20}});
    }
    void TearDown() override
    {
        for (db::Table *t : {&h(), &pratica.DBISAMTableVERIFICHEMENSILIRFC, &pratica.DBISAMTableVERIFICHEMENSILIILL,
                             &pratica.DBISAMTableVERIFICHEMENSILITRA}) {
            const QString nome = t->tableName();
            t->close();
            CancellaMemoria(nome);
        }
        ProgettoMotore::TearDown();
    }
    db::Table &h() { return pratica.DBISAMTableVERIFICHEMENSILI; }
    bool Passaggio(const QString &suffisso)
    {
        return EseguiCalcoloEnergetico(pratica, finestra, dati(), h(), pratica.DBISAMTableGENERATORE,
                                       pratica.DBISAMTableVERIFICHEMENSILIRFC, pratica.DBISAMTableTUBAZIONI,
                                       pratica.DBISAMTableVERIFICHEMENSILIILL, pratica.DBISAMTableVERIFICHEMENSILITRA,
                                       false, suffisso, true, false, false);
    }
    Mensili Mesi(qint64 id, int ordine, qint64 idImpianto, const QString &suffisso = {})
    {
        Mensili m{};
        LeggiRigaRisultatiMensili(h(), suffisso, ordine, m, id, false, false, idImpianto);
        return m;
    }

    FinestraSenzaVideo finestra;
    qint64 zona = 0, impianto = 0;
};

TEST_F(ImpiantiPassaggio, CatenaDellImpiantoFinoAllEdificio)
{
    ASSERT_TRUE(Passaggio({}));
    EXPECT_EQ(errori().recordCount(), 0);
    const Mensili netto = Mesi(zona, 11, -1), uscita = Mesi(zona, 15, -1), generazione = Mesi(zona, 18, -1);
    ASSERT_GT(netto[0], 0);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        // Zone rows stay in MJ: QH,d,out = Q'H / 0.81; the plant's 20 % standard losses all go to the one zone.
        EXPECT_NEAR(uscita[k], netto[k] / 0.81, 0.02);
        EXPECT_NEAR(generazione[k], uscita[k] / 0.8, 0.02);
        EXPECT_NEAR(Mesi(zona, 13, -1)[k], 90, 0.006);
        EXPECT_NEAR(Mesi(zona, 14, -1)[k], 90, 0.006);
        // Building rows: the per-cent rows as they are, the energies of codes above 7 in kWh.
        EXPECT_NEAR(Mesi(-1, 13, -1)[k], 90, 0.006);
        EXPECT_NEAR(Mesi(-1, 17, -1)[k], 80, 0.006);
        EXPECT_NEAR(Mesi(-2, 17, impianto)[k], 80, 0.006);
        EXPECT_NEAR(Mesi(-1, 18, -1)[k], generazione[k] / 3.6, 0.01);
    }
    // The standard method leaves the plant's efficiency as entered.
    ASSERT_TRUE(edificio().locate(QStringLiteral("IDUNICO"), impianto));
    edificio().refresh();
    ASSERT_TRUE(edificio().locate(QStringLiteral("IDUNICO"), impianto));
    EXPECT_DOUBLE_EQ(edificio().field(QStringLiteral("RENDIMENTODISTRIB")).asDouble(), 0.8);
}

TEST_F(ImpiantiPassaggio, PassaggioDiRiferimento)
{
    const QString rif = QStringLiteral("_2015");
    ASSERT_TRUE(Passaggio(rif));
    const Mensili netto = Mesi(zona, 11, -1, rif), generazione = Mesi(zona, 18, -1, rif);
    ASSERT_GT(netto[0], 0);
    // The reference utilisation efficiency stands for the chain; no plant losses of its own.
    EXPECT_NEAR(generazione[0], netto[0] / 0.81, 0.02);
    EXPECT_NEAR(Mesi(-1, 14, -1, rif)[0], 100, 0.006);
    EXPECT_NEAR(Mesi(-1, 17, -1, rif)[0], 100, 0.006);
}

// The same zone with a 40 W pump running round the clock on its link (design method, no pipes):
// through the whole pass, the part months of the zone E season (15 days of October and of
// April) included, no month has negative distribution losses or an efficiency above 100 %, and
// the pump's heat is the building's own row.
TEST_F(ImpiantiPassaggio, MesiParzialiSenzaPerditeNegative)
{
    db::Table legami(database, QStringLiteral("IMPIANTIPERZONA"));
    legami.open();
    ASSERT_TRUE(legami.locate(QStringLiteral("IDZONA"), zona));
    Imposta(legami, {{"METODO_ETAD", 1}, {"ENERGIAPOMPE", 40}, {"VELOCITAPOMPA", 1}});
    ASSERT_TRUE(Passaggio({}));
    const Mensili perdite = Mesi(-1, 16, -1), recuperata = Mesi(-1, 37, -1), uscita = Mesi(-1, 15, -1);
    ASSERT_GT(recuperata[0], 0);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(perdite[k], 0);
        for (int ordine : {13, 14, 17})
            EXPECT_LE(Mesi(-1, ordine, -1)[k], 100 + 1e-9) << ordine;
        EXPECT_GE(Mesi(-1, 18, -1)[k], 0);
        // a zone season month: the losses are the declared 20 % of the heat the zone's circuit asks
        if (uscita[k] > 0)
            EXPECT_NEAR(perdite[k], 0.25 * (uscita[k] - recuperata[k]), 0.02);
    }
}

} // namespace
