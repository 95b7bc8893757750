/*
 * Reads a hatch-like entity into a FiguraTratteggio and fills it with a solid colour or with
 * pattern lines. FiguraEntita gathers sides, colours, parameters and fill kind, and the entry
 * points below it pass the figure on to the target. A solid fill goes through AnelliPieno into
 * closed rings, which are either recorded for a later replay or turned into pixels and filled
 * together. A pattern goes through PezziMotivo, which hands back one piece at a time to be drawn,
 * written or made into a line. The figure owns its sides but only points at its pattern, so the
 * pattern must outlive it.
 */
#include "cad/draw/tratteggio.h"

#include "cad/draw/blocchi.h"
#include "cad/geometry/costruttori.h"

#include <QPointF>
#include <cmath>

namespace cad {

namespace {

// In pixels. The sides that clipping adds along the rectangle lie this far outside the canvas, out
// of sight.
constexpr double kMargineClip = 100;

// The view's pixel coordinates, unrounded: those of the canvas, and of the report page the print
// sets the view for.
double xPixel(const StatoVista &v, double est) { return (est - v.MinimoEstVista) / v.ScalaVista; }
// North grows upwards and pixel rows downwards, hence the flip. With a canvas 600 high, a view
// starting at north 0 and a scale of 0.5, north 100 gives 600 - 200 - 1 = 399, and north 0 falls
// on the last row, 599.
double yPixel(const StatoVista &v, double nord) { return v.AltezzaCanvas - (nord - v.MinimoNordVista) / v.ScalaVista - 1; }

// The head record's general fields serve here as the pattern's scale, rotation and anchor point;
// the limits and the tolerance come from the context.
ParametriMotivo parametri(const ContestoDisegno &ctx, const InfoEntita &h)
{
    ParametriMotivo p;
    p.Scala = h.Val1;
    p.Rotazione = h.Ang1;
    p.BaseEst = h.Est1;
    p.BaseNord = h.Nord1;
    p.LimiteLinee = ctx.Impostazioni.LimiteTratteggio;
    p.LimiteElementi = ctx.Impostazioni.LimiteTipoLinea;
    p.Continuo = ctx.Impostazioni.Bozza;
    p.Tolleranza = ctx.TolleranzaGeometrica;
    return p;
}

// Sutherland-Hodgman against the rectangle: inside it the even-odd fill of the clipped polygon is
// that of the polygon, loops round the view and islands included.
std::vector<QPointF> clippa(std::vector<QPointF> punti, double xMin, double yMin, double xMax, double yMax)
{
    // One pass keeps the part of the ring on one side of one edge. The point before the first is
    // the last, so the ring needs no repeated closing point. A side coming in adds its crossing
    // and then its end, a side going out adds only the crossing. An empty ring stays empty.
    const auto taglia = [&punti](auto dentro, auto incontro) {
        std::vector<QPointF> fuori;
        fuori.reserve(punti.size() + 4);
        for (std::size_t i = 0; i < punti.size(); ++i) {
            const QPointF &p = punti[i], &q = punti[(i + punti.size() - 1) % punti.size()];
            if (dentro(p)) {
                if (!dentro(q))
                    fuori.push_back(incontro(q, p));
                fuori.push_back(p);
            } else if (dentro(q)) {
                fuori.push_back(incontro(q, p));
            }
        }
        punti = std::move(fuori);
    };
    // Called only for two points on opposite sides of the edge, so the divisor is not zero. With x
    // = 0, the side from (-10, 0) to (30, 40) is cut at y = 0 + 40 * 10 / 40 = 10.
    const auto suX = [](double x) {
        return [x](const QPointF &a, const QPointF &b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    const auto suY = [](double y) {
        return [y](const QPointF &a, const QPointF &b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    // Each pass works on what the one before left in `punti`, so the four together leave the part
    // inside the rectangle.
    taglia([xMin](const QPointF &p) { return p.x() >= xMin; }, suX(xMin));
    taglia([yMin](const QPointF &p) { return p.y() >= yMin; }, suY(yMin));
    taglia([xMax](const QPointF &p) { return p.x() <= xMax; }, suX(xMax));
    taglia([yMax](const QPointF &p) { return p.y() <= yMax; }, suY(yMax));
    return punti;
}

void pieno(Bersaglio &b, const FiguraTratteggio &f, bool evidenzia, int indice, std::int64_t gestore, QChar lettera)
{
    const ContestoDisegno &ctx = b.Ctx;
    const int colore = ColoreDisegno(f.ColorePieno, f.Layer, ctx.ListaLayer, ctx.Impostazioni.ColoreSfondo);
    if (b.Registra()) {
        // Replayed through the engine again: the view may have changed by then. A figure of no
        // entity of the drawing's list (a block's, where a reference places it) is kept whole.
        StatoRigenerazione &s = *b.Rigenerazione;
        // A negative index means that no record of the list can be named, so the figure itself is
        // copied into the cache.
        const bool propria = indice < 0;
        if (propria)
            s.Figure.push_back(std::make_shared<const FiguraTratteggio>(f));
        // The number stored depends on the kind of record: a place in Figure for a kept figure,
        // the entity's index otherwise. The figure must be pushed first: with three already there
        // the new one has index 3, the size of 4 less one.
        AggiungiElementoRigenerazione(s, propria ? rigenerazione::RiempimentoFigura : rigenerazione::Riempimento,
                                      evidenzia ? StilePenna::Punteggiata : StilePenna::Continua, std::int32_t(gestore),
                                      evidenzia ? ctx.Impostazioni.ColoreSfondo : colore,
                                      propria ? int(s.Figure.size()) - 1 : indice, QString(lettera),
                                      evidenzia ? kEvidenziaRiempimento : 0, 0, 0, 0, 0, 0);
        return;
    }
    const StatoVista &v = ctx.Vista;
    // Each ring clipped on its own: inside the rectangle the even-odd fill of all of them is that
    // of the unclipped rings.
    std::vector<std::vector<QPointF>> anelli;
    for (const std::vector<PuntoPiano> &anello : AnelliPieno(f)) {
        std::vector<QPointF> punti;
        punti.reserve(anello.size());
        for (const PuntoPiano &p : anello)
            punti.emplace_back(xPixel(v, p.Est), yPixel(v, p.Nord));
        // Clipping comes before the rounding to int below, because at a large zoom a far corner
        // could exceed what an int holds. The page takes its rings whole.
        if (b.Canvas)
            punti = clippa(std::move(punti), -kMargineClip, -kMargineClip, b.Canvas->Larghezza() + kMargineClip,
                           b.Canvas->Altezza() + kMargineClip);
        // A ring wholly outside the view comes back empty from the clipping, and fewer than three
        // points enclose nothing.
        if (punti.size() >= 3)
            anelli.push_back(std::move(punti));
    }
    if (anelli.empty())
        return;
    if (b.Canvas) {
        std::vector<std::vector<QPoint>> pixel;
        pixel.reserve(anelli.size());
        for (const std::vector<QPointF> &anello : anelli) {
            std::vector<QPoint> &a = pixel.emplace_back();
            a.reserve(anello.size());
            for (const QPointF &p : anello)
                a.emplace_back(int(std::nearbyint(p.x())), int(std::nearbyint(p.y())));
        }
        // All the rings go in one call: filled one by one, an island would be painted over instead
        // of left open.
        b.Canvas->Poligoni(evidenzia ? ctx.Impostazioni.ColoreSfondo : colore, pixel,
                           evidenzia ? Riempimento::DiagonaliInverse : Riempimento::Pieno);
    } else if (b.Pagina) {
        b.Pagina->Poligono(anelli);
    }
}

// The pattern's pieces, placed by `posa` when given (a block's hatch, whose pattern goes with it).
void motivo(Bersaglio &b, const FiguraTratteggio &f, bool evidenzia, const PosaBlocco *posa = nullptr)
{
    ParametriMotivo p = f.Parametri;
    // Highlighted pieces get a dotted line type of their own below, so the pattern is asked for
    // with Continuo set.
    p.Continuo = p.Continuo || evidenzia;
    const StatoVista &v = b.Ctx.Vista;
    // The canvas and the recording come before the page when a target holds more than one of them.
    const bool pagina = b.Pagina && !b.Canvas && !b.Registra();
    // The piece is taken by value because the placement moves it. The boundary must still be in
    // the block's own coordinates here, since the pieces are placed only after the pattern has
    // been laid out.
    PezziMotivo(f.Bordo, *f.Motivo, p, [&](PezzoTratteggio q) {
        if (posa) {
            posa->Applica(q.Est1, q.Nord1);
            posa->Applica(q.Est2, q.Nord2);
        }
        if (evidenzia) {
            DisegnaSegmento(b, PennaCopia, tipo_linea::Punteggiata, f.Layer, 0, q.Est2, q.Nord2, q.Est1, q.Nord1);
        } else if (!q.Punto) {
            DisegnaSegmentoClippato(b, PennaCopia, StilePenna::Continua, q.Est1, q.Nord1, q.Est2, q.Nord2);
        } else if (pagina) {
            // A dot on the page is a short diagonal stroke, one unit along each axis.
            const double x = xPixel(v, q.Est1), y = yPixel(v, q.Nord1);
            b.Pagina->MuoviA(x, y);
            b.Pagina->LineaA(x + 1, y + 1);
        } else if (b.Registra()) {
            // Recorded with no length: the one-pixel stroke below depends on the scale of the
            // current view, which may differ at replay.
            DisegnaSegmentoClippato(b, PennaCopia, StilePenna::Continua, q.Est1, q.Nord1, q.Est1, q.Nord1);
        } else {
            // One pixel: a stroke to the next one.
            DisegnaSegmentoClippato(b, PennaCopia, StilePenna::Continua, q.Est1, q.Nord1, q.Est1 + v.ScalaVista, q.Nord1);
        }
    });
}

}  // namespace

namespace {

// A hatch of another program: where its file puts it, at scale 1, anchored nowhere else.
FiguraTratteggio figuraConservata(const ContestoDisegno &ctx, const InfoEntita &h)
{
    // The default figure has the fill kind Nessuno, which the callers take as nothing to draw.
    FiguraTratteggio f;
    if (!h.Conservato || !h.Conservato->Tratteggio)
        return f;
    const TratteggioLetto &t = *h.Conservato->Tratteggio;
    f.Bordo = t.Bordo;
    f.Layer = int(h.Layer);
    f.Colore = f.ColorePieno = int(h.Colore);
    f.Parametri = parametri(ctx, h);
    // Only the limits, the tolerance and Continuo survive from the head; its scale, rotation and
    // anchor are replaced.
    f.Parametri.Scala = 1, f.Parametri.Rotazione = 0, f.Parametri.BaseEst = f.Parametri.BaseNord = 0;
    f.Parametri.Ancorato = false;
    f.Riempimento = t.Pieno ? FiguraTratteggio::Tipo::Pieno : FiguraTratteggio::Tipo::Motivo;
    // Points into the entity's own kept data, so the figure must not outlive that record.
    f.Motivo = &t.Motivo;
    return f;
}

}  // namespace

// A bad index, a record that is not a head or a head of another kind gives a figure without fill,
// so callers can test Riempimento alone. The figure may hold sides and still have no fill.
FiguraTratteggio FiguraEntita(const ContestoDisegno &ctx, const ListaRecord &lista, int indice, QChar entita)
{
    FiguraTratteggio f;
    if (indice < 0 || indice >= int(lista.size()))
        return f;
    const InfoEntita &h = *lista[indice];
    if (!h.testata() || h.Entita != entita)
        return f;
    if (entita == QChar(entita::Conservata))
        return figuraConservata(ctx, h);
    // The head gives no side of its own: with the head at 10 and the last record at 14, the sides
    // are records 11 to 14.
    const int ultimo = UltimoRecordEntita(lista, indice);
    f.Bordo.reserve(std::size_t(ultimo - indice));
    for (int k = indice + 1; k <= ultimo; ++k) {
        const InfoEntita &l = *lista[k];
        // A side of no real place (a damaged file) bounds nothing.
        if (std::isfinite(l.Est1) && std::isfinite(l.Nord1) && std::isfinite(l.Est2) && std::isfinite(l.Nord2))
            f.Bordo.push_back({l.Est1, l.Nord1, l.Est2, l.Nord2});
    }
    f.Layer = int(h.Layer);
    f.Colore = int(h.Colore);
    f.DaInizi = entita != QChar(entita::Tratteggio);
    // Areas and faces keep the colour of their solid fill in Ang2, a floating-point field, hence
    // the rounding; Colore stays the colour for lines.
    f.ColorePieno = f.DaInizi ? int(std::lround(h.Ang2)) : int(h.Colore);
    f.Parametri = parametri(ctx, h);
    // The solid selector is tested before the index. With 20 patterns loaded, 0 to 19 pick one and
    // any other value leaves the fill at Nessuno. The pointer taken holds only while
    // ListaTratteggi is not reloaded or resized.
    if (h.TipoLinea == kTratteggioPieno) {
        f.Riempimento = FiguraTratteggio::Tipo::Pieno;
    } else if (h.TipoLinea >= 0 && h.TipoLinea < std::int64_t(ctx.ListaTratteggi.size())) {
        f.Riempimento = FiguraTratteggio::Tipo::Motivo;
        f.Motivo = &ctx.ListaTratteggi[std::size_t(h.TipoLinea)];
    }
    return f;
}

// Ends count as joined when they differ by no more than the tolerance on each axis. The sides
// (0,0)-(10,0), (10,10)-(10,0), (10,10)-(0,10), (0,10)-(0,0) give one ring of five points, the
// second side being walked backwards.
std::vector<std::vector<PuntoPiano>> AnelliPieno(const FiguraTratteggio &f)
{
    const auto uguali = [](double e1, double n1, double e2, double n2) {
        return std::abs(e1 - e2) <= kTolleranzaGeometrica && std::abs(n1 - n2) <= kTolleranzaGeometrica;
    };
    std::vector<std::vector<PuntoPiano>> anelli;
    // Four points are the least for a ring: three corners and the first again. An open chain of
    // three points gains its closing point and stays; a lone side, or two sides over each other,
    // is dropped.
    const auto chiudi = [&](std::vector<PuntoPiano> &a) {
        if (a.size() >= 3 && !uguali(a.back().Est, a.back().Nord, a.front().Est, a.front().Nord))
            a.push_back(a.front());
        if (a.size() >= 4)
            anelli.push_back(std::move(a));
    };
    const std::vector<LatoBordo> &lati = f.Bordo;
    if (f.DaInizi) {
        // Side ends are not read here. A start equal to the one before is skipped, so a face with
        // a doubled corner becomes a triangle.
        std::vector<PuntoPiano> a;
        a.reserve(lati.size() + 1);
        for (const LatoBordo &l : lati)
            if (a.empty() || !uguali(a.back().Est, a.back().Nord, l.Est1, l.Nord1))
                a.push_back({l.Est1, l.Nord1});
        chiudi(a);
        return anelli;
    }
    // The sides joined end to end; the next side is looked for first where a loop written in
    // order has it, then among all the sides left.
    std::vector<char> usato(lati.size(), 0);
    // No side before this one is free. Used sides are never released, so it only moves forward and
    // the searches need not start from zero.
    std::size_t primoLibero = 0;
    // Extends the chain at its tail only, turning the side round when its far end is the one that
    // meets it. `fine` refers into the vector and must not be read after a push_back.
    const auto attacca = [&](std::size_t k, std::vector<PuntoPiano> &a) {
        const LatoBordo &l = lati[k];
        const PuntoPiano &fine = a.back();
        if (uguali(fine.Est, fine.Nord, l.Est1, l.Nord1))
            a.push_back({l.Est2, l.Nord2});
        else if (uguali(fine.Est, fine.Nord, l.Est2, l.Nord2))
            a.push_back({l.Est1, l.Nord1});
        else
            return false;
        usato[k] = 1;
        return true;
    };
    for (std::size_t i = 0; i < lati.size(); ++i) {
        if (usato[i])
            continue;
        usato[i] = 1;
        const LatoBordo &l = lati[i];
        // A side of no length would pass for a chain already closed.
        if (uguali(l.Est1, l.Nord1, l.Est2, l.Nord2))
            continue;
        std::vector<PuntoPiano> a{{l.Est1, l.Nord1}, {l.Est2, l.Nord2}};
        std::size_t ultimo = i;
        // Each round uses up one more side or leaves the loop, so it ends even on a tangled
        // boundary.
        while (!uguali(a.back().Est, a.back().Nord, a.front().Est, a.front().Nord)) {
            bool trovato = false;
            if (ultimo + 1 < lati.size() && !usato[ultimo + 1] && attacca(ultimo + 1, a)) {
                ++ultimo;
                trovato = true;
            } else {
                while (primoLibero < lati.size() && usato[primoLibero])
                    ++primoLibero;
                for (std::size_t k = primoLibero; k < lati.size() && !trovato; ++k)
                    if (!usato[k] && attacca(k, a)) {
                        // The search in written order goes on from the side just found.
                        ultimo = k;
                        trovato = true;
                    }
            }
            if (!trovato)
                break;
        }
        chiudi(a);
    }
    return anelli;
}

void DisegnaFiguraTratteggio(Bersaglio &b, const FiguraTratteggio &f, bool evidenzia, int indiceRecord,
                             std::int64_t gestore, QChar lettera)
{
    if (f.Riempimento == FiguraTratteggio::Tipo::Pieno)
        pieno(b, f, evidenzia, indiceRecord, gestore, lettera);
    else if (f.Riempimento == FiguraTratteggio::Tipo::Motivo && f.Motivo)
        motivo(b, f, evidenzia);
}

void DisegnaTratteggioInBlocco(Bersaglio &b, const ListaRecord &definizioni, int indice, const PosaBlocco &posa,
                               int colore, int layer, bool evidenzia)
{
    // The index must be valid already: the record is read for its kind before FiguraEntita checks
    // the range.
    FiguraTratteggio f = FiguraEntita(b.Ctx, definizioni, indice, definizioni[std::size_t(indice)]->Entita);
    if (f.Riempimento == FiguraTratteggio::Tipo::Nessuno || (f.Riempimento == FiguraTratteggio::Tipo::Motivo && !f.Motivo))
        return;
    f.ColorePieno = colore;
    f.Layer = layer;
    // The pattern's pieces are drawn with the current pen, so the reference's colour must be set
    // before them.
    ImpostaColoreDisegno(b, colore, layer);
    const std::int64_t gestore = definizioni[std::size_t(indice)]->Gestore;
    if (f.Riempimento == FiguraTratteggio::Tipo::Motivo) {
        motivo(b, f, evidenzia, &posa);
        return;
    }
    // A solid fill has its sides moved before they are joined into rings, whereas a pattern has
    // its finished pieces moved.
    for (LatoBordo &l : f.Bordo) {
        posa.Applica(l.Est1, l.Nord1);
        posa.Applica(l.Est2, l.Nord2);
    }
    pieno(b, f, evidenzia, -1, gestore, QChar());
}

void CalcolaTratteggio(Bersaglio &b, int Indice, bool Evidenzia, QChar Entita, const ListaRecord &Lista)
{
    const FiguraTratteggio f = FiguraEntita(b.Ctx, Lista, Indice, Entita);
    // A fill record names an entity of the drawing's list: in another list nothing is recorded.
    if (f.Riempimento == FiguraTratteggio::Tipo::Pieno && b.Registra() && &Lista != &b.Ctx.ListaEntita)
        return;
    // A fill other than Nessuno proves that the index was in range, so the record can be read
    // here.
    if (f.Riempimento != FiguraTratteggio::Tipo::Nessuno)
        DisegnaFiguraTratteggio(b, f, Evidenzia, Indice, Lista[std::size_t(Indice)]->Gestore, Entita);
}

void CalcolaTratteggio(const ContestoDisegno &ctx, int Indice, QChar Entita, const ListaRecord &Lista,
                       const std::function<void(const PezzoTratteggio &)> &ScriviLineaDXF)
{
    const FiguraTratteggio f = FiguraEntita(ctx, Lista, Indice, Entita);
    // A solid fill has no pieces, so the writer is not called for it.
    if (f.Riempimento == FiguraTratteggio::Tipo::Motivo && f.Motivo)
        PezziMotivo(f.Bordo, *f.Motivo, f.Parametri, ScriviLineaDXF);
}

int CalcolaTratteggio(ContestoDisegno &ctx, int Indice, QChar Entita, const ListaRecord &Lista, int GruppoUndo)
{
    // The figure is a copy: the new lines may go into the very list it was read from.
    const FiguraTratteggio f = FiguraEntita(ctx, Lista, Indice, Entita);
    // Zero also answers a solid fill, which has no lines to explode into.
    if (f.Riempimento != FiguraTratteggio::Tipo::Motivo || !f.Motivo)
        return 0;
    int fatte = 0;
    PezziMotivo(f.Bordo, *f.Motivo, f.Parametri, [&](const PezzoTratteggio &q) {
        CreaEntitaLinea(ctx, f.Layer, f.Colore, -1, q.Est1, q.Nord1, 0, q.Est2, q.Nord2, 0, 0, 0, QLatin1Char(' '), 0,
                        kCodiceEsplodi, GruppoUndo);
        ++fatte;
    });
    return fatte;
}

}  // namespace cad
