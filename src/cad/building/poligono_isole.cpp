#include "cad/building/poligono_isole.h"

#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/intersezioni.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace cad {

namespace {

constexpr double kTolleranzaPoligono = 1e-7;
constexpr double kPiPoligono = std::numbers::pi;

bool vicini(const RPVertex &a, const RPVertex &b, double tol) { return Distanza2D(a.X, a.Y, b.X, b.Y) < tol; }

// A crossing of the ray with its tag: +1 or -1 at a vertex whose side goes up or down from it, 0
// inside a side.
struct Incrocio {
    double X = 0, Y = 0;
    int Segno = 0;
};

}  // namespace

void CPolig::AddVertex(double x, double y, double z, const QString &SInfo)
{
    RPVertex v;
    v.X = x, v.Y = y, v.Z = z;
    v.SInfo = SInfo;
    Vert.push_back(std::move(v));
}

void CPolig::AddVertex2(double x, double y, double z, double DInfo, const QString &SInfo, const QString &STmp,
                        std::uint8_t Flag, int Color, std::int32_t LType)
{
    Vert.push_back({x, y, z, DInfo, SInfo, STmp, Color, LType, Flag});
}

int CPolig::AddIsleVertex(int PosIsle, double x, double y, double z, double DInfo, const QString &SInfo,
                          const QString &STmp, std::uint8_t Flag, int Color, std::int32_t LineT)
{
    if (PosIsle < 0 || PosIsle >= int(Isle.size())) {
        Isle.emplace_back();
        PosIsle = int(Isle.size()) - 1;
    }
    Isle[std::size_t(PosIsle)].AddVertex2(x, y, z, DInfo, SInfo, STmp, Flag, Color, LineT);
    return PosIsle;
}

void CPolig::Clear(bool ConIsole)
{
    Name.clear();
    Info.clear();
    Color = kColoreBianco;
    LineT = 0;
    Vert.clear();
    if (ConIsole)
        Isle.clear();
}

void CPolig::ClearOnlyIsle() { Isle.clear(); }

void CPolig::CopyTo(CPolig &Pol, bool ConIsole) const
{
    if (&Pol == this)
        return;
    Pol.Clear(ConIsole);
    Pol.Name = Name;
    Pol.Info = Info;
    Pol.Color = Color;
    Pol.LineT = LineT;
    Pol.Vert = Vert;
    if (ConIsole)
        Pol.Isle = Isle;
}

std::vector<RPVertex> CPolig::anello() const
{
    std::vector<RPVertex> a = Vert;
    if (a.size() >= 2 && !vicini(a.back(), a.front(), kTolleranzaPoligono))
        a.push_back(a.front());
    return a;
}

std::vector<RPVertex> CPolig::distinti() const
{
    std::vector<RPVertex> d = Vert;
    if (d.size() >= 2 && vicini(d.back(), d.front(), kTolleranzaPoligono))
        d.pop_back();
    return d;
}

void CPolig::Barycenter(double &x, double &y) const
{
    x = y = 0;
    const std::vector<RPVertex> d = distinti();
    if (d.empty())
        return;
    for (const RPVertex &v : d)
        x += v.X, y += v.Y;
    x /= double(d.size());
    y /= double(d.size());
}

void CPolig::Limits(double &XMin, double &YMin, double &XMax, double &YMax) const
{
    XMin = YMin = XMax = YMax = 0;
    const std::vector<RPVertex> d = distinti();
    if (d.empty())
        return;
    XMin = XMax = d.front().X;
    YMin = YMax = d.front().Y;
    for (const RPVertex &v : d) {
        XMin = std::min(XMin, v.X), XMax = std::max(XMax, v.X);
        YMin = std::min(YMin, v.Y), YMax = std::max(YMax, v.Y);
    }
}

void CPolig::Center(double &x, double &y) const
{
    double x1, y1, x2, y2;
    Limits(x1, y1, x2, y2);
    x = (x1 + x2) / 2;
    y = (y1 + y2) / 2;
}

std::uint8_t CPolig::Check(double Precision)
{
    double precisione = std::fabs(Precision);
    if (precisione < kTolleranzaPoligono)
        precisione = kTolleranzaPoligono;
    if (Vert.empty())
        return esito_poligono::SenzaVertici;
    if (Vert.size() < 3)
        return esito_poligono::PochiVertici;
    bool corretto = false;
    for (std::size_t i = 0; i + 1 < Vert.size();) {
        if (vicini(Vert[i], Vert[i + 1], precisione)) {
            Vert.erase(Vert.begin() + std::ptrdiff_t(i));
            corretto = true;
        } else {
            ++i;
        }
    }
    if (Distanza2D(Vert.back().X, Vert.back().Y, Vert.front().X, Vert.front().Y) > kTolleranzaPoligono) {
        const RPVertex &primo = Vert.front();
        AddVertex(primo.X, primo.Y, primo.Z, primo.SInfo);
        corretto = true;
    }
    if (Vert.size() <= 3)
        return esito_poligono::PochiVertici;
    for (CPolig &isola : Isle) {
        const std::uint8_t esito = isola.Check(precisione);
        if (esito > 9)
            return esito_poligono::IsolaNonValida;
        corretto = corretto || esito == esito_poligono::Corretto;
    }
    return corretto ? esito_poligono::Corretto : esito_poligono::Valido;
}

std::uint8_t CPolig::PntInside(double x, double y, bool ConIsole) const
{
    const std::vector<RPVertex> a = anello();
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        if (DistanzaPuntoSegmento(x, y, a[i].X, a[i].Y, a[i + 1].X, a[i + 1].Y, kTolleranzaPoligono) < kTolleranzaPoligono)
            return esito_poligono::SulBordo;
    std::vector<Incrocio> incroci;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        const RPVertex &p = a[i], &q = a[i + 1];
        PuntoPiano c;
        if (!IntersecaSegmentoRetta(c, x, y, 0, p.X, p.Y, q.X, q.Y, kTolleranzaPoligono) || c.Est < x)
            continue;
        Incrocio nuovo{c.Est, c.Nord, 0};
        // At a vertex the tag says whether the side leaves it upwards or downwards.
        const RPVertex *altro = nullptr;
        if (Distanza2D(c.Est, c.Nord, p.X, p.Y) < kTolleranzaPoligono)
            altro = &q;
        else if (Distanza2D(c.Est, c.Nord, q.X, q.Y) < kTolleranzaPoligono)
            altro = &p;
        if (altro)
            nuovo.Segno = altro->Y > c.Nord ? 1 : (altro->Y < c.Nord ? -1 : 0);
        const auto uguale = std::find_if(incroci.begin(), incroci.end(), [&](const Incrocio &v) {
            return Distanza2D(v.X, v.Y, nuovo.X, nuovo.Y) < kTolleranzaPoligono;
        });
        if (uguale == incroci.end())
            incroci.push_back(nuovo);
        else if (altro && uguale->Segno == nuovo.Segno)
            incroci.erase(uguale);  // the ray grazes a peak: no crossing
    }
    if (incroci.size() % 2 == 0)
        return esito_poligono::Esterno;
    if (ConIsole)
        for (const CPolig &isola : Isle)
            if (isola.PntInside(x, y, false) == esito_poligono::Interno)
                return esito_poligono::Esterno;
    return esito_poligono::Interno;
}

double CPolig::PntDistance(double x, double y) const
{
    if (Vert.size() < 2)
        return std::numeric_limits<double>::max();
    const std::vector<RPVertex> a = anello();
    double minima = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        minima = std::min(minima, DistanzaPuntoSegmento(x, y, a[i].X, a[i].Y, a[i + 1].X, a[i + 1].Y, kTolleranzaPoligono));
    return minima;
}

bool CPolig::PntGetInt(double &x, double &y, bool ConIsle, double DistMin) const
{
    if (Vert.size() <= 2)
        return false;
    const auto interno = [&](double cx, double cy) {
        x = cx, y = cy;
        return PntInside(cx, cy, ConIsle) == esito_poligono::Interno;
    };
    const auto lontano = [&](double cx, double cy) { return interno(cx, cy) && PntDistance(cx, cy) > DistMin; };
    double cx, cy, bx, by;
    Center(cx, cy);
    if (lontano(cx, cy))
        return true;
    Barycenter(bx, by);
    if (lontano(bx, by))
        return true;
    const std::vector<RPVertex> d = distinti();
    for (const RPVertex &v : d)
        if (lontano((bx + v.X) / 2, (by + v.Y) / 2))
            return true;
    const std::vector<RPVertex> a = anello();
    const auto baricentro = [&](std::size_t i, bool distanza) {
        const double tx = (a[i].X + a[i + 1].X + a[i + 2].X) / 3, ty = (a[i].Y + a[i + 1].Y + a[i + 2].Y) / 3;
        return distanza ? lontano(tx, ty) : interno(tx, ty);
    };
    // Corners that turn enough between sides long enough hold their triangle's centroid inside.
    for (std::size_t i = 0; i + 2 < a.size(); ++i) {
        const double d1 = AngoloDirezione(a[i].X, a[i].Y, a[i + 1].X, a[i + 1].Y);
        const double d2 = AngoloDirezione(a[i + 1].X, a[i + 1].Y, a[i + 2].X, a[i + 2].Y);
        double svolta = d2 - d1;
        if (svolta > kPiPoligono)
            svolta = 2 * kPiPoligono - svolta;
        const double lato = std::max(Distanza2D(a[i].X, a[i].Y, a[i + 1].X, a[i + 1].Y),
                                     Distanza2D(a[i + 1].X, a[i + 1].Y, a[i + 2].X, a[i + 2].Y));
        if (svolta > kPiPoligono / 8 && lato > 2 && baricentro(i, true))
            return true;
    }
    for (std::size_t i = 0; i + 2 < a.size(); ++i)
        if (baricentro(i, false))
            return true;
    if (ConIsle)
        for (const RPVertex &v : d)
            for (const CPolig &isola : Isle)
                for (const RPVertex &w : isola.Vert)
                    if (interno((v.X + w.X) / 2, (v.Y + w.Y) / 2))
                        return true;
    return false;
}

bool CPolig::ClockWise() const
{
    if (Vert.size() <= 3)
        return false;
    CPolig pulito;
    CopyTo(pulito, false);
    pulito.Check(0);
    double x = 0, y = 0;
    pulito.PntGetInt(x, y, false, 0);
    // The sweep seen from inside: clockwise steps count positive.
    const std::vector<RPVertex> a = anello();
    double somma = 0;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        double passo = AngoloDirezione(x, y, a[i + 1].X, a[i + 1].Y) - AngoloDirezione(x, y, a[i].X, a[i].Y);
        if (passo > kPiPoligono)
            passo -= 2 * kPiPoligono;
        else if (passo <= -kPiPoligono)
            passo += 2 * kPiPoligono;
        somma -= passo;
    }
    return somma > 0;
}

}  // namespace cad
