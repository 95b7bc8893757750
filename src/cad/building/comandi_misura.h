#pragma once
// The measurement commands: rooms, structures, elevations (areas) and wall faces and walls
// (polylines). Each prepares the drawing so that the outline stands out (a layer of its kind, a
// colour that changes at every measure, a fixed hatch) and tells which outline input to start;
// the drawing window collects the outline in the kind's state and opens the kind's data window.

#include "cad/geometry/contesto_disegno.h"

#include <QString>
#include <optional>
#include <vector>

namespace cad {

namespace stato_misura {
inline constexpr int Vani = 4000, Strutture = 4006, Prospetti = 4007, Pareti = 4010, Muri = 4011;
}

// The ways an area's outline is entered.
enum class MetodoArea { PuntoPunto = 0, Diagonale = 1, Polilinee = 2, PuntoInterno = 3 };

// The program's measurement values: they start at 0 with the program and are not stored.
struct StatoMisure {
    int Metodo = 0;          // MetodoArea
    int LayerMuri = 0;       // the walls layer of the inside point; -1 when its picker was cancelled
    int ContatoreVani = 0;   // +29 at every room
    int ContatoreStrutture = 0, ContatoreProspetti = 0;  // +45
    int ContatoreMuri = 0;   // +45 at every wall face or wall: one counter for both
};

// The outline input a measurement command starts.
enum class InputContorno { Nessuno, Area, Diagonale, Polilinea };

bool StatoMisuraArea(int stato);   // rooms, structures, elevations
bool StatoMisuraMuri(int stato);   // wall faces, walls
bool StatoMisura(int stato);
QString LayerMisura(int stato);    // "VANI", "STRUTTURE", "PROSPETTI", "PARETI", "MURI"; empty otherwise

// Whether a click in a measurement state (the five kinds and the survey of horizontal structures,
// layer "LEGGE10") shows the quick menu's first item: some selected entity lies on the state's
// layer, and for wall faces and walls it is an area. A layer missing from the layer list or at its
// position 0 holds nothing that counts. False for any other state.
bool PrimaVoceMenuMisura(const ContestoDisegno &ctx, int stato);

// The drawing colour of a measure (a Windows colour value, red in the low byte), c being the
// kind's counter after its advance.
int ColoreMisura(int stato, int contatore);

inline constexpr int kColoreLayerMisura = 8421504;  // grey
inline constexpr int kTratteggioMisura = 34;
inline constexpr double kScalaTratteggioMisura = 0.2;

// Hatch, colour and layer of the measure of the state; answers the outline input to start (the
// caller starts it and then puts the command state at `stato`).
InputContorno PreparaMisura(ContestoDisegno &ctx, StatoMisure &misure, int stato);

// The start of the outline by the diagonal: the first-corner prompt, the area state with no
// point, a new undo step. The running command must be cancelled first.
void AvviaAreaDiagonale(ContestoDisegno &ctx);
// A corner of the diagonal (drawing coordinates, snapped): the first is stored, the second makes
// the area (selected for the survey). Answers the head of the area made, -1 after the first.
int PuntoAreaDiagonale(ContestoDisegno &ctx, const Punto3D &punto, bool selezionata);

}  // namespace cad

namespace cad {

// The click states of the measures by points that the drawing window serves with the least
// behaviour: a measure point (2001), a measure text's point (2010 to 2018), the points of a
// measure (2050 to 2066) and the outline by the midpoints of pairs of clicks (4001).
namespace stato_misura {
inline constexpr int Punto = 2001, TestoPrimo = 2010, TestoUltimo = 2018, PuntiPrimo = 2050, PuntiUltimo = 2066,
                     PuntiMedi = 4001;
}

// The point measures: the left button echoes the point and counts it; the right ends the state.
// Answers whether the state ended.
bool ClicMisuraPunto(ContestoDisegno &ctx, const Punto3D &punto, int pulsante);

// The outline by midpoints: every second click of a pair gives a vertex in the middle of the
// pair; the right button makes the area of the vertices (three at least) and ends the state.
// Answers the head of the area made, -1 otherwise.
struct PuntiMediMisura {
    std::vector<Punto3D> Vertici;
    std::optional<Punto3D> PrimoDellaCoppia;
};
int ClicMisuraPuntiMedi(ContestoDisegno &ctx, PuntiMediMisura &misura, const Punto3D &punto, int pulsante);

}  // namespace cad
