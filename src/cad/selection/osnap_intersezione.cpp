// The intersection kind of the object snap: every pair of entities that both pass through the
// aperture, intersected piece by piece; the crossing nearest the cursor wins.
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/intersezioni.h"
#include "cad/selection/ellissi.h"
#include "cad/selection/indice_spaziale.h"
#include "cad/selection/osnap_interno.h"

#include <cmath>

namespace cad {

namespace {

using Pezzo = MotoreOsnap::Pezzo;

// Kinds whose height can be read along a chord. A polyline counts here even when the side
// concerned is bulged; areas and 3D faces belong neither here nor in curva.
bool retto(QChar k)
{
    return k == QChar(entita::Linea) || k == QChar(entita::Muro) || k == QChar(entita::MuroFittizio)
           || k == QChar(entita::Polilinea);
}

bool curva(QChar k)
{
    return k == QChar(entita::Arco) || k == QChar(entita::Cerchio) || k == QChar(entita::Ellisse);
}

// A circle or arc as an ellipse of ratio 1.
Ellisse comeEllisse(const Pezzo &p)
{
    if (p.forma == Pezzo::EllisseArco)
        return p.ellisse;
    // The axis lies along the east direction with the radius as its length, so the start and end
    // angles keep their meaning unchanged.
    return {p.ce, p.cn, p.raggio, 0, 1, p.inizio, p.fine};
}

void aggiungi(std::vector<PuntoPiano> &out, const PuntiIntersezione &x)
{
    if (x.Numero > 0)
        out.push_back(x.Primo);
    if (x.Numero > 1)
        out.push_back(x.Secondo);
}

// Gives the crossings of two pieces, choosing the routine by their shapes: two segments, a segment
// with a curve, any pair with an ellipse, then circles and arcs. An empty list means that they do
// not meet.
std::vector<PuntoPiano> interseca(const Pezzo &a, const Pezzo &b)
{
    std::vector<PuntoPiano> out;
    const bool sa = a.forma == Pezzo::SegmentoRetto, sb = b.forma == Pezzo::SegmentoRetto;
    if (sa && sb) {
        PuntoPiano p;
        if (IntersecaSegmenti(p, a.e1, a.n1, a.e2, a.n2, b.e1, b.n1, b.e2, b.n2))
            out.push_back(p);
        return out;
    }
    if (sa || sb) {
        // Puts the segment in s and the curve in c whichever way round they came, so each curve
        // shape needs only one call.
        const Pezzo &s = sa ? a : b, &c = sa ? b : a;
        switch (c.forma) {
        case Pezzo::CerchioIntero: aggiungi(out, IntersecaSegmentoCerchio(c.ce, c.cn, c.raggio, s.e1, s.n1, s.e2, s.n2)); break;
        case Pezzo::ArcoCircolare:
            aggiungi(out, IntersecaSegmentoArco(c.ce, c.cn, c.raggio, c.inizio, c.fine, s.e1, s.n1, s.e2, s.n2));
            break;
        default: aggiungi(out, IntersecaRettaEllisse(c.ellisse, s.e1, s.n1, s.e2, s.n2, true)); break;
        }
        return out;
    }
    if (a.forma == Pezzo::EllisseArco || b.forma == Pezzo::EllisseArco) {
        // A single routine serves ellipse against ellipse, circle or arc, because the other piece
        // is first rewritten as an ellipse. The capacity passed with the buffer must match its
        // size.
        const Ellisse x = comeEllisse(a), y = comeEllisse(b);
        PuntoPiano buffer[12];
        const int n = IntersecaEllissi(buffer, 12, x.CentroEst, x.CentroNord, x.AsseEst, x.AsseNord, x.Rapporto,
                                       x.Inizio, x.Fine, y.CentroEst, y.CentroNord, y.AsseEst, y.AsseNord, y.Rapporto,
                                       y.Inizio, y.Fine);
        out.assign(buffer, buffer + n);
        return out;
    }
    const bool ca = a.forma == Pezzo::CerchioIntero, cb = b.forma == Pezzo::CerchioIntero;
    if (ca && cb)
        aggiungi(out, IntersecaCerchi(a.ce, a.cn, a.raggio, b.ce, b.cn, b.raggio));
    else if (ca || cb) {
        const Pezzo &c = ca ? a : b, &r = ca ? b : a;
        aggiungi(out, IntersecaCerchioArco(c.ce, c.cn, c.raggio, r.ce, r.cn, r.raggio, r.inizio, r.fine));
    } else {
        aggiungi(out, IntersecaArchi(a.ce, a.cn, a.raggio, a.inizio, a.fine, b.ce, b.cn, b.raggio, b.inizio, b.fine));
    }
    return out;
}

// Height along the chord of a straight piece or a polyline side.
double lungoCorda(const Pezzo &p, const PuntoPiano &x)
{
    const double l = Distanza2D(p.e1, p.n1, p.e2, p.n2);
    // The share of the chord covered from the first end. With heights 2 and 6, a chord of 8 and a
    // crossing 2 away from the start, the height is 2 + 4 * 0.25 = 3. A chord shorter than 1e-10
    // gives the first height instead of a division by almost zero.
    const double f = l < 1e-10 ? 0 : Distanza2D(p.e1, p.n1, x.Est, x.Nord) / l;
    return p.q1 + (p.q2 - p.q1) * f;
}

}  // namespace

// Works in two stages: it first collects the entities with pieces under the aperture, then
// intersects them pair by pair. A crossing need not lie inside the aperture itself, since only the
// pieces are tested against it.
bool MotoreOsnap::CercaOsnapIntersezione(double &e, double &n, double &q, double ce, double cn, double apertura,
                                         double &migliore)
{
    Candidato c(e, n, q, migliore);
    const ListaRecord &l = ctx_.ListaEntita;
    const QString tipi = QStringLiteral("LMUACERFO");
    std::vector<int> elenco;
    if (indice_ && indice_->Valido(l)) {
        indice_->Candidati(ce - apertura, cn - apertura, ce + apertura, cn + apertura, elenco);
    } else {
        for (int i = 0; i < int(l.size()); ++i)
            if (l[i]->testata())
                elenco.push_back(i);
    }
    // The heads that take part, with their pieces that pass through the aperture.
    std::vector<std::pair<int, std::vector<Pezzo>>> sotto;
    std::vector<Pezzo> tutti;
    for (int i : elenco) {
        const InfoEntita &r = *l[i];
        // Frozen entities and other kinds are dropped here for both sources of the list, because
        // neither the index query nor the full scan filters them.
        if (r.Congelato != 0 || !tipi.contains(r.Entita))
            continue;
        pezzi(i, UltimoRecordEntita(l, i), tutti);
        std::vector<Pezzo> passano;
        for (const Pezzo &p : tutti)
            if (passa(p, ce, cn, apertura))
                passano.push_back(p);
        if (!passano.empty())
            sotto.emplace_back(i, std::move(passano));
    }
    const double predefinita = QuotaPredefinita();
    // Starting b after a takes each pair once and never pairs an entity with itself, so the
    // corners and self-crossings of a polyline are not offered. On equal distances the pair met
    // first stays.
    for (size_t a = 0; a < sotto.size(); ++a) {
        const InfoEntita &primo = *l[sotto[a].first];
        for (const Pezzo &pa : sotto[a].second)
            for (size_t b = a + 1; b < sotto.size(); ++b) {
                const InfoEntita &secondo = *l[sotto[b].first];
                for (const Pezzo &pb : sotto[b].second)
                    for (const PuntoPiano &x : interseca(pa, pb)) {
                        const double d = Distanza2D(ce, cn, x.Est, x.Nord);
                        if (!c.vince(d))
                            continue;
                        double z = predefinita;
                        if (ctx_.Osnap.QuotaReale) {
                            // The first entity of the pair sets the height: a curve gives its
                            // single height, anything else the height along its chord. Only when
                            // both are straight kinds and the first gives practically 0 is the
                            // second asked: heights 0 and 5 at the crossing yield 5.
                            if (curva(primo.Entita)) {
                                z = primo.Quota1;
                            } else {
                                z = lungoCorda(pa, x);
                                if (retto(primo.Entita) && retto(secondo.Entita) && std::fabs(z) < 1e-7)
                                    z = lungoCorda(pb, x);
                            }
                        }
                        c.prendi(d, x.Est, x.Nord, z);
                    }
            }
        // Checked once for each first entity, after all its pairs. The false answer holds even if
        // a crossing has already been written to e, n and q, so the caller must not use them;
        // CercaOsnapSottoCursore passes copies and drops them.
        if (RicercaOsnapInterrotta())
            return false;
    }
    return c.trovato;
}

}  // namespace cad
