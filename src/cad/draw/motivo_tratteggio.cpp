#include "cad/draw/motivo_tratteggio.h"

#include "cad/geometry/geometria_piana.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace cad {

namespace {

constexpr double kScalaMinima = 0.00001;
// Line numbers far beyond any drawing are cut here, so that they stay exact integers.
constexpr double kLineaMassima = 1e15;

double arrotonda5(double v) { return std::nearbyint(v * 1e5) / 1e5; }

double giroPositivo(double a)
{
    a = std::fmod(a, kDuePi);
    if (a < 0)
        a += kDuePi;
    return a;
}

// The dash sequence of a family scaled, from its first element (or, reversed, from its last),
// with the element starts along one period.
struct Trama {
    std::vector<double> inizio;  // n + 1 values: 0, ..., the period
    std::vector<std::uint8_t> tipo;
    double periodo() const { return inizio.back(); }
    int elementi() const { return int(tipo.size()); }
};

Trama trama(const FamigliaTratteggio &f, double scala, bool rovescia)
{
    Trama t;
    t.inizio.push_back(0);
    const int n = f.NumTratti();
    for (int i = 0; i < n; ++i) {
        const ElementoTipoLinea &e = f.Tratti[rovescia ? n - 1 - i : i];
        t.inizio.push_back(t.inizio.back() + (e.Tipo == ElementoPunto ? 0.0 : e.Lunghezza * scala));
        t.tipo.push_back(e.Tipo);
    }
    return t;
}

struct Incrocio {
    double est = 0, nord = 0;
    double chiave = 0;     // east, or north along a steep line: the order of the crossings
    double direzione = 0;  // towards the other end of the side for a crossing at an end, else 0
};

class Famiglia {
public:
    Famiglia(const std::vector<LatoBordo> &bordo, const FamigliaTratteggio &f, const ParametriMotivo &p, double scala,
             double e0, double n0, const std::function<void(const PezzoTratteggio &)> &pezzo)
        : bordo_(bordo), p_(p), pezzo_(pezzo)
    {
        thetaGiro_ = giroPositivo(f.Angolo + p.Rotazione);
        // The reduced angle: a family turned a whole turn further is the same family, exactly.
        ce_ = std::cos(thetaGiro_), sn_ = std::sin(thetaGiro_);
        dx_ = f.DeltaX * scala;
        dy_ = f.DeltaY * scala;
        oe_ = f.OrigineX * scala + p.BaseEst + e0;
        on_ = f.OrigineY * scala + p.BaseNord + n0;
        ripida_ = (thetaGiro_ > M_PI / 4 && thetaGiro_ < 3 * M_PI / 4) || (thetaGiro_ > 5 * M_PI / 4 && thetaGiro_ < 7 * M_PI / 4);
        continuo_ = p.Continuo || f.Tratti.empty();
        if (!continuo_) {
            avanti_ = trama(f, scala, false);
            indietro_ = trama(f, scala, true);
        }
    }

    // Spacing across the lines and a dash sequence with a length: there is something to draw.
    bool Valida() const
    {
        return std::abs(dy_) > 1e-12 && std::isfinite(dy_) && std::isfinite(dx_) && std::isfinite(oe_)
               && std::isfinite(on_) && (continuo_ || (avanti_.periodo() > 1e-12 && std::isfinite(avanti_.periodo())));
    }

    void Disegna()
    {
        // The lines that meet a side, as ranges of line numbers: every loop of the boundary gets
        // its lines, however far apart the loops lie.
        std::vector<std::pair<std::int64_t, std::int64_t>> intervalli;
        const double tq = p_.Tolleranza / std::abs(dy_);
        double lontano = 0, qLontano = 0, qMin = kLineaMassima, qMax = -kLineaMassima;
        for (const LatoBordo &l : bordo_) {
            const double a = across(l.Est1, l.Nord1), b = across(l.Est2, l.Nord2);
            for (const double d : {a, b})
                if (std::abs(d) > lontano)
                    lontano = std::abs(d), qLontano = d / dy_;
            const double qa = std::clamp(a / dy_, -kLineaMassima, kLineaMassima);
            const double qb = std::clamp(b / dy_, -kLineaMassima, kLineaMassima);
            const double lo = std::ceil(std::min(qa, qb) - tq), hi = std::floor(std::max(qa, qb) + tq);
            qMin = std::min(qMin, lo), qMax = std::max(qMax, hi);
            if (lo <= hi)
                intervalli.emplace_back(std::int64_t(lo), std::int64_t(hi));
        }
        std::sort(intervalli.begin(), intervalli.end());
        std::vector<std::pair<std::int64_t, std::int64_t>> uniti;
        for (const auto &i : intervalli) {
            if (!uniti.empty() && i.first <= uniti.back().second + 1)
                uniti.back().second = std::max(uniti.back().second, i.second);
            else
                uniti.push_back(i);
        }
        // From the side of the boundary point farthest from the origin line, as the limit of
        // lines leaves the rest without lines.
        int contate = 0;
        const auto linea = [&](std::int64_t k) {
            if (++contate > p_.LimiteLinee)
                return false;
            lineaNumero(k);
            return true;
        };
        if (qLontano > (qMin + qMax) / 2) {
            for (auto i = uniti.rbegin(); i != uniti.rend(); ++i)
                for (std::int64_t k = i->second; k >= i->first; --k)
                    if (!linea(k))
                        return;
        } else {
            for (const auto &i : uniti)
                for (std::int64_t k = i.first; k <= i.second; ++k)
                    if (!linea(k))
                        return;
        }
    }

private:
    double across(double e, double n) const { return -(e - oe_) * sn_ + (n - on_) * ce_; }

    void lineaNumero(std::int64_t k)
    {
        const double kk = double(k);
        const double ce = oe_ + kk * (dx_ * ce_ - dy_ * sn_), cn = on_ + kk * (dx_ * sn_ + dy_ * ce_);
        incroci(ce, cn);
        fondiVertici();
        for (std::size_t i = 0; i + 1 < lista_.size(); i += 2)
            coppia(lista_[i], lista_[i + 1], ce, cn);
    }

    void incroci(double ce, double cn)
    {
        const double tol = p_.Tolleranza;
        lista_.clear();
        for (const LatoBordo &l : bordo_) {
            const double da = -(l.Est1 - ce) * sn_ + (l.Nord1 - cn) * ce_;
            const double db = -(l.Est2 - ce) * sn_ + (l.Nord2 - cn) * ce_;
            // A side along the line gives no crossing: its neighbours give one at each end.
            if (std::abs(da) <= tol && std::abs(db) <= tol)
                continue;
            if ((da > tol && db > tol) || (da < -tol && db < -tol))
                continue;
            Incrocio x;
            if (std::abs(da) <= tol) {
                x.est = l.Est1, x.nord = l.Nord1;
                x.direzione = AngoloDirezione(l.Est1, l.Nord1, l.Est2, l.Nord2, tol);
            } else if (std::abs(db) <= tol) {
                x.est = l.Est2, x.nord = l.Nord2;
                x.direzione = AngoloDirezione(l.Est2, l.Nord2, l.Est1, l.Nord1, tol);
            } else {
                const double t = da / (da - db);
                x.est = l.Est1 + t * (l.Est2 - l.Est1);
                x.nord = l.Nord1 + t * (l.Nord2 - l.Nord1);
            }
            x.chiave = ripida_ ? x.nord : x.est;
            lista_.push_back(x);
        }
        std::sort(lista_.begin(), lista_.end(), [](const Incrocio &a, const Incrocio &b) { return a.chiave < b.chiave; });
    }

    bool sinistra(double direzione) const { return giroPositivo(direzione - thetaGiro_) <= M_PI; }

    // Two crossings at one vertex: the line touches the boundary there (both sides of the vertex
    // on one side of the line, both go) or passes through it (one stays).
    void fondiVertici()
    {
        const double tol = p_.Tolleranza;
        std::size_t i = 0;
        while (i + 1 < lista_.size()) {
            const Incrocio &a = lista_[i], &b = lista_[i + 1];
            if (std::abs(a.est - b.est) >= tol || std::abs(a.nord - b.nord) >= tol) {
                ++i;
                continue;
            }
            if (sinistra(a.direzione) == sinistra(b.direzione)) {
                lista_.erase(lista_.begin() + std::ptrdiff_t(i), lista_.begin() + std::ptrdiff_t(i) + 2);
            } else {
                lista_.erase(lista_.begin() + std::ptrdiff_t(i) + 1);
                ++i;
            }
        }
    }

    void emetti(double e1, double n1, double e2, double n2, bool punto) const
    {
        pezzo_(PezzoTratteggio{e1, n1, e2, n2, punto});
    }

    // The dash sequence laid from the line origin in both directions, drawn from the first
    // crossing to the second.
    void coppia(const Incrocio &p1, const Incrocio &p2, double ce, double cn)
    {
        if (continuo_)
            return emetti(p1.est, p1.nord, p2.est, p2.nord, false);
        const double t1 = (p1.est - ce) * ce_ + (p1.nord - cn) * sn_;
        const double t2 = (p2.est - ce) * ce_ + (p2.nord - cn) * sn_;
        // Travelling against the line's direction is travelling forward along the mirrored sequence.
        const bool avanti = t2 >= t1;
        const Trama &tr = avanti ? avanti_ : indietro_;
        const double verso = avanti ? 1.0 : -1.0;
        const double u0 = verso * t1, u1 = verso * t2;
        const auto punto = [&](double u, double &e, double &n) {
            e = p1.est + (u - u0) * verso * ce_;
            n = p1.nord + (u - u0) * verso * sn_;
        };
        const double periodo = tr.periodo();
        const int n = tr.elementi();
        double giro = std::floor(u0 / periodo);
        const double resto = u0 - giro * periodo;
        int j = 0;
        while (j < n && tr.inizio[std::size_t(j) + 1] <= resto)
            ++j;
        const double eps = p_.Tolleranza;
        // A dot right at the first crossing is drawn.
        while (j > 0 && j < n && tr.tipo[std::size_t(j) - 1] == ElementoPunto && tr.inizio[std::size_t(j) - 1] >= resto - eps)
            --j;
        if (j == n)
            j = 0, giro += 1;
        double inizio = giro * periodo + tr.inizio[std::size_t(j)];
        for (int contati = 0; inizio <= u1 + eps && contati < p_.LimiteElementi; ++contati) {
            const double fine = giro * periodo + tr.inizio[std::size_t(j) + 1];
            switch (tr.tipo[std::size_t(j)]) {
            case ElementoPunto:
                if (inizio >= u0 - eps) {
                    double e, nn;
                    punto(inizio, e, nn);
                    emetti(e, nn, e, nn, true);
                }
                break;
            case ElementoSpazio: break;
            default: {
                const double a = std::max(inizio, u0), b = std::min(fine, u1);
                if (b > a) {
                    double ea, na, eb, nb;
                    punto(a, ea, na);
                    punto(b, eb, nb);
                    emetti(ea, na, eb, nb, false);
                }
                break;
            }
            }
            if (++j == n)
                j = 0, giro += 1;
            inizio = giro * periodo + tr.inizio[std::size_t(j)];
        }
    }

    const std::vector<LatoBordo> &bordo_;
    const ParametriMotivo &p_;
    const std::function<void(const PezzoTratteggio &)> &pezzo_;
    double thetaGiro_ = 0, ce_ = 1, sn_ = 0;  // the lines' direction in 0 to 2π
    double dx_ = 0, dy_ = 0, oe_ = 0, on_ = 0;
    bool ripida_ = false, continuo_ = false;
    Trama avanti_, indietro_;
    std::vector<Incrocio> lista_;
};

}  // namespace

double ScalaMotivo(const std::vector<LatoBordo> &bordo, const DefinizioneTratteggio &motivo, double scala)
{
    if (scala >= 1e-7)
        return scala;
    const auto prima = std::find_if(motivo.Famiglie.begin(), motivo.Famiglie.end(),
                                    [](const FamigliaTratteggio &f) { return f.DeltaY != 0; });
    if (prima == motivo.Famiglie.end() || bordo.empty())
        return 0;
    double eMin = std::numeric_limits<double>::max(), nMin = eMin, eMax = -eMin, nMax = -eMin;
    for (const LatoBordo &l : bordo) {
        eMin = std::min({eMin, l.Est1, l.Est2}), eMax = std::max({eMax, l.Est1, l.Est2});
        nMin = std::min({nMin, l.Nord1, l.Nord2}), nMax = std::max({nMax, l.Nord1, l.Nord2});
    }
    const double s = arrotonda5(std::min(eMax - eMin, nMax - nMin) / (10 * std::abs(prima->DeltaY)));
    return s > 0 ? s : kScalaMinima;
}

void PezziMotivo(const std::vector<LatoBordo> &bordo, const DefinizioneTratteggio &motivo, const ParametriMotivo &p,
                 const std::function<void(const PezzoTratteggio &)> &pezzo)
{
    const double s = ScalaMotivo(bordo, motivo, p.Scala);
    if (bordo.empty() || !(s > 0) || !std::isfinite(s))
        return;
    for (const LatoBordo &l : bordo)
        if (!std::isfinite(l.Est1) || !std::isfinite(l.Nord1) || !std::isfinite(l.Est2) || !std::isfinite(l.Nord2))
            return;
    // The pattern anchored to a grid near the boundary: the lines and the dash phases stay short
    // numbers even far from the origin of the coordinates.
    const double u = 100000 * s;
    const double e0 = p.Ancorato ? std::trunc(bordo.front().Est1 / u) * u : 0;
    const double n0 = p.Ancorato ? std::trunc(bordo.front().Nord1 / u) * u : 0;
    for (const FamigliaTratteggio &f : motivo.Famiglie) {
        Famiglia famiglia(bordo, f, p, s, e0, n0, pezzo);
        if (famiglia.Valida())
            famiglia.Disegna();
    }
}

}  // namespace cad
