#pragma once
// Between the kit's model and Qt's text document: formats both ways, a document's items read
// out and items written in at a cursor.

#include "platform/richtext/model.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableCellFormat>
#include <map>
#include <vector>

class QTextCursor;
class QTextDocument;
class QTextFrame;
class QTextTableCell;

namespace richtext {

// Properties of our own on Qt's formats.
enum Property {
    FieldProperty = QTextFormat::UserProperty + 1,  // on a character: a Field
    TableIdProperty,                                // on a table: the id the kit gave it
    BorderTopProperty,                              // on a cell: border widths in twips, as
    BorderRightProperty,                            // set; Qt draws at least kMinBorderShown
    BorderBottomProperty,
    BorderLeftProperty,
};

// A border thinner than this (twips) is drawn this wide, so that a hairline shows.
inline constexpr int kMinBorderShown = 10;

// Names the pictures of one Qt document and keeps their file data. A picture added again (the
// same file data, or the same image) takes the name it has, so that it is decoded or encoded once.
class PictureStore {
public:
    // Registers the picture as an image resource of the document; returns its name.
    QString add(QTextDocument &document, const Picture &picture);
    // Registers the image as it is; its file data (PNG) is made only when first asked for.
    QString add(QTextDocument &document, const QImage &image);
    // The file data of a picture the document shows: as added, or its image encoded as PNG.
    Picture picture(const QTextDocument &document, const QString &name) const;
    // Gives the document (a copy made for painting) every picture as one pixmap of its own, so
    // that no draw converts an image again and a painter that keeps what it drew (PDF) writes a
    // picture shown many times once. Only under a GUI application.
    void usePixmaps(QTextDocument &document) const;
    void clear();

private:
    QString registered(QTextDocument &document, const QString &name, const QImage &image);

    mutable std::map<QString, Picture> pictures_;  // images' PNG data joins when first asked for
    std::map<QByteArray, QString> byData_;
    std::map<qint64, QString> byImage_;            // by QImage::cacheKey()
    std::map<QString, QImage> images_;
    mutable std::map<QString, QPixmap> pixmaps_;
    int next_ = 1;
};

CharStyle charStyle(const QTextCharFormat &format, const QFont &defaultFont);
// The character format for text that `format` stands for: a cell's or a picture's format
// (what a caret at a cell's start or after a picture reports) gives its character part.
QTextCharFormat textFormat(const QTextCharFormat &format);
// Sets the style of the end of the cursor's paragraph. The first paragraph of a table cell
// keeps the cell's format there: it only takes the character properties.
void setParagraphMark(QTextCursor &cursor, const CharStyle &mark);
QTextCharFormat charFormat(const CharStyle &style);
ParagraphStyle paragraphStyle(const QTextBlockFormat &format);
void applyParagraphStyle(QTextBlockFormat &format, const ParagraphStyle &style);
CellStyle cellStyle(const QTextTableCellFormat &cell, const QTextTableFormat &table);
void applyCellStyle(QTextTableCellFormat &format, const CellStyle &style);
// The page's margins as a root frame's.
void applyPageMargins(QTextFrameFormat &format, const PageSetup &page);
// Sets one side's border (twips) on a cell format: 0 removes it.
void setCellBorder(QTextTableCellFormat &format, int side, int twips);  // side 0 top, 1 right, 2 bottom, 3 left

// The items of a frame of the document (its root frame, a header's, a cell's), the pictures
// they show added to `pictures`. `textWidth` (twips) sizes columns that have no fixed width.
std::vector<Item> readFrame(const QTextFrame &frame, const PictureStore &store, std::map<QString, Picture> &pictures,
                            int textWidth);
std::vector<Item> readCell(const QTextTableCell &cell, const PictureStore &store,
                           std::map<QString, Picture> &pictures, int textWidth);

// Writes items at the cursor, which ends after them. Each paragraph after the first (and the
// first after a table) begins a new paragraph; the last adds no paragraph end, so the text
// after the cursor ends the last paragraph. With `styleFirst` the first paragraph's style
// goes to the paragraph the cursor is in; otherwise only when several paragraphs come in.
void writeItems(QTextCursor &cursor, const std::vector<Item> &items, const std::map<QString, Picture> &pictures,
                PictureStore &store, bool styleFirst);

} // namespace richtext
