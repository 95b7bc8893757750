/*
 * Checks the interstitial and surface condensation routines against a steady-state calculation
 * done by hand in the test itself. CicloAMano works out the yearly cycle month by month through
 * CondensaInterfaccia, the program fills the table condense, and confronta sets the table's total
 * rows beside the hand-made cycle. The fixture gives each test its own materials and climate; a
 * test then builds a structure and, where the whole check is run, an element using it. The layers
 * must be tied to the structure with setMaster before the program is called, because the
 * calculation works on the layer table it is handed.
 */
#include "archives/envelope/condensation/condense_annuali.h"
#include "archives/envelope/condensation/glaser_mese.h"
#include "archives/envelope/condensation/verifica_condensa.h"
#include "../pratica_condensa.h"

#include "common/physics/vapore.h"

#include <cmath>
#include <vector>

namespace {

// ISO 13788 by hand for a two-layer wall (layer 1 inside): saturation pressure of annex E,
// one possible condensation plane at the interface of the two layers, 30-day months.
struct Strato2 {
    double d, lambda, mu;
};

// Water and ice have different constants, hence the two branches; they meet at 0 °C, where both
// exponents vanish and the result is 610.5 Pa. At 20 °C it gives about 2337 Pa, so indoor air at
// 50% holds about 1168 Pa.
double Psat(double t) { return t >= 0 ? 610.5 * std::exp(17.269 * t / (237.3 + t)) : 610.5 * std::exp(21.875 * t / (265.5 + t)); }

// One month of the cycle: condensa is the month's signed amount in kg/m², negative while the wall
// dries, and cumulata is what is left in the wall at the month's end, never below zero.
struct MeseAMano {
    int mese;
    double condensa;
    double cumulata;
};

// Both arrays run from January, so index 0 is month 1; the cycle code converts with m + 1.
constexpr std::array<double, 12> TeClima = {0, 2, 6, 11, 15, 20, 23, 22, 18, 12, 6, 2};
constexpr std::array<double, 12> UeClima = {85, 80, 75, 70, 70, 65, 65, 65, 70, 75, 80, 85};

// The rate of the month at the interface; `sempre` computes it even without condensation.
double CondensaInterfaccia(const Strato2 &a, const Strato2 &b, double ti, double ui, double te, double ue, bool sempre)
{
    const double rsi = 1 / 7.7, rse = 1 / 25.0;
    const double r1 = a.d / a.lambda, r2 = b.d / b.lambda, rt = rsi + r1 + r2 + rse;
    // The temperature falls in proportion to the resistance crossed. With the insulation inside
    // and 6 °C outside, 2.63 of the total 2.69 lies before the interface, which therefore stands
    // at about 6.3 °C.
    const double theta = ti - (rsi + r1) / rt * (ti - te);
    const double pi = ui / 100 * Psat(ti), pe = ue / 100 * Psat(te);
    const double sd1 = a.mu * a.d, sd2 = b.mu * b.d;
    const double ps = Psat(theta);
    // Vapour pressure the interface would have without condensation, a straight line over the
    // equivalent air thicknesses. In November it is about 1130 Pa against a saturation of about
    // 955 Pa, so the plane is wet.
    const double lineare = pi - sd1 / (sd1 + sd2) * (pi - pe);
    if (lineare < ps && !sempre)
        return 0;
    // Vapour arriving from inside less vapour leaving outwards, with the interface held at
    // saturation, times the seconds of a 30-day month. November gives about 0.05 kg/m²; the same
    // expression turns negative when more leaves than arrives, which is how drying is obtained.
    return 2e-10 * ((pi - ps) / sd1 - (ps - pe) / sd2) * 86400 * 30;
}

// Finds the first condensing month from September on, then follows twelve months from there. An
// empty result means that no month condenses.
std::vector<MeseAMano> CicloAMano(const Strato2 &a, const Strato2 &b, double ti, double ui,
                                  const std::array<double, 12> &te, const std::array<double, 12> &ue)
{
    int inizio = 0;
    for (int i = 0; i < 12 && !inizio; ++i) {
        // Index 8 is September; the modulo carries the search past December to August.
        const int m = (8 + i) % 12;
        if (CondensaInterfaccia(a, b, ti, ui, te[size_t(m)], ue[size_t(m)], false) > 0)
            inizio = m + 1;
    }
    std::vector<MeseAMano> ciclo;
    if (!inizio)
        return ciclo;
    double cumulata = 0;
    for (int o = 0; o < 12; ++o) {
        const int m = (inizio - 1 + o) % 12;
        // Once water is in the wall the rate is taken even below saturation, so that it can be
        // negative and dry the wall. With nothing accumulated a dry month has to count as 0, as
        // there is nothing to evaporate.
        const double g = CondensaInterfaccia(a, b, ti, ui, te[size_t(m)], ue[size_t(m)], cumulata > 0);
        // The clamp stops drying at an empty wall. The month's own rate is stored unclamped, so in
        // the month that dries out condensa may exceed in size the water that was left.
        cumulata = std::max(0.0, cumulata + g);
        ciclo.push_back({m + 1, g, cumulata});
    }
    return ciclo;
}

// Stands in for the condensation window and records what the check sends it. The attach and detach
// calls are merely counted, so that a test can require them to be balanced.
class RegistroFinestra : public FinestraCondensa {
public:
    void staccaGestoriCondizioni(db::Table &) override { ++staccati; }
    void attaccaGestoriCondizioni(db::Table &) override { ++attaccati; }
    void mostraMese(int ordine, const QString &nome, const QByteArray &) override { mesi.push_back({ordine, nome}); }
    void mostraRisultato(const TVerificaCondensa &r) override { risultati.push_back(r.cVerificaInterstiziale); }
    int staccati = 0, attaccati = 0;
    std::vector<std::pair<int, QString>> mesi;
    QStringList risultati;
};

// Equivalent air thicknesses are 0.1 × 20 = 2 m and 0.02 × 1000 = 20 m. The order of the two
// decides everything: insulation inside lets vapour reach a cold interface, the barrier inside
// holds it back where the wall is warm.
const Strato2 Isolante{0.1, 0.04, 20}, Barriera{0.02, 1.0, 1000};

class GlaserTest : public PraticaCondensa {
protected:
    void SetUp() override
    {
        PraticaCondensa::SetUp();
        materiale("MAT.001", Isolante.lambda, Isolante.mu);
        materiale("MAT.002", Barriera.lambda, Barriera.mu, 0.01);
        impostaEsterno(TeClima, UeClima);
    }

    // Runs the full check on one structure and leaves the monthly rows in condense, where totali
    // reads them afterwards. The structure must be current before the check, and its layers follow
    // it through the master link.
    TVerificaCondensa verifica(const char *codice, FinestraCondensa *finestra = nullptr)
    {
        EXPECT_TRUE(strutture.locate("CODICE", codice));
        strati.setMaster(&strutture, "IDUNICO", "IDUNICOSTRUTTURA");
        elementi.first();
        TVerificaCondensa r;
        VerificaCondensaStruttura(condense.tabella(), strutture, strati, elementi, dati, archivi(), finestra, r, false,
                                  false);
        return r;
    }

    // The total rows of the cycle: (month, condensate, accumulated).
    std::vector<MeseAMano> totali()
    {
        std::vector<MeseAMano> out;
        db::Table &c = condense.tabella();
        // Rows are taken in the table's own order, and confronta compares them by position, so
        // that order has to be the order of the cycle and not of the calendar.
        for (c.first(); !c.eof(); c.next())
            if (c.field("TIPO").asInteger() == TipoTotaleMese)
                out.push_back({int(c.field("MESE").asInteger()), c.field("CONDENSAMENSILE").asDouble(),
                               c.field("CONDENSACUMULATA").asDouble()});
        return out;
    }

    void confronta(const std::vector<MeseAMano> &attesi)
    {
        const auto righe = totali();
        // A fatal assertion leaves only this helper, not the calling test; here it keeps the loop
        // from indexing past the shorter list.
        ASSERT_EQ(righe.size(), attesi.size());
        for (size_t i = 0; i < righe.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(righe[i].mese, attesi[i].mese);
            // The margin is 1.5% of the expected amount, taken without sign because drying months
            // are negative. The fixed 1e-5 is what remains for months expected to be exactly zero.
            EXPECT_NEAR(righe[i].condensa, attesi[i].condensa, 0.015 * std::abs(attesi[i].condensa) + 1e-5);
            EXPECT_NEAR(righe[i].cumulata, attesi[i].cumulata, 0.015 * attesi[i].cumulata + 1e-5);
        }
    }

    TabellaCondenseAnnuali condense;
};

TEST_F(GlaserTest, InterfacciaCheCondensaEAsciugaComeACalcoloAMano)
{
    // Thicknesses are in millimetres here and in metres in Strato2: 100 and 20 are the 0.1 and
    // 0.02 of the hand calculation. 0.37 is the transmittance, close to 1 / 2.69.
    struttura(strutture, strati, "STR.001", {{"MAT.001", 100}, {"MAT.002", 20}}, 0.37);
    elemento(3, "STR.001");
    RegistroFinestra finestra;
    const TVerificaCondensa r = verifica("STR.001", &finestra);

    const auto attesi = CicloAMano(Isolante, Barriera, 20, 50, TeClima, UeClima);
    ASSERT_EQ(attesi.size(), 12u);
    EXPECT_EQ(attesi[0].mese, 11);  // November is the first wet month after September
    EXPECT_EQ(attesi.back().cumulata, 0);  // dried out by the summer
    confronta(attesi);

    // the wet season ends before the first month without condensate
    size_t fine = 0;
    // November to March condense and April is the first month to dry, so the loop stops at 5 and
    // the index fine - 1 = 4 is March, when the wall holds the most water.
    while (attesi[fine].condensa > 0)
        ++fine;
    ASSERT_GT(fine, 0u);
    EXPECT_EQ(r.cVerificaInterstiziale, "VERIFICATA");
    EXPECT_EQ(r.cEvapora, "SI");
    QString mese = NomeMese(attesi[fine - 1].mese);
    mese[0] = mese[0].toUpper();
    EXPECT_EQ(r.cMese, mese);
    EXPECT_TRUE(r.cCondensaStagionale.endsWith(' '));
    EXPECT_NEAR(r.cCondensaStagionale.trimmed().replace(',', '.').toDouble(), attesi[fine - 1].cumulata,
                0.015 * attesi[fine - 1].cumulata);
    // the barrier admits 0.01 kg/m², exceeded at its inner face, interface 2
    EXPECT_EQ(r.cStrato, "2");
    // The exceeded limit is reported beside the verdict without changing it: about 0.46 kg/m²
    // accumulates against 0.01, yet the result stays VERIFICATA because the water dries within the
    // year.
    EXPECT_EQ(r.cCaptionLimite, "Condensa limite non verificata nello strato");
    EXPECT_TRUE(r.cOutOfRange.isEmpty());

    // the interface rows: only interface 2, in every month of the cycle
    db::Table &c = condense.tabella();
    int interfacce = 0;
    for (c.first(); !c.eof(); c.next()) {
        const qint64 tipo = c.field("TIPO").asInteger();
        if (tipo == TipoTotaleMese)
            continue;
        // In rows other than the monthly totals TIPO holds the number of the interface.
        EXPECT_EQ(tipo, 2);
        EXPECT_EQ(c.field("DESCRIZIONE").asString(), "Interfaccia 2");
        ++interfacce;
    }
    // A lower bound only: wet months must have a row, and months in which the wall is still drying
    // may have one too.
    EXPECT_GE(interfacce, int(fine));

    EXPECT_EQ(finestra.mesi.size(), 12u);
    // The first number is the place in the cycle, not the calendar month: November is 1 because
    // the cycle starts there.
    EXPECT_EQ(finestra.mesi.front(), std::make_pair(1, QStringLiteral("Novembre")));
    EXPECT_EQ(finestra.risultati, QStringList{"VERIFICATA"});
    EXPECT_EQ(finestra.staccati, finestra.attaccati);
    EXPECT_GT(finestra.staccati, 12);
}

QByteArray DiagrammaProva(db::Table &struttura, db::Table &, const ArchiviStrati &, bool superiore)
{
    // Returns the outside temperature found in the structure's record at the moment of drawing, so
    // the stored bytes show which month's conditions were in force. The letter shows the
    // orientation flag received.
    return QByteArray::number(struttura.field("GLASER_TE").asDouble()) + (superiore ? "S" : "P");
}

TEST_F(GlaserTest, DiagrammiDeiMesi)
{
    struttura(strutture, strati, "STR.001", {{"MAT.001", 100}, {"MAT.002", 20}}, 0.37);
    elemento(3, "STR.001");
    const DisegnatoreGlaser precedente = ImpostaDisegnatoreGlaser(&DiagrammaProva);
    strati.setMaster(&strutture, "IDUNICO", "IDUNICOSTRUTTURA");
    TVerificaCondensa r;
    VerificaCondensaStruttura(condense.tabella(), strutture, strati, elementi, dati, archivi(), nullptr, r, true, false);
    // The drawing function is shared by the whole program, so the former one is put back before
    // the ASSERT lines, which would leave the test early on failure.
    ImpostaDisegnatoreGlaser(precedente);
    db::Table &c = condense.tabella();
    // The key is the place in the cycle and the row type. With November first, place 12 is
    // October; the 12 in the bytes expected there is its temperature, not the place.
    ASSERT_TRUE(c.findKey({1, TipoTotaleMese}));
    EXPECT_EQ(c.field("GLASER").asBytes(), QByteArray("6P"));  // November's outside temperature
    ASSERT_TRUE(c.findKey({12, TipoTotaleMese}));
    EXPECT_EQ(c.field("GLASER").asBytes(), QByteArray("12P"));  // October's
}

TEST_F(GlaserTest, PareteSenzaCondensaInNessunMese)
{
    // the vapour-tight layer inside
    struttura(strutture, strati, "STR.001", {{"MAT.002", 20}, {"MAT.001", 100}}, 0.37);
    elemento(3, "STR.001");
    EXPECT_TRUE(CicloAMano(Barriera, Isolante, 20, 50, TeClima, UeClima).empty());
    const TVerificaCondensa r = verifica("STR.001");
    EXPECT_EQ(r.cVerificaInterstiziale, "VERIFICATA");
    EXPECT_TRUE(r.cCondensaStagionale.isEmpty());
    EXPECT_TRUE(r.cEvapora.isEmpty());
    EXPECT_TRUE(r.cMese.isEmpty());
    const auto righe = totali();
    // The hand cycle is empty here while the program still writes twelve rows of zeros, so
    // confronta can't be used and the rows are checked directly.
    ASSERT_EQ(righe.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(righe[i].mese, int(i + 1));  // the cycle starts in January
        EXPECT_EQ(righe[i].condensa, 0);
        EXPECT_EQ(righe[i].cumulata, 0);
    }
}

TEST_F(GlaserTest, CondensaCheNonAsciugaNonEVerificata)
{
    // At -2 °C the interface stands near -1.5 °C, which also takes Psat through its ice branch.
    // Each month adds about 0.16 kg/m² and none dries, so the water only grows.
    const std::array<double, 12> freddo = {-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2};
    const std::array<double, 12> umido = {85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85};
    impostaEsterno(freddo, umido);
    struttura(strutture, strati, "STR.001", {{"MAT.001", 100}, {"MAT.002", 20}}, 0.37);
    elemento(3, "STR.001");
    const TVerificaCondensa r = verifica("STR.001");
    const auto attesi = CicloAMano(Isolante, Barriera, 20, 50, freddo, umido);
    ASSERT_EQ(attesi.size(), 12u);
    EXPECT_EQ(attesi[0].mese, 9);  // found at once in September
    confronta(attesi);
    EXPECT_EQ(r.cVerificaInterstiziale, "NON VERIFICATA");
    EXPECT_EQ(r.cEvapora, "NO");
    EXPECT_TRUE(r.cCondensaStagionale.isEmpty());
}

TEST_F(GlaserTest, AriaInternaSaturaNonEsegue)
{
    // Saturated air at 20 °C meets an inner surface that its surface resistance keeps colder, so
    // the air holds more vapour than the surface can bear and the check is refused. The window
    // must still be told the outcome.
    impostaInterno(20, 100);
    struttura(strutture, strati, "STR.001", {{"MAT.001", 100}, {"MAT.002", 20}}, 0.37);
    elemento(3, "STR.001");
    RegistroFinestra finestra;
    const TVerificaCondensa r = verifica("STR.001", &finestra);
    EXPECT_EQ(r.cVerificaInterstiziale, "NON ESEGUITA");
    EXPECT_EQ(r.cOutOfRange, "Valori di Umidità e Temperatura non ammessi");
    EXPECT_EQ(finestra.risultati, QStringList{"NON ESEGUITA"});
}

TEST_F(GlaserTest, SuperficieInternaAlPuntoDiRugiadaEIlLimite)
{
    // no interior surface resistance: the surface is at the air temperature
    struttura(strutture, strati, "STR.001", {{"MAT.001", 100}}, 0.37);
    strutture.edit();
    // A surface coefficient of zero is taken as no resistance at all, not as an infinite one. The
    // surface is then at 20 °C and air at 100% is exactly at saturation there.
    strutture.field("ADDUTTANZAINTERNA").setDouble(0);
    strutture.field("GLASER_TI").setDouble(20);
    strutture.field("GLASER_TE").setDouble(0);
    strutture.field("UMIDITARELATIVAEXT").setDouble(50);
    strutture.field("UMIDITARELATIVAINT").setDouble(100);
    strutture.post();
    strati.setMaster(&strutture, "IDUNICO", "IDUNICOSTRUTTURA");
    EXPECT_TRUE(CalcolaGlaserMese(strutture, strati, nullptr, archivi(), false, false));
    strati.first();
    // Equality counts as condensation but is still calculated; just above it, at 100.1%, the
    // function returns false.
    EXPECT_EQ(strati.field("CONDENSATO").asInteger(), 1);
    EXPECT_EQ(strati.field("PSI").asDouble(), strati.field("PPI").asDouble());

    strutture.edit();
    strutture.field("UMIDITARELATIVAINT").setDouble(100.1);
    strutture.post();
    EXPECT_FALSE(CalcolaGlaserMese(strutture, strati, nullptr, archivi(), false, false));
}

TEST_F(GlaserTest, SolaioSopraLaZonaHaLUltimoStratoAllInterno)
{
    struttura(strutture, strati, "STR.001", {{"MAT.002", 20}, {"MAT.001", 100}}, 0.37);
    strutture.edit();
    strutture.field("GLASER_TI").setDouble(20);
    strutture.field("GLASER_TE").setDouble(0);
    strutture.post();
    strati.setMaster(&strutture, "IDUNICO", "IDUNICOSTRUTTURA");
    // The last argument turns the wall round: the last layer faces the room and the first the
    // outside, although the layer records keep their order.
    CalcolaGlaserMese(strutture, strati, nullptr, archivi(), false, true);
    // interior surface of the last layer: 20 - Rsi/Rtot × 20
    const double rt = 1 / 7.7 + 0.1 / 0.04 + 0.02 / 1.0 + 1 / 25.0;
    strati.last();
    // The expected value is about 19.03 °C. A margin of 0.006 is wide enough for a result rounded
    // to two decimals.
    EXPECT_NEAR(strati.field("TI").asDouble(), 20 - (1 / 7.7) / rt * 20, 0.006);
    strati.first();
    EXPECT_NEAR(strati.field("TE").asDouble(), 0 + (1 / 25.0) / rt * 20, 0.006);
    // the cumulated equivalent thickness grows towards the interior: the last layer holds all
    EXPECT_NEAR(strati.field("SPESSORECUMULATO").asDouble(), 20, 1e-9);
    strati.last();
    // The barrier in the first layer contributes 0.02 × 1000 = 20 m and the insulation adds 0.1 ×
    // 20 = 2 m.
    EXPECT_NEAR(strati.field("SPESSORECUMULATO").asDouble(), 22, 1e-9);
}

TEST(CondizioniGlaser, MezziMesiDellaStagione)
{
    struct Caso {
        int mese;
        const char *zona;
        bool mezzi;
        const char *campo;
    };
    // With half months on, the month opening the season reads MM1 and the one closing it reads
    // MM2; other months keep their own field. Zone B uses whole months at both ends, and October
    // in zone E returns to its ordinary field when the flag is off.
    const Caso casi[] = {
        {12, "A", true, "GLASER_TEMPEXT_MM1"}, {3, "A", true, "GLASER_TEMPEXT_MM2"}, {12, "B", true, "GLASER_TEMPEXT_DIC"},
        {3, "B", true, "GLASER_TEMPEXT_MAR"},  {11, "C", true, "GLASER_TEMPEXT_MM1"}, {3, "C", true, "GLASER_TEMPEXT_MM2"},
        {11, "D", true, "GLASER_TEMPEXT_MM1"}, {4, "D", true, "GLASER_TEMPEXT_MM2"}, {10, "E", true, "GLASER_TEMPEXT_MM1"},
        {4, "F", true, "GLASER_TEMPEXT_MM2"},  {1, "E", true, "GLASER_TEMPEXT_GEN"}, {10, "E", false, "GLASER_TEMPEXT_OTT"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(CampoTemperaturaEsternaGlaser(c.mese, c.zona, c.mezzi), c.campo) << c.mese << c.zona;
}

TEST_F(GlaserTest, LUmiditaEsternaNonPrendeIMezziMesi)
{
    struttura(strutture, strati, "STR.001", {{"MAT.001", 100}}, 0.37);
    elemento(3, "STR.001");
    dati.edit();
    dati.field("T_MEZZIMESI_CALCOLATE").setBool(true);
    // Differs from the 12 °C October has in TeClima, so reading 9.5 back proves that the
    // half-month field was used, while the humidity must still be October's 75.
    dati.field("GLASER_TEMPEXT_MM1").setDouble(9.5);
    dati.post();
    ImpostaCondizioniGlaserMese(10, strutture, dati, elementi, nullptr);
    EXPECT_EQ(strutture.field("GLASER_TE").asDouble(), 9.5);
    EXPECT_EQ(strutture.field("UMIDITARELATIVAEXT").asDouble(), UeClima[9]);
    EXPECT_EQ(strutture.field("GLASER_TI").asDouble(), 20);
    EXPECT_EQ(strutture.field("UMIDITARELATIVAINT").asDouble(), 50);
}

// fRsi,min of the month by hand: dew point of pi / φmax, over the inside-outside difference.
double FRsiMinimo(double ti, double ui, double te, double umax)
{
    const double p = ui / 100 * Psat(ti) / (umax / 100);
    const double l = std::log(p / 610.5);
    // Psat solved for the temperature, with the branch chosen by pressure because 610.5 Pa is the
    // value at 0 °C. For 20 °C, 50% and a limit of 80%, p is about 1461 Pa and the dew point about
    // 12.6 °C.
    const double rugiada = p >= 610.5 ? 237.3 * l / (17.269 - l) : 265.5 * l / (21.875 - l);
    return (rugiada - te) / (ti - te);
}

TEST_F(GlaserTest, FattoreDiTemperaturaSuperficiale)
{
    // The 0.8 is set independently of the layer, whose insulation alone would give less, so the
    // surface check is seen to rely on the stored transmittance.
    struttura(strutture, strati, "STR.001", {{"MAT.001", 100}}, 0.8);
    elemento(3, "STR.001");
    elementi.first();
    double atteso = 0;
    // Months at 20 °C or more are left out, as the divisor ti - te would be zero or negative. The
    // highest requirement comes from January: 12.6 / 20, about 0.63, which the wall's 0.8 exceeds.
    for (size_t m = 0; m < 12; ++m)
        if (TeClima[m] < 20)
            atteso = std::max(atteso, FRsiMinimo(20, 50, TeClima[m], 80));
    TVerificaSuperficiale s;
    VerificaCondensaSuperficiale(strutture, elementi, dati, s);
    EXPECT_NEAR(s.nFRsiMax, atteso, 1e-4);  // annex E constants against the program's base-10 form
    EXPECT_NEAR(s.nFRsiStruttura, (1 / 0.8 - 0.25) / (1 / 0.8), 1e-12);
    EXPECT_EQ(s.cVerifica, s.nFRsiStruttura > atteso ? "VERIFICATA" : "NON VERIFICATA");

    // no transmittance: fRsi 0, which no positive requirement passes
    strutture.edit();
    strutture.field("TRASMITTANZA").setDouble(0);
    strutture.post();
    VerificaCondensaSuperficiale(strutture, elementi, dati, s);
    EXPECT_EQ(s.nFRsiStruttura, 0);
    EXPECT_EQ(s.cVerifica, "NON VERIFICATA");

    // an element whose room is gone: no month, "ERRORE"
    elementi.edit();
    elementi.field("IDVANO").setInteger(9999);
    elementi.post();
    strati.setMaster(&strutture, "IDUNICO", "IDUNICOSTRUTTURA");
    TVerificaCondensa r;
    VerificaCondensaStruttura(condense.tabella(), strutture, strati, elementi, dati, archivi(), nullptr, r, false, false);
    EXPECT_EQ(r.cVerificaSuperficialeMese, "ERRORE");
    EXPECT_EQ(r.cVerificaSuperficialeFRsiMax, "0,000");
}

} // namespace
