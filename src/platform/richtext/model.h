#pragma once
// The kit's document model: what its RTF reader produces, its RTF writer and structure dump
// read, and what goes into and comes out of Qt's text document. Lengths are twips.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace richtext {

enum class Alignment { Left = 0, Right = 1, Center = 2, Justify = 3 };

// A4 portrait with margins of one inch: the page of a document that names none.
struct PageSetup {
    int width = 11906;
    int height = 16837;
    int left = 1440;
    int top = 1440;
    int right = 1440;
    int bottom = 1440;
    bool operator==(const PageSetup &) const = default;
};

// The page with the values of `given` that are above 0.
PageSetup withGivenValues(PageSetup page, const PageSetup &given);

enum class Field { None, Page };

struct CharStyle {
    QString font = QStringLiteral("Arial");
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0;   // 1 superscript, -1 subscript
    QColor color;       // invalid: automatic
    QColor background;  // invalid: none
    bool operator==(const CharStyle &) const = default;
};

// A picture's file data, kept as read so that a JPEG is never encoded again.
struct Picture {
    QByteArray data;
    QByteArray format;  // "png" or "jpeg"
};

// A piece of text in one style, or a picture standing as one character.
struct Run {
    QString text;
    CharStyle style;
    Field field = Field::None;  // the text of a field is its current result
    QString picture;            // key into Model::pictures; empty for text
    int width = 0;              // picture size, twips
    int height = 0;
};

struct ParagraphStyle {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool pageBreakBefore = false;
    bool operator==(const ParagraphStyle &) const = default;
};

struct Paragraph {
    ParagraphStyle style;
    CharStyle mark;  // the style of the paragraph's end, which an empty paragraph shows
    std::vector<Run> runs;
};

struct Table;

// One paragraph or one table.
struct Item {
    Paragraph paragraph;
    std::shared_ptr<Table> table;  // set for a table
    bool isTable() const { return bool(table); }
};

struct Sides {
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;
    bool operator==(const Sides &) const = default;
};

enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };

struct CellStyle {
    Sides border;   // widths; 0 no border
    Sides padding;
    QColor background;  // invalid: none
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool operator==(const CellStyle &) const = default;
};

struct Cell {
    int column = 0;  // first grid column, 0-based
    int columnSpan = 1;
    int rowSpan = 1;
    CellStyle style;
    std::vector<Item> content;
};

struct Row {
    std::vector<Cell> cells;  // the cells that start in this row, by column
};

struct Table {
    std::vector<int> widths;  // of the grid columns
    std::vector<Row> rows;
    bool pageBreakBefore = false;
    int columns() const { return int(widths.size()); }
};

struct Model {
    PageSetup page;
    std::vector<Item> body;
    std::vector<Item> header;
    std::vector<Item> footer;
    std::map<QString, Picture> pictures;
};

// The default cell padding of the kit's tables.
inline constexpr Sides kDefaultPadding{20, 80, 20, 80};

// A readable description of every paragraph, run, table, cell and picture, for tests: two
// documents of the same structure and formats give the same text.
QString dump(const Model &model);

// A font name as the kit keeps it: letters, digits, blanks, '-', '_' and '.' only, so that no
// name read from a file can reach a style sheet or a command as anything but a name.
QString cleanFontName(const QString &name);

// Upper-case hexadecimal "#RRGGBB", or "auto" for an invalid colour.
QString colorName(const QColor &color);

} // namespace richtext
