#pragma once
// The north symbol of the plan: one reference to the block "^ORIENTAMENTO" on the layer of the
// same name; its rotation gives the direction of north.

#include "cad/geometry/contesto_disegno.h"

namespace cad {

inline constexpr const char *kBloccoOrientamento = "^ORIENTAMENTO";
inline constexpr const char *kDescrizioneOrientamento = "DIREZIONE ORIENTAMENTO";
inline constexpr const char *kLayerOrientamento = "^ORIENTAMENTO";
inline constexpr const char *kFileOrientamento = "ORIENTAMENTO.DXF";
inline constexpr int kColoreOrientamento = 0x808080;
inline constexpr int kStatoSimboloOrientamento = 1020;

// The index of the layer "^ORIENTAMENTO", made grey when missing.
int IndiceLayerOrientamento(ContestoDisegno &ctx);
// The first reference of the drawing to the block "^ORIENTAMENTO" (name trimmed, any case); -1.
int CercaSimboloOrientamento(const ContestoDisegno &ctx);
// The north direction in radians counter-clockwise from east: the symbol's rotation plus π/2,
// not reduced to a turn; 0 without the definition or the symbol. Sets ctx.SettoreNordCorrente to the
// sector of the direction, or -1.
double DirezioneNord(ContestoDisegno &ctx);

}  // namespace cad
