/*
 * Translates between Qt's text documents and the items of the model, in both directions. Reading
 * starts in readFrame() or readCell() and goes through readItems() to readBlock() and readTable(),
 * which calls readCell() again for its cells; writing goes through Writer, which moves a cursor
 * along and starts another Writer inside a cell. The style functions form pairs, one reading a Qt
 * format and one setting it, so a property added to one side needs its counterpart. PictureStore
 * names images and keeps their encoded data. Lengths are twips in the model and layout units in
 * Qt.
 */
#include "platform/richtext/text_bridge.h"

#include "platform/richtext/units.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <numeric>

namespace richtext {

namespace {

// By side: top, right, bottom, left.
constexpr int kBorderProperties[4] = {BorderTopProperty, BorderRightProperty, BorderBottomProperty,
                                      BorderLeftProperty};
// This table and the three below follow the same order of sides as side(), so index i has to mean
// the same edge in all of them.
constexpr QTextFormat::Property kBorderWidths[4] = {
    QTextFormat::TableCellTopBorder, QTextFormat::TableCellRightBorder, QTextFormat::TableCellBottomBorder,
    QTextFormat::TableCellLeftBorder};
constexpr QTextFormat::Property kBorderStyles[4] = {
    QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellRightBorderStyle,
    QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellLeftBorderStyle};
constexpr QTextFormat::Property kBorderBrushes[4] = {
    QTextFormat::TableCellTopBorderBrush, QTextFormat::TableCellRightBorderBrush,
    QTextFormat::TableCellBottomBorderBrush, QTextFormat::TableCellLeftBorderBrush};
constexpr QTextFormat::Property kPaddings[4] = {
    QTextFormat::TableCellTopPadding, QTextFormat::TableCellRightPadding, QTextFormat::TableCellBottomPadding,
    QTextFormat::TableCellLeftPadding};

QByteArray pngOf(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

int side(const Sides &s, int i)
{
    switch (i) {
    case 0: return s.top;
    case 1: return s.right;
    case 2: return s.bottom;
    default: return s.left;
    }
}

// Writable twin of the above, so that loops over the four sides can assign by index; both must
// keep the same order.
int &side(Sides &s, int i)
{
    switch (i) {
    case 0: return s.top;
    case 1: return s.right;
    case 2: return s.bottom;
    default: return s.left;
    }
}

// An unset brush would report black, so it is turned into an invalid colour, which the style code
// treats as not set.
QColor brushColor(const QBrush &brush)
{
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

Run pictureRun(const QTextImageFormat &f, const PictureStore &store, const QTextDocument &document,
               std::map<QString, Picture> &pictures)
{
    Run run;
    run.picture = f.name();
    Picture picture = store.picture(document, f.name());
    QImage image;
    // The image is looked up only for a missing dimension, as it may have to be decoded from the
    // encoded data.
    if (f.width() <= 0 || f.height() <= 0) {
        image = document.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
        if (image.isNull())
            image = QImage::fromData(picture.data);
    }
    run.width = f.width() > 0 ? layoutToTwips(f.width()) : layoutToTwips(image.width());
    run.height = f.height() > 0 ? layoutToTwips(f.height()) : layoutToTwips(image.height());
    // Without data the run keeps its name but gets no entry in the map, and a writer that finds
    // none skips the picture.
    if (!picture.data.isEmpty())
        pictures[run.picture] = std::move(picture);
    return run;
}

Paragraph readBlock(const QTextBlock &block, const PictureStore &store, std::map<QString, Picture> &pictures)
{
    const QTextDocument &document = *block.document();
    const QFont font = document.defaultFont();
    Paragraph p;
    p.style = paragraphStyle(block.blockFormat());
    // The first block of a table cell can carry the cell's own format, which textFormat() reduces
    // to what concerns text.
    p.mark = charStyle(textFormat(block.charFormat()), font);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat f = fragment.charFormat();
        if (f.isImageFormat()) {
            // One character per picture; a fragment of several is several pictures.
            for (int i = 0; i < fragment.length(); ++i) {
                Run run = pictureRun(f.toImageFormat(), store, document, pictures);
                run.style = charStyle(f, font);
                p.runs.push_back(std::move(run));
            }
            continue;
        }
        Run run;
        run.text = fragment.text();
        // These characters stand for embedded objects and have no meaning as text; a fragment of
        // nothing else is dropped below.
        run.text.replace(QChar::ObjectReplacementCharacter, QString());
        run.style = charStyle(f, font);
        run.field = Field(f.intProperty(FieldProperty));
        if (run.text.isEmpty())
            continue;
        // Qt splits text where any property differs, even one the model does not keep, so
        // neighbours that look alike here are joined. Fields stay apart, because two page numbers
        // in a row are two fields.
        if (!p.runs.empty()) {
            Run &last = p.runs.back();
            if (last.picture.isEmpty() && last.field == run.field && run.field == Field::None
                && last.style == run.style) {
                last.text += run.text;
                continue;
            }
        }
        p.runs.push_back(std::move(run));
    }
    return p;
}

// Gives each column a width in twips: fixed and percentage columns first, then the others share
// what is left. With 9000 to fill, one column of 2750, one of 25 percent (2250) and two open ones,
// the rest of 4000 gives 2000 each.
std::vector<int> columnWidths(const QTextTable &table, int textWidth)
{
    const int n = table.columns();
    const QList<QTextLength> constraints = table.format().columnWidthConstraints();
    std::vector<int> widths(n, -1);
    int fixed = 0;
    int unknown = 0;
    for (int c = 0; c < n; ++c) {
        const QTextLength l = c < constraints.size() ? constraints[c] : QTextLength();
        if (l.type() == QTextLength::FixedLength)
            widths[c] = layoutToTwips(l.rawValue());
        else if (l.type() == QTextLength::PercentageLength)
            widths[c] = int(textWidth * l.rawValue() / 100.0);
        if (widths[c] >= 0)
            fixed += widths[c];
        else
            ++unknown;
    }
    const int share = unknown ? std::max(0, textWidth - fixed) / unknown : 0;
    for (int &w : widths)
        if (w < 0)
            w = share;
    return widths;
}

std::shared_ptr<Table> readTable(const QTextTable &qt, const PictureStore &store,
                                 std::map<QString, Picture> &pictures, int textWidth)
{
    auto table = std::make_shared<Table>();
    table->widths = columnWidths(qt, textWidth);
    table->pageBreakBefore = qt.format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    const QTextTableFormat tf = qt.format();
    for (int r = 0; r < qt.rows(); ++r) {
        Row row;
        for (int c = 0; c < qt.columns(); ++c) {
            // For a position inside a span cellAt() returns the spanning cell, so the cell is
            // taken up only at its top left corner. A row covered from above still becomes a Row,
            // without cells, which keeps row numbers in step.
            const QTextTableCell qc = qt.cellAt(r, c);
            if (qc.row() != r || qc.column() != c)
                continue;
            Cell cell;
            cell.column = c;
            cell.columnSpan = qc.columnSpan();
            cell.rowSpan = qc.rowSpan();
            // Borders and padding set on the table as a whole are worked into the cell here, as
            // the Table takes over none of them.
            cell.style = cellStyle(qc.format().toTableCellFormat(), tf);
            // Tables nested in the cell divide the width of the columns it spans: widths 1000,
            // 2000 and 3000 give a cell at column 1 with span 2 a width of 5000.
            const int width = std::accumulate(table->widths.begin() + c,
                                              table->widths.begin() + std::min(qt.columns(), c + cell.columnSpan), 0);
            cell.content = readCell(qc, store, pictures, width);
            row.cells.push_back(std::move(cell));
        }
        table->rows.push_back(std::move(row));
    }
    return table;
}

template <class Iterator>
std::vector<Item> readItems(Iterator it, const PictureStore &store, std::map<QString, Picture> &pictures,
                            int textWidth)
{
    std::vector<Item> items;
    for (; !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(frame)) {
                Item item;
                item.table = readTable(*table, store, pictures, textWidth);
                items.push_back(std::move(item));
            } else {
                // A plain frame (from HTML) contributes its contents.
                std::vector<Item> inner = readItems(frame->begin(), store, pictures, textWidth);
                std::move(inner.begin(), inner.end(), std::back_inserter(items));
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (block.isValid()) {
            Item item;
            item.paragraph = readBlock(block, store, pictures);
            items.push_back(std::move(item));
        }
    }
    return items;
}

// Writes items at a cursor it does not own, and leaves that cursor behind the last thing written.
// The picture map is read, while the store hands out the names.
class Writer {
public:
    Writer(QTextCursor &cursor, const std::map<QString, Picture> &pictures, PictureStore &store)
        : cursor_(cursor), pictures_(pictures), store_(store)
    {
    }

    // With styleFirst false, a single paragraph merges into the one at the cursor and leaves its
    // format alone, as when a few words are inserted. Two paragraphs, or a paragraph after a
    // table, do set the format. Empty items change nothing.
    void items(const std::vector<Item> &items, bool styleFirst)
    {
        int paragraphs = 0;
        for (const Item &i : items)
            paragraphs += i.isTable() ? 0 : 1;
        bool fresh = true;  // the cursor's paragraph takes the next paragraph's text
        bool first = true;
        for (const Item &item : items) {
            if (item.isTable()) {
                table(*item.table);
                fresh = true;
            } else {
                const Paragraph &p = item.paragraph;
                if (!fresh) {
                    QTextBlockFormat bf = cursor_.blockFormat();
                    applyParagraphStyle(bf, p.style);
                    cursor_.insertBlock(bf, charFormat(p.mark));
                } else if (!first || styleFirst || paragraphs > 1) {
                    QTextBlockFormat bf = cursor_.blockFormat();
                    applyParagraphStyle(bf, p.style);
                    cursor_.setBlockFormat(bf);
                    // Goes through setParagraphMark(), because the block may be the first of a
                    // cell and hold the cell's format.
                    setParagraphMark(cursor_, p.mark);
                }
                runs(p);
                fresh = false;
            }
            first = false;
        }
    }

private:
    void runs(const Paragraph &p)
    {
        for (const Run &run : p.runs) {
            if (!run.picture.isEmpty()) {
                const auto it = pictures_.find(run.picture);
                if (it == pictures_.end())
                    continue;
                QTextImageFormat f;
                f.merge(charFormat(run.style));
                // The name comes from the store, not from run.picture, so that it refers to an
                // image registered in this document.
                f.setName(store_.add(*cursor_.document(), it->second));
                f.setWidth(twipsToLayout(run.width));
                f.setHeight(twipsToLayout(run.height));
                cursor_.insertImage(f);
                continue;
            }
            QTextCharFormat f = charFormat(run.style);
            if (run.field != Field::None)
                f.setProperty(FieldProperty, int(run.field));
            cursor_.insertText(run.text, f);
        }
    }

    void table(const Table &t)
    {
        const int rows = int(t.rows.size());
        const int columns = t.columns();
        if (rows == 0 || columns == 0)
            return;
        QTextTableFormat tf;
        tf.setBorder(0);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        tf.setBorderCollapse(true);
        tf.setCellSpacing(0);
        tf.setCellPadding(0);
        tf.setMargin(0);
        tf.setAlignment(Qt::AlignLeft);
        QList<QTextLength> widths;
        for (int w : t.widths)
            widths << QTextLength(QTextLength::FixedLength, twipsToLayout(w));
        tf.setColumnWidthConstraints(widths);
        if (t.pageBreakBefore)
            tf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextTable *qt = cursor_.insertTable(rows, columns, tf);
        // Every cell first gets the default look, then the cells of the model theirs.
        CellStyle plain;
        plain.padding = kDefaultPadding;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                QTextTableCell cell = qt->cellAt(r, c);
                QTextTableCellFormat f = cell.format().toTableCellFormat();
                applyCellStyle(f, plain);
                cell.setFormat(f);
            }
        for (int r = 0; r < rows; ++r)
            for (const Cell &c : t.rows[r].cells) {
                if (c.column < 0 || c.column >= columns)
                    continue;
                // Spans reaching past the grid are cut, so mergeCells() stays inside the table: a
                // rowSpan of 5 in the second of 3 rows becomes 2.
                const int rowSpan = std::clamp(c.rowSpan, 1, rows - r);
                const int columnSpan = std::clamp(c.columnSpan, 1, columns - c.column);
                if (rowSpan > 1 || columnSpan > 1)
                    qt->mergeCells(r, c.column, rowSpan, columnSpan);
                QTextTableCell cell = qt->cellAt(r, c.column);
                if (cell.row() != r || cell.column() != c.column)
                    continue;  // covered by a cell spanning from before
                QTextTableCellFormat f = cell.format().toTableCellFormat();
                applyCellStyle(f, c.style);
                cell.setFormat(f);
                QTextCursor inner = cell.firstCursorPosition();
                // The first paragraph of a new cell takes the model's format even when it is
                // alone, hence styleFirst.
                Writer(inner, pictures_, store_).items(c.content, true);
            }
        // The cell writers moved cursors of their own. From the end of the last cell, one step
        // leads out of the table to the paragraph behind it, where writing goes on.
        cursor_ = qt->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextCharacter);
    }

    QTextCursor &cursor_;
    const std::map<QString, Picture> &pictures_;
    PictureStore &store_;
};

} // namespace

// Equal encoded data shares one name, whatever document it came from, so a picture used ten times
// is decoded and kept once.
QString PictureStore::add(QTextDocument &document, const Picture &picture)
{
    if (const auto it = byData_.find(picture.data); it != byData_.end())
        return registered(document, it->second, images_[it->second]);
    const QString name = QStringLiteral("qvimg:%1").arg(next_++);
    byData_[picture.data] = name;
    pictures_[name] = picture;
    return registered(document, name, QImage::fromData(picture.data));
}

// Recognises an image by its cacheKey(), which copies share; equal pixels loaded twice get two
// names. Encoding is left to picture(), which does it when asked.
QString PictureStore::add(QTextDocument &document, const QImage &image)
{
    if (const auto it = byImage_.find(image.cacheKey()); it != byImage_.end())
        return registered(document, it->second, image);
    const QString name = QStringLiteral("qvimg:%1").arg(next_++);
    byImage_[image.cacheKey()] = name;
    return registered(document, name, image);
}

// The resource is set again for every use: the picture may go into another document (a header,
// a footer) or into a document cleared since. An image is shared, not copied.
QString PictureStore::registered(QTextDocument &document, const QString &name, const QImage &image)
{
    if (QImage &own = images_[name]; own.cacheKey() != image.cacheKey()) {
        own = image;
        pixmaps_.erase(name);
    }
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return name;
}

// Looks for encoded data first, then for the document's resource, as an image or as raw bytes, and
// returns an empty Picture when none can be read.
Picture PictureStore::picture(const QTextDocument &document, const QString &name) const
{
    const auto it = pictures_.find(name);
    if (it != pictures_.end())
        return it->second;
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    QImage image = resource.value<QImage>();
    if (image.isNull())
        image = QImage::fromData(resource.toByteArray());
    if (image.isNull())
        return {};
    Picture encoded{pngOf(image), "png"};
    // Cached only when the document's image is the store's own: in another document the same name
    // may stand for a different picture.
    if (const auto own = images_.find(name); own != images_.end() && own->second.cacheKey() == image.cacheKey())
        pictures_[name] = encoded;
    return encoded;
}

void PictureStore::usePixmaps(QTextDocument &document) const
{
    // QPixmap needs a running QGuiApplication; in a console program the images stay as they are.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    for (const auto &[name, image] : images_) {
        QPixmap &pixmap = pixmaps_[name];
        if (pixmap.isNull())
            pixmap = QPixmap::fromImage(image);
        document.addResource(QTextDocument::ImageResource, QUrl(name), pixmap);
    }
}

void PictureStore::clear()
{
    // next_ keeps counting, so a name still found in some document is not given to a different
    // picture later.
    pixmaps_.clear();
    pictures_.clear();
    byData_.clear();
    byImage_.clear();
    images_.clear();
}

CharStyle charStyle(const QTextCharFormat &f, const QFont &defaultFont)
{
    CharStyle s;
    // The family list wins over the older single-family property, and the default font comes last.
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        s.font = families.first();
    else if (!f.stringProperty(QTextFormat::FontFamily).isEmpty())
        s.font = f.stringProperty(QTextFormat::FontFamily);
    else
        s.font = defaultFont.family();
    // Points win over pixels, and pixels are converted at 96 per inch and rounded to half points:
    // 15 px are 11.25 points, doubled 22.5, rounded 23, so 11.5.
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        s.points = f.fontPointSize();
    else if (f.hasProperty(QTextFormat::FontPixelSize) && f.intProperty(QTextFormat::FontPixelSize) > 0)
        s.points = std::round(f.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0 * 2) / 2;
    else
        s.points = defaultFont.pointSizeF();
    s.bold = f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::DemiBold;
    s.italic = f.fontItalic();
    s.underline = f.fontUnderline();
    s.strike = f.fontStrikeOut();
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        s.vertical = 1;
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        s.vertical = -1;
    s.color = brushColor(f.foreground());
    s.background = brushColor(f.background());
    return s;
}

// Reduces the format of a table cell or other object to its text properties by a round trip
// through CharStyle, which has no room for cell borders, padding or the object type. An ordinary
// text format comes back unchanged.
QTextCharFormat textFormat(const QTextCharFormat &f)
{
    if (f.objectType() == QTextFormat::NoObject && !f.isImageFormat() && !f.isTableCellFormat())
        return f;
    QFont font;
    font.setFamily(CharStyle().font);
    font.setPointSizeF(CharStyle().points);
    CharStyle s = charStyle(f, font);
    s.background = QColor();  // a cell's background is not the text's
    QTextCharFormat plain = charFormat(s);
    // charStyle() filled the gaps from the font above; clearing them again lets the caller's
    // default font apply.
    if (!f.hasProperty(QTextFormat::FontPointSize))
        plain.clearProperty(QTextFormat::FontPointSize);
    if (f.fontFamilies().toStringList().isEmpty())
        plain.clearProperty(QTextFormat::FontFamilies);
    return plain;
}

// On the first block of a cell, replacing the format would wipe the cell's borders and padding, so
// there the mark is merged in instead.
void setParagraphMark(QTextCursor &cursor, const CharStyle &mark)
{
    const QTextCharFormat current = cursor.blockCharFormat();
    if (current.objectType() == QTextFormat::NoObject && !current.isTableCellFormat()) {
        cursor.setBlockCharFormat(charFormat(mark));
        return;
    }
    QTextCharFormat f = charFormat(mark);
    // Otherwise the mark's background would become the background of the cell.
    f.clearBackground();
    cursor.mergeBlockCharFormat(f);
}

QTextCharFormat charFormat(const CharStyle &s)
{
    QTextCharFormat f;
    f.setFontFamilies({cleanFontName(s.font)});
    // A font sized in pixels reports -1 points, and charStyle() can pass that on; such sizes
    // become 10.
    f.setFontPointSize(s.points > 0 ? s.points : 10);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setFontStrikeOut(s.strike);
    f.setVerticalAlignment(s.vertical > 0   ? QTextCharFormat::AlignSuperScript
                           : s.vertical < 0 ? QTextCharFormat::AlignSubScript
                                            : QTextCharFormat::AlignNormal);
    if (s.color.isValid())
        f.setForeground(s.color);
    else
        f.clearForeground();
    if (s.background.isValid())
        f.setBackground(s.background);
    else
        f.clearBackground();
    return f;
}

ParagraphStyle paragraphStyle(const QTextBlockFormat &f)
{
    ParagraphStyle s;
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight)
        s.alignment = Alignment::Right;
    else if (a & Qt::AlignHCenter)
        s.alignment = Alignment::Center;
    else if (a & Qt::AlignJustify)
        s.alignment = Alignment::Justify;
    // An indent step counts as 40 layout units, Qt's default indent width, and is folded into the
    // left margin: margin 10 with indent 2 gives 90 units, then turned into twips.
    s.leftIndent = layoutToTwips(f.leftMargin() + f.indent() * 40.0);
    s.rightIndent = layoutToTwips(f.rightMargin());
    s.firstIndent = layoutToTwips(f.textIndent());
    s.spaceBefore = layoutToTwips(f.topMargin());
    s.spaceAfter = layoutToTwips(f.bottomMargin());
    s.pageBreakBefore = f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    return s;
}

void applyParagraphStyle(QTextBlockFormat &f, const ParagraphStyle &s)
{
    switch (s.alignment) {
    // AlignAbsolute keeps left at the left in right-to-left text, where Qt would otherwise mirror
    // it.
    case Alignment::Left: f.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
    case Alignment::Right: f.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
    case Alignment::Center: f.setAlignment(Qt::AlignHCenter); break;
    case Alignment::Justify: f.setAlignment(Qt::AlignJustify); break;
    }
    // leftIndent already contains the indent steps, so a step left in f would count twice.
    f.setIndent(0);
    f.setLeftMargin(twipsToLayout(s.leftIndent));
    f.setRightMargin(twipsToLayout(s.rightIndent));
    f.setTextIndent(twipsToLayout(s.firstIndent));
    f.setTopMargin(twipsToLayout(s.spaceBefore));
    f.setBottomMargin(twipsToLayout(s.spaceAfter));
    // Auto is set explicitly to remove a break that f may bring along.
    f.setPageBreakPolicy(s.pageBreakBefore ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
}

// Settles each side by precedence: the exact twips stored by setCellBorder(), then Qt's own cell
// border, then the border of the table.
CellStyle cellStyle(const QTextTableCellFormat &f, const QTextTableFormat &table)
{
    CellStyle s;
    const bool tableBorder = table.border() > 0 && table.borderStyle() != QTextFrameFormat::BorderStyle_None;
    for (int i = 0; i < 4; ++i) {
        if (f.hasProperty(kBorderProperties[i])) {
            // Read first, because the width Qt shows may have been raised to kMinBorderShown and
            // would come back too thick.
            side(s.border, i) = f.intProperty(kBorderProperties[i]);
        } else if (f.hasProperty(kBorderWidths[i])) {
            // A width whose style is None is not drawn and counts as 0; a width without a style
            // counts as drawn.
            const bool none = f.hasProperty(kBorderStyles[i])
                              && f.intProperty(kBorderStyles[i]) == QTextFrameFormat::BorderStyle_None;
            side(s.border, i) = none ? 0 : layoutToTwips(f.doubleProperty(kBorderWidths[i]));
        } else if (tableBorder) {
            side(s.border, i) = layoutToTwips(table.border());
        }
        side(s.padding, i) = f.hasProperty(kPaddings[i]) ? layoutToTwips(f.doubleProperty(kPaddings[i]))
                                                         : layoutToTwips(table.cellPadding());
    }
    s.background = brushColor(f.background());
    if (f.verticalAlignment() == QTextCharFormat::AlignMiddle)
        s.vertical = VerticalAlignment::Center;
    else if (f.verticalAlignment() == QTextCharFormat::AlignBottom)
        s.vertical = VerticalAlignment::Bottom;
    return s;
}

// Stores the border twice: as exact twips for cellStyle() to read back, and as Qt's width, style
// and brush for display, where thin borders are widened to kMinBorderShown.
void setCellBorder(QTextTableCellFormat &f, int i, int twips)
{
    twips = std::max(0, twips);
    f.setProperty(kBorderProperties[i], twips);
    f.setProperty(kBorderWidths[i], twips > 0 ? twipsToLayout(std::max(twips, kMinBorderShown)) : 0.0);
    f.setProperty(kBorderStyles[i],
                  twips > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    f.setProperty(kBorderBrushes[i], QBrush(Qt::black));
}

void applyPageMargins(QTextFrameFormat &f, const PageSetup &page)
{
    f.setLeftMargin(twipsToLayout(page.left));
    f.setRightMargin(twipsToLayout(page.right));
    f.setTopMargin(twipsToLayout(page.top));
    f.setBottomMargin(twipsToLayout(page.bottom));
}

// Writes empty values too, because f can start from a cell's current format, whose old borders or
// fill would otherwise remain.
void applyCellStyle(QTextTableCellFormat &f, const CellStyle &s)
{
    for (int i = 0; i < 4; ++i)
        setCellBorder(f, i, side(s.border, i));
    f.setTopPadding(twipsToLayout(s.padding.top));
    f.setRightPadding(twipsToLayout(s.padding.right));
    f.setBottomPadding(twipsToLayout(s.padding.bottom));
    f.setLeftPadding(twipsToLayout(s.padding.left));
    if (s.background.isValid())
        f.setBackground(s.background);
    else
        f.clearBackground();
    switch (s.vertical) {
    case VerticalAlignment::Top: f.setVerticalAlignment(QTextCharFormat::AlignTop); break;
    case VerticalAlignment::Center: f.setVerticalAlignment(QTextCharFormat::AlignMiddle); break;
    case VerticalAlignment::Bottom: f.setVerticalAlignment(QTextCharFormat::AlignBottom); break;
    }
}

// textWidth, in twips, is the space that percentage and open columns of the tables are measured
// against.
std::vector<Item> readFrame(const QTextFrame &frame, const PictureStore &store, std::map<QString, Picture> &pictures,
                            int textWidth)
{
    return readItems(frame.begin(), store, pictures, textWidth);
}

std::vector<Item> readCell(const QTextTableCell &cell, const PictureStore &store, std::map<QString, Picture> &pictures,
                           int textWidth)
{
    return readItems(cell.begin(), store, pictures, textWidth);
}

void writeItems(QTextCursor &cursor, const std::vector<Item> &items, const std::map<QString, Picture> &pictures,
                PictureStore &store, bool styleFirst)
{
    Writer(cursor, pictures, store).items(items, styleFirst);
}

} // namespace richtext
