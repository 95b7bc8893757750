#pragma once
// The plane polygon of the building side: an outer ring of vertices with optional inner rings
// (islands), and what the room detection asks of it: clean-up and closing of the ring, point in
// polygon, distance from the border, an interior point and the turning sense. X is east, Y is
// north, in drawing units. A valid ring is closed (its last vertex a copy of the first); every
// operation also takes an unclosed ring as if its closing side were there.

#include "cad/base/liste_disegno.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace cad {

// Codes of Check and PntInside.
namespace esito_poligono {
inline constexpr std::uint8_t Valido = 1, Corretto = 2, PochiVertici = 10, SenzaVertici = 11, IsolaNonValida = 12;
inline constexpr std::uint8_t Esterno = 0, Interno = 1, SulBordo = 2;
}  // namespace esito_poligono

struct RPVertex {
    double X = 0, Y = 0, Z = 0;  // Z is carried, never used in the plane tests
    double DInfo = 0;
    QString SInfo;
    QString STmp;
    int Color = kColoreBianco;   // of the side that starts here
    std::int32_t LineT = 0;
    std::uint8_t Flag = 0;
};

class CPolig {
public:
    QString Name;
    QString Info;
    std::vector<RPVertex> Vert;  // the outer ring
    std::vector<CPolig> Isle;    // each island uses only its own Vert
    int Color = kColoreBianco;
    std::int32_t LineT = 0;

    void AddVertex(double x, double y, double z, const QString &SInfo = {});
    void AddVertex2(double x, double y, double z, double DInfo, const QString &SInfo, const QString &STmp,
                    std::uint8_t Flag, int Color, std::int32_t LType);
    // Appends to the island at the position; -1 or a position past the last makes a new island.
    // Answers the island's position.
    int AddIsleVertex(int PosIsle, double x, double y, double z, double DInfo, const QString &SInfo,
                      const QString &STmp, std::uint8_t Flag, int Color, std::int32_t LineT);
    void Clear(bool ConIsole);
    void ClearOnlyIsle();
    void CopyTo(CPolig &Pol, bool ConIsole) const;

    // True when the ring runs clockwise in the east-north plane; false with 3 vertices or fewer.
    bool ClockWise() const;
    // Over the vertices without the closing copy; all 0 for an empty polygon.
    void Barycenter(double &x, double &y) const;
    void Center(double &x, double &y) const;
    void Limits(double &XMin, double &YMin, double &XMax, double &YMax) const;

    // Deletes every vertex closer than the precision (at least 1e-7) to the next, closes the
    // ring and checks the islands: a code of esito_poligono.
    std::uint8_t Check(double Precision);
    // Outside, inside or on the border (within 1e-7); with ConIsole a point inside an island is
    // outside (on an island's border it stays inside).
    std::uint8_t PntInside(double x, double y, bool ConIsole) const;
    // The least distance to a side of the ring; the largest double with fewer than 2 vertices.
    double PntDistance(double x, double y) const;
    // A point strictly inside, farther than DistMin from the border where the candidate asks it;
    // each candidate is left in x, y.
    bool PntGetInt(double &x, double &y, bool ConIsle, double DistMin) const;

private:
    std::vector<RPVertex> anello() const;     // the ring with its closing side
    std::vector<RPVertex> distinti() const;   // the ring without its closing copy
};

}  // namespace cad
