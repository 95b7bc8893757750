#include "cad/draw/primitive.h"

#include "cad/draw/ellisse.h"

#include "cad/geometry/geometria_piana.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cad {

namespace {

constexpr double kMargineClip = 100;
constexpr double kMetaDoubleMassimo = 8.988465674311579e307;
// Steps are counted, not summed, and a step that ends this close to the end is the last one.
constexpr double kFineCurva = 1e-9;

// Liang-Barsky clip of a pixel segment to the rectangle; false when nothing is left.
bool clippa(double &x1, double &y1, double &x2, double &y2, double xmin, double ymin, double xmax, double ymax)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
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
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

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
    if (tipoLinea < 0 || tipoLinea >= int(ctx.ListaTipiLinea.size()) || ctx.ListaTipiLinea[tipoLinea].Elementi.empty())
        return nullptr;
    return &ctx.ListaTipiLinea[tipoLinea];
}

void solido(Bersaglio &b, int modo, int indice, double e1, double n1, double e2, double n2)
{
    DisegnaSegmentoClippato(b, modo, StilePenna::Continua, e1, n1, e2, n2, e1 == e2 && n1 == n2 ? indice : 0);
}

}  // namespace

void ImpostaColoreDisegno(Bersaglio &b, int colore, int layer)
{
    b.Colore = ColoreDisegno(colore, layer, b.Ctx.ListaLayer, b.Ctx.Impostazioni.ColoreSfondo);
}

int TipoLineaEffettivo(const ContestoDisegno &ctx, int tipoLinea, int layer)
{
    if (tipoLinea == tipo_linea::DaLayer) {
        const int l = std::max(layer, 0);
        tipoLinea = l < int(ctx.ListaLayer.size()) ? ctx.ListaLayer[l].TipoLinea : 0;
    }
    return tipoLinea;
}

double PassoCorde(const ContestoDisegno &ctx, bool punteggiata)
{
    double p = std::clamp(ctx.Impostazioni.PrecisioneCerchio, 1.0, 100.0);
    if (punteggiata)
        p = std::min(p, 90.0);
    return (101 - p) * M_PI / 200;
}

void DisegnaSegmentoClippato(Bersaglio &b, int modo, StilePenna stile, double e1, double n1, double e2, double n2,
                             int handle)
{
    if (b.Registra()) {
        AggiungiElementoRigenerazione(*b.Rigenerazione, rigenerazione::Tratto, stile, handle, b.Colore, 0, {}, e1, n1, 0,
                                      e2, n2, 0);
        return;
    }
    if (!b.Canvas)
        return;
    const StatoVista &v = b.Ctx.Vista;
    double x1 = xSchermo(v, e1), y1 = ySchermo(v, n1), x2 = xSchermo(v, e2), y2 = ySchermo(v, n2);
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
    if (eInizio == eFine && nInizio == nFine) {
        if (b.Registra())
            return DisegnaSegmentoClippato(b, modo, StilePenna::Continua, eInizio, nInizio, eFine, nFine, indice);
        eFine += b.Ctx.Vista.ScalaVista;  // a dot one pixel long
    }
    if (tipoLinea == tipo_linea::Punteggiata) {
        // From the western end, so that both directions light the same pixels.
        if (eInizio < eFine)
            return DisegnaSegmentoClippato(b, modo, StilePenna::Punteggiata, eInizio, nInizio, eFine, nFine, indice);
        return DisegnaSegmentoClippato(b, modo, StilePenna::Punteggiata, eFine, nFine, eInizio, nInizio, indice);
    }
    const DefinizioneTipoLinea *def =
        tipoLinea <= tipo_linea::Continua || b.Ctx.Impostazioni.Bozza ? nullptr
                                                                      : definizione(b.Ctx, TipoLineaEffettivo(b.Ctx, tipoLinea, layer));
    if (!def)
        return solido(b, modo, indice, eInizio, nInizio, eFine, nFine);

    const double lunghezza = Distanza2D(eInizio, nInizio, eFine, nFine);
    const double dir = AngoloDirezione(eInizio, nInizio, eFine, nFine, b.Ctx.TolleranzaGeometrica);
    const double c = std::cos(dir), s = std::sin(dir);
    const auto lungo = [&](double d) { return std::pair{eInizio + d * c, nInizio + d * s}; };
    const double pixel = b.Ctx.Vista.ScalaVista;
    double d = 0;
    double pe = eInizio, pn = nInizio;
    int contati = 0;
    for (std::size_t k = 0; d < lunghezza; k = (k + 1) % def->Elementi.size()) {
        const ElementoTipoLinea &el = def->Elementi[k];
        const double l = lunghezzaScalata(b.Ctx, el);
        d = std::min(d + l, lunghezza);
        auto [qe, qn] = lungo(d);
        switch (el.Tipo) {
        case ElementoTratto: solido(b, modo, indice, pe, pn, qe, qn); break;
        case ElementoPunto: solido(b, modo, indice, qe, qn, qe + pixel, qn - pixel); break;  // one pixel
        case ElementoTrattoLungo: {
            for (const double giro : {M_PI / 2, M_PI, 3 * M_PI / 2})
                solido(b, modo, indice, qe, qn, qe + l * std::cos(dir + giro), qn + l * std::sin(dir + giro));
            d = std::min(d + l, lunghezza);
            const auto [fe, fn] = lungo(d);
            solido(b, modo, indice, qe, qn, fe, fn);
            qe = fe, qn = fn;
            break;
        }
        default: break;
        }
        pe = qe, pn = qn;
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
    stato.Elemento = std::clamp(stato.Elemento, 1, n);
    const double lunghezza = Distanza2D(eInizio, nInizio, eFine, nFine);
    const double dir = AngoloDirezione(eInizio, nInizio, eFine, nFine, b.Ctx.TolleranzaGeometrica);
    const double c = std::cos(dir), s = std::sin(dir);
    double d = 0, pe = eInizio, pn = nInizio;
    int contati = 0;
    while (true) {
        const ElementoTipoLinea &el = def->Elementi[stato.Elemento - 1];
        const double usato = std::min(stato.Rimanente, lunghezza - d);
        d += usato;
        stato.Rimanente -= usato;
        const double qe = eInizio + d * c, qn = nInizio + d * s;
        if ((el.Tipo == ElementoTratto || el.Tipo == ElementoTrattoLungo) && usato > 0)
            solido(b, modo, 0, pe, pn, qe, qn);
        else if (el.Tipo == ElementoPunto)
            solido(b, modo, 0, qe, qn, qe + b.Ctx.Vista.ScalaVista, qn - b.Ctx.Vista.ScalaVista);
        pe = qe, pn = qn;
        if (stato.Rimanente < kTolleranzaGeometrica) {
            stato.Elemento = stato.Elemento % n + 1;
            const ElementoTipoLinea &nuovo = def->Elementi[stato.Elemento - 1];
            stato.Rimanente = lunghezzaScalata(b.Ctx, nuovo) * (nuovo.Tipo == ElementoTrattoLungo ? 2 : 1);
        }
        if (++contati > b.Ctx.Impostazioni.LimiteTipoLinea) {
            solido(b, modo, 0, pe, pn, eFine, nFine);
            return;
        }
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
        st.Rimanente = l < kMetaDoubleMassimo ? l * ctx.Impostazioni.ScalaTipoLinea : 0;
    }
    return st;
}

}  // namespace

void DisegnaSpezzataConTipoLinea(Bersaglio &b, const std::vector<PuntoCatena> &punti, int modo, int tipoLinea, int layer)
{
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
        tipoLinea = tipoLinea == tipo_linea::Continua ? tipo_linea::CordeContinue : tipo_linea::Punteggiata;
    } else if (tipoLinea == tipo_linea::CordeTratteggiate || tipoLinea == tipo_linea::Continua) {
        if (!b.Canvas)
            return;
        if (tipoLinea == tipo_linea::Continua && eInizio == eFine && nInizio == nFine)
            return;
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
    const int tipoPattern = bozza || tipoLinea < tipo_linea::DaLayer ? 0 : TipoLineaEffettivo(b.Ctx, tipoLinea, layer);
    const double a0 = AngoloDirezione(ce, cn, eInizio, nInizio, b.Ctx.TolleranzaGeometrica);
    double a1 = AngoloDirezione(ce, cn, eFine, nFine, b.Ctx.TolleranzaGeometrica);
    if (a1 <= a0)
        a1 += kDuePi;
    StatoTipoLinea st = statoIniziale(b.Ctx, tipoPattern, layer);
    const double cr = std::cos(rotazione), sr = std::sin(rotazione);
    const auto punto = [&](double a) {
        const double x = raggioEst * std::cos(a), y = raggioNord * std::sin(a);
        return std::pair{ce + x * cr - y * sr, cn + x * sr + y * cr};
    };
    const double passo = PassoCorde(b.Ctx, tipoLinea == tipo_linea::Punteggiata);
    auto [pe, pn] = punto(a0);
    for (int k = 1; a0 + (k - 1) * passo < a1 - kFineCurva; ++k) {
        const double a = a0 + k * passo < a1 - kFineCurva ? a0 + k * passo : a1;
        const auto [qe, qn] = punto(a);
        if (tipoLinea == tipo_linea::Punteggiata)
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
    const double raggio = Distanza2D(ce, cn, ep, np);
    if (tipoLinea == tipo_linea::Continua) {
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
    const double rotazione = ConvertiAngoloUtente(imp.Angoli, 0, imp.Ucs.Rotazione, b.Ctx.TolleranzaGeometrica);
    DisegnaArco(b, modo, tipoLinea, layer, ce, cn, raggio, raggio, rotazione, ep, np, ep, np);
}

void DisegnaEllisse(Bersaglio &b, int modo, int tipoLinea, int layer, double ce, double cn, double asseEst,
                    double asseNord, double rapporto, double inizio, double fine)
{
    if (tipoLinea == tipo_linea::CordeTratteggiate)
        return;
    const bool bozza = b.Ctx.Impostazioni.Bozza;
    const int tipoPattern = bozza || tipoLinea < tipo_linea::DaLayer ? 0 : TipoLineaEffettivo(b.Ctx, tipoLinea, layer);
    const double a = Distanza2D(0, 0, asseEst, asseNord);
    const double theta = AngoloDirezione(0, 0, asseEst, asseNord, b.Ctx.TolleranzaGeometrica);
    if (fine <= inizio)
        fine += kDuePi;
    StatoTipoLinea st = statoIniziale(b.Ctx, tipoPattern, layer);
    const auto punto = [&](double t) {
        const PuntoPiano p = PuntoSuEllisse(a, a * rapporto, theta, ce, cn, t);
        return std::pair{p.Est, p.Nord};
    };
    const bool punteggiata = tipoLinea == tipo_linea::Punteggiata || tipoLinea == tipo_linea::Continua;
    const double passo = PassoCorde(b.Ctx, tipoLinea == tipo_linea::Punteggiata);
    auto [pe, pn] = punto(inizio);
    for (int k = 1; inizio + (k - 1) * passo < fine - kFineCurva; ++k) {
        const double t = inizio + k * passo < fine - kFineCurva ? inizio + k * passo : fine;
        const auto [qe, qn] = punto(t);
        if (punteggiata)
            DisegnaSegmento(b, modo, tipo_linea::Punteggiata, layer, 0, qe, qn, pe, pn);
        else if (bozza || tipoLinea == tipo_linea::CordeContinue)
            DisegnaSegmento(b, modo, tipo_linea::Continua, layer, 0, qe, qn, pe, pn);
        else
            DisegnaSegmentoContinuo(b, st, modo, layer, tipoLinea, qe, qn, pe, pn);
        pe = qe, pn = qn;
    }
}

void DisegnaSimboloPunto(Bersaglio &b, int modo, int stile, double dimensione, double est, double nord)
{
    const double d = (dimensione > 0 ? dimensione * b.Ctx.Vista.ScalaVista : -dimensione);
    const auto tratto = [&](double e1, double n1, double e2, double n2) {
        DisegnaSegmento(b, modo, tipo_linea::Continua, 0, 0, e2, n2, e1, n1);
    };
    switch (stile) {
    case 0:
    case 1: tratto(est, nord, est, nord); break;
    case 2:
        tratto(est - d, nord, est + d, nord);
        tratto(est, nord - d, est, nord + d);
        break;
    case 3:
        tratto(est - d, nord - d, est + d, nord + d);
        tratto(est - d, nord + d, est + d, nord - d);
        break;
    case 4: tratto(est, nord, est, nord + d); break;
    default:
        tratto(est - d, nord - d, est + d, nord - d);
        tratto(est + d, nord - d, est + d, nord + d);
        tratto(est + d, nord + d, est - d, nord + d);
        tratto(est - d, nord + d, est - d, nord - d);
        break;
    }
}

}  // namespace cad
