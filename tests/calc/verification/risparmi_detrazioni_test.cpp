/*
 * Types values into the deduction page's fields and checks the savings that the attached handlers
 * write back. Each clause has its own saving field, and the total adds up those whose claim flag
 * is set. Some figures also depend on data outside the page: the floor area and generators in the
 * working tables, and the efficiency row in the check table. Where such data changes, a test must
 * write a field again or call the calculation itself, because the handlers react to field writes.
 */
#include "calc/verification/gestori_detrazioni.h"
#include "calc/verification/risparmi_detrazioni.h"
#include "righe_verifiche_prova.h"

// The savings of the tax-deduction page through the handlers the project attaches.
class RisparmiDetrazioniTest : public RigheVerificheTest {
protected:
    void SetUp() override
    {
        // The base class prepares the project and its check table first, as the handlers are
        // attached to that project.
        RigheVerificheTest::SetUp();
        AgganciaGestoriDetrazioni(*pratica);
    }
    double dato(const char *campo) { return dati().field(QLatin1String(campo)).asDouble(); }
    // One field at a time, as a control writes it: the handlers post the row they run on.
    static void scrivi(db::Table &t, const char *campo, const QVariant &valore) { imposta(t, {{campo, valore}}); }
    void scrivi(const char *campo, const QVariant &valore) { scrivi(dati(), campo, valore); }
    // The net floor area of the new project's building row; the key of its plant.
    qint64 edificio(double superficie)
    {
        db::Table t(lavoro, QStringLiteral("EDIFICIO"));
        t.open();
        // Two rows of one table are used: TIPO 0 carries the area, TIPO 10 is the plant whose
        // IDUNICO the generators take as IDIMPIANTO.
        EXPECT_TRUE(t.locate(QStringLiteral("TIPO"), 0));
        imposta(t, {{"SUPERFICIENETTA", superficie}});
        EXPECT_TRUE(t.locate(QStringLiteral("TIPO"), 10));
        return t.field(QStringLiteral("IDUNICO")).asInteger();
    }
    qint64 generatore(qint64 impianto, bool riscaldamento, int tipoAcs, int ordine)
    {
        return progetto("GENERATORE", {{"IDIMPIANTO", impianto}, {"SERVIZIO_RSC", riscaldamento},
                                       {"TIPOGENERAZIONEACS", tipoAcs}, {"ORDINE", ordine}});
    }
    // Adds the efficiency, in percent, that the structure savings read: 85 stands for a factor of
    // 0.85. The row goes in by table name, so the project's own handle is refreshed to see it.
    void etaG(double valore)
    {
        AggiungiRigaProva(db::Database::memory(), verifiche().tableName(),
                          {{"ORDINE", 19}, {"TIPOCALCOLO", "EtaG"}, {"CALCOLATO", valore}, {"VISIBILE", true}});
        verifiche().refresh();
    }
    db::Table &righeDetrazioni() { return pratica->DBISAMTableDETRAZIONI; }
};

TEST_F(RisparmiDetrazioniTest, SolarCollectorsTakeTheSavingOfTheirBandKindAndReplacedHeater)
{
    // (band, collectors, replaced heater, area) -> saving
    struct Caso {
        int fascia;
        const char *collettori, *sostituito;
        double superficie, atteso;
    };
    // Bands 1 to 5 appear with a saving per unit of area, while 0, 6 and an empty choice give 0.
    // Band 3 with "2", "2" and area 4 gives 4 * 1209 = 4836.
    const Caso casi[] = {
        {3, "2", "2", 4, 4 * 1209.0}, {1, "1", "1", 2, 2 * 1419.0}, {5, "1", "2", 1, 1430},
        {4, "2", "1", 3, 3 * 2895.0}, {0, "1", "1", 2, 0},          {6, "1", "1", 2, 0},
        {2, "", "1", 2, 0},           {2, "1", "", 2, 0},
    };
    for (const Caso &c : casi) {
        // the handler runs on each field as it is typed; the last one gives the final figure
        scrivi("TIPOCOLLETTORI", c.collettori);
        scrivi("IMPIANTOACSSOSTITUITO", c.sostituito);
        scrivi("SUPERFICIECOLLETTORI", c.superficie);
        scrivi("FASCIASOLARE", c.fascia);
        EXPECT_DOUBLE_EQ(dato("RISPARMIOCOMMA346"), c.atteso) << c.fascia << c.collettori << c.sostituito;
        // The calculation called directly on the same row must agree with the figure its handler
        // stored.
        EXPECT_DOUBLE_EQ(CalcolaRisparmioSolareComma346(dati()), c.atteso);
    }
    // every handler is back on its field afterwards
    for (const char *f : {"FASCIASOLARE", "TIPOCOLLETTORI", "IMPIANTOACSSOSTITUITO", "SUPERFICIECOLLETTORI",
                          "CASAISOLATA347", "RISPARMIOCOMMA344", "DETRAZIONECOMMA347"})
        EXPECT_TRUE(dati().hasOnChange(QLatin1String(f))) << f;
}

TEST_F(RisparmiDetrazioniTest, TotalCountsOnlyTheClaimedClauses)
{
    scrivi("RISPARMIOCOMMA345", 200.0);
    scrivi("RISPARMIOCOMMA344", 100.0);
    scrivi("TIPOCOLLETTORI", "2");
    scrivi("IMPIANTOACSSOSTITUITO", "2");
    scrivi("SUPERFICIECOLLETTORI", 4.0);
    scrivi("FASCIASOLARE", 3);
    EXPECT_DOUBLE_EQ(dato("RISPARMIOCOMMA346"), 4836.0);
    EXPECT_DOUBLE_EQ(dato("RISPARMIOTOTALE"), 0.0);  // nothing claimed yet
    scrivi("DETRAZIONECOMMA344", true);
    EXPECT_DOUBLE_EQ(dato("RISPARMIOTOTALE"), 100.0);
    scrivi("DETRAZIONECOMMA346", true);
    EXPECT_DOUBLE_EQ(dato("RISPARMIOTOTALE"), 100.0 + 4836.0);
    // Swapping the claims takes out the 100 and brings in the 200 typed at the start: 200 + 4836 =
    // 5036.
    scrivi("DETRAZIONECOMMA344", false);
    scrivi("DETRAZIONECOMMA345", true);
    EXPECT_DOUBLE_EQ(dato("RISPARMIOTOTALE"), 200.0 + 4836.0);
    scrivi("RISPARMIOCOMMA344", 50.0);  // a clause not claimed stays out
    EXPECT_DOUBLE_EQ(dato("RISPARMIOTOTALE"), 200.0 + 4836.0);
}

TEST_F(RisparmiDetrazioniTest, HeatingReplacementScalesWithTheFloorAreaAndDoublesForADetachedHouse)
{
    const qint64 impianto = edificio(120);
    generatore(impianto, true, 1, 1);
    rileggi();
    scrivi("ZONACLIMA", "E");
    scrivi("DETRAZIONECOMMA347", true);
    EXPECT_NEAR(dato("RISPARMIOCOMMA347"), 663.0 * 120 / 82, 0.005);  // 970.24
    EXPECT_NEAR(dato("RISPARMIOCOMMA347"), 970.2, 0.05);
    scrivi("CASAISOLATA347", true);
    // The doubling comes before any rounding: 2 * 970.2439 = 1940.4878, whereas doubling a rounded
    // 970.24 gives 1940.48 and falls outside the tolerance.
    EXPECT_NEAR(dato("RISPARMIOCOMMA347"), 2 * 663.0 * 120 / 82, 0.005);  // 1940.49
    EXPECT_NEAR(dato("RISPARMIOTOTALE"), 1940.5, 0.05);
    // Cleared so that the factor of two does not carry into the areas below.
    scrivi("CASAISOLATA347", false);

    struct Caso {
        double superficie, atteso;
    };
    // The base of 663 covers 82 and is not reduced for a smaller area, so 80 gives 663 too. At 164
    // the ratio is exactly 2, and at 170 the saving drops to 0 instead of growing further.
    for (const Caso &c : {Caso{170, 0}, Caso{164, 663.0 * 2}, Caso{80, 663}, Caso{82, 663}}) {
        edificio(c.superficie);
        // The area is written through a separate handle on the working table, not through a page
        // field, so the total is recalculated by hand.
        CalcolaRisparmioTotaleDetrazioni(*pratica);
        EXPECT_NEAR(dato("RISPARMIOCOMMA347"), c.atteso, 0.005) << c.superficie;
        EXPECT_NEAR(dato("RISPARMIOTOTALE"), c.atteso, 0.005) << c.superficie;
    }
    // every zone letter of the table, both kinds
    const std::pair<const char *, std::pair<double, double>> zone[] = {
        {"A", {128, 430}}, {"B", {128, 430}}, {"C", {198, 500}}, {"D", {395, 698}},
        {"E", {663, 965}}, {"F", {930, 1221}}, {"", {0, 0}},     {"G", {0, 0}},
    };
    // Kinds 0 and 1 take the first figure of a zone, 2 and 4 the second. An empty or unlisted zone
    // gives 0 for both.
    for (const auto &[z, attesi] : zone) {
        EXPECT_DOUBLE_EQ(RisparmioBaseComma347(QLatin1String(z), 0), attesi.first) << z;
        EXPECT_DOUBLE_EQ(RisparmioBaseComma347(QLatin1String(z), 1), attesi.first) << z;
        EXPECT_DOUBLE_EQ(RisparmioBaseComma347(QLatin1String(z), 2), attesi.second) << z;
        EXPECT_DOUBLE_EQ(RisparmioBaseComma347(QLatin1String(z), 4), attesi.second) << z;
    }
}

TEST_F(RisparmiDetrazioniTest, HeatingReplacementReadsTheHeatingPlantNotTheSelectedGenerator)
{
    // An area of 80 keeps the ratio at 1, so the result is the bare base figure: 965 for the
    // combined boiler, against 663 had the selected generator of kind 1 been read.
    const qint64 impianto = edificio(80);
    generatore(impianto, true, 3, 1);  // a combined boiler: heating and hot water
    const qint64 altro = progetto("EDIFICIO", {{"TIPO", 10}, {"PADRE", 0}, {"ORDINE", 5}});
    generatore(altro, false, 1, 2);
    rileggi();
    // the window shows the second plant's generator, of kind 1
    pratica->DBISAMTableGENERATORE.last();
    ASSERT_EQ(pratica->DBISAMTableGENERATORE.field(QStringLiteral("TIPOGENERAZIONEACS")).asInteger(), 1);
    scrivi("ZONACLIMA", "E");
    scrivi("DETRAZIONECOMMA347", true);
    EXPECT_DOUBLE_EQ(dato("RISPARMIOCOMMA347"), 965.0);
    EXPECT_EQ(LeggiTipoGenerazioneAcsImpiantoRiscaldamento(*pratica), 3);

    // a plant without heating generators is skipped; none at all reads as heating only
    db::Table g(lavoro, QStringLiteral("GENERATORE"));
    g.open();
    g.first();
    imposta(g, {{"SERVIZIO_RSC", false}});
    EXPECT_EQ(LeggiTipoGenerazioneAcsImpiantoRiscaldamento(*pratica), 1);
    // Now only the second plant heats, so its kind is the one found.
    g.last();
    imposta(g, {{"SERVIZIO_RSC", true}, {"TIPOGENERAZIONEACS", 2}});
    EXPECT_EQ(LeggiTipoGenerazioneAcsImpiantoRiscaldamento(*pratica), 2);
}

TEST_F(RisparmiDetrazioniTest, ReplacedStructureSavesByDegreeDaysTransmittanceAreaAndEfficiency)
{
    scrivi("GRADIGIORNO", 2400);
    scrivi("DETRAZIONECOMMA345", true);
    db::Table &r = righeDetrazioni();
    AggiungiRigaProva(r, {{"TIPO", 3}, {"CODICESTRUTTURA", "SV.1"}, {"TRASMITTANZA", 0.3}});
    AggiungiRigaProva(r, {{"TIPO", 3}, {"CODICESTRUTTURA", "SV.2"}, {"TRASMITTANZA", 0.8}});
    // This row is never edited, so the sums below rest on the first two.
    AggiungiRigaProva(r, {{"TIPO", 5}, {"CODICESTRUTTURA", "IN.1"}, {"TRASMITTANZA", 1.4}});

    // before any calculation there is no efficiency: every changed row saves 0
    r.first();
    scrivi(r, "TRASMITTANZAPRECEDENTE", 1.2);
    scrivi(r, "SUPERFICIESOSTITUITA", 50.0);
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("RISPARMIO")).asDouble(), 0.0);

    etaG(85);
    // The same area is written again on purpose: adding the efficiency row does not recalculate
    // the structure, but writing one of its fields does.
    scrivi(r, "SUPERFICIESOSTITUITA", 50.0);
    // Degree days times 24 hours, 0.9, the drop in transmittance and the area, over 1000 for kWh,
    // times the efficiency: 51840 * 0.9 * 50 / 1000 = 2332.8, and 2332.8 * 0.85 = 1982.88.
    const double atteso = 2400 * 24 * 0.9 * (1.2 - 0.3) * 50 / 1000 * 0.85;
    EXPECT_NEAR(atteso, 1982.88, 1e-9);
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("RISPARMIO")).asDouble(), 1982.88);
    EXPECT_DOUBLE_EQ(dato("RISPARMIOCOMMA345"), 1982.88);
    EXPECT_DOUBLE_EQ(dato("RISPARMIOTOTALE"), 1982.88);

    // a worse new structure saves a negative amount, which the sum keeps; the grid stays on it
    r.next();
    scrivi(r, "TRASMITTANZAPRECEDENTE", 0.5);
    scrivi(r, "SUPERFICIESOSTITUITA", 10.0);
    // The difference is -0.3, which gives -155.52 * 0.85 = -132.192. The clause then holds about
    // 1850.69.
    const double negativo = 2400 * 24 * 0.9 * (0.5 - 0.8) * 10 / 1000 * 0.85;
    EXPECT_NEAR(r.field(QStringLiteral("RISPARMIO")).asDouble(), negativo, 0.005);
    EXPECT_EQ(r.field(QStringLiteral("CODICESTRUTTURA")).asString(), QStringLiteral("SV.2"));
    EXPECT_NEAR(dato("RISPARMIOCOMMA345"), 1982.88 + negativo, 0.006);
    EXPECT_TRUE(r.hasOnChange(QStringLiteral("TRASMITTANZAPRECEDENTE")));
    EXPECT_TRUE(r.hasOnChange(QStringLiteral("SUPERFICIESOSTITUITA")));

    // An efficiency of zero or less counts as none. Without that rule, -1 percent would turn
    // 2332.8 into a saving of about -23.33.
    EXPECT_DOUBLE_EQ(RisparmioStrutturaSostituita(2400, 1.2, 0.3, 50, -1), 0.0);
    EXPECT_DOUBLE_EQ(RisparmioStrutturaSostituita(2400, 1.2, 0.3, 50, 0), 0.0);
}
