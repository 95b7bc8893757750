// Trim: the cut points of the picked entity with the references, sorted along it, and the piece
// between the two that enclose the pick taken away.

#include "cad/commands/taglia_estendi.h"

#include "cad/commands/pezzi_taglio.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

constexpr double kPiTaglio = std::numbers::pi;
const QChar kVuotoTaglio = QLatin1Char(' ');

// One cut point: where, its key along the target and, on a polyline, the side that holds it
// with the fraction of that side before it.
struct PuntoTaglio {
    double Est = 0, Nord = 0, Quota = 0;
    double Posizione = 0;
    int Lato = -1;
    double Frazione = 0;
};

// The position of the first cut point whose key is not below the pick's: 0 the pick lies before
// the first, the count after the last, otherwise between that one and the one before it.
std::size_t dopoLaScelta(const std::vector<PuntoTaglio> &tagli, double chiave)
{
    return std::size_t(std::lower_bound(tagli.begin(), tagli.end(), chiave,
                                        [](const PuntoTaglio &p, double k) { return p.Posizione < k; })
                       - tagli.begin());
}

void ordinaTagli(std::vector<PuntoTaglio> &tagli)
{
    std::sort(tagli.begin(), tagli.end(), [](const PuntoTaglio &a, const PuntoTaglio &b) { return a.Posizione < b.Posizione; });
}

class Taglio : public ModificaScelta {
public:
    using ModificaScelta::ModificaScelta;

private:
    bool Modifica(QChar tipo) override
    {
        switch (tipo.unicode()) {
        case entita::Arco: return arco();
        case entita::Cerchio: return cerchio();
        case entita::Ellisse: return ellisse();
        case entita::Linea: return linea();
        case entita::Polilinea: return polilinea();
        default: return false;
        }
    }

    // The crossings of the target's pieces with the references near them, a list per piece.
    std::vector<std::vector<PuntoPiano>> incontri(const std::vector<PezzoEntita> &pezzi)
    {
        std::vector<PezzoEntita> riferimenti;
        for (int i : RiferimentiVicini(ctx_, indice_, pezzi))
            PezziRiferimento(ctx_, i, false, false, riferimenti);
        std::vector<std::vector<PuntoPiano>> punti(pezzi.size());
        for (std::size_t k = 0; k < pezzi.size(); ++k)
            for (const PezzoEntita &p : riferimenti)
                IncontriPezzi(pezzi[k], p, punti[k], tol_);
        return punti;
    }
    std::vector<PuntoPiano> incontri(const PezzoEntita &pezzo) { return incontri(std::vector<PezzoEntita>{pezzo})[0]; }

    double direzione(double e, double n) { return AngoloDirezione(r().Est1, r().Nord1, e, n, tol_); }

    // Cut points keyed by their direction from the centre less the reference direction.
    std::vector<PuntoTaglio> perAngolo(const std::vector<PuntoPiano> &punti, double riferimento)
    {
        std::vector<PuntoTaglio> tagli;
        for (const PuntoPiano &p : punti)
            tagli.push_back({p.Est, p.Nord, 0, Giro(direzione(p.Est, p.Nord) - riferimento)});
        ordinaTagli(tagli);
        return tagli;
    }

    bool arco()
    {
        InfoEntita &a = r();
        const double se = a.Est1 + a.Val1 * std::cos(a.Ang1), sn = a.Nord1 + a.Val1 * std::sin(a.Ang1);
        const double ee = a.Est1 + a.Val1 * std::cos(a.Ang2), en = a.Nord1 + a.Val1 * std::sin(a.Ang2);
        std::vector<PuntoPiano> punti = incontri(PezzoArco(a.Est1, a.Nord1, a.Val1, a.Ang1, a.Ang2));
        std::erase_if(punti, [&](const PuntoPiano &p) { return coincide(p, se, sn) || coincide(p, ee, en); });
        if (punti.empty())
            return false;
        const double inizio = direzione(se, sn);
        const std::vector<PuntoTaglio> c = perAngolo(punti, inizio);
        const std::size_t k = dopoLaScelta(c, Giro(direzione(pe_, pn_) - inizio));
        salva();
        const double fineVecchia = a.Ang2;
        const auto dir = [&](const PuntoTaglio &p) { return Giro(direzione(p.Est, p.Nord)); };
        if (k == 0) {
            a.Ang1 = dir(c.front());
            a.Ang2 = PortaSopra(fineVecchia, a.Ang1);
        } else if (k == c.size()) {
            a.Ang2 = PortaSopra(dir(c.back()), a.Ang1);
        } else {
            a.Ang2 = PortaSopra(dir(c[k - 1]), a.Ang1);
            const double nuovoInizio = dir(c[k]);
            CreaEntitaArco(ctx_, a.Layer, a.TipoLinea, a.Colore, a.Est1, a.Nord1, a.Quota1, a.Val1, nuovoInizio,
                           PortaSopra(fineVecchia, nuovoInizio), 0, 0, kVuotoTaglio, 0, codice_, gruppo_);
        }
        MarcaRecord(ctx_, t_, t_, gruppo_);
        return true;
    }

    // Two distinct cut points at least: the piece from the last before the pick, through it, to
    // the first after it goes.
    bool cerchio()
    {
        InfoEntita &c0 = r();
        const std::vector<PuntoTaglio> c = perAngolo(incontri(PezzoCerchio(c0.Est1, c0.Nord1, c0.Val1)),
                                                     direzione(pe_, pn_));
        const bool distinti = std::any_of(c.begin(), c.end(), [&](const PuntoTaglio &p) {
            return !Coincidono(p.Est, p.Nord, c.front().Est, c.front().Nord, tol_);
        });
        if (c.size() < 2 || !distinti)
            return false;
        salva();
        c0.Entita = QChar(entita::Arco);
        c0.Ang1 = Giro(direzione(c.front().Est, c.front().Nord));
        c0.Ang2 = PortaSopra(direzione(c.back().Est, c.back().Nord), c0.Ang1);
        MarcaRecord(ctx_, t_, t_, gruppo_);
        return true;
    }

    bool ellisse()
    {
        InfoEntita &x = r();
        const Ellisse e = EllisseDaRecord(x);
        const double a = std::hypot(x.Est2, x.Nord2), b = a * x.Val1, theta = AngoloDirezione(0, 0, x.Est2, x.Nord2, tol_);
        const PuntoPiano s = PuntoSuEllisse(a, b, theta, x.Est1, x.Nord1, x.Ang1);
        const PuntoPiano f = PuntoSuEllisse(a, b, theta, x.Est1, x.Nord1, x.Ang2);
        std::vector<PuntoPiano> punti = incontri(PezzoCurva(e));
        std::erase_if(punti, [&](const PuntoPiano &p) { return coincide(p, s.Est, s.Nord) || coincide(p, f.Est, f.Nord); });
        if (punti.empty())
            return false;
        const double inizio = direzione(s.Est, s.Nord);
        const std::vector<PuntoTaglio> c = perAngolo(punti, inizio);
        const std::size_t k = dopoLaScelta(c, Giro(direzione(pe_, pn_) - inizio));
        const auto param = [&](const PuntoTaglio &p) {
            return Giro(AngoloParametricoEllisse(direzione(p.Est, p.Nord) - theta, x.Val1));
        };
        // Raised above the value when not greater than it.
        const auto alzato = [](double v, double sotto) { return v <= sotto ? v + kDuePi : v; };
        const double d = x.Ang1 - x.Ang2;
        const bool intera = std::fabs(d) < tol_ || std::fabs(d - kDuePi) < tol_ || std::fabs(d + kDuePi) < tol_;
        const double inizioVecchio = x.Ang1, fineVecchia = x.Ang2;
        salva();
        if (k == 0) {
            x.Ang1 = param(c.front());
            x.Ang2 = intera && c.size() > 1 ? alzato(param(c.back()), inizioVecchio) : PortaSopra(fineVecchia, x.Ang1);
        } else if (k == c.size()) {
            x.Ang2 = alzato(param(c.back()), intera ? inizioVecchio : x.Ang1);
            if (intera && c.size() > 1)
                x.Ang1 = alzato(param(c.front()), inizioVecchio);
        } else if (intera) {
            x.Ang2 = param(c[k - 1]);
            x.Ang1 = param(c[k]);
        } else {
            x.Ang2 = param(c[k - 1]);
            const double nuovoInizio = param(c[k]);
            CreaEntitaEllisse(ctx_, x.Layer, x.TipoLinea, x.Colore, x.Est1, x.Nord1, x.Quota1, x.Est2, x.Nord2, 0, x.Val1,
                              nuovoInizio, PortaSopra(fineVecchia, nuovoInizio), 0, 0, kVuotoTaglio, 0, codice_, gruppo_);
        }
        // The start within the first turn, the end moved by as many turns: the same curve.
        const double giri = std::floor(x.Ang1 / kDuePi) * kDuePi;
        x.Ang1 -= giri, x.Ang2 -= giri;
        MarcaRecord(ctx_, t_, t_, gruppo_);
        return true;
    }

    bool linea()
    {
        InfoEntita &x = r();
        std::vector<PuntoPiano> punti = incontri(PezzoSegmento(x.Est1, x.Nord1, x.Est2, x.Nord2));
        std::erase_if(punti, [&](const PuntoPiano &p) { return coincide(p, x.Est1, x.Nord1) || coincide(p, x.Est2, x.Nord2); });
        const double lunghezza = Distanza2D(x.Est1, x.Nord1, x.Est2, x.Nord2);
        if (punti.empty() || lunghezza <= 0)
            return false;
        // Along north when the line runs closer to north-south than 45 degrees, else along east.
        const double dir = AngoloDirezione(x.Est1, x.Nord1, x.Est2, x.Nord2, tol_);
        const bool perNord = (kPiTaglio / 4 < dir && dir < 3 * kPiTaglio / 4) || (5 * kPiTaglio / 4 < dir && dir < 7 * kPiTaglio / 4);
        const auto asse = [&](double e, double n) { return perNord ? n : e; };
        std::vector<PuntoTaglio> c;
        for (const PuntoPiano &p : punti)
            c.push_back({p.Est, p.Nord,
                         x.Quota1 + (x.Quota2 - x.Quota1) * Distanza2D(x.Est1, x.Nord1, p.Est, p.Nord) / lunghezza,
                         asse(p.Est, p.Nord)});
        ordinaTagli(c);
        const double p = asse(pe_, pn_), s = asse(x.Est1, x.Nord1);
        const std::size_t k = dopoLaScelta(c, p);
        salva();
        const auto inizioA = [&](const PuntoTaglio &t) { x.Est1 = t.Est, x.Nord1 = t.Nord, x.Quota1 = t.Quota; };
        const auto fineA = [&](const PuntoTaglio &t) { x.Est2 = t.Est, x.Nord2 = t.Nord, x.Quota2 = t.Quota; };
        if (k == 0) {
            p < s ? fineA(c.front()) : inizioA(c.front());
        } else if (k == c.size()) {
            p <= s ? inizioA(c.back()) : fineA(c.back());
        } else {
            // The record keeps the piece towards the low values of the axis.
            const PuntoTaglio &ck = c[k - 1], &dopo = c[k];
            const bool daInizio = p <= s;
            const double oe = daInizio ? x.Est1 : x.Est2, on = daInizio ? x.Nord1 : x.Nord2,
                         oq = daInizio ? x.Quota1 : x.Quota2;
            daInizio ? inizioA(ck) : fineA(ck);
            CreaEntitaLinea(ctx_, x.Layer, x.Colore, x.TipoLinea, oe, on, oq, dopo.Est, dopo.Nord, dopo.Quota, 0, 0,
                            kVuotoTaglio, 0, codice_, gruppo_);
        }
        MarcaRecord(ctx_, t_, t_, gruppo_);
        return true;
    }

    bool polilinea();

};

// The sides are cut as they are drawn, arcs included; each piece left keeps the bulge of its own
// part of a cut arc side.
bool Taglio::polilinea()
{
    const int n = u_ - t_;  // vertices
    if (n < 2)
        return false;
    const auto vertice = [&](int k) -> InfoEntita & { return *l_[t_ + 1 + k]; };
    std::vector<LatoPolilinea> lati;
    std::vector<double> prima;  // plan length of the sides before each
    std::vector<PezzoEntita> pezzi;
    double lunghezza = 0;
    for (int k = 0; k + 1 < n; ++k) {
        lati.push_back(LatoDa(ctx_, vertice(k), vertice(k + 1)));
        prima.push_back(lunghezza);
        lunghezza += lati.back().Lunghezza;
        pezzi.push_back(lati.back().Pezzo);
    }
    const auto punti = incontri(pezzi);
    const InfoEntita &v0 = vertice(0), &vn = vertice(n - 1);
    std::vector<PuntoTaglio> c;
    for (std::size_t k = 0; k < punti.size(); ++k)
        for (const PuntoPiano &p : punti[k]) {
            if (coincide(p, v0.Est1, v0.Nord1) || coincide(p, vn.Est1, vn.Nord1))
                continue;
            // The first side that holds it: a crossing at an inner vertex goes to the earlier side.
            int lato = int(k);
            for (int j = 0; j < int(k); ++j)
                if (lati[std::size_t(j)].Distanza(p.Est, p.Nord, tol_) < tol_) {
                    lato = j;
                    break;
                }
            const LatoPolilinea &s = lati[std::size_t(lato)];
            const double f = s.Frazione(p.Est, p.Nord, tol_);
            c.push_back({p.Est, p.Nord, s.Quota(f), prima[std::size_t(lato)] + f * s.Lunghezza, lato, f});
        }
    if (c.empty())
        return false;
    ordinaTagli(c);
    // The pick's key on the first side within the aperture, else on the nearest side.
    const double apertura = ctx_.Vista.TolleranzaSelezione();
    int latoScelta = -1, vicino = 0;
    double minimo = 0;
    for (int k = 0; k < int(lati.size()); ++k) {
        const double d = lati[std::size_t(k)].Distanza(pe_, pn_, tol_);
        if (d < apertura) {
            latoScelta = k;
            break;
        }
        if (k == 0 || d < minimo)
            minimo = d, vicino = k;
    }
    if (latoScelta < 0)
        latoScelta = vicino;
    const LatoPolilinea &ls = lati[std::size_t(latoScelta)];
    const double lungo = ls.Curvo() ? ls.Frazione(pe_, pn_, tol_) * ls.Lunghezza
                                    : Distanza2D(vertice(latoScelta).Est1, vertice(latoScelta).Nord1, pe_, pn_);
    const std::size_t k = dopoLaScelta(c, prima[std::size_t(latoScelta)] + lungo);
    salva();

    // A piece that starts at a cut point on the end vertex of its side starts on the next side,
    // so that no vertex is doubled.
    const auto avanti = [&](PuntoTaglio p) {
        if (p.Lato + 1 < int(lati.size()) && coincide({p.Est, p.Nord}, vertice(p.Lato + 1).Est1, vertice(p.Lato + 1).Nord1))
            p.Lato += 1, p.Frazione = 0;
        return p;
    };
    const InfoEntita &testa = *l_[t_];
    const auto prendi = [&](InfoEntita &v, const PuntoTaglio &p, double bulge) {
        v.Est1 = p.Est, v.Nord1 = p.Nord, v.Quota1 = p.Quota, v.Val1 = bulge;
    };
    const auto inizioVertici = l_.begin() + t_ + 1;
    int fine = u_;
    if (k == 0) {
        const PuntoTaglio c1 = avanti(c.front());
        prendi(vertice(c1.Lato), c1, lati[std::size_t(c1.Lato)].BulgeDa(c1.Frazione));
        l_.erase(inizioVertici, inizioVertici + c1.Lato);
        fine -= c1.Lato;
    } else if (k == c.size()) {
        const PuntoTaglio &cn = c.back();
        vertice(cn.Lato).Val1 = lati[std::size_t(cn.Lato)].BulgeFinoA(cn.Frazione);
        prendi(vertice(cn.Lato + 1), cn, 0);
        l_.erase(inizioVertici + cn.Lato + 2, inizioVertici + n);
        fine = t_ + 1 + cn.Lato + 1;
    } else {
        const PuntoTaglio &ck = c[k - 1];
        const PuntoTaglio dopo = avanti(c[k]);
        vertice(ck.Lato).Val1 = lati[std::size_t(ck.Lato)].BulgeFinoA(ck.Frazione);
        l_.erase(inizioVertici + ck.Lato + 1, inizioVertici + dopo.Lato + 1);
        int posto = t_ + 1 + ck.Lato + 1;
        for (int q = 0; q < 3; ++q) {
            const bool nuovaTesta = q == 1;
            const PuntoTaglio &p = q == 0 ? ck : dopo;
            const double bulge = q == 2 ? lati[std::size_t(dopo.Lato)].BulgeDa(dopo.Frazione) : 0;
            auto record = RecordTaglioPolilinea(ctx_, testa, nuovaTesta, p.Est, p.Nord, p.Quota, bulge, gruppo_);
            l_.insert(l_.begin() + posto++, std::move(record));
        }
        fine = u_ - (dopo.Lato - ck.Lato) + 3;
        ++ctx_.ContatoreEntita;
    }
    l_[t_]->Val1 = 0;
    MarcaRecord(ctx_, t_, fine, gruppo_);
    return true;
}

}  // namespace

int TagliaEntita(ContestoDisegno &ctx, int codice, int gruppo, double est, double nord, const IndiceSpaziale *indice)
{
    return Taglio(ctx, codice, gruppo, est, nord, indice).Esegui();
}

}  // namespace cad
