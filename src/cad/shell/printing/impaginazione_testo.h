#pragma once
// The pages of a text print: at the start of every page the header (lines, picture, date and
// time, frame) and the footer (text, page number, separator), then the body: a plain text line
// by line, or a table. A table's first line begins with "§" and holds the number of column
// descriptors in its third field; each descriptor "§C§k§title;line 2§width§alignment§b§i§u§s"
// ("C" printed, "X" not), then rows ("§value 1§value 2...") and free lines
// ("text§alignment§b§i§u§s§size factor"). A line whose second character is "§" is a rule.

#include "cad/shell/printing/impostazioni_stampa_testo.h"
#include "platform/report/record.h"

#include <QDateTime>
#include <QSizeF>
#include <QStringList>

#include <vector>

namespace cad {

// The number of column descriptors a table's head line announces (trimmed); -1 for a plain text,
// or when that count is not a number.
int ContaColonne(const QStringList &testo);

// Lays the text out on pages of the paper size (mm). Throws report::Error, with the reason in
// Italian, for a picture that cannot be loaded, a size, distance, width, column number or
// decimal count that is not a number, or a head line announcing more descriptors than the text
// holds.
std::vector<report::PageRecord> ImpaginaTesto(const ImpostazioniStampaTesto &s, const QStringList &testo,
                                              const QSizeF &carta, const QDateTime &adesso);

// A pen width of the layout, given in printer pixels (taken at 300 per inch), in the report's
// tenths of a millimetre.
inline constexpr double PixelStampa(double pixel) { return pixel * 254.0 / 300.0; }

}  // namespace cad
