/*
 * Builds arc, circle, text and point records and adds them to the drawing's entity list. The
 * entity constructors follow one path: testata fills the common fields, the constructor adds its
 * geometry, and accoda appends the record, counts it, widens the extents and begins the undo step.
 * The three-point functions first find the centre, then go on as a circle through the second
 * point.
 */
#include "cad/draw/costruttori_curve.h"

#include "cad/draw/estensioni.h"
#include "cad/geometry/geometria_piana.h"

namespace cad {

namespace {

using Estendi = void (*)(ContestoDisegno &, int, int, const ListaRecord &);

// Takes over the record and answers its index in the list. The geometry must be complete by now,
// because estendi is called from here with the index of the appended record.
int accoda(ContestoDisegno &ctx, std::unique_ptr<InfoEntita> r, Estendi estendi, int codice, int gruppoUndo)
{
    r->Tipo = QChar(entita::Testata);
    r->Gestore = ctx.NuovoGestore(0);
    // Read before the move below, which leaves r empty.
    const bool contato = r->Selezionato >= 0;
    ctx.ListaEntita.push_back(std::move(r));
    const int indice = int(ctx.ListaEntita.size()) - 1;
    // The counter goes up first, so estendi gets a count that includes this record: 1 for the
    // first counted entity of a drawing. A negative Selezionato leaves both the counter and the
    // extents alone.
    if (contato) {
        ++ctx.ContatoreEntita;
        estendi(ctx, indice, ctx.ContatoreEntita, ctx.ListaEntita);
    }
    if (gruppoUndo != 0 && ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(gruppoUndo, codice);
    return indice;
}

// Tipo and Gestore are not set here but in accoda, so the record is not complete until it has
// passed through there.
std::unique_ptr<InfoEntita> testata(QChar entita, std::int64_t layer, std::int64_t tipoLinea, std::int64_t colore,
                                    std::int16_t congelato, std::int16_t selezionato, QChar top, int gruppo,
                                    int gruppoUndo)
{
    auto r = std::make_unique<InfoEntita>();
    r->Entita = entita;
    r->Layer = layer, r->TipoLinea = tipoLinea, r->Colore = colore;
    r->Congelato = congelato, r->Selezionato = selezionato, r->Top = top, r->Gruppo = gruppo, r->Undo = gruppoUndo;
    return r;
}

}  // namespace

// Solves the circle equation e² + n² + D·e + f·n + F = 0 for the three points; the centre is
// (-D/2, -f/2). For (4,6), (5,-1) and (-4,2), d is 60, k is 26 and f is -4, which gives the centre
// (1,2). On false, ce and cn keep the values they came with.
bool CentroCerchioTrePunti(double e1, double n1, double e2, double n2, double e3, double n3, double &ce, double &cn)
{
    // The comparisons are exact, without tolerance. e1 == e2 would make the division for ce fail;
    // the other pairs are refused as well, so a right triangle with sides along the axes gives no
    // centre.
    if (e1 == e2 || e1 == e3 || e2 == e3 || n1 == n2 || n1 == n3 || n2 == n3)
        return false;
    const double d = (e3 - e1) * (n2 - n1) - (n3 - n1) * (e2 - e1);
    // d is twice the signed area of the triangle, 0 for collinear points, and f is divided by it.
    if (d == 0)
        return false;
    const double k = e1 * e1 + n1 * n1 - e2 * e2 - n2 * n2;
    const double f = ((e2 - e1) * (e3 * e3 + n3 * n3 - e1 * e1 - n1 * n1) + (e3 - e1) * k) / d;
    cn = -f / 2;
    ce = -(k - (n2 - n1) * f) / (2 * (e2 - e1));
    return true;
}

int CreaEntitaArcoDaPunti(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore,
                          double ce, double cn, double cq, double eRaggio, double nRaggio, double eInizio,
                          double nInizio, double eFine, double nFine, std::int16_t Congelato,
                          std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo)
{
    auto r = testata(QChar(entita::Arco), Layer, TipoLinea, Colore, Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    r->Est1 = ce, r->Nord1 = cn, r->Quota1 = cq;
    // The start and end points give only directions, so they need not lie on the arc.
    r->Val1 = Distanza2D(ce, cn, eRaggio, nRaggio);
    r->Ang1 = AngoloDirezione(ce, cn, eInizio, nInizio, ctx.TolleranzaGeometrica);
    r->Ang2 = AngoloDirezione(ce, cn, eFine, nFine, ctx.TolleranzaGeometrica);
    // Keeps the end past the start, so the arc runs counter-clockwise: a start of 3π/2 with an end
    // of π/2 stores 5π/2.
    if (r->Ang2 <= r->Ang1)
        r->Ang2 += kDuePi;
    return accoda(ctx, std::move(r), &AggiornaEstensioneArco, CodiceComando, GruppoUndo);
}

int CreaEntitaArco(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore, double ce,
                   double cn, double cq, double raggio, double inizio, double fine, std::int16_t Congelato,
                   std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo)
{
    auto r = testata(QChar(entita::Arco), Layer, TipoLinea, Colore, Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    r->Est1 = ce, r->Nord1 = cn, r->Quota1 = cq;
    r->Val1 = raggio;
    // Unlike in CreaEntitaArcoDaPunti, the end is not raised past the start here; the caller gives
    // the angles in the form to be stored.
    r->Ang1 = inizio;
    r->Ang2 = fine;
    return accoda(ctx, std::move(r), &AggiornaEstensioneArco, CodiceComando, GruppoUndo);
}

int CreaEntitaCerchio(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore, double ce,
                      double cn, double cq, double ep, double np, double qp, std::int16_t Congelato,
                      std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo)
{
    auto r = testata(QChar(entita::Cerchio), Layer, TipoLinea, Colore, Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    r->Est1 = ce, r->Nord1 = cn, r->Quota1 = cq;
    r->Est2 = ep, r->Nord2 = np, r->Quota2 = qp;
    // The radius is a plan distance, so qp has no part in it: centre (0,0) and point (3,4) give 5.
    // Val1 and the second point describe the same radius and must change together.
    r->Val1 = Distanza2D(ce, cn, ep, np);
    return accoda(ctx, std::move(r), &AggiornaEstensioneCerchio, CodiceComando, GruppoUndo);
}

int CreaEntitaCerchioTrePunti(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore,
                              const Punto3D &p1, const Punto3D &p2, const Punto3D &p3, std::int16_t Congelato,
                              std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo)
{
    double ce = 0, cn = 0;
    if (!CentroCerchioTrePunti(p1.Est, p1.Nord, p2.Est, p2.Nord, p3.Est, p3.Nord, ce, cn))
        return -1;
    // The second point is the one on the circle and keeps its own height, while the centre takes
    // that of the first.
    return CreaEntitaCerchio(ctx, Layer, TipoLinea, Colore, ce, cn, p1.Quota, p2.Est, p2.Nord, p2.Quota, Congelato,
                             Selezionato, Top, Gruppo, CodiceComando, GruppoUndo);
}

void DisegnaCerchioTrePunti(Bersaglio &b, int modo, int tipoLinea, int layer, const Punto3D &p1, const Punto3D &p2,
                            const Punto3D &p3)
{
    double ce = 0, cn = 0;
    // Uses the same centre and the same second point as CreaEntitaCerchioTrePunti, so the drawn
    // circle has the plan geometry of the entity made from these points.
    if (CentroCerchioTrePunti(p1.Est, p1.Nord, p2.Est, p2.Nord, p3.Est, p3.Nord, ce, cn))
        DisegnaCerchio(b, modo, tipoLinea, layer, ce, cn, p2.Est, p2.Nord);
}

int CreaEntitaTesto(ContestoDisegno &ctx, const QString &testo, int stile, std::int64_t Layer, double eInserimento,
                    double nInserimento, double qInserimento, double eAltezza, double nAltezza, double qAltezza,
                    double angolo, double fattoreLarghezza, std::int64_t Colore, std::int16_t Congelato,
                    std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo)
{
    // The style index travels in the line type argument of testata.
    auto r = testata(QChar(entita::Testo), Layer, stile, Colore, Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    r->Testo = testo;
    r->Est1 = eInserimento, r->Nord1 = nInserimento, r->Quota1 = qInserimento;
    r->Est2 = eAltezza, r->Nord2 = nAltezza, r->Quota2 = qAltezza;
    r->Val1 = Distanza2D(eInserimento, nInserimento, eAltezza, nAltezza);
    r->Val2 = fattoreLarghezza;
    // The angle is stored as given and is not derived from the height point, which serves only for
    // the height.
    r->Ang1 = angolo;
    return accoda(ctx, std::move(r), &AggiornaEstensioneTesto, CodiceComando, GruppoUndo);
}

int CreaEntitaPunto(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, std::int16_t Congelato, double Est,
                    double Nord, double Quota, std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando,
                    int GruppoUndo)
{
    // A point takes no line type from the caller; its record gets a fixed -1.
    auto r = testata(QChar(entita::Punto), Layer, -1, Colore, Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    r->Est1 = Est, r->Nord1 = Nord, r->Quota1 = Quota;
    return accoda(ctx, std::move(r), AggiornaEstensionePunto, CodiceComando, GruppoUndo);
}

}  // namespace cad
