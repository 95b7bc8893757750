/*
 * Checks the ventilation flows: natural, infiltration, mechanical, hybrid and free cooling, with
 * the supply temperature after heat recovery. Expected values are built from Infiltrazione, a
 * separate statement of the infiltration formula, and from the base data of Zona, which a test
 * changes only where its case differs. Natural flow is in m³/s, the others in m³/h. Tests on the
 * ProgettoProva fixture also pass an error table, because equal indoor and outdoor temperatures
 * have to be reported there and must not lead to a division by zero.
 */
#include "calc/routines/ventilation/portate_ventilazione.h"
#include "../progetto_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// n·V·e / (1 + (f/e)·(Δq/(n·V))²), written from the standard's formula.
double Infiltrazione(double n, double f, double V, double e, double dq)
{
    // Divides by n·V without a guard, so callers must pass both different from zero.
    const double r = dq / (n * V);
    return n * V * e / (1 + f / e * r * r);
}

// The three flows of 50, 100 and 150 differ on purpose: an unbalance taken from the wrong pair of
// fans changes the infiltration and fails the test.
DatiVentilazioneMeccanica Zona()
{
    DatiVentilazioneMeccanica d;
    d.fcve = 0.8;
    d.qnat = 50;
    d.qsup = 100;
    d.qext = 150;
    d.e = 0.07;
    d.volume = 300;
    d.thetaI = 20;
    d.thetaE = 0;
    d.n = 4;
    d.f = 15;
    d.categoriaZona = QStringLiteral("E1 (1)");
    return d;
}

} // namespace

TEST(PortataVentilazione, NaturalePerRicambiOAriaMinima)
{
    struct Caso { int altitudine; double qos, qop, affollamento, n, area, volume; bool bagni, residenziale; double m3s; };
    // The third row takes qos directly per square metre, with no crowding given. The last shows
    // that bathrooms with zero air changes get no flow, without falling back on the outdoor air
    // per person.
    const Caso casi[] = {
        {0, 0, 0, 0, 0.5, 100, 300, false, true, 0.041667},       // residential: n·V
        {1000, 0, 40, 0.06, 0.5, 200, 600, false, false, 0.149333}, // 1.12 × 2.4 × 200 / 3600
        {0, 1.5, 0, 0, 0.5, 200, 600, false, false, 1.5 * 200 / 3600.0},
        {1000, 0, 40, 0.06, 2, 200, 60, true, false, 2 * 60 / 3600.0},  // bathrooms by their air changes
        {1000, 0, 40, 0.06, 0, 200, 60, true, false, 0.0},
    };
    for (const Caso &c : casi)
        EXPECT_NEAR(CalcolaPortataVentilazioneNaturale(c.altitudine, c.qos, c.qop, c.affollamento, c.n, c.area,
                                                       c.volume, c.bagni, c.residenziale),
                    c.m3s, 1e-6);
}

TEST(PortataVentilazione, InfiltrazioneSottoIlVento)
{
    // Equal flows leave no unbalance, so the full 4 × 300 × 0.07 = 84 m³/h get in.
    EXPECT_DOUBLE_EQ(CalcolaPortataInfiltrazione(4, 15, 300, 0.07, 80, 80), 4 * 300 * 0.07);
    // An unbalance of 100 divides the 84 by 1 + 214.29 × (100/1200)² = 2.488, leaving about 33.8.
    // It enters squared, so the next line may swap the fans.
    EXPECT_NEAR(CalcolaPortataInfiltrazione(4, 15, 300, 0.07, 0, 100), Infiltrazione(4, 15, 300, 0.07, 100), 1e-12);
    EXPECT_NEAR(CalcolaPortataInfiltrazione(4, 15, 300, 0.07, 100, 0), Infiltrazione(4, 15, 300, 0.07, 100), 1e-12);
    // no volume, no air change, no wind: nothing infiltrates, and nothing divides by zero
    EXPECT_EQ(CalcolaPortataInfiltrazione(4, 15, 0, 0.07, 0, 100), 0.0);
    EXPECT_EQ(CalcolaPortataInfiltrazione(0, 15, 300, 0.07, 0, 100), 0.0);
    EXPECT_EQ(CalcolaPortataInfiltrazione(4, 15, 300, 0.0, 0, 100), 0.0);
}

TEST(PortataVentilazione, TemperaturaDopoIlRecuperatore)
{
    DatiRecuperoVentilazione r;
    r.preriscaldamento = true;
    r.recuperatore = true;
    r.qn = 1000;
    r.qmne = 500;
    r.qmnext = 400;
    // The three efficiencies belong to 100, 67 and 150 % of the nominal flow, here 1000, 670 and
    // 1500. The flow of 500 lies below 670, and the line is extended beyond 0.85 rather than
    // stopped there.
    r.etaN = 0.8;
    r.eta67 = 0.85;
    r.eta150 = 0.7;
    // η = 0.8 + 0.05/(−330)·(−500) = 0.8758
    EXPECT_NEAR(CalcolaTemperaturaImmissioneRecupero(r, 0, 20), 17.52, 0.005);

    r.qmne = 1500;  // above the nominal flow: 0.8 − 0.1/500·500 = 0.7
    r.deltaIn = 1;
    r.deltaInEx = 0.5;
    r.deltaSup = 0.3;
    // The increments act in three places: deltaIn warms the outdoor air to 1, deltaInEx the
    // extracted air to 20.5, and deltaSup is added after the recovery. The result is 1 + 13.65 +
    // 0.3 = 14.95 °C.
    EXPECT_NEAR(CalcolaTemperaturaImmissioneRecupero(r, 0, 20), 1 + 0.7 * (20.5 - 1) + 0.3, 1e-9);
    r.singoleUnita = true;  // single dwellings: no increments
    EXPECT_NEAR(CalcolaTemperaturaImmissioneRecupero(r, 0, 20), 0.7 * 20, 1e-9);
    // The nominal flow divides the efficiency slopes. With zero the result stays finite, at 0.
    r.qn = 0;
    EXPECT_DOUBLE_EQ(CalcolaTemperaturaImmissioneRecupero(r, 0, 20), 0.0);

    r.recuperatore = false;
    r.thetaSup = 16;
    EXPECT_DOUBLE_EQ(CalcolaTemperaturaImmissioneRecupero(r, -5, 20), 16.0);
    // Preheated air never counts as warmer than the room: 24 is cut to the 20 °C indoors.
    r.thetaSup = 24;
    EXPECT_DOUBLE_EQ(CalcolaTemperaturaImmissioneRecupero(r, -5, 20), 20.0);
    // Without preheating the supply temperature is ignored and the air comes in at the outdoor −5
    // °C.
    r.preriscaldamento = false;
    EXPECT_DOUBLE_EQ(CalcolaTemperaturaImmissioneRecupero(r, -5, 20), -5.0);
}

TEST(PortataVentilazione, MeccanicaSoloEstrazione)
{
    DatiVentilazioneMeccanica d = Zona();
    d.tipoFlusso = QStringLiteral("1");
    d.recupero.preriscaldamento = true;  // extraction only: b = 1 anyway
    // the supply flow stays out of the unbalance
    EXPECT_NEAR(CalcolaPortataVentilazioneMeccanica(d), 150 * 0.8 + Infiltrazione(4, 15, 300, 0.07, 150), 1e-9);
}

TEST(PortataVentilazione, MeccanicaPesataSulTempoDiFunzionamento)
{
    DatiVentilazioneMeccanica d = Zona();
    d.tipoFlusso = QStringLiteral("3");  // both fans: the extract fan leaves the unbalance
    d.categoriaZona = QStringLiteral("E2");
    // The wind alone acts while the fans stand still, two thirds of the time for E2. This gives
    // 2/3 × 84 + 1/3 × (120 + 33.8), about 107.3 m³/h.
    const double x0 = 4 * 300 * 0.07;
    EXPECT_NEAR(CalcolaPortataVentilazioneMeccanica(d),
                2.0 / 3.0 * x0 + 1.0 / 3.0 * (150 * 0.8 + Infiltrazione(4, 15, 300, 0.07, 100)), 1e-9);

    // pre-heated air at 15 °C out of 20 indoors and 0 outdoors carries a quarter of the load
    d.categoriaZona = QStringLiteral("E3");
    // E3 runs its fans all the time, so the part with the wind alone drops out. The factor is (20
    // − 15) / (20 − 0) = 0.25.
    d.recupero.preriscaldamento = true;
    d.recupero.thetaSup = 15;
    EXPECT_NEAR(CalcolaPortataVentilazioneMeccanica(d), 150 * 0.25 * 0.8 + Infiltrazione(4, 15, 300, 0.07, 100), 1e-9);
}

class VentilazioneMeccanica : public ProgettoProva {};

TEST_F(VentilazioneMeccanica, TemperatureUgualiSonoUnErrore)
{
    DatiVentilazioneMeccanica d = Zona();
    d.tipoFlusso = QStringLiteral("3");
    d.recupero.preriscaldamento = true;
    d.recupero.thetaSup = 15;
    d.thetaE = 20;  // no difference: the fans carry no load, and the zone is listed
    d.descrizioneZona = QStringLiteral("Zona 1");
    // The temperature factor has a zero divisor here and is taken as 0, so the fan term vanishes
    // and only infiltration is left.
    EXPECT_NEAR(CalcolaPortataVentilazioneMeccanica(d, errori.get()), Infiltrazione(4, 15, 300, 0.07, 100), 1e-9);
    ASSERT_EQ(descrizioniErrori().size(), 1);
    EXPECT_TRUE(descrizioniErrori().first().contains(QLatin1String("[Zona 1]")));
    EXPECT_TRUE(std::isfinite(CalcolaPortataVentilazioneIbrida(d, 0.5, errori.get())));
    d.thetaE = 0;
    d.descrizioneZona = QStringLiteral("Zona 2");
    CalcolaPortataVentilazioneIbrida(d, 0.5, errori.get());
    // Still one row: the hybrid call with equal temperatures added no second one for Zona 1, and
    // Zona 2 has a real difference of 20 °C.
    EXPECT_EQ(descrizioniErrori().size(), 1);
}

TEST(PortataVentilazione, IbridaConservaEntrambiIVentilatori)
{
    DatiVentilazioneMeccanica d = Zona();
    d.tipoFlusso = QStringLiteral("3");
    d.categoriaZona = QStringLiteral("E2");
    const double x0 = 4 * 300 * 0.07;
    const double k = 0.6;
    // While the fans rest, the flow is 300 × 0.6 + 84 = 264. While they run, the unbalance is 150
    // − 100 = 50, where the mechanical routine gives 100 for the same type.
    EXPECT_NEAR(CalcolaPortataVentilazioneIbrida(d, k),
                (300 * k + x0) * 2.0 / 3.0 + 1.0 / 3.0 * (150 * 0.8 + Infiltrazione(4, 15, 300, 0.07, 50)), 1e-9);
    // With type "2" the unbalance grows to 100, but the fan term stays at 150 × 0.8.
    d.tipoFlusso = QStringLiteral("2");
    EXPECT_NEAR(CalcolaPortataVentilazioneIbrida(d, k),
                (300 * k + x0) * 2.0 / 3.0 + 1.0 / 3.0 * (150 * 0.8 + Infiltrazione(4, 15, 300, 0.07, 100)), 1e-9);
}

class FreeCooling : public ProgettoProva {
protected:
    void SetUp() override
    {
        zona = nodo(1, 1, {{"DESCRIZIONEBREVE", "Uffici"}, {"ESCURSIONE_FREECOOLING", 200},
                           {"VENTILAZIONE_FCVE", 0.8}, {"VENT_MEC_PRERISCALDAMENTO", true},
                           {"VENTILAZIONE_THETASUP", 22}});
        dati.first();
        // These texts are what the coefficients are read from: "Media" in a multi-family building
        // gives n 4, "Posizione media" with several faces e 0.07, and several faces f 15.
        imposta(dati, {{"PERMEABILITAALVENTO", "Media"}, {"RESIDENZIALEMONOFAMILIARE", false},
                       {"PROTEZIONEVENTO", "Posizione media"}, {"PIUFACCEALVENTO", true}});
        // The routine works on the row the building table stands on, so the tests depend on this
        // position.
        ASSERT_TRUE(edificio.locate(QStringLiteral("IDUNICO"), zona));
    }
    qint64 zona = 0;
};

TEST_F(FreeCooling, PortataDelMese)
{
    // n 4, e 0.07, f 15; supply at min(26, 22) = 22 °C with 26 indoors and 18 outdoors
    const double b = (26.0 - 22.0) / (26.0 - 18.0);
    // The unbalance is 100 − 60 = 40, which lowers the 84 m³/h to about 67.8. With b = 0.5 the
    // total comes to about 232.7.
    const double w = Infiltrazione(4, 15, 300, 0.07, 100 - 60);
    const double q = CalcolaPortataVentilazioneFreeCooling(edificio, dati, 300, 26, 18, 100, 60, 50,
                                                           QStringLiteral("3"), errori.get());
    EXPECT_NEAR(q, 0.33 * (200 * 1.5 * b + w) + 0.67 * (0.8 * 100 * b + 200), 1e-9);
    EXPECT_TRUE(descrizioniErrori().isEmpty());
}

TEST_F(FreeCooling, TemperatureUgualiSonoUnErrore)
{
    const double q = CalcolaPortataVentilazioneFreeCooling(edificio, dati, 300, 26, 26, 100, 60, 50,
                                                           QStringLiteral("3"), errori.get());
    EXPECT_TRUE(std::isfinite(q));
    // Both terms with b vanish, and what remains is 0.33 × 67.8 + 0.67 × 200, about 156.4.
    EXPECT_NEAR(q, 0.33 * Infiltrazione(4, 15, 300, 0.07, 40) + 0.67 * 200, 1e-9);
    ASSERT_EQ(descrizioniErrori().size(), 1);
    EXPECT_TRUE(descrizioniErrori().first().contains(QLatin1String("[Uffici]")));
    // extraction only needs no temperature factor
    errori->first();
    // The row of the first call has to go, or the last check could not tell whether the extraction
    // call reported anything.
    errori->remove();
    CalcolaPortataVentilazioneFreeCooling(edificio, dati, 300, 26, 26, 100, 60, 50, QStringLiteral("1"), errori.get());
    EXPECT_TRUE(descrizioniErrori().isEmpty());
}
