// The values the measures' generator pages write: the fuel's conversion factors before and
// after 1 October 2015, the collectors of Prospetto C.2, the circulators' power of C.2.9 and
// the electric absorption heat pump refused.

#include "analysis/measures/interventi_generatore.h"
#include "analysis/interventi_prova.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Runs the generator helpers on the example project's first generator row and reads back the
// fields they write. One test changes the project date and fuel and checks which source the
// conversion factors come from. The other checks the collector data chosen from a single number,
// the circulators' power, and the text that refuses a heat pump. Both tests reuse one row for all
// their cases, so a value left by one case is still there when the next starts.
TEST(GeneratoreIntervento, TheFuelGivesItsFactorsAsTheProjectDateWants)
{
    EsempioInterventi e(false);
    Pratica &p = *e.pratica;
    db::Table &dati = p.DBISAMTableDATI;
    dati.edit();
    // These project values feed the electric case before the change of date: 2.0 + 0.2 = 2.2 is
    // expected in FC_EPNR. They differ from the carrier's own factors set below, so the result
    // shows which source was used.
    dati.field(QStringLiteral("ELE_FP_NREN")).setDouble(2.0);
    dati.field(QStringLiteral("ELE_FP_REN")).setDouble(0.2);
    dati.post();
    db::Table vettori(p.DBISAMTableCOMBUSTIBILI.database(), QStringLiteral("COMBUSTIBILI"));
    vettori.open();
    QString elettrico;
    // The search text stops before the accented last letter and the description is put in upper
    // case, so neither accent nor case decides the match. If several carriers match, each gets the
    // factors and the last name is kept.
    for (vettori.first(); !vettori.eof(); vettori.next())
        if (vettori.field(QStringLiteral("DESCRIZIONE")).asString().toUpper().contains(QLatin1String("ELETTRICIT"))) {
            elettrico = vettori.field(QStringLiteral("DESCRIZIONE")).asString();
            vettori.edit();
            vettori.field(QStringLiteral("FP_NREN")).setDouble(1.95);
            vettori.field(QStringLiteral("FP_REN")).setDouble(0.47);
            vettori.post();
        }
    // Without an electric carrier the cases below would run with an empty fuel name, so the test
    // stops here.
    ASSERT_FALSE(elettrico.isEmpty());
    struct Caso {
        QDate data;
        QString combustibile, tipo;
        double nren, ren;
    };
    const QString caldaia = QStringLiteral("CALDAIA A COMBUSTIONE STANDARD");
    const Caso casi[] = {
        {QDate(2014, 6, 1), elettrico, QStringLiteral("POMPA DI CALORE"), 2.2, -1},  // FC_EPR left alone
        {QDate(2014, 6, 1), QStringLiteral("Metano"), caldaia, 1, 0},
        {QDate(2014, 6, 1), QStringLiteral("Pellet"), QStringLiteral("GENERATORE A BIOMASSA"), 0.3, 0.7},
        {QDate(2016, 3, 1), elettrico, QStringLiteral("POMPA DI CALORE"), 1.95, 0.47},
    };
    db::Table &g = p.DBISAMTableGENERATORE;
    g.first();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.combustibile.toStdString() + " " + c.data.toString().toStdString());
        dati.edit();
        // The date must be posted before the factors are updated, because the same electric heat
        // pump gets 2.2 in 2014 but the carrier's own 1.95 and 0.47 in 2016.
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(c.data);
        dati.post();
        g.edit();
        g.field(QStringLiteral("COMBUSTIBILE")).setString(c.combustibile);
        g.field(QStringLiteral("TIPOGENERATORE")).setString(c.tipo);
        // The -1 is a marker written before each update. Where it is still there afterwards, as in
        // the first case, the function did not touch FC_EPR; it also clears what the previous case
        // left.
        g.field(QStringLiteral("FC_EPR")).setDouble(-1);
        g.post();
        AggiornaFattoriConversione(p, g);
        EXPECT_NEAR(g.field(QStringLiteral("FC_EPNR")).asDouble(), c.nren, 1e-9);
        EXPECT_NEAR(g.field(QStringLiteral("FC_EPR")).asDouble(), c.ren, 1e-9);
    }
}

TEST(GeneratoreIntervento, CollectorsCirculatorsAndTheRefusedHeatPump)
{
    EsempioInterventi e(false);
    db::Table &g = e.pratica->DBISAMTableGENERATORE;
    g.first();
    struct Caso {
        double valore, eta0, a1, a2, iam;
        int tipo;
    };
    // The number passed in selects a whole set of collector data. 1.4 and 2 give the same
    // efficiency and loss coefficients and differ only in the ST_IAM value, 0.97 against 1, and in
    // the type, so those two fields are what tells them apart. The values do not follow the type's
    // order: 3 gives type 3, but 1.4 gives type 1 and 7 gives type 4.
    for (const Caso &c : {Caso{3, 0.78, 3.5, 0.015, 0.94, 3}, Caso{1.4, 0.9, 1.8, 0.008, 0.97, 1},
                          Caso{2, 0.9, 1.8, 0.008, 1, 2}, Caso{7, 0.76, 15, 0, 1, 4}}) {
        SCOPED_TRACE(c.valore);
        ImpostaCollettoreProspettoC2(g, c.valore);
        EXPECT_NEAR(g.field(QStringLiteral("ST_ETAPERDITEZERO")).asDouble(), c.eta0, 1e-9);
        EXPECT_NEAR(g.field(QStringLiteral("ST_A1")).asDouble(), c.a1, 1e-9);
        EXPECT_NEAR(g.field(QStringLiteral("ST_A2")).asDouble(), c.a2, 1e-9);
        EXPECT_NEAR(g.field(QStringLiteral("ST_IAM")).asDouble(), c.iam, 1e-9);
        EXPECT_EQ(g.field(QStringLiteral("ST_TIPOCOLLETTORE")).asInteger(), c.tipo);
    }
    EXPECT_DOUBLE_EQ(PotenzaCircolatoriSolare(4), 70);
    // The function returns the reason for a refusal, and an empty text means the pump is accepted.
    // Both conditions are needed: electricity with kind 1 passes, and so does kind 2 with methane.
    EXPECT_FALSE(RifiutoPompaDiCalore(QStringLiteral("Elettricità"), QStringLiteral("2")).isEmpty());
    EXPECT_TRUE(RifiutoPompaDiCalore(QStringLiteral("Elettricità"), QStringLiteral("1")).isEmpty());
    EXPECT_TRUE(RifiutoPompaDiCalore(QStringLiteral("Metano"), QStringLiteral("2")).isEmpty());
}

} // namespace
