#pragma once
// The regeneration cache: the strokes, texts, point symbols and fills that the entities produce,
// recorded once in world coordinates with their resolved colours, so that a regeneration (a pan,
// a zoom) replays them without walking the entities.

#include "cad/draw/canvas.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace cad {

struct Bersaglio;
struct FiguraTratteggio;

namespace rigenerazione {
// Riempimento names the entity of the drawing's list it fills (Font), RiempimentoFigura a figure of
// the cache's own (Font: its position in Figure), the fill of a block's hatch where a reference
// places it.
inline constexpr std::uint8_t Tratto = 1, Testo = 2, SimboloPunto = 3, Riempimento = 4, RiempimentoFigura = 5,
                              PuntoControllo = 10;
inline constexpr int Diretta = 0, DaCache = 1, Registrazione = 2;  // RigenerazioneVeloce
inline constexpr std::size_t Capacita = 100000;
}  // namespace rigenerazione

struct RFRigen {
    std::uint8_t Tipo = 0;
    std::int32_t Handle = 0;  // strokes: entity index of dotted and zero-length strokes, else 0
    std::int32_t Colore = 0;
    std::int32_t Font = 0;    // text style; point style; head index of a fill
    QString Formato;          // the text; the kind letter of a fill
    double X1 = 0, Y1 = 0, Z1 = 0;
    double X2 = 0, Y2 = 0, Z2 = 0;  // text: X2 height, Y2 angle; point symbol: X2 size
    StilePenna Stile = StilePenna::Continua;
    double Interlinea = 0;  // text: its MTEXT's line spacing (0: its font's line feed)
};

struct StatoRigenerazione {
    int Modo = rigenerazione::DaCache;  // CAD.INI [VARIE] Rigenera
    bool Costruita = false;             // the cache was filled at least once
    std::vector<RFRigen> Cache;
    std::vector<std::shared_ptr<const FiguraTratteggio>> Figure;  // emptied with the cache
    // Drawn over every regeneration onto a canvas (the axis icon of the user coordinate system).
    std::function<void(Bersaglio &)> Sopra;
    // Drawn first in every regeneration onto a canvas, under the entities (the raster pictures).
    std::function<void(Bersaglio &)> Sotto;
};

// Appends one record; a stroke is stored with the end of smaller east first.
void AggiungiElementoRigenerazione(StatoRigenerazione &stato, std::uint8_t tipo, StilePenna stile, std::int32_t handle,
                                   std::int32_t colore, std::int32_t font, const QString &testo, double x1, double y1,
                                   double z1, double x2, double y2, double z2);

}  // namespace cad
