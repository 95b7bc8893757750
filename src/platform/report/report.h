#pragma once
// The page a report draws on, in millimetres from the paper's top left corner: the print
// position (x, and the current line, whose top stays when the font changes and whose
// baseline is y), margins, pens, brushes and fonts,
// texts at a point, lines, boxes and pictures, tab sets whose cells carry rules and shading,
// justified lines, and new pages. Whatever is drawn goes into the page record, from which
// the report system writes the PDF once the number of pages is known.

#include "platform/report/fonts.h"
#include "platform/report/record.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QFontMetricsF;

namespace report {

enum class Orientation { Portrait, Landscape };
enum class Justify { Left, Center, Right, Block };

// Rules of a tab's cell.
enum BoxLine : unsigned { LineNone = 0, LineLeft = 1, LineRight = 2, LineTop = 4, LineBottom = 8, LineAll = 15 };

// Stands for the number of pages in any text printed; filled in once the report has ended.
inline const QString kTotalPages = QStringLiteral(u"\uE0DE");

inline constexpr double kAfterPrevious = -1;

struct Tab {
    double position = kAfterPrevious;  // from the paper's left edge; the first defaults to the left margin
    Justify justify = Justify::Left;
    double width = 0;
    double margin = 0;      // between the text and the cell's side it is justified to
    unsigned lines = LineNone;
    int shade = 0;          // per cent of black in the cell's background; 0 for none
};

class Report {
public:
    struct Events {
        std::function<void(Report &)> newPage;  // at the start of every page, the first included
        std::function<void(Report &)> footer;   // at the end of every page
    };

    Report(double pageWidth, double pageHeight, double margin, Events events);
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // --- page ---
    double pageWidth() const { return width_; }
    double pageHeight() const { return height_; }
    double marginLeft() const { return left_; }
    double marginRight() const { return right_; }
    double marginTop() const { return top_; }
    double marginBottom() const { return bottom_; }
    void setMarginLeft(double mm) { left_ = mm; }
    void setMarginRight(double mm) { right_ = mm; }
    void setMarginTop(double mm) { top_ = mm; }
    void setMarginBottom(double mm) { bottom_ = mm; }
    double printWidth() const { return width_ - left_ - right_; }
    int currentPage() const { return int(pages_.size()); }

    // --- print position ---
    void home();  // the left margin, the first line's top on the top margin
    void gotoXY(double x, double y);  // y: the baseline, in the current font
    double xPos() const { return x_; }
    double yPos() const;
    void setXPos(double x) { x_ = x; }
    void setYPos(double y);
    // Of the current font: the distance between baselines, and the current line's band.
    double lineHeight() const;
    double lineTop() const;
    double lineBottom() const;
    // Lines of the current height that fit from the current line's top to the bottom margin.
    int linesLeft() const;
    // To the left margin of the next line, one line height of the current font below (the
    // first tab again); when that line passes the bottom margin, to a new page.
    void newLine();
    // Ends the page (its footer) and starts another (its new-page event); the position goes
    // home. Asked for inside the page events, it does nothing.
    void newPage();

    // --- pens, brushes, lines and boxes ---
    void setPen(const Pen &pen) { pen_ = pen; }
    const Pen &pen() const { return pen_; }
    void setBrush(const Brush &brush) { brush_ = brush; }
    const Brush &brush() const { return brush_; }
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void line(double x1, double y1, double x2, double y2);
    void rectangle(double x1, double y1, double x2, double y2);  // pen outline, brush inside
    // The page frame `outside` mm outside the margins, from its top left corner down, across,
    // up and back, and a rule across it `band` mm below its top, with the current pen.
    // Returns the frame.
    QRectF pageFrame(double outside, double band);
    // The picture stretched into the box; with an angle, turned counter-clockwise by it (in
    // degrees) about the box's bottom left corner.
    void printImage(const QRectF &box, const QImage &image, double angle = 0);
    // An outline with the current pen, filled with the current brush when asked.
    void drawPath(const QPainterPath &path, bool fill);

    // --- fonts ---
    Font &font() { return font_; }
    const Font &font() const { return font_; }
    void setFont(const QString &name, double size);
    void setFontSize(double size) { font_.size = size; }
    void setBold(bool on) { font_.bold = on; }
    void setItalic(bool on) { font_.italic = on; }
    void setUnderline(bool on) { font_.underline = on; }
    void setFontColor(const QColor &c) { font_.color = c; }
    void saveFont();     // onto a stack
    void restoreFont();  // the font saved last; nothing when none was saved
    // The width of the text in the current font, as drawn.
    double textWidth(const QString &text) const;
    // An upper bound of the characters of the current font a span of `mm` can show: as many of
    // its narrowest printable character as the span holds, and one more (a character narrower
    // than that, or of no width, counts as that wide). No text is laid out beyond it.
    qsizetype charactersWithin(double mm) const;

    // --- texts ---
    // Prints the text with its left end, centre or right end at x, on baseline y; the print
    // position stays on that line, after the text. What lies beyond the characters the paper's
    // width can show is left out.
    void printLeft(const QString &text, double x, double y);
    void printCenter(const QString &text, double x, double y);
    void printRight(const QString &text, double x, double y);
    // Prints the text with its left end at x on baseline y, showing only what lies between x1
    // and x2 (over the whole page height).
    void printClipped(const QString &text, double x, double y, double x1, double x2);
    // Prints the text with its baseline start at (x, y), turned counter-clockwise by the angle in
    // degrees and stretched to the per cent of its face's width.
    void printTurned(const QString &text, double x, double y, double angle, double stretch);
    // Prints the text on the current line with its words spread from x1 to x2.
    void printJustified(const QString &text, double x1, double x2);
    // Fits the text into x1..x2 with 2 mm to spare: shortened character by character until
    // it fits, then its last four characters become " ..."; printed at the left, centred or
    // at the right (Block prints nothing) on baseline y. A box without width prints nothing.
    void printFitted(const QString &text, Justify justify, double x1, double x2, double y);

    // --- tabs ---
    void clearTabs();
    void setTab(const Tab &tab);
    void saveTabs(int slot);
    void restoreTabs(int slot);  // an unknown slot leaves no tabs
    int tabCount() const { return int(tabs_.size()); }
    Tab &tab(int number);        // from 1
    // Prints the text into the next tab's cell on the current line: the shading, the rules
    // with the current pen, the text justified inside the cell's margin. Past the last tab
    // the text prints at the position, without a cell.
    void printTab(const QString &text);

    // --- the run, which the report system drives ---
    // Starts the first page (its new-page event). Nothing is drawn before it.
    void begin();
    // Ends the last page (its footer) and fills in the number of pages wherever kTotalPages
    // was printed.
    void end();
    const std::vector<PageRecord> &pages() const { return pages_; }

private:
    struct Total {
        size_t page, item;
        double anchor;
        Justify justify;
    };
    const QFontMetricsF &metrics(const Font &font) const;
    QString withinPaper(const QString &text) const;
    QString drawnText(const QString &text, const Font &font) const;
    void addText(const QString &text, double anchor, Justify justify, double y);
    void startPage();
    void runEvent(const std::function<void(Report &)> &event);
    void finish();
    template <class T>
    void add(T item) { pages_.back().items.emplace_back(std::move(item)); }

    double width_, height_;
    double left_, right_, top_, bottom_;
    double ascent() const;
    double x_ = 0, lineTop_ = 0;
    QPointF pen_at_;
    Pen pen_;
    Brush brush_;
    Font font_;
    std::vector<Font> savedFonts_;
    std::vector<Tab> tabs_;
    std::map<int, std::vector<Tab>> savedTabs_;
    int nextTab_ = 0;
    Events events_;
    int inEvent_ = 0;
    std::vector<PageRecord> pages_;
    std::vector<Total> totals_;
    struct Measure;
    std::unique_ptr<Measure> measure_;
};

// A text wrapped between two x for printing line by line.
class Memo {
public:
    struct Line {
        QString text;
        bool paragraphEnd = false;  // the last line of a paragraph: a block line stays unjustified
    };
    // Paragraphs end at CR LF, LF or CR; words break at blanks, and a word wider than the
    // box at a character. Measured in the report's current font.
    Memo(const Report &report, const QString &text, double x1, double x2, Justify justify = Justify::Left);
    int lineCount() const { return int(lines_.size()); }
    const Line &line(int index) const { return lines_[size_t(index)]; }
    // Prints `count` lines from `first` on, each on the current line followed by a new line.
    void printLines(Report &report, int first, int count) const;
    double x1() const { return x1_; }
    double x2() const { return x2_; }

private:
    std::vector<Line> lines_;
    double x1_, x2_;
    Justify justify_;
};

} // namespace report
