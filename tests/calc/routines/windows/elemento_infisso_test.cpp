/*
 * Checks CalcolaElementoInfisso, which works out a window's transmittance and then the losses and
 * sunlit area of the building element holding it, together with the helper
 * TrasmittanzaConChiusure. The fixture stores one double-glazed window of 1.2 × 1.4 m in a small
 * building and wires the context. A test changes some fields, runs the calculation and reads the
 * results from the same rows. Expected losses often start from the U just stored, so an error in U
 * and one in the losses show apart. SetUp runs before each test, but within a test the rows keep
 * what an earlier run wrote.
 */
#include "calc/routines/base/agganci_progetto.h"
#include "calc/routines/windows/elemento_infisso.h"
#include "calc/routines/windows/tapparelle.h"
#include "../archivi_prova.h"
#include "common/months.h"
#include "project/schema/archivi.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cmath>

TEST(TrasmittanzaConChiusure, PesataSulTempoDiChiusura)
{
    // ueff is U·(1 − fshut) + fshut/(deltaR + 1/U): the open share at U, the closed share with the
    // shutter's resistance in series. With ΔR 0 or fshut 0 this comes back to U. U = 0 is a case
    // of its own because 1/U does not exist there.
    struct Caso { double u, deltaR, fshut, ueff; };
    const Caso casi[] = {
        {2.0, 0.15, 12.0 / 24, 1.0 + 0.5 / (0.15 + 0.5)},  // 1.7692
        {2.0, 0.22, 0.6, 0.8 + 0.6 / (0.22 + 0.5)},        // 1.633
        {2.0, 0.22, 0.0, 2.0},
        {2.0, 0.0, 0.6, 2.0},
        {0.0, 0.22, 0.6, 0.6},                             // no window U: the closed part counts 1
    };
    for (const Caso &c : casi)
        EXPECT_NEAR(TrasmittanzaConChiusure(c.u, c.deltaR, c.fshut), c.ueff, 1e-9) << c.u << " " << c.fshut;
    // The first case again, against a plain decimal, so that the formula written in the table is
    // not the only measure.
    EXPECT_NEAR(TrasmittanzaConChiusure(2.0, 0.15, 0.5), 1.7692, 5e-5);
}

namespace {

// Uw of the test window by EN ISO 10077-1 from its stored parts: 4/16/4 "Doppio" glass
// (Ug 2.850), PVC frame of three chambers (Uf 2.0), spacer 0.04 W/mK, areas with three decimals.
const double kUw = (1.290 * 2.850 + 0.390 * 2.0 + 4.56 * 0.04) / 1.680;
// With the zone at 20 °C, kThetaE gives the 25 K used in the expected losses; 1/kHe = 0.04 is the
// outer surface resistance.
constexpr double kHe = 25.0;
constexpr double kThetaE = -5.0;

} // namespace

class ElementoInfisso : public ArchiviProva {
protected:
    void SetUp() override
    {
        schema::CreaTabellaORIENTAMENTO(dir.path());
        orientamento.open();
        // The names are in capitals while the windows say "Sud" or "Sud Ovest": the lookup has to
        // match them whatever the case, or the 1.05 expected under the 2006 date would not be
        // found.
        for (const auto &[o, val] : {std::pair{"SUD", 1.0}, std::pair{"SUD OVEST", 1.05}, std::pair{"NORD", 1.2}}) {
            orientamento.append();
            imposta(orientamento, {{"ORIENTAMENTO", o}, {"VALORE", val}});
        }

        // Zone 20, room 15, other zone 18, unheated zone 5 and, further down, the window's own 12
        // all differ, so a result tells which temperature was read.
        zona = nodo(1, 1, {{"TEMPERATURAINTERNA", 20}});
        vano = nodo(2, zona, {{"TEMPERATURAINTERNA", 15}});
        altraZona = nodo(1, 1, {{"TEMPERATURAINTERNA", 18}});
        nonRiscaldata = nodo(9, 1, {{"ZONANONRISCALDATA", true}, {"TIPOVALUTAZIONE", 2}, {"FATTOREBTRX", "3"},
                                    {"TEMPERATURAINTERNA", 5}});
        dati.first();
        dati.edit();
        // January is −2 °C and each month is one degree warmer, up to 9 °C in December, so a month
        // read from the wrong column gives a wrong loss.
        for (int m = 0; m < 12; ++m)
            dati.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(MesiAbbreviati[m])).setDouble(m - 2.0);
        // The 2020 date keeps the exposure factor out of the losses; the test of the earlier rules
        // overrides it. PRESSIONEGEN 600 and the 5 °C of January are the inputs that Infrarosso
        // repeats by hand.
        imposta(dati, {{"ADDUTTANZAINTINFISSI", 7.7}, {"ZONACLIMA", "E"}, {"DATAAPPLICAZIONE", QDate(2020, 3, 1)},
                       {"PRESSIONEGEN", 600}, {"TEMPERATUREMESIINTERI_GEN", 5}});

        // An 80 mm frame all round leaves glass of 1.04 × 1.24 = 1.2896 m², a frame of 0.3904 m²
        // and a spacer length of 2·(1.04 + 1.24) = 4.56 m: the figures behind kUw. Changing a
        // dimension here means changing kUw too.
        nuovoInfisso({{"INFISSOCALCOLATO", true}, {"NUMEROANTE", 1}, {"DIMTELAIOSUPERIORE", 80},
                      {"DIMTELAIOINFERIORE", 80}, {"DIMTELAIOLATERALE", 80}, {"TIPOCALCOLOVETRO", 1},
                      {"TIPOVETRO", "Doppio"}, {"DIMVETROINTERNO", 4}, {"DIMVETROMEDIANO", 4},
                      {"TIPOGASINTERCAPVETRO1", 1}, {"DIMINTERCAPVETRO1", 16}, {"EMISSIVITAINTERCAPVETRO1", 1},
                      {"TIPOCALCOLOTELAIO", 1}, {"MATERIALETELAIO", 7}, {"TRASMISSIONESOLAREVETRO", 0.67},
                      {"EMISSIVITARADIAZIONIVETRI", 0.837}, {"TEMPERATURAINTERNA", 12}});
        elementi.append();
        imposta(elementi, {{"TIPO", 5}, {"CODICESTRUTTURA", "INF.001"}, {"IDVANO", vano}, {"ORIENTAMENTO", "Sud"},
                           {"DIMENSIONE", 1.2}, {"ALTEZZA", 1.4}});
        // The context holds plain pointers to members of the fixture, which therefore stay alive
        // for the whole test.
        contesto.archivi = &archivi;
        contesto.orientamento = &orientamento;
        contesto.errori = errori.get();
        contesto.progetto = &progetto;
        // Records the calls instead of acting on them, so a test can check both their number and
        // their order.
        progetto.collegaGestoriElementi = [this](bool attacca) { gestori.push_back(attacca); };
    }

    // An empty suffix computes the real window alone; "_2021" also fills the reference column,
    // whose U is divided by b unless b is 0.
    void calcola(const QString &suffisso = {}, double b = 0)
    {
        CalcolaElementoInfisso(infissi, &elementi, edificio, kHe, kThetaE, 45, 0, &dati, contesto, suffisso, b);
    }

    // The extra flow towards the sky of a vertical window facing the open sky, W.
    static double Infrarosso(double area, double u)
    {
        // The sky temperature comes from the vapour pressure of 600 Pa, as exp(−600/1000): 18 −
        // 51.6·0.5488 = −10.3 °C. Against outdoor air at 5 °C (278 K) this makes a flux of about
        // 68.7 W/m².
        const double cielo = 18 - 51.6 * std::exp(-0.6);
        const double flusso = 5.67e-8 * (std::pow(278.0, 4) - std::pow(cielo + 273, 4));
        return 0.5 * 0.837 * area * u / kHe * flusso;
    }

    db::Table orientamento{db, QStringLiteral("ORIENTAMENTO")};
    qint64 zona = 0, vano = 0, altraZona = 0, nonRiscaldata = 0;
    ContestoElementi contesto;
    AgganciProgetto progetto;
    std::vector<bool> gestori;
};

TEST_F(ElementoInfisso, FinestraVersoEsterno)
{
    calcola();
    // The two rows end in different states: the window's is already posted, the element's is still
    // open.
    EXPECT_FALSE(infissi.editing());
    EXPECT_TRUE(elementi.editing());  // the caller posts the element
    EXPECT_EQ(gestori, (std::vector<bool>{false, true}));
    EXPECT_TRUE(descrizioniErrori().isEmpty()) << descrizioniErrori().join('\n').toStdString();

    // The element's metres become whole millimetres in the window's row, the unit in which the
    // frame widths are stored.
    EXPECT_EQ(infissi.field(QStringLiteral("LARGHEZZAINFISSO")).asInteger(), 1200);
    EXPECT_EQ(infissi.field(QStringLiteral("ALTEZZAINFISSO")).asInteger(), 1400);
    EXPECT_DOUBLE_EQ(v(infissi, "TEMPERATURAINTERNA"), 20.0);  // the zone's, not the room's
    EXPECT_DOUBLE_EQ(v(infissi, "TEMPERATURAESTERNA"), kThetaE);
    EXPECT_DOUBLE_EQ(v(infissi, "ADDUTTANZAESTERNA"), kHe);
    EXPECT_DOUBLE_EQ(v(infissi, "DELTATEMPERATURE"), 25.0);
    EXPECT_DOUBLE_EQ(v(infissi, "COEFFICIENTEESPOSIZIONE"), 1.0);
    EXPECT_NEAR(v(infissi, "COEFTRASMITTANZAVETRO"), 2.850, 1e-9);
    EXPECT_NEAR(v(infissi, "COEFTRASMITTANZATELAIO"), 2.0, 1e-9);
    EXPECT_NEAR(v(infissi, "CONDUTTIVITATERMICA"), kUw, 0.0005);

    // The stored U may differ from kUw by up to 0.0005, so the losses are checked from the stored
    // one.
    const double u = v(infissi, "CONDUTTIVITATERMICA");
    // The expected loss takes the same roundings in the same order: per m² to two decimals (about
    // 69 W/m²), then times the area to two decimals (about 116 W), and only then over 25 K, about
    // 4.64 W/K.
    const double unitaria = std::round(u * 25 * 100) / 100;
    EXPECT_NEAR(v(elementi, "DISPERSIONEUNITARIA"), u * 25, 0.005);
    const double perK = std::round(unitaria * 1.2 * 1.4 * 100) / 100 / 25;
    EXPECT_NEAR(v(elementi, "DISPERSIONE_PER_K"), perK, 1e-4);
    // The loss per kelvin is multiplied by 20 °C less the month's temperature: 22 K in January,
    // about 102 W, and 11 K in December, about 51 W.
    for (int m = 0; m < 12; ++m)
        EXPECT_NEAR(elementi.field(QStringLiteral("DISP_TRASMISSIONE_") + QLatin1String(MesiAbbreviati[m])).asDouble(),
                    perK * (20 - (m - 2.0)), 1e-3)
            << m;
    const double aw = 1.680;
    EXPECT_NEAR(v(elementi, "DISPERSIONETOTINFRAROSSA"), Infrarosso(aw, u), 0.005);
    // About 116 W of transmission plus 5.3 W towards the sky; the tolerance leaves room for the
    // rounding of both parts.
    EXPECT_NEAR(v(elementi, "DISPERSIONETOTALE"), perK * 25 + v(elementi, "DISPERSIONETOTINFRAROSSA"), 0.011);
    EXPECT_NEAR(v(elementi, "CENED_HT"), u * aw, 0.005);
    // glazed fraction, sun through the glass, no curtains
    EXPECT_DOUBLE_EQ(v(infissi, "FATTORETELAIO"), 0.77);
    // The glazed fraction 1.2896/1.68 = 0.7676 is rounded to 0.77 before use. So the area is
    // 0.77·1.68·0.67 = 0.867 m², while the glass area itself would give 0.864, outside the
    // tolerance.
    EXPECT_NEAR(v(elementi, "AREAEFFETTIVASOLEGGIATA"), 0.77 * aw * 0.67, 1e-3);
    EXPECT_DOUBLE_EQ(v(elementi, "TRASMISSIONESOLARETOTALE"), 0.67);
    EXPECT_DOUBLE_EQ(v(elementi, "FATTOREOMBREGGIATURA"), 1.0);
    EXPECT_DOUBLE_EQ(v(elementi, "DIMENSIONE"), 1.2);
    EXPECT_DOUBLE_EQ(v(elementi, "ALTEZZA"), 1.4);
}

TEST_F(ElementoInfisso, TendeEChiusureOscuranti)
{
    // "Sud Ovest" in January: f = (0.81 + 0.39)/2 = 0.6; curtains 0.7 give 0.4 + 0.42 = 0.82
    imposta(elementi, {{"ORIENTAMENTO", "Sud Ovest"}, {"FATTORETENDAGGI", 0.7}});
    // The shutter's type and permeability together select the added resistance of 0.22, and FSHUT
    // is the closed share of the time.
    imposta(infissi, {{"CONSIDERATAPPARELLE", true}, {"PERMEABILITAARIATAPP", "Media"},
                      {"TIPOTAPPARELLE", "Legno (25 a 30 mm)"}, {"FSHUT", 0.6}});
    calcola();
    EXPECT_DOUBLE_EQ(v(infissi, "RESISTENZAAGGIUNTIVATAPP"), 0.22);
    const double u = v(infissi, "CONDUTTIVITATERMICA");
    // With U 2.761 this is 1.104 + 0.6/(0.22 + 0.362) = 2.135, or 53.4 W/m². The south-west factor
    // 1.05 would raise it to 56.0, so the next check would notice it.
    const double ueff = u * 0.4 + 0.6 / (0.22 + 1 / u);
    EXPECT_NEAR(v(elementi, "DISPERSIONEUNITARIA"), 25 * ueff, 0.005);  // no exposure factor after 2007
    EXPECT_NEAR(v(elementi, "DISPERSIONETOTINFRAROSSA"), Infrarosso(1.680, ueff), 0.005);
    // Only the window's row carries the curtain reduction, 0.711 m²; the element's area is the one
    // before curtains, 0.867 m².
    const double rigaInfisso = v(infissi, "AREAEFFETTIVASOLEGGIATA");
    EXPECT_NEAR(rigaInfisso, 0.77 * 1.680 * 0.82 * 0.67, 1e-3);
    EXPECT_NEAR(v(elementi, "AREAEFFETTIVASOLEGGIATA"), rigaInfisso / 0.82, 1e-4);
}

TEST_F(ElementoInfisso, ChiusureSottoIlPrimoRegimeSonoPesateSulleOre)
{
    // a manufacturer's Uw of 2.0, shutters closed 12 hours with ΔR 0.15
    imposta(dati, {{"DATAAPPLICAZIONE", QDate(2006, 1, 10)}});
    imposta(elementi, {{"ORIENTAMENTO", "Sud Ovest"}});
    // TIPOCALCOLOTELAIO 3 keeps the declared Uw instead of computing one from glass and frame.
    // Here the closed share comes from ORETAPPARELLE, 12/24 = 0.5, not from FSHUT.
    imposta(infissi, {{"TIPOCALCOLOTELAIO", 3}, {"CONDUTTIVITATERMICA", 2.0}, {"CONSIDERATAPPARELLE", true},
                      {"PERMEABILITAARIATAPP", "Bassa"}, {"TIPOTAPPARELLE", "Alluminio"}, {"ORETAPPARELLE", 12}});
    calcola();
    EXPECT_DOUBLE_EQ(v(infissi, "CONDUTTIVITATERMICA"), 2.0);
    // 1.05 × 25 × 1.7692, not 1.05 × 25 × 1/(0.15·12/24 + 1/2)
    EXPECT_NEAR(v(elementi, "DISPERSIONEUNITARIA"), 1.05 * 25 * (1.0 + 0.5 / 0.65), 0.005);
    // The same rows run again without shutters: the resistance stored by the first run must no
    // longer count, and the loss goes back to 1.05·25·2.0 = 52.5 W/m².
    imposta(infissi, {{"CONSIDERATAPPARELLE", false}});
    calcola();
    EXPECT_NEAR(v(elementi, "DISPERSIONEUNITARIA"), 1.05 * 25 * 2.0, 0.005);
}

TEST_F(ElementoInfisso, PassaggioDiRiferimento)
{
    // The curtains are set so that the checks can tell whether the reference pass leaves them out.
    imposta(elementi, {{"FATTORETENDAGGI", 0.7}});
    calcola(QStringLiteral("_2021"), 0.5);
    EXPECT_DOUBLE_EQ(v(infissi, "CONDUTTIVITATERMICA_2021"), 1.4 / 0.5);  // zone E, divided by b
    // In this pass the element's loss follows the reference U, 2.8·25 = 70 W/m², not the real
    // window's 69.
    EXPECT_NEAR(v(elementi, "DISPERSIONEUNITARIA"), 2.8 * 25, 0.005);
    EXPECT_NEAR(v(infissi, "CONDUTTIVITATERMICA"), kUw, 0.0005);  // the real window is still computed
    // south: the reference solar transmittance, curtains ignored
    EXPECT_DOUBLE_EQ(v(elementi, "TRASMISSIONESOLARETOTALE"), 0.35);
    EXPECT_NEAR(v(elementi, "AREAEFFETTIVASOLEGGIATA"), 0.77 * 1.680 * 0.35, 1e-3);

    // north keeps the glass's transmittance and its curtains (north has no movable shading in use)
    imposta(elementi, {{"ORIENTAMENTO", "Nord"}});
    // b = 0 means no correction, not a division by zero: the reference stays at 1.4.
    calcola(QStringLiteral("_2021"), 0);
    EXPECT_DOUBLE_EQ(v(infissi, "CONDUTTIVITATERMICA_2021"), 1.4);
    EXPECT_DOUBLE_EQ(v(elementi, "TRASMISSIONESOLARETOTALE"), 0.67);
    EXPECT_NEAR(v(elementi, "AREAEFFETTIVASOLEGGIATA"), 0.77 * 1.680 * 0.67, 1e-3);
}

TEST_F(ElementoInfisso, ConfiniInterni)
{
    // te is the expected design temperature beyond the window, dtGen the difference that drives
    // January's loss. They part for the unheated zone: 20 − 5 = 15 K by design, but (20 + 2)·0.6 =
    // 13.2 K in January, since btr scales the difference to the outdoor air.
    struct Caso { const char *orientamento; bool interna; qint64 confine; double te; double dtGen; bool infrarosso; };
    const Caso casi[] = {
        {"Parete Interna", false, 0, 20, 0, false},            // category 22: no difference at all
        {"Sud", true, altraZona, 18, 2, false},                // another zone
        {"Sud", true, nonRiscaldata, 5, (20 + 2) * 0.6, false}, // unheated zone by its btr
        {"Sud", true, 999, 20, 0, false},                      // unknown boundary: internal (22)
    };
    for (const Caso &c : casi) {
        // The cases share one row, so orientation, internal flag and boundary are all rewritten
        // each time.
        imposta(elementi, {{"ORIENTAMENTO", c.orientamento}, {"PARETEINTERNA", c.interna}, {"CONFINE", c.confine}});
        calcola();
        EXPECT_DOUBLE_EQ(v(infissi, "TEMPERATURAESTERNA"), c.te) << c.orientamento << c.confine;
        EXPECT_DOUBLE_EQ(v(infissi, "DELTATEMPERATURE"), 20 - c.te);
        // The loss per kelvin is a loss divided by the temperature difference. Where that
        // difference is 0 the result must be exactly 0, not a NaN that would spread to the monthly
        // losses.
        const double perK = v(elementi, "DISPERSIONE_PER_K");
        EXPECT_NEAR(v(elementi, "DISP_TRASMISSIONE_GEN"), perK * c.dtGen, 1e-3) << c.confine;
        EXPECT_EQ(v(elementi, "DISPERSIONETOTINFRAROSSA"), 0.0);
        if (c.te == 20)
            EXPECT_EQ(perK, 0.0);
        // The calculation leaves the element in edit, so it is posted before the next case.
        elementi.post();
    }
}

TEST_F(ElementoInfisso, FinestraDellArchivioSenzaElemento)
{
    // With no element to take them from, the dimensions and the surface coefficients have to be in
    // the window's own row.
    imposta(infissi, {{"ALTEZZAINFISSO", 1400}, {"LARGHEZZAINFISSO", 1200}, {"ADDUTTANZAINTERNA", 7.7},
                      {"ADDUTTANZAESTERNA", 25}});
    CalcolaElementoInfisso(infissi, nullptr, edificio, kHe, kThetaE, 45, 0, nullptr, contesto, QString(), 0);
    EXPECT_FALSE(infissi.editing());
    EXPECT_NEAR(v(infissi, "SUPERFICIEVETRO"), 1.2896, 0.0005);
    EXPECT_NEAR(v(infissi, "CONDUTTIVITATERMICA"), kUw, 0.0005);
    EXPECT_DOUBLE_EQ(v(infissi, "SUPERFICIEINFISSO"), 1.68);
    // No element is written, so its handlers are neither detached nor attached.
    EXPECT_TRUE(gestori.empty());
}

// Without the archive set every gap, frame and panel would read as missing: a caller that
// forgets it is stopped, not given a window without its archive values.
TEST_F(ElementoInfisso, SenzaArchiviDelCalcoloEUnErroreDiProgrammazione)
{
    // Only the archive pointer is cleared. The null element and null project data are accepted in
    // the test above, so the exception comes from the archives.
    ContestoElementi senza = contesto;
    senza.archivi = nullptr;
    EXPECT_THROW(CalcolaElementoInfisso(infissi, nullptr, edificio, kHe, kThetaE, 45, 0, nullptr, senza, QString(), 0),
                 std::logic_error);
}

TEST_F(ElementoInfisso, InfissoDoppioCalcolatoDaiComponenti)
{
    // a single 6 mm pane in a metal frame without thermal break outside, 50 mm of air between
    imposta(infissi, {{"INFISSODOPPIO", true}, {"NUMEROANTEEXT", 1}, {"DIMTELAIOSUPERIOREEXT", 80},
                      {"DIMTELAIOINFERIOREEXT", 80}, {"DIMTELAIOLATERALEEXT", 80}, {"TIPOVETROEXT", "Singolo"},
                      {"DIMVETROINTERNOEXT", 6}, {"MATERIALETELAIOEXT", 4}, {"SPESSOREINTERCAPEDINE", 50},
                      {"EMISSIVITASUPERFICIE", 1}});
    calcola();
    EXPECT_TRUE(descrizioniErrori().isEmpty()) << descrizioniErrori().join('\n').toStdString();
    // The pane is 0.006 m at 1 W/mK between the two surface resistances: 1/(0.006 + 0.1299 + 0.04)
    // = 5.686.
    const double ugEsterno = std::round(1 / (0.006 + 1 / 7.7 + 1 / kHe) * 1000) / 1000;
    EXPECT_DOUBLE_EQ(v(infissi, "COEFTRASMITTANZAVETROEXT"), ugEsterno);
    EXPECT_DOUBLE_EQ(v(infissi, "COEFTRASMITTANZATELAIOEXT"), 5.9);
    EXPECT_EQ(v(infissi, "TRASMITTANZADISTANZIAVETROEXT"), 0.0);
    // A single pane has no spacer, so the edge term drops out: Ue is about 5.736.
    const double ue = (1.290 * ugEsterno + 0.390 * 5.9) / 1.680;
    EXPECT_NEAR(v(infissi, "TRASMITTANZATOTALEINFISSOEXT"), ue, 0.0005);
    // The two windows add up in series. The inner surface resistance of the outer one and the
    // outer surface resistance of the inner one are taken off, because the 0.17 of the air gap
    // replaces them: the result is about 1.863.
    EXPECT_NEAR(v(infissi, "CONDUTTIVITATERMICA"), 1 / (1 / ue - 1 / 7.7 + 0.17 - 1 / kHe + 1 / kUw), 0.001);
    // Glass alone: 0.014 is the 6 + 4 + 4 mm of panes at 1 W/mK, and 0.173 the gas gap inside the
    // double glazing.
    EXPECT_NEAR(v(infissi, "TRASMITTANZATOTALEVETRI"), 1 / (1 / kHe + 0.014 + 0.173 + 0.17 + 1 / 7.7), 0.0005);
}

// Transmission, U·A and the extra flow towards the sky take the whole element, opaque panel
// included (EN ISO 10077-1: Aw = Ag + Af + Ap); the sun enters through the glass alone.
TEST_F(ElementoInfisso, IlPannelloOpacoEParteDellAreaDellInfisso)
{
    struct Caso {
        const char *nome;
        int larghezza, altezza, telaio, telaioInferiore, altezzaOpaco;
        bool vetro;             // glass by its components, else a door declared by its Uw
        double aw, ag;          // m², by hand from the dimensions
    };
    // In the door the panel fills the whole opening (1000 − 2·90 by 2200 − 90), so no glass is
    // left. In the French window the opening is 1.04 × 2.04 m, of which the panel takes 1.04 ×
    // 0.60.
    const Caso casi[] = {
        // the entrance door: frame 90 mm at the top and sides, none below, a panel 2110 × 820 mm
        {"portoncino", 1000, 2200, 90, 0, 2110, false, 2.20, 0.0},
        // a French window with a panel 600 mm high at its foot: frame 0.5184, panel 0.6240 m²
        {"porta finestra", 1200, 2200, 80, 80, 600, true, 2.64, 2.64 - 0.5184 - 0.6240},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        imposta(elementi, {{"DIMENSIONE", c.larghezza / 1000.0}, {"ALTEZZA", c.altezza / 1000.0}});
        imposta(infissi, {{"ALTEZZAOPACO", c.altezzaOpaco}, {"DIMTELAIOSUPERIORE", c.telaio},
                          {"DIMTELAIOLATERALE", c.telaio}, {"DIMTELAIOINFERIORE", c.telaioInferiore},
                          {"TIPOCALCOLOVETRO", c.vetro ? 1 : 3}, {"TIPOCALCOLOTELAIO", c.vetro ? 1 : 3}});
        // Computed from its parts, the window needs a structure for its panel; the door's declared
        // Uw already covers frame and panel together.
        if (c.vetro)
            imposta(infissi, {{"CODICEPANNELLOOPACO", "STR.010"}});
        else
            imposta(infissi, {{"CONDUTTIVITATERMICA", 1.371}});
        calcola();
        EXPECT_TRUE(descrizioniErrori().isEmpty()) << descrizioniErrori().join('\n').toStdString();
        EXPECT_NEAR(v(infissi, "SUPERFICIEVETRO") + v(infissi, "SUPERFICIETELAIO") + v(infissi, "SUPERFICIEOPACO"),
                    c.aw, 1e-3);
        EXPECT_NEAR(v(infissi, "SUPERFICIEVETRO"), c.ag, 1e-3);
        const double u = v(infissi, "CONDUTTIVITATERMICA");
        if (!c.vetro)
            EXPECT_DOUBLE_EQ(u, 1.371);
        EXPECT_NEAR(v(elementi, "CENED_HT"), u * c.aw, 0.005);
        EXPECT_NEAR(v(elementi, "DISPERSIONE_PER_K"), u * c.aw, 0.005);  // the same H
        EXPECT_NEAR(v(elementi, "DISPERSIONETOTINFRAROSSA"), Infrarosso(c.aw, u), 0.005);
        // the glazed fraction of the whole element, so that the sunlit area is the glass's
        EXPECT_DOUBLE_EQ(v(infissi, "FATTORETELAIO"), std::round(c.ag / c.aw * 100) / 100);
        // The glazed fraction is rounded to two decimals and so may be off by 0.005, which sets
        // the tolerance. For the French window 0.5673 becomes 0.57, giving 1.008 m² against 1.003.
        EXPECT_NEAR(v(elementi, "AREAEFFETTIVASOLEGGIATA"), c.ag * 0.67, 0.005 * c.aw * 0.67);
    }
}
