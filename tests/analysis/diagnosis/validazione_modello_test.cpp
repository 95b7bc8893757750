// The energy bills of the diagnosis against its model: a bill converted to kWh by its handlers,
// the congruity grades at their thresholds, the comparison fuel by fuel and year by year, and
// the validation year by year with the conformity of the model.

#include "analysis/diagnosis/diagnosi_pratica.h"
#include "analysis/diagnosis/profili_diagnosi.h"
#include "analysis/diagnosis/validazione_modello.h"

#include "common/recorded_messages.h"
#include "documents/templates/tabelle_documento.h"
#include "platform/db/database.h"
#include "project/schema/memoria.h"
#include "project/schema/memoria_diagnosi.h"
#include "support/progetto_diagnosi.h"

#include <gtest/gtest.h>

namespace {

// These tests check how energy bills are converted, graded and set against the consumption the
// diagnosis computes. The fixture adds fuels to the project's archive and types bills field by
// field, so that the table's handlers derive unit, heating value, kWh and unit cost. The
// validation then sums the bills by year and grades each year, while the comparison sets them
// against the model's summary fuel by fuel. Grades, verdict sentences and the spread between zones
// are plain functions, tested without a project.
class BolletteDiagnosi : public testing::Test {
protected:
    void SetUp() override
    {
        db::Table &c = p.pratica->DBISAMTableCOMBUSTIBILI;
        AggiungiRigaProva(c, {{"DESCRIZIONE", QStringLiteral("Gas d'Italia")}, {"PCI", 34.02}, {"UNITAMISURA", QStringLiteral("Sm³")}});
        // "Gasolio" is the archive's own: 42.7 MJ/kg
        AggiungiRigaProva(c, {{"DESCRIZIONE", QStringLiteral("teleRiscaldamento")}, {"PCI", 10}, {"UNITAMISURA", QString()}});
        // A heating value of 0 is there to show that the conversion still gives a figure for such
        // a fuel.
        AggiungiRigaProva(c, {{"DESCRIZIONE", QStringLiteral("Senza potere calorifico")}, {"PCI", 0}, {"UNITAMISURA", QStringLiteral("u")}});
        d.ApriTuttoDGN();
        d.CreaTabelleMemoriaDGN();
    }

    // A bill as the user enters it on the page: appended, then its fields typed one by one.
    void Bolletta(const QString &combustibile, int anno, double consumo, double utilizzo, double costo)
    {
        // The appended bill stays the current record, and the edits below all fall on it.
        d.AppendiConsumo();
        db::Table &b = d.DBISAMTableCONSUMI_DGN;
        // The fuel comes first, because unit and heating value are taken from it and the
        // consumption typed later is converted with them.
        const std::pair<const char *, QVariant> campi[] = {
            {"COMBUSTIBILE", combustibile}, {"ANNO", anno}, {"CONSUMO", consumo}, {"UTILIZZO", utilizzo}, {"COSTOTOTALE", costo}};
        for (const auto &[campo, valore] : campi) {
            // One edit and one post for each field, so the handlers see the bill half filled in,
            // as they do when a user moves from field to field.
            b.edit();
            b.field(QLatin1String(campo)).setValue(valore);
            b.post();
        }
    }

    // The project is declared before the diagnosis, which is built on it. Members are destroyed in
    // reverse order, so the project also outlives it.
    ProgettoDiagnosi p;
    DiagnosiPratica d{*p.pratica};
};

} // namespace

TEST_F(BolletteDiagnosi, ABillTakesItsFuelsUnitAndHeatingValueAndIsConvertedToKWh)
{
    struct Caso {
        const char *combustibile;
        double consumo, utilizzo, costo;
        const char *um;
        double pci, kwh, unitario;
    };
    // The unit cost is the total over the whole consumption, without the share used: 850 / 1000 =
    // 0.85 although only 50 % counts. With a heating value of 0 the consumption is just divided by
    // 3.6, as in 3600 / 3.6 = 1000.
    const Caso casi[] = {
        {"Gas d'Italia", 1000, 50, 850, "Sm³", 34.02, 4725, 0.85},  // 1000 × 34.02 / 3.6 × 0.5
        {"teleRiscaldamento", 1000, 80, 120, "", 10, 800, 0.12},      // kWh whatever the heating value
        {"Senza potere calorifico", 3600, 100, 0, "u", 0, 1000, 0},
        {"Non in archivio", 360, 100, 36, "", 0, 100, 0.1},            // unit and heating value as they were
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.combustibile);
        // A mark that no fuel has as its unit, so a label that was never set can be told from one
        // set to an empty unit.
        QString unita = QStringLiteral("?");
        d.UnitaConsumo = [&](const QString &u) { unita = u; };
        // Lowered before every bill, otherwise the request left by the previous one would satisfy
        // the check.
        d.RicalcoloRichiesto = false;
        Bolletta(QString::fromUtf8(c.combustibile), 2016, c.consumo, c.utilizzo, c.costo);
        db::Table &b = d.DBISAMTableCONSUMI_DGN;
        EXPECT_TRUE(d.RicalcoloRichiesto);
        EXPECT_EQ(b.field(QStringLiteral("UM")).asString(), QString::fromUtf8(c.um));
        EXPECT_DOUBLE_EQ(b.field(QStringLiteral("PCI")).asDouble(), c.pci);
        EXPECT_DOUBLE_EQ(b.field(QStringLiteral("CONSUMOKWH")).asDouble(), c.kwh);
        EXPECT_DOUBLE_EQ(b.field(QStringLiteral("COSTOUNITARIO")).asDouble(), c.unitario);
        // The first branch takes the fuels found in the archive: gas and district heating by their
        // heating value, the third by its unit, since its heating value is 0.
        if (c.pci > 0 || QByteArray(c.um) == "u")
            EXPECT_EQ(unita, QString::fromUtf8(c.um));
        else if (QByteArray(c.combustibile) == "Non in archivio")
            EXPECT_EQ(unita, QStringLiteral("?"));  // the label stays as it was
    }
    // The fuel is recognised whatever its capitals. Only the share used is applied: 1000 × 0.8 =
    // 800, with no heating value and no 3.6.
    EXPECT_DOUBLE_EQ(ConsumoInKWh(QStringLiteral("TELERISCALDAMENTO"), 1000, 80, 80), 800);
    // a consumption of 0 keeps the derived values
    db::Table &b = d.DBISAMTableCONSUMI_DGN;
    // The current bill is the last one typed, 360 units worth 100 kWh, and those 100 must survive
    // the zero.
    b.edit();
    b.field(QStringLiteral("CONSUMO")).setDouble(0);
    b.post();
    EXPECT_DOUBLE_EQ(b.field(QStringLiteral("CONSUMOKWH")).asDouble(), 100);
}

TEST_F(BolletteDiagnosi, DeletingABillAsksFirst)
{
    Bolletta(QStringLiteral("Gasolio"), 2015, 100, 100, 90);
    RecordedMessages messaggi;
    // The answers are given in the order queued: the first deletion is cancelled and the bill
    // stays, the second goes through.
    messaggi.answer(Button::Cancel);
    messaggi.answer(Button::Ok);
    // Typing the bill has raised the request, so it is lowered here to see whether the deletion
    // raises it again.
    d.RicalcoloRichiesto = false;
    EXPECT_FALSE(d.EliminaConsumo());
    EXPECT_EQ(d.DBISAMTableCONSUMI_DGN.recordCount(), 1);
    EXPECT_TRUE(d.EliminaConsumo());
    EXPECT_EQ(d.DBISAMTableCONSUMI_DGN.recordCount(), 0);
    EXPECT_EQ(messaggi.texts(), (QStringList{QStringLiteral("Eliminare la bolletta selezionata?"),
                                             QStringLiteral("Eliminare la bolletta selezionata?")}));
    // Cancel has the focus, so confirming by habit does not delete the bill.
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    EXPECT_FALSE(d.RicalcoloRichiesto);  // a deletion alone does not
    EXPECT_FALSE(d.EliminaConsumo());  // nothing left: no question
    EXPECT_EQ(messaggi.messages().size(), 2u);
}

TEST(CongruitaModello, TheGradesAtTheirThresholds)
{
    const ParametriValidazione p;  // 5, 10, 15
    struct Caso {
        double variazione;
        const char *codice, *testo;
    };
    // Each threshold belongs to the better grade and the sign does not matter: 5 and −5 are both
    // grade 1, 5.01 is already grade 2, and −15.01 falls outside the last threshold.
    for (const Caso &c : {Caso{0, "1", "ALTA"}, Caso{5, "1", "ALTA"}, Caso{-5, "1", "ALTA"}, Caso{5.01, "2", "MEDIA"},
                          Caso{10, "2", "MEDIA"}, Caso{-12, "3", "BASSA"}, Caso{15, "3", "BASSA"},
                          Caso{-15.01, "4", "NON CONFORME"}, Caso{100, "4", "NON CONFORME"}}) {
        SCOPED_TRACE(c.variazione);
        EXPECT_EQ(CongruitaModello(c.variazione, p), QLatin1String(c.codice));
        EXPECT_EQ(TestoCongruita(QLatin1String(c.codice)), QLatin1String(c.testo));
    }
    // The variation is relative to the model and negative when the bills exceed it: (1000 − 1120)
    // / 1000 = −12 %.
    EXPECT_DOUBLE_EQ(VariazioneModello(1000, 1120), -12);
    // A model of 0 cannot be divided by, and counts as 100 % out.
    EXPECT_DOUBLE_EQ(VariazioneModello(0, 500), 100);
}

TEST_F(BolletteDiagnosi, EveryBilledYearIsComparedWithTheSameModelAndTooManyMissesFailTheModel)
{
    // 2015: 4725 + 2362.5 kWh; 2016: 4725 kWh
    Bolletta(QStringLiteral("Gas d'Italia"), 2015, 1000, 50, 800);
    Bolletta(QStringLiteral("Gas d'Italia"), 2015, 500, 50, 400);
    Bolletta(QStringLiteral("Gas d'Italia"), 2016, 1000, 50, 850);
    struct Caso {
        double modello;
        std::vector<double> variazioni;
        std::vector<const char *> codici;
        int nonConformita;
        const char *conformita;
    };
    // To conform, the years of grade 4 must not exceed the tolerance and at least one year must
    // have a better grade. With 7000 the grades are 1 and 4: one miss, one admitted, so the model
    // conforms. With 20000 both years miss, and even a tolerance of two does not save it.
    const Caso casi[] = {
        // (7000 − 7087.5) / 7000 and (7000 − 4725) / 7000
        {7000, {-1.25, 32.5}, {"1", "4"}, 1, "CONFORME"},
        // (5000 − 7087.5) / 5000 and (5000 − 4725) / 5000
        {5000, {-41.75, 5.5}, {"4", "2"}, 1, "CONFORME"},
        {20000, {64.56, 76.38}, {"4", "4"}, 1, "NON CONFORME"},
        // a tolerance of two years out of two: no year supports the model
        {20000, {64.56, 76.38}, {"4", "4"}, 2, "NON CONFORME"},
        {0, {100, 100}, {"4", "4"}, 1, "NON CONFORME"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.modello << " " << c.nonConformita);
        db::Table &dgn = d.DBISAMTableDATI_DGN;
        // The tolerance is read from the diagnosis's data, so it must be posted before the
        // calculation.
        dgn.edit();
        dgn.field(QStringLiteral("NONCONFORMITA")).setInteger(c.nonConformita);
        dgn.post();
        const EsitoValidazione e = d.CalcolaValidazioneModello(c.modello);
        db::Table &v = d.DBISAMTableVALIDAZIONE;
        // Two rows in every case shows that each calculation replaces the previous rows. It is an
        // ASSERT because the loop below uses the row's position as an index into vectors of two
        // values.
        ASSERT_EQ(v.recordCount(), 2);
        EXPECT_EQ(e.anni, 2);
        int i = 0;
        // The walk relies on the rows coming in order of year, 2015 first. The two bills of 2015
        // are one row: 4725 + 2362.5 = 7087.5.
        for (v.first(); !v.eof(); v.next(), ++i) {
            EXPECT_EQ(v.field(QStringLiteral("ANNO")).asInteger(), 2015 + i);
            EXPECT_DOUBLE_EQ(v.field(QStringLiteral("CONSUMODGN")).asDouble(), c.modello);
            EXPECT_DOUBLE_EQ(v.field(QStringLiteral("CONSUMOREALE")).asDouble(), i == 0 ? 7087.5 : 4725);
            EXPECT_DOUBLE_EQ(v.field(QStringLiteral("DIFFERENZA")).asDouble(), c.modello - (i == 0 ? 7087.5 : 4725));
            EXPECT_NEAR(v.field(QStringLiteral("VARIAZIONE")).asDouble(), c.variazioni[size_t(i)], 0.005);
            EXPECT_EQ(v.field(QStringLiteral("CONGRUITA")).asString(), QLatin1String(c.codici[size_t(i)]));
        }
        EXPECT_EQ(TestoConformita(e), QLatin1String(c.conformita));
        EXPECT_EQ(e.ammessi, c.nonConformita);
        EXPECT_TRUE(TestoConformitaCompleto(e).startsWith(QLatin1String(c.conformita) + QStringLiteral(" (")));
    }
}

// The window's line and the report's sentence say the same: the years out of the congruity
// classes against those the thresholds admit, and at least one year inside them.
TEST(ConformitaModello, TheLineFollowsTheYearsVerdicts)
{
    // The wording changes with the counts: no year, one year or several out of line, and one or
    // several admitted. With a tolerance of 0 the clause about at least one conforming year
    // disappears.
    const struct {
        int anni, nonConformi, ammessi;
        const char *testo;
    } casi[] = {
        // one year billed, out by 21.56 %: the default tolerance of one year cannot make it conform
        {1, 1, 1, "NON CONFORME (1 anno non conforme su 1; ne è ammesso al massimo 1, purché almeno un anno risulti "
                  "conforme)"},
        {1, 0, 1, "CONFORME (nessun anno non conforme su 1; ne è ammesso al massimo 1, purché almeno un anno risulti "
                  "conforme)"},
        {3, 1, 1, "CONFORME (1 anno non conforme su 3; ne è ammesso al massimo 1, purché almeno un anno risulti "
                  "conforme)"},
        {3, 2, 1, "NON CONFORME (2 anni non conformi su 3; ne è ammesso al massimo 1, purché almeno un anno risulti "
                  "conforme)"},
        {3, 2, 2, "CONFORME (2 anni non conformi su 3; ne sono ammessi al massimo 2, purché almeno un anno risulti "
                  "conforme)"},
        {2, 1, 0, "NON CONFORME (1 anno non conforme su 2; non ne è ammesso nessuno)"},
    };
    for (const auto &c : casi) {
        EsitoValidazione e;
        e.anni = c.anni;
        e.anniNonConformi = c.nonConformi;
        e.ammessi = c.ammessi;
        // The verdict comes from the rule itself and not from the table of cases, so a change in
        // either the rule or the sentence shows up here.
        e.conforme = ModelloConforme(c.anni, c.nonConformi, c.ammessi);
        EXPECT_EQ(TestoConformitaCompleto(e), QString::fromUtf8(c.testo));
    }
}

TEST_F(BolletteDiagnosi, TheComparisonGivesEachFuelTheYearsBilledSoFar)
{
    // fuels A then B in the model's summary, A billed in 2015 and B in 2016
    Bolletta(QStringLiteral("Gas d'Italia"), 2015, 1000, 100, 900);
    Bolletta(QStringLiteral("Gasolio"), 2016, 200, 50, 300);
    db::Table &r = d.DBISAMTableRIEPILOGOCOMBUSTIBILI_TM;
    // The summary is a memory table: it has to be created under the name the table object carries
    // before it can be opened and filled.
    schema::CreaMemoriaRiepilogoCombustibili(r.tableName());
    r.open();
    AggiungiRigaProva(r, {{"ORDINE", 1}, {"COMBUSTIBILE", QStringLiteral("Gas d'Italia")}, {"RSCCONSUMO", 1100},
                          {"ACSCONSUMO", 100}, {"RFCCONSUMO", 0}, {"RSCCOSTO", 990}, {"ACSCOSTO", 90},
                          {"COSTOUNITARIO", 0.9}});
    AggiungiRigaProva(r, {{"ORDINE", 2}, {"COMBUSTIBILE", QStringLiteral("Gasolio")}, {"RSCCONSUMO", 90},
                          {"ACSCONSUMO", 10}, {"RSCCOSTO", 135}, {"ACSCOSTO", 15}, {"COSTOUNITARIO", 1.5}});
    db::Table &dgn = d.DBISAMTableDATI_DGN;
    // The same bills are compared twice, for heating alone and then with hot water added. The
    // second pass also shows that the comparison starts afresh.
    for (const bool acs : {false, true}) {
        SCOPED_TRACE(acs);
        dgn.edit();
        dgn.field(QStringLiteral("SERVIZIO_ACS_DGN")).setBool(acs);
        dgn.post();
        // the switch is forced off while the results lack hot water: the comparison takes what it is given
        const double modello = CalcolaRaffrontoConsumi(r, p.pratica->DBISAMTableCOMBUSTIBILI, d.DBISAMTableCONSUMI_DGN,
                                                       d.DBISAMTableRAFFRONTO, {false, acs});
        // Gas is 1100 for heating plus 100 for hot water, gas oil 90 plus 10.
        const double gas = acs ? 1200 : 1100, gasolio = acs ? 100 : 90;
        // The total counts each fuel once, although gas oil has a row for two years. For heating
        // alone it is 10395 + 1067.5 = 11462.5 kWh.
        EXPECT_NEAR(modello, gas * 34.02 / 3.6 + gasolio * 42.7 / 3.6, 0.01);
        db::Table &t = d.DBISAMTableRAFFRONTO;
        struct Riga {
            const char *combustibile;
            int anno;
            double modello, reale, costoReale;
        };
        // Years pile up in the order of the fuels: gas comes first and knows only 2015, gas oil
        // gets that year as well as its own 2016. Where it was not billed its real figures are 0.
        // In 2016 half of the bill counts: 100 of 200 units and 150 of 300 €.
        const Riga righe[] = {{"Gas d'Italia", 2015, gas, 1000, 900},
                              {"Gasolio", 2015, gasolio, 0, 0},
                              {"Gasolio", 2016, gasolio, 100, 150}};
        ASSERT_EQ(t.recordCount(), 3);
        t.first();
        for (const Riga &w : righe) {
            SCOPED_TRACE(testing::Message() << w.combustibile << " " << w.anno);
            // the table's order is by year: find the row
            ASSERT_TRUE(t.locate(QStringLiteral("COMBUSTIBILE;ANNO"), {QString::fromUtf8(w.combustibile), w.anno}));
            EXPECT_DOUBLE_EQ(t.field(QStringLiteral("TOTALECONSUMO_DGN")).asDouble(), w.modello);
            EXPECT_DOUBLE_EQ(t.field(QStringLiteral("TOTALECONSUMO_REA")).asDouble(), w.reale);
            EXPECT_DOUBLE_EQ(t.field(QStringLiteral("DIFFERENZACONSUMO")).asDouble(), w.modello - w.reale);
            EXPECT_DOUBLE_EQ(t.field(QStringLiteral("COSTO_REA")).asDouble(), w.costoReale);
            // Order and heating value are left null in the comparison, not set to 0.
            EXPECT_TRUE(t.field(QStringLiteral("ORDINE")).isNull());
            EXPECT_TRUE(t.field(QStringLiteral("PCI")).isNull());
        }
        // The loop has left the cursor on a gas oil row, so the gas row is located again.
        ASSERT_TRUE(t.locate(QStringLiteral("COMBUSTIBILE;ANNO"), {QStringLiteral("Gas d'Italia"), 2015}));
        EXPECT_EQ(t.field(QStringLiteral("UMCONSUMO")).asString(), QStringLiteral("Sm³"));
        // The model's cost follows the same services as its consumption: 990 for heating, 990 + 90
        // = 1080 with hot water.
        EXPECT_DOUBLE_EQ(t.field(QStringLiteral("COSTO_DGN")).asDouble(), acs ? 1080 : 990);
        EXPECT_DOUBLE_EQ(t.field(QStringLiteral("COSTOUNITARIO")).asDouble(), 0.9);
        EXPECT_NEAR(t.field(QStringLiteral("TOTALECONSUMO_DGNKWH")).asDouble(), gas * 34.02 / 3.6, 0.005);
    }
}

TEST(DifferenzaFabbisogni, ZonesWithoutANeedAreLeftOutWhereverTheyStand)
{
    struct Caso {
        std::vector<double> fabbisogni;
        double massimo, minimo;
        std::optional<double> percentuale;
    };
    // The percentage is taken on the largest need: (80 − 60) / 80 = 25 %. A zone at 0 must not
    // become the minimum, which would give 100 %. A single zone differs by 0 from itself, while
    // with no need at all there is no percentage, which is not the same as 0.
    const Caso casi[] = {
        {{80, 60, 0}, 80, 60, 25.0},
        {{0, 80, 60}, 80, 60, 25.0},
        {{60, 0, 80}, 80, 60, 25.0},
        {{50}, 50, 50, 0.0},
        {{0, 0}, 0, 0, std::nullopt},
        {{}, 0, 0, std::nullopt},
    };
    for (const Caso &c : casi) {
        const DifferenzaFabbisogni d = CalcolaDifferenzaFabbisogniZone(c.fabbisogni);
        EXPECT_EQ(d.massimo, c.massimo);
        EXPECT_EQ(d.minimo, c.minimo);
        EXPECT_EQ(d.percentuale, c.percentuale);
    }
}
