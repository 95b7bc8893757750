#pragma once
// The text renderer: a text of one or more lines (line feeds) at its insertion point (the left
// end of the first baseline), with a height, angle, width factor and text style, in a platform
// font or in one of the program's stroke fonts.

#include "cad/draw/primitive.h"

#include <QString>
#include <vector>

namespace cad {

// The platform face of a style whose font is negative; empty for a stroke font or an unknown one.
QString NomeFonteStile(const ContestoDisegno &ctx, const InfoStile &stile);
// The style of the index; the default style when there is none.
InfoStile StileTesto(const ContestoDisegno &ctx, int indice);

// Draws the text on the target's canvas or report page: the height is the plan distance from the
// insertion point to the height point. While the cache is recorded a platform-font text becomes
// one text record and a stroke-font text its strokes. Without a target the text is exploded: a
// platform-font text into one text per line, a stroke-font text into its strokes as lines (or,
// for a list of texts, into one copy); true when the text became new entities of that kind.
// A text of several lines lies as `impaginazione` says (Impaginazione of its record): each line
// by the justification, the insertion point staying the left end of the first line; an MTEXT's
// lines as far apart as its line spacing puts them, in either kind of font.
bool DisegnaTesto(Bersaglio &b, const QString &testo, int stile, bool punteggiato, double eInserimento,
                  double nInserimento, double eAltezza, double nAltezza, double angolo, double fattoreLarghezza,
                  double fattoreAltezza = 1, int handle = 0, const ImpaginazioneTesto &impaginazione = {});

// From one baseline to the next of a platform-font text of that height (its height factor
// `fattoreAltezza`): one height for the program's own texts (`interlinea` 0), the drawing files'
// spacing of the height drawn for an MTEXT's lines (`interlinea` its factor). A stroke font's
// lines lie as its line feed moves the pen (ACapoFonte with the same factor).
double PassoRigheTesto(double altezza, double interlinea, double fattoreAltezza = 1);

// The length of one line of a text along its baseline: the pen advance of a stroke font, the
// platform font's width (measured large and brought to the height, so that it does not depend on
// the view).
double LarghezzaRigaTesto(const ContestoDisegno &ctx, int stile, const QString &riga, double altezza,
                          double fattoreLarghezza);

// The text wrapped at a width along its baseline, as a text box of that width lays it out: each
// line broken at the last blank that lets it fit (a word wider than the box stays whole on a line
// of its own), the blanks at a break dropped, the line feeds of the text kept. A width of 0 or
// less wraps nothing.
QString AvvolgiTesto(const ContestoDisegno &ctx, int stile, const QString &testo, double altezza,
                     double fattoreLarghezza, double larghezza);

// Where each line of a text starts along its baseline from the left end of the first line, by
// the text's horizontal justification (the low half of its Allineamento: 1 and 4 centred, 2
// right, any other left): the lines of a centred text share their middle, those of a right one
// their right end. All zero for a text of one line or justified left.
std::vector<double> ScostamentiRighe(const ContestoDisegno &ctx, int stile, const QString &testo, double altezza,
                                     double fattoreLarghezza, int allineamento);

// From the alignment point of a justified text (horizontal 0 left, 1 centre, 2 right, 4 middle;
// vertical 0 baseline, 1 bottom, 2 middle, 3 top) to the left end of its baseline, along the
// text (`lungo`) and across it (`traverso`), for a line of that length and height.
void ScostamentoAllineamento(int orizzontale, int verticale, double larghezza, double altezza, double &lungo,
                             double &traverso);

}  // namespace cad
