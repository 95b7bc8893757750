/*
 * Paints the whole drawing or single entities, by walking the entity list or by replaying a
 * recorded cache. RigeneraDisegno is the centre: in cache mode it has the cache rebuilt when
 * needed, which re-enters it in recording mode so that the same entity code fills the cache, and
 * then replays the result. A block reference is drawn from its definition in the block list,
 * recursively, each nested placement composed with the one that holds it. The pen colour in the
 * target is shared state, so it must be set before each primitive and set again after a step that
 * changed it.
 */
#include "cad/draw/rigenerazione.h"

#include "cad/base/messaggi.h"
#include "cad/draw/arco.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/curva_polilinea.h"
#include "cad/draw/evidenzia.h"
#include "cad/draw/griglia.h"
#include "cad/draw/tela_canvas.h"
#include "cad/draw/testo.h"
#include "cad/draw/tratteggio.h"
#include "cad/geometry/geometria_piana.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cad {

namespace {

using namespace entita;

// One hook for the whole program, not one per target. While it is null, walls, windows, doors and
// pillars are drawn as plain segments between their two points.
SimboloElementoTermico simboloElementoTermico = nullptr;

bool lettera(const InfoEntita &r, char16_t k) { return r.Entita == QChar(k); }

// The highlight of selected entities, drawn on the regeneration's own target.
class Evidenza {
public:
    // The lambda keeps a reference to the target, so this object must not outlive it. An action of
    // the highlighter runs at once on that same target.
    explicit Evidenza(Bersaglio &b)
        : tela_([&b](const std::function<void(Bersaglio &)> &azione) { azione(b); }), ev_(b.Ctx, tela_)
    {
    }
    Evidenziatore &operator*() { return ev_; }
    Evidenziatore *operator->() { return &ev_; }

private:
    // Must stay declared before ev_, which is constructed from it: members are initialised in the
    // order of declaration.
    TelaCanvas tela_;
    Evidenziatore ev_;
};

}  // namespace

// Draws the side from v to w. The bulge that curves it is the one stored in v, the vertex where
// the side starts; the bulge of w belongs to the next side.
void DisegnaLatoPolilinea(Bersaglio &b, int tipoLinea, int layer, const InfoEntita &v, const InfoEntita &w)
{
    // A bulge near zero would give an arc of enormous radius, so such a side is drawn straight.
    if (std::abs(v.Val1) < b.Ctx.TolleranzaGeometrica) {
        DisegnaSegmento(b, PennaCopia, tipoLinea, layer, 0, w.Est1, w.Nord1, v.Est1, v.Nord1);
        return;
    }
    const ArcoDaBulge a =
        CalcolaArcoDaBulge(v.Est1, v.Nord1, w.Est1, w.Nord1, v.Val1, b.Ctx.Impostazioni.DivisionBy0, b.Ctx.TolleranzaGeometrica);
    // DisegnaArco takes its limits as points, so the two angles are turned back into points on the
    // circle. It always runs counter-clockwise from the first to the second.
    DisegnaArco(b, PennaCopia, tipoLinea, layer, a.CentroEst, a.CentroNord, a.Raggio, a.Raggio, 0,
                a.CentroEst + a.Raggio * std::cos(a.Inizio), a.CentroNord + a.Raggio * std::sin(a.Inizio),
                a.CentroEst + a.Raggio * std::cos(a.Fine), a.CentroNord + a.Raggio * std::sin(a.Fine));
}

namespace {

// Answers the index of the last vertex, so that the caller's walk resumes after the polyline. A
// head without vertices draws no side and answers its own index.
int polilinea(Bersaglio &b, const ListaRecord &l, int testa)
{
    const InfoEntita &h = *l[testa];
    const int ultimo = UltimoRecordEntita(l, testa);
    // A rounded Val2 of 1 marks a smoothed polyline: its curve is computed from all the vertices
    // and drawn as one chain, in the colour and line type of the head.
    if (std::lround(h.Val2) == 1) {
        std::vector<PuntoCatena> punti;
        for (const PuntoCurva &p : CalcolaPuntiCurvaPolilinea(l, testa, b.Ctx.Impostazioni.PolyArrotond,
                                                              b.Ctx.Impostazioni.PolyPrecis))
            punti.push_back({p.Est, p.Nord, p.Quota});
        ImpostaColoreDisegno(b, int(h.Colore), int(h.Layer));
        DisegnaSpezzataConTipoLinea(b, punti, PennaCopia, int(h.TipoLinea), int(h.Layer));
    } else if (ultimo > testa) {
        // Every side in the colour and line type of the first vertex.
        const InfoEntita &primo = *l[testa + 1];
        ImpostaColoreDisegno(b, int(primo.Colore), int(primo.Layer));
        // Each vertex is paired with the next one, so with the head at 10 and vertices at 11 to 14
        // the loop draws the three sides 11-12, 12-13 and 13-14. No side is added from the last
        // vertex back to the first.
        for (int k = testa + 1; k < ultimo; ++k)
            DisegnaLatoPolilinea(b, int(primo.TipoLinea), int(primo.Layer), *l[k], *l[k + 1]);
    }
    if (h.Selezionato >= 1)
        Evidenza(b)->EvidenziaEntita(testa, true);
    return ultimo;
}

// In the head of an area or face, TipoLinea is the hatch pattern and Ang2 the fill colour, while
// the line type of the edges is in Val2. The fill goes first so that the edges lie over it.
int areaFaccia(Bersaglio &b, const ListaRecord &l, int testa)
{
    const InfoEntita &h = *l[testa];
    const int ultimo = UltimoRecordEntita(l, testa);
    // With no suspended command the code is 0, which lets the fill through; under commands 11 and
    // 16 only the edges are drawn.
    const int sospeso = b.Ctx.Comando.ComandoSospeso ? b.Ctx.Comando.ComandoSospeso->Codice : 0;
    if (h.TipoLinea != kNessunTratteggio && sospeso != 11 && sospeso != 16) {
        ImpostaColoreDisegno(b, int(h.Ang2), int(h.Layer));
        CalcolaTratteggio(b, testa, false, h.Entita, l);
    }
    // The pen may still hold the fill colour, so the edge colour has to be set here again.
    ImpostaColoreDisegno(b, int(h.Colore), int(h.Layer));
    const int tipoLinea = int(std::lround(h.Val2));
    // Each record holds both ends of its own edge, so the last one is included, unlike the
    // vertices of a polyline, which are taken in pairs.
    for (int k = testa + 1; k <= ultimo; ++k)
        DisegnaSegmento(b, PennaCopia, tipoLinea, int(h.Layer), 0, l[k]->Est2, l[k]->Nord2, l[k]->Est1, l[k]->Nord1);
    if (h.Selezionato >= 1)
        Evidenza(b)->EvidenziaEntita(testa, true);
    return ultimo;
}

int tratteggio(Bersaglio &b, const ListaRecord &l, int testa)
{
    const InfoEntita &h = *l[testa];
    CalcolaTratteggio(b, testa, false, h.Entita, l);
    if (h.Selezionato >= 1)
        Evidenza(b)->EvidenziaEntita(testa, true);
    // The boundary records are visited and skipped by the walk.
    return testa;
}

// The second point handed to DisegnaTesto gives the height by its distance from the insertion
// point. With Val1 = 2.5 and Ang1 = 0 it lies 2.5 to the north; with Ang1 = π/2 it lies 2.5 to the
// west.
void testoEntita(Bersaglio &b, const InfoEntita &t, int index)
{
    // The height is the stored one (Val1), laid across the text from the insertion point.
    DisegnaTesto(b, t.Testo, int(t.TipoLinea), false, t.Est1, t.Nord1, t.Est1 - t.Val1 * std::sin(t.Ang1),
                 t.Nord1 + t.Val1 * std::cos(t.Ang1), t.Ang1, t.Val2, 1, std::int32_t(t.Gestore), Impaginazione(t));
    if (t.Selezionato >= 1)
        Evidenza(b)->EvidenziaEntita(index, true);
}

void puntoEntita(Bersaglio &b, const InfoEntita &p, int index)
{
    const ImpostazioniCAD &imp = b.Ctx.Impostazioni;
    // While recording, the symbol is stored as one element with its style and size, not as
    // strokes: a size in pixels has to be worked out again at the scale of each replay. Style and
    // size are those of the moment of recording.
    if (b.Registra())
        AggiungiElementoRigenerazione(*b.Rigenerazione, rigenerazione::SimboloPunto, StilePenna::Continua,
                                      std::int32_t(p.Gestore), b.Colore, imp.TipoPunto, {}, p.Est1, p.Nord1, p.Quota1,
                                      imp.ScalaPunto, 0, 0);
    else
        DisegnaSimboloPunto(b, PennaCopia, imp.TipoPunto, imp.ScalaPunto, p.Est1, p.Nord1);
    if (p.Selezionato >= 1)
        Evidenza(b)->EvidenziaEntita(index, true);
}

// Draws the entity whose head is at the index; answers the index of the last record consumed.
int disegnaEntita(Bersaglio &b, const ListaRecord &l, int i)
{
    const InfoEntita &r = *l[i];
    const bool sel = r.Selezionato >= 1;
    const int tl = int(r.TipoLinea), ly = int(r.Layer);
    // Set once here for the simple entities. Polylines, areas and faces set the pen again
    // themselves, because their parts have colours of their own.
    ImpostaColoreDisegno(b, int(r.Colore), ly);
    switch (r.Entita.unicode()) {
    case Linea:
        DisegnaSegmento(b, PennaCopia, tl, ly, i, r.Est2, r.Nord2, r.Est1, r.Nord1);
        if (sel)
            Evidenza(b)->EvidenziaEntita(i, true);
        return i;
    case Muro:
    case MuroFittizio:
    case Finestra:
    case Porta:
    case Pilastro:
        if (simboloElementoTermico)
            simboloElementoTermico(b, r);
        else
            DisegnaSegmento(b, PennaCopia, tl, ly, i, r.Est2, r.Nord2, r.Est1, r.Nord1);
        if (sel)
            Evidenza(b)->EvidenziaEntita(i, true);
        return i;
    case Arco:
        // The angles are in radians from the east. The same radius goes in twice with no rotation,
        // which makes the curve circular.
        DisegnaArco(b, PennaCopia, tl, ly, r.Est1, r.Nord1, r.Val1, r.Val1, 0, r.Est1 + r.Val1 * std::cos(r.Ang1),
                    r.Nord1 + r.Val1 * std::sin(r.Ang1), r.Est1 + r.Val1 * std::cos(r.Ang2),
                    r.Nord1 + r.Val1 * std::sin(r.Ang2));
        if (sel)
            Evidenza(b)->EvidenziaEntita(i, true);
        return i;
    case Cerchio:
        DisegnaCerchio(b, PennaCopia, tl, ly, r.Est1, r.Nord1, r.Est2, r.Nord2);
        if (sel)
            Evidenza(b)->EvidenziaEntita(i, true);
        return i;
    case Ellisse:
        DisegnaEllisse(b, PennaCopia, tl, ly, r.Est1, r.Nord1, r.Est2, r.Nord2, r.Val1, r.Ang1, r.Ang2);
        if (sel)
            Evidenza(b)->EvidenziaEntita(i, true);
        return i;
    case Punto: puntoEntita(b, r, i); return i;
    case Testo: testoEntita(b, r, i); return i;
    case Blocco:
        // The selection goes down with the reference so that the contents are highlighted too; the
        // call below only adds the mark at the insertion point.
        DisegnaBlocco(b, r, ly, r.Selezionato, false);
        if (sel)
            Evidenza(b)->EvidenziaPunto(0, true, r.Est1, r.Nord1);
        return i;
    case Tratteggio: return tratteggio(b, l, i);
    case Area:
    case Faccia3D: return areaFaccia(b, l, i);
    case Polilinea: return polilinea(b, l, i);
    case Conservata:
        // A dimension kept as read shows through the block of its lines, arrows and text, a
        // hatch through the hatch engine.
        if (const QString blocco = BloccoQuota(r); !blocco.isEmpty())
            DisegnaBlocco(b, blocco.trimmed().toUpper(), ly, int(r.Colore), 0, 0, 0, 1, 1, 1, 0, 0, false);
        else if (r.Conservato && r.Conservato->Tratteggio)
            CalcolaTratteggio(b, i, false, r.Entita, l);
        return i;
    default: return i;
    }
}

}  // namespace

// Replaces the hook for every later drawing; a null pointer brings back the plain segments.
void InstallaSimboloElementoTermico(SimboloElementoTermico disegna) { simboloElementoTermico = disegna; }

// The index must be that of a head record. The answer is the last record consumed, so a caller
// walking the list goes on from the one after it.
int DisegnaEntita(Bersaglio &b, const ListaRecord &lista, int indice) { return disegnaEntita(b, lista, indice); }

// Gives the name of the block that shows a dimension, or an empty string when the record is not a
// plan dimension or names no block; disegnaEntita takes the empty string as the sign to try the
// hatch instead.
QString BloccoQuota(const InfoEntita &r)
{
    // A layout's dimension is not the plan's.
    if (!r.Conservato || r.Conservato->SpazioCarta || r.Testo.compare(QLatin1String("DIMENSION"), Qt::CaseInsensitive) != 0)
        return {};
    // Group code 2 is where DXF keeps the block name of a dimension. The first such pair wins.
    for (const CoppiaDXF &c : r.Conservato->Coppie)
        if (c.Codice == 2)
            return c.Valore;
    return {};
}

namespace {

// The colour of an entity of a block by the reference's colour.
void coloreInBlocco(Bersaglio &b, int coloreRif, int layerRif, const InfoEntita &e)
{
    // A reference colour of -2 leaves the entities their own colours, and an own colour of -1 is
    // then resolved on the entity's own layer. Any other reference colour paints all of them
    // alike: 3 gives 3 throughout, and -1 gives the colour of the reference's layer.
    if (coloreRif == -2) {
        if (e.Colore == -1)
            ImpostaColoreDisegno(b, -1, int(e.Layer));
        else
            ImpostaColoreDisegno(b, int(e.Colore), layerRif);
    } else {
        ImpostaColoreDisegno(b, coloreRif, layerRif);
    }
}

}  // namespace

namespace {

// Draws the definition whose head is at `testa` placed so; `pila` holds the definitions being
// drawn, which a nested reference does not enter again.
void disegnaDefinizione(Bersaglio &b, int testa, const PosaBlocco &posa, int layer, int colore, int selezionato,
                        bool elastico, std::vector<int> &pila)
{
    // The definitions lie one after the other in this list, each a block head followed by its
    // entities. The indices used in this function refer to it and not to ListaEntita.
    const ListaRecord &l = b.Ctx.ListaBlocchi;
    // The elastic drawing uses the inverting pen and leaves out fills and texts.
    const int modo = elastico ? PennaInverti : PennaCopia;
    const bool sel = selezionato >= 1;
    // A mirrored placement turns every arc the other way.
    const bool specchiata = posa.A * posa.D - posa.B * posa.C < 0;
    const double scalaX = posa.ScalaX, scalaY = posa.ScalaY, rotazione = posa.Rotazione;
    // Off the plan (a tilted plane, a shear) curves show as their outline in plan.
    const bool inPianta = posa.InPianta();
    // Pushed before any nested reference is looked at, so that a block containing itself is
    // recognised, and popped at the end. A return added in between would leave the stack wrong for
    // the definitions still open.
    pila.push_back(testa);
    Evidenza ev(b);
    // The arguments are copies which Applica changes in place. The height takes part in the
    // placement, as a tilted plane needs it, and is then dropped because only the plan is drawn.
    const auto tr = [&](double e, double n, double q) {
        posa.Applica(e, n, q);
        return std::pair{e, n};
    };
    // The common way out for curves off the plan: the outline is already worked out by the caller,
    // and only its centre has been placed separately.
    const auto ellisse = [&](double ce, double cn, const EllisseInPianta &c, int tl) {
        DisegnaEllisse(b, modo, tl, layer, ce, cn, c.AsseEst, c.AsseNord, c.Rapporto, c.Inizio, c.Fine);
        if (sel)
            ev->EvidenziaEllisse(false, ce, cn, c.AsseEst, c.AsseNord, c.Rapporto, c.Inizio, c.Fine);
    };
    // The fill of a hatch, area or face: in the colour the reference gives, or with "by block"
    // in its own fill colour (by layer: its own layer's).
    const auto riempimento = [&](int k) {
        if (elastico)
            return;
        const InfoEntita &h = *l[k];
        const bool area = lettera(h, Area) || lettera(h, Faccia3D);
        if (area && h.TipoLinea == kNessunTratteggio)
            return;
        // An area or face keeps its fill colour in Ang2, a hatch in Colore.
        const int propria = area ? int(std::lround(h.Ang2)) : int(h.Colore);
        const int c = colore == -2 ? propria : colore;
        // Follows the same rule as coloreInBlocco: with a reference colour of -2 and an own colour
        // of -1 the layer is the entity's own, in all other cases the one given for the reference.
        const int ly = colore == -2 && propria == -1 ? int(h.Layer) : layer;
        DisegnaTratteggioInBlocco(b, l, k, posa, c, ly, false);
        if (sel)
            DisegnaTratteggioInBlocco(b, l, k, posa, c, ly, true);
        // The fill may have changed the pen, and the edges of an area or face are drawn right
        // after it, so the entity's colour is put back.
        coloreInBlocco(b, colore, layer, h);
    };
    // The definition ends at the next block head or at the end of the list. Continuation records
    // are passed over here, since the cases that need them read them in their own loops.
    for (int i = testa + 1; i < int(l.size()); ++i) {
        const InfoEntita &e = *l[i];
        if (e.testata() && lettera(e, Blocco))
            break;
        if (!e.testata() || e.Congelato != 0)
            continue;
        // Set on every turn, because the entity before may have been a nested block that left
        // another colour in the pen.
        coloreInBlocco(b, colore, layer, e);
        const int tl = int(e.TipoLinea);
        switch (e.Entita.unicode()) {
        case Punto: {
            const auto [pe, pn] = tr(e.Est1, e.Nord1, e.Quota1);
            const ImpostazioniCAD &imp = b.Ctx.Impostazioni;
            if (b.Registra())
                AggiungiElementoRigenerazione(*b.Rigenerazione, rigenerazione::SimboloPunto, StilePenna::Continua, 0,
                                              b.Colore, imp.TipoPunto, {}, pe, pn, 0, imp.ScalaPunto, 0, 0);
            else
                DisegnaSimboloPunto(b, modo, imp.TipoPunto, imp.ScalaPunto, pe, pn);
            if (sel)
                ev->EvidenziaPunto(imp.TipoPunto, true, pe, pn);
            break;
        }
        case Linea: {
            const auto [e1, n1] = tr(e.Est1, e.Nord1, e.Quota1);
            const auto [e2, n2] = tr(e.Est2, e.Nord2, e.Quota2);
            DisegnaSegmento(b, modo, tl, layer, 0, e2, n2, e1, n1);
            if (sel)
                ev->EvidenziaLinea(false, e1, n1, e2, n2);
            break;
        }
        case Arco:
        case Cerchio: {
            const bool cerchio = lettera(e, Cerchio);
            // The radius of a circle is measured between its centre and its stored point before
            // either is placed, so it is in the units of the block.
            const double r = cerchio ? Distanza2D(e.Est1, e.Nord1, e.Est2, e.Nord2) : e.Val1;
            const auto [ce, cn] = tr(e.Est1, e.Nord1, e.Quota1);
            if (!inPianta) {
                ellisse(ce, cn, cerchio ? ArcoInPosa(posa, r, 0, kDuePi) : ArcoInPosa(posa, r, e.Ang1, e.Ang2), tl);
                break;
            }
            double e0, n0, e1, n1;
            if (cerchio) {
                std::tie(e0, n0) = tr(e.Est2, e.Nord2, e.Quota2);
                // Equal start and end directions mean a whole turn to DisegnaArco, so the circle
                // hands over the same point twice.
                e1 = e0, n1 = n0;
            } else {
                e0 = ce + r * std::cos(e.Ang1), n0 = cn + r * std::sin(e.Ang1);
                e1 = ce + r * std::cos(e.Ang2), n1 = cn + r * std::sin(e.Ang2);
            }
            DisegnaArco(b, modo, tl, layer, ce, cn, r * scalaX, r * scalaY, rotazione, e0, n0, e1, n1);
            if (sel && cerchio)
                ev->EvidenziaCerchio(false, ce, cn, e0, n0, Distanza2D(ce, cn, e0, n0));
            else if (sel)
                ev->EvidenziaArco(false, ce, cn, e.Ang1, e.Ang2, r);
            break;
        }
        case Ellisse: {
            const double lungh = std::hypot(e.Est2, e.Nord2);
            // The direction of the minor axis: that of the major axis plus a quarter turn.
            const double dir = NormalizzaAngolo(std::atan2(e.Nord2, e.Est2) + M_PI / 2);
            const auto [ce, cn] = tr(e.Est1, e.Nord1, e.Quota1);
            if (!inPianta) {
                ellisse(ce, cn, EllisseInPosa(posa, e.Est2, e.Nord2, e.Val1, e.Ang1, e.Ang2), tl);
                break;
            }
            // Est2 and Nord2 are a vector from the centre, so the tip of the axis is placed as a
            // point and the placed centre is subtracted afterwards; the insertion offset cancels
            // out.
            const auto [ae, an] = tr(e.Est1 + e.Est2, e.Nord1 + e.Nord2, e.Quota1);
            const auto [me, mn] =
                tr(e.Est1 + e.Val1 * lungh * std::cos(dir), e.Nord1 + e.Val1 * lungh * std::sin(dir), e.Quota1);
            const double ve = ae - ce, vn = an - cn;
            const double nuovaLungh = std::hypot(ve, vn);
            // The ratio is measured again after the placement, since unequal scales change it. A
            // major axis (4, 0) with ratio 0.5, scaled by 2 along X and 1 along Y, becomes 8 long
            // with a minor half-axis of 2, so 0.25. An axis of no length gives 0 instead of a
            // division by zero.
            const double rapporto = nuovaLungh > 0 ? Distanza2D(ce, cn, me, mn) / nuovaLungh : 0;
            DisegnaEllisse(b, modo, tl, layer, ce, cn, ve, vn, rapporto, e.Ang1, e.Ang2);
            if (sel)
                ev->EvidenziaEllisse(false, ce, cn, ve, vn, rapporto, e.Ang1, e.Ang2);
            break;
        }
        case Tratteggio: riempimento(i); break;
        case Area:
        case Faccia3D: {
            riempimento(i);
            const int tipo = int(std::lround(e.Val2));
            // The edges are the continuation records right after the head with the same letter;
            // the first record of another kind ends them.
            for (int k = i + 1; k < int(l.size()) && l[k]->continuazione() && l[k]->Entita == e.Entita; ++k) {
                const auto [e1, n1] = tr(l[k]->Est1, l[k]->Nord1, l[k]->Quota1);
                const auto [e2, n2] = tr(l[k]->Est2, l[k]->Nord2, l[k]->Quota2);
                DisegnaSegmento(b, modo, tipo, layer, 0, e2, n2, e1, n1);
                if (sel)
                    ev->EvidenziaLinea(false, e1, n1, e2, n2);
            }
            break;
        }
        case Polilinea: {
            if (std::lround(e.Val2) == 1)
                break;
            const int ultimo = UltimoRecordEntita(l, i);
            for (int k = i + 1; k < ultimo; ++k) {
                const InfoEntita &v = *l[k], &w = *l[k + 1];
                // The first side takes the colour of the head, each later one that of the vertex
                // it starts from.
                coloreInBlocco(b, colore, layer, k == i + 1 ? e : v);
                const auto [e0, n0] = tr(v.Est1, v.Nord1, v.Quota1);
                const auto [e1, n1] = tr(w.Est1, w.Nord1, w.Quota1);
                if (std::abs(v.Val1) < kTolleranzaGeometrica) {
                    DisegnaSegmento(b, modo, int(v.TipoLinea), layer, 0, e1, n1, e0, n0);
                    if (sel)
                        ev->EvidenziaLinea(false, e0, n0, e1, n1);
                    continue;
                }
                if (!inPianta) {
                    // The side's arc in the block's plane, then its outline in plan.
                    const ArcoDaBulge a =
                        CalcolaArcoDaBulge(v.Est1, v.Nord1, w.Est1, w.Nord1, v.Val1, b.Ctx.Impostazioni.DivisionBy0);
                    // The end angle is kept above the start, so that the interval runs forward:
                    // from 3π/2 to π/2 it becomes 3π/2 to 5π/2, a sweep of π.
                    const double fine = a.Fine > a.Inizio ? a.Fine : a.Fine + kDuePi;
                    const auto [ce, cn] = tr(a.CentroEst, a.CentroNord, v.Quota1);
                    ellisse(ce, cn, ArcoInPosa(posa, a.Raggio, a.Inizio, fine), int(v.TipoLinea));
                    continue;
                }
                // Here the vertices go in already placed, so the radius comes out at drawing size.
                // A mirrored placement (say A = -1, D = 1, B = C = 0, determinant -1) turns the
                // side's sense round, so the bulge changes sign; otherwise the arc would bow to
                // the wrong side.
                const ArcoDaBulge a =
                    CalcolaArcoDaBulge(e0, n0, e1, n1, specchiata ? -v.Val1 : v.Val1, b.Ctx.Impostazioni.DivisionBy0);
                const double sE = a.CentroEst + a.Raggio * std::cos(a.Inizio), sN = a.CentroNord + a.Raggio * std::sin(a.Inizio);
                const double fE = a.CentroEst + a.Raggio * std::cos(a.Fine), fN = a.CentroNord + a.Raggio * std::sin(a.Fine);
                DisegnaArco(b, modo, int(v.TipoLinea), layer, a.CentroEst, a.CentroNord, a.Raggio, a.Raggio, 0, sE, sN, fE, fN);
                if (sel)
                    ev->EvidenziaArco(false, a.CentroEst, a.CentroNord, a.Inizio, a.Fine, a.Raggio);
            }
            break;
        }
        case Testo: {
            if (elastico)
                break;
            const auto [pe, pn] = tr(e.Est1, e.Nord1, e.Quota1);
            const double he = pe + std::abs(e.Est2 - e.Est1), hn = pn + std::abs(e.Nord2 - e.Nord1);
            DisegnaTesto(b, e.Testo, tl, false, pe, pn, he, hn, rotazione + e.Ang1, scalaX, scalaY, 0, Impaginazione(e));
            if (sel)
                ev->EvidenziaTesto(e.Testo, tl, false, pe, pn, e.Val1 * scalaY, e.Ang1,
                               scalaY != 0 ? scalaX / scalaY : 1, Impaginazione(e));
            break;
        }
        case Conservata: {
            // A hatch of another program, as the engine shows it.
            if (e.Conservato && e.Conservato->Tratteggio) {
                riempimento(i);
                break;
            }
            // A reference inside the block: its own block, placed by it and then by this one; in
            // the colours of the reference that holds it, or in its own when those are its
            // entities' own.
            const std::optional<RiferimentoAnnidato> a = LeggiRiferimentoAnnidato(e);
            // A record that is no reference, or one whose definition is not found, gives -1 and is
            // left out without a message.
            const int interna = a ? CercaDefinizioneBlocco(b.Ctx, a->Nome) : -1;
            // A definition already open on this path is not entered again: if A holds B and B
            // holds A, the stack is A, B when the second A is met, and it stops there. Without
            // this test the recursion would not end.
            if (interna < 0 || std::find(pila.begin(), pila.end(), interna) != pila.end())
                break;
            // The stack already counts the current definition. The nested one is skipped and the
            // flag raised, which RigeneraDisegno turns into one warning at the end.
            if (int(pila.size()) >= kProfonditaBlocchi) {
                b.AnnidamentoTroncato = true;
                break;
            }
            // A fixed colour goes down unchanged through all the levels. With -2 the nested
            // reference's own colour and layer take over, and if that colour is -2 as well, the
            // inner entities still keep theirs.
            disegnaDefinizione(b, interna, posa.Dopo(a->Posa), colore == -2 ? int(e.Layer) : layer,
                               colore == -2 ? int(e.Colore) : colore, selezionato, elastico, pila);
            break;
        }
        default: break;
        }
    }
    pila.pop_back();
}

}  // namespace

namespace {

void disegnaBloccoInPosa(Bersaglio &b, const QString &nome, const PosaBlocco &posa, int layer, int colore,
                         int selezionato, bool elastico)
{
    if (nome.trimmed().isEmpty())
        return;
    const int testa = CercaDefinizioneBlocco(b.Ctx, nome);
    if (testa < 0)
        return;
    // Each outermost reference starts with an empty stack, so the same block may be drawn any
    // number of times side by side; only nesting within itself is stopped.
    std::vector<int> pila;
    disegnaDefinizione(b, testa, posa, layer, colore, selezionato, elastico, pila);
}

}  // namespace

void DisegnaBlocco(Bersaglio &b, const QString &nome, int layer, int colore, double insEst, double insNord,
                   double insQuota, double scalaX, double scalaY, double scalaZ, double rotazione, int selezionato,
                   bool elastico)
{
    disegnaBloccoInPosa(b, nome, PosaBlocco::Riferimento(insEst, insNord, insQuota, scalaX, scalaY, scalaZ, rotazione),
                        layer, colore, selezionato, elastico);
}

// Takes name, placement and colour from the reference record, while layer and selection come from
// the caller.
void DisegnaBlocco(Bersaglio &b, const InfoEntita &rif, int layer, int selezionato, bool elastico)
{
    disegnaBloccoInPosa(b, rif.Testo, PosaBlocco::DelRiferimento(rif), layer, int(rif.Colore), selezionato, elastico);
}

void RicostruisciCacheRigenerazione(Bersaglio &b)
{
    StatoRigenerazione *s = b.Rigenerazione;
    // In the direct mode there is no cache to keep, so nothing is recorded.
    if (!s || s->Modo == rigenerazione::Diretta)
        return;
    // The mode must change before the call below: in recording mode RigeneraDisegno walks the
    // entities, whereas in cache mode it would come back here.
    s->Modo = rigenerazione::Registrazione;
    // Elements of type RiempimentoFigura hold an index into Figure, so the two lists are emptied
    // and refilled together.
    s->Cache.clear();
    s->Figure.clear();
    // Clearing a vector keeps its capacity, so the large allocation is normally made only the
    // first time.
    if (s->Cache.capacity() < rigenerazione::Capacita)
        s->Cache.reserve(rigenerazione::Capacita);
    RigeneraDisegno(b, false);
    // Back to the cache mode, so that the caller's next step, or a later regeneration, replays
    // what was recorded.
    s->Modo = rigenerazione::DaCache;
    s->Costruita = true;
}

// The flag forces a new recording and counts only in the cache mode; without it the cache is
// recorded just when it has not been built yet.
void RigeneraDisegno(Bersaglio &b, bool ricostruisci)
{
    // Lives to the end of the function, so it spans the recording pass as well as the walk.
    const PassoConIndiceBlocchi passo(b.Ctx);
    // While recording, the cache grows as a vector does: no room is kept free by hand.
    if (!b.Registra() && b.Canvas)
        b.Canvas->Riempi(b.Ctx.Impostazioni.ColoreSfondo);
    // Comes after the background fill, which would wipe it out. This layer, the grid and the upper
    // one are kept out of the cache and drawn anew each time.
    if (!b.Registra() && b.Canvas && b.Rigenerazione && b.Rigenerazione->Sotto)
        b.Rigenerazione->Sotto(b);
    if (!b.Registra() && b.Ctx.Impostazioni.Griglia.Attivata)
        DisegnaPuntiGriglia(b);
    if (b.Rigenerazione && b.Rigenerazione->Modo == rigenerazione::DaCache) {
        if (ricostruisci || !b.Rigenerazione->Costruita)
            RicostruisciCacheRigenerazione(b);
        RidisegnaDaCache(b);
    } else {
        const ListaRecord &l = b.Ctx.ListaEntita;
        for (int i = 0; i < int(l.size()); ++i) {
            const InfoEntita &r = *l[i];
            if (!r.testata() || r.Congelato != 0)
                continue;
            // The loop's own step then moves past the last record consumed: a polyline with its
            // head at 4 and three vertices answers 7, and the walk goes on at 8.
            i = disegnaEntita(b, l, i);
        }
    }
    if (!b.Registra() && b.Canvas && b.Rigenerazione && b.Rigenerazione->Sopra)
        b.Rigenerazione->Sopra(b);
    // Reading the flag also resets it, so the next drawing starts clear. A truncation met while
    // recording is reported by the inner call, and the outer one does not repeat it for the
    // replay.
    if (std::exchange(b.AnnidamentoTroncato, false))
        b.Ctx.Messaggi.ScriviMessaggio(
            AssegnaTesto(QStringLiteral("Attenzione: il disegno contiene blocchi annidati oltre %1 livelli; i livelli "
                                        "più interni non sono disegnati"))
                .arg(kProfonditaBlocchi));
}

// Paints the recorded elements in their order over what is already on the canvas; it clears
// nothing itself. Each case leaves out what falls outside the view and reduces strokes and texts
// too small to read to one pixel.
void RidisegnaDaCache(Bersaglio &b)
{
    if (!b.Canvas || !b.Rigenerazione)
        return;
    const StatoVista &v = b.Ctx.Vista;
    // The scale is in drawing units per pixel, so a larger value shows more of the drawing.
    const double s = v.ScalaVista;
    const double xMin = v.SchermoXAEst(0), xMax = v.SchermoXAEst(b.Canvas->Larghezza());
    // Screen rows grow downwards while north grows upwards, so the bottom row gives the least
    // north.
    const double yMin = v.SchermoYANord(b.Canvas->Altezza()), yMax = v.SchermoYANord(0);
    // Compares bounding boxes only. A box that just touches the border counts as visible.
    const auto fuori = [&](double e1, double n1, double e2, double n2) {
        return std::max(e1, e2) < xMin || std::min(e1, e2) > xMax || std::max(n1, n2) < yMin || std::min(n1, n2) > yMax;
    };
    // Dense drawings put many tiny elements on the same pixel; those that follow one another there
    // are painted once. The starting value lies off the canvas, so the first pixel is not mistaken
    // for a repeat.
    QPoint ultimoPixel(-1000, -1000);
    const auto pixel = [&](double e, double n, int colore) {
        const QPoint p(int(v.EstASchermoX(e)), int(v.NordASchermoY(n)));
        if (p != ultimoPixel)
            b.Canvas->Pixel(p, colore);
        ultimoPixel = p;
    };
    for (const RFRigen &r : b.Rigenerazione->Cache) {
        switch (r.Tipo) {
        case rigenerazione::Tratto:
            if (fuori(r.X1, r.Y1, r.X2, r.Y2))
                break;
            // Less than half a pixel along both axes: at 0.1 units per pixel a stroke of 0.04 by
            // 0.03 is under the limit of 0.05 and becomes a single pixel.
            if (std::abs(r.X2 - r.X1) < s / 2 && std::abs(r.Y2 - r.Y1) < s / 2) {
                pixel(r.X1, r.Y1, r.Colore);
                break;
            }
            b.Colore = r.Colore;
            DisegnaSegmentoClippato(b, PennaCopia, r.Stile, r.X1, r.Y1, r.X2, r.Y2);
            break;
        case rigenerazione::Testo: {
            // In a text element X2 is the height and Y2 the angle. The length is estimated at one
            // height per character, so 10 characters of height 2 count as 20 units.
            const double lungo = r.Formato.size() * r.X2, c = std::cos(r.Y2), sn = std::sin(r.Y2);
            const double fe = r.X1 + lungo * c - r.X2 * sn, fn = r.Y1 + lungo * sn + r.X2 * c;
            // The extremes are taken over the four corners of the turned rectangle, since at a
            // slant any of them may be the outermost.
            double minE = std::min({r.X1, r.X1 + lungo * c, fe, r.X1 - r.X2 * sn});
            double maxE = std::max({r.X1, r.X1 + lungo * c, fe, r.X1 - r.X2 * sn});
            double minN = std::min({r.Y1, r.Y1 + lungo * sn, fn, r.Y1 + r.X2 * c});
            double maxN = std::max({r.Y1, r.Y1 + lungo * sn, fn, r.Y1 + r.X2 * c});
            if (fuori(minE, minN, maxE, maxN))
                break;
            // A text whose estimated diagonal is under two pixels would be unreadable. The 20 by 2
            // text has a diagonal of about 20.1, so it turns into a pixel at 15 units per pixel,
            // where the limit is 30.
            if (Distanza2D(r.X1, r.Y1, fe, fn) < 2 * s) {
                pixel(r.X1, r.Y1, r.Colore);
                break;
            }
            b.Colore = r.Colore;
            DisegnaTesto(b, r.Formato, r.Font, false, r.X1, r.Y1, r.X1, r.Y1 + r.X2, r.Y2, r.Z2, 1, 0,
                         {int(r.Z1), r.Interlinea});
            break;
        }
        case rigenerazione::SimboloPunto: {
            // A positive size is in pixels and is brought to drawing units: 5 at a scale of 0.2 is
            // 1 unit. A size of zero or less is already in units with the sign turned, so -5 is 5.
            const double d = r.X2 > 0 ? r.X2 * s : -r.X2;
            if (fuori(r.X1 - d, r.Y1 - d, r.X1 + d, r.Y1 + d))
                break;
            b.Colore = r.Colore;
            DisegnaSimboloPunto(b, PennaCopia, r.Font, r.X2, r.X1, r.Y1);
            break;
        }
        case rigenerazione::Riempimento: {
            const ListaRecord &l = b.Ctx.ListaEntita;
            // The element holds only an index into the entity list, which may have changed since
            // the recording. It is used if it is still in range and names a head of the same
            // letter, and skipped otherwise.
            if (r.Font < 0 || r.Font >= int(l.size()) || !l[r.Font]->testata() || QString(l[r.Font]->Entita) != r.Formato)
                break;
            b.Colore = r.Colore;
            // The fill is worked out again at each replay from the entity as it is now.
            CalcolaTratteggio(b, r.Font, r.X1 == kEvidenziaRiempimento || r.Stile == StilePenna::Punteggiata, l[r.Font]->Entita, l);
            break;
        }
        case rigenerazione::RiempimentoFigura:
            if (r.Font < 0 || r.Font >= int(b.Rigenerazione->Figure.size()))
                break;
            DisegnaFiguraTratteggio(b, *b.Rigenerazione->Figure[std::size_t(r.Font)], r.X1 == kEvidenziaRiempimento,
                                    -1, r.Handle, QChar());
            break;
        case rigenerazione::PuntoControllo:
            if (!fuori(r.X1, r.Y1, r.X1, r.Y1)) {
                b.Colore = r.Colore;
                // Style 65 is 64 plus 1, a square with nothing inside, 3 pixels in size at any
                // zoom.
                DisegnaSimboloPunto(b, PennaCopia, 65, 3, r.X1, r.Y1);
            }
            break;
        default: break;
        }
    }
}

// The two corners may come in any order. Answers whether the view changed; the drawing is
// regenerated in both cases.
bool EseguiZoomFinestra(Bersaglio &b, double e1, double n1, double e2, double n2)
{
    StatoVista &v = b.Ctx.Vista;
    if (e1 > e2)
        std::swap(e1, e2);
    if (n1 > n2)
        std::swap(n1, n2);
    const double larghezza = b.Canvas ? b.Canvas->Larghezza() : v.LarghezzaCanvas;
    const double altezza = b.Canvas ? b.Canvas->Altezza() : v.AltezzaCanvas;
    // The larger of the two scales makes the whole window fit: 100 by 30 units on 1000 by 600
    // pixels gives 0.1 and 0.05, so 0.1. A canvas side of zero contributes 0 instead of a division
    // by zero.
    const double scala = std::max(larghezza > 0 ? (e2 - e1) / larghezza : 0, altezza > 0 ? (n2 - n1) / altezza : 0);
    // Fails when the window has practically no size in either direction; the old view then stays
    // untouched. A window flat in one direction only still passes on the other.
    const bool cambiata = scala >= kTolleranzaGeometrica;
    if (cambiata) {
        v.ScalaVista = scala;
        // The window's lower-left corner becomes that of the view, so spare room falls to the
        // right or above: in the example 60 units of height are shown, 30 of them above the
        // window.
        v.MinimoEstVista = e1;
        v.MinimoNordVista = n1;
    } else {
        const QString testo = AssegnaTesto(QStringLiteral("Impossibile effettuare lo zoom"));
        MostraInformazione(testo);
        b.Ctx.Messaggi.ScriviMessaggio(testo);
    }
    // The cache holds drawing coordinates, so a change of view needs only a replay and not a new
    // recording.
    RigeneraDisegno(b, false);
    return cambiata;
}

}  // namespace cad
