// Offset: the parallel copy of a line, an arc, a circle, an ellipse or a polyline.

#include "cad/commands/offset_stira.h"

#include "cad/draw/costruttori_curve.h"
#include "cad/draw/ellisse.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/intersezioni.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace cad {

namespace {

constexpr double kPiOffset = std::numbers::pi;
const QChar kVuotoOffset = QLatin1Char(' ');

// The point lies on the left of the direction θ when its direction φ is within the half-turn
// counter-clockwise of θ (across the 0/2π seam too).
bool aSinistra(double theta, double phi)
{
    // Example in degrees: θ = 350 and φ = 10 fail the first range, but the second runs from -10 to
    // 170 and holds 10, so the point is on the left. A point straight ahead or straight behind
    // counts as left too.
    return (theta <= phi && phi <= theta + kPiOffset) || (theta - kDuePi <= phi && phi <= theta - kPiOffset);
}

// +π/2 for a copy on the left, -π/2 on the right.
double quartoDiGiro(int modo, double theta, double phi, double segno)
{
    // Only the mode by point looks at the angles; otherwise the sign decides, and zero counts as
    // left.
    if (modo == modo_offset::PerPunto)
        return aSinistra(theta, phi) ? kPiOffset / 2 : -kPiOffset / 2;
    return segno < 0 ? -kPiOffset / 2 : kPiOffset / 2;
}

bool coincidonoOffset(double e1, double n1, double e2, double n2, double tol)
{
    // Each axis is compared on its own and the limit is included, so the points may be slightly
    // more than the tolerance apart on the diagonal.
    return std::fabs(e1 - e2) <= tol && std::fabs(n1 - n2) <= tol;
}

struct VerticeOffset {
    double Est, Nord, Quota;
};

// One offset of one entity: Esegui finds the source and picks the method for its kind, which
// computes the copy and appends it through the creation functions. The source keeps its geometry
// and loses only its mark. The side comes from the point (se_, sn_) in the mode by point,
// otherwise from segno_.
class Offset {
public:
    Offset(ContestoDisegno &ctx, int modo, int codice, int gruppo, double d, double se, double sn, double segno)
        : ctx_(ctx), modo_(modo), codice_(codice), gruppo_(gruppo), d_(d), se_(se), sn_(sn), segno_(segno)
    {
    }

    bool Esegui()
    {
        ListaRecord &l = ctx_.ListaEntita;
        for (int i = 0; i < int(l.size()); ++i) {
            // Only a head with mark 2 is taken, and the loop ends with the first one found.
            if (!l[i]->testata() || l[i]->Selezionato != 2)
                continue;
            const int ultimo = UltimoRecordEntita(l, i);
            bool fatto = false;
            switch (l[i]->Entita.unicode()) {
            case entita::Linea: fatto = linea(i); break;
            case entita::Arco:
            case entita::Cerchio: fatto = curva(i); break;
            case entita::Ellisse: fatto = ellisse(i); break;
            case entita::Polilinea: fatto = polilinea(i, ultimo); break;
            default: break;
            }
            // The mark is cleared on head and continuation records even when no copy could be
            // made, so a failed source does not stay marked for the next call.
            for (int k = i; k <= ultimo; ++k)
                l[k]->Selezionato = 0;
            return fatto;
        }
        return false;
    }

private:
    double tol() const { return ctx_.TolleranzaGeometrica; }

    bool linea(int i)
    {
        const InfoEntita r = *ctx_.ListaEntita[i];
        const double theta = AngoloDirezione(r.Est1, r.Nord1, r.Est2, r.Nord2, tol());
        const double phi = modo_ == modo_offset::PerPunto ? AngoloDirezione(r.Est1, r.Nord1, se_, sn_, tol()) : 0;
        // Both ends get the same shift, so length and heights stay. Example: a line heading along
        // angle 0 with distance 2 and positive sign has ω = π/2, and moves by 0 east and 2 north.
        const double omega = theta + quartoDiGiro(modo_, theta, phi, segno_);
        const double de = d_ * std::cos(omega), dn = d_ * std::sin(omega);
        CreaEntitaLinea(ctx_, r.Layer, r.Colore, r.TipoLinea, r.Est1 + de, r.Nord1 + dn, r.Quota1, r.Est2 + de,
                        r.Nord2 + dn, r.Quota2, 0, 0, kVuotoOffset, 0, codice_, gruppo_);
        return true;
    }

    bool curva(int i)
    {
        const InfoEntita r = *ctx_.ListaEntita[i];
        const double raggio = r.Val1;
        bool fuori = segno_ >= 0;
        // A point exactly on the curve counts as outside.
        if (modo_ == modo_offset::PerPunto)
            fuori = Distanza2D(se_, sn_, r.Est1, r.Nord1) >= raggio;
        const double nuovo = fuori ? raggio + d_ : raggio - d_;
        // With radius 5 and distance 2 the copy has radius 7 or 3; with distance 5 inwards nothing
        // is left, and no copy is made.
        if (nuovo <= 0)
            return false;
        // An arc keeps its angles, so its new ends lie on the same rays from the centre.
        if (r.Entita == QChar(entita::Arco)) {
            CreaEntitaArco(ctx_, r.Layer, r.TipoLinea, r.Colore, r.Est1, r.Nord1, r.Quota1, nuovo, r.Ang1, r.Ang2, 0, 0,
                           kVuotoOffset, 0, codice_, gruppo_);
        } else {
            // The point of the copy lies on the ray of the source's own point.
            double a = AngoloDirezione(r.Est1, r.Nord1, r.Est2, r.Nord2, tol());
            CreaEntitaCerchio(ctx_, r.Layer, r.TipoLinea, r.Colore, r.Est1, r.Nord1, r.Quota1,
                              r.Est1 + nuovo * std::cos(a), r.Nord1 + nuovo * std::sin(a), r.Quota1, 0, 0, kVuotoOffset,
                              0, codice_, gruppo_);
        }
        return true;
    }

    bool ellisse(int i)
    {
        const InfoEntita r = *ctx_.ListaEntita[i];
        Ellisse e = EllisseDaRecord(r);
        // The side is judged against the whole ellipse, so a point facing the gap of an elliptical
        // arc can still be placed. The copy takes the arc's own parameters from r.
        e.Inizio = 0;
        e.Fine = kDuePi;
        const double a = std::hypot(r.Est2, r.Nord2);
        double delta = segno_ > 0 ? d_ : -d_;
        if (modo_ == modo_offset::PerPunto) {
            // The point is compared with the curve along the line to the centre: a crossing 3 from
            // the centre puts a point at 5 outside (σ = 1) and one at 2 inside (σ = -1). With no
            // crossing σ stays 0, and the zero delta is refused below.
            const PuntiIntersezione p = IntersecaRettaEllisse(e, se_, sn_, e.CentroEst, e.CentroNord, false);
            const double dist = Distanza2D(se_, sn_, e.CentroEst, e.CentroNord);
            int sigma = 0;
            if (p.Numero == 1) {
                sigma = Distanza2D(p.Primo.Est, p.Primo.Nord, e.CentroEst, e.CentroNord) < dist ? 1 : -1;
            } else if (p.Numero >= 2) {
                const double m = std::min(Distanza2D(p.Primo.Est, p.Primo.Nord, e.CentroEst, e.CentroNord),
                                          Distanza2D(p.Secondo.Est, p.Secondo.Nord, e.CentroEst, e.CentroNord));
                sigma = dist > m ? 1 : -1;
            }
            delta = sigma * d_;
        }
        // Both semi-axes change by the distance, so that the ends of both axes lie at it.
        const double minore = a * r.Val1;
        // The shorter semi-axis sets the limit: with 5 and 2, going inwards by 2 is already
        // refused. The test on a also guards the divisions by it further down.
        if (delta == 0 || a <= 0 || std::min(a, minore) + delta <= 0)
            return false;
        const double nuovoA = a + delta;
        // The ratio has to be worked out again: semi-axes 4 and 2 moved outwards by 1 become 5 and
        // 3, so 0.5 turns into 0.6.
        const double rapporto = (minore + delta) / nuovoA;
        CreaEntitaEllisse(ctx_, r.Layer, r.TipoLinea, r.Colore, r.Est1, r.Nord1, r.Quota1, r.Est2 / a * nuovoA,
                          r.Nord2 / a * nuovoA, r.Quota2, rapporto, r.Ang1, r.Ang2, 0, 0, kVuotoOffset, 0, codice_,
                          gruppo_);
        return true;
    }

    bool polilinea(int testa, int ultimo)
    {
        const ListaRecord &l = ctx_.ListaEntita;
        const InfoEntita h = *l[testa];
        std::vector<VerticeOffset> v;
        for (int k = testa + 1; k <= ultimo; ++k)
            v.push_back({l[k]->Est1, l[k]->Nord1, l[k]->Quota1});
        // A polyline flagged closed has its closing side, unless its last vertex repeats the first.
        const bool chiusa = std::lround(h.Val1) != 0;
        // Repeating the first vertex makes the closing side an ordinary one: a flagged square with
        // four vertices gets a fifth, and so four sides.
        if (chiusa && v.size() >= 2 && !coincidonoOffset(v.front().Est, v.front().Nord, v.back().Est, v.back().Nord, tol()))
            v.push_back(v.front());
        if (v.size() < 2)
            return false;
        const int lati = int(v.size()) - 1;

        // The side the copy goes to, from the side nearest the side point.
        double psi = segno_ < 0 ? -kPiOffset / 2 : kPiOffset / 2;
        if (modo_ == modo_offset::PerPunto) {
            int vicino = 0;
            double minima = 9999999999.999;
            for (int s = 0; s < lati; ++s) {
                const double dist = DistanzaPuntoSegmento(se_, sn_, v[s].Est, v[s].Nord, v[s + 1].Est, v[s + 1].Nord, tol());
                // The comparison is strict, so of two sides equally near the earlier one decides,
                // as happens when the point is nearest to their common corner.
                if (dist < minima) {
                    minima = dist;
                    vicino = s;
                }
            }
            const VerticeOffset &a = v[vicino], &b = v[vicino + 1];
            psi = quartoDiGiro(modo_, AngoloDirezione(a.Est, a.Nord, b.Est, b.Nord, tol()),
                               AngoloDirezione(a.Est, a.Nord, se_, sn_, tol()), 0);
        }

        // Every side moved by the distance, as start and end points.
        struct Lato {
            double e1, n1, e2, n2;
        };
        std::vector<Lato> s(lati);
        for (int k = 0; k < lati; ++k) {
            // The same quarter turn is added to each side's own direction, so the copy stays on
            // one hand of the path through all its bends.
            const double w = AngoloDirezione(v[k].Est, v[k].Nord, v[k + 1].Est, v[k + 1].Nord, tol()) + psi;
            const double de = d_ * std::cos(w), dn = d_ * std::sin(w);
            s[k] = {v[k].Est + de, v[k].Nord + dn, v[k + 1].Est + de, v[k + 1].Nord + dn};
        }
        // Mitred corners: neighbouring sides meet where their lines cross.
        const auto spigolo = [&](Lato &a, Lato &b) {
            PuntoPiano x;
            // Without a crossing both ends stay where the shift put them; for two sides in one
            // straight line that is already the same point.
            if (IntersecaRette(x, a.e1, a.n1, a.e2, a.n2, b.e1, b.n1, b.e2, b.n2, tol())) {
                a.e2 = b.e1 = x.Est;
                a.n2 = b.n1 = x.Nord;
            }
        };
        for (int k = 0; k + 1 < lati; ++k)
            spigolo(s[k], s[k + 1]);
        // The test is on the points and not on the flag, so an unflagged polyline that ends where
        // it starts gets its last corner mitred too. A single side has no neighbour to meet.
        if (lati > 1 && coincidonoOffset(v.front().Est, v.front().Nord, v.back().Est, v.back().Nord, tol())) {
            PuntoPiano x;
            Lato &a = s.back(), &b = s.front();
            if (IntersecaRette(x, a.e1, a.n1, a.e2, a.n2, b.e1, b.n1, b.e2, b.n2, tol())) {
                a.e2 = b.e1 = x.Est;
                a.n2 = b.n1 = x.Nord;
            }
        }
        std::vector<VerticeOffset> p;
        // The path is the start of the first side followed by the end of each side, one point more
        // than there are sides. Heights come from the matching source vertices.
        p.push_back({s[0].e1, s[0].n1, v[0].Quota});
        for (int k = 0; k < lati; ++k)
            p.push_back({s[k].e2, s[k].n2, v[k + 1].Quota});
        tagliaAnelli(p);
        // A cut that ends on a vertex leaves it twice: a side of no length has no direction.
        for (std::size_t k = 1; k < p.size();) {
            // After an erase the index stays, so a run of equal points is compared with the one
            // kept until it is used up.
            if (coincidonoOffset(p[k].Est, p[k].Nord, p[k - 1].Est, p[k - 1].Nord, tol()))
                p.erase(p.begin() + std::ptrdiff_t(k));
            else
                ++k;
        }
        // The last point repeats the first here, and the flag set on the new head stands for the
        // closing side. A square's five points go back to four vertices.
        if (chiusa)
            p.pop_back();

        const int g = gruppo_;
        // The head is created before the vertices, which are then added at the current end of the
        // list, so they follow it in path order.
        const int nuova = CreaTestataPolilinea(ctx_, 0, 0, kVuotoOffset, 0, g);
        ctx_.ListaEntita[nuova]->Val1 = chiusa ? 1 : 0;
        for (const VerticeOffset &q : p)
            CreaVerticePolilinea(ctx_, h.Layer, h.TipoLinea, h.Colore, q.Est, q.Nord, q.Quota, 0, 0, 0,
                                 int(ctx_.ListaEntita.size()), kVuotoOffset, 0, codice_, g);
        return true;
    }

    // Where a later side crosses an earlier one that is not its neighbour, the loop between the
    // two crossings is cut away; the scan starts again after every cut.
    void tagliaAnelli(std::vector<VerticeOffset> &p) const
    {
        // Each cut removes at least one vertex, so the scan comes to an end.
        bool tagliato = true;
        while (tagliato) {
            tagliato = false;
            const int lati = int(p.size()) - 1;
            for (int j = 0; j < lati && !tagliato; ++j) {
                // Starting at j + 2 leaves out the next side, which always shares a vertex with
                // side j.
                for (int k = j + 2; k < lati && !tagliato; ++k) {
                    PuntoPiano x;
                    if (!IntersecaSegmenti(x, p[j].Est, p[j].Nord, p[j + 1].Est, p[j + 1].Nord, p[k].Est, p[k].Nord,
                                           p[k + 1].Est, p[k + 1].Nord, tol()))
                        continue;
                    const auto distinto = [&](const VerticeOffset &q) {
                        return !coincidonoOffset(x.Est, x.Nord, q.Est, q.Nord, tol());
                    };
                    // A crossing at an end of side j is no loop to cut. In a closed path the first
                    // and last sides meet at p[0], and cutting there would take away nearly the
                    // whole outline.
                    if (!distinto(p[j]) || !distinto(p[j + 1]))
                        continue;
                    p[j + 1].Est = x.Est;
                    p[j + 1].Nord = x.Nord;
                    // Example: sides 1 and 4 cross, so p[2] moves to the crossing, p[3] and p[4]
                    // go, and the path continues with the old p[5]. The moved vertex keeps its own
                    // height.
                    p.erase(p.begin() + j + 2, p.begin() + k + 1);
                    tagliato = true;
                }
            }
        }
    }

    ContestoDisegno &ctx_;
    int modo_, codice_, gruppo_;
    double d_, se_, sn_, segno_;
};

}  // namespace

// False when no entity is marked 2, when its kind has no offset, or when the distance leaves no
// valid copy. The side point matters only in the mode by point, the sign only in the others.
bool OffsetEntita(ContestoDisegno &ctx, int modo, int codice, int gruppo, double distanza, double latoEst,
                  double latoNord, double segno)
{
    return Offset(ctx, modo, codice, gruppo, distanza, latoEst, latoNord, segno).Esegui();
}

}  // namespace cad
