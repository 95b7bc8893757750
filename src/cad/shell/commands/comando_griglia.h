#pragma once
// The grid command (code 510): the lower-left and upper-right corners clicked (states 245 and
// 246), then the step typed (state 247). The corners take effect as picked; the step and CAD.INI
// [GRIGLIA] change only when a number is typed. The steps answer the cursor slot to show.

#include "cad/draw/primitive.h"
#include "cad/shell/commands/comando_pan.h"

namespace cad {

inline constexpr int kStatoGrigliaPrimoAngolo = 245, kStatoGrigliaSecondoAngolo = 246, kStatoGrigliaPasso = 247;

int ComandoImpostaGriglia(ContestoDisegno &ctx);
// Button 0 left, 1 right.
int ClicGriglia(ContestoDisegno &ctx, int x, int y, int pulsante, const AgganciaPunto &aggancia = {});
// Key 13 Enter with the command line's text, 27 Esc; the target takes the regeneration.
int TastoPassoGriglia(ContestoDisegno &ctx, Bersaglio *b, int tasto, const QString &testo);

}  // namespace cad
