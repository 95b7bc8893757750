/*
 * Checks how the summary turns a building's consumption into rows of delivered energy by carrier.
 * A test stores generators, zones and monthly result rows through the fixture, calls esegui, then
 * looks up rows of the balance by carrier or description and, in some tests, the fuel summary as
 * well. The tests cover fuels, photovoltaics, hot water, cooling and on-site renewables. Result
 * rows add up from one run to the next, so tests that loop over cases recreate the result tables
 * first.
 */
#include "riepilogo_fixture.h"

namespace {

// Delivered energy of a fuel group: consumption in the archive's unit back to kWh of primary
// energy, over the carrier's non-renewable factor.
double Consegnata(double consumo, double pci, double fc)
{
    // For 100 units of methane: 100·34.02/3.6 = 945 kWh of primary energy, over 1.05 gives 900 kWh
    // delivered. fc must not be 0; the test with a zero factor states its expected value directly.
    return consumo / 3.6 / fc * pci;
}

const QString kElettricitaRete = QStringLiteral("Energia elettrica da rete \"delivered\"");
// Both constants repeat values of the shared archive and have to change along with it.
constexpr double kFp = 1.95;     // grid electricity in the shared archive
constexpr double kMetano = 34.02;

} // namespace

class BilancioVettoriTest : public RiepilogoTest {
protected:
    // Returns the id of the new row, which the solar test needs to address that generator's
    // results.
    qint64 generatore(const char *vettore, double rsc, double acs, double fc, const char *tipo = "CALDAIA")
    {
        return progetto("GENERATORE", {{"TIPOGENERATORE", tipo}, {"COMBUSTIBILE", vettore}, {"FABBCOMBUSTIBILE", rsc},
                                       {"FABBCOMBUSTIBILEACQUA", acs}, {"FC_EPNR", fc}});
    }
    // The pointer refers into the vector passed in, so callers keep the balance in a variable
    // while they use it; it is null when no row matches.
    const RigaTabella *vettore(const std::vector<RigaTabella> &b, const char *nome)
    {
        return trova(b, "COMBUSTIBILE", QString::fromUtf8(nome));
    }
};

TEST_F(BilancioVettoriTest, FuelRowsFollowLocalProductionAndHotWaterMadeInTheZones)
{
    generatore("Metano", 100, 50, 1.05);
    // Electricity is divided by its factor alone, with no heating value: 390/1.95 = 200 kWh.
    generatore("Elettricità", 390, 0, 1.95, "POMPA DI CALORE");
    struct Caso {
        bool locale, acsPerZona;
    };
    for (const Caso &k : {Caso{false, false}, Caso{false, true}, Caso{true, false}, Caso{true, true}}) {
        SCOPED_TRACE(testing::Message() << "local " << k.locale << ", zone hot water " << k.acsPerZona);
        // Clears the plant row of an earlier case; the generators, added once above, stay for all
        // four.
        ricrea(h(), schema::CreaMemoriaRisultatiMensili);
        if (k.locale)
            riga(h(), -1, 250, 0);  // a photovoltaic plant
        nodo(impianto, {{"ACS_LOCALEPERZONA", k.acsPerZona}});
        esegui();
        const auto b = bilancio();
        const RigaTabella *gas = vettore(b, "Metano");
        ASSERT_NE(gas, nullptr);
        EXPECT_EQ(gas->at("DESCRIZIONE").toString(), QStringLiteral("Energia termica da metano \"delivered\""));
        EXPECT_EQ(gas->at("UM").toString(), QStringLiteral("kWh"));
        EXPECT_EQ(gas->at("ELETTRICITA").toInt(), 0);
        EXPECT_DOUBLE_EQ(valore(*gas, "RSC"), r2(Consegnata(100, kMetano, 1.05)));
        // Hot water made in the zones leaves the generator's ACS field empty, which is not the
        // same as 0.
        EXPECT_EQ(vuoto(*gas, "ACS"), k.acsPerZona);
        if (!k.acsPerZona)
            EXPECT_DOUBLE_EQ(valore(*gas, "ACS"), r2(Consegnata(50, kMetano, 1.05)));
        // The electric generator is a fuel row of its own only without local production.
        const RigaTabella *pdc = trova(b, "DESCRIZIONE", QStringLiteral("Energia termica da elettricità \"delivered\""));
        // The plant's row holds a production of 0, so its mere presence counts as local
        // production.
        EXPECT_EQ(pdc != nullptr, !k.locale);
        if (pdc) {
            EXPECT_DOUBLE_EQ(valore(*pdc, "RSC"), 200);
            EXPECT_EQ(pdc->at("UM").toString(), QStringLiteral("kWh,el"));
            EXPECT_EQ(pdc->at("ELETTRICITA").toInt(), 1);
        }
        // Electricity always has a row.
        int elettriche = 0;
        for (const RigaTabella &r : b)
            elettriche += r.at("ELETTRICITA").toInt() == 1;
        // One electric row in all four cases: the generator's without local production, the grid's
        // with it. Two would count the same electricity twice.
        EXPECT_EQ(elettriche, 1);
        EXPECT_EQ(trova(b, "DESCRIZIONE", kElettricitaRete) != nullptr, k.locale);
    }
}

TEST_F(BilancioVettoriTest, DistrictHeatingAndGroupsOfOneCarrier)
{
    // 360/3.6 = 100 kWh; using the factor 0.5 as for a fuel would give 200.
    generatore("Teleriscaldamento", 360, 0, 0.5, "TELERISCALDAMENTO");
    generatore("Metano", 100, 0, 1.05);
    // The second methane group gives 50·34.02/3.6/1.1 = 429.55 kWh. The sum is rounded after each
    // group, hence the nested r2 in the expected value: 1329.55.
    generatore("Metano", 50, 0, 1.1);
    // A zero factor must lead neither to a division nor to an error: the row is there with 0 and
    // the error list stays empty.
    generatore("Gasolio", 10, 0, 0);
    esegui();
    const auto b = bilancio();
    struct Caso {
        const char *vettore;
        double rsc;
    };
    const Caso casi[] = {
        {"Teleriscaldamento", 100},  // kWh whatever its factor
        // the two factors of one carrier add up in its row
        {"Metano", r2(r2(Consegnata(100, kMetano, 1.05)) + Consegnata(50, kMetano, 1.1))},
        {"Gasolio", 0},  // no factor, no energy
    };
    for (const Caso &k : casi) {
        const RigaTabella *r = vettore(b, k.vettore);
        ASSERT_NE(r, nullptr) << k.vettore;
        EXPECT_DOUBLE_EQ(valore(*r, "RSC"), k.rsc) << k.vettore;
    }
    // The lookup gives back a single row and would not reveal a second one for methane, so the
    // rows are counted.
    int metano = 0;
    for (const RigaTabella &r : b)
        metano += r.at("COMBUSTIBILE").toString() == QLatin1String("Metano");
    EXPECT_EQ(metano, 1);
    EXPECT_TRUE(errori().isEmpty()) << qPrintable(errori().join('\n'));
}

TEST_F(BilancioVettoriTest, CarriersTheArchiveCannotConvertAreErrorsNotBorrowedValues)
{
    // In name order G.P.L. (no heating value), Metano, Torba (not in the archive).
    generatore("G.P.L.", 10, 0, 1.05);
    // Methane sits between the two carriers that fail: its own value must survive the first
    // failure, and its heating value must not be carried over to Torba.
    generatore("Metano", 100, 0, 1.05);
    generatore("Torba", 20, 0, 1.05);
    esegui();
    const auto b = bilancio();
    ASSERT_NE(vettore(b, "Metano"), nullptr);
    EXPECT_DOUBLE_EQ(valore(*vettore(b, "Metano"), "RSC"), r2(Consegnata(100, kMetano, 1.05)));
    for (const char *nome : {"G.P.L.", "Torba"}) {
        const RigaTabella *r = vettore(b, nome);
        ASSERT_NE(r, nullptr) << nome;
        // Empty rather than 0, so that a missing conversion is not taken for no consumption.
        EXPECT_TRUE(vuoto(*r, "RSC")) << nome;
        const QStringList e = errori().filter(QString::fromUtf8(nome));
        // One message for each carrier, naming it.
        ASSERT_EQ(e.size(), 1) << nome;
        EXPECT_TRUE(e[0].contains(QLatin1String("non sono calcolati")));
    }
    // The fuel summary leaves out the carriers without a value, although the balance still lists
    // them.
    const auto s = riepilogo();
    EXPECT_NE(trova(s, "COMBUSTIBILE", QStringLiteral("Metano")), nullptr);
    EXPECT_EQ(trova(s, "COMBUSTIBILE", QStringLiteral("G.P.L.")), nullptr);
    EXPECT_EQ(trova(s, "COMBUSTIBILE", QStringLiteral("Torba")), nullptr);
}

TEST_F(BilancioVettoriTest, PhotovoltaicsIsExportedOnlyBeyondLocalUse)
{
    struct Caso {
        double produzione;
        // No value means that no export row is expected at all.
        std::optional<double> esportata;
    };
    // Heating uses 400 of its 700 kWh from the plant, lighting 200 of 300: 600 used locally.
    for (const Caso &k : {Caso{1000, 400.0}, Caso{600, std::nullopt}, Caso{500, std::nullopt}}) {
        SCOPED_TRACE(k.produzione);
        // Both tables collect rows, so last round's production and uses would add to this one's.
        for (db::Table *t : {&h(), &l()})
            ricrea(*t, schema::CreaMemoriaRisultatiMensili);
        riga(h(), -1, 250, k.produzione);
        // Heating needs 700 and takes 400 from the plant, lighting 300 and 200. The grid supplies
        // the remaining 300 and 100 whatever the production, and export is production less 600:
        // 400 for 1000, nothing at exactly 600, and no negative row for 500.
        riga(h(), -1, 96, 700), riga(h(), -1, 98, 400);
        riga(l(), -1, 3, 300), riga(l(), -1, 7, 200);
        esegui();
        const auto b = bilancio();
        const RigaTabella *fv = trova(b, "DESCRIZIONE", QStringLiteral("Energia elettrica totale da fotovoltaico \"on site\""));
        ASSERT_NE(fv, nullptr);
        EXPECT_DOUBLE_EQ(valore(*fv, "TOTALE"), k.produzione);
        const RigaTabella *rete = trova(b, "DESCRIZIONE", kElettricitaRete);
        ASSERT_NE(rete, nullptr);
        EXPECT_DOUBLE_EQ(valore(*rete, "RSC"), 300);
        EXPECT_DOUBLE_EQ(valore(*rete, "ILL"), 100);
        const RigaTabella *e =
            trova(b, "DESCRIZIONE", QStringLiteral("Energia elettrica totale da fotovoltaico \"exported\""));
        EXPECT_EQ(e != nullptr, k.esportata.has_value());
        if (e && k.esportata) {
            EXPECT_DOUBLE_EQ(valore(*e, "TOTALE"), *k.esportata);
            EXPECT_EQ(e->at("UM").toString(), QStringLiteral("kWh,el"));
        }
    }
}

TEST_F(BilancioVettoriTest, HotWaterZoneByZoneMixesGasAndElectricity)
{
    nodo(impianto, {{"ACS_LOCALEPERZONA", true}});
    // The order puts the zone with auxiliaries before the gas zone without them. If its 10 kWh
    // were carried over, the gas would come to 1461 instead of 1480.5.
    const qint64 a = zona("Gas con ausiliari", 50, {{"ORDINE", 1}, {"COMBUSTIBILEACS", "Metano"}});
    const qint64 g = zona("Gas senza ausiliari", 50, {{"ORDINE", 2}, {"COMBUSTIBILEACS", "Metano"}});
    const qint64 e = zona("Elettrica", 50, {{"ORDINE", 3}, {"COMBUSTIBILEACS", "Elettricità"}});
    // Zone heating rows in MJ: Ep,W,nren 1000, 500 and 195 kWh, auxiliaries 10 kWh in the first zone.
    riga(h(), a, 24, 3600, "MJ"), riga(h(), a, 23, 36, "MJ");
    riga(h(), g, 24, 1800, "MJ");
    riga(h(), e, 24, 702, "MJ");
    // The id −1 marks a row of the whole building, not of a zone. Given without a unit, this one
    // counts as 25 kWh, while the zones' MJ are divided by 3.6.
    riga(h(), -1, 23, 25);
    esegui();
    const auto b = bilancio();
    const RigaTabella *gas = vettore(b, "Metano");
    ASSERT_NE(gas, nullptr);
    // The second gas zone has no auxiliaries of its own: nothing of the first zone's is taken off.
    EXPECT_DOUBLE_EQ(valore(*gas, "ACS"), r2(1000 - 10 * kFp + 500));
    const RigaTabella *rete = trova(b, "DESCRIZIONE", kElettricitaRete);
    ASSERT_NE(rete, nullptr);
    // the electric zone's primary energy over fP, the gas zone's auxiliaries, the building's auxiliaries
    EXPECT_DOUBLE_EQ(valore(*rete, "ACS"), r2(195 / kFp + 10 + 25));
}

TEST_F(BilancioVettoriTest, CoolingByBuildingPlantOrZoneByZone)
{
    struct Caso {
        const char *nome;
        int tipo, vettore;
        // A negative gasRfc stands for no gas row.
        double gasRfc, reteRfc;
    };
    const Caso casi[] = {
        {"electric chiller", 2, 1, -1, 390 / kFp},
        {"absorption unit", 2, 2, 390 - 50 * kFp, 50},
        // zone by zone: auxiliaries only where the zone has them; a zone without cooling is skipped
        {"zones", 3, 2, (300 - 20 * kFp) + 100, 20},
    };
    const qint64 x = zona("X", 30, {{"ZONACONRFC", true}, {"COMBUSTIBILERFC", "Metano"}, {"VETTOREENERGETICO_RFC", 2}});
    const qint64 y = zona("Y", 30, {{"ZONACONRFC", true}, {"COMBUSTIBILERFC", "Metano"}, {"VETTOREENERGETICO_RFC", 2}});
    // This zone has no cooling, yet gets rows of 1000 below, large enough to show at once if they
    // were counted.
    const qint64 w = zona("W", 30, {{"ZONACONRFC", false}, {"COMBUSTIBILERFC", "Metano"}, {"VETTOREENERGETICO_RFC", 2}});
    for (qint64 id : {x, y, w})
        progetto("IMPIANTIPERZONA", {{"IDZONA", id}, {"IDIMPIANTO", impianto}});
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        ricrea(c(), schema::CreaMemoriaRisultatiMensili);
        nodo(impianto, {{"TIPOGENERAZIONERFC", k.tipo}, {"VETTOREENERGETICO_RFC", k.vettore},
                        {"COMBUSTIBILERFC", "Metano"}});
        // Type 2 reads the building's rows, type 3 the zones'. Only the rows of the chosen type
        // are stored, so a figure read from the other level would be missing.
        if (k.tipo == 2) {
            riga(c(), -1, 22, 50), riga(c(), -1, 23, 390);
        } else {
            riga(c(), x, 22, 20), riga(c(), x, 23, 300);
            riga(c(), y, 23, 100);
            riga(c(), w, 22, 1000), riga(c(), w, 23, 1000);
        }
        esegui();
        const auto b = bilancio();
        const RigaTabella *gas = vettore(b, "Metano");
        EXPECT_EQ(gas != nullptr, k.gasRfc >= 0);
        if (gas)
            EXPECT_DOUBLE_EQ(valore(*gas, "RFC"), r2(k.gasRfc));
        const RigaTabella *rete = trova(b, "DESCRIZIONE", kElettricitaRete);
        ASSERT_NE(rete, nullptr);
        EXPECT_DOUBLE_EQ(valore(*rete, "RFC"), r2(k.reteRfc));
    }
}

TEST_F(BilancioVettoriTest, OnSiteRenewablesComeFirstInTheirOrder)
{
    const qint64 s1 = generatore("", 0, 0, 0, "SOLARE TERMICO");
    const qint64 s2 = generatore("", 0, 0, 0, "SOLARE TERMICO");
    // Solar rows are stored under −10 times the generator's id. Both codes and both generators add
    // up: 100 + 50 + 25 = 175 kWh.
    riga(h(), -10 * s1, -8, 100), riga(h(), -10 * s1, -9, 50);
    riga(h(), -10 * s2, -9, 25);
    riga(h(), -1, 282, 300), riga(h(), -1, 283, 0);
    riga(h(), -1, 252, 0);  // a cogenerator that produced nothing still has its row
    // Unlike the cogenerator, a back-up at 0 must leave no row.
    riga(h(), -999990, 21, 0), riga(h(), -999990, 24, 0);  // no back-up used
    esegui();
    struct Caso {
        const char *descrizione;
        int ordine;
        double totale;
        const char *um;
    };
    const Caso casi[] = {
        {"Energia termica totale da solare termico \"on site\"", 1, 175, "kWh"},
        {"Energia termica totale da pompa di calore \"on site\"", 2, 300, "kWh"},
        {"Energia elettrica totale da cogeneratore \"on site\"", 3, 0, "kWh,el"},
    };
    const auto b = bilancio();
    for (const Caso &k : casi) {
        const RigaTabella *r = trova(b, "DESCRIZIONE", QString::fromUtf8(k.descrizione));
        ASSERT_NE(r, nullptr) << k.descrizione;
        EXPECT_EQ(r->at("ORDINE").toInt(), k.ordine) << k.descrizione;
        EXPECT_DOUBLE_EQ(valore(*r, "TOTALE"), k.totale) << k.descrizione;
        EXPECT_EQ(r->at("UM").toString(), QString::fromUtf8(k.um));
        EXPECT_TRUE(r->at("COMBUSTIBILE").toString().isEmpty());
    }
    EXPECT_EQ(trova(b, "DESCRIZIONE", QStringLiteral("Energia elettrica da integrazione termica")), nullptr);
    EXPECT_EQ(trova(b, "DESCRIZIONE", QStringLiteral("Energia elettrica totale da fotovoltaico \"on site\"")), nullptr);
    // Renewable rows have no carrier: the fuel summary holds grid electricity only.
    const auto s = riepilogo();
    // The size is asserted first because s[0] is read next. The two solar generators must not
    // leave a fuel row either.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].at("COMBUSTIBILE").toString(), QStringLiteral("Elettricità"));
}
