// The diagnosis calculation: the refusals before it, a failing calculation of the project, the
// sample calculated in diagnosis mode and rated, the spread of the zones' needs and the heat
// accounting it admits, the data of the charts.

#include "analysis/diagnosis/diagnosi_pratica.h"

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/routines/envelope/grafico_dispersioni.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/progetto_diagnosi.h"
#include "support/righe_prova.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Appends one bill for a whole year, 1 January to 31 December, and leaves it posted as the current
// row. AppendiConsumo runs first because every later write edits the row it leaves current. Only
// the fields a test needs are typed here.
void AggiungiBolletta(DiagnosiPratica &d, const QString &combustibile, int anno, double consumo, double costo)
{
    db::Table &b = d.DBISAMTableCONSUMI_DGN;
    d.AppendiConsumo();
    // the bill's handlers post what they complete: one field at a time, as the page writes them
    const auto metti = [&b](const char *campo, const QVariant &valore) {
        // Each call opens its own edit, because the previous field ended with the row back in
        // browse, posted either by a handler or by the lines below.
        b.edit();
        b.field(QLatin1String(campo)).setValue(valore);
        if (b.state() != db::State::Browse)
            b.post();
    };
    metti("COMBUSTIBILE", combustibile);
    metti("ANNO", anno);
    metti("DAL", QDateTime(QDate(anno, 1, 1), QTime()));
    metti("AL", QDateTime(QDate(anno, 12, 31), QTime()));
    metti("CONSUMO", consumo);
    metti("COSTOTOTALE", costo);
}

// Reads the row the table stands on, so callers whose table has several rows must first position
// it with locate, first or next.
double Dato(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }

// Runs the diagnosis on the sample project. The project is loaded, verified and summarised once
// for the whole suite, while every test gets its own DiagnosiPratica over it. What a test writes
// into the project's tables is therefore still there for the next one, and a test must set up the
// bills, services and flags it relies on instead of counting on untouched data.
class CalcoloDiagnosiEsempio : public testing::Test {
protected:
    // The order matters: the verification produces the results, the summary is made from them, and
    // only then does the fuel table have a row to read. A failed assertion leaves this function
    // early with `combustibile_` empty.
    static void SetUpTestSuite()
    {
        documento_ = DocumentoEsempio(QStringLiteral("PraticaDiagnosiEsempio"));
        ASSERT_TRUE(CalcolaVerificaEsempio(*documento_->pratica));
        FinestraBilancioSenzaVideo senzaVideo;
        RiepilogaIndiciPrestazioneEnergetica(*documento_->pratica, senzaVideo, -1);
        db::Table &r = documento_->pratica->DBISAMTableRIEPILOGOCOMBUSTIBILI;
        if (!r.active())
            r.open();
        r.first();
        // Taken from the sample instead of being written in the tests, so that the bills name a
        // fuel the energy balance really contains.
        combustibile_ = r.field(QStringLiteral("COMBUSTIBILE")).asString();
    }
    static void TearDownTestSuite() { documento_.reset(); }
    void SetUp() override
    {
        d = std::make_unique<DiagnosiPratica>(*documento_->pratica);
        d->ApriTuttoDGN();
        d->CreaTabelleMemoriaDGN();
        db::Table &b = d->DBISAMTableCONSUMI_DGN;
        // Deletes the bills already in the shared project, the sample's own or those of an earlier
        // test, so that the counts checked later depend only on the bills the test adds. Going
        // back to the first row each time makes the loop independent of where a removal leaves the
        // cursor.
        for (b.first(); !b.isEmpty(); b.first())
            b.remove();
        // Stands in for the project calculation that CalcolaDiagnosi calls. It counts the calls,
        // fails at once when `riesce` is false, and otherwise runs the real engine in diagnosis
        // mode without a window. The lambda captures the fixture, which outlives `d`.
        d->CalcoloPratica = [this] {
            ++calcoli;
            if (!riesce)
                return false;
            FinestraSenzaVideo finestra;
            OpzioniCalcoloPratica o;
            o.diagnosi = true;
            return EseguiCalcoloPratica(*documento_->pratica, finestra, o).eseguito;
        };
    }
    // The diagnosis is released and destroyed after every test, before the shared project it
    // refers to goes in TearDownTestSuite.
    void TearDown() override
    {
        d->Rilascia();
        d.reset();
    }

    static inline std::unique_ptr<DocumentoProva> documento_;
    static inline QString combustibile_;
    std::unique_ptr<DiagnosiPratica> d;
    // Starts again from zero in every test, since the framework builds a new fixture object for
    // each one. Within a test it keeps adding up.
    int calcoli = 0;
    bool riesce = true;
};

} // namespace

// Checks the refusals that depend on the bills alone. In both cases the message must match to the
// letter, the project calculation must not be called and the request for a recalculation must
// survive.
TEST_F(CalcoloDiagnosiEsempio, WhatTheBillsLackStopsTheCalculationBeforeItRuns)
{
    // Empty here means that the suite's setup stopped early. The second case below would then
    // prove nothing, as its list needs a fuel of the balance.
    ASSERT_FALSE(combustibile_.isEmpty());
    struct Caso {
        QStringList bollette;
        QString errore;
    };
    const QString mancanti = QStringLiteral("- Nelle bollette nella pagina dei \"Consumi reali\" sono stati indicati i "
                                            "seguenti combustibili non presenti nel bilancio energetico dell'edificio: ");
    // The first case has no bill at all. The second has four, for gas oil, the sample's fuel, LPG
    // and gas oil again: the message must leave out the fuel the balance has and name each of the
    // others once, in the order of the bills, hence "Gasolio, GPL".
    for (const Caso &c : {Caso{{}, QStringLiteral("- Non è stata indicata nessuna bolletta nella pagina dei \"Consumi reali\"")},
                          Caso{{QStringLiteral("Gasolio"), combustibile_, QStringLiteral("GPL"), QStringLiteral("Gasolio")},
                               mancanti + QStringLiteral("Gasolio, GPL")}}) {
        SCOPED_TRACE(c.bollette.join(QLatin1Char(',')).toStdString());
        db::Table &b = d->DBISAMTableCONSUMI_DGN;
        for (b.first(); !b.isEmpty(); b.first())
            b.remove();
        int anno = 2020;
        // The year is increased before use, so the four bills fall in 2021, 2022, 2023 and 2024
        // and the two for the same fuel are not in the same year.
        for (const QString &f : c.bollette)
            AggiungiBolletta(*d, f, ++anno, 1000, 900);
        d->RicalcoloRichiesto = true;
        QString errori;
        EXPECT_FALSE(d->CalcolaDiagnosi(errori));
        EXPECT_EQ(errori, c.errore);
        // The counter is not reset between the cases, so zero after the second one covers both.
        EXPECT_EQ(calcoli, 0);
        EXPECT_TRUE(d->RicalcoloRichiesto);
    }
}

// The bill is valid, so the checks pass and the calculation is reached, as the count of 1 shows.
// Its failure is told only by the returned false: `errori` stays empty, because that text is for
// what the bills lack.
TEST_F(CalcoloDiagnosiEsempio, AFailingCalculationLeavesTheResultsAndTheRecalculationAsked)
{
    AggiungiBolletta(*d, combustibile_, 2024, 1200, 1100);
    db::Table &dgn = d->DBISAMTableDATI_DGN;
    dgn.edit();
    // A recognisable value standing for the result of an earlier run. Finding it unchanged at the
    // end proves that a failed calculation does not clear or overwrite the stored results.
    dgn.field(QStringLiteral("EPGLRAGG_DGN")).setDouble(123.45);
    dgn.post();
    riesce = false;
    d->RicalcoloRichiesto = true;
    QString errori;
    EXPECT_FALSE(d->CalcolaDiagnosi(errori));
    EXPECT_TRUE(errori.isEmpty());
    EXPECT_EQ(calcoli, 1);
    EXPECT_TRUE(d->RicalcoloRichiesto);
    EXPECT_DOUBLE_EQ(Dato(dgn, "EPGLRAGG_DGN"), 123.45);
}

// The whole path with the real engine: two bills, the calculation, the rating, the comparison with
// the bills and the copy seen by the project. The engine's figures are checked by range and by
// agreement with each other, not against fixed numbers.
TEST_F(CalcoloDiagnosiEsempio, TheSampleIsRatedAndComparedWithItsBills)
{
    AggiungiBolletta(*d, combustibile_, 2023, 1500, 1400);
    AggiungiBolletta(*d, combustibile_, 2024, 1300, 1250);
    d->RicalcoloRichiesto = true;
    QString errori;
    ASSERT_TRUE(d->CalcolaDiagnosi(errori)) << errori.toStdString();
    EXPECT_FALSE(d->RicalcoloRichiesto);
    db::Table &dgn = d->DBISAMTableDATI_DGN;
    const double ep = Dato(dgn, "EPGLRAGG_DGN");
    // a detached house of the sample's kind: a plausible non-renewable index, a class of the 2015 scale
    EXPECT_GT(ep, 20);
    EXPECT_LT(ep, 600);
    const QStringList classi = {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"};
    EXPECT_TRUE(classi.contains(dgn.field(QStringLiteral("CLASSERAGG_DGN")).asString()))
        << dgn.field(QStringLiteral("CLASSERAGG_DGN")).asString().toStdString();
    // the summary of the diagnosis is in its own tables, its heating index among them
    db::Table &indici = d->DBISAMTableINDICIPRESTAZIONE_TM;
    ASSERT_GT(indici.recordCount(), 0);
    // The locate is also what positions the table for the reading on the next line.
    EXPECT_TRUE(indici.locate(QStringLiteral("ORDINE"), 1));
    EXPECT_GT(Dato(indici, "EPINREN"), 0);
    // each carrier of the model compared in both years billed; the yearly cost is their sum
    db::Table &raffronto = d->DBISAMTableRAFFRONTO;
    // One row for each fuel of the model and each billed year: two years are billed, so twice the
    // fuels of the summary.
    ASSERT_EQ(raffronto.recordCount(), 2 * d->DBISAMTableRIEPILOGOCOMBUSTIBILI_TM.recordCount());
    double costo = 0;
    for (raffronto.first(); !raffronto.eof(); raffronto.next())
        costo += Dato(raffronto, "COSTO_DGN");
    EXPECT_GT(costo, 0);
    EXPECT_NEAR(Dato(dgn, "COSTOCOMBUSTIBILE_DGN"), costo, 0.01);
    EXPECT_GT(Dato(dgn, "EMISSIONICO2_DGN"), 0);
    EXPECT_EQ(d->DBISAMTableVALIDAZIONE.recordCount(), 2);
    // the project's own row holds the same results
    db::Table &progetto = documento_->pratica->DBISAMTableDATI_DGN;
    // The project reads the row through a table object of its own, which has to be refreshed
    // before it shows what the diagnosis has posted.
    progetto.refresh();
    EXPECT_DOUBLE_EQ(Dato(progetto, "EPGLRAGG_DGN"), ep);
    EXPECT_EQ(progetto.field(QStringLiteral("CLASSERAGG_DGN")).asString(),
              dgn.field(QStringLiteral("CLASSERAGG_DGN")).asString());
}

// The diagnosis's climate typed month by month without its whole-month means: they follow from
// the monthly temperatures, and the diagnosis rates the house as with them (never hot water
// heated from 0 °C).
TEST_F(CalcoloDiagnosiEsempio, TheDiagnosisClimateWithoutWholeMonthMeansRatesAsWithThem)
{
    AggiungiBolletta(*d, combustibile_, 2023, 1500, 1400);
    QString errori;
    d->RicalcoloRichiesto = true;
    // The first run gives the reference index, with the whole-month means still in place.
    ASSERT_TRUE(d->CalcolaDiagnosi(errori)) << errori.toStdString();
    db::Table &dgn = d->DBISAMTableDATI_DGN;
    const double ep = Dato(dgn, "EPGLRAGG_DGN");
    const double gennaio = Dato(dgn, "GLASER_TEMPEXT_GEN");
    dgn.edit();
    // Cleared to null rather than set to 0, since 0 °C would be a legitimate mean temperature.
    for (const char *m : {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"})
        dgn.field(QStringLiteral("TEMPERATUREMESIINTERI_") + QLatin1String(m)).clear();
    dgn.post();
    // The successful run has lowered the flag, so it is raised again before the second
    // calculation.
    d->RicalcoloRichiesto = true;
    ASSERT_TRUE(d->CalcolaDiagnosi(errori)) << errori.toStdString();
    EXPECT_NEAR(Dato(dgn, "EPGLRAGG_DGN"), ep, 1e-6);
    db::Table &progetto = documento_->pratica->DBISAMTableDATI_DGN;
    progetto.refresh();
    // The missing January mean must have been filled with the January monthly temperature read
    // before the clearing, and stored where the project sees it.
    EXPECT_DOUBLE_EQ(Dato(progetto, "TEMPERATUREMESIINTERI_GEN"), gennaio);
}

// The spread is (maximum − minimum) / maximum × 100 over the zones' needs per square metre. For 0,
// 40, 60 the leading zero is passed over and (60 − 40) / 60 gives 33.33; for 40, 60, 0 the closing
// zero counts and gives 100; for 50, 50, 25 the result is 50. With every need at 0 there is no
// maximum to divide by, and the stored value stays.
TEST(CalcoloDiagnosi, TheSpreadOfTheZonesNeedsAndTheAccountingItAdmits)
{
    struct Caso {
        std::vector<double> ft;
        double differenza;
    };
    // a zone with no need before the others does not pull the minimum down; the last one does
    for (const Caso &c : {Caso{{0, 40, 60}, 100.0 * 20 / 60}, Caso{{40, 60, 0}, 100}, Caso{{50, 50, 25}, 50},
                          Caso{{0, 0, 0}, 12.5}}) {
        SCOPED_TRACE(testing::Message() << c.ft[0] << " " << c.ft[1] << " " << c.ft[2]);
        ProgettoDiagnosi p;
        const qint64 zona3 = AggiungiRigaProva(p.Lavoro(), QStringLiteral("EDIFICIO"),
                                               {{"TIPO", 1}, {"DESCRIZIONEBREVE", QStringLiteral("Zona servizi")}});
        db::Table z(p.Lavoro(), QStringLiteral("EDIFICIO"));
        z.open();
        // The needs are written to the zones in the order of this array, with the added zone last,
        // because the position of the zero is what tells the first two cases apart.
        const qint64 zone[] = {p.zona1, p.zona2, zona3};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(z.locate(QStringLiteral("IDUNICO"), zone[i]));
            z.edit();
            z.field(QStringLiteral("FTMQ_ZONA")).setDouble(c.ft[i]);
            z.post();
        }
        DiagnosiPratica d(*p.pratica);
        d.ApriTuttoDGN();
        d.DBISAMTableDATI_DGN.edit();
        // A starting value that none of the other cases yields: the last case expects it back
        // untouched, the others expect it replaced.
        d.DBISAMTableDATI_DGN.field(QStringLiteral("DIFFERENZAFT")).setDouble(12.5);
        d.DBISAMTableDATI_DGN.post();
        d.CalcolaDifferenzaFabbisogni();
        EXPECT_NEAR(Dato(d.DBISAMTableDATI_DGN, "DIFFERENZAFT"), c.differenza, 0.01);
    }
    const QString uni = QStringLiteral("Contabilizzazione del calore secondo \"norma UNI 10200\"");
    // The limit belongs to the lower side: at exactly 50 only the standard's method is offered,
    // and the fixed share is added as an alternative just above it.
    EXPECT_EQ(DiagnosiPratica::TestoContabilizzazione(50), uni);
    EXPECT_EQ(DiagnosiPratica::TestoContabilizzazione(50.01), uni + QStringLiteral(" o \"Quota fissa\""));
}

// Calculates and draws the charts first without cooling and then, if the project's results allow
// it, with cooling. The calculation is repeated in each pass because the service switch changes
// what the charts may contain.
TEST_F(CalcoloDiagnosiEsempio, TheChartsShowOnlyTheServicesIncludedInOrder)
{
    AggiungiBolletta(*d, combustibile_, 2024, 1300, 1250);
    for (bool raffrescamento : {false, true}) {
        if (raffrescamento && !d->RaffrescamentoDisponibile())
            continue;
        SCOPED_TRACE(raffrescamento);
        db::Table &dgn = d->DBISAMTableDATI_DGN;
        dgn.edit();
        dgn.field(QStringLiteral("SERVIZIO_RFC_DGN")).setBool(raffrescamento);
        dgn.post();
        d->RicalcoloRichiesto = true;
        QString errori;
        ASSERT_TRUE(d->CalcolaDiagnosi(errori)) << errori.toStdString();
        d->AggiornaGraficiDiagnosi();

        // Returns the categories in the order of the table and checks on the way that ORDINE runs
        // 1, 2, 3 with no gap and no repetition, even when some services are left out.
        const auto categorie = [](db::Table &t) {
            QStringList c;
            int ordine = 0;
            for (t.first(); !t.eof(); t.next()) {
                EXPECT_EQ(t.field(QStringLiteral("ORDINE")).asInteger(), ++ordine);
                c << t.field(QStringLiteral("CATEGORIA")).asString();
            }
            return c;
        };
        const QStringList fabbisogni = categorie(d->DBISAMTableFABBISOGNI);
        ASSERT_FALSE(fabbisogni.isEmpty());
        EXPECT_EQ(fabbisogni.front(), QStringLiteral("Riscaldamento"));
        // Checks both directions at once: the category must be missing in the first pass and
        // present in the second.
        EXPECT_EQ(fabbisogni.contains(QStringLiteral("Raffrescamento")), raffrescamento);
        const QStringList nren = categorie(d->DBISAMTableEPNREN);
        EXPECT_TRUE(nren.contains(QStringLiteral("EpH,nren")));
        if (!raffrescamento)
            for (db::Table *t : {&d->DBISAMTableEPREN, &d->DBISAMTableEPNREN, &d->DBISAMTableEPTOT})
                for (const QString &c : categorie(*t))
                    EXPECT_FALSE(c.startsWith(QStringLiteral("EpC"))) << c.toStdString();
        // the heating index of the summary is the chart's column
        db::Table &indici = d->DBISAMTableINDICIPRESTAZIONE_TM;
        // Stays 0 if no row of the summary names the winter service, and the comparison below then
        // fails unless the chart's column is 0 too.
        double epH = 0;
        for (indici.first(); !indici.eof(); indici.next())
            if (indici.field(QStringLiteral("SERVIZIO")).asString().contains(QStringLiteral("invernale")))
                epH = Dato(indici, "EPINREN");
        db::Table &ep = d->DBISAMTableEPNREN;
        ASSERT_TRUE(ep.locate(QStringLiteral("CATEGORIA"), QStringLiteral("EpH,nren")));
        EXPECT_NEAR(Dato(ep, "VALORE"), epH, 0.005);
        // the losses are the building's elements, as the project window's chart shows them
        EXPECT_GT(d->DBISAMTableGRAFICODISP.recordCount(), 0);
        double totale = 0;
        for (const ColonnaGrafico &c : ColonneGraficoDispersioni(d->DBISAMTableGRAFICODISP.tableName(), true))
            totale += c.valore;
        // Builds the table of the project window's chart, which the second loop needs before it
        // can read its columns. The first loop reads the table of the diagnosis by its name.
        CreaTabellaGraficoDispersioni(*documento_->pratica, 0);
        double finestra = 0;
        for (const ColonnaGrafico &c : ColonneGraficoDispersioni(*documento_->pratica, true))
            finestra += c.valore;
        // Without this, two empty charts would count as equal.
        EXPECT_GT(totale, 0);
        EXPECT_NEAR(totale, finestra, 1e-9);
    }
}

// The loss towards the ground is drawn per degree of difference between 20 °C and the outdoor
// design temperature. At −5 the difference is 25, and 100 / 25 gives 4. At 20 the difference is
// zero and at 24 it is negative, so the column must be 0 instead of an infinite or negative value.
TEST(GraficiDiagnosi, AGroundRoomShowsItsLossUnlessTheOutdoorDesignTemperatureIsNotBelow20)
{
    struct Caso {
        double temperatura, htr;
    };
    for (const Caso &c : {Caso{-5, 4}, Caso{20, 0}, Caso{24, 0}}) {
        SCOPED_TRACE(c.temperatura);
        ProgettoDiagnosi p;
        // The room is added before the diagnosis opens its tables. Its short name returns in the
        // subcategory of the chart, after the prefix "STP.".
        AggiungiRigaProva(p.Lavoro(), QStringLiteral("EDIFICIO"),
                          {{"TIPO", 2}, {"DESCRIZIONEBREVE", QStringLiteral("Cantina")}, {"SUPERFICIEVERSOTERRENO", 12},
                           {"DISPERSIONETERRENO", 100}});
        db::Table &dati = p.pratica->DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("TEMPERATURA")).setDouble(c.temperatura);
        dati.post();
        DiagnosiPratica d(*p.pratica);
        d.ApriTuttoDGN();
        d.CreaTabelleMemoriaDGN();
        // Called with no calculation before it: the losses come from the project's data alone,
        // while the charts of needs and indexes must stay empty.
        d.AggiornaGraficiDiagnosi();
        db::Table &disp = d.DBISAMTableGRAFICODISP;
        ASSERT_TRUE(disp.locate(QStringLiteral("CATEGORIA"), QStringLiteral("Scambi terreno")));
        EXPECT_EQ(disp.field(QStringLiteral("SOTTOCATEGORIA")).asString(), QStringLiteral("STP.Cantina"));
        EXPECT_NEAR(Dato(disp, "DISPERSIONE_PER_K"), c.htr, 1e-9);
        // nothing calculated: no need and no index to draw
        EXPECT_EQ(d.DBISAMTableFABBISOGNI.recordCount(), 0);
        EXPECT_EQ(d.DBISAMTableEPNREN.recordCount(), 0);
        d.Rilascia();
    }
}
