// The inquiries of coordinates, distance and area: the points are kept in world coordinates and
// measured in user coordinates; directions are in gon whatever the angle unit.

#include "cad/commands/comandi_modifica.h"

#include "cad/base/messaggi.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/selection/selezione.h"

#include <cmath>
#include <numbers>

namespace cad {

using namespace stato_modifica;

namespace {

// A full turn of 2 pi comes out as 400 gon, so a right angle, pi/2, reads 100.
double gonInterrogazione(double radianti) { return radianti * 200 / std::numbers::pi; }

}  // namespace

// Without a target the inquiry still runs and reports, and only the trace between the points is
// left out.
void ComandiModifica::tratteggiato(Bersaglio *b, const Punto3D &a, const Punto3D &c)
{
    if (!b)
        return;
    ImpostaColoreDisegno(*b, kColoreBianco, ctx_.LayerCorrente);
    DisegnaSegmento(*b, PennaCopia, tipo_linea::Punteggiata, ctx_.LayerCorrente, 0, c.Est, c.Nord, a.Est, a.Nord);
}

// Reports the area when at least two points were taken, otherwise just tells that the inquiry was
// dropped. The state code is tested before fine() sets it to 0, and the points are cleared only
// after area() has read them.
int ComandiModifica::annullaPassi(Bersaglio *b, bool deseleziona)
{
    if (stato().Codice == AreaPunti && puntiInterrogazione_.size() >= 2)
        area();
    else
        scrivi(QStringLiteral("- Annullato -"));
    (void)b;
    puntiInterrogazione_.clear();
    if (deseleziona)
        DeselezionaTutto(ctx_, false);
    return fine();
}

// One point, clicked or typed, moves the inquiry on. Coordinates keep their state, so further
// points can be asked for; a distance ends at its second point; an area goes on until the right
// button or Esc.
int ComandiModifica::puntoInterrogazione(const Punto3D &p, Bersaglio *b)
{
    DatiComando &c = stato();
    switch (c.Codice) {
    case Coordinate: coordinate(p); return 0;
    case Distanza:
        if (c.Passo == 0) {
            puntiInterrogazione_ = {p};
            c.PrimoPunto = p;
            c.Passo = 1;
            scrivi(QStringLiteral("DISTANZA TRA PUNTI - Immettere il punto finale:"));
            return 0;
        }
        // The list now holds just the start and the end, which distanza() reads as front and back,
        // so it is emptied only after that call.
        puntiInterrogazione_.push_back(p);
        tratteggiato(b, puntiInterrogazione_.front(), p);
        distanza(b);
        puntiInterrogazione_.clear();
        DeselezionaTutto(ctx_, false);
        return fine();
    default:
        // Step 0 is the start of a new area, so points left from an earlier inquiry must not enter
        // the sum.
        if (c.Passo == 0)
            puntiInterrogazione_.clear();
        if (!puntiInterrogazione_.empty())
            tratteggiato(b, puntiInterrogazione_.back(), p);
        puntiInterrogazione_.push_back(p);
        ++c.Passo;
        // The step counts the points taken, so after the first one the prompt asks for point 2.
        scrivi(QStringLiteral("AREA TRA PUNTI - Immettere il punto %1:").arg(c.Passo + 1));
        return 0;
    }
}

void ComandiModifica::coordinate(const Punto3D &p)
{
    const Punto3D u = PuntoUtente(ctx_, p);
    scrivi(QStringLiteral("Coordinate ") + AssiCoordinate(ctx_) + QStringLiteral("= ")
           + TestoCoordinate(ctx_.Impostazioni, u.Est, u.Nord, u.Quota));
}

void ComandiModifica::distanza(Bersaglio *)
{
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    const Punto3D a = PuntoUtente(ctx_, puntiInterrogazione_.front()), c = PuntoUtente(ctx_, puntiInterrogazione_.back());
    const double de = c.Est - a.Est, dn = c.Nord - a.Nord, dq = c.Quota - a.Quota;
    // With deltas 3, 4 and 12 the plan distance is 5 and the slope distance 13.
    const double piana = std::hypot(de, dn), inclinata = std::hypot(piana, dq);
    const auto l = [&imp](double v) { return TestoFisso(v, imp.DecimaliCoordinate); };
    const auto g = [&imp](double v) { return TestoFisso(gonInterrogazione(v), imp.DecimaliAngoli); };
    ctx_.Messaggi.ScriviMessaggio(QString());
    scrivi(QStringLiteral("Coordinate ") + AssiCoordinate(ctx_) + QStringLiteral("   ")
           + TestoCoordinate(imp, a.Est, a.Nord, a.Quota) + QStringLiteral(" - ") + TestoCoordinate(imp, c.Est, c.Nord, c.Quota));
    scrivi(QStringLiteral("Delta Est= %1   Delta Nord= %2   Delta Quota= %3").arg(l(de), l(dn), l(dq)));
    // The azimuth from north towards east, the zenith angle from the upward vertical.
    const double azimut = AngoloDirezioneEsatto(0, 0, de, dn), zenit = AngoloDirezioneEsatto(0, 0, piana, dq);
    // The zenith angle takes the plan length as the east and the height difference as the north,
    // so two points at the same height read 100 gon.
    scrivi(QStringLiteral("Direzione E/N (azimut)= %1  Inclinazione (zenith)= %2").arg(g(azimut), g(zenit)));
    scrivi(QStringLiteral("Distanza piana= %1  Distanza inclinata= %2").arg(l(piana), l(inclinata)));
}

// Needs at least one point, as it reads both ends of the list; annullaPassi calls it from two up.
// The area wraps from the last point to the first, while the perimeters add just the sides drawn.
// For (0,0), (10,0), (10,10), (0,10) the double area is 200, the area 100 and the perimeter 30.
void ComandiModifica::area()
{
    std::vector<Punto3D> p;
    for (const Punto3D &q : puntiInterrogazione_)
        p.push_back(PuntoUtente(ctx_, q));
    const std::size_t m = p.size();
    // The comparison is exact, so the figure is closed only when the last point repeats the first
    // in all three coordinates. The repeated point adds nothing to the area and is not counted as
    // a vertex.
    const bool chiusa = p.front().Est == p.back().Est && p.front().Nord == p.back().Nord && p.front().Quota == p.back().Quota;
    double doppia = 0, piano = 0, inQuota = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const Punto3D &a = p[i], &c = p[(i + 1) % m];
        doppia += (a.Nord + c.Nord) * (a.Est - c.Est);
        if (i + 1 < m) {
            const double l = std::hypot(a.Est - c.Est, a.Nord - c.Nord);
            piano += l;
            inQuota += std::hypot(l, a.Quota - c.Quota);
        }
    }
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    // With no height difference each slope length equals its plan length, so the two sums agree
    // exactly.
    const QString quota = piano == inQuota ? QStringLiteral("quota costante") : QStringLiteral("quota variabile");
    const int vertici = int(chiusa ? m - 1 : m);
    scrivi((chiusa ? QStringLiteral("Poligono a %1 con %2 vertici.") : QStringLiteral("Spezzata aperta a %1 con %2 vertici."))
               .arg(quota)
               .arg(vertici));
    scrivi(QStringLiteral("Perimetro piano= m. %1  Perimetro in quota= m. %2")
               .arg(TestoFisso(piano, imp.DecimaliCoordinate), TestoFisso(inQuota, imp.DecimaliCoordinate)));
    // The sign of the sum depends on the direction in which the points were taken, so it is
    // dropped.
    scrivi(QStringLiteral("Area= mq. %1").arg(TestoFisso(std::abs(doppia / 2), imp.DecimaliCoordinate)));
}

}  // namespace cad
