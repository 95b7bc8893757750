#pragma once
// Paragraphs of a printed document kept to what one page can show, so that the layout of a text
// of any length takes bounded time: a paragraph longer than any box of the page's text area can
// hold is cut to that bound before the layout, and once laid out keeps the lines that fit in the
// page's text height, its last line ending in the cut mark. Shorter paragraphs stay as they are.

#include <QString>

#include <vector>

class QFont;
class QTextDocument;

namespace richtext {

inline const QString kCutMark = QStringLiteral(u"\u2026");

// An upper bound of the characters a box of the given size (layout units) can show in the font:
// its lines at the font's line spacing, each as long as the box is wide at the font's narrowest
// printable character (a character narrower than that, or of no width, counts as that wide).
qsizetype characterBound(const QFont &font, double width, double height);

// Cuts, before any layout, every paragraph longer than a box of the given size can show in the
// smallest font it uses; returns the numbers of the paragraphs cut, for markCuts.
std::vector<int> cutLongParagraphs(QTextDocument &document, double width, double height);

// Lays the document out and ends each paragraph cut with the lines that fit in `height`, the
// last of them shortened until the cut mark fits after it.
void markCuts(QTextDocument &document, const std::vector<int> &paragraphs, double height);

} // namespace richtext
