// The arc commands: by centre, radius and two angles (7), by centre, a point on the circle and
// two angles (8), and by start point, centre and end point (9). State, codes 7 and 8: PrimoPunto
// the centre, UltimoPunto the radius point, PuntiExtra[0] the start-direction point, PuntoCursore
// the point that follows the cursor (the radius point, then the end direction). Code 9:
// PrimoPunto the start point, UltimoPunto the centre, PuntoCursore the end point.

#include "cad/commands/comandi_disegno.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"

#include <cmath>

namespace cad {

using namespace codice_comando;

namespace {

// The pen inverts what is on the screen, so drawing the same circle a second time removes it. The
// callers rely on this and must pass exactly the points used for the first drawing.
void cerchioElastico(Bersaglio *b, const Punto3D &c, const Punto3D &p)
{
    if (b)
        DisegnaCerchio(*b, PennaInverti, tipo_linea::Continua, 0, c.Est, c.Nord, p.Est, p.Nord);
}

// The radius is the distance from the centre to raggio. The points da and a mark where the arc
// begins and ends and need not lie on the circle, since clicked directions are passed as they are.
// It inverts like the circle above, so a repeated call with the same points erases the arc.
void arcoAttorno(Bersaglio *b, const Punto3D &c, const Punto3D &raggio, const Punto3D &da, const Punto3D &a, int layer)
{
    if (!b)
        return;
    const double r = Distanza2D(c.Est, c.Nord, raggio.Est, raggio.Nord);
    DisegnaArco(*b, PennaInverti, tipo_linea::Continua, layer, c.Est, c.Nord, r, r, 0, da.Est, da.Nord, a.Est, a.Nord);
}

}  // namespace

void ComandiDisegno::mouseArco(int x, int y, int pulsante, Bersaglio *b)
{
    if (pulsante == 1) {
        annulla(b);
        return;
    }
    // The empty text is what tells passoArco that the point was clicked, so that it shows computed
    // values instead of typed ones.
    passoArco(puntoCliccato(x, y, -1, false), QString(), b);
}

void ComandiDisegno::tastieraArco(int tasto, Bersaglio *b)
{
    DatiComando &c = stato();
    if (tasto == 27) {
        annulla(b);
        return;
    }
    const QString testo = RigaComando.trimmed();
    const bool centro = c.Codice != ArcoTrePunti;
    // What the text means depends on the step: an angle from step 2 on for the centre codes, a
    // radius at step 1 of code 7, a point otherwise. Refused text returns before passoArco, so the
    // step does not advance and the same value is awaited.
    if (centro && c.Passo >= 2) {
        const auto a = angoloDigitato(testo);
        if (!a) {
            rifiuta("Angolo non valido - Reinserirlo");
            return;
        }
        const double r = Distanza2D(c.PrimoPunto.Est, c.PrimoPunto.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord);
        // The angle becomes a point on the circle, so typed and clicked directions follow the same
        // path. The value goes straight to cos and sin, hence radians counter-clockwise from east:
        // centre (100, 50), radius 10 and a quarter turn give (100, 60).
        const Punto3D p{c.PrimoPunto.Est + r * std::cos(*a), c.PrimoPunto.Nord + r * std::sin(*a), quotaPredefinita()};
        passoArco(p, testo, b);
        return;
    }
    if (c.Codice == ArcoCentroRaggio && c.Passo == 1) {
        const auto r = ConvertiReale(testo);
        if (!r) {
            rifiuta("Raggio non valido - Reinserirlo");
            return;
        }
        // The radius becomes a point due east of the centre, because passoArco accepts only
        // points: centre (100, 50) and radius 25 give (125, 50).
        const Punto3D p{c.PrimoPunto.Est + *r, c.PrimoPunto.Nord, c.PrimoPunto.Quota};
        passoArco(p, testo, b);
        return;
    }
    Punto3D tal;
    const auto p = puntoDigitato(testo, &tal);
    if (!p) {
        rifiuta(kPuntoNonValido);
        return;
    }
    // Must be set before passoArco, whose echo reads it when the marker text says the point was
    // typed.
    digitato_ = tal;
    passoArco(*p, QStringLiteral("\x01"), b);
}

// One accepted input. `comeDigitato`: empty for a click, "\x01" for a typed point (echoed as
// typed), else the typed radius or angle text.
void ComandiDisegno::passoArco(const Punto3D &p, const QString &comeDigitato, Bersaglio *b)
{
    DatiComando &c = stato();
    const bool digitatoPunto = comeDigitato == QLatin1String("\x01");
    auto eco = [&](const Punto3D &q) {
        if (digitatoPunto)
            ecoDigitato(digitato_);
        else
            ecoMondo(q);
    };
    penna(b, kColoreBianco);
    if (c.Codice == ArcoTrePunti) {
        switch (c.Passo) {
        case 0:
            // All three points start out equal, so none keeps a value from the previous arc.
            c.PrimoPunto = c.UltimoPunto = c.PuntoCursore = p;
            croce(b, p);
            eco(p);
            richiesta(QStringLiteral("Inserire il centro dell'arco"));
            break;
        case 1:
            c.UltimoPunto = p;
            // The end point starts on the start point, which gives the rubber band a defined arc
            // before the first mouse move.
            c.PuntoCursore = c.PrimoPunto;
            croce(b, p);
            eco(p);
            richiesta(QStringLiteral("Inserire il punto finale"));
            break;
        default:
            // The rubber arc is inverted once more with the old PuntoCursore. After the next line
            // that point is gone and the arc could no longer be erased.
            arcoAttorno(b, c.UltimoPunto, c.PrimoPunto, c.PrimoPunto, c.PuntoCursore, ctx_.LayerCorrente);
            c.PuntoCursore = p;
            croce(b, p);
            creaArco(b);
            eco(p);
            richiesta(QStringLiteral("Inserire il punto iniziale"));
            // Only the step goes back to zero while Codice stays, so the command asks for another
            // arc. The return skips the increment below, which would otherwise start the next arc
            // at step 1.
            c.Passo = 0;
            c.Elastico = false;
            return;
        }
        ++c.Passo;
        c.Elastico = true;
        return;
    }
    const bool raggio = c.Codice == ArcoCentroRaggio;
    switch (c.Passo) {
    case 0:
        c.PrimoPunto = c.UltimoPunto = c.PuntoCursore = p;
        croce(b, p);
        eco(p);
        if (raggio)
            richiesta(QStringLiteral("Inserire il raggio dell'arco"), false);
        else
            richiesta(QStringLiteral("Inserire un punto sulla circonferenza"));
        break;
    case 1:
        // Removes the circle that followed the cursor, while its point is still stored.
        cerchioElastico(b, c.PrimoPunto, c.PuntoCursore);
        c.UltimoPunto = c.PuntoCursore = p;
        croce(b, p);
        cerchioElastico(b, c.PrimoPunto, c.UltimoPunto);  // the reference circle stays
        if (raggio)
            ctx_.Messaggi.ScriviMessaggio(
                testoLunghezza(Distanza2D(c.PrimoPunto.Est, c.PrimoPunto.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord)));
        else
            eco(p);
        richiesta(QStringLiteral("Inserire l'angolo di partenza"), false);
        break;
    case 2: {
        c.PuntiExtra[0] = c.PuntoCursore = p;
        croce(b, p);
        // Second inversion of the reference circle left by step 1, which takes it off the screen
        // now that the start direction is known.
        cerchioElastico(b, c.PrimoPunto, c.UltimoPunto);
        const double mostrato = angoloMostrato(AngoloDirezione(c.PrimoPunto.Est, c.PrimoPunto.Nord, p.Est, p.Nord));
        // A typed angle is repeated as the user wrote it; a click shows the angle measured from
        // the centre.
        ctx_.Messaggi.ScriviMessaggio(comeDigitato.isEmpty() ? testoAngolo(mostrato) : comeDigitato);
        richiesta(QStringLiteral("Inserire l'angolo finale"), false);
        break;
    }
    default: {
        // Same order as for code 9: erase with the old cursor point, store the new one, then call
        // creaArco, which reads the end from PuntoCursore.
        arcoAttorno(b, c.PrimoPunto, c.UltimoPunto, c.PuntiExtra[0], c.PuntoCursore, ctx_.LayerCorrente);
        c.PuntoCursore = p;
        croce(b, p);
        creaArco(b);
        const double mostrato = angoloMostrato(AngoloDirezione(c.PrimoPunto.Est, c.PrimoPunto.Nord, p.Est, p.Nord));
        ctx_.Messaggi.ScriviMessaggio(comeDigitato.isEmpty() ? testoAngolo(mostrato) : comeDigitato);
        richiesta(QStringLiteral("Inserire il centro dell'arco"));
        c.Passo = 0;
        c.Elastico = false;
        return;
    }
    }
    ++c.Passo;
    c.Elastico = true;
}

// The two families keep centre and radius point in opposite fields, so they are sorted out here
// first. In code 9 the start point also fixes the radius. The current step is not checked: all the
// points must be in place before the call.
void ComandiDisegno::creaArco(Bersaglio *b)
{
    DatiComando &c = stato();
    const bool tre = c.Codice == ArcoTrePunti;
    const Punto3D centro = tre ? c.UltimoPunto : c.PrimoPunto;
    const Punto3D raggio = tre ? c.PrimoPunto : c.UltimoPunto;
    Punto3D inizio = tre ? c.PrimoPunto : c.PuntiExtra[0];
    Punto3D fine = c.PuntoCursore;
    // Clockwise angles: the stored counter-clockwise arc runs from the user's end to the start.
    if (ctx_.Impostazioni.Angoli.Senso == 1)
        std::swap(inizio, fine);
    penna(b, ctx_.ColoreCorrente);
    const double r = Distanza2D(centro.Est, centro.Nord, raggio.Est, raggio.Nord);
    const int tipo = ctx_.TipoLineaCorrente, layer = ctx_.LayerCorrente;
    doppio(b, [&](Bersaglio &t) {
        DisegnaArco(t, PennaCopia, tipo, layer, centro.Est, centro.Nord, r, r, 0, inizio.Est, inizio.Nord, fine.Est,
                    fine.Nord);
    });
    // The entity is created even without a target, since drawing and storing are separate steps.
    // It takes the same swapped ends as the figure just drawn.
    CreaEntitaArcoDaPunti(ctx_, layer, tipo, ctx_.ColoreCorrente, centro.Est, centro.Nord, centro.Quota, raggio.Est,
                          raggio.Nord, inizio.Est, inizio.Nord, fine.Est, fine.Nord, 0, 0, QLatin1Char(' '), 0, c.Codice,
                          ctx_.ContatoreUndo);
    penna(b, kColoreBianco);
}

void ComandiDisegno::elasticoArco(int x, int y, Bersaglio *b)
{
    DatiComando &c = stato();
    const Punto3D cursore{ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), c.PuntoCursore.Quota};
    const bool tre = c.Codice == ArcoTrePunti;
    // Only steps with a figure to stretch go on: the arc at step 2 of code 9, the circle at step 1
    // and the arc at step 3 of the centre codes. The start direction at step 2 has no rubber band.
    if (tre ? c.Passo != 2 : (c.Passo != 1 && c.Passo != 3))
        return;
    penna(b, kColoreBianco);
    auto figura = [&] {
        if (tre)
            arcoAttorno(b, c.UltimoPunto, c.PrimoPunto, c.PrimoPunto, c.PuntoCursore, ctx_.LayerCorrente);
        else if (c.Passo == 1)
            cerchioElastico(b, c.PrimoPunto, c.PuntoCursore);
        else
            arcoAttorno(b, c.PrimoPunto, c.UltimoPunto, c.PuntiExtra[0], c.PuntoCursore, ctx_.LayerCorrente);
    };
    // The figure is inverted at the old point first, then PuntoCursore moves and it is drawn at
    // the new one. Changing the point before this call would leave the old figure on the screen.
    if (c.Elastico)
        figura();
    c.Elastico = true;
    c.PuntoCursore = cursore;
    figura();
}

}  // namespace cad
