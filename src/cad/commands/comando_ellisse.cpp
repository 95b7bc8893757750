// The ellipse command: centre, end of the major axis, then a point whose distance from the
// centre is the minor radius. State: PrimoPunto the centre, UltimoPunto the axis end,
// PuntoCursore the point that follows the cursor (the axis end, then the minor point).

#include "cad/commands/comandi_disegno.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/ellisse.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"

namespace cad {



// Ratio of minor to major radius, taken from the three points of the state. The minor radius is
// the plain distance of PuntoCursore from the centre, so that point need not lie square to the
// axis. Centre (0,0), axis end (4,0) and cursor (0,3) give 3 / 4 = 0.75; a cursor at (6,0) gives
// 1.5, since nothing here limits the ratio to 1.
double ComandiDisegno::rapportoEllisse() const
{
    const DatiComando &c = ctx_.Comando;
    const double r1 = Distanza2D(c.PrimoPunto.Est, c.PrimoPunto.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord);
    const double r2 = Distanza2D(c.PrimoPunto.Est, c.PrimoPunto.Nord, c.PuntoCursore.Est, c.PuntoCursore.Nord);
    // An axis shorter than the tolerance has no usable length to divide by, so the ratio falls
    // back to that of a circle.
    if (r1 < ctx_.TolleranzaGeometrica)
        return 1;
    return DividiSicuro(r2, r1, 1, ctx_.Impostazioni.DivisionBy0);
}

// The rubber figures of the step: the line to the cursor point, and at step 2 the ellipse.
void ComandiDisegno::figuraEllisse(Bersaglio *b)
{
    const DatiComando &c = ctx_.Comando;
    if (!b)
        return;
    // With the inverting pen a second identical call wipes the first. Callers therefore repeat the
    // old figure before they change Passo or one of the three points; otherwise a stale figure
    // would stay on the screen.
    DisegnaSegmento(*b, PennaInverti, tipo_linea::Continua, ctx_.LayerCorrente, 0, c.PuntoCursore.Est,
                    c.PuntoCursore.Nord, c.PrimoPunto.Est, c.PrimoPunto.Nord);
    // At step 1 the axis end still equals the centre, so there is no axis to draw an ellipse on.
    if (c.Passo == 2)
        DisegnaEllisse(*b, PennaInverti, tipo_linea::Continua, ctx_.LayerCorrente, c.PrimoPunto.Est, c.PrimoPunto.Nord,
                       c.UltimoPunto.Est - c.PrimoPunto.Est, c.UltimoPunto.Nord - c.PrimoPunto.Nord, rapportoEllisse(), 0,
                       kDuePi);
}

// Mouse and keyboard both end here, with PuntoCursore already set to the minor point and the
// rubber figures already erased.
void ComandiDisegno::creaEllisse(Bersaglio *b)
{
    DatiComando &c = stato();
    croce(b, c.PuntoCursore);
    penna(b, ctx_.ColoreCorrente);
    const Punto3D &p1 = c.PrimoPunto;
    const double r1 = Distanza2D(p1.Est, p1.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord);
    ctx_.Messaggi.ScriviMessaggio(testoLunghezza(r1));
    // The axis goes on as an offset from the centre, not as a point: centre (10,5) and end (14,5)
    // give ae = 4 and an = 0.
    const double ae = c.UltimoPunto.Est - p1.Est, an = c.UltimoPunto.Nord - p1.Nord, k = rapportoEllisse();
    // Shown in the layer's line type until the next regeneration.
    const int layer = ctx_.LayerCorrente;
    doppio(b, [&](Bersaglio &t) {
        DisegnaEllisse(t, PennaCopia, tipo_linea::DaLayer, layer, p1.Est, p1.Nord, ae, an, k, 0, kDuePi);
    });
    const int i = CreaEntitaEllisse(ctx_, layer, ctx_.TipoLineaCorrente, ctx_.ColoreCorrente, p1.Est, p1.Nord, p1.Quota,
                                    ae, an, p1.Quota, k, 0, kDuePi, 0, 0, QLatin1Char(' '), 0, codice_comando::Ellisse,
                                    ctx_.ContatoreUndo);
    NormalizzaEllisse(ctx_, i);
    RigaComando.clear();
    penna(b, kColoreBianco);
    // Codice is left alone, so with the step back at 0 the next point is taken as the centre of
    // another ellipse.
    c.Passo = 0;
    c.Elastico = false;
}

void ComandiDisegno::mouseEllisse(int x, int y, int pulsante, Bersaglio *b)
{
    DatiComando &c = stato();
    if (pulsante == 1) {
        if (c.Passo > 0 && c.Elastico) {
            penna(b, kColoreBianco);
            figuraEllisse(b);
        }
        annulla(b);
        return;
    }
    penna(b, kColoreBianco);
    if (c.Passo == 0) {
        const Punto3D p = puntoCliccato(x, y, -1, false);
        // With all three points equal the first rubber line has no length, and the next mouse move
        // has a defined figure to erase.
        c.PrimoPunto = c.UltimoPunto = c.PuntoCursore = p;
        c.Passo = 1;
        c.Elastico = true;
        croce(b, p);
        ecoMondo(p);
        figuraEllisse(b);
        richiesta(QStringLiteral("Inserire il raggio maggiore dell'ellisse:"), false);
        return;
    }
    if (c.Passo == 1) {
        // Erased while Passo is still 1 and the points are unchanged, so that exactly the line on
        // the screen is inverted.
        figuraEllisse(b);
        c.UltimoPunto = puntoCliccato(x, y, -1, false, c.PrimoPunto.Quota);
        croce(b, c.UltimoPunto);
        // The first rubber line after the click goes to the raw click position.
        c.PuntoCursore = {ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), c.PrimoPunto.Quota};
        // The step goes up before the redraw, so that the ellipse joins the line now and the next
        // erasing call covers both.
        c.Passo = 2;
        c.Elastico = true;
        figuraEllisse(b);
        ecoMondo(c.UltimoPunto);
        richiesta(QStringLiteral("Inserire il raggio minore:"), false);
        return;
    }
    figuraEllisse(b);
    c.PuntoCursore = puntoCliccato(x, y, -1, false, c.PrimoPunto.Quota);
    creaEllisse(b);
}

void ComandiDisegno::tastieraEllisse(int tasto, Bersaglio *b)
{
    DatiComando &c = stato();
    if (tasto == 27) {
        if (c.Passo > 0 && c.Elastico) {
            penna(b, kColoreBianco);
            figuraEllisse(b);
        }
        annulla(b);
        return;
    }
    const QString testo = RigaComando.trimmed();
    penna(b, kColoreBianco);
    if (c.Passo == 0) {
        Punto3D tal;
        const auto p = puntoDigitato(testo, &tal);
        if (!p) {
            rifiuta(kPuntoNonValido);
            return;
        }
        c.PrimoPunto = c.UltimoPunto = c.PuntoCursore = *p;
        c.Passo = 1;
        c.Elastico = true;
        croce(b, *p);
        ecoDigitato(tal);
        richiesta(QStringLiteral("Inserire il raggio maggiore dell'ellisse:"), false);
        return;
    }
    // Only a number is read here: a point typed instead is refused like any other text.
    const auto r = testo.contains(QLatin1Char(',')) ? std::nullopt : ConvertiReale(testo);
    if (!r) {
        rifiuta("Punto (raggio) non valido - Reinserirlo");
        return;
    }
    const Punto3D &p1 = c.PrimoPunto;
    if (c.Passo == 1) {
        if (c.Elastico)
            figuraEllisse(b);
        // A typed radius has no direction, so the axis is laid towards east: centre (10,5) and 4
        // give the end (14,5).
        c.UltimoPunto = {p1.Est + *r, p1.Nord, p1.Quota};
        croce(b, c.UltimoPunto);
        c.PuntoCursore = c.UltimoPunto;
        c.Passo = 2;
        c.Elastico = true;
        figuraEllisse(b);
        ecoMondo(c.UltimoPunto);
        richiesta(QStringLiteral("Inserire il raggio minore:"), false);
        return;
    }
    if (c.Elastico)
        figuraEllisse(b);
    // The minor radius is laid towards north. With the centre (10,5) and 3 typed the point is
    // (10,8), and the ratio against a major radius of 4 is 0.75.
    c.PuntoCursore = {p1.Est, p1.Nord + *r, p1.Quota};
    creaEllisse(b);
}

void ComandiDisegno::elasticoEllisse(int x, int y, Bersaglio *b)
{
    DatiComando &c = stato();
    if (c.Passo != 1 && c.Passo != 2)
        return;
    penna(b, kColoreBianco);
    // Elastico tells that a figure is on the screen; without one, this call would draw a figure
    // instead of erasing it.
    if (c.Elastico)
        figuraEllisse(b);
    c.Elastico = true;
    c.PuntoCursore = {ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), c.PuntoCursore.Quota};
    figuraEllisse(b);
}

}  // namespace cad
