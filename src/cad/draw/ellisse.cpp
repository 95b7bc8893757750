/*
 * Turns an ellipse into points, distances, line cuts and arc lengths by way of two descriptions of
 * the same curve: semi-axes with a rotation, and a radius for each polar direction. Arc limits are
 * parameters while tests on a given point work with polar directions, so the limits are converted
 * before they are compared. Line cuts are solved in the frame of the ellipse, mapped back and then
 * filtered by the same on-curve test. Length and point chain come from one chord walk. The
 * functions that create and normalise work directly on the drawing's entity list.
 */
#include "cad/draw/ellisse.h"

#include "cad/draw/estensioni.h"
#include "cad/geometry/geometria_piana.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {

constexpr double kPi = std::numbers::pi;
// A chord that ends this close to the end of the arc is the last one.
constexpr double kFineCurva = 1e-9;

// Semi-axes A and B with the rotation theta of the axis vector, in radians. B is A times the
// ratio, so it exceeds A while a record's ratio is above 1.
struct Assi {
    double A = 0, B = 0, theta = 0;
};

Assi assi(const Ellisse &e)
{
    const double a = Distanza2D(0, 0, e.AsseEst, e.AsseNord);
    return {a, a * e.Rapporto, AngoloDirezione(0, 0, e.AsseEst, e.AsseNord)};
}

// An ellipse of zero size has radius 0 everywhere; a flat one (ratio 0) reaches A along its axis.
double raggioPolare(const Assi &s, double w)
{
    const double sw = std::sin(w), cw = std::cos(w);
    // Putting x = r cos w, y = r sin w into the ellipse equation gives r = AB / √(A² sin² w + B²
    // cos² w). With A 2 and B 1, w = π/2 gives q 4 and a radius of 2 / 2 = 1. The second branch
    // avoids dividing by a zero root.
    const double q = s.A * s.A * sw * sw + s.B * s.B * cw * cw;
    return q > 0 ? s.A * s.B / std::sqrt(q) : s.A * std::fabs(cw);
}

// Whether the arc spans the polar direction w (measured from the major axis); both ends count.
bool nellArco(const Ellisse &e, const Assi &s, double w)
{
    const double is = NormalizzaAngolo(e.Inizio), fs = NormalizzaAngolo(e.Fine);
    // The limits are parameters but w is a polar direction, so each limit becomes the direction of
    // its point before the comparison.
    const double ps = AngoloDirezione(0, 0, s.A * std::cos(is), s.B * std::sin(is));
    const double pe = AngoloDirezione(0, 0, s.A * std::cos(fs), s.B * std::sin(fs));
    if (pe > ps)
        return ps <= w && w <= pe;
    // The arc crosses direction 0 here, so w may lie on either side of it. Limits with the same
    // direction also come this way and let every w through.
    return w >= ps || w <= pe;
}

// Takes the rotation off the direction from centre to point, which gives the w that raggioPolare
// and nellArco expect.
double direzionePolare(const Ellisse &e, const Assi &s, double est, double nord)
{
    return NormalizzaAngolo(AngoloDirezione(e.CentroEst, e.CentroNord, est, nord) - s.theta);
}

// Walks the arc chord by chord, calling `punto` at the start and at each point reached.
template <typename F>
double percorri(const ContestoDisegno &ctx, const Ellisse &e, F &&punto)
{
    const Assi s = assi(e);
    const double inizio = e.Inizio;
    // An end not above the start is raised by a turn so that the walk runs forward; equal limits
    // therefore give the whole curve.
    const double fine = e.Fine > e.Inizio ? e.Fine : e.Fine + kDuePi;
    const double passo = PassoCorde(ctx, false);
    PuntoPiano p = PuntoSuEllisse(s.A, s.B, s.theta, e.CentroEst, e.CentroNord, inizio);
    punto(p);
    double lunghezza = 0;
    // Parameters come from k and are not accumulated, so rounding does not build up. From 0 to 1
    // with step 0.4 the walk visits 0, 0.4, 0.8 and 1, the short last chord landing on the end.
    // The step must be positive for the loop to finish.
    for (int k = 1; inizio + (k - 1) * passo < fine - kFineCurva; ++k) {
        const double t = inizio + k * passo < fine - kFineCurva ? inizio + k * passo : fine;
        const PuntoPiano q = PuntoSuEllisse(s.A, s.B, s.theta, e.CentroEst, e.CentroNord, t);
        lunghezza += Distanza2D(p.Est, p.Nord, q.Est, q.Nord);
        punto(q);
        p = q;
    }
    return lunghezza;
}

}  // namespace

Ellisse EllisseDaRecord(const InfoEntita &r) { return {r.Est1, r.Nord1, r.Est2, r.Nord2, r.Val1, r.Ang1, r.Ang2}; }

// Finds the unrotated point in polar form, then adds the rotation to its direction and the centre
// to the result. t is a parameter, not the direction seen from the centre.
PuntoPiano PuntoSuEllisse(double maggiore, double minore, double rotazione, double ce, double cn, double t)
{
    const double x = maggiore * std::cos(t), y = minore * std::sin(t);
    const double rho = Distanza2D(0, 0, x, y), phi = AngoloDirezione(0, 0, x, y);
    return {ce + rho * std::cos(phi + rotazione), cn + rho * std::sin(phi + rotazione)};
}

// Projects the offset from the centre onto the major axis. With rotation π/2 and the centre at the
// origin, (0, 3) has local x 3 and local y 0.
double CoordXLocaleEllisse(double est, double nord, double rotazione, double ce, double cn)
{
    return std::cos(rotazione) * (est - ce) + std::sin(rotazione) * (nord - cn);
}

double CoordYLocaleEllisse(double est, double nord, double rotazione, double ce, double cn)
{
    return -std::sin(rotazione) * (est - ce) + std::cos(rotazione) * (nord - cn);
}

// Each world coordinate needs both local ones, so a caller that converts a point in place must
// compute both results before storing either.
double EstDaLocaleEllisse(double x, double y, double rotazione, double ce)
{
    return ce + x * std::cos(rotazione) - y * std::sin(rotazione);
}

double NordDaLocaleEllisse(double x, double y, double rotazione, double cn)
{
    return cn + x * std::sin(rotazione) + y * std::cos(rotazione);
}

double AngoloPolareEllisse(double parametro, double rapporto)
{
    if (rapporto == 0)
        return std::cos(parametro) >= 0 ? 0 : kPi;
    // The tangent of the polar angle is the ratio times that of the parameter, and atan2 keeps the
    // quadrant. With ratio 0.5, parameter π/4 gives atan2(0.707, 1.414), about 0.464.
    return NormalizzaAngolo(std::atan2(std::sin(parametro), std::cos(parametro) / rapporto));
}

double AngoloParametricoEllisse(double polare, double rapporto)
{
    // Multiplies where AngoloPolareEllisse divides: ratio 0.5 takes 0.464 back to π/4. A ratio of
    // 0 needs no case of its own.
    return NormalizzaAngolo(std::atan2(std::sin(polare), std::cos(polare) * rapporto));
}

bool VerificaPuntoSuEllisse(const Ellisse &e, double est, double nord, double tol)
{
    const Assi s = assi(e);
    const double d = Distanza2D(e.CentroEst, e.CentroNord, est, nord);
    const double w = direzionePolare(e, s, est, nord);
    // The gap is taken along the ray from the centre, not at right angles to the curve, so on a
    // slender ellipse it can exceed the true distance.
    return std::fabs(raggioPolare(s, w) - d) < tol && nellArco(e, s, w);
}

double PuntoEllisseVersoPunto(const Ellisse &e, double est, double nord)
{
    const Assi s = assi(e);
    const double d = Distanza2D(e.CentroEst, e.CentroNord, est, nord);
    const double w = direzionePolare(e, s, est, nord);
    if (nellArco(e, s, w))
        return std::fabs(d - raggioPolare(s, w));
    const PuntoPiano a = PuntoSuEllisse(s.A, s.B, s.theta, e.CentroEst, e.CentroNord, e.Inizio);
    const PuntoPiano b = PuntoSuEllisse(s.A, s.B, s.theta, e.CentroEst, e.CentroNord, e.Fine);
    return std::min(Distanza2D(est, nord, a.Est, a.Nord), Distanza2D(est, nord, b.Est, b.Nord));
}

int IntersecaRettaEllisseLocale(PuntoPiano &p1, PuntoPiano &p2, double asseX, double asseY, double rapporto, double x1,
                                double y1, double x2, double y2)
{
    const double A = Distanza2D(0, 0, asseX, asseY), B = A * rapporto;
    if (std::fabs(x2 - x1) >= 1e-7) {
        // Putting y = m x + c into the ellipse equation leaves q x² + p x + A²c² - A²B² = 0. With
        // A 2, B 1 and the line y = 0, p is 0, q 1 and delta 16, so x is 2 and -2.
        const double m = (y2 - y1) / (x2 - x1), c = y1 - x1 * m;
        const double p = 2 * A * A * m * c, q = B * B + A * A * m * m;
        const double delta = p * p - 4 * q * (A * A * c * c - A * A * B * B);
        // A flat ellipse (q 0) is met nowhere by a slanted line.
        if (delta < 0 || q == 0)
            return 0;
        if (delta == 0) {
            p1.Est = -p / (2 * q), p1.Nord = c + m * p1.Est;
            return 1;
        }
        p1.Est = (std::sqrt(delta) - p) / (2 * q), p1.Nord = c + m * p1.Est;
        p2.Est = (-p - std::sqrt(delta)) / (2 * q), p2.Nord = c + m * p2.Est;
        return 2;
    }
    // The line counts as upright here, its slope being undefined or too large, and x1 alone
    // decides. With A 2 and ratio 0.5, x1 = 0 gives the heights 1 and -1 below.
    if (x1 == A || x1 == -A) {
        p1 = {x1, 0};
        return 1;
    }
    if (-A < x1 && x1 < A) {
        const double h = rapporto * std::sqrt(A * A - x1 * x1);
        p1 = {x1, h}, p2 = {x1, -h};
        return 2;
    }
    return 0;
}

PuntiIntersezione IntersecaRettaEllisse(const Ellisse &e, double e1, double n1, double e2, double n2, bool limita)
{
    const Assi s = assi(e);
    const auto x = [&](double est, double nord) { return CoordXLocaleEllisse(est, nord, s.theta, e.CentroEst, e.CentroNord); };
    const auto y = [&](double est, double nord) { return CoordYLocaleEllisse(est, nord, s.theta, e.CentroEst, e.CentroNord); };
    PuntoPiano punti[2];
    int n = IntersecaRettaEllisseLocale(punti[0], punti[1], s.A, 0, e.Rapporto, x(e1, n1), y(e1, n1), x(e2, n2),
                                        y(e2, n2));
    for (PuntoPiano &p : punti)
        p = {EstDaLocaleEllisse(p.Est, p.Nord, s.theta, e.CentroEst), NordDaLocaleEllisse(p.Est, p.Nord, s.theta, e.CentroNord)};
    const double me = (e1 + e2) / 2, mn = (n1 + n2) / 2, meta = Distanza2D(e1, n1, e2, n2) / 2;
    const auto accettato = [&](const PuntoPiano &pt) {
        // The point is already on the line, so lying within half the length from the midpoint
        // means lying on the segment; the margin keeps its ends.
        if (limita && Distanza2D(me, mn, pt.Est, pt.Nord) > meta + 1e-7)
            return false;
        return VerificaPuntoSuEllisse(e, pt.Est, pt.Nord, 1e-7);
    };
    // The second point is judged first: once it fails, n is 1 and the returns below depend on the
    // first point alone.
    if (n == 2 && !accettato(punti[1]))
        n = 1;
    if (n == 0)
        return {};
    if (accettato(punti[0]))
        return {n, punti[0], n == 2 ? punti[1] : PuntoPiano{}};
    if (n == 1)
        return {};
    // The first point failed and the second passed, so the second takes the first place.
    return {1, punti[1], {}};
}

double LunghezzaArcoEllisse(const ContestoDisegno &ctx, const Ellisse &e)
{
    return percorri(ctx, e, [](const PuntoPiano &) {});
}

double CampionaArcoEllisse(const ContestoDisegno &ctx, std::vector<PuntoCatena> &punti, const Ellisse &e)
{
    double lunghezza = percorri(ctx, e, [&](const PuntoPiano &p) { punti.push_back({p.Est, p.Nord, 0}); });
    // The end as given closes the chain, so that a walk along it ends there exactly.
    const Assi s = assi(e);
    const PuntoPiano f = PuntoSuEllisse(s.A, s.B, s.theta, e.CentroEst, e.CentroNord, e.Fine);
    // The walk has already reached this point, perhaps a turn later in parameter, so the added
    // chord is zero up to rounding. percorri emits at least the start, which makes back() valid.
    lunghezza += Distanza2D(punti.back().Est, punti.back().Nord, f.Est, f.Nord);
    punti.push_back({f.Est, f.Nord, 0});
    return lunghezza;
}

bool PuntoADistanzaSuPercorso(const std::vector<PuntoCatena> &punti, double &est, double &nord, double distanza)
{
    if (punti.size() < 2) {
        est = nord = 0;
        return false;
    }
    if (distanza < 0) {
        est = punti.front().Est, nord = punti.front().Nord;
        return false;
    }
    double fatta = 0;
    for (std::size_t i = 1; i < punti.size(); ++i) {
        const PuntoCatena &a = punti[i - 1], &b = punti[i];
        const double lato = Distanza2D(a.Est, a.Nord, b.Est, b.Nord);
        // The strict test hands a distance that falls on a vertex to the next side and passes over
        // sides of zero length. Along (0, 0), (3, 0), (3, 4), distance 5 leaves 2 for the second
        // side and gives (3, 2).
        if (distanza < fatta + lato) {
            const double dir = AngoloDirezione(a.Est, a.Nord, b.Est, b.Nord);
            est = a.Est + (distanza - fatta) * std::cos(dir);
            nord = a.Nord + (distanza - fatta) * std::sin(dir);
            return true;
        }
        fatta += lato;
    }
    est = punti.back().Est, nord = punti.back().Nord;
    return false;
}

int CreaEntitaEllisse(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore, double Est1,
                      double Nord1, double Quota1, double Est2, double Nord2, double Quota2, double rapporto,
                      double inizio, double fine, std::int16_t Congelato, std::int16_t Selezionato, QChar Top,
                      int Gruppo, int CodiceComando, int GruppoUndo)
{
    auto r = std::make_unique<InfoEntita>();
    r->Tipo = QChar(entita::Testata);
    r->Entita = QChar(entita::Ellisse);
    r->Layer = Layer, r->TipoLinea = TipoLinea, r->Colore = Colore;
    r->Est1 = Est1, r->Nord1 = Nord1, r->Quota1 = Quota1;
    r->Est2 = Est2, r->Nord2 = Nord2, r->Quota2 = Quota2;
    r->Val1 = rapporto, r->Ang1 = inizio, r->Ang2 = fine;
    r->Congelato = Congelato, r->Selezionato = Selezionato, r->Top = Top, r->Gruppo = Gruppo, r->Undo = GruppoUndo;
    r->Gestore = ctx.NuovoGestore(0);
    ctx.ListaEntita.push_back(std::move(r));
    // The move has emptied r, so the record is reached by index from here on.
    const int indice = int(ctx.ListaEntita.size()) - 1;
    if (Selezionato >= 0) {
        // The counter rises before the measure because it serves as the mode: at 1 the ellipse
        // starts the extents, above 1 it widens them.
        ++ctx.ContatoreEntita;
        AggiornaEstensioneEllisse(ctx, indice, ctx.ContatoreEntita, ctx.ListaEntita);
    }
    if (GruppoUndo != 0 && ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(GruppoUndo, CodiceComando);
    return indice;
}

int NormalizzaEllisse(ContestoDisegno &ctx, int indice)
{
    if (indice < 0 || indice >= int(ctx.ListaEntita.size()))
        return normalizza_ellisse::NonEllisse;
    InfoEntita &r = *ctx.ListaEntita[indice];
    if (r.Tipo != QChar(entita::Testata) || r.Entita != QChar(entita::Ellisse))
        return normalizza_ellisse::NonEllisse;
    // The axes are copied before the record is overwritten, since the new vector and the new ratio
    // both need the old lengths.
    const Assi s = assi(EllisseDaRecord(r));
    if (s.A >= s.B)
        return normalizza_ellisse::Invariata;
    double theta = s.theta + kPi / 2;
    if (theta > kDuePi)
        theta -= kDuePi;
    r.Est2 = s.B * std::cos(theta), r.Nord2 = s.B * std::sin(theta);
    // B is greater than A here, hence not 0. Axis (2, 0) with ratio 2 becomes axis (0, 4) with
    // ratio 0.5.
    r.Val1 = s.A / s.B;
    // In the turned frame the point of parameter t has parameter t - π/2.
    const double inizio = NormalizzaAngolo(r.Ang1 - kPi / 2), fine = NormalizzaAngolo(r.Ang2 - kPi / 2);
    // Limits 0 and 2π both turn into 3π/2; they are written back as 0 and 2π so that the whole
    // curve stays explicit.
    if (std::fabs(fine - inizio) < 1e-7)
        r.Ang1 = 0, r.Ang2 = kDuePi;
    else
        r.Ang1 = inizio, r.Ang2 = fine;
    return normalizza_ellisse::Normalizzata;
}

}  // namespace cad
