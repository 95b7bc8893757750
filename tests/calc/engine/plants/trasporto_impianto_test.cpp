/*
 * Drives the transport-energy routines on rows written to the plant's tables and compares them
 * with formulas worked out by hand in the test. The first tests put one TRASPORTO row under the
 * cursor and call a single routine on it, which reads that current row. The later ones build a
 * plant, run the whole calculation and read the monthly and yearly rows back from the transport
 * results, by owner, order and plant key. Owner -2 with the plant's key is the plant's own row,
 * and zone rows are checked as shares of it. The error list is checked too, since a bad service or
 * a missing share must be reported there.
 */
#include "calc/engine/plants/trasporto_impianto.h"

#include "calc/routines/base/errore_calcolo.h"
#include "../passo_impianto.h"

#include <cmath>
#include <numbers>

namespace {

// Fixture that joins the two habits of these tests: Servizio leaves the cursor on the row it adds,
// and AlGiorno computes from whatever row is current. Calling them in the other order would
// measure the previous row.
class Trasporto : public PassoImpianto {
protected:
    // A TRASPORTO row of the plant, with the cursor on it.
    db::Table &Servizio(const Valori &valori, qint64 impianto = 0)
    {
        // The plant key goes in first, so an IDIMPIANTO in the caller's values would be set later
        // and win.
        Valori v{{"IDIMPIANTO", impianto}};
        v.insert(v.end(), valori.begin(), valori.end());
        const qint64 id = Aggiungi(stato->TabTrasporto, v);
        // EXPECT is used because an ASSERT can't return from a function that returns a reference.
        EXPECT_TRUE(stato->TabTrasporto.locate(QStringLiteral("IDUNICO"), id));
        return stato->TabTrasporto;
    }
    // Daily energy of the current row, from its January.
    double AlGiorno(void (*energia)(Mensili &, db::Table &, const GiorniMensili &))
    {
        // Starts from zeros, so what is read afterwards comes from this call alone.
        Mensili m{};
        energia(m, stato->TabTrasporto, stato->GiorniCalendario);
        EXPECT_NEAR(m[1] / 28, m[0] / 31, 1e-9);  // February always counts 28 days
        return m[0] / 31;
    }
    // These two bind the final flag of CalcolaEnergiaAscensore, false for a lift and true for a
    // goods lift, so that both fit the three-parameter pointer AlGiorno takes. The stair lift and
    // escalator routines already have that shape and are passed directly.
    static void Ascensore(Mensili &m, db::Table &t, const GiorniMensili &g) { CalcolaEnergiaAscensore(m, t, g, false); }
    static void Montacarichi(Mensili &m, db::Table &t, const GiorniMensili &g) { CalcolaEnergiaAscensore(m, t, g, true); }
    db::Table &T() { return *stato->RisultatiT; }
};

TEST_F(Trasporto, CorsaMediaDellAscensore)
{
    // Up to three stops the share is 67 even for "5A", which drops to 44 at four stops: the number
    // of stops is decisive first, and the building category counts only above three. "8A" at four
    // stops keeps the full 100.
    struct Caso {
        int fermate;
        const char *categoria;
        double percento;
    } casi[] = {{3, "5A", 67}, {2, "", 67}, {4, "5A", 44}, {4, "", 100}, {4, "1A", 49}, {5, "4A", 49},
                {4, "6A", 39}, {6, "7A", 39}, {4, "8A", 100}};
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(PercentualeCorsaMedia(Servizio({{"NUMEROFERMATE", c.fermate}, {"CATEGORIAUSO", c.categoria}})),
                         c.percento)
            << c.fermate << " " << c.categoria;
}

TEST_F(Trasporto, EnergiaGiornalieraDiAscensoreEMontacarichi)
{
    // A rope lift with counterweight, 630 kg, winch without inverter (0.5), 12 m of travel, 4
    // stops of a "1A" building (49 %), 200 trips a day, microprocessor controller, LED lamps
    // switched off when idle, 0.5 kWh of ancillaries a day.
    Servizio({{"TIPOTRASPORTO", "1"}, {"TIPOLOGIAIMPIANTO", "1"}, {"ARGANOGEARLESS", "1"}, {"PORTATA", 630},
              {"CORSAIMPIANTO", 12}, {"NUMEROFERMATE", 4}, {"CATEGORIAUSO", "1A"}, {"NUMEROMEDIOCORSE", 200},
              {"QUADROCOMANDO", "2"}, {"ILLUMINAZIONECABINA", "5"}, {"SPEGNIMENTOSOSTA", true},
              {"FABBGGSERVIZIACCESORI", 0.5}, {"NUMEROIMPIANTIPERTIPO", 1}, {"MANOVRACOLLETTIVA", true}});
    // Mass times metres times 9.81 gives joules; dividing by 3600 and multiplying by 1000 gives
    // mWh, which 1e-6 turns into kWh. Each trip counts half of eCorsa. The constants are 1.2 of
    // standby, 0.07 of lighting and 0.5 of ancillaries.
    const auto giorno = [](double kL, double corsa, double eta) {
        const double eCorsa = 630 * (0.45 - kL) * corsa * 9.81 * 1000 / (3600 * eta);
        return 1e-6 * eCorsa / 2 * 200 + 1.2 + 0.07 + 0.5;
    };
    // 630 kg × 0.37 × 5.88 m at 0.5 is about 7470 mWh, so 200 half runs use 0.747 kWh and the day
    // comes to about 2.517 kWh. The value is the base for the unit factors below.
    const double ascensore = giorno(0.08, 12 * 0.49, 0.5);
    EXPECT_NEAR(AlGiorno(Ascensore), ascensore, 1e-9);
    // A goods lift: kL 0.25 and the whole travel.
    EXPECT_NEAR(AlGiorno(Montacarichi), giorno(0.25, 12, 0.5), 1e-9);

    // Several units: 0.85 each under collective control, 1.15 each without; one unit neither.
    struct Caso {
        int unita;
        bool collettiva;
        double fattore;
    } casi[] = {{1, false, 1}, {3, true, 3 * 0.85}, {3, false, 3 * 1.15}, {2, true, 2 * 0.85}};
    // The same row is edited in place and stays current. The factor covers the whole day, standby,
    // light and ancillaries included: three units under collective control give 2.55 × 2.517,
    // about 6.42 kWh.
    for (const Caso &c : casi) {
        Imposta(stato->TabTrasporto, {{"NUMEROIMPIANTIPERTIPO", c.unita}, {"MANOVRACOLLETTIVA", c.collettiva}});
        EXPECT_NEAR(AlGiorno(Ascensore), c.fattore * ascensore, 1e-9) << c.unita << " " << c.collettiva;
    }

    // A drum winch with balancing mass (kC 0.3) lifts load and car: Q (kL + 0.25) at 0.45.
    Imposta(stato->TabTrasporto, {{"NUMEROIMPIANTIPERTIPO", 1}, {"TIPOLOGIAIMPIANTO", "2"}});
    // The row is back to one unit, because the loop above ended on two and its 1.7 factor would
    // still apply. The run is about 7403 mWh, hence 0.740 kWh for the trips.
    const double tamburo = 630 * (0.08 + 0.25) * 12 * 0.49 * 9.81 * 1000 / (3600 * 0.45);
    EXPECT_NEAR(AlGiorno(Ascensore), 1e-6 * tamburo / 2 * 200 + 1.2 + 0.07 + 0.5, 1e-9);
}

TEST_F(Trasporto, AttesaELuceDellaCabina)
{
    // No trips and no ancillaries: the day is standby plus car lighting.
    struct Caso {
        // The expected day is attesa + luce. For a rope lift with an inverter drive, attesa is 0.8
        // plus an addition: 1 at 400 kg and 1 m/s, 1.5 at 630 kg and 1.6 m/s, 2 at 1200 kg and 1
        // m/s. Lamp codes 5 and 4 fall to a tenth when switched off at idle (0.7 to 0.07, 2 to
        // 0.2), while code 2 stays at 2 either way.
        const char *tipo, *tipologia, *argano, *lampade;
        bool spegnimento;
        double portata, velocita, attesa, luce;
    } casi[] = {
        {"1", "1", "1", "5", false, 400, 1, 0.8, 0.7},  {"1", "1", "1", "5", true, 400, 1, 0.8, 0.07},
        {"1", "1", "1", "4", false, 400, 1, 0.8, 2},    {"1", "1", "1", "4", true, 400, 1, 0.8, 0.2},
        {"1", "1", "1", "3", true, 400, 1, 0.8, 1.5},   {"1", "1", "1", "2", true, 400, 1, 0.8, 2},
        {"1", "1", "1", "1", true, 400, 1, 0.8, 4},     {"1", "1", "1", "", false, 400, 1, 0.8, 4},
        // inverter drives add standby by load and speed
        {"1", "1", "2", "2", false, 400, 1, 1.8, 2},    {"1", "1", "3", "2", false, 400, 1.5, 2.3, 2},
        {"1", "1", "2", "2", false, 480, 2, 2.8, 2},    {"1", "1", "2", "2", false, 630, 1.6, 2.3, 2},
        {"1", "1", "2", "2", false, 630, 2, 2.8, 2},    {"1", "1", "3", "2", false, 1200, 1, 2.8, 2},
        {"1", "2", "3", "2", false, 1200, 1, 0.8, 2},   // not a rope lift: no addition
        // stair lifts: LED and halogen go dark when idle
        {"2", "1", "", "4", false, 0, 0, 0.8, 0.5},     {"2", "1", "", "4", true, 0, 0, 0.8, 0},
        {"2", "1", "", "3", false, 0, 0, 0.8, 1},       {"2", "1", "", "3", true, 0, 0, 0.8, 0},
        {"2", "1", "", "2", true, 0, 0, 0.8, 0.8},      {"2", "1", "", "1", true, 0, 0, 0.8, 1},
        {"2", "1", "", "", false, 0, 0, 0.8, 0},
    };
    for (const Caso &c : casi) {
        Servizio({{"TIPOTRASPORTO", c.tipo}, {"TIPOLOGIAIMPIANTO", c.tipologia}, {"ARGANOGEARLESS", c.argano},
                  {"ILLUMINAZIONECABINA", c.lampade}, {"SPEGNIMENTOSOSTA", c.spegnimento}, {"PORTATA", c.portata},
                  {"VELOCITA", c.velocita}, {"QUADROCOMANDO", "1"}, {"NUMEROMEDIOCORSE", 0}});
        // The type is compared as text, since == on two const char pointers would compare
        // addresses. It chooses the routine, as lifts and stair lifts have different lighting
        // values for the same lamp code.
        const double giorno = QLatin1String(c.tipo) == QLatin1String("1") ? AlGiorno(Ascensore) : AlGiorno(CalcolaEnergiaMontascale);
        EXPECT_NEAR(giorno, c.attesa + c.luce, 1e-9)
            << c.tipo << " " << c.argano << " " << c.lampade << " " << c.spegnimento << " " << c.portata << " " << c.velocita;
    }
    // A stair lift's controller and inverter.
    Servizio({{"TIPOTRASPORTO", "2"}, {"QUADROCOMANDO", "2"}, {"INVERTER", true}});
    // Controller "2" takes standby from 0.8 to 1.2, and the inverter adds another 1.2.
    EXPECT_NEAR(AlGiorno(CalcolaEnergiaMontascale), 1.2 + 1.2, 1e-9);
}

TEST_F(Trasporto, EnergiaDelMontascale)
{
    // A traction stair lift of 150 kg over 6 m with 3 stops (67 %), 20 trips a day; a gear
    // motor on board (0.3) lifts load and car over the whole travel with 2 stops.
    Servizio({{"TIPOTRASPORTO", "2"}, {"TIPOLOGIAIMPIANTO", "1"}, {"PORTATA", 150}, {"CORSAIMPIANTO", 6},
              {"NUMEROFERMATE", 3}, {"NUMEROMEDIOCORSE", 20}, {"QUADROCOMANDO", "1"}});
    // About 986 mWh a run, so twenty half runs add only 0.00986 kWh to the 0.8 of standby; the
    // tolerance of 1e-9 is what keeps this small term under test.
    const double trazione = 150 * (0.45 - 0.15) * 6 * 0.67 * 9.81 * 1000 / (3600 * 0.5);
    EXPECT_NEAR(AlGiorno(CalcolaEnergiaMontascale), 1e-6 * trazione / 2 * 20 + 0.8, 1e-9);
    Imposta(stato->TabTrasporto, {{"TIPOLOGIAIMPIANTO", "3"}, {"NUMEROFERMATE", 2}});
    // A lift with two stops would get 67 %, but here the 6 m count in full: about 9401 mWh a run
    // and 0.094 kWh a day.
    const double bordo = 150 * (0.15 + 1) * 6 * 9.81 * 1000 / (3600 * 0.3);
    EXPECT_NEAR(AlGiorno(CalcolaEnergiaMontascale), 1e-6 * bordo / 2 * 20 + 0.8, 1e-9);
}

TEST_F(Trasporto, PotenzaEPasseggeriDiScaleEMarciapiedi)
{
    // Rated power in kW by rise. Below the 3 m entry it shrinks in proportion: 1.5 m gives 1.1,
    // half of 2.2. Rises of 8 and 10 m both give 3.1. For type "5" with tipologia "2", a
    // horizontal walkway, DISLIVELLO holds the length instead.
    struct Caso {
        const char *tipo, *tipologia;
        double dislivello, potenza;
    } casi[] = {{"4", "", 3, 2.2},   {"4", "", 10, 3.1},  {"4", "", 1.5, 1.1},  {"4", "", 3.75, 2.35},
                {"4", "", 8, 3.1},   {"5", "1", 3, 2.8},  {"5", "1", 5, 3.5},   {"5", "1", 7, 3.9},
                {"5", "2", 45, 4.4}, {"5", "2", 15, 1.65}, {"5", "2", 52.5, 4.9}, {"5", "2", 80, 5.4}};
    for (const Caso &c : casi)
        EXPECT_NEAR(PotenzaNominaleScalaMobile(Servizio({{"TIPOTRASPORTO", c.tipo}, {"TIPOLOGIAIMPIANTO", c.tipologia},
                                                         {"DISLIVELLO", c.dislivello}})),
                    c.potenza, 1e-9)
            << c.tipo << " " << c.dislivello;

    // 5000 passengers a day over a 4 m rise at 30°: upward only; downward needs 10000 a day.
    const double attrito = 0.05 / std::tan(std::numbers::pi / 6);
    // Friction is 0.05 / tan 30°, about 0.0866 of the lifting work. Upward, 5000 people need 5.45
    // × 1.0866, about 5.92 kWh. Downward, 12000 people give a negative value, 3.679 × (0.0866 −
    // 1), about −3.36 kWh, which lowers the day's need; 5000 are under the threshold and count as
    // 0.
    struct Passeggeri {
        int numero;
        const char *verso;
        double energia;
    } passeggeri[] = {
        {5000, "1", 5000 * 75 * 9.81 * 4 / 2700000.0 * (1 + attrito)},
        {5000, "2", 0},
        {5000, "3", 5000 * 75 * 9.81 * 4 / 2700000.0 * (1 + attrito)},
        {12000, "2", 12000 * 75 * 9.81 * 4 * 0.75 * 0.5 / 3600000 * (attrito - 1)},
    };
    for (const Passeggeri &p : passeggeri)
        EXPECT_NEAR(EnergiaPasseggeriScalaMobile(Servizio({{"TIPOTRASPORTO", "4"}, {"DISLIVELLO", 4}, {"INCLINAZIONE", 30},
                                                           {"NUMEROMEDIOPASSEGGERI", p.numero},
                                                           {"TIPOFUNZIONAMENTO", p.verso}})),
                    p.energia, 1e-9)
            << p.numero << " " << p.verso;
    // A horizontal walkway of 45 m: the friction term alone, whatever its inclination.
    EXPECT_NEAR(EnergiaPasseggeriScalaMobile(Servizio({{"TIPOTRASPORTO", "5"}, {"TIPOLOGIAIMPIANTO", "2"},
                                                       {"DISLIVELLO", 45}, {"NUMEROMEDIOPASSEGGERI", 1000}})),
                1000 * 75 * 9.81 * 45 * 0.05 / 2700000, 1e-9);

    // Daily energy: standby, automatic start, low and rated speed, passengers, ancillaries.
    Servizio({{"TIPOTRASPORTO", "4"}, {"DISLIVELLO", 3}, {"INCLINAZIONE", 30}, {"NUMEROMEDIOPASSEGGERI", 5000},
              {"T_ATTESA", 2}, {"T_AUTO", 3}, {"T_BASSAVELOCITA", 4}, {"T_VELOCITANOMINALE", 10},
              {"FABBGGSERVIZIACCESORI", 1}, {"TIPOFUNZIONAMENTO", "1"}});
    // By hours: 0.4 for 2 h of standby, 0.9 for 3 h of automatic start, 4.4 for 4 h at 1.1 kW and
    // 22 for 10 h at 2.2 kW. Passengers add about 4.44 over the 3 m rise and ancillaries 1, about
    // 33.14 kWh in all.
    EXPECT_NEAR(AlGiorno(CalcolaEnergiaScalaMobile),
                0.4 + 0.9 + 1.1 * 4 + 2.2 * 10 + 5000 * 75 * 9.81 * 3 / 2700000.0 * (1 + attrito) + 1, 1e-9);

    // An inclination of 0 cannot carry anyone: an error, not an infinity.
    for (const char *tipo : {"4", "5"}) {
        // The friction term divides by the tangent of the inclination, which is 0 here. The
        // horizontal walkway above has no such division, so type "5" is tried with tipologia "1".
        Servizio({{"TIPOTRASPORTO", tipo}, {"TIPOLOGIAIMPIANTO", "1"}, {"DISLIVELLO", 3}, {"INCLINAZIONE", 0},
                  {"NUMEROMEDIOPASSEGGERI", 100}});
        EXPECT_THROW(EnergiaPasseggeriScalaMobile(stato->TabTrasporto), ErroreCalcolo) << tipo;
    }
}

TEST_F(Trasporto, FabbisognoEPrimariaDellImpianto)
{
    const qint64 impianto = Impianto({{"IMPIANTITRASPORTO", true}, {"DESCRIZIONEBREVE", "Centrale"}});
    // No passengers and only rated-speed hours, so a day is exactly 2.2 kW × 10 h.
    const Valori scala{{"TIPOTRASPORTO", "4"}, {"DISLIVELLO", 3}, {"INCLINAZIONE", 30}, {"T_VELOCITANOMINALE", 10},
                       {"DESCRIZIONE", "Scala A"}};
    // Two identical rows must add up, not replace each other.
    Servizio(scala, impianto);
    Servizio(scala, impianto);
    // Without inclination the row is refused even though it has no passengers, and its rated-speed
    // hours are lost with it.
    Servizio({{"TIPOTRASPORTO", "4"}, {"DISLIVELLO", 3}, {"INCLINAZIONE", 0}, {"T_VELOCITANOMINALE", 10},
              {"DESCRIZIONE", "Scala B"}}, impianto);
    Servizio({{"TIPOTRASPORTO", "9"}, {"T_VELOCITANOMINALE", 10}}, impianto);  // no such service
    Servizio(scala, impianto + 1);                                            // another plant
    // The need comes first, because the two primary-energy steps are expected to give multiples of
    // it.
    CalcolaFabbisognoTrasporto(*stato);
    CalcolaEnergiaPrimariaNrenTrasporto(*stato);
    CalcolaEnergiaPrimariaRenTrasporto(*stato);

    const double giorno = 22;  // 2.2 kW for 10 h, two escalators
    // Rows 4 and 6 agree because only type "4" services contribute: 44 × 31 = 1364 kWh in January
    // and 44 × 365 = 16060 in the year. Rows 9 and 8 are the same need times 1.95 and 0.47.
    EXPECT_NEAR(Mesi(T(), -2, 4, impianto)[0], 2 * giorno * 31, 1e-9);
    EXPECT_NEAR(Totale(T(), -2, 6, impianto), 2 * giorno * 365, 1e-6);
    EXPECT_NEAR(Mesi(T(), -2, 9, impianto)[1], 1.95 * 2 * giorno * 28, 1e-9);
    EXPECT_NEAR(Mesi(T(), -2, 8, impianto)[1], 0.47 * 2 * giorno * 28, 1e-9);
    for (int ordine : {1, 2, 3, 5})
        EXPECT_DOUBLE_EQ(Totale(T(), -2, ordine, impianto), 0) << ordine;
    // Trova also moves the cursor to the row, so the field checks below depend on its success.
    ASSERT_TRUE(Trova(T(), -2, 6, impianto));
    EXPECT_EQ(T().field("TIPOCALCOLO").asString(), "QT");
    EXPECT_EQ(T().field("NOMEMESE1").asString(), "GEN");
    // The services are shared by all plants, so a filter left on the table would hide rows from
    // whoever reads it next.
    EXPECT_FALSE(stato->TabTrasporto.filtered());

    // The escalator without inclination is left out and named in the error list.
    ASSERT_EQ(errori().recordCount(), 1);
    errori().first();
    EXPECT_TRUE(errori().field("DESCRIZIONE").asString().contains("[Scala B]"));
    EXPECT_TRUE(errori().field("DESCRIZIONE").asString().contains("[Centrale]"));
    // The error points to the plant, not to the service row; the service is known only by its name
    // in the text.
    EXPECT_EQ(errori().field("IDRECORD").asInteger(), impianto);
    for (int m = 0; m < 12; ++m)
        EXPECT_TRUE(std::isfinite(Mesi(T(), -2, 6, impianto)[m]));

    // Without transport services: no need rows, primary-energy rows of zeros.
    const qint64 senza = Impianto({{"IMPIANTITRASPORTO", false}});
    // The service row exists, so it is the plant's flag alone that keeps the need rows from being
    // written.
    Servizio(scala, senza);
    CalcolaTrasportoImpianto(*stato);
    EXPECT_FALSE(Trova(T(), -2, 6, senza));
    EXPECT_FALSE(Trova(T(), -2, 4, senza));
    ASSERT_TRUE(Trova(T(), -2, 9, senza));
    EXPECT_EQ(Mesi(T(), -2, 9, senza), Mensili{});
}

TEST_F(Trasporto, QuoteDelleZoneInMillesimi)
{
    // Shares are thousandths of 1000 and are not rescaled to their sum: 600 and 300 give 0.6 and
    // 0.3, leaving a tenth unassigned. The zero is reported as an error, the negative value isn't.
    struct Caso {
        std::vector<double> millesimi;
        std::vector<double> quote;
        int errori;
        bool riferimentoStandard;
    } casi[] = {
        {{600, 300}, {0.6, 0.3}, 0, false},
        {{600, 300, 0, -50}, {0.6, 0.3, 0, 0}, 1, false},  // 0 is missing, a negative share gives nothing
        {{250}, {1}, 0, false},                             // one zone takes it all
        {{0}, {1}, 0, false},
        {{600, 300}, {0.6, 0.3}, 0, true},
    };
    for (const Caso &c : casi) {
        // Each case needs a fresh error list, as the count is compared exactly; refresh makes the
        // open table notice that its rows were removed.
        Ricomincia();
        db::Database::memory()->emptyTable(errori().tableName());
        errori().refresh();
        stato->RiferimentoStandard = c.riferimentoStandard;
        const qint64 impianto = Impianto({{"IMPIANTITRASPORTO", true}});
        Servizio({{"TIPOTRASPORTO", "4"}, {"DISLIVELLO", 3}, {"INCLINAZIONE", 30}, {"T_VELOCITANOMINALE", 10}}, impianto);
        Servizio({{"TIPOTRASPORTO", "1"}, {"QUADROCOMANDO", "1"}}, impianto);
        std::vector<qint64> zone;
        for (size_t i = 0; i < c.millesimi.size(); ++i) {
            // Names follow the position, so the zone with 0 in the second case is "Zona 3", the
            // one the error text must name.
            zone.push_back(Zona({{"MILLESIMITRASPORTO", c.millesimi[i]},
                                 {"DESCRIZIONEBREVE", QStringLiteral("Zona %1").arg(i + 1)}}));
            Legame(zone.back(), impianto);
        }
        FiltraLegami(impianto);
        // CalcolaTrasportoImpianto is given no plant key, so the plant's row is made current
        // first.
        ASSERT_TRUE(stato->TabImpianti.locate(QStringLiteral("IDUNICO"), impianto));
        CalcolaTrasportoImpianto(*stato);

        const double totale = Totale(T(), -2, 6, impianto);
        // With a zero total, every share check below would pass without proving anything.
        ASSERT_GT(totale, 0);
        double elettrica = 0;
        for (size_t i = 0; i < zone.size(); ++i) {
            const double q = c.quote[i];
            // With a single plant, a zone's row under key -1 and its row under the plant's key
            // must be equal. The tolerance of 0.006 covers months rounded to two decimals, and
            // twelve such roundings explain the 0.07 on yearly totals.
            for (int ordine : {1, 4, 6, 8, 9})
                for (qint64 chiave : {qint64(-1), impianto})
                    for (int m : {0, 1, 6})
                        EXPECT_NEAR(Mesi(T(), zone[i], ordine, chiave)[m], q * Mesi(T(), -2, ordine, impianto)[m], 0.006)
                            << c.millesimi[i] << " " << ordine;
            // A standard reference pass must leave rows 7 and 11 out.
            for (int ordine : {7, 11})
                EXPECT_EQ(Trova(T(), zone[i], ordine, -1), !c.riferimentoStandard) << ordine;
            if (!c.riferimentoStandard) {
                EXPECT_NEAR(Totale(T(), zone[i], 7, impianto), q * totale, 0.07);
                EXPECT_NEAR(Totale(T(), zone[i], 11, -1), q * totale, 0.07);
            }
            elettrica += q * totale;
        }
        // The plant's row 7 is the sum of what the zones received, not the plant's total: with 600
        // and 300 it is 0.9 of it. The tolerance grows with the zones, since each adds its own
        // rounding.
        if (!c.riferimentoStandard)
            EXPECT_NEAR(Totale(T(), -2, 7, impianto), elettrica, 0.07 * zone.size());
        ASSERT_EQ(errori().recordCount(), c.errori);
        if (c.errori) {
            errori().first();
            EXPECT_EQ(errori().field("DESCRIZIONE").asString(),
                      "Non sono stati specificati i millesimi di trasporto per la Zona termica [Zona 3]");
            EXPECT_EQ(errori().field("CODICERRORE").asString(), "10");
            EXPECT_EQ(errori().field("IDRECORD").asInteger(), zone[2]);
        }
    }
}

} // namespace
