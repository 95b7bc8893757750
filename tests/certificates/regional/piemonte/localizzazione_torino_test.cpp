// The theoretical localisation in Torino: the second calculation, the Piemonte class, and the
// project put back at home whatever happens on the way.

#include "certificates/regional/piemonte/preleva_sicee.h"
#include "certificates/regional/piemonte/xml_sicee.h"
#include "common/calculation_progress.h"
#include "../sicee_calcolo_fixture.h"

#include <QVariant>

namespace {

using LocalizzazioneTorinoTest = SiceeCalcoloTest;

// A building sheet whose legal checks differ between home and Torino.
class TorinoCuneoTest : public SiceeCalcoloTest {
protected:
    // The order matters: the sheet is completed first, then the changed flag is cleared and the
    // DATI row copied, so that AtteseACasa compares with the state right before the fetch.
    void SetUp() override
    {
        SiceeCalcoloTest::SetUp();
        Zona({{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"SUPERFICIENETTA", 120.0}});
        // The first list holds the legal checks at home, the second those in Torino, each row with
        // the calculated value and then its limit. Nearly all figures differ between the two, so a
        // result taken from the wrong calculation shows up at once.
        Legge({{"EPi-Pie", 80, 95}, {"QHW", 1800, 0}, {"EPacs", 15, 0}, {"etaG", 80, 70}},
              {{"EPi-Pie", 60, 75}, {"QHW", 1700, 0}, {"EPacs", 14, 0}, {"etaG", 82, 70}});
        // a climate value typed by hand, which the archives would not give back
        ImpostaDati({{"TEMPERATURA", -13.5}, {"GRADIGIORNO", 3050}});
        // The writes above may not count as a change, or the check of this flag after the fetch
        // would say nothing about the fetch itself.
        pratica->lPraticaModificata = false;
        dati = Dati();
    }
    // Copies the whole first row of DATI in field order. Going by index rather than by a list of
    // names means that a field added later is compared too.
    QVariantList Dati()
    {
        db::Table &d = pratica->DBISAMTableDATI;
        d.first();
        QVariantList valori;
        for (int i = 0; i < d.fieldCount(); ++i)
            valori << d.field(i).value();
        return valori;
    }
    // Opens the table a second time by name in the memory database, so the search does not move
    // the project's own cursor. A missing row gives -1, which cannot be mistaken for the expected
    // 80.
    double LeggeCalcolato(const char *tipo)
    {
        db::Table legge(db::Database::memory(), pratica->DBISAMTableVERIFICHELEGGE.tableName());
        legge.open();
        return legge.locate(QStringLiteral("TIPOCALCOLO"), QLatin1String(tipo)) ? legge.field(QStringLiteral("CALCOLATO")).asDouble()
                                                                               : -1;
    }
    // What must hold after a fetch that went through Torino, whether it succeeded or threw. The 80
    // is the home value of EPi-Pie; a project left with Torino's results would give 60.
    void AtteseACasa()
    {
        EXPECT_EQ(Dati(), dati) << "every DATI field as it was, the climate typed by hand included";
        EXPECT_DOUBLE_EQ(LeggeCalcolato("EPi-Pie"), 80) << "the results are those of the real municipality";
        EXPECT_FALSE(pratica->lPraticaModificata);
        EXPECT_FALSE(InfoSiceeVisibile());
        EXPECT_FALSE(ProgressBarNascosta());
    }
    QVariantList dati;
};

TEST_F(TorinoCuneoTest, TheTheoreticalValuesComeFromTorinoAndTheProjectComesHome)
{
    PrelevaDatiSICEE(*sicee);
    // Two recalculations, in this order: Torino for the theoretical values, then Cuneo to bring
    // the home results back. The real values need no run of their own, since the project arrives
    // calculated.
    EXPECT_EQ(calcolo.comuni, (QStringList{QStringLiteral("TORINO"), QStringLiteral("CUNEO")}));
    EXPECT_EQ(calcolo.comuniCambiati, 2);
    EXPECT_DOUBLE_EQ(Sicee("QH").asDouble(), 80);
    EXPECT_DOUBLE_EQ(Sicee("QH_LIM").asDouble(), 95);
    EXPECT_DOUBLE_EQ(Sicee("QH_TO").asDouble(), 60);
    EXPECT_DOUBLE_EQ(Sicee("QH_LIM_TO").asDouble(), 75);
    // 80 / 0.8 = 100, with etaG 80 read as a percentage.
    EXPECT_DOUBLE_EQ(Sicee("EPI").asDouble(), 100);
    // 60 / 0.8 = 75; dividing by Torino's 0.82 would give about 73.17.
    EXPECT_DOUBLE_EQ(Sicee("EPI_TO").asDouble(), 75) << "over the real ETAG 0.8, not Torino's";
    EXPECT_DOUBLE_EQ(Sicee("QHW_TO").asDouble(), 1700);
    EXPECT_DOUBLE_EQ(Sicee("EPACS_TO").asDouble(), 14);
    // The sum of the two Torino indices, 75 + 14 = 89.
    EXPECT_DOUBLE_EQ(Sicee("EPI_LORDO_TO").asDouble(), 89);
    EXPECT_EQ(Sicee("CLASSEENERGETICA").asString(), QStringLiteral("C"));
    EXPECT_FALSE(sicee->lErroreCalcolo);
    EXPECT_EQ(avviso.fasi, (QStringList{QStringLiteral("Fase 1 di 3 ...|Localizzazione reale dell'edificio ..."),
                                        QStringLiteral("Fase 2 di 3 ...|Localizzazione teorica dell'edificio a Torino..."),
                                        QStringLiteral("Fase 3 di 3 ...|Ripristino della localizzazione reale dell'edificio ...")}));
    EXPECT_EQ(avviso.nascosto, 1);
    AtteseACasa();
}

// While DATI names Torino the archives' data of Torino stand in it.
TEST_F(TorinoCuneoTest, TheCalculationInTorinoSeesTorinosSite)
{
    // Both start empty, so the checks below fail if the spy never meets TORINO in DATI.
    QString sigla;
    qint64 gradi = 0;
    // Replaces the recalculation with one that looks at DATI before it starts. The lambda holds
    // the test's locals by reference, so it must not be called once this test has ended.
    ImpostaCreatoreRicalcoloSICEE([&](Pratica &p) {
        // A local struct cannot use the variables of the enclosing function, so the places to
        // write to are handed in through the constructor.
        struct Spia final : RicalcoloSICEE {
            Spia(Pratica &p, QString &s, qint64 &g, CalcoloProvaSICEE &c) : p_(p), s_(s), g_(g), r_(p, c) {}
            bool Ricalcola() override
            {
                db::Table &d = p_.DBISAMTableDATI;
                d.first();
                // The run back in Cuneo does not match, so it leaves the values noted in Torino
                // untouched.
                if (d.field(QStringLiteral("COMUNE")).asString() == QLatin1String("TORINO")) {
                    s_ = d.field(QStringLiteral("SIGLA")).asString();
                    g_ = d.field(QStringLiteral("GRADIGIORNO")).asInteger();
                }
                // Passes the work on to the usual test recalculation, so AtteseACasa below can
                // expect the same outcome as in the other tests.
                return r_.Ricalcola();
            }
            Pratica &p_;
            QString &s_;
            qint64 &g_;
            RicalcoloProvaSICEE r_;
        };
        return std::make_unique<Spia>(p, sigla, gradi, calcolo);
    });
    PrelevaDatiSICEE(*sicee);
    EXPECT_EQ(sigla, QStringLiteral("TO"));
    // Torino's own degree days, not the 3050 typed by hand in SetUp, which AtteseACasa then
    // expects back.
    EXPECT_EQ(gradi, 2617);
    AtteseACasa();
}

// An error on the way (here the calculation in Torino) ends the fetch; the project still
// comes home and is recalculated there.
TEST_F(TorinoCuneoTest, AnErrorBetweenTheTwoCalculationsStillBringsTheProjectHome)
{
    // The first recalculation is the one in Torino, so the error strikes while DATI still names
    // it.
    calcolo.erroreAlGiro = 1;
    EXPECT_THROW(PrelevaDatiSICEE(*sicee), std::runtime_error);
    // The error reaches the caller, yet the second run in Cuneo has taken place by then.
    EXPECT_EQ(calcolo.comuni, (QStringList{QStringLiteral("TORINO"), QStringLiteral("CUNEO")}));
    EXPECT_EQ(avviso.nascosto, 1);
    AtteseACasa();
}

TEST_F(LocalizzazioneTorinoTest, AProjectInTorinoIsNotRecalculated)
{
    struct Caso {
        const char *comune;
        bool avviso;  // the first phase's notice compares exactly, the switch ignores the case
    };
    Zona({{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"SUPERFICIENETTA", 120.0}});
    for (const Caso &caso : {Caso{"TORINO", false}, Caso{"Torino", true}}) {
        SCOPED_TRACE(caso.comune);
        ImpostaDati({{"COMUNE", QLatin1String(caso.comune)}});
        Legge({{"EPi-Pie", 60, 75}, {"QHW", 1700, 0}, {"EPacs", 14, 0}, {"etaG", 80, 70}});
        // The list of phases grows from fetch to fetch, so it is emptied to count this case alone.
        avviso.fasi.clear();
        PrelevaDatiSICEE(*sicee);
        EXPECT_TRUE(calcolo.comuni.isEmpty());
        EXPECT_EQ(avviso.fasi.size(), caso.avviso ? 1 : 0);
        // The theoretical fields repeat the real ones: EPI is 60 / 0.8 = 75 in both, and EPI_LORDO
        // 75 + 14 = 89.
        for (const auto &[reale, torino] : {std::pair{"QH", "QH_TO"}, {"QH_LIM", "QH_LIM_TO"}, {"EPI", "EPI_TO"},
                                            {"QHW", "QHW_TO"}, {"EPACS", "EPACS_TO"}, {"EPI_LORDO", "EPI_LORDO_TO"}})
            EXPECT_DOUBLE_EQ(Sicee(torino).asDouble(), Sicee(reale).asDouble()) << torino;
    }
}

TEST_F(LocalizzazioneTorinoTest, WithoutGlobalEfficiencyThereIsNoTheoreticalIndex)
{
    Zona({{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"SUPERFICIENETTA", 120.0}});
    Generatore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS")}, {"SERVIZIO_RSC", true}});
    // The three results are filled beforehand as if by an earlier fetch, so leaving them alone
    // would be noticed. The checks below hold no etaG row, so the ETAG of 0 stays and there is
    // nothing to divide by.
    ImpostaSicee({{"ETAG", 0.0}, {"EPI_TO", 55.0}, {"EPI_LORDO_TO", 70.0}, {"CLASSEENERGETICA", QStringLiteral("B")}});
    Legge({{"EPi-Pie", 60, 75}});
    PrelevaDatiSICEE(*sicee);
    // neither a 0 nor an earlier fetch's figures: the fields are empty, and the file names them
    for (const char *campo : {"EPI_TO", "EPI_LORDO_TO", "CLASSEENERGETICA"})
        EXPECT_TRUE(Sicee(campo).isNull() || Sicee(campo).asString().isEmpty()) << campo;
    // The fetch does not throw here: it finishes and reports the gap through this flag.
    EXPECT_TRUE(sicee->lErroreCalcolo);
    QStringList mancanti;
    DocumentoSICEE(*sicee, mancanti);
    EXPECT_TRUE(mancanti.contains(QStringLiteral("EPI_TO"))) << mancanti.join(u' ').toStdString();
}

// The bound itself belongs to the next class: 26.99 is A+ and 27 is A. The residential scale, per
// m², runs out at 435 and the other, per m³, at 137; from there on the answer is NC.
TEST(ClasseEnergeticaPiemonte, EachBandEndsBelowItsBound)
{
    struct Caso {
        double valore;
        bool residenziale;
        const char *classe;
    };
    for (const Caso &c : {Caso{0, true, "A+"}, Caso{26.99, true, "A+"}, Caso{27, true, "A"}, Caso{142.99, true, "C"},
                          Caso{434.99, true, "G"}, Caso{435, true, "NC"}, Caso{8.99, false, "A+"}, Caso{9, false, "A"},
                          Caso{136.9, false, "G"}, Caso{137, false, "NC"}})
        EXPECT_EQ(ClasseEnergeticaPiemonte(c.valore, c.residenziale), QLatin1String(c.classe))
            << c.valore << (c.residenziale ? " m²" : " m³");
}

} // namespace
