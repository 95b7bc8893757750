/*
 * Turns a Model into indented lines of text, and holds small helpers for page values, font names
 * and colours. dump() writes the page line and the section headings and passes header, footer and
 * body to one Dumper. Its items() sends each item to paragraph() or table(), and table() calls
 * items() again for the content of a cell, so nested tables simply come out deeper. All lines
 * gather in one list in document order and are joined at the end.
 */
#include "platform/richtext/model.h"

#include <QImage>
#include <QStringList>

namespace richtext {

namespace {

const char *alignmentName(Alignment a)
{
    switch (a) {
    case Alignment::Left: return "left";
    case Alignment::Right: return "right";
    case Alignment::Center: return "center";
    case Alignment::Justify: return "justify";
    }
    // Reached only by a value outside the enumeration. With no default label, compilers can warn
    // when a new alignment is not handled.
    return "?";
}

// Names only what is set, so a bold red run in the default font reads "Arial 10 bold color
// #FF0000". A new field of CharStyle must be added here, or two documents that differ in it give
// the same text.
QString styleText(const CharStyle &s)
{
    QString t = s.font + QLatin1Char(' ') + QString::number(s.points);
    if (s.bold)
        t += QStringLiteral(" bold");
    if (s.italic)
        t += QStringLiteral(" italic");
    if (s.underline)
        t += QStringLiteral(" underline");
    if (s.strike)
        t += QStringLiteral(" strike");
    if (s.vertical > 0)
        t += QStringLiteral(" superscript");
    if (s.vertical < 0)
        t += QStringLiteral(" subscript");
    if (s.color.isValid())
        t += QStringLiteral(" color ") + colorName(s.color);
    if (s.background.isValid())
        t += QStringLiteral(" background ") + colorName(s.background);
    return t;
}

// The order is top, right, bottom, left; the default padding reads "20 80 20 80".
QString sidesText(const Sides &s)
{
    return QStringLiteral("%1 %2 %3 %4").arg(s.top).arg(s.right).arg(s.bottom).arg(s.left);
}

QString quoted(const QString &text)
{
    QString t = text;
    // Backslashes come first. Done later, this step would also double the ones that the next
    // replacements add.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // A line separator is a line break inside a paragraph. Escaping it keeps each run on one line
    // of the dump.
    t.replace(QChar::LineSeparator, QStringLiteral("\\n"));
    t.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Keeps a reference to the model for looking up pictures, so the model must outlive it.
class Dumper {
public:
    explicit Dumper(const Model &m) : model_(m) {}

    void items(const std::vector<Item> &items, int depth)
    {
        for (const Item &item : items) {
            if (item.isTable())
                table(*item.table, depth);
            else
                paragraph(item.paragraph, depth);
        }
    }

    // Public because dump() adds the page line and the headings itself.
    QStringList lines;

private:
    void line(int depth, const QString &text) { lines << QString(depth * 2, QLatin1Char(' ')) + text; }

    void paragraph(const Paragraph &p, int depth)
    {
        const ParagraphStyle &s = p.style;
        QString t = QStringLiteral("paragraph ") + QLatin1String(alignmentName(s.alignment));
        // One value other than 0 prints all three, so each number keeps its place: a left indent
        // of 720 alone reads "indent 720 0 0".
        if (s.leftIndent || s.rightIndent || s.firstIndent)
            t += QStringLiteral(" indent %1 %2 %3").arg(s.leftIndent).arg(s.rightIndent).arg(s.firstIndent);
        if (s.spaceBefore || s.spaceAfter)
            t += QStringLiteral(" space %1 %2").arg(s.spaceBefore).arg(s.spaceAfter);
        if (s.pageBreakBefore)
            t += QStringLiteral(" page-break");
        t += QStringLiteral(" mark ") + styleText(p.mark);
        line(depth, t);
        for (const Run &r : p.runs)
            run(r, depth + 1);
    }

    void run(const Run &r, int depth)
    {
        // A picture key decides the kind of run; the text and character style of a picture are not
        // printed.
        if (!r.picture.isEmpty()) {
            QString t = QStringLiteral("picture %1x%2").arg(r.width).arg(r.height);
            const auto it = model_.pictures.find(r.picture);
            // A key without data is reported in the text, so a lost picture shows up as a
            // difference.
            if (it == model_.pictures.end()) {
                t += QStringLiteral(" missing");
            } else {
                // Decoded only to learn the pixel size, which is separate from the size in twips
                // above. Data that cannot be decoded gives 0x0px.
                const QImage image = QImage::fromData(it->second.data);
                t += QStringLiteral(" %1 %2x%3px")
                         .arg(QString::fromLatin1(it->second.format))
                         .arg(image.width())
                         .arg(image.height());
            }
            line(depth, t);
            return;
        }
        QString t = quoted(r.text) + QLatin1Char(' ') + styleText(r.style);
        if (r.field == Field::Page)
            t = QStringLiteral("field page ") + t;
        line(depth, t);
    }

    void table(const Table &t, int depth)
    {
        QStringList widths;
        for (int w : t.widths)
            widths << QString::number(w);
        QString head = QStringLiteral("table %1 columns: %2").arg(t.columns()).arg(widths.join(QLatin1Char(' ')));
        if (t.pageBreakBefore)
            head += QStringLiteral(" page-break");
        line(depth, head);
        for (size_t r = 0; r < t.rows.size(); ++r) {
            line(depth + 1, QStringLiteral("row %1").arg(r + 1));
            for (const Cell &c : t.rows[r].cells) {
                // Printed from 1, though stored from 0. The number is the grid column, so the cell
                // after one that spans the first two columns is "cell 3".
                QString h = QStringLiteral("cell %1").arg(c.column + 1);
                // Columns come before rows: "span 2x1" is two columns wide and one row high.
                if (c.columnSpan != 1 || c.rowSpan != 1)
                    h += QStringLiteral(" span %1x%2").arg(c.columnSpan).arg(c.rowSpan);
                h += QStringLiteral(" border ") + sidesText(c.style.border);
                h += QStringLiteral(" padding ") + sidesText(c.style.padding);
                if (c.style.background.isValid())
                    h += QStringLiteral(" background ") + colorName(c.style.background);
                if (c.style.vertical == VerticalAlignment::Center)
                    h += QStringLiteral(" middle");
                if (c.style.vertical == VerticalAlignment::Bottom)
                    h += QStringLiteral(" bottom");
                line(depth + 2, h);
                // The cell's line stands at depth + 2, so its content goes one level further in.
                items(c.content, depth + 3);
            }
        }
    }

    const Model &model_;
};

} // namespace

PageSetup withGivenValues(PageSetup page, const PageSetup &given)
{
    // Pointers to the members let one loop treat all six values alike. Values of 0 or below leave
    // the page as it was: if only width is above 0 in `given`, only the width changes.
    int PageSetup::*const fields[] = {&PageSetup::width, &PageSetup::height, &PageSetup::left,
                                      &PageSetup::top,   &PageSetup::right,  &PageSetup::bottom};
    for (int PageSetup::*field : fields)
        if (given.*field > 0)
            page.*field = given.*field;
    return page;
}

QString cleanFontName(const QString &name)
{
    QString out;
    for (QChar c : name)
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_')
            || c == QLatin1Char('.'))
            out += c;
    // Dropped characters can leave blanks side by side, so "A , B" becomes "A B". A name without
    // one permitted character comes out empty.
    return out.simplified();
}

QString colorName(const QColor &color)
{
    if (!color.isValid())
        return QStringLiteral("auto");
    // The name has no alpha part, so colours that differ only in transparency read the same.
    return color.name(QColor::HexRgb).toUpper();
}

QString dump(const Model &model)
{
    Dumper d(model);
    const PageSetup &p = model.page;
    d.lines << QStringLiteral("page %1x%2 margins %3 %4 %5 %6")
                   .arg(p.width)
                   .arg(p.height)
                   .arg(p.left)
                   .arg(p.top)
                   .arg(p.right)
                   .arg(p.bottom);
    // An empty header or footer gets no heading, whereas "body" is written even when nothing
    // follows it.
    if (!model.header.empty()) {
        d.lines << QStringLiteral("header");
        d.items(model.header, 1);
    }
    if (!model.footer.empty()) {
        d.lines << QStringLiteral("footer");
        d.items(model.footer, 1);
    }
    d.lines << QStringLiteral("body");
    d.items(model.body, 1);
    return d.lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace richtext
