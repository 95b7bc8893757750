/*
 * Describes entities as simple geometric pieces and works out where two pieces meet, so that one
 * routine serves each pairing of kinds. An entity's records become pieces, the spatial index
 * narrows the references to those near a target piece, and the crossings are gathered in a list
 * that the caller owns. Polyline sides add lengths, fractions and bulges, so that an arc side can
 * be cut without changing its shape. A pick command derives from the base class, whose run finds
 * the marked target first and then calls the derived change. Saving for undo goes by list
 * position, so it must come before records are altered or inserted.
 */
#include "cad/commands/pezzi_taglio.h"

#include "cad/draw/arco.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/selection/ellissi.h"
#include "cad/selection/indice_spaziale.h"
#include "cad/selection/intercetta.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// The crossings of two ellipses that one call may give.
constexpr int kPuntiEllissi = 11;
// Half-width of the corridor asked of the index about a piece: the services' points lie within
// the tolerance of the pieces, a slanted line rounded to vertical a little farther.
constexpr double kMargineIndice = 1e-3;

// A circle is an ellipse with its axis pointing east and a ratio of 1, so its parametric angles
// equal its directions and an arc's limits pass over unchanged. Segments have no such form:
// IncontriPezzi deals with them before it calls this.
Ellisse comeEllisse(const PezzoEntita &p)
{
    switch (p.Forma) {
    case PezzoEntita::Arco: return {p.CentroEst, p.CentroNord, p.Raggio, 0, 1, p.Inizio, p.Fine};
    case PezzoEntita::Cerchio: return {p.CentroEst, p.CentroNord, p.Raggio, 0, 1, 0, kDuePi};
    default: return p.Curva;
    }
}

// Compares just the two points of one pair. Points already in the list from other references are
// not looked at, so the same place can appear twice when two references cross there.
void aggiungiIncontri(const PuntiIntersezione &due, std::vector<PuntoPiano> &punti, double tol)
{
    if (due.Numero >= 1)
        punti.push_back(due.Primo);
    if (due.Numero >= 2 && !Coincidono(due.Primo.Est, due.Primo.Nord, due.Secondo.Est, due.Secondo.Nord, tol))
        punti.push_back(due.Secondo);
}

// The direction of a point seen from the centre, raised into the arc's turn from its start.
double angoloSullArco(const PezzoEntita &a, double e, double n, double tol)
{
    // The result lies from Inizio up to, but not including, Inizio + 2π, so callers need only
    // compare it with Fine. For an arc from 5.5 to 7.0, direction 0.3 becomes 6.583 and is on the
    // arc.
    double phi = AngoloDirezione(a.CentroEst, a.CentroNord, e, n, tol);
    while (phi < a.Inizio)
        phi += kDuePi;
    // Needed when the arc starts below 0: with Inizio at -1, direction 5.5 becomes -0.783.
    while (phi >= a.Inizio + kDuePi)
        phi -= kDuePi;
    return phi;
}

void interrogaIndice(const IndiceSpaziale &indice, const PezzoEntita &p, std::vector<int> &c)
{
    const double m = kMargineIndice;
    switch (p.Forma) {
    case PezzoEntita::Segmento: indice.CandidatiLungo(p.Est1, p.Nord1, p.Est2, p.Nord2, m, c); break;
    // The search starts at the second point, the end being extended, and runs on in the piece's
    // direction.
    case PezzoEntita::Retta: indice.CandidatiRaggio(p.Est2, p.Nord2, p.Direzione, m, c); break;
    case PezzoEntita::Ellittico: {
        // The larger semi-axis gives a square that holds the ellipse at any rotation, even when
        // the ratio is above 1. Axis (3, 4) with ratio 0.5 gives 5 plus the margin, with ratio 2
        // it gives 10 plus the margin. An elliptic arc is searched as its whole ellipse.
        const double r = std::hypot(p.Curva.AsseEst, p.Curva.AsseNord) * std::max(1.0, std::fabs(p.Curva.Rapporto)) + m;
        indice.Candidati(p.Curva.CentroEst - r, p.Curva.CentroNord - r, p.Curva.CentroEst + r, p.Curva.CentroNord + r, c);
        break;
    }
    default: {
        // The absolute value keeps the box from turning inside out on a negative radius. An arc is
        // searched as its whole circle.
        const double r = std::fabs(p.Raggio) + m;
        indice.Candidati(p.CentroEst - r, p.CentroNord - r, p.CentroEst + r, p.CentroNord + r, c);
        break;
    }
    }
}

}  // namespace

PezzoEntita PezzoSegmento(double e1, double n1, double e2, double n2)
{
    PezzoEntita p;
    p.Forma = PezzoEntita::Segmento;
    p.Est1 = e1, p.Nord1 = n1, p.Est2 = e2, p.Nord2 = n2;
    return p;
}

PezzoEntita PezzoArco(double ce, double cn, double raggio, double inizio, double fine)
{
    PezzoEntita p;
    p.Forma = PezzoEntita::Arco;
    p.CentroEst = ce, p.CentroNord = cn, p.Raggio = raggio;
    p.Inizio = inizio;
    // Equal angles are a whole turn.
    p.Fine = fine;
    // Length and fraction divide by or multiply with Fine - Inizio, so it must be above 0. Start 5
    // and end 1 give an end of 7.283.
    while (p.Fine <= p.Inizio)
        p.Fine += kDuePi;
    return p;
}

PezzoEntita PezzoCerchio(double ce, double cn, double raggio)
{
    // Going through the arc fills Inizio and Fine with a full turn, then the form is changed.
    PezzoEntita p = PezzoArco(ce, cn, raggio, 0, kDuePi);
    p.Forma = PezzoEntita::Cerchio;
    return p;
}

PezzoEntita PezzoCurva(const Ellisse &e)
{
    PezzoEntita p;
    p.Forma = PezzoEntita::Ellittico;
    p.Curva = e;
    return p;
}

// Pairs with an ellipse are settled first and return early; the others are chosen by the target's
// form, then by the reference's. The list is appended to and not cleared, so a caller can collect
// over many references.
void IncontriPezzi(const PezzoEntita &b, const PezzoEntita &r, std::vector<PuntoPiano> &punti, double tol)
{
    using P = PezzoEntita;
    if (b.Forma == P::Ellittico || r.Forma == P::Ellittico) {
        // One of the two is an ellipse, so when the target is straight the reference's Curva is
        // the one filled. The last argument holds the crossings to the segment's length; it is
        // false for a Retta, whose crossings may then also lie behind the end being extended.
        if (b.Forma == P::Segmento)
            return aggiungiIncontri(IntersecaRettaEllisse(r.Curva, b.Est1, b.Nord1, b.Est2, b.Nord2, true), punti, tol);
        if (b.Forma == P::Retta)
            return aggiungiIncontri(IntersecaRettaEllisse(r.Curva, b.Est1, b.Nord1, b.Est2, b.Nord2, false), punti, tol);
        if (r.Forma == P::Segmento)
            return aggiungiIncontri(IntersecaRettaEllisse(b.Curva, r.Est1, r.Nord1, r.Est2, r.Nord2, !r.Illimitato), punti, tol);
        // The target is the first ellipse: the frame the roots are sought in.
        const Ellisse x = comeEllisse(b), y = comeEllisse(r);
        PuntoPiano trovati[kPuntiEllissi];
        // These points go into the list as given, without the tangent check that the other pairs
        // get.
        const int n = IntersecaEllissi(trovati, kPuntiEllissi, x.CentroEst, x.CentroNord, x.AsseEst, x.AsseNord,
                                       x.Rapporto, x.Inizio, x.Fine, y.CentroEst, y.CentroNord, y.AsseEst, y.AsseNord,
                                       y.Rapporto, y.Inizio, y.Fine);
        punti.insert(punti.end(), trovati, trovati + n);
        return;
    }
    // The curve's values come first in the mixed calls, so target and reference swap places
    // according to their forms. Services that answer true or false fill just the first point, and
    // the count is then set by hand.
    PuntiIntersezione due;
    switch (b.Forma) {
    case P::Segmento:
        if (r.Forma == P::Arco)
            due = IntersecaSegmentoArco(r.CentroEst, r.CentroNord, r.Raggio, r.Inizio, r.Fine, b.Est1, b.Nord1, b.Est2,
                                        b.Nord2, tol);
        else if (r.Forma == P::Cerchio)
            due = IntersecaSegmentoCerchio(r.CentroEst, r.CentroNord, r.Raggio, b.Est1, b.Nord1, b.Est2, b.Nord2, tol);
        else if (IntersecaSegmenti(due.Primo, b.Est1, b.Nord1, b.Est2, b.Nord2, r.Est1, r.Nord1, r.Est2, r.Nord2, tol))
            due.Numero = 1;
        break;
    case P::Arco:
        if (r.Forma == P::Arco)
            due = IntersecaArchi(b.CentroEst, b.CentroNord, b.Raggio, b.Inizio, b.Fine, r.CentroEst, r.CentroNord,
                                 r.Raggio, r.Inizio, r.Fine, tol);
        else if (r.Forma == P::Cerchio)
            due = IntersecaCerchioArco(r.CentroEst, r.CentroNord, r.Raggio, b.CentroEst, b.CentroNord, b.Raggio,
                                       b.Inizio, b.Fine, tol);
        else
            due = IntersecaSegmentoArco(b.CentroEst, b.CentroNord, b.Raggio, b.Inizio, b.Fine, r.Est1, r.Nord1, r.Est2,
                                        r.Nord2, tol);
        break;
    case P::Cerchio:
        if (r.Forma == P::Arco)
            due = IntersecaCerchioArco(b.CentroEst, b.CentroNord, b.Raggio, r.CentroEst, r.CentroNord, r.Raggio,
                                       r.Inizio, r.Fine, tol);
        else if (r.Forma == P::Cerchio)
            due = IntersecaCerchi(b.CentroEst, b.CentroNord, b.Raggio, r.CentroEst, r.CentroNord, r.Raggio, tol);
        else
            due = IntersecaSegmentoCerchio(b.CentroEst, b.CentroNord, b.Raggio, r.Est1, r.Nord1, r.Est2, r.Nord2, tol);
        break;
    // Against a curve the line is given by its two points, but against a segment by its second
    // point and Direzione, so the two descriptions must agree.
    case P::Retta:
        if (r.Forma == P::Arco)
            due = IntersecaRettaArco(r.CentroEst, r.CentroNord, r.Raggio, r.Inizio, r.Fine, b.Est1, b.Nord1, b.Est2,
                                     b.Nord2, tol);
        else if (r.Forma == P::Cerchio)
            due = IntersecaRettaCerchio(r.CentroEst, r.CentroNord, r.Raggio, b.Est1, b.Nord1, b.Est2, b.Nord2, tol);
        else if (IntersecaSegmentoRetta(due.Primo, b.Est2, b.Nord2, b.Direzione, r.Est1, r.Nord1, r.Est2, r.Nord2, tol))
            due.Numero = 1;
        break;
    default: break;
    }
    aggiungiIncontri(due, punti, tol);
}

double LatoPolilinea::Distanza(double e, double n, double tol) const
{
    if (!Curvo())
        return DistanzaPuntoSegmento(e, n, Pezzo.Est1, Pezzo.Nord1, Pezzo.Est2, Pezzo.Nord2, tol);
    return DistanzaPuntoArco(e, n, Pezzo.CentroEst, Pezzo.CentroNord, Pezzo.Inizio, Pezzo.Fine, Pezzo.Raggio, tol);
}

double LatoPolilinea::Frazione(double e, double n, double tol) const
{
    // The distance from the start is unsigned, so the point is expected on the side. A point 4
    // along a side of 10 gives 0.4; a side of no length gives 0 instead of a division by zero.
    if (!Curvo())
        return Lunghezza > 0 ? std::min(Distanza2D(Pezzo.Est1, Pezzo.Nord1, e, n) / Lunghezza, 1.0) : 0;
    // For an arc from 0 to π/2, a direction of 3 is 1.43 past the end and 3.28 short of the start,
    // so the end is taken; a direction of 6 goes to the start.
    double phi = angoloSullArco(Pezzo, e, n, tol);
    // Beyond the arc: the nearer of its ends.
    if (phi > Pezzo.Fine)
        phi = phi - Pezzo.Fine < Pezzo.Inizio + kDuePi - phi ? Pezzo.Fine : Pezzo.Inizio;
    const double f = (phi - Pezzo.Inizio) / (Pezzo.Fine - Pezzo.Inizio);
    // A clockwise side begins at Fine, so a quarter of the way from Inizio is three quarters along
    // the side.
    return Orario ? 1 - f : f;
}

// A bulge is the tangent of a quarter of the swept angle, so the angle is scaled, not the bulge
// itself. Half of a semicircle (bulge 1) gives tan(π/8), about 0.414. The sign, and with it the
// turn, is kept.
double LatoPolilinea::BulgeFinoA(double frazione) const { return std::tan(frazione * std::atan(Bulge)); }

// At a quarter of a semicircle the rest has bulge tan(3π/16), about 0.668, and the first part
// about 0.199.
double LatoPolilinea::BulgeDa(double frazione) const { return std::tan((1 - frazione) * std::atan(Bulge)); }

bool LatoPolilinea::Piede(PuntoPiano &piede, double e, double n, double tol) const
{
    if (!Curvo())
        return PiedePerpendicolareSegmento(piede, e, n, Pezzo.Est1, Pezzo.Nord1, Pezzo.Est2, Pezzo.Nord2, tol);
    // At the centre all points of the arc are equally near, so there is no single foot.
    if (Distanza2D(Pezzo.CentroEst, Pezzo.CentroNord, e, n) <= tol)
        return false;
    const double phi = angoloSullArco(Pezzo, e, n, tol);
    if (phi > Pezzo.Fine)
        return false;
    piede = {Pezzo.CentroEst + Pezzo.Raggio * std::cos(phi), Pezzo.CentroNord + Pezzo.Raggio * std::sin(phi)};
    return true;
}

LatoPolilinea LatoDa(const ContestoDisegno &ctx, const InfoEntita &v, const InfoEntita &w)
{
    LatoPolilinea l;
    l.Bulge = v.Val1;
    l.QuotaInizio = v.Quota1, l.QuotaFine = w.Quota1;
    const double corda = Distanza2D(v.Est1, v.Nord1, w.Est1, w.Nord1);
    // A chord within the tolerance cannot fix a circle, so the side counts as straight. Its bulge
    // is cleared too, which makes both parts of a later cut straight.
    if (v.Val1 == 0 || corda <= ctx.TolleranzaGeometrica) {
        l.Bulge = 0;
        l.Pezzo = PezzoSegmento(v.Est1, v.Nord1, w.Est1, w.Nord1);
        l.Lunghezza = corda;
        return l;
    }
    const ArcoDaBulge a = CalcolaArcoDaBulge(v.Est1, v.Nord1, w.Est1, w.Nord1, v.Val1, ctx.Impostazioni.DivisionBy0,
                                             ctx.TolleranzaGeometrica);
    l.Pezzo = PezzoArco(a.CentroEst, a.CentroNord, a.Raggio, a.Inizio, a.Fine);
    // The piece keeps its counter-clockwise form whichever way the side runs; this flag alone
    // holds the direction of travel.
    l.Orario = v.Val1 < 0;
    l.Lunghezza = a.Raggio * (l.Pezzo.Fine - l.Pezzo.Inizio);
    return l;
}

void PezziRiferimento(const ContestoDisegno &ctx, int testa, bool archiPolilinea, bool lineaIllimitata,
                      std::vector<PezzoEntita> &pezzi)
{
    const ListaRecord &l = ctx.ListaEntita;
    const InfoEntita &r = *l[testa];
    const int ultimo = UltimoRecordEntita(l, testa);
    switch (r.Entita.unicode()) {
    case entita::Arco: pezzi.push_back(PezzoArco(r.Est1, r.Nord1, r.Val1, r.Ang1, r.Ang2)); break;
    case entita::Cerchio: pezzi.push_back(PezzoCerchio(r.Est1, r.Nord1, r.Val1)); break;
    case entita::Ellisse: pezzi.push_back(PezzoCurva(EllisseDaRecord(r))); break;
    case entita::Linea:
        pezzi.push_back(PezzoSegmento(r.Est1, r.Nord1, r.Est2, r.Nord2));
        pezzi.back().Illimitato = lineaIllimitata;
        break;
    case entita::Area:
    case entita::Faccia3D:
        // Each record after the head holds both ends of a side, so the last one is included.
        for (int k = testa + 1; k <= ultimo; ++k)
            pezzi.push_back(PezzoSegmento(l[k]->Est1, l[k]->Nord1, l[k]->Est2, l[k]->Nord2));
        break;
    case entita::Polilinea:
        // Each record after the head holds one vertex, so a side needs a record and its successor:
        // four vertices give three sides, and one vertex gives none.
        for (int k = testa + 1; k < ultimo; ++k) {
            const InfoEntita &v = *l[k], &w = *l[k + 1];
            pezzi.push_back(archiPolilinea ? LatoDa(ctx, v, w).Pezzo : PezzoSegmento(v.Est1, v.Nord1, w.Est1, w.Nord1));
        }
        break;
    default: break;
    }
}

int TestaMarcata(const ContestoDisegno &ctx, const IndiceSpaziale *indice, double est, double nord, int marca)
{
    const ListaRecord &l = ctx.ListaEntita;
    const auto marcata = [&](int i) { return l[i]->testata() && l[i]->Selezionato == marca; };
    // Candidates are positions in the list, so an index that does not match the list is not
    // consulted.
    if (indice && indice->Valido(l)) {
        // As far as the widest snap aperture: a snapped break point may lie that far from the click.
        const double m = 11 * ctx.Vista.ScalaVista + ParametriDa(ctx).RaggioPunto() + kMargineIndice;
        std::vector<int> c;
        indice->Candidati(est - m, nord - m, est + m, nord + m, c);
        for (auto it = c.rbegin(); it != c.rend(); ++it)
            if (marcata(*it))
                return *it;
    }
    // Also reached when the index is valid but no candidate near the pick has the mark.
    for (int i = 0; i < int(l.size()); ++i)
        if (marcata(i))
            return i;
    return -1;
}

std::vector<int> RiferimentiVicini(const ContestoDisegno &ctx, const IndiceSpaziale *indice,
                                   const std::vector<PezzoEntita> &pezzi)
{
    const ListaRecord &l = ctx.ListaEntita;
    const auto riferimento = [&](int i) {
        const InfoEntita &r = *l[i];
        return r.testata() && r.Congelato == 0 && r.Selezionato == 1;
    };
    std::vector<int> trovati;
    if (indice && indice->Valido(l)) {
        std::vector<int> c;
        for (const PezzoEntita &p : pezzi) {
            interrogaIndice(*indice, p, c);
            for (int i : c)
                if (riferimento(i))
                    trovati.push_back(i);
        }
        // An entity near two pieces is found twice, and its crossings would then be collected
        // twice. Sorting also restores list order.
        if (pezzi.size() > 1) {
            std::sort(trovati.begin(), trovati.end());
            trovati.erase(std::unique(trovati.begin(), trovati.end()), trovati.end());
        }
        return trovati;
    }
    // Without the index distance plays no part, so callers must be ready for references that meet
    // none of the pieces.
    for (int i = 0; i < int(l.size()); ++i)
        if (riferimento(i))
            trovati.push_back(i);
    return trovati;
}

double Giro(double angolo)
{
    const double a = NormalizzaAngolo(angolo);
    // A normalised angle of exactly 2π becomes 0, which keeps the range half open.
    return a >= kDuePi ? a - kDuePi : a;
}

double PortaSopra(double angolo, double base)
{
    double a = Giro(angolo);
    // A direction equal to the base goes up a whole turn, so an arc ending where it starts is full
    // rather than empty: angle 1 over base 1 gives 7.283.
    while (a <= base)
        a += kDuePi;
    while (a > base + kDuePi)
        a -= kDuePi;
    return a;
}

double ScartoAngolare(double a, double b)
{
    // Directions 0.1 and 6.2 differ by 0.183 across zero, not by 6.1.
    const double d = Giro(a - b);
    return std::min(d, kDuePi - d);
}

// Context, list and index are held by reference or pointer and must outlive the object; the
// tolerance is copied here.
ModificaScelta::ModificaScelta(ContestoDisegno &ctx, int codice, int gruppo, double est, double nord,
                               const IndiceSpaziale *indice)
    : ctx_(ctx), l_(ctx.ListaEntita), codice_(codice), gruppo_(gruppo), pe_(est), pn_(nord), indice_(indice),
      tol_(ctx.TolleranzaGeometrica)
{
}

int ModificaScelta::Esegui()
{
    // The target's first and last positions must be set before Modifica runs, because r() and
    // salva() rely on them.
    t_ = TestaMarcata(ctx_, indice_, pe_, pn_, 2);
    if (t_ < 0)
        return 0;
    u_ = UltimoRecordEntita(l_, t_);
    const bool fatto = Modifica(l_[std::size_t(t_)]->Entita);
    // On refusal the marks are cleared with group 0, which leaves Undo as it was. After a change
    // the derived class clears them itself, since it may have added records beyond the last
    // position known here.
    if (!fatto)
        MarcaRecord(ctx_, t_, u_, 0);
    return fatto ? 1 : 0;
}

// Call it once the change is certain and before the first field is written, so a refused change
// saves nothing.
void ModificaScelta::salva() { RegistraRecord(ctx_, gruppo_, codice_, t_, u_); }

void RegistraRecord(ContestoDisegno &ctx, int gruppo, int codice, int primo, int ultimo)
{
    // With no undo hook set, the change goes ahead unsaved.
    if (!ctx.RegistraEntitaUndo)
        return;
    for (int k = primo; k <= ultimo; ++k)
        ctx.RegistraEntitaUndo(gruppo, codice, k);
}

void MarcaRecord(ContestoDisegno &ctx, int primo, int ultimo, int gruppo)
{
    for (int k = primo; k <= ultimo; ++k) {
        ctx.ListaEntita[k]->Selezionato = 0;
        if (gruppo != 0)
            ctx.ListaEntita[k]->Undo = gruppo;
    }
}

std::unique_ptr<InfoEntita> RecordTaglioPolilinea(ContestoDisegno &ctx, const InfoEntita &testa, bool nuovaTestata,
                                                  double e, double n, double q, double bulge, int gruppo)
{
    auto r = std::make_unique<InfoEntita>();
    r->Tipo = QChar(nuovaTestata ? entita::Testata : entita::Continuazione);
    r->Entita = QChar(entita::Polilinea);
    r->Layer = testa.Layer, r->TipoLinea = testa.TipoLinea, r->Colore = testa.Colore;
    // A head takes no position, height or bulge, so those arguments are ignored for it.
    if (!nuovaTestata) {
        r->Est1 = e, r->Nord1 = n, r->Quota1 = q;
        r->Val1 = bulge;
    }
    // The size is read before the caller inserts the record: 20 records give 21, and creating and
    // inserting one at a time gives following records 22 and 23.
    r->Ordine = std::int32_t(ctx.ListaEntita.size()) + 1;
    r->Undo = gruppo;
    r->Gestore = ctx.NuovoGestore(0);
    // The record is not yet in the list; the caller owns it and chooses its place.
    return r;
}

}  // namespace cad
