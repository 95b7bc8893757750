/*
 * Turns a Model into the bytes of an RTF document, in two passes over the same content. The
 * constructor walks header, footer and body to gather fonts and colours, because RTF wants both
 * tables ahead of the text that refers to them by number. run() then writes the tables, the page
 * setup and the three parts, where items() hands paragraphs to paragraph() and tables to table(),
 * which calls items() again for the contents of its cells. Both passes get their numbers from
 * fontIndex() and colorIndex(), so whatever the second pass uses has to be collected in the first.
 */
#include "platform/richtext/rtf.h"

#include "platform/richtext/code_page.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace richtext {

namespace {

// Serves one call of run(), since out_ is not cleared; the model is kept by reference and must
// outlive the writer.
class Writer {
public:
    explicit Writer(const Model &m) : model_(m)
    {
        // Must come before the calls of collect(), so that the default font takes index 0, the
        // number the header names.
        fontIndex(CharStyle().font);  // \deff0
        collect(m.header);
        collect(m.footer);
        collect(m.body);
    }

    QByteArray run()
    {
        out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (size_t i = 0; i < fonts_.size(); ++i) {
            const bool symbol = fonts_[i].compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
            out_ += "{\\f" + QByteArray::number(qsizetype(i)) + (symbol ? "\\ftech\\fcharset2 " : "\\fnil\\fcharset0 ");
            text(fonts_[i]);
            out_ += ";}";
        }
        // The lone semicolon is entry 0, the automatic colour, so the first element of colors_ is
        // entry 1, as colorIndex() counts.
        out_ += "}\n{\\colortbl;";
        for (const QColor &c : colors_)
            out_ += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                    + QByteArray::number(c.blue()) + ";";
        out_ += "}\n";
        const PageSetup &p = model_.page;
        out_ += "\\paperw" + QByteArray::number(p.width) + "\\paperh" + QByteArray::number(p.height) + "\\margl"
                + QByteArray::number(p.left) + "\\margr" + QByteArray::number(p.right) + "\\margt"
                + QByteArray::number(p.top) + "\\margb" + QByteArray::number(p.bottom);
        if (p.width > p.height)
            out_ += "\\landscape";
        out_ += "\n";
        if (!model_.header.empty()) {
            out_ += "{\\header\n";
            items(model_.header, 0);
            out_ += "}\n";
        }
        if (!model_.footer.empty()) {
            out_ += "{\\footer\n";
            items(model_.footer, 0);
            out_ += "}\n";
        }
        items(model_.body, 0);
        out_ += "}\n";
        return out_;
    }

private:
    // --- tables of fonts and colours ---------------------------------------------------------

    void collect(const std::vector<Item> &items)
    {
        for (const Item &item : items) {
            if (item.isTable()) {
                for (const Row &row : item.table->rows)
                    for (const Cell &cell : row.cells) {
                        // The fill has to be known now: rowDefinition() asks for its number after
                        // the colour table has been written.
                        colorIndex(cell.style.background);
                        collect(cell.content);
                    }
                continue;
            }
            style(item.paragraph.mark);
            for (const Run &r : item.paragraph.runs)
                style(r.style);
        }
    }

    void style(const CharStyle &s)
    {
        fontIndex(s.font);
        colorIndex(s.color);
        colorIndex(s.background);
    }

    // Finds the font by exact, case-sensitive comparison or appends it, and returns its position,
    // which is the number after \f. An append during run() would give a number the font table
    // lacks.
    int fontIndex(const QString &font)
    {
        const auto it = std::find(fonts_.begin(), fonts_.end(), font);
        if (it != fonts_.end())
            return int(it - fonts_.begin());
        fonts_.push_back(font);
        return int(fonts_.size()) - 1;
    }

    // 0 is the automatic colour.
    int colorIndex(const QColor &c)
    {
        if (!c.isValid())
            return 0;
        // RTF colours have no opacity, so alpha is dropped and two colours that differ only there
        // share an entry.
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        for (size_t i = 0; i < colors_.size(); ++i)
            if ((colors_[i].rgb() & 0xFFFFFF) == rgb)
                return int(i) + 1;
        colors_.push_back(QColor::fromRgb(rgb));
        return int(colors_.size());
    }

    // --- text ---------------------------------------------------------------------------

    void text(const QString &t)
    {
        for (QChar c : t) {
            const char16_t u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out_ += '\\';
                out_ += char(u);
            } else if (u == '\t') {
                out_ += "\\tab ";
            } else if (u == QChar::LineSeparator) {
                out_ += "\\line ";
            } else if (u == 0x00A0) {
                out_ += "\\~";
            } else if (u < 0x20) {
                // control characters carry nothing
            } else if (u < 0x80) {
                out_ += char(u);
            } else {
                const int ansi = toCp1252(c);
                out_ += "\\u" + QByteArray::number(int(int16_t(u))) + ' ';
                if (ansi >= 0) {
                    out_ += "\\'" + QByteArray::number(ansi, 16).rightJustified(2, '0');
                } else {
                    out_ += '?';
                }
            }
        }
    }

    // Expects \plain to have been written before it, as what is off or unset is left out. The
    // result ends in a control word, so callers add a space before any text.
    QByteArray charProps(const CharStyle &s)
    {
        // \fs counts half points: 10.5 points become 21, and sizes below 1 point are raised to 2
        // half points.
        QByteArray p = "\\f" + QByteArray::number(fontIndex(s.font)) + "\\fs"
                       + QByteArray::number(qRound(std::max(1.0, s.points) * 2));
        if (s.bold)
            p += "\\b";
        if (s.italic)
            p += "\\i";
        if (s.underline)
            p += "\\ul";
        if (s.strike)
            p += "\\strike";
        if (s.vertical > 0)
            p += "\\super";
        if (s.vertical < 0)
            p += "\\sub";
        if (s.color.isValid())
            p += "\\cf" + QByteArray::number(colorIndex(s.color));
        if (s.background.isValid())
            p += "\\chcbpat" + QByteArray::number(colorIndex(s.background));
        return p;
    }

    // --- paragraphs and tables -----------------------------------------------------------

    // The items of the body (level 0) or of a cell of a table at `level`; a cell's last
    // paragraph ends with the cell's end.
    void items(const std::vector<Item> &items, int level, bool tableBreak = false)
    {
        bool previousTable = false;
        for (size_t i = 0; i < items.size(); ++i) {
            const Item &item = items[i];
            const bool last = i + 1 == items.size();
            if (item.isTable()) {
                if (previousTable)  // two tables in a row would read as one
                    paragraph(Paragraph(), level, false, false);
                table(*item.table, level + 1);
                previousTable = true;
                if (last && level > 0)  // a cell ends with a paragraph
                    paragraph(Paragraph(), level, true, false);
                continue;
            }
            paragraph(item.paragraph, level, last && level > 0, tableBreak && i == 0);
            previousTable = false;
        }
        // An empty cell still needs its end mark, which the filler paragraph brings; an empty body
        // writes nothing.
        if (items.empty() && level > 0)
            paragraph(Paragraph(), level, true, tableBreak);
    }

    void paragraph(const Paragraph &p, int level, bool endsCell, bool breakBefore)
    {
        const ParagraphStyle &s = p.style;
        // Resets paragraph and character properties, so nothing leaks from the paragraph before
        // and the zero values below can be left out.
        out_ += "\\pard\\plain";
        if (level > 0) {
            out_ += "\\intbl";
            if (level > 1)
                out_ += "\\itap" + QByteArray::number(level);
        }
        switch (s.alignment) {
        case Alignment::Left: out_ += "\\ql"; break;
        case Alignment::Right: out_ += "\\qr"; break;
        case Alignment::Center: out_ += "\\qc"; break;
        case Alignment::Justify: out_ += "\\qj"; break;
        }
        if (s.leftIndent)
            out_ += "\\li" + QByteArray::number(s.leftIndent);
        if (s.rightIndent)
            out_ += "\\ri" + QByteArray::number(s.rightIndent);
        if (s.firstIndent)
            out_ += "\\fi" + QByteArray::number(s.firstIndent);
        if (s.spaceBefore)
            out_ += "\\sb" + QByteArray::number(s.spaceBefore);
        if (s.spaceAfter)
            out_ += "\\sa" + QByteArray::number(s.spaceAfter);
        // breakBefore carries a table's page break, which arrives with the first paragraph of its
        // first cell.
        if (s.pageBreakBefore || breakBefore)
            out_ += "\\pagebb";
        out_ += charProps(p.mark) + ' ';
        for (const Run &r : p.runs)
            run(r);
        // At the end of a cell the cell mark takes the place of \par; with both, the cell would
        // show an extra empty paragraph.
        if (!endsCell)
            out_ += "\\par\n";
        else
            out_ += level > 1 ? "\\nestcell\n" : "\\cell\n";
    }

    void run(const Run &r)
    {
        if (!r.picture.isEmpty()) {
            picture(r);
            return;
        }
        if (r.field == Field::Page) {
            out_ += "{\\field{\\*\\fldinst PAGE }{\\fldrslt {\\plain" + charProps(r.style) + ' ';
            text(r.text);
            out_ += "}}}";
            return;
        }
        // A run is its own style only: nothing of the paragraph mark's, which the group inherits.
        out_ += "{\\plain" + charProps(r.style) + ' ';
        text(r.text);
        out_ += '}';
    }

    void picture(const Run &r)
    {
        const auto it = model_.pictures.find(r.picture);
        if (it == model_.pictures.end())
            return;
        const Picture &p = it->second;
        // Whatever is not marked jpeg is declared as PNG, so the model has to hold one of these
        // two formats.
        out_ += p.format == "jpeg" ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
        // The goal sizes are in twips. The line break ends the last control word before the hex
        // digits, which would otherwise extend its number.
        out_ += "\\picwgoal" + QByteArray::number(r.width) + "\\pichgoal" + QByteArray::number(r.height) + '\n';
        const QByteArray hex = p.data.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            out_ += hex.mid(i, 128) + '\n';
        out_ += '}';
    }

    // One cell of a written row, covering the columns from column up to, but not including, column
    // + span. Rows further down a vertical merge get a slot too, since RTF wants the merged cell
    // repeated in each.
    struct Slot {
        const Cell *cell;  // the cell that starts or continues here
        int column;
        int span;
        bool continued;    // a cell merged into the one above
    };

    void table(const Table &t, int level)
    {
        const int columns = t.columns();
        const int rows = int(t.rows.size());
        // Running sum of the widths, with at least 1 per column so that the right edges keep
        // rising: 1000, 0 and 2000 give 0, 1000, 1001, 3001.
        std::vector<int> edges(columns + 1, 0);
        for (int c = 0; c < columns; ++c)
            edges[c + 1] = edges[c] + std::max(1, t.widths[c]);
        // Which cell covers each position of the grid.
        std::vector<std::vector<const Cell *>> owner(rows, std::vector<const Cell *>(columns, nullptr));
        // Spans are cut at the grid, and where cells overlap the earlier one keeps the position.
        for (int r = 0; r < rows; ++r)
            for (const Cell &c : t.rows[r].cells)
                for (int rr = r; rr < std::min(rows, r + std::max(1, c.rowSpan)); ++rr)
                    for (int cc = c.column; cc < std::min(columns, c.column + std::max(1, c.columnSpan)); ++cc)
                        if (cc >= 0 && !owner[rr][cc])
                            owner[rr][cc] = &c;
        // Static, because slots hold pointers to it; it fills the positions no cell covers.
        static const Cell blank = [] {
            Cell c;
            c.style.padding = kDefaultPadding;
            return c;
        }();
        for (int r = 0; r < rows; ++r) {
            std::vector<Slot> entries;
            for (int c = 0; c < columns;) {
                const Cell *cell = owner[r][c];
                if (!cell) {
                    entries.push_back({&blank, c, 1, false});
                    ++c;
                    continue;
                }
                const int span = std::clamp(cell->columnSpan, 1, columns - c);
                // The grid repeats a cell's address in the rows it spans, so the start is the row
                // that itself holds the cell. One at column 1 with both spans 2 gives a slot at 1
                // with span 2 in two rows, the second continued.
                const bool starts = cell->column == c && r < rows
                                    && std::any_of(t.rows[r].cells.begin(), t.rows[r].cells.end(),
                                                   [&](const Cell &x) { return &x == cell; });
                entries.push_back({cell, c, span, !starts});
                c += span;
            }
            // An outermost row needs its definition ahead of the cells, while a nested row carries
            // it after them, in \nesttableprops.
            const QByteArray definition = rowDefinition(t, r, entries, edges);
            if (level == 1)
                out_ += definition;
            for (size_t k = 0; k < entries.size(); ++k) {
                const Slot &s = entries[k];
                // A merged slot still needs a cell mark of its own, or the cells after it would
                // shift left.
                if (s.continued)
                    paragraph(Paragraph(), level, true, false);
                else
                    items(s.cell->content, level, t.pageBreakBefore && r == 0 && k == 0);
            }
            if (level == 1)
                out_ += "\\row\n";
            else
                out_ += "{\\*\\nesttableprops" + definition + "\\nestrow}{\\nonesttables\\par}\n";
        }
    }

    QByteArray rowDefinition(const Table &t, int r, const std::vector<Slot> &entries, const std::vector<int> &edges)
    {
        (void)t;
        (void)r;
        QByteArray d = "\\trowd\\trgaph0\\trleft0";
        for (const Slot &s : entries) {
            const CellStyle &st = s.cell->style;
            if (s.cell->rowSpan > 1 && !s.continued)
                d += "\\clvmgf";
            if (s.continued)
                d += "\\clvmrg";
            if (st.vertical == VerticalAlignment::Center)
                d += "\\clvertalc";
            else if (st.vertical == VerticalAlignment::Bottom)
                d += "\\clvertalb";
            border(d, "\\clbrdrt", st.border.top);
            border(d, "\\clbrdrl", st.border.left);
            border(d, "\\clbrdrb", st.border.bottom);
            border(d, "\\clbrdrr", st.border.right);
            if (st.background.isValid())
                d += "\\clcbpat" + QByteArray::number(colorIndex(st.background));
            // Word reads \clpadl as the top padding and \clpadt as the left one.
            d += "\\clpadl" + QByteArray::number(st.padding.top) + "\\clpadfl3\\clpadt"
                 + QByteArray::number(st.padding.left) + "\\clpadft3\\clpadb" + QByteArray::number(st.padding.bottom)
                 + "\\clpadfb3\\clpadr" + QByteArray::number(st.padding.right) + "\\clpadfr3";
            // \cellx closes the cell's definition and gives its right edge, so it comes after the
            // other properties: a slot at 1 with span 2 ends at edges[3].
            d += "\\cellx" + QByteArray::number(edges[s.column + s.span]);
        }
        return d + '\n';
    }

    static void border(QByteArray &d, const char *side, int width)
    {
        if (width > 0)
            d += QByteArray(side) + "\\brdrs\\brdrw" + QByteArray::number(width);
    }

    const Model &model_;
    QByteArray out_;
    std::vector<QString> fonts_;
    std::vector<QColor> colors_;
};

} // namespace

QByteArray writeRtf(const Model &model)
{
    return Writer(model).run();
}

} // namespace richtext
