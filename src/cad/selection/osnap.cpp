/*
 * Finds the snap point near a cursor by walking the drawing's entities, splitting them into simple
 * pieces and offering characteristic points to a running candidate. Each search by kind goes
 * through cammina, which selects the entity heads; those that work on sides and curves then use
 * pezzi to split an entity and passa to keep the pieces under the aperture. Two drivers run the
 * kinds in the same order: CercaPuntoOsnap lets them share one best distance, while
 * CercaOsnapSottoCursore gives each a fresh one and compares the results. The live search can be
 * cut short through RicercaInterrotta.
 */
#include "cad/selection/osnap.h"

#include "cad/base/messaggi.h"
#include "cad/base/modi_osnap.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/intersezioni.h"
#include "cad/selection/indice_spaziale.h"
#include "cad/selection/intercetta.h"
#include "cad/selection/osnap_interno.h"

#include <cmath>

namespace cad {

namespace {

// Kind letters that the end and midpoint searches hand to cammina. Those searches have no branch
// for a full circle or an ellipse: such a kind added here would have its ends read from e1, n1, e2
// and n2, which pezzi leaves at 0 for it.
const QString kLati = QStringLiteral("LMURFOA");

// Height at a point of a segment, in proportion to its plan distance from the first end. With
// heights 10 and 20 on a length of 10, a point 4 away from the first end gets 10 + 10 * 4 / 10 =
// 14. A zero length answers the first height and avoids the division by zero.
double interpola(double e1, double n1, double q1, double e2, double n2, double q2, double pe, double pn)
{
    const double l = Distanza2D(e1, n1, e2, n2);
    return l == 0 ? q1 : q1 + (q2 - q1) * Distanza2D(pe, pn, e1, n1) / l;
}

}  // namespace

QString NomeTipoOsnap(int codice)
{
    static const char *const nomi[] = {"Nodo",  "Fine",   "Medio", "Centro",     "Intersezione", "Perpendicolare",
                                       "Tangente", "Vicino", "Testo", "Tratteggio", "Nessuno"};
    // Codes below 0 or above 10 are turned into index 10, so the table is never read out of
    // bounds. The order of the names must follow the values in tipo_osnap.
    return AssegnaTesto(QLatin1String(nomi[codice >= 0 && codice <= 10 ? codice : 10]));
}

void MotoreOsnap::Candidato::offri(double ce, double cn, double pe, double pn, double pq)
{
    const double d = Distanza2D(ce, cn, pe, pn);
    if (vince(d))
        prendi(d, pe, pn, pq);
}

// Converts the pixel radius to drawing units, so the aperture keeps its size on screen at every
// zoom. With search size 1 and a view scale of 0.5 it is 6 * 0.5 = 3 units.
double MotoreOsnap::Apertura() const
{
    static const double pixel[] = {4, 6, 11};
    const int s = ctx_.Osnap.DimensioneRicerca;
    return s >= 0 && s <= 2 ? ctx_.Vista.ScalaVista * pixel[s] : 0;
}

double MotoreOsnap::QuotaPredefinita() const
{
    const ParametriUcs &u = ctx_.Impostazioni.Ucs;
    return ctx_.Impostazioni.QuotaDefault + (u.Attivo ? u.zOrigine : 0);
}

// Final height of a snapped point: its own when real heights are switched on, otherwise the
// default one. Callers compute the real height first and pass it through here.
double MotoreOsnap::quota(double reale) const { return ctx_.Osnap.QuotaReale ? reale : QuotaPredefinita(); }

// A synchronous search never stops and does not poll the queue. Otherwise the flag latches: once a
// waiting move has set it, it stays true here even if the queue empties, so the kinds still to run
// are skipped as well.
bool MotoreOsnap::RicercaOsnapInterrotta()
{
    if (RicercaSincrona)
        return false;
    // The callback may be unset, and calling an empty std::function throws, hence the test before
    // the call.
    if (MovimentoInAttesa && MovimentoInAttesa())
        RicercaInterrotta = true;
    return RicercaInterrotta;
}

// Calls esamina with the first and last record of each entity that is not frozen and whose kind
// letter is in tipi. The index only narrows the choice to a box of half-width margine around the
// cursor, so the callback still has to make its own exact hit test. An interruption is noticed
// after an entity has been examined, and the candidate found up to then is kept.
bool MotoreOsnap::cammina(const QString &tipi, double ce, double cn, double margine, const Esamina &esamina)
{
    const ListaRecord &l = ctx_.ListaEntita;
    // Answers the last record handled, which lets the full walk jump over the records that belong
    // to an entity. A record that is not a head answers its own index, so the walk moves on by
    // one.
    const auto prova = [&](int i) {
        const InfoEntita &r = *l[i];
        if (!r.testata())
            return i;
        const int ultimo = UltimoRecordEntita(l, i);
        if (r.Congelato == 0 && tipi.contains(r.Entita))
            esamina(i, ultimo);
        return ultimo;
    };
    if (indice_ && indice_->Valido(l)) {
        indice_->Candidati(ce - margine, cn - margine, ce + margine, cn + margine, candidati_);
        // The loop runs over its own copy, so refilling candidati_ while esamina is running cannot
        // upset the iteration.
        const std::vector<int> elenco = candidati_;
        for (int i : elenco) {
            prova(i);
            if (RicercaOsnapInterrotta())
                return false;
        }
        return true;
    }
    for (int i = 0; i < int(l.size()); ++i) {
        i = prova(i);
        if (RicercaOsnapInterrotta())
            return false;
    }
    return true;
}

// Fills out with the simple pieces of one entity, dropping what an earlier call left there, so
// callers can reuse one vector. Kinds without pieces, such as points, give an empty list.
// Single-record curves keep their height in q1 alone; q2 stays 0 and must not be read for them.
void MotoreOsnap::pezzi(int testa, int ultimo, std::vector<Pezzo> &out) const
{
    out.clear();
    const ListaRecord &l = ctx_.ListaEntita;
    const InfoEntita &r = *l[testa];
    Pezzo p;
    p.record = testa;
    switch (r.Entita.unicode()) {
    case entita::Linea:
    case entita::Muro:
    case entita::MuroFittizio:
        p.e1 = r.Est1, p.n1 = r.Nord1, p.q1 = r.Quota1, p.e2 = r.Est2, p.n2 = r.Nord2, p.q2 = r.Quota2;
        out.push_back(p);
        break;
    case entita::Area:
    case entita::Faccia3D:
        // Here every record after the head is a complete side with both its ends.
        for (int k = testa + 1; k <= ultimo; ++k) {
            const InfoEntita &s = *l[k];
            p.e1 = s.Est1, p.n1 = s.Nord1, p.q1 = s.Quota1, p.e2 = s.Est2, p.n2 = s.Nord2, p.q2 = s.Quota2;
            p.record = k;
            out.push_back(p);
        }
        break;
    case entita::Polilinea:
        p.laterale = true;
        // Here the records after the head are vertices, and a side joins each one to the next. The
        // loop stops before the last vertex because it reads k + 1: four vertices give three
        // sides.
        for (int k = testa + 1; k < ultimo; ++k) {
            const InfoEntita &a = *l[k], &b = *l[k + 1];
            p.e1 = a.Est1, p.n1 = a.Nord1, p.q1 = a.Quota1, p.e2 = b.Est1, p.n2 = b.Nord1, p.q2 = b.Quota1;
            p.record = k;
            // The same Pezzo is reused for all sides, so the shape must be reset, or a straight
            // side after a bulged one would still count as an arc.
            p.forma = Pezzo::SegmentoRetto;
            if (a.Val1 != 0) {
                const ArcoDaBulge c = CalcolaArcoDaBulge(a.Est1, a.Nord1, b.Est1, b.Nord1, a.Val1);
                p.forma = Pezzo::ArcoCircolare;
                p.ce = c.CentroEst, p.cn = c.CentroNord, p.raggio = c.Raggio, p.inizio = c.Inizio;
                // Keeps the end angle at or above the start, so that averaging the two gives the
                // true middle. An arc from 270 to 30 degrees becomes 270 to 390, with its middle
                // at 330; without the turn added the average would be 150, on the opposite side.
                p.fine = c.Fine < c.Inizio ? c.Fine + kDuePi : c.Fine;
            }
            out.push_back(p);
        }
        break;
    case entita::Arco:
        p.forma = Pezzo::ArcoCircolare;
        p.ce = r.Est1, p.cn = r.Nord1, p.q1 = r.Quota1, p.raggio = r.Val1, p.inizio = r.Ang1, p.fine = r.Ang2;
        out.push_back(p);
        break;
    case entita::Cerchio:
        p.forma = Pezzo::CerchioIntero;
        p.ce = r.Est1, p.cn = r.Nord1, p.q1 = r.Quota1, p.raggio = r.Val1, p.inizio = 0, p.fine = kDuePi;
        out.push_back(p);
        break;
    case entita::Ellisse:
        p.forma = Pezzo::EllisseArco;
        p.ce = r.Est1, p.cn = r.Nord1, p.q1 = r.Quota1;
        p.ellisse = EllisseDaRecord(r);
        out.push_back(p);
        break;
    default: break;
    }
}

bool MotoreOsnap::passa(const Pezzo &p, double ce, double cn, double apertura) const
{
    // A window whose two corners both lie on the cursor, so that only the aperture gives it an
    // extent.
    const Finestra f{ce, cn, ce, cn, apertura};
    switch (p.forma) {
    case Pezzo::SegmentoRetto: return IntercettaSegmento(1, p.e1, p.n1, p.e2, p.n2, f);
    case Pezzo::ArcoCircolare: return IntercettaArco(1, p.ce, p.cn, p.inizio, p.fine, p.raggio, f);
    case Pezzo::CerchioIntero: return IntercettaCerchio(1, p.ce, p.cn, p.raggio, f);
    case Pezzo::EllisseArco: return VerificaPuntoSuEllisse(p.ellisse, ce, cn, apertura);
    }
    return false;
}

bool MotoreOsnap::CercaOsnapNodo(double &e, double &n, double &q, double ce, double cn, double apertura,
                                 double &migliore)
{
    Candidato c(e, n, q, migliore);
    const ParametriIntercetta par = ParametriDa(ctx_);
    const Finestra f{ce, cn, ce, cn, apertura};
    // The walk reaches par.RaggioPunto beyond the aperture, and IntercettaPunto then decides with
    // the same parameters whether the point is hit.
    cammina(QStringLiteral("P"), ce, cn, apertura + par.RaggioPunto(), [&](int i, int) {
        const InfoEntita &r = *ctx_.ListaEntita[i];
        if (IntercettaPunto(par, 1, r.Est1, r.Nord1, f))
            c.offri(ce, cn, r.Est1, r.Nord1, quota(r.Quota1));
    });
    return c.trovato;
}

bool MotoreOsnap::CercaOsnapTesto(double &e, double &n, double &q, double ce, double cn, double apertura,
                                  double &migliore)
{
    Candidato c(e, n, q, migliore);
    const ParametriIntercetta par = ParametriDa(ctx_);
    const Finestra f{ce, cn, ce, cn, apertura};
    cammina(QStringLiteral("T"), ce, cn, apertura + par.RaggioPunto(), [&](int i, int) {
        const InfoEntita &r = *ctx_.ListaEntita[i];
        if (IntercettaPunto(par, 1, r.Est1, r.Nord1, f))
            c.offri(ce, cn, r.Est1, r.Nord1, quota(r.Quota1));
    });
    return c.trovato;
}

// The aperture selects the piece, not the end: once any part of a piece is under the cursor, both
// its ends are offered however far away they are. On a line from (0, 0) to (100, 0) with the
// cursor at (30, 1), the ends are about 30.02 and 70.01 away and the first wins.
bool MotoreOsnap::CercaOsnapFine(double &e, double &n, double &q, double ce, double cn, double apertura,
                                 double &migliore)
{
    Candidato c(e, n, q, migliore);
    std::vector<Pezzo> lista;
    cammina(kLati, ce, cn, apertura, [&](int i, int ultimo) {
        pezzi(i, ultimo, lista);
        for (const Pezzo &p : lista) {
            if (!passa(p, ce, cn, apertura))
                continue;
            // A free arc stores only angles, so its ends are computed from centre and radius. A
            // bulged polyline side already has its vertices, each with its own height, and goes
            // through the other branch.
            if (p.forma == Pezzo::ArcoCircolare && !p.laterale) {
                c.offri(ce, cn, p.ce + p.raggio * std::cos(p.inizio), p.cn + p.raggio * std::sin(p.inizio), quota(p.q1));
                c.offri(ce, cn, p.ce + p.raggio * std::cos(p.fine), p.cn + p.raggio * std::sin(p.fine), quota(p.q1));
            } else {
                c.offri(ce, cn, p.e1, p.n1, quota(p.q1));
                c.offri(ce, cn, p.e2, p.n2, quota(p.q2));
            }
        }
    });
    return c.trovato;
}

bool MotoreOsnap::CercaOsnapMedio(double &e, double &n, double &q, double ce, double cn, double apertura,
                                  double &migliore)
{
    Candidato c(e, n, q, migliore);
    std::vector<Pezzo> lista;
    cammina(kLati, ce, cn, apertura, [&](int i, int ultimo) {
        pezzi(i, ultimo, lista);
        for (const Pezzo &p : lista) {
            if (!passa(p, ce, cn, apertura))
                continue;
            if (p.forma == Pezzo::SegmentoRetto) {
                c.offri(ce, cn, (p.e1 + p.e2) / 2, (p.n1 + p.n2) / 2, quota((p.q1 + p.q2) / 2));
            } else {
                const double m = (p.inizio + p.fine) / 2;
                // A bulged side takes the mean height of its two vertices, while a free arc has
                // one height for its whole length.
                c.offri(ce, cn, p.ce + p.raggio * std::cos(m), p.cn + p.raggio * std::sin(m),
                        quota(p.laterale ? (p.q1 + p.q2) / 2 : p.q1));
            }
        }
    });
    return c.trovato;
}

bool MotoreOsnap::CercaOsnapCentro(double &e, double &n, double &q, double ce, double cn, double apertura,
                                   double &migliore)
{
    Candidato c(e, n, q, migliore);
    std::vector<Pezzo> lista;
    cammina(QStringLiteral("ACEO"), ce, cn, apertura, [&](int i, int ultimo) {
        pezzi(i, ultimo, lista);
        for (const Pezzo &p : lista)
            if (p.forma != Pezzo::SegmentoRetto && passa(p, ce, cn, apertura))
                c.offri(ce, cn, p.ce, p.cn, quota(p.q1));
    });
    return c.trovato;
}

// Each piece under the aperture is judged from the command's last point, not from the cursor; the
// cursor only chooses among the resulting points.
bool MotoreOsnap::CercaOsnapPerpendicolare(double &e, double &n, double &q, double ce, double cn, double apertura,
                                           double &migliore)
{
    Candidato c(e, n, q, migliore);
    const Punto3D base = ctx_.Comando.UltimoPunto;
    std::vector<Pezzo> lista;
    const auto impossibile = [&] {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Impossibile condurre la perpendicolare")));
    };
    cammina(QStringLiteral("LMURFOAC"), ce, cn, apertura, [&](int i, int ultimo) {
        pezzi(i, ultimo, lista);
        for (const Pezzo &p : lista) {
            if (!passa(p, ce, cn, apertura))
                continue;
            if (p.forma == Pezzo::SegmentoRetto) {
                PuntoPiano f;
                // A zero-length segment has no direction to drop a perpendicular on, so it is
                // skipped before the foot is computed.
                if (Distanza2D(p.e1, p.n1, p.e2, p.n2) == 0
                    || !PiedePerpendicolareRetta(f, base.Est, base.Nord, p.e1, p.n1, p.e2, p.n2))
                    continue;
                c.offri(ce, cn, f.Est, f.Nord, quota(interpola(p.e1, p.n1, p.q1, p.e2, p.n2, p.q2, f.Est, f.Nord)));
                continue;
            }
            double be = base.Est, bn = base.Nord;
            // With the last point on the centre, the line through both would have no direction.
            // The cursor takes its place, which gives the radius that points towards the cursor.
            if (std::fabs(p.ce - be) < kTolleranzaGeometrica && std::fabs(p.cn - bn) < kTolleranzaGeometrica)
                be = ce, bn = cn;
            const double altezza = quota(p.q1);
            if (p.forma == Pezzo::CerchioIntero) {
                // The line from the last point through the centre meets the circle at two opposite
                // points, both perpendicular to it. For radius 5 around (0, 0) and a last point at
                // (20, 0) they are (5, 0) and (-5, 0), and the one nearer the cursor wins.
                const PuntiIntersezione x = IntersecaRettaCerchio(p.ce, p.cn, p.raggio, be, bn, p.ce, p.cn);
                if (x.Numero != 2) {
                    impossibile();
                    continue;
                }
                c.offri(ce, cn, x.Primo.Est, x.Primo.Nord, altezza);
                c.offri(ce, cn, x.Secondo.Est, x.Secondo.Nord, altezza);
            } else {
                const PuntiIntersezione x =
                    IntersecaRettaArco(p.ce, p.cn, p.raggio, p.inizio, p.fine, be, bn, p.ce, p.cn);
                if (x.Numero == 0) {
                    impossibile();
                    continue;
                }
                c.offri(ce, cn, x.Primo.Est, x.Primo.Nord, altezza);
                if (x.Numero == 2)
                    c.offri(ce, cn, x.Secondo.Est, x.Secondo.Nord, altezza);
            }
        }
    });
    return c.trovato;
}

// Compares the distance to the piece first and works out the actual point only when that distance
// wins, so pieces that lose cost little. The distance and the point are then stored together by
// prendi.
bool MotoreOsnap::CercaOsnapVicino(double &e, double &n, double &q, double ce, double cn, double apertura,
                                   double &migliore)
{
    Candidato c(e, n, q, migliore);
    const ParametriIntercetta par = ParametriDa(ctx_);
    const Finestra f{ce, cn, ce, cn, apertura};
    std::vector<Pezzo> lista;
    // The nearer of two points, the second when equally near.
    const auto vicino = [&](const PuntoPiano &a, const PuntoPiano &b) {
        return Distanza2D(ce, cn, a.Est, a.Nord) < Distanza2D(ce, cn, b.Est, b.Nord) ? a : b;
    };
    cammina(QStringLiteral("PLMURFACEO"), ce, cn, apertura + par.RaggioPunto(), [&](int i, int ultimo) {
        const InfoEntita &r = *ctx_.ListaEntita[i];
        // Points are handled apart because pezzi yields nothing for them.
        if (r.Entita == QChar(entita::Punto)) {
            if (IntercettaPunto(par, 1, r.Est1, r.Nord1, f)) {
                const double d = Distanza2D(ce, cn, r.Est1, r.Nord1);
                if (c.vince(d))
                    c.prendi(d, r.Est1, r.Nord1, quota(r.Quota1));
            }
            return;
        }
        pezzi(i, ultimo, lista);
        for (const Pezzo &p : lista) {
            if (!passa(p, ce, cn, apertura))
                continue;
            switch (p.forma) {
            case Pezzo::SegmentoRetto: {
                const double d = DistanzaPuntoSegmento(ce, cn, p.e1, p.n1, p.e2, p.n2);
                if (!c.vince(d))
                    break;
                PuntoPiano piede;
                // When the foot falls outside the segment, the nearest point is one of the ends;
                // at equal distance the second is taken.
                if (PiedePerpendicolareSegmento(piede, ce, cn, p.e1, p.n1, p.e2, p.n2)) {
                    c.prendi(d, piede.Est, piede.Nord,
                             quota(interpola(p.e1, p.n1, p.q1, p.e2, p.n2, p.q2, piede.Est, piede.Nord)));
                } else if (Distanza2D(ce, cn, p.e1, p.n1) < Distanza2D(ce, cn, p.e2, p.n2)) {
                    c.prendi(d, p.e1, p.n1, quota(p.q1));
                } else {
                    c.prendi(d, p.e2, p.n2, quota(p.q2));
                }
                break;
            }
            case Pezzo::ArcoCircolare: {
                const double d = DistanzaPuntoArco(ce, cn, p.ce, p.cn, p.inizio, p.fine, p.raggio);
                if (!c.vince(d))
                    break;
                if (p.laterale) {
                    // The probe starts at the centre and runs two radii towards the cursor, so it
                    // cannot reach the opposite side of the arc. With centre (0, 0), radius 10 and
                    // the cursor at (3, 4) it ends at (12, 16) and crosses the arc at (6, 8). If
                    // it misses the arc, the nearer vertex is used.
                    const double a = AngoloDirezione(p.ce, p.cn, ce, cn);
                    const PuntiIntersezione x =
                        IntersecaSegmentoArco(p.ce, p.cn, p.raggio, p.inizio, p.fine, p.ce, p.cn,
                                              p.ce + 2 * p.raggio * std::cos(a), p.cn + 2 * p.raggio * std::sin(a));
                    PuntoPiano punto = x.Numero == 2 ? x.Secondo : x.Primo;
                    if (x.Numero == 0)
                        punto = vicino({p.e1, p.n1}, {p.e2, p.n2});
                    c.prendi(d, punto.Est, punto.Nord,
                             quota(interpola(p.e1, p.n1, p.q1, p.e2, p.n2, p.q2, punto.Est, punto.Nord)));
                    break;
                }
                const PuntiIntersezione x = IntersecaRettaArco(p.ce, p.cn, p.raggio, p.inizio, p.fine, p.ce, p.cn, ce, cn);
                PuntoPiano punto;
                // Unlike the probe above, this is a full line, which can cross the arc on both
                // sides of the centre; the crossing nearer the cursor is then taken. Without a
                // crossing, the nearer end of the arc serves.
                if (x.Numero == 1)
                    punto = x.Primo;
                else if (x.Numero == 2)
                    punto = vicino(x.Primo, x.Secondo);
                else
                    punto = vicino({p.ce + p.raggio * std::cos(p.inizio), p.cn + p.raggio * std::sin(p.inizio)},
                                   {p.ce + p.raggio * std::cos(p.fine), p.cn + p.raggio * std::sin(p.fine)});
                c.prendi(d, punto.Est, punto.Nord, quota(p.q1));
                break;
            }
            case Pezzo::CerchioIntero: {
                const double d = DistanzaPuntoCerchio(ce, cn, p.ce, p.cn, p.raggio);
                if (!c.vince(d))
                    break;
                const PuntiIntersezione x = IntersecaRettaCerchio(p.ce, p.cn, p.raggio, p.ce, p.cn, ce, cn);
                // Leaving before prendi keeps the previous candidate whole, with its distance and
                // point still matching.
                if (x.Numero == 0)
                    break;
                const PuntoPiano punto = x.Numero == 2 ? vicino(x.Primo, x.Secondo) : x.Primo;
                c.prendi(d, punto.Est, punto.Nord, quota(p.q1));
                break;
            }
            case Pezzo::EllisseArco: {
                const double d = PuntoEllisseVersoPunto(p.ellisse, ce, cn);
                if (!c.vince(d))
                    break;
                const PuntiIntersezione x = IntersecaRettaEllisse(p.ellisse, p.ce, p.cn, ce, cn, true);
                if (x.Numero == 0)
                    break;
                const PuntoPiano punto = x.Numero == 2 ? vicino(x.Primo, x.Secondo) : x.Primo;
                c.prendi(d, punto.Est, punto.Nord, quota(p.q1));
                break;
            }
            }
        }
    });
    return c.trovato;
}

// All kinds write straight into e, n and q and share migliore, so a later kind must be strictly
// nearer to replace an earlier one. With a node at distance 3, an end at 3 leaves the node in
// place and an end at 2 replaces it.
bool MotoreOsnap::CercaPuntoOsnap(int punti, double &e, double &n, double &q, double ce, double cn)
{
    if (Clessidra)
        Clessidra(true);
    const double apertura = Apertura();
    double migliore = -1;
    bool trovato = false;
    using Cerca = bool (MotoreOsnap::*)(double &, double &, double &, double, double, double, double &);
    const std::pair<std::uint16_t, Cerca> ordine[] = {
        {osnap::Nodi, &MotoreOsnap::CercaOsnapNodo},
        {osnap::Testo, &MotoreOsnap::CercaOsnapTesto},
        {osnap::Fine, &MotoreOsnap::CercaOsnapFine},
        {osnap::Medio, &MotoreOsnap::CercaOsnapMedio},
        {osnap::Centro, &MotoreOsnap::CercaOsnapCentro},
        {osnap::Intersezione, &MotoreOsnap::CercaOsnapIntersezione},
        {osnap::Perpendicolare, &MotoreOsnap::CercaOsnapPerpendicolare},
        {osnap::Vicino, &MotoreOsnap::CercaOsnapVicino},
    };
    for (const auto &[bit, cerca] : ordine) {
        if (!(ctx_.Osnap.Modi & bit) || (bit == osnap::Perpendicolare && punti <= 0))
            continue;
        trovato = (this->*cerca)(e, n, q, ce, cn, apertura, migliore);
        // Candidato changes the -1 to 0 when it starts without a candidate. The mark must be
        // restored after a kind that found nothing, or the next kind would take the 0 for a real
        // distance that no point can beat.
        if (!trovato)
            migliore = -1;
    }
    if (!trovato) {
        e = ce, n = cn;
        q = QuotaPredefinita();
    }
    if (Clessidra)
        Clessidra(false);
    return trovato;
}

// Unlike the click search, each kind works on copies of the point, and e, n and q change only when
// a kind wins. If kinds were tried but none won, they keep the caller's values and the answer is
// Nessuno; the cursor position is filled in only when no kind ran at all.
int MotoreOsnap::CercaOsnapSottoCursore(int perpendicolare, double &e, double &n, double &q, double ce, double cn)
{
    int risultato = tipo_osnap::Nessuno;
    // The hourglass is shown only for a synchronous search, not while the marker follows the
    // mouse.
    const bool clessidra = RicercaSincrona && Clessidra;
    if (clessidra)
        Clessidra(true);
    const double apertura = Apertura();
    double migliore = 99999999;
    bool provato = false;
    using Cerca = bool (MotoreOsnap::*)(double &, double &, double &, double, double, double, double &);
    const std::tuple<std::uint16_t, Cerca, int> ordine[] = {
        {osnap::Nodi, &MotoreOsnap::CercaOsnapNodo, tipo_osnap::Nodo},
        {osnap::Testo, &MotoreOsnap::CercaOsnapTesto, tipo_osnap::Testo},
        {osnap::Fine, &MotoreOsnap::CercaOsnapFine, tipo_osnap::Fine},
        {osnap::Medio, &MotoreOsnap::CercaOsnapMedio, tipo_osnap::Medio},
        {osnap::Centro, &MotoreOsnap::CercaOsnapCentro, tipo_osnap::Centro},
        {osnap::Intersezione, &MotoreOsnap::CercaOsnapIntersezione, tipo_osnap::Intersezione},
        {osnap::Perpendicolare, &MotoreOsnap::CercaOsnapPerpendicolare, tipo_osnap::Perpendicolare},
        {osnap::Vicino, &MotoreOsnap::CercaOsnapVicino, tipo_osnap::Vicino},
    };
    for (const auto &[bit, cerca, codice] : ordine) {
        if (!(ctx_.Osnap.Modi & bit) || (bit == osnap::Perpendicolare && perpendicolare <= 0) || RicercaInterrotta)
            continue;
        provato = true;
        double pe = e, pn = n, pq = q, distanza = 99999999;
        // A starting distance other than -1 makes Candidato report a find from the outset, so the
        // true answer alone proves nothing. The strict comparison rejects a kind that left
        // 99999999 untouched, and on a tie keeps the kind that comes first in the table.
        if ((this->*cerca)(pe, pn, pq, ce, cn, apertura, distanza) && distanza < migliore) {
            migliore = distanza;
            e = pe, n = pn, q = pq;
            risultato = codice;
        }
    }
    if (!provato) {
        e = ce, n = cn;
        q = QuotaPredefinita();
    }
    if (clessidra)
        Clessidra(false);
    return risultato;
}

}  // namespace cad
