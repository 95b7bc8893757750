/*
 * Turns the code and value pairs of a hatch into straight boundary sides and a fill. A cursor
 * walks the pairs once, in file order, and a reader built on it hands each counted block (boundary
 * paths, pattern lines) to a method that must consume exactly its own pairs. Sides are gathered in
 * the entity's own plane and turned into the world only when the reading ends, while pattern lines
 * are turned as they are read. A block that does not read as expected makes the whole result
 * empty, so a partial figure is not returned.
 */
#include "cad/files/tratteggio_conservato.h"

#include "cad/files/estrusione_dxf.h"
#include "cad/files/righe_dxf.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace cad {

namespace {

constexpr double kPi = std::numbers::pi;

struct Punto2 {
    double x = 0, y = 0;
};

// The pairs one after the other; a pair of another code than the one expected ends the reading.
class Coppie {
public:
    explicit Coppie(const std::vector<CoppiaDXF> &c) : c_(c) {}
    bool fine() const { return i_ >= c_.size(); }
    // Past the end this gives -1, so looking ahead needs no separate check for the end.
    int codice(std::size_t avanti = 0) const { return i_ + avanti < c_.size() ? c_[i_ + avanti].Codice : -1; }
    // Needs a current pair, so test fine() first. A value that does not convert counts as 0.
    double numero() const { return ConvertiRealeDXF(c_[i_].Valore.toLatin1()).value_or(0); }
    void salta() { ++i_; }
    // The value of the next pair when it has that code.
    std::optional<double> reale(int codice)
    {
        // A pair of another code stays unread, which is what lets optional pairs be tried and
        // passed over. A pair of the right code is consumed even when its value does not convert.
        if (this->codice() != codice)
            return std::nullopt;
        const auto v = ConvertiRealeDXF(c_[i_].Valore.toLatin1());
        ++i_;
        return v;
    }
    std::optional<int> intero(int codice)
    {
        const auto v = reale(codice);
        // Counts and flags go through the real reader and are rounded, so "2" and "2.0" both give
        // 2.
        return v ? std::optional<int>(int(std::lround(*v))) : std::nullopt;
    }

private:
    // Held by reference: the pairs must outlive the cursor.
    const std::vector<CoppiaDXF> &c_;
    std::size_t i_ = 0;
};

// Serves for one reading: the cursor is not rewound, and leggi() moves the pattern lines out at
// the end.
class Lettore {
public:
    // The step is an angle in radians. One that is not positive becomes pi/200, which makes 400
    // chords of a full circle.
    Lettore(const std::vector<CoppiaDXF> &coppie, double passo) : c_(coppie), passo_(passo > 0 ? passo : kPi / 200) {}

    std::optional<TratteggioLetto> leggi()
    {
        bool quota = false, pienoLetto = false;
        while (!c_.fine()) {
            const int codice = c_.codice();
            // The boundary paths and the pattern lines, each after its count.
            if (codice == 91 || codice == 78) {
                // The count's own pair is consumed in any case, so the loop advances even when the
                // count is 0 or unreadable.
                if (!ognuno(codice, codice == 91 ? &Lettore::percorso : &Lettore::lineaMotivo))
                    return std::nullopt;
                continue;
            }
            const double v = c_.numero();
            // The extrusion is offered each pair first; what it does not take is tested here. Only
            // the first 30 is the elevation and only the first 70 the solid flag, so later pairs
            // with those codes cannot overwrite them.
            if (!estrusione_.codice(codice, v)) {
                if (codice == 30 && !quota)
                    quota_ = v, quota = true;
                else if (codice == 70 && !pienoLetto)
                    pieno_ = v != 0, pienoLetto = true;
                else if (codice == 450)
                    gradiente_ = v != 0;
            }
            c_.salta();
        }
        TratteggioLetto t;
        // A gradient counts as a solid fill, and its pattern lines are then left out.
        t.Pieno = pieno_ || gradiente_;
        for (const auto &[a, b] : lati_) {
            const Punto2 p = mondo(a), q = mondo(b);
            // One coordinate that is not finite drops its side alone; the hatch fails only if no
            // side is left.
            if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(q.x) && std::isfinite(q.y))
                t.Bordo.push_back({p.x, p.y, q.x, q.y});
        }
        if (!t.Pieno)
            t.Motivo.Famiglie = std::move(famiglie_);
        if (t.Bordo.empty() || (!t.Pieno && t.Motivo.Famiglie.empty()))
            return std::nullopt;
        return t;
    }

private:
    bool ognuno(int codice, bool (Lettore::*leggiUno)())
    {
        const auto n = c_.intero(codice);
        for (int k = 0; k < n.value_or(0); ++k)
            if (!(this->*leggiUno)())
                return false;
        return true;
    }

    // The elevation takes part because on a tilted plane it can shift the plan position. A
    // displacement passes false, since it has a length and a direction but no height of its own.
    Punto2 mondo(Punto2 p, bool punto = true) const
    {
        double e = p.x, n = p.y, q = punto ? quota_ : 0;
        estrusione_.nelMondo(e, n, q);
        return {e, n};
    }

    void lato(Punto2 a, Punto2 b) { lati_.emplace_back(a, b); }

    // Chords of equal angle, none longer than the step of the curves.
    int corde(double ampiezza) const { return std::max(1, int(std::ceil(std::abs(ampiezza) / passo_ - 1e-9))); }

    // Samples the curve at n + 1 equally spaced parameters; each chord starts where the last one
    // ended, so there are no gaps. A quarter turn at the step pi/200 gives 100 chords.
    void curva(const std::function<Punto2(double)> &punto, double da, double a)
    {
        const int n = corde(a - da);
        Punto2 p = punto(da);
        for (int k = 1; k <= n; ++k) {
            const Punto2 q = punto(da + (a - da) * k / n);
            lato(p, q);
            p = q;
        }
    }

    void latoBulge(Punto2 a, Punto2 b, double bulge)
    {
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        // A straight side returns here, before the divisions by l and by the tangent, which would
        // be zero.
        if (std::abs(bulge) < 1e-9 || l == 0)
            return lato(a, b);
        // The bulge is the tangent of a quarter of the arc's angle, positive for counterclockwise.
        // From (0,0) to (2,0) with bulge 0.41421, theta is 90 degrees, d is 1 and the centre is
        // (1,1); turning the first point about it by theta lands on the second.
        const double theta = 4 * std::atan(bulge);
        const double d = l / 2 / std::tan(theta / 2);
        const Punto2 c{(a.x + b.x) / 2 - dy / l * d, (a.y + b.y) / 2 + dx / l * d};
        curva(
            [&](double f) {
                const double co = std::cos(f), si = std::sin(f);
                return Punto2{c.x + (a.x - c.x) * co - (a.y - c.y) * si, c.y + (a.x - c.x) * si + (a.y - c.y) * co};
            },
            0, theta);
    }

    bool percorso()
    {
        const auto tipo = c_.intero(92);
        if (!tipo)
            return false;
        if (*tipo & 2) {
            // The declarations run left to right, so their order is the order of the pairs in the
            // file: 72, 73, 93. Swapping them would make the reading fail.
            const auto bulge = c_.intero(72), chiusa = c_.intero(73), n = c_.intero(93);
            if (!bulge || !chiusa || !n)
                return false;
            std::vector<std::pair<Punto2, double>> v;
            for (int k = 0; k < *n; ++k) {
                const auto x = c_.reale(10), y = c_.reale(20);
                if (!x || !y)
                    return false;
                // The bulge pair is optional for each vertex, whatever the flag read above says.
                v.push_back({{*x, *y}, c_.reale(42).value_or(0)});
            }
            for (std::size_t k = 0; k + 1 < v.size(); ++k)
                latoBulge(v[k].first, v[k + 1].first, v[k].second);
            // A vertex's bulge belongs to the side that leaves it, so the last one shapes the
            // closing side.
            if (*chiusa && v.size() > 1)
                latoBulge(v.back().first, v.front().first, v.back().second);
        } else {
            const auto n = c_.intero(93);
            if (!n)
                return false;
            for (int k = 0; k < *n; ++k)
                if (!bordo())
                    return false;
        }
        // The objects the boundary was taken from.
        if (const auto m = c_.intero(97))
            for (int k = 0; k < *m && c_.codice() == 330; ++k)
                c_.salta();
        return true;
    }

    bool bordo()
    {
        const auto tipo = c_.intero(72);
        if (!tipo)
            return false;
        // Reads x at the given code and y at that code plus 10, as 11 and 21.
        const auto p = [this](int codice) -> std::optional<Punto2> {
            const auto x = c_.reale(codice), y = c_.reale(codice + 10);
            return x && y ? std::optional<Punto2>(Punto2{*x, *y}) : std::nullopt;
        };
        switch (*tipo) {
        case 1: {
            const auto a = p(10), b = p(11);
            if (!a || !b)
                return false;
            lato(*a, *b);
            return true;
        }
        case 2: {
            const auto c = p(10);
            const auto r = c_.reale(40), a0 = c_.reale(50), a1 = c_.reale(51);
            const auto antiorario = c_.intero(73);
            if (!c || !r || !a0 || !a1)
                return false;
            // A clockwise arc keeps the complements of its angles.
            double da = *a0, a = *a1;
            // Mirroring also swaps the ends, so the sweep stays counterclockwise: 30 to 90 becomes
            // 270 to 330.
            if (!antiorario.value_or(1))
                da = 360 - *a1, a = 360 - *a0;
            // An arc across zero gets one more turn: 350 to 10 runs to 370. Equal angles give a
            // full circle.
            if (a <= da)
                a += 360;
            curva([&](double t) { return Punto2{c->x + *r * std::cos(t), c->y + *r * std::sin(t)}; }, da * kPi / 180,
                  a * kPi / 180);
            return true;
        }
        case 3: {
            const auto c = p(10), m = p(11);
            const auto k = c_.reale(40), a0 = c_.reale(50), a1 = c_.reale(51);
            const auto antiorario = c_.intero(73);
            // The ratio of the axes divides in the parameter below, so it must be above zero.
            if (!c || !m || !k || !a0 || !a1 || *k <= 0)
                return false;
            double da = *a0, a = *a1;
            if (!antiorario.value_or(1))
                da = 360 - *a1, a = 360 - *a0;
            // Angles from the major axis as parameters of the ellipse.
            const auto parametro = [&](double gradi) {
                const double g = gradi * kPi / 180;
                // With a ratio of 0.5, the direction at 45 degrees meets the ellipse at parameter
                // 63.43 degrees, since the tangent doubles.
                return std::atan2(std::sin(g) / *k, std::cos(g));
            };
            double t0 = parametro(da), t1 = parametro(a);
            // atan2 answers between -pi and pi, so 90 to 270 degrees comes out as 1.571 to -1.571;
            // the added turn makes the end 4.712.
            if (t1 <= t0)
                t1 += 2 * kPi;
            curva(
                [&](double t) {
                    // The minor axis is the major one turned a quarter counterclockwise and
                    // multiplied by the ratio.
                    return Punto2{c->x + m->x * std::cos(t) - *k * m->y * std::sin(t),
                                  c->y + m->y * std::cos(t) + *k * m->x * std::sin(t)};
                },
                t0, t1);
            return true;
        }
        case 4: return spline();
        default: return false;
        }
    }

    bool spline()
    {
        const auto grado = c_.intero(94), razionale = c_.intero(73), periodica = c_.intero(74);
        const auto nodi = c_.intero(95), controlli = c_.intero(96);
        if (!grado || !razionale || !periodica || !nodi || !controlli || *grado < 1)
            return false;
        std::vector<double> u;
        for (int k = 0; k < *nodi; ++k) {
            const auto v = c_.reale(40);
            if (!v)
                return false;
            u.push_back(*v);
        }
        std::vector<std::array<double, 3>> p;
        for (int k = 0; k < *controlli; ++k) {
            const auto x = c_.reale(10), y = c_.reale(20);
            if (!x || !y)
                return false;
            // A control point without a weight gets 1.
            p.push_back({*x, *y, c_.reale(42).value_or(1)});
        }
        // The fit points, when this 97 counts them and not the boundary's objects.
        std::vector<Punto2> adattati;
        // The next code decides: a 330 after the 97 means it counts the boundary's objects, and it
        // is left for percorso() to read.
        if (c_.codice() == 97 && c_.codice(1) != 330) {
            const int n = *c_.intero(97);
            for (int k = 0; k < n; ++k) {
                const auto x = c_.reale(11), y = c_.reale(21);
                if (!x || !y)
                    return false;
                adattati.push_back({*x, *y});
            }
            for (const int t : {12, 13})
                if (c_.codice() == t) {
                    c_.salta();
                    c_.reale(t + 10);
                }
        }
        const int g = *grado;
        std::vector<Punto2> punti;
        // The spans are evaluated only when the knots number points + degree + 1, which keeps each
        // index below in range: a cubic with 4 points needs 8. Otherwise the fit points, or
        // failing them the control points, are joined directly.
        if (p.size() >= std::size_t(g + 1) && u.size() == p.size() + std::size_t(g) + 1) {
            // de Boor on every span of the knots.
            const auto valuta = [&](std::size_t s, double t) {
                std::vector<std::array<double, 3>> d(std::size_t(g) + 1);
                for (int j = 0; j <= g; ++j) {
                    const auto &q = p[s - std::size_t(g) + std::size_t(j)];
                    // Coordinates are multiplied by their weight, blended together with it and
                    // divided by it at the end, as a rational curve requires.
                    d[std::size_t(j)] = {q[0] * q[2], q[1] * q[2], q[2]};
                }
                // j runs downwards because d[j - 1] must still hold the value of the previous
                // round.
                for (int r = 1; r <= g; ++r)
                    for (int j = g; j >= r; --j) {
                        const std::size_t i = s - std::size_t(g) + std::size_t(j);
                        const double den = u[i + std::size_t(g) + 1 - std::size_t(r)] - u[i];
                        const double alfa = den > 0 ? (t - u[i]) / den : 0;
                        for (int c = 0; c < 3; ++c)
                            d[std::size_t(j)][std::size_t(c)] =
                                (1 - alfa) * d[std::size_t(j) - 1][std::size_t(c)] + alfa * d[std::size_t(j)][std::size_t(c)];
                    }
                const auto &f = d[std::size_t(g)];
                return f[2] != 0 ? Punto2{f[0] / f[2], f[1] / f[2]} : Punto2{f[0], f[1]};
            };
            constexpr int kPerTratto = 32;
            for (std::size_t s = std::size_t(g); s < p.size(); ++s) {
                // Repeated knots make a span of no length, which draws nothing.
                if (u[s + 1] <= u[s])
                    continue;
                // A later span skips its first point, already added as the end of the span before.
                // One cubic span gives 33 points and 32 sides.
                for (int k = punti.empty() ? 0 : 1; k <= kPerTratto; ++k)
                    punti.push_back(valuta(s, u[s] + (u[s + 1] - u[s]) * k / kPerTratto));
            }
        } else if (!adattati.empty()) {
            punti = adattati;
        } else {
            for (const auto &q : p)
                punti.push_back({q[0], q[1]});
        }
        for (std::size_t k = 0; k + 1 < punti.size(); ++k)
            lato(punti[k], punti[k + 1]);
        return !punti.empty();
    }

    bool lineaMotivo()
    {
        const auto angolo = c_.reale(53), bx = c_.reale(43), by = c_.reale(44), ox = c_.reale(45), oy = c_.reale(46);
        const auto n = c_.intero(79);
        if (!angolo || !bx || !by || !ox || !oy || !n)
            return false;
        FamigliaTratteggio f;
        // The line's direction, origin and step turned from the entity's plane into the plan.
        f.Angolo = estrusione_.angolo(*angolo * kPi / 180);
        const Punto2 o = mondo({*bx, *by});
        const Punto2 passo = mondo({*ox, *oy}, false);
        const double c = std::cos(f.Angolo), s = std::sin(f.Angolo);
        f.OrigineX = o.x, f.OrigineY = o.y;
        // The step is split into a part along the line and one across it. At 90 degrees, a step of
        // (-0.5, 0) gives DeltaX 0 and DeltaY 0.5.
        f.DeltaX = passo.x * c + passo.y * s;
        f.DeltaY = -passo.x * s + passo.y * c;
        for (int k = 0; k < *n; ++k) {
            const auto v = c_.reale(49);
            if (!v)
                return false;
            // The sign tells a dash from a gap, so lengths add up without it: 0.5, -0.25, 0, -0.25
            // make a total of 1 with a dash, a gap, a dot and a gap.
            f.LunghezzaTotale += std::abs(*v);
            if (*v == 0)
                f.Tratti.push_back({ElementoPunto, 0});
            else
                f.Tratti.push_back({*v > 0 ? ElementoTratto : ElementoSpazio, std::abs(*v)});
        }
        famiglie_.push_back(std::move(f));
        return true;
    }

    Coppie c_;
    double passo_;
    EstrusioneDXF estrusione_;
    double quota_ = 0;
    bool pieno_ = false, gradiente_ = false;
    // Kept in the entity's plane, so the sides do not depend on where the elevation and extrusion
    // pairs stand.
    std::vector<std::pair<Punto2, Punto2>> lati_;
    std::vector<FamigliaTratteggio> famiglie_;
};

}  // namespace

std::optional<TratteggioLetto> LeggiTratteggioConservato(const std::vector<CoppiaDXF> &coppie, double passoCorde)
{
    return Lettore(coppie, passoCorde).leggi();
}

}  // namespace cad
