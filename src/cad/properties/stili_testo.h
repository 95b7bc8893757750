#pragma once
// Text styles: the rows of the style list, the checks of the style dialog, the font a confirmed
// dialog gives and the loading of one more stroke font.

#include "cad/geometry/contesto_disegno.h"

#include <optional>

namespace cad {

// The header and the row of a style: name in 10 characters, font name in 20, height and width
// factor right-aligned in 9 (the drawing's length decimals).
QString IntestazioneStili();
QString RigaStile(const ContestoDisegno &ctx, const InfoStile &stile);
// The Windows font name, or the file name of a stroke font; empty for a font that is not there.
QString NomeFonte(const ContestoDisegno &ctx, int fonte);

// The font of the dialog's choice (row indexes, -1 none): the stroke font when one is chosen,
// else the Windows font; with neither the first font, never 0 (which names none).
int FonteScelta(const ContestoDisegno &ctx, int vettoriale, int windows);

// The dialog's name check: refused, with its message, when another style has it or it is empty.
// `modificato` is the index of the style being modified, -1 for a new one.
bool NomeStileAccettato(const std::vector<InfoStile> &stili, const QString &nome, int modificato);
// Height: a number, 0 or more. Width factor: a number greater than 0.
std::optional<double> LeggiAltezzaTesto(const QString &testo);
std::optional<double> LeggiFattoreLarghezza(const QString &testo);

// Loads the stroke font file (its path in upper case) unless it is already loaded ("La fonte %s
// è già caricata"); true when a font was added.
bool CaricaFonteTratto(ContestoDisegno &ctx, const QString &file);

}  // namespace cad
