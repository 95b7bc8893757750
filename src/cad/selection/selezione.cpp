/*
 * Finds which entities a point or a rectangle touches and records the result in their Selezionato
 * marks. SelezionaEntitaPerModo filters each candidate with ammesso, tests its geometry with
 * colpita and marks it through one shared lambda that also counts, highlights and extends to the
 * group. Block references are tested by carrying the entities of their definition into the drawing
 * with the reference's placement. An entity is a header record that may be followed by
 * continuation records, so the loops work on headers and step over or into the rest. The
 * deselection and the toggle change the same marks together with ContatoreSelezione, which the
 * selection itself leaves to its caller.
 */
#include "cad/selection/selezione.h"

#include "cad/base/messaggi.h"
#include "cad/draw/arco.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/evidenzia.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/selection/indice_spaziale.h"
#include "cad/selection/intercetta.h"

#include <cmath>

namespace cad {

namespace {

// Shows the hourglass for the life of the object, so every return path switches it off. It keeps a
// reference, so the services must outlive it.
class Clessidra {
public:
    explicit Clessidra(const ServiziSelezione &s) : s_(s)
    {
        if (s_.Clessidra)
            s_.Clessidra(true);
    }
    ~Clessidra()
    {
        if (s_.Clessidra)
            s_.Clessidra(false);
    }

private:
    const ServiziSelezione &s_;
};

// Only headers of entities that are not frozen pass. A negative layerSfondo means the drawing has
// no background layer, and then no layer is excluded.
bool ammesso(const InfoEntita &r, const QString &tipi, const QString &tops, int layerSfondo)
{
    if (r.Congelato != 0 || !r.testata())
        return false;
    if (!tops.isEmpty() && !tops.contains(r.Top))
        return false;
    if (tipi != QLatin1String("*") && !tipi.contains(r.Entita))
        return false;
    return layerSfondo < 0 || r.Layer != layerSfondo;
}

// The hit test of the entity's kind; `finestra` for modes 2 and 3, where walls, windows and
// doors are never selected and block references are always tested as inside.
bool colpita(const ContestoDisegno &ctx, const ParametriIntercetta &p, int i, int modo, const Finestra &f)
{
    const ListaRecord &l = ctx.ListaEntita;
    const InfoEntita &r = *l[i];
    const bool finestra = modo != 1;
    // Modes 2 and 3 both reach the block test as 2. A pick also accepts a hit on the insertion
    // point, tried first because it is cheaper than walking the definition.
    const auto blocco = [&](int m) {
        return IntercettaBlocco(ctx, r.Testo, m, PosaBlocco::DelRiferimento(r), f.Est1, f.Nord1, f.Est2, f.Nord2,
                                f.Tolleranza);
    };
    switch (r.Entita.unicode()) {
    case entita::Arco: return IntercettaArco(modo, r.Est1, r.Nord1, r.Ang1, r.Ang2, r.Val1, f);
    case entita::Cerchio: return IntercettaCerchio(modo, r.Est1, r.Nord1, r.Val1, f);
    case entita::Ellisse: return IntercettaEllisse(modo, r.Est1, r.Nord1, r.Est2, r.Nord2, r.Val1, r.Ang1, r.Ang2, f);
    case entita::Faccia3D:
    case entita::Area: return IntercettaArea(p, r.Entita, l, i, modo, f);
    case entita::Tratteggio: return IntercettaPoligono(p, l, i, modo, r.Entita, f);
    case entita::Blocco: return finestra ? blocco(2) : (IntercettaPunto(p, 1, r.Est1, r.Nord1, f) || blocco(1));
    case entita::Linea: return IntercettaSegmento(modo, r.Est1, r.Nord1, r.Est2, r.Nord2, f);
    case entita::Muro:
    case entita::MuroFittizio: return !finestra && IntercettaSegmento(modo, r.Est1, r.Nord1, r.Est2, r.Nord2, f);
    case entita::Finestra: {
        if (finestra)
            return false;
        const Segmento t = TaccaFinestra(r);
        return IntercettaSegmento(modo, t.Est1, t.Nord1, t.Est2, t.Nord2, f);
    }
    case entita::Polilinea: return IntercettaPolilinea(p, l, i, modo, r.Entita, f);
    case entita::Punto: return IntercettaPunto(p, modo, r.Est1, r.Nord1, f);
    case entita::Testo:
        return IntercettaTesto(p, r.Testo, int(r.TipoLinea), modo, r.Est1, r.Nord1, r.Val1, r.Ang1, f);
    default: return false;
    }
}

// Marks the other records of the group and returns how many were new. The caller has already
// marked testa, so the test for 0 keeps it from being counted twice; group 0 means no group.
int selezionaGruppo(ContestoDisegno &ctx, const InfoEntita &testa, int valore)
{
    if (testa.Gruppo == 0)
        return 0;
    int conta = 0;
    for (auto &r : ctx.ListaEntita)
        if (r->Gruppo == testa.Gruppo && r->Selezionato == 0) {
            r->Selezionato = std::int16_t(valore);
            ++conta;
        }
    return conta;
}

}  // namespace

int SelezionaEntitaPerModo(ContestoDisegno &ctx, int modo, int valore, int valoreVertici, double e1, double n1,
                           double e2, double n2, const QString &tipi, const QString &tops, bool gruppo,
                           const ServiziSelezione &servizi)
{
    // Mode 3 is not accepted from callers: it is set further down from the direction in which the
    // window was drawn.
    if (modo != 1 && modo != 2)
        return 0;
    Clessidra attesa(servizi);
    const PassoConIndiceBlocchi passo(ctx);
    ListaRecord &l = ctx.ListaEntita;
    const int layerSfondo = CercaNomeLayer(QStringLiteral("SFONDO_CAD"), ctx.ListaLayer);
    const ParametriIntercetta p = ParametriDa(ctx);
    std::unique_ptr<Evidenziatore> evidenzia;
    if (servizi.Tela)
        evidenzia = std::make_unique<Evidenziatore>(ctx, *servizi.Tela);
    int conta = 0;
    const auto seleziona = [&](int i) {
        l[i]->Selezionato = std::int16_t(valore);
        ++conta;
        if (evidenzia)
            evidenzia->EvidenziaEntita(i, true);
        if (gruppo)
            conta += selezionaGruppo(ctx, *l[i], valore);
    };
    if (modo == 1) {
        const Finestra f{e1, n1, 0, 0, ctx.Vista.TolleranzaSelezione()};
        const auto prova = [&](int i) {
            // Entities already selected are passed over, so repeated clicks on one spot work down
            // through the overlap: with hits at records 3, 7 and 9, the first click marks 9, the
            // second 7 and the third 3.
            if (!ammesso(*l[i], tipi, tops, layerSfondo) || !colpita(ctx, p, i, 1, f) || l[i]->Selezionato > 0)
                return false;
            seleziona(i);
            return true;
        };
        if (servizi.Indice && servizi.Indice->Valido(l)) {
            // The query box must reach as far as the exact test can. With tolerance 0.5 and point
            // radius 0.2, a click at (10, 20) asks for 9.3 to 10.7 east and 19.3 to 20.7 north.
            const double m = f.Tolleranza + p.RaggioPunto();
            std::vector<int> candidati;
            servizi.Indice->Candidati(e1 - m, n1 - m, e1 + m, n1 + m, candidati);
            // Walked backwards to match the full scan below, which takes the highest record first;
            // this relies on the index listing candidates in ascending order.
            for (auto it = candidati.rbegin(); it != candidati.rend(); ++it)
                if (prova(*it))
                    break;
        } else {
            for (int i = int(l.size()) - 1; i >= 0; --i)
                if (prova(i))
                    break;
        }
    } else {
        // Only the east direction decides the mode. From (50, 10) to (20, 40) the mode becomes 3
        // and the rectangle 20 to 50 by 10 to 40; the north swap merely sorts.
        if (e1 > e2) {
            modo = 3;
            std::swap(e1, e2);
        }
        if (n1 > n2)
            std::swap(n1, n2);
        const Finestra f{e1, n1, e2, n2, 0};
        const auto dentro = [&](double e, double n) { return e1 <= e && e <= e2 && n1 <= n && n <= n2; };
        for (int i = 0; i < int(l.size()); ++i) {
            if (!ammesso(*l[i], tipi, tops, layerSfondo))
                continue;
            const int ultimo = UltimoRecordEntita(l, i);
            // Taken before seleziona(i) sets the mark, because the end flags below need the state
            // left by earlier windows. It also keeps group members marked ahead of the loop from
            // being counted again.
            const bool giaSelezionata = l[i]->Selezionato > 0;
            const bool hit = colpita(ctx, p, i, modo, f);
            if (hit && !giaSelezionata)
                seleziona(i);
            const QChar k = l[i]->Entita;
            // Vertices are marked even when the entity was selected before, so a second window can
            // add more of them. They do not enter the count, and those outside the window keep the
            // mark they had.
            if (hit && (k == QChar(entita::Faccia3D) || k == QChar(entita::Area) || k == QChar(entita::Tratteggio)
                        || k == QChar(entita::Polilinea)))
                for (int v = i + 1; v <= ultimo; ++v)
                    if (dentro(l[v]->Est1, l[v]->Nord1))
                        l[v]->Selezionato = std::int16_t(valoreVertici);
            // The ends of lines and hatch sides inside the window, for the stretch: an entity
            // found by an earlier window of the same selection keeps the ends found then.
            if (hit && (k == QChar(entita::Linea) || k == QChar(entita::Tratteggio))) {
                const int da = k == QChar(entita::Linea) ? i : i + 1;
                for (int v = da; v <= (k == QChar(entita::Linea) ? i : ultimo); ++v) {
                    InfoEntita &s = *l[v];
                    // Here Val1 and Val2 are flags for the first and second end. A line from (5,
                    // 5) to (20, 5) crossed by a window 0 to 10 gets 1 and 0; a later crossing
                    // window 15 to 25 keeps the first and sets the second. On a newly selected
                    // entity, old flags are overwritten.
                    s.Val1 = (giaSelezionata && s.Val1 == 1) || dentro(s.Est1, s.Nord1) ? 1 : 0;
                    s.Val2 = (giaSelezionata && s.Val2 == 1) || dentro(s.Est2, s.Nord2) ? 1 : 0;
                }
            }
            i = ultimo;
        }
    }
    if (ctx.Impostazioni.Rigenera == 1 && conta != 0 && servizi.RicostruisciCache)
        servizi.RicostruisciCache();
    return conta;
}

bool IntercettaBlocco(const ContestoDisegno &ctx, const QString &nome, int modo, double insEst, double insNord,
                      double insQuota, double scalaEst, double scalaNord, double scalaQuota, double rotazione,
                      double e1, double n1, double e2, double n2, double tolleranza)
{
    return IntercettaBlocco(ctx, nome, modo,
                            PosaBlocco::Riferimento(insEst, insNord, insQuota, scalaEst, scalaNord, scalaQuota, rotazione),
                            e1, n1, e2, n2, tolleranza);
}

bool IntercettaBlocco(const ContestoDisegno &ctx, const QString &nome, int modo, const PosaBlocco &posa, double e1,
                      double n1, double e2, double n2, double tolleranza)
{
    const ListaRecord &b = ctx.ListaBlocchi;
    const int def = CercaDefinizioneBlocco(ctx, nome);
    // A definition runs from the record after its header to the next block header or the end of
    // the list. With headers at 10 and 15, records 11 to 14 are tested; with headers at 10 and 11
    // the first is empty.
    const auto fine = [&](int k) {
        return k >= int(b.size()) || (b[k]->testata() && b[k]->Entita == QChar(entita::Blocco));
    };
    if (def < 0 || fine(def + 1))
        return e1 <= posa.E && posa.E <= e2 && n1 <= posa.F && posa.F <= n2;
    const ParametriIntercetta p = ParametriDa(ctx);
    const Finestra f{e1, n1, e2, n2, tolleranza};
    const double rotazione = posa.Rotazione, scalaEst = posa.ScalaX;
    // Off the plan (a tilted plane, a shear) circles and arcs are tested as the ellipses they show.
    const bool inPianta = posa.InPianta();
    const auto trasforma = [&](double &e, double &n, double q) { posa.Applica(e, n, q); };
    const auto ellisse = [&](double ce, double cn, const EllisseInPianta &c) {
        return IntercettaEllisse(modo, ce, cn, c.AsseEst, c.AsseNord, c.Rapporto, c.Inizio, c.Fine, f);
    };
    for (int k = def + 1; !fine(k); ++k) {
        const InfoEntita &r = *b[k];
        if (!r.testata())
            continue;
        // The transform writes into its arguments, so it is given copies and the shared definition
        // stays as it is.
        double ea = r.Est1, na = r.Nord1, eb = r.Est2, nb = r.Nord2;
        trasforma(ea, na, r.Quota1);
        bool hit = false;
        switch (r.Entita.unicode()) {
        case entita::Linea:
            trasforma(eb, nb, r.Quota2);
            hit = IntercettaSegmento(modo, ea, na, eb, nb, f);
            break;
        case entita::Cerchio: {
            if (!inPianta) {
                hit = ellisse(ea, na, ArcoInPosa(posa, std::hypot(r.Est2 - r.Est1, r.Nord2 - r.Nord1), 0, kDuePi));
                break;
            }
            // In a definition the circle's second point lies on its rim, while a circle in the
            // drawing keeps its radius in Val1. Transforming the rim point brings the scale in:
            // centre (0, 0) and rim (3, 4) at scale 2 give radius 10.
            trasforma(eb, nb, r.Quota2);
            hit = IntercettaCerchio(modo, ea, na, std::hypot(eb - ea, nb - na), f);
            break;
        }
        case entita::Arco:
            hit = inPianta ? IntercettaArco(modo, ea, na, r.Ang1 + rotazione, r.Ang2 + rotazione, r.Val1 * scalaEst, f)
                           : ellisse(ea, na, ArcoInPosa(posa, r.Val1, r.Ang1, r.Ang2));
            break;
        case entita::Ellisse: {
            if (!inPianta) {
                hit = ellisse(ea, na, EllisseInPosa(posa, r.Est2, r.Nord2, r.Val1, r.Ang1, r.Ang2));
                break;
            }
            // The second point of an ellipse is an axis relative to the centre, so it is made
            // absolute, transformed and made relative again; otherwise the insertion offset would
            // be added to it. Centre 10 and axis 4 moved by 100 become 110 and 114, and the axis
            // is still 4.
            double fe = r.Est1 + r.Est2, fn = r.Nord1 + r.Nord2;
            trasforma(fe, fn, r.Quota1);
            hit = IntercettaEllisse(modo, ea, na, fe - ea, fn - na, r.Val1, r.Ang1, r.Ang2, f);
            break;
        }
        case entita::Faccia3D:
        case entita::Area:
            // Each continuation record is a whole side with both its ends, unlike the polyline
            // below, whose records hold one vertex each.
            for (int s = k + 1; s < int(b.size()) && b[s]->continuazione() && b[s]->Entita == r.Entita && !hit; ++s) {
                double sa = b[s]->Est1, ta = b[s]->Nord1, sb = b[s]->Est2, tb = b[s]->Nord2;
                trasforma(sa, ta, b[s]->Quota1);
                trasforma(sb, tb, b[s]->Quota2);
                hit = IntercettaSegmento(modo, sa, ta, sb, tb, f);
            }
            break;
        case entita::Polilinea:
            // A side needs two consecutive vertices, so the loop stops one record early: four
            // vertices give three sides. The bulge of a side is in its first vertex.
            for (int s = k + 1; s + 1 < int(b.size()) && b[s + 1]->continuazione() && b[s + 1]->Entita == r.Entita
                                && b[s]->continuazione() && !hit;
                 ++s) {
                const InfoEntita &v = *b[s], &w = *b[s + 1];
                double sa = v.Est1, ta = v.Nord1, sb = w.Est1, tb = w.Nord1;
                trasforma(sa, ta, v.Quota1);
                trasforma(sb, tb, w.Quota1);
                if (v.Val1 == 0.0) {
                    hit = IntercettaSegmento(modo, sa, ta, sb, tb, f);
                } else if (!inPianta) {
                    // The side's arc in the block's plane, seen in plan.
                    const ArcoDaBulge c = CalcolaArcoDaBulge(v.Est1, v.Nord1, w.Est1, w.Nord1, v.Val1);
                    double ce = c.CentroEst, cn = c.CentroNord;
                    trasforma(ce, cn, v.Quota1);
                    hit = ellisse(ce, cn, ArcoInPosa(posa, c.Raggio, c.Inizio, c.Fine > c.Inizio ? c.Fine : c.Fine + kDuePi));
                } else {
                    // A bulge is a ratio of lengths, unchanged by rotation and uniform scaling, so
                    // in plan the arc can be computed from the transformed ends. The end angle is
                    // then raised by a full turn if it is below the start: 5.5 to 0.8 becomes 5.5
                    // to about 7.08.
                    ArcoDaBulge c = CalcolaArcoDaBulge(sa, ta, sb, tb, v.Val1);
                    if (c.Inizio > c.Fine)
                        c.Fine += kDuePi;
                    hit = IntercettaArco(modo, c.CentroEst, c.CentroNord, c.Inizio, c.Fine, c.Raggio, f);
                }
            }
            break;
        case entita::Punto: hit = IntercettaPunto(p, modo, ea, na, f); break;
        case entita::Testo:
            hit = IntercettaTesto(p, r.Testo, int(r.TipoLinea), modo, ea, na, r.Val1, r.Ang1 + rotazione, f);
            break;
        default: break;
        }
        // One hit entity is enough in every mode, so a window selects the reference as soon as it
        // finds one part of it.
        if (hit)
            return true;
    }
    return false;
}

void DeselezionaTutto(ContestoDisegno &ctx, bool scrivi, const ServiziSelezione &servizi)
{
    Clessidra attesa(servizi);
    // Runs over all records, not just headers, so that the vertex marks set by a window are
    // cleared too.
    for (auto &r : ctx.ListaEntita)
        if (r->Selezionato > 0)
            r->Selezionato = 0;
    // Written before the counter is zeroed, since the message reports how many were selected.
    if (scrivi)
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Deselezionati")) + QStringLiteral(": ")
                                     + QString::number(ctx.ContatoreSelezione));
    ctx.ContatoreSelezione = 0;
    if (ctx.Impostazioni.Rigenera == 1 && servizi.RicostruisciCache)
        servizi.RicostruisciCache();
}

void InvertiSelezionePerGestore(ContestoDisegno &ctx, std::int64_t gestore)
{
    for (auto &r : ctx.ListaEntita) {
        if (r->Gestore != gestore)
            continue;
        // Changes just the mark and the count, with no highlight or cache rebuild. The count is
        // held at zero or above, and an unknown handle changes nothing.
        if (r->Selezionato > 0) {
            r->Selezionato = 0;
            ctx.ContatoreSelezione = std::max(0, ctx.ContatoreSelezione - 1);
        } else {
            r->Selezionato = 1;
            ++ctx.ContatoreSelezione;
        }
        return;
    }
}

}  // namespace cad
