/*
 * Turns segments, arcs, circles, ellipses and point symbols given in world coordinates into output
 * on one target. Curves are cut into chords and line types into dashes and dots, which end in
 * DisegnaSegmentoClippato; that function records them in the regeneration cache, moves the page's
 * pen or draws clipped pixels on the canvas, in this order of preference. Bersaglio carries the
 * target and the current colour, so ImpostaColoreDisegno has to come before the shapes.
 * StatoTipoLinea carries the dash position from one chord to the next. When curves are being
 * converted, their points become the vertices of a new polyline instead.
 */
#include "cad/draw/primitive.h"

#include "cad/draw/ellisse.h"

#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cad {

namespace {

// Pixels kept around the canvas, so that the ends made by clipping lie out of sight.
constexpr double kMargineClip = 100;
constexpr double kMetaDoubleMassimo = 8.988465674311579e307;
// Steps are counted, not summed, and a step that ends this close to the end is the last one.
constexpr double kFineCurva = 1e-9;

// Liang-Barsky clip of a pixel segment to the rectangle; false when nothing is left.
bool clippa(double &x1, double &y1, double &x2, double &y2, double xmin, double ymin, double xmax, double ymax)
{
    // t0 and t1 bound the visible part as fractions of the segment. For x from -300 to 100 and
    // xmin -100, p is -400 and q is -200, so t0 becomes 0.5 and the segment starts at x = -100.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: a segment outside it is gone, one inside is not cut by it, and
        // the division by zero is avoided.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The new start waits in ax and ay, since the end is still computed from the old x1 and y1.
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

// Left unrounded, for the page and for clipping before any conversion to int. North grows upwards
// and rows grow downwards: on a canvas 600 high the minimum north falls on row 599.
double xSchermo(const StatoVista &v, double est) { return (est - v.MinimoEstVista) / v.ScalaVista; }
double ySchermo(const StatoVista &v, double nord) { return v.AltezzaCanvas - (nord - v.MinimoNordVista) / v.ScalaVista - 1; }

// The scaled length of an element; the unscaled one when the product overflows.
double lunghezzaScalata(const ContestoDisegno &ctx, const ElementoTipoLinea &e)
{
    const double l = e.Lunghezza * ctx.Impostazioni.ScalaTipoLinea;
    return std::isfinite(l) ? l : e.Lunghezza;
}

const DefinizioneTipoLinea *definizione(const ContestoDisegno &ctx, int tipoLinea)
{
    // A type without elements counts as no definition, so callers may use front() and a remainder
    // by the number of elements. They draw a solid line on null.
    if (tipoLinea < 0 || tipoLinea >= int(ctx.ListaTipiLinea.size()) || ctx.ListaTipiLinea[tipoLinea].Elementi.empty())
        return nullptr;
    return &ctx.ListaTipiLinea[tipoLinea];
}

// The chain of a curve drawn without a target, as a new polyline of straight sides.
class PolilineaConvertita {
public:
    // Creates the polyline head at once, so the vertices must follow with no other entity in
    // between. Frozen flag and Top come from the source entity when its index is valid. If
    // SenzaTela() is false nothing is created and the object stays idle; if it is true, Converti
    // must be set.
    PolilineaConvertita(Bersaglio &b, int layer, int tipoLinea) : b_(b), layer_(std::max(layer, 0)), tipo_(tipoLinea)
    {
        if (!b.SenzaTela())
            return;
        const Conversione &c = *b.Converti;
        const ListaRecord &l = b.Ctx.ListaEntita;
        if (c.Sorgente >= 0 && c.Sorgente < int(l.size()))
            congelato_ = l[c.Sorgente]->Congelato, top_ = l[c.Sorgente]->Top;
        CreaTestataPolilinea(b.Ctx, congelato_, 0, top_, 0, c.Gruppo);
        attiva_ = true;
    }
    bool Attiva() const { return attiva_; }
    void Vertice(double e, double n)
    {
        // The list size as position puts each vertex at the end, behind the head and the vertices
        // made before it.
        const Conversione &c = *b_.Converti;
        CreaVerticePolilinea(b_.Ctx, layer_, tipo_, c.Colore, e, n, c.Quota, 0, congelato_, 0,
                             int(b_.Ctx.ListaEntita.size()), top_, 0, c.Codice, c.Gruppo);
    }

private:
    Bersaglio &b_;
    int layer_, tipo_;
    std::int16_t congelato_ = 0;
    QChar top_ = QChar(' ');
    bool attiva_ = false;
};

void solido(Bersaglio &b, int modo, int indice, double e1, double n1, double e2, double n2)
{
    // The handle goes along only with a point of no length; dashes and sides are passed with 0.
    DisegnaSegmentoClippato(b, modo, StilePenna::Continua, e1, n1, e2, n2, e1 == e2 && n1 == n2 ? indice : 0);
}

}  // namespace

void ImpostaColoreDisegno(Bersaglio &b, int colore, int layer)
{
    // The colour found stays in b for whatever is drawn until the next call.
    b.Colore = ColoreDisegno(colore, layer, b.Ctx.ListaLayer, b.Ctx.Impostazioni.ColoreSfondo);
}

void DisegnaERegistra(Bersaglio &b, const std::function<void(Bersaglio &)> &disegna)
{
    // In DaCache mode the drawing runs twice, once under Registrazione to fill the cache and once
    // for the target. The callback must therefore start from the same state on both runs.
    if (b.Rigenerazione && b.Rigenerazione->Modo == rigenerazione::DaCache) {
        b.Rigenerazione->Modo = rigenerazione::Registrazione;
        disegna(b);
        b.Rigenerazione->Modo = rigenerazione::DaCache;
    }
    disegna(b);
}

int TipoLineaEffettivo(const ContestoDisegno &ctx, int tipoLinea, int layer)
{
    // Only the code DaLayer is looked up; other values come back as they are. A negative layer
    // counts as layer 0, and one past the list gives type 0.
    if (tipoLinea == tipo_linea::DaLayer) {
        const int l = std::max(layer, 0);
        tipoLinea = l < int(ctx.ListaLayer.size()) ? ctx.ListaLayer[l].TipoLinea : 0;
    }
    return tipoLinea;
}

double PassoCorde(const ContestoDisegno &ctx, bool punteggiata)
{
    // Precision 100 gives a step of π/200, 400 chords a turn; precision 1 gives π/2, four chords.
    // A dotted curve is held at 90, so its steps are never below 9.9 degrees.
    double p = std::clamp(ctx.Impostazioni.PrecisioneCerchio, 1.0, 100.0);
    if (punteggiata)
        p = std::min(p, 90.0);
    return (101 - p) * M_PI / 200;
}

void DisegnaSegmentoClippato(Bersaglio &b, int modo, StilePenna stile, double e1, double n1, double e2, double n2,
                             int handle)
{
    // The cache comes before the other targets and takes unclipped world coordinates, so what it
    // holds does not depend on the window shown.
    if (b.Registra()) {
        AggiungiElementoRigenerazione(*b.Rigenerazione, rigenerazione::Tratto, stile, handle, b.Colore, 0, {}, e1, n1, 0,
                                      e2, n2, 0);
        return;
    }
    const StatoVista &v = b.Ctx.Vista;
    // The page gets the segment unclipped and unrounded; style, mode and colour are not passed on
    // here.
    if (b.Pagina && !b.Canvas) {
        b.Pagina->MuoviA(xSchermo(v, e1), ySchermo(v, n1));
        b.Pagina->LineaA(xSchermo(v, e2), ySchermo(v, n2));
        return;
    }
    if (!b.Canvas)
        return;
    double x1 = xSchermo(v, e1), y1 = ySchermo(v, n1), x2 = xSchermo(v, e2), y2 = ySchermo(v, n2);
    // Clipped while still in double: a far point could exceed the range of int, and converting it
    // would be undefined.
    if (!clippa(x1, y1, x2, y2, -kMargineClip, -kMargineClip, b.Canvas->Larghezza() + kMargineClip,
                b.Canvas->Altezza() + kMargineClip))
        return;
    b.Canvas->Linea({b.Colore, stile, modo}, QPoint(int(std::nearbyint(x1)), int(std::nearbyint(y1))),
                    QPoint(int(std::nearbyint(x2)), int(std::nearbyint(y2))));
}

void DisegnaSegmento(Bersaglio &b, int modo, int tipoLinea, int layer, int indice, double eFine, double nFine,
                     double eInizio, double nInizio)
{
    layer = std::max(layer, 0);
    // A recorded point keeps both ends equal and takes its handle along; on a target it is widened
    // so that something shows.
    if (eInizio == eFine && nInizio == nFine) {
        if (b.Registra())
            return DisegnaSegmentoClippato(b, modo, StilePenna::Continua, eInizio, nInizio, eFine, nFine, indice);
        eFine += b.Ctx.Vista.ScalaVista;  // a dot one pixel long
    }
    // The page does not get the style of a segment, so its own pen is switched to dotted around
    // the call and back.
    if (tipoLinea == tipo_linea::Punteggiata && b.Pagina && !b.Canvas && !b.Registra()) {
        b.Pagina->PennaPunteggiata(true);
        DisegnaSegmentoClippato(b, modo, StilePenna::Punteggiata, eInizio, nInizio, eFine, nFine, indice);
        b.Pagina->PennaPunteggiata(false);
        return;
    }
    if (tipoLinea == tipo_linea::Punteggiata) {
        // From the western end, so that both directions light the same pixels.
        if (eInizio < eFine)
            return DisegnaSegmentoClippato(b, modo, StilePenna::Punteggiata, eInizio, nInizio, eFine, nFine, indice);
        return DisegnaSegmentoClippato(b, modo, StilePenna::Punteggiata, eFine, nFine, eInizio, nInizio, indice);
    }
    // Null, and so one solid line, for codes up to Continua, in draft mode, or when the type found
    // has no elements.
    const DefinizioneTipoLinea *def =
        tipoLinea <= tipo_linea::Continua || b.Ctx.Impostazioni.Bozza ? nullptr
                                                                      : definizione(b.Ctx, TipoLineaEffettivo(b.Ctx, tipoLinea, layer));
    if (!def)
        return solido(b, modo, indice, eInizio, nInizio, eFine, nFine);

    const double lunghezza = Distanza2D(eInizio, nInizio, eFine, nFine);
    // Dash ends are computed from the start, as a distance d along one direction, and not from the
    // dash before.
    const double dir = AngoloDirezione(eInizio, nInizio, eFine, nFine, b.Ctx.TolleranzaGeometrica);
    const double c = std::cos(dir), s = std::sin(dir);
    const auto lungo = [&](double d) { return std::pair{eInizio + d * c, nInizio + d * s}; };
    const double pixel = b.Ctx.Vista.ScalaVista;
    double d = 0;
    double pe = eInizio, pn = nInizio;
    int contati = 0;
    // The pattern starts over when its elements are used up. A dash of 5 and a gap of 3 on a
    // length of 12 give a dash to 5, a gap to 8 and a last dash cut at 12.
    for (std::size_t k = 0; d < lunghezza; k = (k + 1) % def->Elementi.size()) {
        const ElementoTipoLinea &el = def->Elementi[k];
        const double l = lunghezzaScalata(b.Ctx, el);
        d = std::min(d + l, lunghezza);
        auto [qe, qn] = lungo(d);
        switch (el.Tipo) {
        case ElementoTratto: solido(b, modo, indice, pe, pn, qe, qn); break;
        case ElementoPunto: solido(b, modo, indice, qe, qn, qe + pixel, qn - pixel); break;  // one pixel
        case ElementoTrattoLungo: {
            // Three strokes leave the point at 90, 180 and 270 degrees to the line; the one at 180
            // covers the stretch l just passed. The line then goes on by another l, so the element
            // takes 2l in all.
            for (const double giro : {M_PI / 2, M_PI, 3 * M_PI / 2})
                solido(b, modo, indice, qe, qn, qe + l * std::cos(dir + giro), qn + l * std::sin(dir + giro));
            d = std::min(d + l, lunghezza);
            const auto [fe, fn] = lungo(d);
            solido(b, modo, indice, qe, qn, fe, fn);
            qe = fe, qn = fn;
            break;
        }
        // Other kinds draw nothing but still move the position on, which leaves a gap.
        default: break;
        }
        pe = qe, pn = qn;
        // Past the limit the rest is drawn solid. This also ends the loop for a pattern whose
        // lengths are all zero, where d never grows.
        if (++contati > b.Ctx.Impostazioni.LimiteTipoLinea) {
            solido(b, modo, indice, pe, pn, eFine, nFine);
            break;
        }
    }
}

void DisegnaSegmentoContinuo(Bersaglio &b, StatoTipoLinea &stato, int modo, int layer, int tipoLinea, double eFine,
                             double nFine, double eInizio, double nInizio)
{
    layer = std::max(layer, 0);
    const DefinizioneTipoLinea *def =
        tipoLinea <= tipo_linea::Continua ? nullptr : definizione(b.Ctx, TipoLineaEffettivo(b.Ctx, tipoLinea, layer));
    if (!def)
        return solido(b, modo, 0, eInizio, nInizio, eFine, nFine);
    const int n = def->NumElementi();
    // Elemento counts from 1, and Rimanente is what is left of that element. The clamp brings a
    // number beyond this type's elements back to the last one.
    stato.Elemento = std::clamp(stato.Elemento, 1, n);
    const double lunghezza = Distanza2D(eInizio, nInizio, eFine, nFine);
    const double dir = AngoloDirezione(eInizio, nInizio, eFine, nFine, b.Ctx.TolleranzaGeometrica);
    const double c = std::cos(dir), s = std::sin(dir);
    double d = 0, pe = eInizio, pn = nInizio;
    int contati = 0;
    while (true) {
        const ElementoTipoLinea &el = def->Elementi[stato.Elemento - 1];
        // Takes the shorter of what is left of the element and of the side. With 5 left and a side
        // of 3, the dash covers the side and 2 pass on to the next one, so the pattern runs around
        // corners.
        const double usato = std::min(stato.Rimanente, lunghezza - d);
        d += usato;
        stato.Rimanente -= usato;
        const double qe = eInizio + d * c, qn = nInizio + d * s;
        if ((el.Tipo == ElementoTratto || el.Tipo == ElementoTrattoLungo) && usato > 0)
            solido(b, modo, 0, pe, pn, qe, qn);
        else if (el.Tipo == ElementoPunto)
            solido(b, modo, 0, qe, qn, qe + b.Ctx.Vista.ScalaVista, qn - b.Ctx.Vista.ScalaVista);
        pe = qe, pn = qn;
        // The element is used up, a dot of no length at once. The next one starts with its full
        // scaled length, doubled for ElementoTrattoLungo because DisegnaSegmento also advances by
        // that length twice.
        if (stato.Rimanente < kTolleranzaGeometrica) {
            stato.Elemento = stato.Elemento % n + 1;
            const ElementoTipoLinea &nuovo = def->Elementi[stato.Elemento - 1];
            stato.Rimanente = lunghezzaScalata(b.Ctx, nuovo) * (nuovo.Tipo == ElementoTrattoLungo ? 2 : 1);
        }
        // The rest of this side becomes solid, and the state stays where the pattern stopped.
        if (++contati > b.Ctx.Impostazioni.LimiteTipoLinea) {
            solido(b, modo, 0, pe, pn, eFine, nFine);
            return;
        }
        // Tested last, so even a side of no length passes through the loop once.
        if (d >= lunghezza)
            return;
    }
}

namespace {

StatoTipoLinea statoIniziale(const ContestoDisegno &ctx, int tipoLinea, int layer)
{
    StatoTipoLinea st;
    if (const DefinizioneTipoLinea *def = definizione(ctx, TipoLineaEffettivo(ctx, tipoLinea, std::max(layer, 0)))) {
        const double l = def->Elementi.front().Lunghezza;
        // A length of half the largest double or more is not scaled but starts as 0, and the
        // drawing then passes straight to the next element.
        st.Rimanente = l < kMetaDoubleMassimo ? l * ctx.Impostazioni.ScalaTipoLinea : 0;
    }
    return st;
}

}  // namespace

void DisegnaSpezzataConTipoLinea(Bersaglio &b, const std::vector<PuntoCatena> &punti, int modo, int tipoLinea, int layer)
{
    // Codes below DaLayer draw each side by itself. From DaLayer on, one state passes through all
    // sides, so dashes continue across the corners. Fewer than two points draw nothing.
    if (tipoLinea < tipo_linea::DaLayer) {
        for (std::size_t i = 1; i < punti.size(); ++i)
            DisegnaSegmento(b, modo, tipoLinea, layer, 0, punti[i].Est, punti[i].Nord, punti[i - 1].Est, punti[i - 1].Nord);
        return;
    }
    StatoTipoLinea st = statoIniziale(b.Ctx, tipoLinea, layer);
    for (std::size_t i = 1; i < punti.size(); ++i)
        DisegnaSegmentoContinuo(b, st, modo, layer, tipoLinea, punti[i].Est, punti[i].Nord, punti[i - 1].Est,
                                punti[i - 1].Nord);
}

void DisegnaArco(Bersaglio &b, int modo, int tipoLinea, int layer, double ce, double cn, double raggioEst,
                 double raggioNord, double rotazione, double eInizio, double nInizio, double eFine, double nFine)
{
    const StatoVista &v = b.Ctx.Vista;
    if ((tipoLinea == tipo_linea::CordeTratteggiate || tipoLinea == tipo_linea::Continua) && b.Registra()) {
        // The cache keeps world coordinates: the outline is recorded as chords.
        if (eInizio == eFine && nInizio == nFine && tipoLinea == tipo_linea::Continua)
            return;
        // Continua turns into solid chords and CordeTratteggiate into dotted ones; the call then
        // goes on to the chord loop below.
        tipoLinea = tipoLinea == tipo_linea::Continua ? tipo_linea::CordeContinue : tipo_linea::Punteggiata;
    } else if (tipoLinea == tipo_linea::CordeTratteggiate || tipoLinea == tipo_linea::Continua) {
        // Equal ends are an empty arc only for Continua; in the chord loop they make a full turn.
        if (tipoLinea == tipo_linea::Continua && eInizio == eFine && nInizio == nFine)
            return;
        if (b.Pagina && !b.Canvas) {
            const double r = raggioEst / v.ScalaVista, x = xSchermo(v, ce), y = ySchermo(v, cn);
            double xa = xSchermo(v, eInizio), ya = ySchermo(v, nInizio), xb = xSchermo(v, eFine), yb = ySchermo(v, nFine);
            // The page draws counter-clockwise from the first point to the second, so with Senso
            // at 1 the swap selects the other part of the circle.
            if (tipoLinea == tipo_linea::Continua && b.Ctx.Impostazioni.Angoli.Senso == 1)
                std::swap(xa, xb), std::swap(ya, yb);
            b.Pagina->Arco(x - r, y - r, x + r, y + r, xa, ya, xb, yb);
            return;
        }
        if (!b.Canvas)
            return;
        // This arc is a circle sized by raggioEst alone; raggioNord and rotazione count only in
        // the chord loop.
        const int r = int(std::lround(raggioEst / v.ScalaVista));
        const QPoint c(int(v.EstASchermoX(ce)), int(v.NordASchermoY(cn)));
        QPoint da(int(v.EstASchermoX(eInizio)), int(v.NordASchermoY(nInizio)));
        QPoint a(int(v.EstASchermoX(eFine)), int(v.NordASchermoY(nFine)));
        if (tipoLinea == tipo_linea::Continua && b.Ctx.Impostazioni.Angoli.Senso == 1)
            std::swap(da, a);
        const StilePenna stile = tipoLinea == tipo_linea::Continua ? StilePenna::Continua : StilePenna::Punteggiata;
        b.Canvas->Arco({b.Colore, stile, modo}, QRect(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y() + r)), da, a);
        return;
    }
    const bool bozza = b.Ctx.Impostazioni.Bozza;
    // Used for the starting dash state and for the converted polyline; 0 in draft mode and for the
    // codes below DaLayer.
    const int tipoPattern = bozza || tipoLinea < tipo_linea::DaLayer ? 0 : TipoLineaEffettivo(b.Ctx, tipoLinea, layer);
    const double a0 = AngoloDirezione(ce, cn, eInizio, nInizio, b.Ctx.TolleranzaGeometrica);
    double a1 = AngoloDirezione(ce, cn, eFine, nFine, b.Ctx.TolleranzaGeometrica);
    // The loop runs by growing angle, so the end must lie beyond the start: from 350 to 10 degrees
    // the end becomes 370. Equal angles become a whole turn.
    if (a1 <= a0)
        a1 += kDuePi;
    StatoTipoLinea st = statoIniziale(b.Ctx, tipoPattern, layer);
    const double cr = std::cos(rotazione), sr = std::sin(rotazione);
    // The point at parameter a of an ellipse with upright axes, turned by rotazione and then moved
    // to the centre.
    const auto punto = [&](double a) {
        const double x = raggioEst * std::cos(a), y = raggioNord * std::sin(a);
        return std::pair{ce + x * cr - y * sr, cn + x * sr + y * cr};
    };
    const double passo = PassoCorde(b.Ctx, tipoLinea == tipo_linea::Punteggiata);
    auto [pe, pn] = punto(a0);
    PolilineaConvertita polilinea(b, layer, tipoPattern);
    // The starting point is a vertex of its own, so n chords give n + 1 vertices.
    if (polilinea.Attiva())
        polilinea.Vertice(pe, pn);
    // From 0 to 1 with a step of 0.3 the chords end at 0.3, 0.6, 0.9 and 1. The last end is a1
    // itself, so the curve closes on its given end without a sliver.
    for (int k = 1; a0 + (k - 1) * passo < a1 - kFineCurva; ++k) {
        const double a = a0 + k * passo < a1 - kFineCurva ? a0 + k * passo : a1;
        const auto [qe, qn] = punto(a);
        // Converting replaces drawing. Only the last branch uses st, because dotted and solid
        // chords have no pattern to carry on.
        if (polilinea.Attiva())
            polilinea.Vertice(qe, qn);
        else if (tipoLinea == tipo_linea::Punteggiata)
            DisegnaSegmento(b, modo, tipo_linea::Punteggiata, layer, 0, qe, qn, pe, pn);
        else if (bozza || tipoLinea == tipo_linea::CordeContinue)
            DisegnaSegmento(b, modo, tipo_linea::Continua, layer, 0, qe, qn, pe, pn);
        else
            DisegnaSegmentoContinuo(b, st, modo, layer, tipoLinea, qe, qn, pe, pn);
        pe = qe, pn = qn;
    }
}

void DisegnaCerchio(Bersaglio &b, int modo, int tipoLinea, int layer, double ce, double cn, double ep, double np)
{
    // The second point gives the radius and, for a circle made of chords, the direction from which
    // the turn begins.
    const double raggio = Distanza2D(ce, cn, ep, np);
    if (tipoLinea == tipo_linea::Continua) {
        if (b.Pagina && !b.Canvas && !b.Registra()) {
            const StatoVista &v = b.Ctx.Vista;
            const double r = raggio / v.ScalaVista, x = xSchermo(v, ce), y = ySchermo(v, cn);
            b.Pagina->Ellisse(x - r, y - r, x + r, y + r);
            return;
        }
        if (!b.Canvas || b.Registra()) {
            // Recorded as chords, so that the cache keeps world coordinates.
            if (b.Registra())
                DisegnaArco(b, modo, tipo_linea::CordeContinue, layer, ce, cn, raggio, raggio, 0, ep, np, ep, np);
            return;
        }
        const StatoVista &v = b.Ctx.Vista;
        const int r = int(std::lround(raggio / v.ScalaVista));
        const int x = int(v.EstASchermoX(ce)), y = int(v.NordASchermoY(cn));
        b.Canvas->Ellisse({b.Colore, StilePenna::Continua, modo}, QRect(QPoint(x - r, y - r), QPoint(x + r, y + r)));
        return;
    }
    const ImpostazioniCAD &imp = b.Ctx.Impostazioni;
    // The user's zero angle goes in as a rotation. With equal radii and a whole turn it moves only
    // the place where the chords and the dash pattern start.
    const double rotazione = ConvertiAngoloUtente(imp.Angoli, 0, imp.Ucs.Rotazione, b.Ctx.TolleranzaGeometrica);
    // Start and end are the same point, which the chord loop takes as a whole turn.
    DisegnaArco(b, modo, tipoLinea, layer, ce, cn, raggio, raggio, rotazione, ep, np, ep, np);
}

void DisegnaEllisse(Bersaglio &b, int modo, int tipoLinea, int layer, double ce, double cn, double asseEst,
                    double asseNord, double rapporto, double inizio, double fine)
{
    // With this code an ellipse is neither drawn nor recorded nor converted.
    if (tipoLinea == tipo_linea::CordeTratteggiate)
        return;
    const bool bozza = b.Ctx.Impostazioni.Bozza;
    const int tipoPattern = bozza || tipoLinea < tipo_linea::DaLayer ? 0 : TipoLineaEffettivo(b.Ctx, tipoLinea, layer);
    // The axis is a vector from the centre: its length is one half axis, its direction the
    // rotation. Axis (3, 4) with rapporto 0.5 gives half axes 5 and 2.5.
    const double a = Distanza2D(0, 0, asseEst, asseNord);
    const double theta = AngoloDirezione(0, 0, asseEst, asseNord, b.Ctx.TolleranzaGeometrica);
    // Equal values therefore draw the whole ellipse.
    if (fine <= inizio)
        fine += kDuePi;
    StatoTipoLinea st = statoIniziale(b.Ctx, tipoPattern, layer);
    const auto punto = [&](double t) {
        const PuntoPiano p = PuntoSuEllisse(a, a * rapporto, theta, ce, cn, t);
        return std::pair{p.Est, p.Nord};
    };
    // Continua gives dotted chords here, but at the full precision, since only Punteggiata asks
    // PassoCorde for the coarser limit.
    const bool punteggiata = tipoLinea == tipo_linea::Punteggiata || tipoLinea == tipo_linea::Continua;
    const double passo = PassoCorde(b.Ctx, tipoLinea == tipo_linea::Punteggiata);
    auto [pe, pn] = punto(inizio);
    PolilineaConvertita polilinea(b, layer, tipoPattern);
    if (polilinea.Attiva())
        polilinea.Vertice(pe, pn);
    // Counted as in DisegnaArco, with the last point exactly at fine.
    for (int k = 1; inizio + (k - 1) * passo < fine - kFineCurva; ++k) {
        const double t = inizio + k * passo < fine - kFineCurva ? inizio + k * passo : fine;
        const auto [qe, qn] = punto(t);
        if (polilinea.Attiva())
            polilinea.Vertice(qe, qn);
        else if (punteggiata)
            DisegnaSegmento(b, modo, tipo_linea::Punteggiata, layer, 0, qe, qn, pe, pn);
        else if (bozza || tipoLinea == tipo_linea::CordeContinue)
            DisegnaSegmento(b, modo, tipo_linea::Continua, layer, 0, qe, qn, pe, pn);
        else
            DisegnaSegmentoContinuo(b, st, modo, layer, tipoLinea, qe, qn, pe, pn);
        pe = qe, pn = qn;
    }
}

namespace {

enum class PezzoInterno { Nessuno, Puntino, Croce, Ics, Tratto };

// The inner piece of a style: the last five codes of each family of 32.
PezzoInterno pezzoInterno(int a)
{
    // Style 34 is 32 + 2, a cross in a circle; 67 is 64 + 3, an X in a square. A remainder above 4
    // or a style above 100 leaves just the dot.
    const int codice = a % 32;
    if (a > 100 || codice > 4)
        return PezzoInterno::Puntino;
    switch (codice) {
    case 0: return PezzoInterno::Puntino;
    case 1: return PezzoInterno::Nessuno;
    case 2: return PezzoInterno::Croce;
    case 3: return PezzoInterno::Ics;
    default: return PezzoInterno::Tratto;
    }
}

// 1 a circle around the piece, 2 a square, 3 both, 0 none (the codes that draw only a dot too).
int famigliaSimbolo(int a) { return a <= 100 && a % 32 <= 4 ? a / 32 : 0; }

void simboloSuPagina(Bersaglio &b, int a, double dimensione, double est, double nord)
{
    PaginaDisegno &p = *b.Pagina;
    const StatoVista &v = b.Ctx.Vista;
    const double x = xSchermo(v, est), y = ySchermo(v, nord);
    // Offsets in page units: whole units for a size in pixels, the world size converted otherwise.
    const double r = dimensione > 0 ? std::nearbyint(dimensione) : std::abs(dimensione) / v.ScalaVista;
    const int famiglia = famigliaSimbolo(a);
    const PezzoInterno pezzo = pezzoInterno(a);
    // Inside a frame the cross and the X shrink to half, while the single stroke keeps the full
    // size. A size of 10 gives a frame of 10 and a cross of 5.
    const bool mezzo = a <= 100 && (a % 32 == 2 || a % 32 == 3) && famiglia > 0;
    const double ri = mezzo ? (dimensione > 0 ? std::nearbyint(dimensione / 2) : r / 2) : r;
    const auto linea = [&](double x1, double y1, double x2, double y2) {
        p.MuoviA(x1, y1);
        p.LineaA(x2, y2);
    };
    if (famiglia == 1 || famiglia == 3)
        p.Ellisse(x - r, y - r, x + r, y + r);
    if (famiglia == 2 || famiglia == 3)
        p.Rettangolo(x - r, y - r, x + r, y + r);
    // Dividing by the square root of 2 makes the arms of the X as long as those of the cross: for
    // ri = 5 the offset is 3.54, rounded to 4 when the size is in pixels.
    const double d = dimensione > 0 ? std::nearbyint(ri * M_SQRT1_2) : ri * M_SQRT1_2;
    switch (pezzo) {
    case PezzoInterno::Puntino: linea(x, y, x + 1, y + 1); break;
    case PezzoInterno::Croce:
        linea(x, y + ri, x, y - ri);
        linea(x + ri, y, x - ri, y);
        break;
    case PezzoInterno::Ics:
        linea(x + d, y + d, x - d, y - d);
        linea(x + d, y - d, x - d, y + d);
        break;
    // Page y grows downwards, so minus ri points north.
    case PezzoInterno::Tratto: linea(x, y, x, y - ri); break;
    case PezzoInterno::Nessuno: break;
    }
}

}  // namespace

void DisegnaSimboloPunto(Bersaglio &b, int modo, int stile, double dimensione, double est, double nord)
{
    // The magnitude of the style selects the symbol; its sign selects the pen, dotted for zero and
    // below. The page version takes the magnitude alone.
    const int a = std::abs(stile);
    if (b.Pagina && !b.Canvas && !b.Registra())
        return simboloSuPagina(b, a, dimensione, est, nord);
    const StatoVista &v = b.Ctx.Vista;
    const bool punteggiato = stile <= 0;
    const StilePenna penna = punteggiato ? StilePenna::Punteggiata : StilePenna::Continua;
    // Above zero the size is in pixels, otherwise in world units: at 0.2 units per pixel, 5 gives
    // 1 and -5 gives 5.
    const double s = dimensione > 0 ? dimensione * v.ScalaVista : -dimensione;
    const auto tratto = [&](double e1, double n1, double e2, double n2) {
        DisegnaSegmentoClippato(b, modo, penna, e1, n1, e2, n2);
    };
    const int famiglia = famigliaSimbolo(a);
    if (famiglia == 1 || famiglia == 3) {
        // The window widened by 100 pixels on each side decides how the circle is made. One wholly
        // outside is skipped, one wholly inside uses the target's own circle, and one across the
        // edge is built from chords, which are clipped one by one.
        const double larga = 100 * v.ScalaVista;
        const double eMin = v.MinimoEstVista - larga, nMin = v.MinimoNordVista - larga;
        const double eMax = (b.Canvas ? v.SchermoXAEst(b.Canvas->Larghezza()) : v.SchermoXAEst(v.LarghezzaCanvas)) + larga;
        const double nMax = v.SchermoYANord(0) + larga;
        const bool fuori = est + s < eMin || est - s > eMax || nord + s < nMin || nord - s > nMax;
        const bool dentro = est - s > eMin && est + s < eMax && nord - s > nMin && nord + s < nMax;
        if (!fuori) {
            const int codice = dentro ? (punteggiato ? tipo_linea::CordeTratteggiate : tipo_linea::Continua)
                                      : (punteggiato ? tipo_linea::Punteggiata : tipo_linea::CordeContinue);
            DisegnaCerchio(b, modo, codice, 0, est, nord, est, nord - s);
        }
    }
    if (famiglia == 2 || famiglia == 3) {
        // Style 65 is a bare square. While recording it becomes one control point element that
        // keeps the position and not the size.
        if (a == 65 && b.Registra()) {
            AggiungiElementoRigenerazione(*b.Rigenerazione, rigenerazione::PuntoControllo, StilePenna::Continua, 0,
                                          b.Colore, 0, {}, est, nord, 0, 0, 0, 0);
        } else {
            tratto(est - s, nord - s, est + s, nord - s);
            tratto(est + s, nord - s, est + s, nord + s);
            tratto(est + s, nord + s, est - s, nord + s);
            tratto(est - s, nord + s, est - s, nord - s);
        }
    }
    // The same halving inside a frame as on the page, here in world units and without rounding.
    const bool mezzo = famiglia > 0 && (a % 32 == 2 || a % 32 == 3);
    const double si = mezzo ? s / 2 : s;
    const double c = si * M_SQRT1_2;
    switch (pezzoInterno(a)) {
    case PezzoInterno::Puntino:
        // The one pixel of the position; kept as a point of no length in the cache.
        if (b.Registra())
            tratto(est, nord, est, nord);
        else
            tratto(est, nord, est + v.ScalaVista, nord);
        break;
    case PezzoInterno::Croce:
        tratto(est, nord + si, est, nord - si);
        tratto(est + si, nord, est - si, nord);
        break;
    case PezzoInterno::Ics:
        tratto(est + c, nord + c, est - c, nord - c);
        tratto(est + c, nord - c, est - c, nord + c);
        break;
    // World north grows upwards, hence plus here where the page takes minus.
    case PezzoInterno::Tratto: tratto(est, nord, est, nord + si); break;
    case PezzoInterno::Nessuno: break;
    }
}

}  // namespace cad
