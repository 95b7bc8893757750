/*
 * Splits the rectangle of a window into frame, opaque panel and glass, and stores the areas and
 * perimeters on its row. CalcolaGeometriaInfisso reads the dimensions, passes them to the pure
 * function CalcolaGeometria and converts the result. The arithmetic stays in millimetres until the
 * fields are written in m² and m.
 */
#include "calc/routines/windows/geometria_infisso.h"

#include "calc/routines/windows/componenti_infisso.h"

#include "platform/db/table.h"

// Two sashes, 1200 wide by 1500 high, with a 70 frame and a 100 mullion: the sides are 1360 high,
// the frame is 168000 + 326400 = 494400 mm², and the glass is 1800000 - 494400 = 1305600 mm².
GeometriaInfisso CalcolaGeometria(const DimensioniInfisso &d)
{
    GeometriaInfisso g;
    const int n = d.numeroAnte;
    const int montanti = n > 1 ? n - 1 : 0;  // central mullions between the sashes

    // frame: top and bottom over the whole width, the sides and mullions over the height between
    const double altezzaLati = d.altezza - d.sopraluceAltezza - d.telaioSuperiore - d.telaioInferiore;
    double lati = 2 * altezzaLati * d.telaioLaterale + altezzaLati * d.telaioCentrale * montanti;
    g.areaTelaio = d.larghezza * d.telaioSuperiore + d.larghezza * d.telaioInferiore + lati;
    // Clear width between the sides and mullions, 1200 - 140 - 100 = 960 in the example. Crossbars
    // and the rail above the panel run over this width only, so their crossings with the uprights
    // are not counted twice.
    const double luce = d.larghezza - 2 * d.telaioLaterale - d.telaioCentrale * montanti;
    g.areaTelaio += luce * d.dimTraverse * d.numTraverse + luce * d.telaioSopraOpaco;
    const bool sopraluce = d.sopraluceAltezza > 0;
    if (sopraluce) {
        // The transom's horizontals fit between its sides, which take its full height. That height
        // was already taken off altezzaLati, so the two frames do not overlap.
        const double x = d.larghezza - 2 * d.sopraluceTelaioLaterale;
        g.areaTelaio += x * d.sopraluceTelaioSuperiore + x * d.sopraluceTelaioInferiore
                        + 2 * d.sopraluceAltezza * d.sopraluceTelaioLaterale;
    }

    // opaque panel at the foot of each sash; no panel, no panel edge
    const double anta = n >= 1 ? luce / n : luce;
    const int ante = n > 1 ? n : 1;
    if (d.altezzaOpaco > 0) {
        g.perimetroOpaco = (2 * d.altezzaOpaco + 2 * anta) * ante;
        g.areaOpaco = d.altezzaOpaco * anta * ante;
    }

    // The glass is what remains, so this must come after every addition to the frame and panel
    // areas.
    g.areaVetro = d.altezza * d.larghezza - g.areaTelaio - g.areaOpaco;
    const double altezzaVetro = d.altezza - d.telaioInferiore - d.telaioSuperiore - d.dimTraverse * d.numTraverse
                                - d.sopraluceAltezza - d.altezzaOpaco - d.telaioSopraOpaco;
    // Each sash has two vertical edges, and each crossbar adds two horizontal edges to the top and
    // bottom ones. In the example 2·1360·2 + 960·2 = 7360 mm, the same as two panes of 480 by
    // 1360.
    g.perimetroVetro = 2 * altezzaVetro * n + luce * (2 * d.numTraverse + 2);
    if (sopraluce)
        g.perimetroVetro += 2 * (d.larghezza - 2 * d.sopraluceTelaioLaterale)
                            + 2 * (d.sopraluceAltezza - d.sopraluceTelaioSuperiore - d.sopraluceTelaioInferiore);
    return g;
}

DimensioniInfisso LeggiDimensioniInfisso(int finestra, db::Table &infisso)
{
    // Frame fields are looked up per window through CampoFinestra, while overall size and panel
    // height have a single field that serves whichever window is asked for.
    const auto v = [&](const char *nome) { return infisso.field(CampoFinestra(nome, finestra)).asDouble(); };
    const auto comune = [&](const char *nome) { return infisso.field(QLatin1String(nome)).asDouble(); };
    DimensioniInfisso d;
    d.altezza = comune("ALTEZZAINFISSO");
    d.larghezza = comune("LARGHEZZAINFISSO");
    d.altezzaOpaco = comune("ALTEZZAOPACO");
    d.sopraluceAltezza = v("SOPRALUCEALTEZZA");
    d.telaioSuperiore = v("DIMTELAIOSUPERIORE");
    d.telaioInferiore = v("DIMTELAIOINFERIORE");
    d.telaioLaterale = v("DIMTELAIOLATERALE");
    d.telaioCentrale = v("DIMTELAIOCENTRALE");
    d.numeroAnte = int(infisso.field(CampoFinestra("NUMEROANTE", finestra)).asInteger());
    d.dimTraverse = v("DIMTRAVERSE");
    d.numTraverse = int(infisso.field(CampoFinestra("NUMTRAVERSE", finestra)).asInteger());
    d.telaioSopraOpaco = v("DIMTELAIOSUPOPACO");
    d.sopraluceTelaioLaterale = v("SOPRALUCEDIMTELAIOLAT");
    d.sopraluceTelaioInferiore = v("SOPRALUCEDIMTELAIOINF");
    d.sopraluceTelaioSuperiore = v("SOPRALUCEDIMTELAIOSUP");
    return d;
}

void CalcolaGeometriaInfisso(int finestra, db::Table &infisso, bool posta)
{
    const GeometriaInfisso g = CalcolaGeometria(LeggiDimensioniInfisso(finestra, infisso));

    // All five results are written every time, so a panel that has been removed overwrites its old
    // area and perimeter with 0. With `posta` false the row stays in edit state, for the caller to
    // post.
    infisso.edit();
    infisso.field(CampoFinestra("SUPERFICIEVETRO", finestra)).setDouble(g.areaVetro / 1e6);
    infisso.field(CampoFinestra("SUPERFICIETELAIO", finestra)).setDouble(g.areaTelaio / 1e6);
    infisso.field(CampoFinestra("PERIMETROVETRO", finestra)).setDouble(g.perimetroVetro / 1000);
    infisso.field(CampoFinestra("SUPERFICIEOPACO", finestra)).setDouble(g.areaOpaco / 1e6);
    infisso.field(CampoFinestra("PERIMETROOPACO", finestra)).setDouble(g.perimetroOpaco / 1000);
    if (posta)
        infisso.post();
}
