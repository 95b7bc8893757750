// Explode: composite entities replaced by the simpler entities they are drawn with.

#include "cad/commands/modifica_entita.h"

#include "cad/draw/arco.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/draw/curva_polilinea.h"
#include "cad/draw/ellisse.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/testo.h"
#include "cad/draw/tratteggio.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <cmath>
#include <optional>

namespace cad {

namespace {

const QChar kVuotoEsploso = QLatin1Char(' ');

bool letteraEsplosa(const InfoEntita &r, char16_t e) { return r.Entita == QChar(e); }

// The closed polyline of the sides of an area or face: a vertex at the start of every side and
// one more at the end of the last.
void contornoEsploso(ContestoDisegno &ctx, int i, int ultimo, int codice, int gruppo)
{
    const InfoEntita h = *ctx.ListaEntita[i];
    // The header of an area or face carries the line type in Val2, a real number, so it is rounded
    // before the vertices take it.
    const std::int64_t tipo = std::lround(h.Val2);
    const int testa = CreaTestataPolilinea(ctx, 0, 0, kVuotoEsploso, 0, gruppo);
    // Four sides in records i+1 to i+4 give four vertices here, from their starting points; the
    // step after the loop adds the fifth, at the end of the fourth side.
    for (int k = i + 1; k <= ultimo; ++k) {
        const InfoEntita &s = *ctx.ListaEntita[k];
        CreaVerticePolilinea(ctx, h.Layer, tipo, h.Colore, s.Est1, s.Nord1, s.Quota1, 0, 0, 0,
                             int(ctx.ListaEntita.size()), kVuotoEsploso, 0, codice, gruppo);
    }
    // Without sides there is no last record to read: the header stays alone and is not flagged as
    // closed.
    if (ultimo > i) {
        const InfoEntita &s = *ctx.ListaEntita[ultimo];
        ctx.ListaEntita[testa]->Val1 = 1;
        CreaVerticePolilinea(ctx, h.Layer, tipo, h.Colore, s.Est2, s.Nord2, s.Quota2, 0, 0, 0,
                             int(ctx.ListaEntita.size()), kVuotoEsploso, 0, codice, gruppo);
    }
    // Comes after the last vertex, since the extents have to take in all the records from the
    // header on.
    AggiornaEstensioneEntita(ctx, testa, ctx.ContatoreEntita, ctx.ListaEntita, false);
}

// One line or arc per side; an arc stands at the mean height of its two vertices.
void latiEsplosi(ContestoDisegno &ctx, int i, int ultimo, int codice, int gruppo)
{
    // Vertex k is paired with k+1, so four vertices give three sides and a single one gives none.
    // No closing side is added: it appears only if the last vertex repeats the first.
    for (int k = i + 1; k < ultimo; ++k) {
        const InfoEntita v = *ctx.ListaEntita[k], w = *ctx.ListaEntita[k + 1];
        // Val1 is the bulge of the side that starts at this vertex; zero means a straight side.
        // Layer, colour and line type also come from the starting vertex.
        if (v.Val1 != 0) {
            const ArcoDaBulge a = CalcolaArcoDaBulge(v.Est1, v.Nord1, w.Est1, w.Nord1, v.Val1,
                                                     ctx.Impostazioni.DivisionBy0, ctx.TolleranzaGeometrica);
            double fine = a.Fine;
            // The arc is stored with its end above its start. From 3π/2 to π/2 the end becomes
            // 5π/2, a sweep of π; equal angles become a full turn.
            if (fine <= a.Inizio)
                fine += kDuePi;
            CreaEntitaArco(ctx, v.Layer, v.TipoLinea, v.Colore, a.CentroEst, a.CentroNord, (v.Quota1 + w.Quota1) / 2,
                           a.Raggio, a.Inizio, fine, 0, 0, kVuotoEsploso, 0, codice, gruppo);
        } else {
            CreaEntitaLinea(ctx, v.Layer, v.Colore, v.TipoLinea, v.Est1, v.Nord1, v.Quota1, w.Est1, w.Nord1, w.Quota1, 0, 0,
                            kVuotoEsploso, 0, codice, gruppo);
        }
    }
}

// Replaces a smoothed polyline by the chords of its computed curve. The lines take layer, colour
// and line type from the header, where latiEsplosi takes them from each vertex.
void curvaEsplosa(ContestoDisegno &ctx, int i, int codice, int gruppo)
{
    const InfoEntita h = *ctx.ListaEntita[i];
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    const std::vector<PuntoCurva> p = CalcolaPuntiCurvaPolilinea(ctx.ListaEntita, i, imp.PolyArrotond, imp.PolyPrecis);
    // Written as k + 1 < size because size() - 1 would wrap round on an empty list. Five points
    // give four lines; none or one gives nothing.
    for (std::size_t k = 0; k + 1 < p.size(); ++k)
        CreaEntitaLinea(ctx, h.Layer, h.Colore, h.TipoLinea, p[k].Est, p[k].Nord, p[k].Quota, p[k + 1].Est,
                        p[k + 1].Nord, p[k + 1].Quota, 0, 0, kVuotoEsploso, 0, codice, gruppo);
}

// Explodes a text by sending it through the ordinary drawing routine with a Conversione attached
// to the target, which carries the source index, group and code for the records to be made. The
// text thus breaks up along the same layout it is drawn with.
void testoEsploso(ContestoDisegno &ctx, int i, int codice, int gruppo)
{
    const InfoEntita t = *ctx.ListaEntita[i];
    Conversione c;
    c.Sorgente = i;
    c.Gruppo = gruppo;
    c.Codice = codice;
    Bersaglio b{ctx};
    // The target holds only a pointer, so `c` has to outlive the DisegnaTesto call.
    b.Converti = &c;
    DisegnaTesto(b, t.Testo, int(t.TipoLinea), false, t.Est1, t.Nord1, t.Est2, t.Nord2, t.Ang1, t.Val2, 1, 0,
                 Impaginazione(t));
}

// A hatch another program wrote in the block: a solid one becomes a solid hatch of its boundary,
// placed so; the lines of a pattern become lines of the drawing, as a hatch's do when exploded.
template <typename Trasforma>
void tratteggioConservatoEsploso(ContestoDisegno &ctx, const ListaRecord &l, int i, const Trasforma &tr, int codice,
                                 int gruppo)
{
    const InfoEntita &h = *l[std::size_t(i)];
    // The figure is in the block's own coordinates; each end point below passes through `tr` to
    // reach the drawing.
    const FiguraTratteggio f = FiguraEntita(ctx, l, i, h.Entita);
    if (f.Riempimento == FiguraTratteggio::Tipo::Pieno) {
        const int testa = CreaTestataTratteggio(ctx, h.Layer, h.Colore, kTratteggioPieno, 1, 0, 0, 0, 0, 0,
                                                kVuotoEsploso, 0, gruppo);
        for (const LatoBordo &lato : f.Bordo) {
            // The figure is flat, so its points enter at height 0. The solid hatch keeps the
            // height that the placement gives them, whereas the pattern lines below are laid at 0.
            const Punto3D a = tr(lato.Est1, lato.Nord1, 0), b = tr(lato.Est2, lato.Nord2, 0);
            CreaBordoTratteggio(ctx, kVuotoEsploso, 0, codice, a.Est, a.Nord, a.Quota, b.Est, b.Nord, b.Quota, gruppo);
        }
        AggiornaEstensioneEntita(ctx, testa, ctx.ContatoreEntita, ctx.ListaEntita, false);
    } else if (f.Riempimento == FiguraTratteggio::Tipo::Motivo && f.Motivo) {
        // The pattern is cut to the boundary first and its pieces are placed afterwards, so the
        // reference's scale and rotation act on the spacing of the lines as well as on the
        // outline.
        PezziMotivo(f.Bordo, *f.Motivo, f.Parametri, [&](const PezzoTratteggio &q) {
            const Punto3D a = tr(q.Est1, q.Nord1, 0), b = tr(q.Est2, q.Nord2, 0);
            CreaEntitaLinea(ctx, h.Layer, h.Colore, -1, a.Est, a.Nord, 0, b.Est, b.Nord, 0, 0, 0, kVuotoEsploso, 0,
                            codice, gruppo);
        });
    }
}

// Hands the header and all its secondary records to the undo hook, if one is set. It has to run
// before the entity is marked and deleted.
void salvaEsploso(ContestoDisegno &ctx, int gruppo, int codice, int i, int ultimo)
{
    for (int k = i; k <= ultimo; ++k)
        if (ctx.RegistraEntitaUndo)
            ctx.RegistraEntitaUndo(gruppo, codice, k);
}

}  // namespace

// Appends the entities of the block's definition to the drawing, placed as the reference shows
// them. The reference itself stays in the list: deleting it is left to the caller, as
// EsplodiEntitaSelezionate does.
void EsplodiBlocco(ContestoDisegno &ctx, int indice, int codice, int gruppo)
{
    const InfoEntita rif = *ctx.ListaEntita[indice];
    const ListaRecord &l = ctx.ListaBlocchi;
    const int definizione = CercaDefinizioneBlocco(ctx, rif.Testo);
    if (definizione < 0)
        return;
    const PosaBlocco posa = PosaBlocco::DelRiferimento(rif);
    // With the standard extrusion the placement is worked out from the reference's own fields; any
    // other direction needs the full pose. Most cases below split on this flag, because circles
    // and arcs keep their kind only in the first.
    const bool piano = rif.Estrusione.Standard();
    const auto tr = [&rif, &posa, piano](double e, double n, double q) {
        if (piano)
            TrasformaPuntoBlocco(e, n, q, rif.Est1, rif.Nord1, rif.Quota1, rif.Est2, rif.Nord2, rif.Quota2, rif.Ang1);
        else
            posa.Applica(e, n, q);
        return Punto3D{e, n, q};
    };
    // Est2 is the X scale, negative in a mirrored reference. A radius cannot take the sign: 3 at a
    // scale of -2 becomes 6.
    const double scala = std::abs(rif.Est2);
    // In a tilted plane circles and arcs become the ellipses they show in plan.
    const auto ellisse = [&](const InfoEntita &e, const Punto3D &centro, const EllisseInPianta &c) {
        CreaEntitaEllisse(ctx, e.Layer, e.TipoLinea, e.Colore, centro.Est, centro.Nord, centro.Quota, c.AsseEst,
                          c.AsseNord, 0, c.Rapporto, c.Inizio, c.Fine, 0, 0, kVuotoEsploso, 0, codice, gruppo);
    };
    // Definitions follow one another in the block list: the walk starts after this one's header
    // and stops at the next block header or at the end of the list.
    for (int i = definizione + 1; i < int(l.size()); ++i) {
        const InfoEntita e = *l[i];
        if (e.testata() && letteraEsplosa(e, entita::Blocco))
            break;
        // Skipping a frozen header is enough to drop the whole entity, as its secondary records
        // are not headers and fail the first test in turn.
        if (!e.testata() || e.Congelato != 0)
            continue;
        const int ultimo = UltimoRecordEntita(l, i);
        const Punto3D p1 = tr(e.Est1, e.Nord1, e.Quota1), p2 = tr(e.Est2, e.Nord2, e.Quota2);
        switch (e.Entita.unicode()) {
        case entita::Punto:
            CreaEntitaPunto(ctx, e.Layer, e.Colore, 0, p1.Est, p1.Nord, p1.Quota, 0, kVuotoEsploso, 0, codice, gruppo);
            break;
        case entita::Linea:
            CreaEntitaLinea(ctx, e.Layer, e.Colore, e.TipoLinea, p1.Est, p1.Nord, p1.Quota, p2.Est, p2.Nord, p2.Quota, 0, 0,
                            kVuotoEsploso, 0, codice, gruppo);
            break;
        case entita::Arco:
            if (!piano) {
                ellisse(e, p1, ArcoInPosa(posa, e.Val1, e.Ang1, e.Ang2));
                break;
            }
            CreaEntitaArco(ctx, e.Layer, e.TipoLinea, e.Colore, p1.Est, p1.Nord, p1.Quota, e.Val1 * scala,
                           e.Ang1 + rif.Ang1, e.Ang2 + rif.Ang1, 0, 0, kVuotoEsploso, 0, codice, gruppo);
            break;
        case entita::Cerchio:
            if (!piano) {
                // The circle's second point lies on its circumference, so the radius is the
                // distance between the two. The angles are then set to 0 and 2π explicitly, to
                // keep the ellipse whole whatever start the projection gives.
                const EllisseInPianta c = ArcoInPosa(posa, Distanza2D(e.Est1, e.Nord1, e.Est2, e.Nord2), 0, kDuePi);
                ellisse(e, p1, {c.AsseEst, c.AsseNord, c.Rapporto, 0, kDuePi});
                break;
            }
            // Both points are already transformed, so the radius follows the placement without
            // being scaled by hand.
            CreaEntitaCerchio(ctx, e.Layer, e.TipoLinea, e.Colore, p1.Est, p1.Nord, p1.Quota, p2.Est, p2.Nord, p2.Quota, 0,
                              0, kVuotoEsploso, 0, codice, gruppo);
            break;
        case entita::Ellisse: {
            if (!piano) {
                ellisse(e, p1, EllisseInPosa(posa, e.Est2, e.Nord2, e.Val1, e.Ang1, e.Ang2));
                break;
            }
            // An ellipse keeps its axis as a vector from the centre, so p2 is of no use here. The
            // tip is transformed as a point and the centre taken away again, which cancels the
            // insertion point: centre (10, 0) and axis (5, 0) at scale 2, unrotated, give an axis
            // of (10, 0) wherever the block stands.
            const Punto3D asse = tr(e.Est1 + e.Est2, e.Nord1 + e.Nord2, e.Quota1);
            CreaEntitaEllisse(ctx, e.Layer, e.TipoLinea, e.Colore, p1.Est, p1.Nord, p1.Quota, asse.Est - p1.Est,
                              asse.Nord - p1.Nord, 0, e.Val1, e.Ang1, e.Ang2, 0, 0, kVuotoEsploso, 0, codice, gruppo);
            break;
        }
        case entita::Testo: {
            // The height is passed on as a second point straight above the first: 2.5 at a Y scale
            // of 2 puts it 5 higher. The rotation goes separately, in the angle.
            const double h = e.Val1 * std::abs(piano ? rif.Nord2 : posa.ScalaY);
            const double rotazione = piano ? rif.Ang1 : posa.Rotazione;
            const int testo = CreaEntitaTesto(ctx, e.Testo, int(e.TipoLinea), e.Layer, p1.Est, p1.Nord, p1.Quota, p1.Est,
                                              p1.Nord + h, p1.Quota, e.Ang1 + rotazione, e.Val2, e.Colore, 0, 0,
                                              kVuotoEsploso, 0, codice, gruppo);
            // The creating call has no parameters for these two, so they are set on the new record
            // afterwards.
            ctx.ListaEntita[std::size_t(testo)]->Allineamento = e.Allineamento;
            ctx.ListaEntita[std::size_t(testo)]->Interlinea = e.Interlinea;
            break;
        }
        case entita::Conservata:
            if (const std::optional<RiferimentoAnnidato> a = LeggiRiferimentoAnnidato(e)) {
                // A reference inside the block becomes one of the drawing, placed where this one
                // put it: one level goes, the blocks it names stay blocks.
                const PosaBlocco p = posa.Dopo(a->Posa);
                // Nothing is created when the combined pose cannot be put as the insertion point,
                // scales and rotation of a single reference.
                if (const std::optional<PosaBlocco::Parametri> r = p.ComeRiferimento()) {
                    const int k = CreaEntitaBlocco(ctx, ctx.ListaEntita, a->Nome.trimmed(), {}, r->Est, r->Nord, r->Quota,
                                                   r->ScalaX, r->ScalaY, r->ScalaZ, NormalizzaAngolo(r->Rotazione),
                                                   e.Layer, e.Colore, 0, 0, 0, kVuotoEsploso, 0, codice, gruppo);
                    ctx.ListaEntita[std::size_t(k)]->Estrusione = r->Estrusione;
                }
            } else if (e.Conservato && e.Conservato->Tratteggio) {
                tratteggioConservatoEsploso(ctx, l, i, tr, codice, gruppo);
            }
            break;
        case entita::Polilinea: {
            const int testa = CreaTestataPolilinea(ctx, 0, 0, kVuotoEsploso, 0, gruppo);
            for (int k = i + 1; k <= ultimo; ++k) {
                const InfoEntita &v = *l[k];
                const Punto3D p = tr(v.Est1, v.Nord1, v.Quota1);
                // The last vertex starts no side, so its bulge is copied untouched; the same test
                // guarantees that record k + 1 exists when it is read below.
                const bool curvo = !piano && k < ultimo && std::abs(v.Val1) >= kTolleranzaGeometrica;
                CreaVerticePolilinea(ctx, v.Layer, v.TipoLinea, v.Colore, p.Est, p.Nord, p.Quota, curvo ? 0 : v.Val1, 0,
                                     0, int(ctx.ListaEntita.size()), kVuotoEsploso, 0, codice, gruppo);
                if (!curvo)
                    continue;
                // No bulge gives the side's outline in plan: its chords, at the precision of circles.
                const InfoEntita &w = *l[k + 1];
                // Worked out in the block's coordinates, where the side is still a circular arc;
                // only the points taken along it are transformed.
                const ArcoDaBulge a = CalcolaArcoDaBulge(v.Est1, v.Nord1, w.Est1, w.Nord1, v.Val1);
                // The arc's angles run counterclockwise, but a negative bulge is travelled
                // clockwise. With 0 and π/2 it starts at π/2 and sweeps -π/2, so the chords go
                // from this vertex to the next.
                const double inizio = v.Val1 > 0 ? a.Inizio : a.Fine;
                double ampiezza = NormalizzaAngolo(a.Fine - a.Inizio);
                if (v.Val1 < 0)
                    ampiezza = -ampiezza;
                // At least two chords, so that even a short arc keeps a point off the straight
                // line. A sweep of 1.57 with a step of 0.2 gives 8 chords.
                const int passi = std::max(2, int(std::ceil(std::abs(ampiezza) / PassoCorde(ctx, false))));
                // Only the inner points are added, 7 for 8 chords: the two ends are the polyline's
                // own vertices, written by the outer loop.
                for (int j = 1; j < passi; ++j) {
                    const double t = inizio + ampiezza * j / passi;
                    const Punto3D q = tr(a.CentroEst + a.Raggio * std::cos(t), a.CentroNord + a.Raggio * std::sin(t),
                                         v.Quota1);
                    CreaVerticePolilinea(ctx, v.Layer, v.TipoLinea, v.Colore, q.Est, q.Nord, q.Quota, 0, 0, 0,
                                         int(ctx.ListaEntita.size()), kVuotoEsploso, 0, codice, gruppo);
                }
            }
            // The header was created with neutral values; these restore the closed flag and the
            // kind of curve, so a smoothed polyline stays one and can be exploded again later.
            ctx.ListaEntita[testa]->Val1 = e.Val1;
            ctx.ListaEntita[testa]->Val2 = e.Val2;
            AggiornaEstensioneEntita(ctx, testa, ctx.ContatoreEntita, ctx.ListaEntita, false);
            break;
        }
        // These come out as entities of their own kind: exploding a block takes away one level,
        // and a further explode is needed to reach their sides.
        case entita::Area: case entita::Faccia3D: case entita::Tratteggio: {
            const bool tratteggio = letteraEsplosa(e, entita::Tratteggio);
            // The hatch has creators of its own. Area and face share the generic one, where Ang2
            // and Val2 are whole numbers kept as reals and are rounded back.
            const int testa = tratteggio ? CreaTestataTratteggio(ctx, e.Layer, e.Colore, int(e.TipoLinea), e.Val1, e.Ang1,
                                                                 p1.Est, p1.Nord, 0, 0, kVuotoEsploso, 0, gruppo)
                                         : CreaEntitaGenerica(ctx, e.Entita, e.Layer, e.Colore, int(std::lround(e.Ang2)),
                                                              int(std::lround(e.Val2)), e.TipoLinea, e.Val1, e.Ang1,
                                                              p1.Est, p1.Nord, 0, 0, kVuotoEsploso, 0, gruppo);
            for (int k = i + 1; k <= ultimo; ++k) {
                const Punto3D a = tr(l[k]->Est1, l[k]->Nord1, l[k]->Quota1), b = tr(l[k]->Est2, l[k]->Nord2, l[k]->Quota2);
                if (tratteggio)
                    CreaBordoTratteggio(ctx, kVuotoEsploso, 0, codice, a.Est, a.Nord, a.Quota, b.Est, b.Nord, b.Quota, gruppo);
                else
                    CreaRecordSecondario(ctx, e.Entita, kVuotoEsploso, 0, a.Est, a.Nord, a.Quota, b.Est, b.Nord, b.Quota,
                                         codice, gruppo);
            }
            AggiornaEstensioneEntita(ctx, testa, ctx.ContatoreEntita, ctx.ListaEntita, false);
            break;
        }
        default: break;
        }
        // Jumps over the secondary records, so the loop's increment lands on the next header.
        i = ultimo;
    }
}

int EsplodiEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo)
{
    const PassoConIndiceBlocchi passo(ctx);
    int esplose = 0;
    // The records appended meanwhile are unselected: the walk passes them.
    for (int i = 0; i < int(ctx.ListaEntita.size()); ++i) {
        InfoEntita &r = *ctx.ListaEntita[i];
        if (!r.testata())
            continue;
        const int ultimo = UltimoRecordEntita(ctx.ListaEntita, i);
        const QChar tipo = r.Entita;
        const bool composta = tipo == QChar(entita::Area) || tipo == QChar(entita::Faccia3D)
                              || tipo == QChar(entita::Tratteggio) || tipo == QChar(entita::Blocco)
                              || tipo == QChar(entita::Polilinea) || tipo == QChar(entita::Testo);
        // What is not exploded loses every mark, a frozen entity too: the marked records go below.
        if (r.Selezionato <= 0 || r.Congelato != 0 || !composta) {
            for (int k = i; k <= ultimo; ++k)
                ctx.ListaEntita[k]->Selezionato = 0;
            i = ultimo;
            continue;
        }
        // Taken while the entity is still untouched, before its replacements are added and its
        // mark is changed.
        salvaEsploso(ctx, gruppo, codice, i, ultimo);
        switch (tipo.unicode()) {
        case entita::Area: case entita::Faccia3D:
            // An area or face yields its hatching and then its outline as a polyline; a hatch, in
            // the next case, yields no outline.
            CalcolaTratteggio(ctx, i, tipo, ctx.ListaEntita, gruppo);
            contornoEsploso(ctx, i, ultimo, codice, gruppo);
            break;
        case entita::Tratteggio: CalcolaTratteggio(ctx, i, tipo, ctx.ListaEntita, gruppo); break;
        case entita::Blocco: EsplodiBlocco(ctx, i, codice, gruppo); break;
        case entita::Polilinea:
            // A Val2 other than zero in the header means a smoothed curve, which exists only as
            // computed points; otherwise the vertices themselves bound the sides.
            if (std::lround(ctx.ListaEntita[i]->Val2) != 0)
                curvaEsplosa(ctx, i, codice, gruppo);
            else
                latiEsplosi(ctx, i, ultimo, codice, gruppo);
            break;
        // A platform-font text becomes one text per line: it counts as exploded as well.
        case entita::Testo: testoEsploso(ctx, i, codice, gruppo); break;
        default: break;
        }
        // The whole entity goes, whatever mark it had.
        ctx.ListaEntita[i]->Selezionato = 1;
        ++esplose;
        i = ultimo;
    }
    // Left until the walk is over, because removing records inside it would shift the positions
    // that `i` and `ultimo` refer to. If nothing was exploded, no mark is left to act on.
    EliminaEntitaSelezionate(ctx, 1, 0);
    // Counts the entities taken apart, not the records that replaced them.
    return esplose;
}

}  // namespace cad
