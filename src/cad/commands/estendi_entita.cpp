// Extend: the end of the picked entity nearer the pick moves along the entity's own continuation
// to the nearest point where that meets a reference.

#include "cad/commands/taglia_estendi.h"

#include "cad/commands/pezzi_taglio.h"
#include "cad/geometry/geometria_piana.h"

#include <cmath>
#include <optional>

namespace cad {

namespace {

class Allungamento : public ModificaScelta {
public:
    using ModificaScelta::ModificaScelta;

private:
    bool Modifica(QChar tipo) override
    {
        bool fatto = false;
        switch (tipo.unicode()) {
        case entita::Linea: {
            InfoEntita &x = r();
            fatto = lato(x.Est1, x.Nord1, x.Quota1, x.Est2, x.Nord2, x.Quota2, pe_, pn_, true);
            break;
        }
        case entita::Polilinea: fatto = polilinea(); break;
        case entita::Arco: fatto = arco(); break;
        case entita::Ellisse: fatto = ellisse(); break;
        default: break;
        }
        // A change gives every record of the target the group.
        if (fatto)
            MarcaRecord(ctx_, t_, u_, gruppo_);
        return fatto;
    }

    // The crossings of the target piece with the references, by the pieces each reference is
    // taken as, that pass the filter; the nearest to the point of measure.
    template <class Filtro>
    std::optional<PuntoPiano> piuVicino(const PezzoEntita &bersaglio, bool archiPolilinea, bool lineaIllimitata,
                                        double me, double mn, Filtro &&tiene)
    {
        std::vector<PezzoEntita> riferimenti;
        for (int i : RiferimentiVicini(ctx_, indice_, {bersaglio}))
            PezziRiferimento(ctx_, i, archiPolilinea, lineaIllimitata, riferimenti);
        std::vector<PuntoPiano> punti;
        for (const PezzoEntita &p : riferimenti)
            IncontriPezzi(bersaglio, p, punti, tol_);
        std::optional<PuntoPiano> migliore;
        double distanza = 0;
        for (const PuntoPiano &p : punti) {
            if (!tiene(p))
                continue;
            const double d = Distanza2D(me, mn, p.Est, p.Nord);
            if (!migliore || d < distanza)
                migliore = p, distanza = d;
        }
        return migliore;
    }

    // A straight end: the line from O through C (the end nearer the pick when `scegli`, else the
    // second point) goes on to the nearest crossing ahead of C. A line (`linea`) also drops the
    // crossings at its other end and meets bulged polyline sides as arcs.
    bool lato(double &e1, double &n1, double &q1, double &e2, double &n2, double &q2, double pe, double pn, bool linea,
              bool scegli = true)
    {
        if (Coincidono(e1, n1, e2, n2, tol_))
            return false;
        const bool primo = scegli && Distanza2D(pe, pn, e2, n2) >= Distanza2D(pe, pn, e1, n1);
        double &ce = primo ? e1 : e2, &cn = primo ? n1 : n2, &cq = primo ? q1 : q2;
        const double oe = primo ? e2 : e1, on = primo ? n2 : n1, oq = primo ? q2 : q1;
        PezzoEntita retta = PezzoSegmento(oe, on, ce, cn);
        retta.Forma = PezzoEntita::Retta;
        retta.Direzione = AngoloDirezione(oe, on, ce, cn, tol_);
        const auto n = piuVicino(retta, linea, false, ce, cn, [&](const PuntoPiano &p) {
            if (coincide(p, ce, cn) || (linea && coincide(p, oe, on)))
                return false;
            // Ahead of C: the same direction, whole turns aside.
            return ScartoAngolare(retta.Direzione, AngoloDirezione(ce, cn, p.Est, p.Nord, tol_)) < tol_;
        });
        if (!n)
            return false;
        salva();
        const double d = Distanza2D(oe, on, ce, cn);
        cq = oq + (cq - oq) * Distanza2D(oe, on, n->Est, n->Nord) / d;
        ce = n->Est, cn = n->Nord;
        return true;
    }

    // The first side backwards when the pick is within the aperture of it, else the last side
    // forwards; with two vertices the end nearer the pick.
    bool polilinea()
    {
        const int n = u_ - t_;
        if (n < 2)
            return false;
        InfoEntita *c = l_[t_ + n].get(), *o = l_[t_ + n - 1].get();
        const InfoEntita &v1 = *l_[t_ + 1], &v2 = *l_[t_ + 2];
        if (n == 2 ? Distanza2D(pe_, pn_, v2.Est1, v2.Nord1) >= Distanza2D(pe_, pn_, v1.Est1, v1.Nord1)
                   : DistanzaPuntoSegmento(pe_, pn_, v1.Est1, v1.Nord1, v2.Est1, v2.Nord1, tol_)
                         < ctx_.Vista.TolleranzaSelezione())
            c = l_[t_ + 1].get(), o = l_[t_ + 2].get();
        double oe = o->Est1, on = o->Nord1, oq = o->Quota1;
        return lato(oe, on, oq, c->Est1, c->Nord1, c->Quota1, 0, 0, false, false);
    }

    bool arco()
    {
        InfoEntita &a = *l_[t_];
        const double se = a.Est1 + a.Val1 * std::cos(a.Ang1), sn = a.Nord1 + a.Val1 * std::sin(a.Ang1);
        const double ee = a.Est1 + a.Val1 * std::cos(a.Ang2), en = a.Nord1 + a.Val1 * std::sin(a.Ang2);
        const bool inizio = Distanza2D(pe_, pn_, ee, en) >= Distanza2D(pe_, pn_, se, sn);
        const auto n = piuVicino(PezzoCerchio(a.Est1, a.Nord1, a.Val1), true, false, inizio ? se : ee,
                                 inizio ? sn : en, [&](const PuntoPiano &p) {
                                     if (coincide(p, se, sn) || coincide(p, ee, en))
                                         return false;
                                     // On the circle outside the arc.
                                     double phi = AngoloDirezione(a.Est1, a.Nord1, p.Est, p.Nord, tol_);
                                     if (phi < a.Ang2)
                                         phi += kDuePi;
                                     return a.Ang2 < phi && phi < a.Ang1 + kDuePi;
                                 });
        if (!n)
            return false;
        salva();
        double phi = Giro(AngoloDirezione(a.Est1, a.Nord1, n->Est, n->Nord, tol_));
        if (inizio) {
            a.Ang1 = phi;
            if (phi >= a.Ang2)
                a.Ang2 += kDuePi;
        } else {
            if (a.Ang1 >= phi)
                phi += kDuePi;
            a.Ang2 = phi;
        }
        return true;
    }

    bool ellisse()
    {
        InfoEntita &x = *l_[t_];
        const double a = std::hypot(x.Est2, x.Nord2), theta = AngoloDirezione(0, 0, x.Est2, x.Nord2, tol_);
        if (a <= tol_)
            return false;
        const PuntoPiano s = PuntoSuEllisse(a, a * x.Val1, theta, x.Est1, x.Nord1, x.Ang1);
        const PuntoPiano f = PuntoSuEllisse(a, a * x.Val1, theta, x.Est1, x.Nord1, x.Ang2);
        const auto parametro = [&](double e, double n) {
            return Giro(AngoloParametricoEllisse(AngoloDirezione(x.Est1, x.Nord1, e, n, tol_) - theta, x.Val1));
        };
        // The crossings of two ellipses are approximate: a point is on the present arc when the
        // arc's span holds its parameter.
        const double d = x.Ang2 - x.Ang1;
        const bool intera = std::fabs(d) < tol_ || std::fabs(std::fabs(d) - kDuePi) < tol_;
        const auto sullArco = [&](const PuntoPiano &p) {
            return intera || Giro(parametro(p.Est, p.Nord) - x.Ang1) <= Giro(d);
        };
        const bool versoInizio = Distanza2D(pe_, pn_, f.Est, f.Nord) >= Distanza2D(pe_, pn_, s.Est, s.Nord);
        Ellisse intera0 = EllisseDaRecord(x);
        intera0.Inizio = 0, intera0.Fine = kDuePi;
        const auto n = piuVicino(PezzoCurva(intera0), true, true, versoInizio ? s.Est : f.Est, versoInizio ? s.Nord : f.Nord,
                                 [&](const PuntoPiano &p) {
                                     return !coincide(p, s.Est, s.Nord) && !coincide(p, f.Est, f.Nord) && !sullArco(p);
                                 });
        if (!n)
            return false;
        salva();
        // Which end moves goes by the angle of the new point, whole turns aside.
        const double phi = AngoloDirezione(x.Est1, x.Nord1, n->Est, n->Nord, tol_);
        const double dS = ScartoAngolare(phi, AngoloDirezione(x.Est1, x.Nord1, s.Est, s.Nord, tol_));
        const double dE = ScartoAngolare(phi, AngoloDirezione(x.Est1, x.Nord1, f.Est, f.Nord, tol_));
        double t = parametro(n->Est, n->Nord);
        if (dS > dE) {
            if (x.Ang1 >= t)
                t += kDuePi;
            x.Ang2 = t;
        } else {
            x.Ang1 = t;
            if (t >= x.Ang2)
                x.Ang2 += kDuePi;
        }
        return true;
    }

};

}  // namespace

int EstendiEntita(ContestoDisegno &ctx, int codice, int gruppo, double est, double nord, const IndiceSpaziale *indice)
{
    return Allungamento(ctx, codice, gruppo, est, nord, indice).Esegui();
}

}  // namespace cad
