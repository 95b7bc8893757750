/*
 * Runs a report through its callbacks and paints the recorded pages, either into a PDF file or
 * onto a paged device. execute() builds a Report, lets the callbacks fill it, keeps a copy of its
 * pages and writes the file if one is named. Both outputs go through drawPage(), which turns
 * millimetres into pixels at kDotsPerInch, the resolution the report measured its texts with.
 * Failures to write or print reach the caller as Error.
 */
#include "platform/report/report_system.h"

#include "platform/os/output_file.h"
#include "platform/report/units.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {

QPointF px(const QPointF &mm) { return {toPixels(mm.x()), toPixels(mm.y())}; }
QRectF px(const QRectF &mm) { return {px(mm.topLeft()), px(mm.bottomRight())}; }

QPen qtPen(const Pen &pen)
{
    // Pen widths are in tenths of a millimetre: a width of 5 is a line of 0.5 mm.
    QPen p(pen.color, toPixels(pen.width / 10.0), pen.style);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCapStyle(pen.cap);
    // A pen of width 0 has no width to measure dashes in, and the division below would fail.
    if (!pen.dash.empty() && pen.width > 0) {
        // Qt measures dashes in pen widths.
        QList<qreal> pattern;
        // A dash of 2 mm with a 0.5 mm pen becomes 4 pen widths.
        for (const double mm : pen.dash)
            pattern.append(mm / (pen.width / 10.0));
        // Qt wants an even number of entries, dash and gap in turn, so an odd list repeats its
        // last one.
        if (pattern.size() % 2 == 1)
            pattern.append(pattern.back());
        p.setDashPattern(pattern);
    }
    return p;
}

void drawText(QPainter &p, const TextItem &t)
{
    if (!t.clip.isNull()) {
        p.save();
        p.setClipRect(px(t.clip), Qt::IntersectClip);
        TextItem whole = t;
        // Without clearing the clip, the call below would come back into this branch forever.
        whole.clip = QRectF();
        drawText(p, whole);
        p.restore();
        return;
    }
    p.setFont(qtFont(t.font));
    p.setPen(t.font.color);
    if (t.angle != 0 || t.stretch != 100) {
        p.save();
        // The origin moves to the baseline start, so turning and stretching leave that point in
        // place. Qt turns clockwise for positive angles, hence the minus sign, and the stretch
        // runs along the turned text.
        p.translate(px(QPointF(t.x, t.y)));
        p.rotate(-t.angle);
        p.scale(t.stretch / 100, 1);
        p.drawText(QPointF(0, 0), t.text);
        p.restore();
        return;
    }
    if (!t.justified) {
        p.drawText(px(QPointF(t.x, t.y)), t.text);
        return;
    }
    // The words spread so that the first starts at x and the last ends at x + width.
    const QStringList words = t.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Measured on the painter's own device, so the word widths match what is drawn.
    const QFontMetricsF m(p.font(), p.device());
    double used = 0;
    for (const QString &w : words)
        used += m.horizontalAdvance(w);
    // Three words using 800 of 1000 pixels leave gaps of 100. A single word gets no gap, which
    // avoids dividing by zero.
    const double gap = words.size() > 1 ? (toPixels(t.width) - used) / double(words.size() - 1) : 0;
    double x = toPixels(t.x);
    for (const QString &w : words) {
        p.drawText(QPointF(x, toPixels(t.y)), w);
        x += m.horizontalAdvance(w) + gap;
    }
}

void drawItem(QPainter &p, const Item &item)
{
    if (const auto *t = std::get_if<TextItem>(&item)) {
        drawText(p, *t);
    } else if (const auto *l = std::get_if<LineItem>(&item)) {
        p.setPen(qtPen(l->pen));
        p.drawLine(px(l->from), px(l->to));
    } else if (const auto *r = std::get_if<RectItem>(&item)) {
        p.setPen(r->outlined ? qtPen(r->pen) : QPen(Qt::NoPen));
        p.setBrush(QBrush(r->brush.color, r->brush.style));
        p.drawRect(px(r->rect));
        // Reset so that the fill does not carry over to the next item.
        p.setBrush(Qt::NoBrush);
    } else if (const auto *i = std::get_if<ImageItem>(&item)) {
        if (i->angle == 0) {
            p.drawImage(px(i->rect), i->image);
        } else {
            const QRectF box = px(i->rect);
            p.save();
            // With the origin on the box's bottom left corner the picture lies above it, so its
            // top is at minus the height.
            p.translate(box.bottomLeft());
            p.rotate(-i->angle);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(0, -box.height(), box.width(), box.height()), i->image);
            p.restore();
        }
    } else if (const auto *a = std::get_if<PathItem>(&item)) {
        p.setPen(a->pen.style == Qt::NoPen ? QPen(Qt::NoPen) : qtPen(a->pen));
        p.setBrush(a->filled ? QBrush(a->brush.color, a->brush.style) : QBrush(Qt::NoBrush));
        p.save();
        // The path is stored in millimetres and scaled as a whole, unlike the other items, whose
        // points are converted one by one.
        p.scale(kPixelsPerMm, kPixelsPerMm);
        QPen pen = p.pen();
        if (pen.style() != Qt::NoPen)
            pen.setWidthF(pen.widthF() / kPixelsPerMm);
        p.setPen(pen);
        p.drawPath(a->path);
        p.restore();
        p.setBrush(Qt::NoBrush);
    }
}

void writePdfTo(const std::vector<PageRecord> &pages, QIODevice &device, const QString &title, const QString &creator,
                const QString &failure)
{
    QPdfWriter writer(&device);
    // Must equal the resolution the report measured with, or texts would no longer match their
    // stored positions.
    writer.setResolution(kDotsPerInch);
    writer.setTitle(title);
    writer.setCreator(creator);
    const auto layout = [](const PageRecord &page) {
        const bool landscape = page.width > page.height;
        // The size is given upright and the orientation turns it: 297 by 210 becomes 210 by 297
        // with Landscape.
        const QSizeF portrait = landscape ? QSizeF(page.height, page.width) : QSizeF(page.width, page.height);
        return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(), QPageLayout::Millimeter);
    };
    // Set before begin(), which opens the first page; later pages get theirs before newPage().
    // front() needs at least one page, which writePdf() checks.
    writer.setPageLayout(layout(pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Error(failure);
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(layout(pages[i]));
            writer.newPage();
        }
        drawPage(painter, pages[i]);
    }
    if (!painter.end())
        throw Error(failure);
}

} // namespace

void drawPage(QPainter &painter, const PageRecord &page)
{
    // Items are painted in the order they were recorded, so later ones cover earlier ones.
    for (const Item &item : page.items)
        drawItem(painter, item);
}

void ReportSystem::execute(const QString &file)
{
    QSizeF size = QPageSize(paper).size(QPageSize::Millimeter);
    if (orientation == Orientation::Landscape)
        size.transpose();
    Report report(size.width(), size.height(), margin, {onNewPage, onPrintFooter});
    pages_.clear();
    // No page exists yet: margins, font and tabs can be set here and hold for the first page,
    // while drawing calls add nothing.
    if (onBeforePrint)
        onBeforePrint(report);
    report.begin();
    if (onPrint)
        onPrint(report);
    report.end();
    pages_ = report.pages();
    // Without a file name the run just records its pages.
    if (!file.isEmpty())
        writePdf(pages_, file, title, creator);
}

void drawPages(QPagedPaintDevice &device, const std::vector<PageRecord> &pages, const QString &deviceName)
{
    QPainter painter;
    if (pages.empty() || !painter.begin(&device))
        throw Error(QStringLiteral("Impossibile avviare la stampa su ") + deviceName);
    // Items are laid out at kDotsPerInch, so a device with twice that resolution is scaled by 2.
    // The horizontal resolution serves both axes.
    const double scale = device.logicalDpiX() / double(kDotsPerInch);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            throw Error(QStringLiteral("Impossibile avviare la stampa su ") + deviceName);
        // Saved and restored around each page so that the scale does not multiply from page to
        // page.
        painter.save();
        painter.scale(scale, scale);
        drawPage(painter, pages[i]);
        painter.restore();
    }
    if (!painter.end())
        throw Error(QStringLiteral("Impossibile avviare la stampa su ") + deviceName);
}

void writePdf(const std::vector<PageRecord> &pages, const QString &file, const QString &title, const QString &creator)
{
    const QString failure = QStringLiteral("Impossibile scrivere il file ") + QFileInfo(file).fileName();
    if (pages.empty())
        throw Error(failure);
    try {
        os::OutputFile output(file);
        writePdfTo(pages, output.device(), title, creator, failure);
        // Reached only after the painter has ended without an error, when the PDF is complete.
        output.commit();
    } catch (const os::WriteError &e) {
        // Rethrown as the report's own error type, with the message kept.
        throw Error(e.message());
    }
}

} // namespace report
