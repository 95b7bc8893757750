/*
 * Bounds paragraph length in two passes, one before the layout and one after it. The first pass
 * estimates from font metrics how many characters a box can show and deletes the tail beyond that,
 * so the layout never sees it. The second finds the last line that fits and puts the cut mark in
 * place of the rest. The block numbers returned by the first pass are the input of the second, so
 * no paragraph may be added or removed between the two.
 */
#include "platform/richtext/bounded_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace richtext {

namespace {

struct Measures {
    double narrowest;  // of the printable ASCII characters, the space among them
    double lineSpacing;
};

// Results are kept by font key for the life of the process, because each new font costs a scan of
// 95 characters. The table is shared by all calls without a lock, so calls must come from one
// thread at a time.
Measures measures(const QFont &font)
{
    static QHash<QString, Measures> known;
    const QString key = font.key();
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    const QFontMetricsF m(font);
    double narrowest = m.horizontalAdvance(QLatin1Char('M'));
    for (char16_t c = 0x20; c < 0x7F; ++c)
        narrowest = std::min(narrowest, m.horizontalAdvance(QChar(c)));
    // a face whose characters all have no width would allow no bound: a tenth of its height
    narrowest = std::max(narrowest, m.height() / 10);
    // A line spacing of at least 1 keeps the division in characterBound away from zero.
    const Measures found{narrowest, std::max(m.lineSpacing(), 1.0)};
    known.insert(key, found);
    return found;
}

// The smallest bound of the fonts the paragraph uses.
qsizetype paragraphBound(const QTextBlock &block, const QFont &base, double width, double height)
{
    // Stays -1 when the paragraph has no text fragment; the caller then leaves it uncut.
    qsizetype bound = -1;
    QHash<QString, bool> seen;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        // A fragment's format may name only some font properties; resolving against the base font
        // fills in the others.
        const QFont font = it.fragment().charFormat().font().resolve(base);
        if (seen.contains(font.key()))
            continue;
        seen.insert(font.key(), true);
        const qsizetype b = characterBound(font, width, height);
        bound = bound < 0 ? b : std::min(bound, b);
    }
    return bound;
}

// The height a paragraph has on a page: the page's text height less the paragraph's own spaces
// and, in a table's cell, the cell's padding and the table's borders and spacing.
double roomFor(const QTextBlock &block, double height)
{
    double room = height - block.blockFormat().topMargin() - block.blockFormat().bottomMargin();
    QTextCursor c(block);
    if (QTextTable *table = c.currentTable()) {
        const QTextTableCellFormat cell = table->cellAt(block.position()).format().toTableCellFormat();
        const QTextTableFormat f = table->format();
        room -= cell.topPadding() + cell.bottomPadding() + 2 * (f.border() + f.cellSpacing());
    }
    return std::max(room, 0.0);
}

} // namespace

qsizetype characterBound(const QFont &font, double width, double height)
{
    const Measures m = measures(font);
    // The added 1 counts a partly shown line or character, so the bound is never below 1. With
    // height 100 and spacing 15 there are 6 + 1 = 7 lines; with width 200 and narrowest 3 there
    // are 66 + 1 = 67 characters a line, so 469 in all.
    const double lines = std::floor(std::max(height, 0.0) / m.lineSpacing) + 1;
    const double perLine = std::floor(std::max(width, 0.0) / m.narrowest) + 1;
    // The cap keeps the result within int, to which cutLongParagraphs converts it.
    return qsizetype(std::min(lines * perLine, 1e9));
}

std::vector<int> cutLongParagraphs(QTextDocument &document, double width, double height)
{
    std::vector<int> cut;
    const QFont base = document.defaultFont();
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        // A block's length includes its paragraph end, which is not text.
        const qsizetype length = b.length() - 1;
        if (length <= 1)
            continue;
        const qsizetype bound = paragraphBound(b, base, width, height);
        if (bound < 0 || length <= bound)
            continue;
        QTextCursor c(&document);
        c.setPosition(b.position() + int(bound));
        // The selection stops before the paragraph end; removing that too would join the next
        // paragraph and shift the block numbers already collected.
        c.setPosition(b.position() + int(length), QTextCursor::KeepAnchor);
        c.removeSelectedText();
        cut.push_back(b.blockNumber());
    }
    return cut;
}

void markCuts(QTextDocument &document, const std::vector<int> &paragraphs, double height)
{
    for (const int number : paragraphs) {
        document.pageCount();  // lays out what changed since
        const QTextBlock b = document.findBlockByNumber(number);
        const QTextLayout *layout = b.isValid() ? b.layout() : nullptr;
        if (!layout || layout->lineCount() == 0)
            continue;
        const double room = roomFor(b, height);
        // The first line is kept even when it is taller than the room.
        int last = 0;
        while (last + 1 < layout->lineCount()) {
            const QTextLine next = layout->lineAt(last + 1);
            if (next.y() + next.height() > room)
                break;
            ++last;
        }
        const QTextLine line = layout->lineAt(last);
        const QString text = b.text();
        int end = line.textStart() + line.textLength();
        QTextCursor c(&document);
        const auto fits = [&](int upTo) {
            // A cursor reports the format of the character before it, so it must stand at least
            // one character into the line to read this line's font.
            c.setPosition(b.position() + std::max(upTo, line.textStart() + 1));
            const QFontMetricsF m(c.charFormat().font().resolve(document.defaultFont()));
            return m.horizontalAdvance(text.mid(line.textStart(), upTo - line.textStart()) + kCutMark) <= line.width();
        };
        // Drops one character at a time; if nothing fits, end reaches the line's start and only
        // the mark remains there.
        while (end > line.textStart() && !fits(end))
            --end;
        c.setPosition(b.position() + end);
        // Read before the selection grows, so the mark looks like the text it follows.
        const QTextCharFormat format = c.charFormat();
        c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        c.insertText(kCutMark, format);
    }
}

} // namespace richtext
