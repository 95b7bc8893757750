/*
 * Redraws selected entities over their normal image through the canvas interface tela_.
 * EvidenziaEntita picks the routine from the letter of the head record and hands it the geometry;
 * the routine sets a colour, draws the shape, then changes colour and marks the characteristic
 * points. The colour last set stays in force on the canvas, so it is set again whenever shapes and
 * squares alternate. The polyline, hatch and area routines also walk the continuation records
 * after the head and write the selection mark into them.
 */
#include "cad/draw/evidenzia.h"

#include "cad/draw/arco.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/draw/ellisse.h"

#include <cmath>

namespace cad {

namespace {
constexpr int kStileControllo = 65;
// Above 0, hence pixels: the squares keep their size at any zoom.
constexpr double kDimensioneControllo = 3;
}  // namespace

// The tick is centred on the middle of the opening and reaches Val1 to each side at right angles.
// A window from (0, 0) to (4, 0) with Val1 0.5 gives a tick from (2, 0.5) to (2, -0.5).
Segmento TaccaFinestra(const InfoEntita &w)
{
    const double a = AngoloDirezione(w.Est1, w.Nord1, w.Est2, w.Nord2);
    const double d = Distanza2D(w.Est1, w.Nord1, w.Est2, w.Nord2);
    const double me = w.Est1 + std::cos(a) * d / 2.0, mn = w.Nord1 + std::sin(a) * d / 2.0;
    const double q = kDuePi / 4;
    return {me + w.Val1 * std::cos(a + q), mn + w.Val1 * std::sin(a + q), me + w.Val1 * std::cos(a - q),
            mn + w.Val1 * std::sin(a - q)};
}

// Codes 32, 33, 64, 65, 96 and 97 count although 0 and 1 do not. Negative codes answer false, so
// the sign that asks for a dotted symbol is added after this test.
bool StileConSimbolo(int stile)
{
    return (stile >= 2 && stile <= 4) || (stile >= 32 && stile <= 36) || (stile >= 64 && stile <= 68)
           || (stile >= 96 && stile <= 100);
}

// Draws in the current colour; callers run colorePunti() first.
void Evidenziatore::controllo(double e, double n) { tela_.SimboloPunto(kStileControllo, e, n, kDimensioneControllo); }

void Evidenziatore::EvidenziaPunto(int stile, bool disegna, double e, double n)
{
    if (!disegna)
        return;
    sfondo();
    if (StileConSimbolo(stile))
        tela_.SimboloPunto(-stile, e, n, ctx_.Impostazioni.ScalaPunto);
    colorePunti();
    controllo(e, n);
}

void Evidenziatore::EvidenziaLinea(bool conControllo, double e1, double n1, double e2, double n2)
{
    sfondo();
    tela_.Segmento(e1, n1, e2, n2);
    if (!conControllo)
        return;
    colorePunti();
    controllo(e1, n1);
    controllo(e2, n2);
    controllo((e1 + e2) / 2, (n1 + n2) / 2);
}

void Evidenziatore::EvidenziaArco(bool conControllo, double ce, double cn, double inizio, double fine, double raggio)
{
    const auto punto = [&](double a) { return PuntoPiano{ce + raggio * std::cos(a), cn + raggio * std::sin(a)}; };
    const PuntoPiano a = punto(inizio), b = punto(fine), m = punto((inizio + fine) / 2);
    sfondo();
    tela_.Arco(ce, cn, raggio, a.Est, a.Nord, b.Est, b.Nord);
    if (!conControllo)
        return;
    colorePunti();
    controllo(a.Est, a.Nord);
    controllo(b.Est, b.Nord);
    controllo(m.Est, m.Nord);
}

void Evidenziatore::EvidenziaCerchio(bool conControllo, double ce, double cn, double e, double n, double raggio)
{
    sfondo();
    tela_.Cerchio(ce, cn, e, n);
    if (!conControllo)
        return;
    colorePunti();
    controllo(ce, cn);
    controllo(ce + raggio, cn);
    controllo(ce - raggio, cn);
    controllo(ce, cn + raggio);
    controllo(ce, cn - raggio);
}

void Evidenziatore::EvidenziaEllisse(bool conControllo, double ce, double cn, double ae, double an, double rapporto,
                                     double inizio, double fine)
{
    sfondo();
    tela_.Ellisse(ce, cn, ae, an, rapporto, inizio, fine);
    if (!conControllo)
        return;
    colorePunti();
    const double a = Distanza2D(0, 0, ae, an), rot = AngoloDirezione(0, 0, ae, an);
    const auto punto = [&](double t) {
        const PuntoPiano q = PuntoSuEllisse(a, a * rapporto, rot, ce, cn, t);
        controllo(q.Est, q.Nord);
    };
    controllo(ce, cn);
    if (inizio > 1e-7 || fine < kDuePi - 1e-7) {
        // When fine is not above inizio the range passes through 0 and the plain mean lies in the
        // part left out. From 3π/2 to π/2 the mean is π; half a turn more gives 2π, the same point
        // as 0, in the middle of the range.
        const double medio = fine > inizio ? (inizio + fine) / 2 : NormalizzaAngolo((inizio + fine) / 2 + kDuePi / 2);
        punto(inizio);
        punto(fine);
        punto(medio);
    } else {
        for (int k = 0; k < 4; ++k)
            punto(k * kDuePi / 4);
    }
}

void Evidenziatore::EvidenziaTesto(const QString &testo, int stile, bool conControllo, double e, double n,
                                   double altezza, double rotazione, double larghezza,
                                   const ImpaginazioneTesto &impaginazione)
{
    const std::vector<InfoStile> &stili = ctx_.ListaStiliTesto;
    // A style index outside the list counts as Fonte 0, so the text takes the control-point colour
    // and the list is not read out of bounds.
    const int fonte = stile >= 0 && stile < int(stili.size()) ? stili[size_t(stile)].Fonte : 0;
    tela_.ImpostaColore(fonte <= 0 ? ctx_.Impostazioni.ColorePuntoControllo : ctx_.Impostazioni.ColoreSfondo);
    tela_.Testo(testo, stile, e, n, e, n + altezza, rotazione, larghezza, impaginazione);
    if (!conControllo)
        return;
    colorePunti();
    controllo(e, n);
}

void Evidenziatore::EvidenziaPolilinea(QChar lettera, int primo, int valore, bool curva, bool conControllo)
{
    ListaRecord &l = ctx_.ListaEntita;
    // The walk stops at the end of the list, at the next head record or at a continuation record
    // of another letter, so no vertex count is needed.
    const auto vertice = [&](int k) {
        return k >= 0 && k < int(l.size()) && l[k]->continuazione() && l[k]->Entita == lettera;
    };
    const auto marca = [&](InfoEntita &v) {
        if (valore != 2 && v.Selezionato != 2)
            v.Selezionato = std::int16_t(valore);
    };
    // The curve is computed from the head, which must stand just before primo; marks and squares
    // still go to the recorded vertices, not to the points of the curve.
    if (curva) {
        sfondo();
        tela_.Spezzata(CalcolaPuntiCurvaPolilinea(l, primo - 1, ctx_.Impostazioni.PolyArrotond,
                                                  ctx_.Impostazioni.PolyPrecis));
        colorePunti();
        for (int k = primo; vertice(k); ++k) {
            marca(*l[k]);
            if (conControllo)
                controllo(l[k]->Est1, l[k]->Nord1);
        }
        return;
    }
    if (!vertice(primo))
        return;
    const auto mostrato = [&](const InfoEntita &v) { return valore != 2 || v.Selezionato == 2; };
    bool precedenteMostrato = mostrato(*l[primo]);
    marca(*l[primo]);
    if (precedenteMostrato && conControllo) {
        colorePunti();
        controllo(l[primo]->Est1, l[primo]->Nord1);
    }
    // A side is drawn when both its ends are shown. With valore 2 and vertices marked 2, 2, 0, 2
    // the first side appears, the other two do not, and squares stand on the first, second and
    // fourth vertex.
    for (int k = primo + 1; vertice(k); ++k) {
        InfoEntita &v = *l[k];
        const InfoEntita &p = *l[k - 1];
        const bool visibile = mostrato(v);
        marca(v);
        if (visibile && precedenteMostrato) {
            sfondo();
            if (std::fabs(p.Val1) < 1e-7) {
                tela_.Segmento(p.Est1, p.Nord1, v.Est1, v.Nord1);
            } else {
                ArcoDaBulge c = CalcolaArcoDaBulge(p.Est1, p.Nord1, v.Est1, v.Nord1, p.Val1);
                // The canvas draws counter-clockwise from start to end, so a side with a negative
                // bulge is passed with its ends swapped; otherwise the complementary arc would
                // appear.
                if (p.Val1 > 0)
                    tela_.Arco(c.CentroEst, c.CentroNord, c.Raggio, p.Est1, p.Nord1, v.Est1, v.Nord1);
                else
                    tela_.Arco(c.CentroEst, c.CentroNord, c.Raggio, v.Est1, v.Nord1, p.Est1, p.Nord1);
                if (conControllo) {
                    // An arc across angle 0 has Fine below Inizio: from 3π/2 to π/2, Fine becomes
                    // 5π/2 and the middle 2π. Without the added turn the square would land at π,
                    // off the arc.
                    if (c.Fine < c.Inizio)
                        c.Fine += kDuePi;
                    const double m = (c.Inizio + c.Fine) / 2;
                    colorePunti();
                    controllo(c.CentroEst + c.Raggio * std::cos(m), c.CentroNord + c.Raggio * std::sin(m));
                }
            }
        }
        if (visibile && conControllo) {
            colorePunti();
            controllo(v.Est1, v.Nord1);
        }
        precedenteMostrato = visibile;
    }
}

// Squares are unconditional here. Each boundary record holds both ends of its side, so a corner
// shared by two sides is marked twice.
void Evidenziatore::EvidenziaTratteggio(int testa, int valore)
{
    ListaRecord &l = ctx_.ListaEntita;
    sfondo();
    tela_.Tratteggio(testa, l[testa]->Entita);
    colorePunti();
    const int ultimo = UltimoRecordEntita(l, testa);
    for (int k = testa + 1; k <= ultimo; ++k) {
        l[k]->Selezionato = std::int16_t(valore);
        controllo(l[k]->Est1, l[k]->Nord1);
        controllo(l[k]->Est2, l[k]->Nord2);
    }
}

void Evidenziatore::EvidenziaArea(QChar lettera, int testa, int valore, bool conControllo, ListaRecord &lista)
{
    const InfoEntita &h = *lista[testa];
    const bool solida = h.TipoLinea == -2;
    if (solida && ctx_.Impostazioni.Rigenera == 2) {
        tela_.ElementoRigenerazione(4, h.Gestore, lettera, testa, int(h.Colore));
    } else {
        sfondo();
        tela_.Tratteggio(testa, lettera);
    }
    const int ultimo = UltimoRecordEntita(lista, testa);
    for (int k = testa + 1; k <= ultimo; ++k) {
        InfoEntita &s = *lista[k];
        s.Selezionato = std::int16_t(valore);
        // Set again for each side because the squares of the previous one may have changed the
        // colour.
        if (solida)
            tela_.ImpostaColoreEntita(int(h.Colore), int(h.Layer));
        else
            sfondo();
        tela_.Segmento(s.Est1, s.Nord1, s.Est2, s.Nord2);
        if (conControllo) {
            colorePunti();
            controllo(s.Est1, s.Nord1);
            controllo(s.Est2, s.Nord2);
        }
    }
}

// testa must be the index of a head record. Its Selezionato is the mark that the polyline, area
// and hatch routines pass on to the continuation records; kinds without a case draw nothing.
void Evidenziatore::EvidenziaEntita(int testa, bool conControllo)
{
    InfoEntita &r = *ctx_.ListaEntita[testa];
    switch (r.Entita.unicode()) {
    case entita::Arco: EvidenziaArco(conControllo, r.Est1, r.Nord1, r.Ang1, r.Ang2, r.Val1); break;
    case entita::Cerchio: EvidenziaCerchio(conControllo, r.Est1, r.Nord1, r.Est2, r.Nord2, r.Val1); break;
    case entita::Ellisse:
        EvidenziaEllisse(conControllo, r.Est1, r.Nord1, r.Est2, r.Nord2, r.Val1, r.Ang1, r.Ang2);
        break;
    case entita::Faccia3D:
    case entita::Area: EvidenziaArea(r.Entita, testa, r.Selezionato, conControllo, ctx_.ListaEntita); break;
    case entita::Tratteggio: EvidenziaTratteggio(testa, r.Selezionato); break;
    case entita::Blocco:
        EvidenziaPunto(0, true, r.Est1, r.Nord1);
        tela_.BloccoSelezionato(testa);
        break;
    case entita::Linea:
    case entita::Muro:
    case entita::MuroFittizio:
    case entita::Porta:
    case entita::Pilastro: EvidenziaLinea(conControllo, r.Est1, r.Nord1, r.Est2, r.Nord2); break;
    case entita::Finestra: {
        const Segmento t = TaccaFinestra(r);
        EvidenziaLinea(conControllo, t.Est1, t.Nord1, t.Est2, t.Nord2);
        EvidenziaLinea(conControllo, r.Est1, r.Nord1, r.Est2, r.Nord2);
        break;
    }
    case entita::Polilinea:
        // Val2 rounded to a whole number other than 0 selects the curve: 0.4 gives plain sides, 1
        // the curve.
        EvidenziaPolilinea(r.Entita, testa + 1, r.Selezionato, std::lround(r.Val2) != 0, conControllo);
        break;
    case entita::Punto: EvidenziaPunto(ctx_.Impostazioni.TipoPunto, true, r.Est1, r.Nord1); break;
    case entita::Testo:
        EvidenziaTesto(r.Testo, int(r.TipoLinea), conControllo, r.Est1, r.Nord1, r.Val1, r.Ang1, r.Val2, Impaginazione(r));
        break;
    default: break;
    }
}

}  // namespace cad
