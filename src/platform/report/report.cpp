/*
 * Records a report as pages of items measured in millimetres; nothing is painted here. After
 * begin() opens the first page, drawing calls append to the last page in pages_, until end() runs
 * the last footer and finish() puts the page count into the marked texts. The print position is x_
 * plus the top of the current line, so baseline and line height follow whatever font is current.
 * Widths come from a font cache on a PDF writer that is never painted on, and Memo breaks its
 * lines with those same widths before printing them through the report.
 */
#include "platform/report/report.h"

#include "platform/report/units.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Absorbs rounding when millimetre sums are compared, so that a line ending exactly on the margin
// still counts as fitting.
constexpr double kEpsilon = 1e-6;
constexpr double kFitSpare = 2;  // mm left free beside a fitted text
const QString kEllipsis = QStringLiteral(" ...");

// Keeps the page events from nesting: a new page asked for inside them does nothing.
class EventScope {
public:
    explicit EventScope(int &depth) : depth_(depth) { ++depth_; }
    ~EventScope() { --depth_; }
    EventScope(const EventScope &) = delete;
    EventScope &operator=(const EventScope &) = delete;

private:
    // A reference to the report's own counter, so the report must outlive the scope.
    int &depth_;
};

// Holds what tells two cached faces apart; the colour is left out because it does not change a
// width. A bold face X at 9.5 gives "X|9.5|100".
QString fontKey(const Font &f)
{
    return QStringLiteral("%1|%2|%3%4%5").arg(f.name).arg(f.size, 0, 'g', 10).arg(int(f.bold)).arg(int(f.italic)).arg(int(f.underline));
}

} // namespace

// Widths and heights are those of the PDF writer at the kit's resolution, never drawn on.
struct Report::Measure {
    // Declared before the writer, which keeps a pointer to it and so must be destroyed first.
    QBuffer buffer;
    QPdfWriter writer{&buffer};
    std::map<QString, std::unique_ptr<QFontMetricsF>> metrics;
    std::map<QString, double> narrowest;  // mm
    Measure() { writer.setResolution(kDotsPerInch); }
};

// One margin serves all four sides until the setters change them. No page exists yet, so drawing
// calls add nothing before begin().
Report::Report(double pageWidth, double pageHeight, double margin, Events events)
    : width_(pageWidth), height_(pageHeight), left_(margin), right_(margin), top_(margin), bottom_(margin),
      events_(std::move(events)), measure_(std::make_unique<Measure>())
{
}

// Defined here because the header only declares Measure, and unique_ptr needs the complete type to
// delete it.
Report::~Report() = default;

const QFontMetricsF &Report::metrics(const Font &font) const
{
    // Filled from const methods, since measure_ is a pointer. Entries are not removed while the
    // report lives, so the returned reference stays valid.
    auto &cache = measure_->metrics;
    const QString key = fontKey(font);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, std::make_unique<QFontMetricsF>(qtFont(font), &measure_->writer)).first;
    return *it->second;
}

QString Report::drawnText(const QString &text, const Font &font) const
{
    // Measuring and storing both go through this mapping; otherwise the width of a symbol text
    // would be that of other characters than the ones drawn.
    return drawsAsSymbol(font.name) ? fromSymbolFont(text) : text;
}

// --- pages and position ---

void Report::begin()
{
    // A second call changes nothing, so the first page's event runs once.
    if (pages_.empty())
        startPage();
}

void Report::end()
{
    if (pages_.empty())
        return;
    // The footer comes before finish() so that a page total printed in it is filled in too. It
    // cannot add a page, because newPage() does nothing inside an event.
    runEvent(events_.footer);
    finish();
}

void Report::runEvent(const std::function<void(Report &)> &event)
{
    // Calling an empty std::function would throw, so an event that is not set is skipped.
    if (!event)
        return;
    // The destructor lowers the counter even when the event throws.
    EventScope scope(inEvent_);
    event(*this);
}

void Report::startPage()
{
    PageRecord page;
    page.number = int(pages_.size()) + 1;
    page.width = width_;
    page.height = height_;
    // The page is stored before the event runs, so that a heading drawn by the event lands on it.
    // Whatever position the event leaves is where the body goes on.
    pages_.push_back(std::move(page));
    home();
    nextTab_ = 0;
    runEvent(events_.newPage);
}

void Report::newPage()
{
    // Without the counter check, an event that asks for a page would start the same event again
    // without end. Before begin() there is no page to close.
    if (inEvent_ > 0 || pages_.empty())
        return;
    runEvent(events_.footer);
    startPage();
}

void Report::home()
{
    // Sets the line's top rather than its baseline, so a font chosen afterwards still starts at
    // the top margin.
    x_ = left_;
    lineTop_ = top_;
}

void Report::gotoXY(double x, double y)
{
    x_ = x;
    setYPos(y);
}

double Report::ascent() const { return toMm(metrics(font_).ascent()); }

// With the line's top at 20 mm and an ascent of 4 the baseline is 24; a larger font with an ascent
// of 6 moves it to 26 while the top stays.
double Report::yPos() const { return lineTop_ + ascent(); }

// The inverse of yPos(), using the current font: set the font first, or the baseline shifts when
// it changes.
void Report::setYPos(double y) { lineTop_ = y - ascent(); }

double Report::lineHeight() const { return toMm(metrics(font_).lineSpacing()); }

double Report::lineTop() const { return lineTop_; }

double Report::lineBottom() const { return lineTop() + lineHeight(); }

int Report::linesLeft() const
{
    // On a 297 mm page with a 10 mm bottom margin, a line top at 272 leaves 15 mm: three lines of
    // 5 mm. The epsilon keeps 2.9999999 from being cut to 2.
    const double room = height_ - bottom_ - lineTop();
    return room <= 0 ? 0 : int(std::floor(room / lineHeight() + kEpsilon));
}

void Report::newLine()
{
    lineTop_ += lineHeight();
    x_ = left_;
    nextTab_ = 0;
    // The whole next line must fit above the margin, not just its top. Inside page events the
    // check is off, so a footer can be printed in the bottom margin.
    if (inEvent_ == 0 && lineBottom() > height_ - bottom_ + kEpsilon)
        newPage();
}

// --- lines, boxes, pictures ---

void Report::moveTo(double x, double y) { pen_at_ = QPointF(x, y); }

void Report::lineTo(double x, double y)
{
    line(pen_at_.x(), pen_at_.y(), x, y);
}

void Report::line(double x1, double y1, double x2, double y2)
{
    // The pen point moves even when there is no page yet, so a following lineTo() continues from
    // here.
    pen_at_ = QPointF(x2, y2);
    if (!pages_.empty())
        add(LineItem{QPointF(x1, y1), QPointF(x2, y2), pen_});
}

void Report::rectangle(double x1, double y1, double x2, double y2)
{
    // Corners may come in any order, as normalized() sorts them. The pen point is not touched.
    if (!pages_.empty())
        add(RectItem{QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), pen_, brush_, pen_.style != Qt::NoPen});
}

QRectF Report::pageFrame(double outside, double band)
{
    // With margins of 10 and 2 mm outside, a 210 by 297 page gets a frame from (8, 8) to (202,
    // 289).
    const QRectF frame(QPointF(left_ - outside, top_ - outside), QPointF(width_ - right_ + outside, height_ - bottom_ + outside));
    moveTo(frame.left(), frame.top());
    lineTo(frame.left(), frame.bottom());
    lineTo(frame.right(), frame.bottom());
    lineTo(frame.right(), frame.top());
    lineTo(frame.left(), frame.top());
    line(frame.left(), frame.top() + band, frame.right(), frame.top() + band);
    return frame;
}

void Report::printImage(const QRectF &box, const QImage &image, double angle)
{
    if (!pages_.empty() && !image.isNull())
        add(ImageItem{box.normalized(), image, angle});
}

void Report::drawPath(const QPainterPath &path, bool fill)
{
    if (!pages_.empty() && !path.isEmpty())
        add(PathItem{path, pen_, brush_, fill});
}

// --- fonts ---

void Report::setFont(const QString &name, double size)
{
    font_.name = name;
    font_.size = size;
}

// The whole Font is saved, colour and style flags included; pairs of save and restore may nest.
void Report::saveFont() { savedFonts_.push_back(font_); }

void Report::restoreFont()
{
    if (savedFonts_.empty())
        return;
    font_ = savedFonts_.back();
    savedFonts_.pop_back();
}

double Report::textWidth(const QString &text) const
{
    return toMm(metrics(font_).horizontalAdvance(drawnText(text, font_)));
}

qsizetype Report::charactersWithin(double mm) const
{
    // The narrowest width is worked out once for each face and size, as the loop measures every
    // printable ASCII character.
    const QString key = fontKey(font_);
    auto it = measure_->narrowest.find(key);
    if (it == measure_->narrowest.end()) {
        const QFontMetricsF &m = metrics(font_);
        double narrowest = m.horizontalAdvance(QLatin1Char('M'));
        for (char16_t c = 0x20; c < 0x7F; ++c)
            narrowest = std::min(narrowest, m.horizontalAdvance(drawnText(QString(QChar(c)), font_)));
        // a face whose characters all have no width would allow no bound: a tenth of its height
        it = measure_->narrowest.emplace(key, toMm(std::max(narrowest, m.height() / 10))).first;
    }
    // With a narrowest character of 2 mm, a 15 mm span gives floor(7.5) + 1 = 8. A negative span
    // counts as 0 and gives 1, and the cap keeps the conversion to an integer in range.
    return qsizetype(std::min(std::floor(std::max(mm, 0.0) / it->second) + 1, 1e9));
}

QString Report::withinPaper(const QString &text) const
{
    // Limits the layout work for very long texts; what is cut would lie beyond the paper's width
    // anyway.
    const qsizetype most = charactersWithin(width_);
    return text.size() > most ? text.left(most) : text;
}

// --- texts ---

void Report::addText(const QString &text, double anchor, Justify justify, double y)
{
    TextItem t;
    // Stored in its drawn form, so finish() can measure it again without mapping it twice.
    t.text = drawnText(withinPaper(text), font_);
    t.font = font_;
    t.width = toMm(metrics(font_).horizontalAdvance(t.text));
    // The item keeps its left end only: a text 30 mm wide set right at 100 gets x = 70, and the
    // print position ends at 100.
    t.x = justify == Justify::Center ? anchor - t.width / 2 : justify == Justify::Right ? anchor - t.width : anchor;
    t.y = y;
    // The position moves even for an empty text or before the first page; only the item is left
    // out.
    x_ = t.x + t.width;
    setYPos(y);
    if (pages_.empty() || t.text.isEmpty())
        return;
    // Must run before add(): the item count is then the index this text is about to get. The
    // anchor is kept because the final number changes the width.
    if (t.text.contains(kTotalPages))
        totals_.push_back({pages_.size() - 1, pages_.back().items.size(), anchor, justify});
    add(std::move(t));
}

void Report::printLeft(const QString &text, double x, double y) { addText(text, x, Justify::Left, y); }

void Report::printClipped(const QString &text, double x, double y, double x1, double x2)
{
    // addText() adds nothing for an empty text, so the count shows whether the last item is really
    // this one.
    const size_t before = pages_.empty() ? 0 : pages_.back().items.size();
    addText(text, x, Justify::Left, y);
    if (pages_.empty() || pages_.back().items.size() == before)
        return;
    auto &t = std::get<TextItem>(pages_.back().items.back());
    // A text wholly inside the span needs no clip, which spares the painter a save and restore.
    if (t.x >= x1 - kEpsilon && t.x + t.width <= x2 + kEpsilon)
        return;
    if (t.x + t.width <= x1 || t.x >= x2 || x2 <= x1) {
        pages_.back().items.pop_back();
        return;
    }
    t.clip = QRectF(QPointF(x1, 0), QPointF(x2, height_));
}

void Report::printTurned(const QString &text, double x, double y, double angle, double stretch)
{
    TextItem t;
    t.text = drawnText(withinPaper(text), font_);
    t.font = font_;
    // The stretch is a percentage: 40 mm at 50 becomes 20 mm. Unlike addText(), this leaves the
    // print position where it was.
    t.width = toMm(metrics(font_).horizontalAdvance(t.text)) * stretch / 100;
    t.x = x;
    t.y = y;
    t.angle = angle;
    t.stretch = stretch;
    if (!pages_.empty() && !t.text.isEmpty())
        add(std::move(t));
}
void Report::printCenter(const QString &text, double x, double y) { addText(text, x, Justify::Center, y); }
void Report::printRight(const QString &text, double x, double y) { addText(text, x, Justify::Right, y); }

void Report::printJustified(const QString &text, double x1, double x2)
{
    // A single word has no gap to widen, so it is printed from x1 at its natural width.
    if (!text.trimmed().contains(QLatin1Char(' '))) {
        addText(text, x1, Justify::Left, yPos());
        return;
    }
    TextItem t;
    t.text = drawnText(withinPaper(text), font_);
    t.font = font_;
    t.x = x1;
    t.y = yPos();
    // The width is the span to fill, not the measured text; the words are spread over it when the
    // page is painted.
    t.width = x2 - x1;
    t.justified = true;
    x_ = x2;
    if (!pages_.empty())
        add(std::move(t));
}

void Report::printFitted(const QString &text, Justify justify, double x1, double x2, double y)
{
    const double span = x2 - x1;
    if (span <= 0)
        return;
    // more characters than the span can show never fit: the shortening starts from those it can
    QString fitted = text;
    bool shortened = false;
    // Cutting to the upper bound first keeps the loop below short, since it measures the whole
    // rest again for each character it drops.
    if (const qsizetype most = charactersWithin(span); fitted.size() > most) {
        fitted.truncate(most);
        shortened = true;
    }
    double width = textWidth(fitted);
    while (span < width + kFitSpare && !fitted.isEmpty()) {
        fitted.chop(1);
        width = textWidth(fitted);
        shortened = true;
    }
    // "Customer na" becomes "Custome ...": four characters go and four come, so the length stays
    // the same. The min() is for texts shorter than four, where chopped() may not take more than
    // there is.
    if (shortened)
        fitted = fitted.chopped(std::min<qsizetype>(4, fitted.size())) + kEllipsis;
    // Placed by the width of the shortened text before its ellipsis, as measured last.
    switch (justify) {
    case Justify::Left: addText(fitted, x1, Justify::Left, y); break;
    case Justify::Center: addText(fitted, (x1 + x2 - width) / 2, Justify::Left, y); break;
    case Justify::Right: addText(fitted, x2 - width, Justify::Left, y); break;
    case Justify::Block: break;
    }
}

// --- tabs ---

void Report::clearTabs()
{
    tabs_.clear();
    nextTab_ = 0;
}

void Report::setTab(const Tab &tab)
{
    Tab t = tab;
    // A negative position puts the cell against the previous one: after a tab at 10 mm that is 30
    // wide, the next starts at 40.
    if (t.position < 0)
        t.position = tabs_.empty() ? left_ : tabs_.back().position + tabs_.back().width;
    tabs_.push_back(t);
}

// Stores a copy and overwrites the slot, so later changes to the current tabs do not reach it.
void Report::saveTabs(int slot) { savedTabs_[slot] = tabs_; }

void Report::restoreTabs(int slot)
{
    const auto it = savedTabs_.find(slot);
    tabs_ = it == savedTabs_.end() ? std::vector<Tab>{} : it->second;
    nextTab_ = 0;
}

// Number 0 wraps to a huge index, so at() throws for it as it does for numbers past the last tab.
Tab &Report::tab(int number) { return tabs_.at(size_t(number - 1)); }

void Report::printTab(const QString &text)
{
    // Also the path when no tabs are set; the text then follows directly on what was printed
    // before.
    if (nextTab_ >= int(tabs_.size())) {
        addText(text, x_, Justify::Left, yPos());
        return;
    }
    const Tab t = tabs_[size_t(nextTab_++)];
    // Taken once before anything is printed, so that shading, rules and text share the same band.
    const double top = lineTop(), bottom = lineBottom(), y = yPos();
    const double left = t.position, right = t.position + t.width;
    if (!pages_.empty()) {
        // Shading is added first because items are painted in order and it would cover the rules
        // and the text.
        if (t.shade > 0) {
            // A shade of 20 gives 255 * 80 / 100 = 204, a light grey; 100 or more gives black.
            const int grey = int(std::lround(255 * (100 - std::clamp(t.shade, 0, 100)) / 100.0));
            add(RectItem{QRectF(left, top, t.width, bottom - top), Pen{Qt::black, Qt::NoPen, 0},
                         Brush{QColor(grey, grey, grey), Qt::SolidPattern}, false});
        }
        if (t.lines & LineLeft)
            add(LineItem{QPointF(left, top), QPointF(left, bottom), pen_});
        if (t.lines & LineRight)
            add(LineItem{QPointF(right, top), QPointF(right, bottom), pen_});
        if (t.lines & LineTop)
            add(LineItem{QPointF(left, top), QPointF(right, top), pen_});
        if (t.lines & LineBottom)
            add(LineItem{QPointF(left, bottom), QPointF(right, bottom), pen_});
    }
    if (!text.isEmpty()) {
        switch (t.justify) {
        case Justify::Left:
        case Justify::Block: addText(text, left + t.margin, Justify::Left, y); break;
        case Justify::Center: addText(text, (left + right) / 2, Justify::Center, y); break;
        case Justify::Right: addText(text, right - t.margin, Justify::Right, y); break;
        }
    }
    // Ends at the cell's right side, even for an empty text, so that text past the last tab starts
    // beside the cell.
    x_ = right;
}

void Report::finish()
{
    const QString total = QString::number(pages_.size());
    for (const Total &m : totals_) {
        auto &t = std::get<TextItem>(pages_[m.page].items[m.item]);
        t.text.replace(kTotalPages, total);
        // The text was placed with the marker's width. If the number makes it 18 mm wide, a text
        // set right at 200 moves to x = 182.
        t.width = toMm(metrics(t.font).horizontalAdvance(t.text));
        t.x = m.justify == Justify::Center ? m.anchor - t.width / 2 : m.justify == Justify::Right ? m.anchor - t.width : m.anchor;
    }
    totals_.clear();
}

// --- memos ---

Memo::Memo(const Report &report, const QString &text, double x1, double x2, Justify justify)
    : x1_(x1), x2_(x2), justify_(justify)
{
    const double box = x2 - x1;
    const auto fits = [&](const QString &s) { return report.textWidth(s) <= box + kEpsilon; };
    const qsizetype most = report.charactersWithin(box);
    QString body = text;
    // CR LF is replaced first; otherwise it would count as two breaks and open an empty line.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);  // a line break ends its line; it opens no empty one
    // An empty text, or one that is a single line break, has no lines at all.
    if (body.isEmpty())
        return;
    for (const QString &paragraph : body.split(QLatin1Char('\n'))) {
        // Runs of blanks shrink to one and leading blanks are dropped, so indentation is lost.
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString current;
        for (QString word : words) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (fits(candidate)) {
                current = candidate;
                continue;
            }
            // The word does not fit behind the current line, which is closed here. If the word
            // fits a line of its own, the loop below is skipped and it opens the next one.
            if (!current.isEmpty())
                lines_.push_back({current, false});
            // A word wider than the box goes on in pieces, at least one character each, each the
            // longest start of the rest that fits; no piece is looked for beyond what a line
            // can show, so that a word of any length is split in time bounded by its lines.
            qsizetype at = 0;
            const auto rest = [&] { return word.size() - at; };
            // A rest of at least `most` characters is known to be too long and is not measured.
            while (rest() > 1 && (rest() >= most || !fits(word.mid(at)))) {
                // Binary search: `fitting` is accepted and `wider` is taken as too long. With 10
                // characters left and a bound of 8, wider starts at 9; if 5 fits, 7 does not and 6
                // does, the piece has 6.
                qsizetype fitting = 1, wider = std::min(rest(), most) + 1;
                while (wider - fitting > 1) {
                    const qsizetype n = (fitting + wider) / 2;
                    (fits(word.mid(at, n)) ? fitting : wider) = n;
                }
                lines_.push_back({word.mid(at, fitting), false});
                at += fitting;
            }
            // The last piece stays open, so the following words can join it on the same line.
            current = word.mid(at);
        }
        // Runs for a blank paragraph too, so an empty line in the text keeps its height in print.
        lines_.push_back({current, true});
    }
}

void Memo::printLines(Report &report, int first, int count) const
{
    const int last = std::min(lineCount(), first + count);
    for (int i = std::max(0, first); i < last; ++i) {
        const Line &l = lines_[size_t(i)];
        // Read again for each line, because newLine() may have gone to a new page.
        const double y = report.yPos();
        switch (justify_) {
        case Justify::Left: report.printLeft(l.text, x1_, y); break;
        case Justify::Center: report.printCenter(l.text, (x1_ + x2_) / 2, y); break;
        case Justify::Right: report.printRight(l.text, x2_, y); break;
        case Justify::Block:
            if (l.paragraphEnd)
                report.printLeft(l.text, x1_, y);
            else
                report.printJustified(l.text, x1_, x2_);
            break;
        }
        report.newLine();
    }
}

} // namespace report
