/*
 * Draws the fixed parts of a page through the Report: a frame with its titles at the top and a
 * two-part footer. Both functions move the report's position; the first leaves it where the body
 * starts, the second changes the tabs as well.
 */
#include "platform/report/page_frame.h"

namespace report {

namespace {
constexpr double kCellMargin = 0.05 * 25.4;  // the footer cells' inner margin, 0.05 inch
}

QRectF printTitledFrame(Report &r, double outside, double band, const PageTitle &titles, double bodyStart)
{
    r.home();
    r.setPen({Qt::black, Qt::SolidLine, 1});
    const QRectF frame = r.pageFrame(outside, band);
    // the titles end 1 mm inside the frame, or before the box kept at the band's right end
    const double titleRight = frame.right() - titles.reserved - 1;
    // The subtitle gives up the extra millimetre only when a box is reserved. With the frame's
    // right edge at 200, a reserve of 20 ends both titles at 179; without one the title ends at
    // 199 and the subtitle at 200.
    const double subtitleRight = titles.reserved > 0 ? titleRight : frame.right();
    r.saveFont();
    r.setFontColor(QColor(0, 0, 128));  // navy
    r.setFontSize(13);
    r.setBold(true);
    r.printFitted(titles.title, Justify::Center, frame.left() + 1, titleRight, frame.top() + titles.titleY);
    r.setBold(false);
    if (!titles.subtitle.isEmpty()) {
        r.setFontSize(12);
        r.setItalic(true);
        r.printFitted(titles.subtitle, Justify::Center, frame.left() + 1, subtitleRight, frame.top() + titles.subtitleY);
        r.setItalic(false);
    }
    r.restoreFont();
    r.gotoXY(r.marginLeft(), r.marginTop() + bodyStart);
    return frame;
}

void printPageFooter(Report &r, const QString &producer)
{
    // One line height below the bottom margin's edge, so the footer lies outside the area of the
    // body.
    r.gotoXY(r.marginLeft(), r.pageHeight() - r.marginBottom() + r.lineHeight());
    const double half = r.printWidth() / 2;
    r.clearTabs();
    r.setTab({r.marginLeft(), Justify::Left, half, kCellMargin, LineTop, 0});
    // Starts where the first cell ends, so the two halves and their top rules join into one line.
    r.setTab({kAfterPrevious, Justify::Right, half, kCellMargin, LineTop, 0});
    r.printTab(producer);
    // The total is not known while pages are still being added, so kTotalPages holds its place in
    // the text until it is filled in.
    r.printTab(QStringLiteral("Pagina ") + QString::number(r.currentPage()) + QStringLiteral(" di ") + kTotalPages);
}

} // namespace report
