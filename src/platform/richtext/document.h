#pragma once
// A rich-text document of the kit: a Qt text document with a caret of its own, a page set-up
// in twips, tables addressed by id, pictures, a header and a footer, and files in RTF (the
// kit's own reader and writer), HTML and plain text (through Qt) and PDF.
//
// Positions are 0-based and count characters as Qt's text document does: a paragraph end,
// the start and end of a table, each table cell and each picture count as one. Rows and
// columns of tables are 1-based; where a setter takes a row or a column, 0 means every one.

#include "platform/richtext/model.h"
#include "platform/richtext/text_bridge.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace richtext {

// The document information of a PDF file.
struct PdfInfo {
    QString title;
    QString author;
    QString creator;
};

enum class Side { Top, Right, Bottom, Left };

class Document {
public:
    Document();
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // The text document for a view that edits it; the view's caret is its own.
    QTextDocument &textDocument() { return *text_; }
    const QTextDocument &textDocument() const { return *text_; }

    PageSetup page() const { return page_; }
    void setPage(const PageSetup &page);

    void clear();  // contents, header and footer; the page set-up stays
    int length() const;  // the last position
    QString plainText() const;

    // --- caret, selection, find and replace ---
    int selStart() const;
    // Beyond the end: the end. Moving the caret drops the typing format; leaving it where it
    // is keeps it.
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);  // -1: to the end
    QString selText() const;        // paragraph ends as "\n"
    // Replaces the selection; the caret ends after the text. CR LF, CR and LF end paragraphs.
    void setSelText(const QString &text);
    // The first exact occurrence from `from` (-1: the caret) on, selected; -1 when none.
    int find(const QString &text, int from = -1);
    // Every exact occurrence, in document order.
    QList<int> findAll(const QString &text) const;
    // Replaces `length` characters at `start` by the text, in the format of the first of them;
    // the caret ends after the text.
    void replace(int start, int length, const QString &text);
    // Reads an RTF document and puts its contents in place of the selection (`atSelection`)
    // or of the whole document; false when the data is not readable RTF (nothing changes).
    bool insertRtf(const QByteArray &rtf, bool atSelection);

    // --- formats of the selection, or the typing format at the caret ---
    CharStyle charStyle() const;
    CharStyle charStyleAt(int position) const;  // of the character after the position
    void setFontName(const QString &name);
    void setPointSize(double points);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setColor(const QColor &color);  // invalid: automatic
    Alignment alignment() const;         // of the caret's paragraph
    Alignment alignmentAt(int position) const;
    void setAlignment(Alignment alignment);  // of every paragraph of the selection

    // --- tables ---
    // Inserts an empty table at the caret, its columns sharing the text width, with no
    // borders; returns its id, and the caret goes to its first cell.
    int insertTable(int rows, int columns);
    QList<int> tableIds() const;  // in document order, nested tables after their parent
    int tableRows(int id) const;  // 0: no such table
    int tableColumns(int id) const;
    int cellStart(int id, int row, int column) const;  // -1: no such cell
    int cellLength(int id, int row, int column) const;
    QString cellText(int id, int row, int column) const;
    // The text replaces the cell's; it takes the typing format when the caret stands at the
    // cell's start, else the format of the cell's first character.
    bool setCellText(int id, int row, int column, const QString &text);
    bool setColumnWidth(int id, int column, int twips);
    int columnWidth(int id, int column) const;  // -1: no such column
    bool setCellBorder(int id, int row, int column, Side side, int twips);
    bool setCellBorders(int id, int row, int column, int twips);  // all four sides
    bool setCellPadding(int id, int row, int column, int twips);  // all four sides
    bool setCellBackground(int id, int row, int column, const QColor &color);
    bool setCellAlignment(int id, int row, int column, Alignment alignment);  // of its paragraphs
    CellStyle cellStyle(int id, int row, int column) const;

    // --- pictures and page breaks, at the caret ---
    // A picture file (any format Qt reads) at its natural size scaled in per cent.
    bool insertPicture(const QString &file, int scaleXPercent = 100, int scaleYPercent = 100);
    // A picture of the given size in twips (0: its natural size).
    bool insertPicture(const QImage &image, int widthTwips = 0, int heightTwips = 0);
    void insertPageBreak();

    // --- header and footer ---
    QTextDocument &header() { return *header_; }
    QTextDocument &footer() { return *footer_; }
    // Turns every occurrence of the text in the header and footer into a page-number field.
    int makePageNumbers(const QString &text);

    // --- files ---
    // Reads RTF from `offset`; `end` receives the offset after the document. The page
    // values the RTF names (above 0) replace the page set-up's. False, nothing changed, when
    // the data is not readable RTF.
    bool loadRtf(const QByteArray &data, qsizetype offset = 0, qsizetype *end = nullptr);
    // Reads RTF from `offset` and adds it at the end, on a new page.
    bool appendRtf(const QByteArray &data, qsizetype offset = 0, qsizetype *end = nullptr);
    QByteArray toRtf() const;
    void loadHtml(const QString &html);
    // Every text escaped; pictures inside the file as data.
    QString toHtml() const;
    void loadText(const QString &text);
    QString toText() const;
    // The pages as printed, written whole or not at all; false when the file cannot be written,
    // with the message naming the file and the reason in `error` when given.
    bool savePdf(const QString &file, const PdfInfo &info, QString *error = nullptr) const;
    // Prints every page on the device, sized to the page set-up.
    bool print(QPagedPaintDevice &device) const;
    int pageCount() const;

    Model model() const;
    void setModel(const Model &model);
    QString dump() const { return richtext::dump(model()); }

private:
    QTextTable *table(int id) const;
    QTextTableCell cellOf(int id, int row, int column) const;  // invalid when none
    bool forCells(int id, int row, int column, const std::function<void(QTextTableCell &)> &fn);
    void indexTables();
    void numberTables();
    void insertItems(const Model &model, bool styleFirst);
    void mergeFormat(const QTextCharFormat &format);
    QTextCharFormat typingFormat() const;
    int textWidth() const;

    std::unique_ptr<QTextDocument> text_;
    std::unique_ptr<QTextDocument> header_;
    std::unique_ptr<QTextDocument> footer_;
    QTextCursor cursor_;
    PageSetup page_;
    PictureStore pictures_;
    mutable QHash<int, QPointer<QTextTable>> tables_;
    int nextTableId_ = 1;
};

// Inserts the text at the cursor, each "\n" a paragraph end. A new paragraph takes the
// format of the one it comes from, except a page break before it: one break makes one page.
void insertParagraphs(QTextCursor &cursor, const QString &text, const QTextCharFormat &format);

// Text made fit for the document: CR LF, CR and LF become paragraph ends, characters that
// Qt keeps for its own structure are dropped.
QString documentText(const QString &text);

} // namespace richtext
