// Break: the pick brought onto the picked entity, and the entity divided there into two of its
// kind (a circle opened into an arc).

#include "cad/commands/taglia_estendi.h"

#include "cad/commands/pezzi_taglio.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/selection/osnap.h"

#include <cmath>

namespace cad {

namespace {

const QChar kVuotoRottura = QLatin1Char(' ');

class Rottura : public ModificaScelta {
public:
    using ModificaScelta::ModificaScelta;

private:
    bool Modifica(QChar tipo) override
    {
        switch (tipo.unicode()) {
        case entita::Linea: return linea();
        case entita::Arco: return arco();
        case entita::Cerchio: return cerchio();
        case entita::Ellisse: return ellisse();
        case entita::Polilinea: return polilinea();
        default: return false;
        }
    }

    bool alCentro() { return Distanza2D(r().Est1, r().Nord1, pe_, pn_) <= tol_; }

    // Of the points where the line through the centre and the pick meets the entity, the one
    // nearer the pick (the first when equally near); none: `altrimenti`.
    PuntoPiano sulRaggio(const PuntiIntersezione &punti, const PuntoPiano &altrimenti) const
    {
        if (punti.Numero == 0)
            return altrimenti;
        if (punti.Numero == 1)
            return punti.Primo;
        return Distanza2D(pe_, pn_, punti.Secondo.Est, punti.Secondo.Nord) < Distanza2D(pe_, pn_, punti.Primo.Est, punti.Primo.Nord)
                   ? punti.Secondo
                   : punti.Primo;
    }
    // The end nearer the pick, the start when equally near.
    PuntoPiano estremo(const PuntoPiano &s, const PuntoPiano &e) const
    {
        return Distanza2D(pe_, pn_, e.Est, e.Nord) >= Distanza2D(pe_, pn_, s.Est, s.Nord) ? s : e;
    }

    bool linea()
    {
        InfoEntita &x = r();
        PuntoPiano b{pe_, pn_};
        if (DistanzaPuntoSegmento(pe_, pn_, x.Est1, x.Nord1, x.Est2, x.Nord2, tol_) > tol_
            && !PiedePerpendicolareSegmento(b, pe_, pn_, x.Est1, x.Nord1, x.Est2, x.Nord2, tol_))
            b = estremo({x.Est1, x.Nord1}, {x.Est2, x.Nord2});
        if (coincide(b, x.Est1, x.Nord1) || coincide(b, x.Est2, x.Nord2))
            return false;
        const double q = x.Quota1 + (x.Quota2 - x.Quota1) * Distanza2D(x.Est1, x.Nord1, b.Est, b.Nord)
                                        / Distanza2D(x.Est1, x.Nord1, x.Est2, x.Nord2);
        salva();
        const double e2 = x.Est2, n2 = x.Nord2, q2 = x.Quota2;
        x.Est2 = b.Est, x.Nord2 = b.Nord, x.Quota2 = q;
        CreaEntitaLinea(ctx_, x.Layer, x.Colore, x.TipoLinea, b.Est, b.Nord, q, e2, n2, q2, 0, 0, kVuotoRottura, 0, codice_,
                        gruppo_);
        MarcaRecord(ctx_, t_, t_, gruppo_);
        return true;
    }

    bool arco()
    {
        InfoEntita &a = r();
        if (alCentro())
            return false;
        const PuntoPiano s{a.Est1 + a.Val1 * std::cos(a.Ang1), a.Nord1 + a.Val1 * std::sin(a.Ang1)};
        const PuntoPiano e{a.Est1 + a.Val1 * std::cos(a.Ang2), a.Nord1 + a.Val1 * std::sin(a.Ang2)};
        PuntoPiano b{pe_, pn_};
        if (DistanzaPuntoArco(pe_, pn_, a.Est1, a.Nord1, a.Ang1, a.Ang2, a.Val1, tol_) > tol_)
            b = sulRaggio(IntersecaRettaArco(a.Est1, a.Nord1, a.Val1, a.Ang1, a.Ang2, a.Est1, a.Nord1, pe_, pn_, tol_),
                          estremo(s, e));
        if (coincide(b, s.Est, s.Nord) || coincide(b, e.Est, e.Nord))
            return false;
        double phi = Giro(AngoloDirezione(a.Est1, a.Nord1, b.Est, b.Nord, tol_));
        if (a.Ang1 >= phi)
            phi += kDuePi;
        salva();
        a.Ang2 = phi;
        CreaEntitaArcoDaPunti(ctx_, a.Layer, a.TipoLinea, a.Colore, a.Est1, a.Nord1, a.Quota1, a.Est1 + a.Val1, a.Nord1,
                              b.Est, b.Nord, e.Est, e.Nord, 0, 0, kVuotoRottura, 0, codice_, gruppo_);
        MarcaRecord(ctx_, t_, t_, gruppo_);
        return true;
    }

    bool cerchio()
    {
        InfoEntita &c = r();
        if (alCentro())
            return false;
        PuntoPiano b{pe_, pn_};
        if (DistanzaPuntoCerchio(pe_, pn_, c.Est1, c.Nord1, c.Val1, tol_) > tol_)
            b = sulRaggio(IntersecaRettaCerchio(c.Est1, c.Nord1, c.Val1, c.Est1, c.Nord1, pe_, pn_, tol_), b);
        salva();
        c.Entita = QChar(entita::Arco);
        c.Ang1 = Giro(AngoloDirezione(c.Est1, c.Nord1, b.Est, b.Nord, tol_));
        c.Ang2 = c.Ang1 + kDuePi;
        MarcaRecord(ctx_, t_, t_, gruppo_);
        return true;
    }

    bool ellisse()
    {
        InfoEntita &x = r();
        const Ellisse el = EllisseDaRecord(x);
        const double a = std::hypot(x.Est2, x.Nord2), theta = AngoloDirezione(0, 0, x.Est2, x.Nord2, tol_);
        if (alCentro() || a <= tol_)
            return false;
        const PuntoPiano s = PuntoSuEllisse(a, a * x.Val1, theta, x.Est1, x.Nord1, x.Ang1);
        const PuntoPiano e = PuntoSuEllisse(a, a * x.Val1, theta, x.Est1, x.Nord1, x.Ang2);
        PuntoPiano b{pe_, pn_};
        if (!VerificaPuntoSuEllisse(el, pe_, pn_, tol_))
            b = sulRaggio(IntersecaRettaEllisse(el, x.Est1, x.Nord1, pe_, pn_, false), estremo(s, e));
        if (coincide(b, s.Est, s.Nord) || coincide(b, e.Est, e.Nord))
            return false;
        const double t = Giro(AngoloParametricoEllisse(AngoloDirezione(x.Est1, x.Nord1, b.Est, b.Nord, tol_) - theta, x.Val1));
        salva();
        const double fineVecchia = x.Ang2;
        x.Ang2 = x.Ang1 >= t ? t + kDuePi : t;
        // The new piece ends where the old one did, within a turn of its start.
        CreaEntitaEllisse(ctx_, x.Layer, x.TipoLinea, x.Colore, x.Est1, x.Nord1, x.Quota1, x.Est2, x.Nord2, x.Quota1, x.Val1,
                          t, PortaSopra(fineVecchia, t), 0, 0, kVuotoRottura, 0, codice_, gruppo_);
        MarcaRecord(ctx_, t_, t_, gruppo_);
        return true;
    }

    bool polilinea();
    // Splits the polyline after the vertex k: a new head and a copy of the vertex with the bulge
    // of the side that goes on from it. Answers the records added.
    int dividiAlVertice(int k);
    // Splits the side that starts at vertex k at the point, each piece with its part of an arc.
    int dividiLato(int k, const LatoPolilinea &lato, const PuntoPiano &b);

};

// A pick exactly on a vertex or a side breaks there wherever it lies along the polyline; only
// then is the first side within the aperture taken, at the foot of the pick.
bool Rottura::polilinea()
{
    const int n = u_ - t_;
    const auto vertice = [&](int k) -> InfoEntita & { return *l_[t_ + 1 + k]; };
    const auto lato = [&](int k) { return LatoDa(ctx_, vertice(k), vertice(k + 1)); };
    const auto spezza = [&](int alVertice, int k, const LatoPolilinea &l, const PuntoPiano &b) {
        if (alVertice == 0 || alVertice == n - 1 || (alVertice < 0 && l.Lunghezza <= tol_))
            return false;
        salva();
        const int aggiunti = alVertice > 0 ? dividiAlVertice(alVertice) : dividiLato(k, l, b);
        l_[t_]->Val1 = 0;
        MarcaRecord(ctx_, t_, u_ + aggiunti, gruppo_);
        ++ctx_.ContatoreEntita;
        return true;
    };
    // A vertex strictly within the tolerance of the point.
    const auto sulVertice = [&](const PuntoPiano &p, int k) {
        return std::abs(p.Est - vertice(k).Est1) < tol_ && std::abs(p.Nord - vertice(k).Nord1) < tol_;
    };
    const PuntoPiano pick{pe_, pn_};
    for (int i = 0; i + 1 < n; ++i) {
        if (sulVertice(pick, i) || sulVertice(pick, i + 1))
            return spezza(sulVertice(pick, i) ? i : i + 1, i, {}, pick);
        const LatoPolilinea l = lato(i);
        if (l.Distanza(pe_, pn_, tol_) < tol_)
            return spezza(-1, i, l, pick);
    }
    const double apertura = MotoreOsnap(ctx_).Apertura();
    for (int i = 0; i + 1 < n; ++i) {
        const LatoPolilinea l = lato(i);
        if (l.Distanza(pe_, pn_, tol_) >= apertura)
            continue;
        PuntoPiano b;
        if (!l.Piede(b, pe_, pn_, tol_))
            return false;
        // A foot on an end of the side is that vertex.
        const int alVertice = coincide(b, vertice(i).Est1, vertice(i).Nord1)
                                  ? i
                                  : (coincide(b, vertice(i + 1).Est1, vertice(i + 1).Nord1) ? i + 1 : -1);
        return spezza(alVertice, i, l, b);
    }
    return false;
}

int Rottura::dividiAlVertice(int k)
{
    InfoEntita &v = *l_[t_ + 1 + k];
    const InfoEntita &testa = *l_[t_];
    const int posto = t_ + 1 + k + 1;
    l_.insert(l_.begin() + posto, RecordTaglioPolilinea(ctx_, testa, true, 0, 0, 0, 0, gruppo_));
    l_.insert(l_.begin() + posto + 1, RecordTaglioPolilinea(ctx_, testa, false, v.Est1, v.Nord1, v.Quota1, v.Val1, gruppo_));
    // Now the last vertex of its polyline.
    v.Val1 = 0;
    return 2;
}

int Rottura::dividiLato(int k, const LatoPolilinea &lato, const PuntoPiano &b)
{
    const double f = lato.Frazione(b.Est, b.Nord, tol_);
    const double q = lato.Quota(f);
    const InfoEntita &testa = *l_[t_];
    l_[t_ + 1 + k]->Val1 = lato.BulgeFinoA(f);
    int posto = t_ + 1 + k + 1;
    l_.insert(l_.begin() + posto++, RecordTaglioPolilinea(ctx_, testa, false, b.Est, b.Nord, q, 0, gruppo_));
    l_.insert(l_.begin() + posto++, RecordTaglioPolilinea(ctx_, testa, true, 0, 0, 0, 0, gruppo_));
    l_.insert(l_.begin() + posto, RecordTaglioPolilinea(ctx_, testa, false, b.Est, b.Nord, q, lato.BulgeDa(f), gruppo_));
    return 3;
}

}  // namespace

int SpezzaEntita(ContestoDisegno &ctx, int codice, int gruppo, double est, double nord, const IndiceSpaziale *indice)
{
    return Rottura(ctx, codice, gruppo, est, nord, indice).Esegui();
}

}  // namespace cad
