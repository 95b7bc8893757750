// Delete, move, copy, rotate and scale of the selected entities.

#include "cad/commands/modifica_entita.h"

#include "cad/draw/blocchi.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/draw/ellisse.h"
#include "cad/draw/estensioni.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <cmath>

namespace cad {

namespace {

// Deletes, moves, copies, rotates and scales the selected entities of a list in which each head is
// followed by its own records. Move, rotate and scale share one path: a walk finds the heads, a
// helper saves and tags the records and passes their points through a function, and rotate and
// scale then correct the angles, sizes and vectors kept in the head. Copy uses the same walk but
// appends new entities and leaves the sources alone. Delete has its own walk, which flags records
// first and erases them in one pass at the end. The kinds accepted here are the ones the shared
// walk hands on.
bool tipoTrasformato(QChar e)
{
    switch (e.unicode()) {
    case entita::Arco: case entita::Cerchio: case entita::Ellisse: case entita::Faccia3D: case entita::Area:
    case entita::Tratteggio: case entita::Blocco: case entita::Linea: case entita::Polilinea: case entita::Punto:
    case entita::Testo: return true;
    default: return false;
    }
}

// Saves the record for undo and tags it with the group.
void salvaTrasformato(ContestoDisegno &ctx, int gruppo, int codice, int indice)
{
    // Must run before the record changes, so that the hook sees the old values. With no hook set
    // the group tag is still written.
    if (ctx.RegistraEntitaUndo)
        ctx.RegistraEntitaUndo(gruppo, codice, indice);
    ctx.ListaEntita[indice]->Undo = gruppo;
}

// Once into 0 to 2π.
double avvolgiTrasformato(double a)
{
    // One turn is enough for angles from -2π up to 4π: 6 + 1 = 7 comes back as about 0.72.
    if (a < 0)
        return a + kDuePi;
    if (a >= kDuePi)
        return a - kDuePi;
    return a;
}

// The walk over the selected unfrozen heads of the kinds these operations treat: `tratta` gets
// the head's index and the index of its last record; the records appended meanwhile are passed.
template <typename F>
void perOgniSelezionata(ContestoDisegno &ctx, F tratta)
{
    // The count is fixed before the walk; otherwise copying would also walk the entities it has
    // just appended.
    const int n = int(ctx.ListaEntita.size());
    for (int i = 0; i < n; ++i) {
        const InfoEntita &r = *ctx.ListaEntita[i];
        if (!r.testata())
            continue;
        const int ultimo = UltimoRecordEntita(ctx.ListaEntita, i);
        if (r.Selezionato >= 1 && r.Congelato == 0 && tipoTrasformato(r.Entita))
            tratta(i, ultimo);
        // Jumps over the entity's records whether or not it was treated.
        i = ultimo;
    }
}

// Both points of a record changed by `f`; `secondo` false for the kinds that keep only one.
template <typename F>
void puntiRecord(InfoEntita &r, bool secondo, F f)
{
    f(r.Est1, r.Nord1, r.Quota1);
    if (secondo)
        f(r.Est2, r.Nord2, r.Quota2);
}

// Changes the points of the entity by kind: `f`(east, north, height) for every point that moves.
template <typename F>
void trasformaPunti(ContestoDisegno &ctx, int gruppo, int codice, int i, int ultimo, F f)
{
    InfoEntita &r = *ctx.ListaEntita[i];
    switch (r.Entita.unicode()) {
    // The second point is left out because it is not a position in every kind here: an ellipse
    // keeps its axis vector there and a block its scale factors.
    case entita::Arco: case entita::Ellisse: case entita::Blocco: case entita::Punto:
        salvaTrasformato(ctx, gruppo, codice, i);
        puntiRecord(r, false, f);
        return;
    case entita::Cerchio: case entita::Linea: case entita::Testo:
        salvaTrasformato(ctx, gruppo, codice, i);
        puntiRecord(r, true, f);
        return;
    default: break;
    }
    // Faces, areas, hatches and polylines: the head keeps its data, the records after it move.
    const bool polilinea = r.Entita == QChar(entita::Polilinea);
    // The head is saved although its points stay, since scaling changes its origin and pattern
    // size after this call.
    salvaTrasformato(ctx, gruppo, codice, i);
    for (int k = i + 1; k <= ultimo; ++k) {
        salvaTrasformato(ctx, gruppo, codice, k);
        // A polyline vertex holds one point, the other kinds a side with two. The bulge in a
        // vertex's Val1 needs no change, as moving, turning and uniform scaling keep the angle of
        // an arc.
        puntiRecord(*ctx.ListaEntita[k], !polilinea, f);
    }
}

}  // namespace

int EliminaEntitaSelezionate(ContestoDisegno &ctx, int marca, int codice)
{
    // The hook runs before the flags are sized, so they fit the list as it leaves it.
    if (ctx.PrimaDiEliminare)
        ctx.PrimaDiEliminare();
    ListaRecord &lista = ctx.ListaEntita;
    // Records are only flagged during the walk, so the indices given to the undo hook and to
    // UltimoRecordEntita stay valid until the erase.
    std::vector<bool> togli(lista.size(), false);
    int teste = 0;
    const auto via = [&](int k) {
        // Only the Cancella code saves for undo, under the context's current counter; with other
        // codes the records go unsaved.
        if (codice == codice_modifica::Cancella && ctx.RegistraEntitaUndo)
            ctx.RegistraEntitaUndo(ctx.ContatoreUndo, codice, k);
        togli[k] = true;
    };
    for (int i = 0; i < int(lista.size()); ++i) {
        // The mark must match exactly, unlike the shared walk, which takes every mark from 1 up.
        if (lista[i]->Selezionato != marca)
            continue;
        // A marked record reached outside a marked entity, such as a single vertex, goes alone and
        // is not counted in the result.
        if (!lista[i]->testata()) {
            via(i);
            continue;
        }
        ++teste;
        const int ultimo = UltimoRecordEntita(lista, i);
        for (int k = i; k <= ultimo; ++k)
            via(k);
        // Without this jump, records that carry the mark themselves would be saved a second time.
        i = ultimo;
    }
    std::size_t k = 0;
    // The predicate ignores the record and reads the next flag, so it depends on one call per
    // record, in order. The counter lives outside the lambda so that copies of the predicate share
    // it. Flags 0, 1, 1, 0 leave the first and last records.
    std::erase_if(lista, [&](const std::unique_ptr<InfoEntita> &) { return togli[k++]; });
    // Erasing shifts the indices, so a remembered head index could point to another record.
    ctx.IndiceUltimaTestata = -1;
    return teste;
}

void SpostaEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo, const Punto3D &da, const Punto3D &a)
{
    // Lengths, angles and axis vectors do not depend on position, so moving the points is all that
    // is needed.
    const double de = a.Est - da.Est, dn = a.Nord - da.Nord, dq = a.Quota - da.Quota;
    perOgniSelezionata(ctx, [&](int i, int ultimo) {
        trasformaPunti(ctx, gruppo, codice, i, ultimo, [&](double &e, double &n, double &q) {
            e += de;
            n += dn;
            q += dq;
        });
    });
}

namespace {

// A reference in a tilted plane turned about the height: its plane turns with it, and its own
// rotation is the one that keeps the block's east axis where the turn takes it.
void ruotaPiano(InfoEntita &r, double c, double s)
{
    // Turns a vector about the height axis and keeps its z: a quarter turn takes (1, 0, 2) to (0,
    // 1, 2).
    const auto gira = [c, s](const Vettore3D &v) { return Vettore3D{c * v.x - s * v.y, s * v.x + c * v.y, v.z}; };
    const AssiOggetto prima = AssiDaNormale(r.Estrusione);
    const Vettore3D normale = gira(prima.Z);
    // The block's east axis in world terms, worked out from the old plane and old angle, so it
    // must come before both are overwritten.
    const Vettore3D asse = gira(prima.NelMondo({std::cos(r.Ang1), std::sin(r.Ang1), 0}));
    r.Estrusione = {normale.x, normale.y, normale.z};
    // The new plane's axes are derived from its normal alone and need not be the old ones turned,
    // so the angle is measured again instead of adding the rotation.
    const Vettore3D v = AssiDaNormale(r.Estrusione).NelPiano(asse);
    r.Ang1 = std::atan2(v.y, v.x);
}

}  // namespace

void RuotaEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo, const Punto3D &base, double angolo)
{
    const double c = std::cos(angolo), s = std::sin(angolo);
    // Both offsets are read before either coordinate is written, as each result needs both. About
    // base (10, 10) a quarter turn takes (12, 10) to (10, 12). The height is left alone.
    const auto ruota = [&](double &e, double &n, double &) {
        const double x = e - base.Est, y = n - base.Nord;
        e = base.Est + x * c - y * s;
        n = base.Nord + x * s + y * c;
    };
    perOgniSelezionata(ctx, [&](int i, int ultimo) {
        InfoEntita &r = *ctx.ListaEntita[i];
        // The end of the major axis turns as a point; the vector follows.
        double fineE = r.Est1 + r.Est2, fineN = r.Nord1 + r.Nord2, fineQ = 0;
        // This saves the head before its angles change below, and moves the centre, which is why
        // the axis end is computed before it.
        trasformaPunti(ctx, gruppo, codice, i, ultimo, ruota);
        switch (r.Entita.unicode()) {
        case entita::Arco:
            r.Ang1 = avvolgiTrasformato(r.Ang1 + angolo);
            r.Ang2 = avvolgiTrasformato(r.Ang2 + angolo);
            // Keeps the end above the start when only the end wraps: an arc from 5.5 to 6.0 turned
            // by 0.5 gives 6.0 and 0.22, and the end is raised back to 6.5.
            if (r.Ang1 >= r.Ang2)
                r.Ang2 += kDuePi;
            break;
        case entita::Ellisse:
            ruota(fineE, fineN, fineQ);
            // New end less new centre: about the origin, centre (5, 0) with axis (2, 0) turns a
            // quarter to centre (0, 5), end (0, 7) and axis (0, 2). The ellipse's own angles are
            // measured from this axis and stay.
            r.Est2 = fineE - r.Est1;
            r.Nord2 = fineN - r.Nord1;
            break;
        case entita::Blocco:
            // In the standard plane the rotation is simply added; a tilted plane has to turn as
            // well.
            if (r.Estrusione.Standard())
                r.Ang1 += angolo;
            else
                ruotaPiano(r, c, s);
            break;
        case entita::Testo: r.Ang1 = avvolgiTrasformato(r.Ang1 + angolo); break;
        default: break;
        }
    });
}

void ScalaEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo, const Punto3D &base, double fattore)
{
    // The distance from the base is multiplied and the base stays fixed: base 10, value 12 and
    // factor 3 give 16.
    const auto scala = [&](double &e, double &n, double &q) {
        e = base.Est + (e - base.Est) * fattore;
        n = base.Nord + (n - base.Nord) * fattore;
        q = base.Quota + (q - base.Quota) * fattore;
    };
    perOgniSelezionata(ctx, [&](int i, int ultimo) {
        trasformaPunti(ctx, gruppo, codice, i, ultimo, scala);
        InfoEntita &r = *ctx.ListaEntita[i];
        switch (r.Entita.unicode()) {
        case entita::Arco: case entita::Cerchio: case entita::Testo: r.Val1 *= fattore; break;  // radius, height
        // These are not positions, so they are multiplied without the base. The ellipse's axis
        // ratio in Val1 does not change.
        case entita::Ellisse:  // the major axis from the centre
        case entita::Blocco:   // the scale factors
            r.Est2 *= fattore, r.Nord2 *= fattore, r.Quota2 *= fattore;
            break;
        case entita::Tratteggio: case entita::Area: case entita::Faccia3D: {
            // The pattern grows with its outline, from its origin (a point of the plan) moved so.
            double q = base.Quota;
            // The shared helper does not move the head's point, so it is scaled here. The local q
            // stands in for the height, leaving the head's own Quota1 untouched.
            scala(r.Est1, r.Nord1, q);
            r.Val1 *= fattore;
            break;
        }
        default: break;
        }
    });
}

void DuplicaEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo, const Punto3D &da, const Punto3D &a)
{
    const double de = a.Est - da.Est, dn = a.Nord - da.Nord, dq = a.Quota - da.Quota;
    const QChar vuoto = QLatin1Char(' ');
    perOgniSelezionata(ctx, [&](int i, int ultimo) {
        // A copy of the source: the list grows under it.
        const InfoEntita r = *ctx.ListaEntita[i];
        const double e1 = r.Est1 + de, n1 = r.Nord1 + dn, q1 = r.Quota1 + dq;
        // Used where the second point is a position; ellipses and blocks pass the stored values
        // undisplaced.
        const double e2 = r.Est2 + de, n2 = r.Nord2 + dn, q2 = r.Quota2 + dq;
        switch (r.Entita.unicode()) {
        case entita::Arco:
            CreaEntitaArco(ctx, r.Layer, r.TipoLinea, r.Colore, e1, n1, q1, r.Val1, r.Ang1, r.Ang2, 0, 0, vuoto, 0,
                           codice, gruppo);
            return;
        case entita::Cerchio:
            CreaEntitaCerchio(ctx, r.Layer, r.TipoLinea, r.Colore, e1, n1, q1, e2, n2, q2, 0, 0, vuoto, 0, codice, gruppo);
            return;
        case entita::Ellisse:
            CreaEntitaEllisse(ctx, r.Layer, r.TipoLinea, r.Colore, e1, n1, q1, r.Est2, r.Nord2, r.Quota2, r.Val1, r.Ang1,
                              r.Ang2, 0, 0, vuoto, 0, codice, gruppo);
            return;
        case entita::Blocco: {
            const int k = CreaEntitaBlocco(ctx, ctx.ListaEntita, r.Testo, r.Info, e1, n1, q1, r.Est2, r.Nord2, r.Quota2,
                                           r.Ang1, r.Layer, r.Colore, 0, 0, 0, vuoto, 0, codice, gruppo);
            // The plane is not among the constructor's arguments, so it is set here, before the
            // extents are updated.
            ctx.ListaEntita[std::size_t(k)]->Estrusione = r.Estrusione;
            // The reference constructor leaves the count and the extents to its caller.
            AggiornaEstensioneBlocco(ctx, k, ++ctx.ContatoreEntita);
            return;
        }
        case entita::Linea:
            CreaEntitaLinea(ctx, r.Layer, r.Colore, r.TipoLinea, e1, n1, q1, e2, n2, q2, 0, 0, vuoto, 0, codice, gruppo);
            return;
        case entita::Punto: CreaEntitaPunto(ctx, r.Layer, r.Colore, 0, e1, n1, q1, 0, vuoto, 0, codice, gruppo); return;
        case entita::Testo:
            CreaEntitaTesto(ctx, r.Testo, int(r.TipoLinea), r.Layer, e1, n1, q1, e2, n2, q2, r.Ang1, r.Val2, r.Colore, 0, 0,
                            vuoto, 0, codice, gruppo);
            return;
        default: break;
        }
        // The remaining kinds have several records: the head is created first, then one record for
        // each of the source. Area and face heads pass Ang2 and Val2 as integers, hence the
        // rounding.
        int testa = -1;
        if (r.Entita == QChar(entita::Tratteggio))
            testa = CreaTestataTratteggio(ctx, r.Layer, r.Colore, int(r.TipoLinea), r.Val1, r.Ang1, r.Est1, r.Nord1, 0,
                                          0, vuoto, 0, gruppo);
        else if (r.Entita == QChar(entita::Polilinea))
            testa = CreaTestataPolilinea(ctx, 0, 0, vuoto, 0, gruppo);
        else
            testa = CreaEntitaGenerica(ctx, r.Entita, r.Layer, r.Colore, int(std::lround(r.Ang2)),
                                       int(std::lround(r.Val2)), r.TipoLinea, r.Val1, r.Ang1, r.Est1, r.Nord1, 0, 0,
                                       vuoto, 0, gruppo);
        for (int k = i + 1; k <= ultimo; ++k) {
            const InfoEntita &v = *ctx.ListaEntita[k];
            // The index the new vertex will take, read before it is appended.
            const int indice = int(ctx.ListaEntita.size());
            if (r.Entita == QChar(entita::Polilinea))
                CreaVerticePolilinea(ctx, v.Layer, v.TipoLinea, v.Colore, v.Est1 + de, v.Nord1 + dn, v.Quota1 + dq,
                                     v.Val1, 0, 0, indice, vuoto, 0, codice, gruppo);
            else if (r.Entita == QChar(entita::Tratteggio))
                CreaBordoTratteggio(ctx, vuoto, 0, codice, v.Est1 + de, v.Nord1 + dn, v.Quota1 + dq, v.Est2 + de,
                                    v.Nord2 + dn, v.Quota2 + dq, gruppo);
            else
                CreaRecordSecondario(ctx, r.Entita, vuoto, 0, v.Est1 + de, v.Nord1 + dn, v.Quota1 + dq, v.Est2 + de,
                                     v.Nord2 + dn, v.Quota2 + dq, codice, gruppo);
        }
        // Every record as its source draws: layer, colour and line type, the head's flags.
        for (int k = 0; k <= ultimo - i; ++k) {
            // Pairs each copy with its source by offset, which holds because one record is
            // appended per source record: a source at 4 to 7 copied to a list of 20 pairs with 20
            // to 23.
            InfoEntita &c = *ctx.ListaEntita[testa + k];
            const InfoEntita &s = *ctx.ListaEntita[i + k];
            c.Layer = s.Layer, c.Colore = s.Colore, c.TipoLinea = s.TipoLinea;
            // The polyline head's constructor takes no Val1 or Val2, so they are copied here, and
            // only for the head because the vertices already have their bulge.
            if (k == 0 && r.Entita == QChar(entita::Polilinea))
                c.Val1 = s.Val1, c.Val2 = s.Val2;
        }
        // Comes last, when all the records of the copy are in place.
        AggiornaEstensioneEntita(ctx, testa, ctx.ContatoreEntita, ctx.ListaEntita, false);
    });
}

}  // namespace cad
