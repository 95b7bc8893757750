/*
 * Checks the window routines from geometry through glass, frame, spacer and shutters to the
 * transmittance of the whole window. The pure geometry works on a struct in millimetres, while the
 * other routines mostly read columns of the current row of infissi and write their result back to
 * it, where the next routine finds it. This makes the order matter: air gaps come before glass,
 * and glass, frame and spacer before the whole window. Columns ending in EXT belong to the
 * external window. An archive entry that is missing gives 0 and adds one row to the error list.
 */
#include "calc/routines/windows/componenti_infisso.h"
#include "calc/routines/windows/geometria_infisso.h"
#include "../archivi_prova.h"

#include <gtest/gtest.h>

namespace {

// A 1200 × 1400 mm single-sash window with 80 mm frames all round.
DimensioniInfisso Finestra1200x1400()
{
    DimensioniInfisso d;
    d.altezza = 1400;
    d.larghezza = 1200;
    d.telaioSuperiore = d.telaioInferiore = d.telaioLaterale = 80;
    d.numeroAnte = 1;
    return d;
}

} // namespace

TEST(GeometriaInfisso, FinestraAUnaAnta)
{
    const GeometriaInfisso g = CalcolaGeometria(Finestra1200x1400());
    // Top and bottom rails take the full 1200 mm, and the sides only the 1400 − 160 = 1240 between
    // them, so the corners are not counted twice.
    EXPECT_DOUBLE_EQ(g.areaTelaio, 1200.0 * 80 * 2 + 1240.0 * 80 * 2);  // 390 400 mm²
    EXPECT_DOUBLE_EQ(g.areaVetro, 1200.0 * 1400 - 390400);             // 1 289 600 mm²
    EXPECT_DOUBLE_EQ(g.perimetroVetro, 2 * 1240.0 + 2 * 1040);         // 4.56 m
    EXPECT_EQ(g.areaOpaco, 0.0);
    EXPECT_EQ(g.perimetroOpaco, 0.0);
}

TEST(GeometriaInfisso, DueAnteConTraversoPannelloESopraluce)
{
    DimensioniInfisso d;
    d.altezza = 2400;
    d.larghezza = 1500;
    d.telaioSuperiore = 80;
    d.telaioInferiore = 100;
    d.telaioLaterale = 70;
    d.telaioCentrale = 110;
    d.numeroAnte = 2;
    d.dimTraverse = 60;
    d.numTraverse = 1;
    d.altezzaOpaco = 500;
    d.telaioSopraOpaco = 50;
    d.sopraluceAltezza = 400;
    d.sopraluceTelaioLaterale = 60;
    d.sopraluceTelaioSuperiore = 50;
    d.sopraluceTelaioInferiore = 40;
    const GeometriaInfisso g = CalcolaGeometria(d);
    // sides and mullion over 2400 − 400 − 80 − 100 = 1820; clear width 1500 − 140 − 110 = 1250
    const double telaio = 1500 * 80 + 1500 * 100 + 2 * 1820 * 70 + 1820 * 110 + 1250 * 60 + 1250 * 50
                          + 1380 * 50 + 1380 * 40 + 2 * 400 * 60;
    // The main frame has its rails across the full width, while the transom light has its posts
    // over the full 400 mm and rails of 1500 − 120 = 1380 between them. The sum is 1 034 700 mm².
    EXPECT_DOUBLE_EQ(g.areaTelaio, telaio);
    // The clear width of 1250 is shared by two sashes, which makes each panel 625 wide and 500
    // high.
    EXPECT_DOUBLE_EQ(g.areaOpaco, 500.0 * 625 * 2);
    EXPECT_DOUBLE_EQ(g.perimetroOpaco, (2 * 500.0 + 2 * 625) * 2);
    // Glass is what frame and panels leave over: 3 600 000 − 1 034 700 − 625 000 = 1 940 300 mm².
    // In the perimeter below, the crossbar splits the glass of each sash in two, so the width of
    // 1250 is counted four times and not twice.
    EXPECT_DOUBLE_EQ(g.areaVetro, 2400.0 * 1500 - telaio - 625000);
    // glass 2400 − 100 − 80 − 60 − 400 − 500 − 50 = 1210 high per sash, plus the transom light
    EXPECT_DOUBLE_EQ(g.perimetroVetro, 2 * 1210.0 * 2 + 1250 * 4 + 2 * 1380 + 2 * (400 - 50 - 40));
}

class ComponentiInfisso : public ArchiviProva {};

TEST_F(ComponentiInfisso, GeometriaSullaRigaDellaFinestraScelta)
{
    nuovoInfisso({{"ALTEZZAINFISSO", 1400}, {"LARGHEZZAINFISSO", 1200}, {"NUMEROANTEEXT", 1},
                  {"DIMTELAIOSUPERIOREEXT", 80}, {"DIMTELAIOINFERIOREEXT", 80}, {"DIMTELAIOLATERALEEXT", 80}});
    // The first argument chooses the columns with the EXT ending for both input and output, and
    // the row must not be left in edit mode afterwards.
    CalcolaGeometriaInfisso(kFinestraEsterna, infissi, true);
    EXPECT_FALSE(infissi.editing());
    // Areas go from mm² to m² and lose their fourth decimal, so 1.2896 is kept as 1.290. Comparing
    // more tightly than 0.0005 would fail.
    EXPECT_NEAR(v(infissi, "SUPERFICIETELAIOEXT"), 0.3904, 0.0005);  // stored with three decimals
    EXPECT_NEAR(v(infissi, "SUPERFICIEVETROEXT"), 1.2896, 0.0005);
    EXPECT_DOUBLE_EQ(v(infissi, "PERIMETROVETROEXT"), 4.56);
    EXPECT_EQ(v(infissi, "SUPERFICIEVETRO"), 0.0);  // the internal window is untouched
}

TEST_F(ComponentiInfisso, VetroDoppioETriplo)
{
    nuovoInfisso({{"TIPOVETRO", "Doppio"}, {"DIMVETROINTERNO", 4}, {"DIMVETROMEDIANO", 4}, {"DIMVETROESTERNO", 4},
                  {"TIPOGASINTERCAPVETRO1", 1}, {"DIMINTERCAPVETRO1", 16}, {"EMISSIVITAINTERCAPVETRO1", 1},
                  {"TIPOGASINTERCAPVETRO2", 2}, {"DIMINTERCAPVETRO2", 12}, {"EMISSIVITAINTERCAPVETRO2", 4}});
    // Both gaps have to be calculated before the glass, because CalcolaTrasmittanzaVetro gets no
    // archive and can only use the resistances already in the row.
    EXPECT_DOUBLE_EQ(CalcolaResistenzaIntercapedineVetro(1, infissi, false, archivi, errori.get()), 0.173);
    EXPECT_DOUBLE_EQ(CalcolaResistenzaIntercapedineVetro(2, infissi, true, archivi, errori.get()), 0.5);
    // 4/16/4: 1/(0.173 + 0.008 + 1/7.7 + 1/25)
    EXPECT_NEAR(CalcolaTrasmittanzaVetro(infissi, kFinestraInterna, true, 7.7, 25), 2.850, 0.0005);
    EXPECT_NEAR(1 / (0.173 + 0.008 + 1 / 7.7 + 0.04), 2.850, 0.0005);

    // The longer name still counts as triple glass: three panes make 0.012 and the second gap adds
    // 0.5, for about 1.170.
    imposta(infissi, {{"TIPOVETRO", "Triplo con pellicola riflettente"}});
    EXPECT_NEAR(CalcolaTrasmittanzaVetro(infissi, kFinestraInterna, true, 7.7, 25),
                1 / (0.173 + 0.5 + 0.012 + 1 / 7.7 + 0.04), 0.0005);
    imposta(infissi, {{"TIPOVETRO", "Singolo"}});
    // Single glass uses the inner pane alone. The gap resistances are still in the row but must
    // not be added.
    EXPECT_NEAR(CalcolaTrasmittanzaVetro(infissi, kFinestraInterna, true, 7.7, 25), 1 / (0.004 + 1 / 7.7 + 0.04), 0.0005);
    imposta(infissi, {{"TIPOVETRO", "Vetrocamera"}});  // unknown kind: surface resistances only
    // An external conductance of 0 leaves its term out instead of dividing by zero, so the result
    // is the internal 7.7 itself.
    EXPECT_NEAR(CalcolaTrasmittanzaVetro(infissi, kFinestraInterna, true, 7.7, 0), 7.7, 0.0005);
    EXPECT_TRUE(descrizioniErrori().isEmpty());

    // a gap the archive does not list reads 0 and is reported
    imposta(infissi, {{"DIMINTERCAPVETRO1", 15}});
    EXPECT_EQ(CalcolaResistenzaIntercapedineVetro(1, infissi, true, archivi, errori.get()), 0.0);
    // The missing gap is the first error of the test, so the count also shows that a lookup adds a
    // single row.
    EXPECT_EQ(descrizioniErrori().size(), 1);
}

TEST_F(ComponentiInfisso, TrasmittanzaDelTelaioPerMateriale)
{
    struct Caso { int materiale; int sezione; int d1, d2, d3, d4; double adi, ade, afi, afe; double uf; };
    // The 5.9 already contains surface resistances of 0.17 in total. They are taken out and
    // replaced by the given 1/8 and 1/25, which yields about 6.08. With four equal areas the
    // ratios between them have no effect.
    const double equivalente = 1 / (1.0 / 8 + (1 / 5.9 - 0.17) + 1.0 / 25);
    const Caso casi[] = {
        {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5.9},             // no developed areas
        {4, 0, 0, 0, 0, 0, 0.2, 0.2, 0.2, 0.2, equivalente},
        {3, 0, 20, 0, 0, 0, 0, 0, 0, 0, 3.8},            // thermal break from the archive
        {3, 0, 24, 0, 0, 0, 0, 0, 0, 0, 3.56},           // interpolated
        {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.8},
        {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.2},
        {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.0},
        {1, 2, 60, 80, 0, 0, 0, 0, 0, 0, 1.8},           // (60 + 80)/2 = 70 mm
        {1, 4, 40, 40, 40, 0, 0, 0, 0, 0, 1.9},          // three depths halved: 60 mm
        {1, 6, 50, 50, 50, 50, 0, 0, 0, 0, 1.5},         // four depths halved: 100 mm
    };
    for (const Caso &c : casi) {
        // A new row for each case keeps the depths and areas of the previous one from leaking into
        // the next.
        nuovoInfisso({{"MATERIALETELAIO", c.materiale}, {"TIPOTELAIO", c.sezione}, {"TIPOTELAIODIM1", c.d1},
                      {"TIPOTELAIODIM2", c.d2}, {"TIPOTELAIODIM3", c.d3}, {"TIPOTELAIODIM4", c.d4},
                      {"TELAIOAREA_ADI", c.adi}, {"TELAIOAREA_ADE", c.ade}, {"TELAIOAREA_AFI", c.afi},
                      {"TELAIOAREA_AFE", c.afe}});
        EXPECT_NEAR(CalcolaTrasmittanzaTelaio(kFinestraInterna, infissi, true, 8, 25, archivi, errori.get()), c.uf, 0.0005)
            << c.materiale << "/" << c.sezione;
    }
    // Checked before the cases below, so that the single error counted at the end can only come
    // from them.
    EXPECT_TRUE(descrizioniErrori().isEmpty());

    // The stored 1.7 comes back and nothing is reported, unlike a known material whose thickness
    // is missing from the archive.
    nuovoInfisso({{"MATERIALETELAIO", 9}, {"COEFTRASMITTANZATELAIO", 1.7}});  // unknown material: kept
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaTelaio(kFinestraInterna, infissi, true, 8, 25, archivi, errori.get()), 1.7);
    nuovoInfisso({{"MATERIALETELAIO", 2}, {"TIPOTELAIO", 1}, {"TIPOTELAIODIM1", 60}, {"TIPOTELAIODIM2", 60}});
    EXPECT_EQ(CalcolaTrasmittanzaTelaio(kFinestraInterna, infissi, true, 8, 25, archivi, errori.get()), 0.0);
    EXPECT_EQ(descrizioniErrori().size(), 1);  // soft wood missing from the archive
}

TEST_F(ComponentiInfisso, DistanziatoreEChiusureOscuranti)
{
    struct Distanziatore { const char *vetro; int materiale; double psi; };
    // A reflective film raises the value by 0.02: material 3 goes from 0.06 to 0.08 and material 4
    // from 0.0 to 0.02. Single glass has no spacer and stays at 0, with or without film.
    const Distanziatore distanziatori[] = {
        {"Doppio", 3, 0.06}, {"TRIPLO", 4, 0.0}, {"Doppio", 7, 0.04},
        {"Doppio con pellicola riflettente", 3, 0.08}, {"Triplo con pellicola riflettente", 4, 0.02},
        {"Doppio con pellicola riflettente", 1, 0.06}, {"Singolo", 3, 0.0}, {"Singolo con pellicola riflettente", 1, 0.0},
    };
    for (const Distanziatore &c : distanziatori) {
        nuovoInfisso({{"TIPOVETROEXT", c.vetro}, {"MATERIALETELAIOEXT", c.materiale}});
        EXPECT_DOUBLE_EQ(CalcolaPonteTermicoDistanziatore(kFinestraEsterna, infissi, true), c.psi) << c.vetro;
        // One value serves two edges, so it is written for the glass and for the opaque panel
        // alike.
        EXPECT_DOUBLE_EQ(v(infissi, "TRASMITTANZADISTANZIAVETROEXT"), c.psi);
        EXPECT_DOUBLE_EQ(v(infissi, "TRASMITTANZADISTANZIAOPACOEXT"), c.psi);
    }

    struct Chiusura { bool considera; const char *permeabilita; const char *tipo; double deltaR; };
    // A shutter that is not to be considered adds nothing, even when it is tight. One without a
    // stated permeability still adds 0.12.
    const Chiusura chiusure[] = {
        {true, "Media", "Legno (25 a 30 mm)", 0.22}, {true, "A tenuta", "Alluminio", 0.1795},
        {true, "Bassa", "Legno e plastica con schiuma", 0.26}, {true, "alta", "legno e plastica senza schiuma", 0.12},
        {true, "Molto elevata", "Legno (25 a 30 mm)", 0.08}, {true, "", "Alluminio", 0.12},
        {false, "A tenuta", "Alluminio", 0.0},
    };
    // The value of 0.1795 lies halfway between two stored decimals, so the tolerance has to be
    // slightly more than 0.0005.
    for (const Chiusura &c : chiusure) {
        nuovoInfisso({{"CONSIDERATAPPARELLE", c.considera}, {"PERMEABILITAARIATAPP", c.permeabilita},
                      {"TIPOTAPPARELLE", c.tipo}});
        // the field keeps three decimals (0.1795 is stored as 0.180)
        EXPECT_NEAR(CalcolaResistenzaAggiuntivaTapparelle(infissi, true), c.deltaR, 0.00051) << c.permeabilita << c.tipo;
    }
}

// Tests the whole window apart from its components: the rows are filled directly with the areas
// and transmittances that the other routines would have stored.
class TrasmittanzaInfisso : public ArchiviProva {
protected:
    // The 1200 × 1400 window with "Doppio" glass, a PVC frame of three chambers and its spacer.
    void finestra()
    {
        // TIPOCALCOLOTELAIO 1 asks for the weighting by areas, while 3 takes the value given by
        // the producer.
        nuovoInfisso({{"SUPERFICIEVETRO", 1.2896}, {"SUPERFICIETELAIO", 0.3904}, {"PERIMETROVETRO", 4.56},
                      {"COEFTRASMITTANZAVETRO", 2.850}, {"COEFTRASMITTANZATELAIO", 2.0},
                      {"TRASMITTANZADISTANZIAVETRO", 0.04}, {"TIPOCALCOLOTELAIO", 1},
                      {"TRASMISSIONESOLAREVETRO", 0.67}});
    }
};

TEST_F(TrasmittanzaInfisso, FinestraSingolaPerAreeENorma)
{
    finestra();
    // EN ISO 10077-1: Uw = (Ag·Ug + Af·Uf + lg·Ψg)/(Ag + Af), with the stored (three-decimal) areas
    const double ag = 1.290, af = 0.390, lg = 4.56;
    const double uw = (ag * 2.850 + af * 2.0 + lg * 0.04) / (ag + af);
    EXPECT_NEAR(CalcolaTrasmittanzaInfisso(infissi, QString(), true, 7.7, 25, archivi, errori.get()), uw, 0.0005);
    EXPECT_NEAR(uw, 2.761, 0.0005);
    // With a single window the total solar transmittance is simply that of the glass.
    EXPECT_DOUBLE_EQ(v(infissi, "TRASMISSIONESOLARETOTALE"), 0.67);
    EXPECT_FALSE(infissi.editing());

    // an opaque panel of the archive joins the weighting with its edge
    imposta(infissi, {{"CODICEPANNELLOOPACO", "STR.010"}, {"SUPERFICIEOPACO", 0.3}, {"PERIMETROOPACO", 2.2},
                      {"TRASMITTANZADISTANZIAOPACO", 0.04}});
    // The panel brings its area into both sums and its edge of 2.2 m into the upper one: 4.967 /
    // 1.98, about 2.509.
    EXPECT_NEAR(CalcolaTrasmittanzaInfisso(infissi, QString(), true, 7.7, 25, archivi, errori.get()),
                (ag * 2.850 + af * 2.0 + lg * 0.04 + 0.3 * 0.8 + 2.2 * 0.04) / (ag + af + 0.3), 0.0005);
    // The 0.8 comes from the archive entry named by the panel code and is written back into the
    // row.
    EXPECT_DOUBLE_EQ(v(infissi, "COEFTRASMITTANZAOPACO"), 0.8);

    // the reference pass takes the reference building's solar transmittance
    CalcolaTrasmittanzaInfisso(infissi, QStringLiteral("_2021"), true, 7.7, 25, archivi, errori.get());
    // The suffix replaces the 0.67 of the real glass with 0.35 in the row, so a later calculation
    // of the real window has to set it again.
    EXPECT_DOUBLE_EQ(v(infissi, "TRASMISSIONESOLARETOTALE"), 0.35);
    EXPECT_TRUE(descrizioniErrori().isEmpty());
}

TEST_F(TrasmittanzaInfisso, DatoDelProduttoreESenzaSuperfici)
{
    finestra();
    imposta(infissi, {{"TIPOCALCOLOTELAIO", 3}, {"CONDUTTIVITATERMICA", 1.3}});
    // The producer's value is returned as it stands, and the areas, still filled in, do not
    // matter.
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaInfisso(infissi, QString(), true, 7.7, 25, archivi, errori.get()), 1.3);
    imposta(infissi, {{"SUPERFICIEVETRO", 0}, {"SUPERFICIETELAIO", 0}});
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaInfisso(infissi, QString(), true, 7.7, 25, archivi, errori.get()), 1.3);
    // Without glass there is nothing for the sun to pass through, so this becomes 0 even though
    // the transmittance is given.
    EXPECT_EQ(v(infissi, "TRASMISSIONESOLARETOTALE"), 0.0);
    EXPECT_TRUE(descrizioniErrori().isEmpty());

    // without glass and frame and without a given value there is no transmittance to speak of
    imposta(infissi, {{"TIPOCALCOLOTELAIO", 1}});
    // The areas are the divisor of the weighting. Both are zero here, so the result is 0 and the
    // window is reported.
    EXPECT_EQ(CalcolaTrasmittanzaInfisso(infissi, QString(), true, 7.7, 25, archivi, errori.get()), 0.0);
    EXPECT_EQ(descrizioniErrori().size(), 1);
}

TEST_F(TrasmittanzaInfisso, InfissoDoppio)
{
    finestra();
    imposta(infissi, {{"INFISSODOPPIO", true}, {"SUPERFICIEVETROEXT", 1.2}, {"SUPERFICIETELAIOEXT", 0.48},
                      {"PERIMETROVETROEXT", 4.4}, {"COEFTRASMITTANZAVETROEXT", 5.7}, {"COEFTRASMITTANZATELAIOEXT", 2.2},
                      {"SPESSOREINTERCAPEDINE", 50}, {"EMISSIVITASUPERFICIE", 1}});
    // Leaves the resistance of the space between the windows in the row, where the calculation of
    // the whole window needs it.
    EXPECT_DOUBLE_EQ(CalcolaResistenzaIntercapedineInfisso(infissi, true, archivi, errori.get()), 0.17);
    const double ui = (1.290 * 2.850 + 0.390 * 2.0 + 4.56 * 0.04) / 1.680;
    // The external window has a perimeter but no spacer value, so its edge adds nothing: 7.896 /
    // 1.68 = 4.7.
    const double ue = (1.2 * 5.7 + 0.48 * 2.2) / 1.68;
    // EN ISO 10077-1: 1/(1/Ue − Rsi + Rs − Rse + 1/Ui)
    const double uw = 1 / (1 / ue - 1 / 7.7 + 0.17 - 1.0 / 25 + 1 / ui);
    // Each window's transmittance includes a resistance on both its faces, but the two faces
    // towards the air space are covered by the 0.17. One internal and one external resistance are
    // therefore taken off: 0.575 in total, or about 1.739.
    EXPECT_NEAR(CalcolaTrasmittanzaInfisso(infissi, QString(), true, 7.7, 25, archivi, errori.get()), uw, 0.001);
    // The two partial results stay in the row under their own names, apart from the returned value
    // for the pair.
    EXPECT_NEAR(v(infissi, "TRASMITTANZATOTALEINFISSO"), ui, 0.0005);
    EXPECT_NEAR(v(infissi, "TRASMITTANZATOTALEINFISSOEXT"), ue, 0.0005);

    // an external window without glass and frame counts for nothing but the air space
    imposta(infissi, {{"SUPERFICIEVETROEXT", 0}, {"SUPERFICIETELAIOEXT", 0}});
    // The term 1/Ue is left out rather than divided by zero, and the other terms add up to 0.3623,
    // or about 2.76.
    EXPECT_NEAR(CalcolaTrasmittanzaInfisso(infissi, QString(), true, 7.7, 25, archivi, errori.get()),
                1 / (0.17 - 1 / 7.7 - 1.0 / 25 + 1 / ui), 0.001);
    EXPECT_EQ(v(infissi, "TRASMITTANZATOTALEINFISSOEXT"), 0.0);
    EXPECT_TRUE(descrizioniErrori().isEmpty());

    // surface resistances that outweigh the windows leave no resistance: an error, not a division
    EXPECT_EQ(CalcolaTrasmittanzaInfisso(infissi, QString(), true, 1, 1, archivi, errori.get()), 0.0);
    // Resistances of 1 on both sides make the sum 0.17 − 2 + 0.362, which is negative. A negative
    // transmittance would make no sense, so the result is 0 with an error.
    EXPECT_EQ(descrizioniErrori().size(), 1);
}

TEST_F(TrasmittanzaInfisso, VetriDelleDueFinestre)
{
    // The resistances are entered by hand here, since the routine gets no archive and reads them
    // from the row.
    nuovoInfisso({{"INFISSODOPPIO", true}, {"TIPOVETRO", "Doppio"}, {"DIMVETROINTERNO", 4}, {"DIMVETROMEDIANO", 4},
                  {"RESISTENZAINTERCAPVETRO1", 0.173}, {"TIPOVETROEXT", "Singolo"}, {"DIMVETROINTERNOEXT", 6},
                  {"RESISTENZAINTERCAPEDINEINFISSO", 0.17}, {"COEFTRASMITTANZAVETRO", 2.85}});
    EXPECT_TRUE(CalcolaTrasmittanzaVetriInfissoDoppio(infissi, true, 7.7, 25));
    // The 0.014 covers three panes: 4 + 4 mm of the double glass and 6 mm of the external single
    // one. With the gap and the space between the windows the sum is 0.527, about 1.898.
    EXPECT_NEAR(v(infissi, "TRASMITTANZATOTALEVETRI"), 1 / (0.04 + 0.014 + 0.173 + 0.17 + 1 / 7.7), 0.0005);
    imposta(infissi, {{"INFISSODOPPIO", false}});
    EXPECT_TRUE(CalcolaTrasmittanzaVetriInfissoDoppio(infissi, true, 7.7, 25));
    // Without a second window the transmittance of the internal glass is copied over unchanged.
    EXPECT_DOUBLE_EQ(v(infissi, "TRASMITTANZATOTALEVETRI"), 2.85);
}

TEST_F(TrasmittanzaInfisso, FattoreDiEsposizioneDeiVetri)
{
    struct Caso { const char *vetro; bool doppio; const char *orientamento; double fattore; };
    // A direction of two words is looked up as two directions and averaged, so "Nord Ovest" gives
    // 0.91. A direction that is not listed, such as "Orizzontale", falls back to 0.9.
    const Caso casi[] = {
        {"Singolo", false, "Nord", 1.0},
        {"Doppio con pellicola riflettente", false, "SUD", 0.7},
        {"Doppio", false, "Ovest", 0.86},
        {"Doppio", false, "Nord Ovest", (0.96 + 0.86) / 2},  // the mean of the two, not N + W/2
        {"Doppio", false, "sud est", (0.7 + 0.86) / 2},
        {"Doppio", true, "Nord", 0.93},                        // a double window counts as triple
        {"Triplo", false, "Est", 0.8},
        {"Doppio", false, "Orizzontale", 0.9},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(LeggiFattoreEsposizioneVetro(1, QLatin1String(c.vetro), &esposizione, c.doppio,
                                                      QLatin1String(c.orientamento)),
                         c.fattore)
            << c.vetro << " " << c.orientamento;
    // The same default of 0.9 covers a first argument without entries and, on the next line, a
    // null archive pointer, so callers without an archive still get a usable factor.
    EXPECT_DOUBLE_EQ(LeggiFattoreEsposizioneVetro(7, QStringLiteral("Doppio"), &esposizione, false, QStringLiteral("Sud")), 0.9);
    EXPECT_DOUBLE_EQ(LeggiFattoreEsposizioneVetro(1, QStringLiteral("Doppio"), nullptr, false, QStringLiteral("Sud")), 0.9);
}
