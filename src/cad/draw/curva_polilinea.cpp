#include "cad/draw/curva_polilinea.h"

#include <cmath>

namespace cad {

namespace {

PuntoCurva medio(PuntoCurva a, PuntoCurva b) { return {(a.Est + b.Est) / 2, (a.Nord + b.Nord) / 2, (a.Quota + b.Quota) / 2}; }

// The point at the fraction f of the side from a to b, at a's height.
PuntoCurva sulLato(PuntoCurva a, PuntoCurva b, double f)
{
    return {a.Est + f * (b.Est - a.Est), a.Nord + f * (b.Nord - a.Nord), a.Quota};
}

PuntoCurva vertice(const InfoEntita &r) { return {r.Est1, r.Nord1, r.Quota1}; }

}  // namespace

void SuddividiCurvaQuadratica(int profondita, PuntoCurva a, PuntoCurva b, PuntoCurva c, std::vector<PuntoCurva> &punti)
{
    if (profondita <= 0)
        return;
    const PuntoCurva ab = medio(a, b), bc = medio(b, c), m = medio(ab, bc);
    SuddividiCurvaQuadratica(profondita - 1, m, bc, c, punti);
    punti.push_back(m);
    SuddividiCurvaQuadratica(profondita - 1, a, ab, m, punti);
}

std::vector<PuntoCurva> CalcolaPuntiCurvaPolilinea(const ListaRecord &lista, int testa, double k, int n)
{
    std::vector<PuntoCurva> vertici;
    const QChar lettera = lista[testa]->Entita;
    for (int i = testa + 1; i < int(lista.size()) && lista[i]->continuazione() && lista[i]->Entita == lettera; ++i)
        vertici.push_back(vertice(*lista[i]));
    if (vertici.size() < 2)
        return vertici;

    std::vector<PuntoCurva> punti{vertici[0]};
    PuntoCurva t = sulLato(vertici[0], vertici[1], k);
    for (std::size_t i = 2; i < vertici.size(); ++i) {
        // The corner at the vertex between the two sides.
        const PuntoCurva &v1 = vertici[i - 1];
        const PuntoCurva s = sulLato(v1, vertici[i], 1 - k);
        punti.push_back(t);
        SuddividiCurvaQuadratica(n, s, v1, t, punti);
        t = sulLato(v1, vertici[i], k);
    }
    punti.push_back(t);
    punti.push_back(vertici.back());

    const PuntoCurva &primo = vertici.front(), &ultimo = vertici.back();
    if (vertici.size() >= 3 && std::fabs(ultimo.Est - primo.Est) <= 1e-7 && std::fabs(ultimo.Nord - primo.Nord) <= 1e-7) {
        // A closed outline: the curve also turns the corner at the first vertex, from the point
        // already last on the last side.
        punti.erase(punti.begin());
        punti.pop_back();
        const PuntoCurva s = sulLato(primo, vertici[1], 1 - k);
        SuddividiCurvaQuadratica(n, s, primo, punti.back(), punti);
        punti.push_back(s);
    }
    return punti;
}

}  // namespace cad
