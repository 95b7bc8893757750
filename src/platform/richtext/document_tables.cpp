// Tables, pictures and page breaks of the kit's document.

#include "platform/richtext/document.h"

#include "platform/richtext/units.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace richtext {

namespace {

// Walks the frame tree from the given frame. A table is itself a frame, so the recursion also
// finds tables nested in cells, each added after the table that holds it.
void collectTables(QTextFrame *frame, QList<QTextTable *> &tables)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(child))
            tables << t;
        collectTables(child, tables);
    }
}

// Gives the tables in document order. Numbering, tableIds() and the search in insertTable() rely
// on that order, which the sort by first position settles. An outer table comes before those in
// its cells.
QList<QTextTable *> allTables(const QTextDocument &d)
{
    QList<QTextTable *> tables;
    collectTables(d.rootFrame(), tables);
    std::stable_sort(tables.begin(), tables.end(),
                     [](QTextTable *a, QTextTable *b) { return a->firstPosition() < b->firstPosition(); });
    return tables;
}

// A natural size in twips: the picture's pixels at its resolution, or at 96 per inch.
int naturalTwips(int pixels, int dotsPerMeter)
{
    // There are 1440 twips in an inch, and 0.0254 turns dots per metre into dots per inch. A
    // resolution of 0 or less counts as unknown, so 96 pixels then give 1440 twips; 300 pixels at
    // 11811 dots per metre give 1440 as well.
    const double dpi = dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
    return int(std::lround(pixels * 1440.0 / dpi));
}

// A cursor over the whole contents of a cell.
QTextCursor contents(const QTextTableCell &cell)
{
    // In an empty cell both positions are the same and the cursor has no selection.
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return c;
}

} // namespace

// Rows and columns count from 1 here and from 0 in Qt. An unknown table or a place outside the
// grid gives an invalid cell, which callers test with isValid().
QTextTableCell Document::cellOf(int id, int row, int column) const
{
    const QTextTable *t = table(id);
    return t ? t->cellAt(row - 1, column - 1) : QTextTableCell();
}

void Document::numberTables()
{
    for (QTextTable *t : allTables(*text_)) {
        QTextTableFormat f = t->format();
        // Tables that already carry an id keep it, so ids held by callers stay good; the others
        // get the next numbers in document order.
        if (f.intProperty(TableIdProperty) > 0)
            continue;
        f.setProperty(TableIdProperty, nextTableId_++);
        t->setFormat(f);
    }
    indexTables();
}

// Rebuilds the lookup from the ids stored in the table formats, which are the real record; tables_
// is only a cache of them. Of two tables with the same id the later one stays in the index.
void Document::indexTables()
{
    tables_.clear();
    for (QTextTable *t : allTables(*text_))
        tables_.insert(t->format().intProperty(TableIdProperty), t);
}

QTextTable *Document::table(int id) const
{
    auto it = tables_.constFind(id);
    // A cached entry counts only while its table still exists and still carries this id. Otherwise
    // the index is rebuilt and asked once more, so an edit that removes or recreates tables needs
    // no call here.
    if (it != tables_.constEnd() && *it && (*it)->format().intProperty(TableIdProperty) == id)
        return *it;
    const_cast<Document *>(this)->indexTables();
    it = tables_.constFind(id);
    return it != tables_.constEnd() ? it->data() : nullptr;
}

// The order is that of the text, not of the ids: a table numbered 2 that was inserted above table
// 1 gives 2, 1.
QList<int> Document::tableIds() const
{
    QList<int> ids;
    for (QTextTable *t : allTables(*text_))
        ids << t->format().intProperty(TableIdProperty);
    return ids;
}

// Builds the table as a Model item, has writeItems() put it at the cursor, then looks it up in the
// text to number it. Returns the new id, or 0 when there is no table to number.
int Document::insertTable(int rows, int columns)
{
    if (rows < 1 || columns < 1)
        return 0;
    auto t = std::make_shared<Table>();
    // Whole twips only: a text width of 9026 over 4 columns gives 2256 each, and the remaining 2
    // are dropped.
    const int width = textWidth() / columns;
    t->widths.assign(columns, width);
    // Each cell gets one empty paragraph, whose mark carries the current character style because
    // there is no run to hold it.
    Paragraph empty;
    empty.mark = charStyle();
    for (int r = 0; r < rows; ++r) {
        Row row;
        for (int c = 0; c < columns; ++c) {
            Cell cell;
            cell.column = c;
            cell.style.padding = kDefaultPadding;
            cell.content.push_back({empty, nullptr});
            row.cells.push_back(std::move(cell));
        }
        t->rows.push_back(std::move(row));
    }
    // Taken before anything is written, as the cursor moves with inserted text. Removing the
    // selection leaves this position as it is.
    const int start = cursor_.selectionStart();
    cursor_.removeSelectedText();
    Model m;
    m.body.push_back({Paragraph(), t});
    writeItems(cursor_, m.body, m.pictures, pictures_, false);
    // The new table is the one that starts nearest after the old caret.
    QTextTable *created = nullptr;
    // The list is sorted, so the first match is the nearest. Asking for id 0 passes over tables
    // that are already numbered.
    for (QTextTable *candidate : allTables(*text_))
        if (candidate->firstPosition() > start && candidate->format().intProperty(TableIdProperty) == 0) {
            created = candidate;
            break;
        }
    if (!created)
        return 0;
    const int id = nextTableId_++;
    // format() returns a copy, so the id reaches the table only through setFormat().
    QTextTableFormat f = created->format();
    f.setProperty(TableIdProperty, id);
    created->setFormat(f);
    tables_.insert(id, created);
    // The document's cursor moves into the first cell, ready for typing there.
    cursor_ = created->cellAt(0, 0).firstCursorPosition();
    return id;
}

int Document::tableRows(int id) const
{
    const QTextTable *t = table(id);
    return t ? t->rows() : 0;
}

int Document::tableColumns(int id) const
{
    const QTextTable *t = table(id);
    return t ? t->columns() : 0;
}

int Document::cellStart(int id, int row, int column) const
{
    const QTextTableCell cell = cellOf(id, row, column);
    return cell.isValid() ? cell.firstPosition() : -1;
}

// An empty cell gives 0, while -1 means that there is no such cell.
int Document::cellLength(int id, int row, int column) const
{
    const QTextTableCell cell = cellOf(id, row, column);
    return cell.isValid() ? cell.lastPosition() - cell.firstPosition() : -1;
}

QString Document::cellText(int id, int row, int column) const
{
    const QTextTableCell cell = cellOf(id, row, column);
    return cell.isValid() ? QTextDocumentFragment(contents(cell)).toPlainText() : QString();
}

bool Document::setCellText(int id, int row, int column, const QString &text)
{
    const QTextTableCell cell = cellOf(id, row, column);
    if (!cell.isValid())
        return false;
    QTextCharFormat format;
    // A caret standing at the cell's start may carry a format chosen for the next typing, so that
    // one is used. In any other case the new text takes the format of the cell's first character.
    if (!cursor_.hasSelection() && cursor_.position() == cell.firstPosition()) {
        format = textFormat(cursor_.charFormat());
    } else {
        QTextCursor first = cell.firstCursorPosition();
        // charFormat() describes the character before the cursor, so the cursor steps past the
        // first one. An empty cell has none to step over.
        if (cell.lastPosition() > cell.firstPosition())
            first.setPosition(cell.firstPosition() + 1);
        format = textFormat(first.charFormat());
    }
    QTextCursor c = contents(cell);
    insertParagraphs(c, documentText(text), format);
    return true;
}

// Runs fn on the chosen cells. Row or column 0 means all of them: row 2, column 0 in a table of
// three columns visits the three cells of the second row. An unknown table or a number beyond the
// grid gives false before fn is called.
bool Document::forCells(int id, int row, int column, const std::function<void(QTextTableCell &)> &fn)
{
    QTextTable *t = table(id);
    if (!t || row < 0 || column < 0 || row > t->rows() || column > t->columns())
        return false;
    for (int r = row ? row - 1 : 0; r < (row ? row : t->rows()); ++r)
        for (int c = column ? column - 1 : 0; c < (column ? column : t->columns()); ++c) {
            QTextTableCell cell = t->cellAt(r, c);
            // cellAt() returns a merged cell for each grid place it covers. Acting only at its top
            // left place keeps fn from running on it several times.
            if (cell.row() == r && cell.column() == c)
                fn(cell);
        }
    return true;
}

bool Document::setColumnWidth(int id, int column, int twips)
{
    QTextTable *t = table(id);
    if (!t || column < 0 || column > t->columns() || twips < 0)
        return false;
    QTextTableFormat f = t->format();
    QList<QTextLength> widths = f.columnWidthConstraints();
    // The format may hold fewer widths than there are columns. The missing ones are filled with an
    // equal share of the text width, so that the index below is in range.
    while (widths.size() < t->columns())
        widths << QTextLength(QTextLength::FixedLength, twipsToLayout(textWidth() / t->columns()));
    // Column 0 sets every column; column 3 runs the loop once, with c = 2.
    for (int c = column ? column - 1 : 0; c < (column ? column : t->columns()); ++c)
        widths[c] = QTextLength(QTextLength::FixedLength, twipsToLayout(twips));
    f.setColumnWidthConstraints(widths);
    t->setFormat(f);
    return true;
}

int Document::columnWidth(int id, int column) const
{
    const QTextTable *t = table(id);
    if (!t || column < 1 || column > t->columns())
        return -1;
    const QList<QTextLength> widths = t->format().columnWidthConstraints();
    // Only a fixed width can be given in twips; a missing, variable or percentage width gives -1.
    // Unlike in setColumnWidth(), column 0 is refused, as there is no single width to return.
    if (column > widths.size() || widths[column - 1].type() != QTextLength::FixedLength)
        return -1;
    return layoutToTwips(widths[column - 1].rawValue());
}

bool Document::setCellBorder(int id, int row, int column, Side side, int twips)
{
    return forCells(id, row, column, [&](QTextTableCell &cell) {
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        // The qualifier is needed: inside the class the plain name finds the member function, not
        // the free one that changes a format.
        richtext::setCellBorder(f, int(side), twips);
        cell.setFormat(f);
    });
}

bool Document::setCellBorders(int id, int row, int column, int twips)
{
    return forCells(id, row, column, [&](QTextTableCell &cell) {
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        for (int s = 0; s < 4; ++s)
            richtext::setCellBorder(f, s, twips);
        cell.setFormat(f);
    });
}

bool Document::setCellPadding(int id, int row, int column, int twips)
{
    return forCells(id, row, column, [&](QTextTableCell &cell) {
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        // Negative padding counts as 0, and one value serves all four sides.
        f.setPadding(twipsToLayout(std::max(0, twips)));
        cell.setFormat(f);
    });
}

bool Document::setCellBackground(int id, int row, int column, const QColor &color)
{
    return forCells(id, row, column, [&](QTextTableCell &cell) {
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        // An invalid colour means no background, so the property is removed instead of being set.
        if (color.isValid())
            f.setBackground(color);
        else
            f.clearBackground();
        cell.setFormat(f);
    });
}

bool Document::setCellAlignment(int id, int row, int column, Alignment alignment)
{
    return forCells(id, row, column, [&](QTextTableCell &cell) {
        ParagraphStyle s;
        s.alignment = alignment;
        QTextBlockFormat probe;
        // applyParagraphStyle() turns the kit's alignment into Qt's on a scratch format. Only the
        // alignment is copied from it, so the merge leaves the indents and spacing of the cell's
        // paragraphs alone.
        applyParagraphStyle(probe, s);
        QTextBlockFormat f;
        f.setAlignment(probe.alignment());
        contents(cell).mergeBlockFormat(f);
    });
}

CellStyle Document::cellStyle(int id, int row, int column) const
{
    const QTextTableCell cell = cellOf(id, row, column);
    if (!cell.isValid())
        return {};
    // A valid cell proves that table(id) finds its table, so the pointer is not null here.
    return richtext::cellStyle(cell.format().toTableCellFormat(), table(id)->format());
}

// --- pictures and page breaks --------------------------------------------------------------------

bool Document::insertPicture(const QString &file, int scaleXPercent, int scaleYPercent)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before read(), while the buffer is still at its start, since the format is detected
    // from the data itself.
    const QByteArray format = reader.format().toLower();
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    // Percentages below 1 count as 1. A natural width of 1440 twips at 50 percent gives 720.
    const int width = naturalTwips(image.width(), image.dotsPerMeterX()) * std::max(1, scaleXPercent) / 100;
    const int height = naturalTwips(image.height(), image.dotsPerMeterY()) * std::max(1, scaleYPercent) / 100;
    // PNG and JPEG keep the bytes of the file. Any other readable format goes on as a decoded
    // image to the overload below.
    if (format == "png" || format == "jpeg" || format == "jpg") {
        Picture p{data, format == "png" ? QByteArray("png") : QByteArray("jpeg")};
        QTextImageFormat imageFormat;
        imageFormat.merge(typingFormat());
        imageFormat.setName(pictures_.add(*text_, p));
        imageFormat.setWidth(twipsToLayout(width));
        imageFormat.setHeight(twipsToLayout(height));
        cursor_.insertImage(imageFormat);
        return true;
    }
    return insertPicture(image, width, height);
}

bool Document::insertPicture(const QImage &image, int widthTwips, int heightTwips)
{
    if (image.isNull())
        return false;
    QTextImageFormat f;
    f.merge(typingFormat());
    f.setName(pictures_.add(*text_, image));
    // Each measure falls back to the natural size by itself when it is 0 or less.
    f.setWidth(twipsToLayout(widthTwips > 0 ? widthTwips : naturalTwips(image.width(), image.dotsPerMeterX())));
    f.setHeight(twipsToLayout(heightTwips > 0 ? heightTwips : naturalTwips(image.height(), image.dotsPerMeterY())));
    cursor_.insertImage(f);
    return true;
}

void Document::insertPageBreak()
{
    // Splits the paragraph at the cursor; the break belongs to the new paragraph, and the merge
    // keeps its other block settings.
    cursor_.insertBlock();
    QTextBlockFormat f;
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor_.mergeBlockFormat(f);
}

int Document::makePageNumbers(const QString &text)
{
    int count = 0;
    for (QTextDocument *d : {header_.get(), footer_.get()}) {
        // After the replacement the cursor stands behind the new text, so the search goes on from
        // there. Even a search for "1" does not find its own result again.
        for (QTextCursor c = d->find(text, 0, QTextDocument::FindCaseSensitively); !c.isNull();
             c = d->find(text, c, QTextDocument::FindCaseSensitively)) {
            QTextCharFormat f = c.charFormat();
            // The property is what marks the field. The "1" only holds the place until band()
            // writes the real number for each page.
            f.setProperty(FieldProperty, int(Field::Page));
            c.insertText(QStringLiteral("1"), f);
            ++count;
        }
    }
    return count;
}

} // namespace richtext
