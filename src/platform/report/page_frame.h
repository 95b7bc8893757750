#pragma once
// The page of a drawn print: the frame a little outside the margins with its title band, the
// title and subtitle fitted into the band, and the footer with the producer and the page count.

#include "platform/report/report.h"

#include <QRectF>
#include <QString>

namespace report {

struct PageTitle {
    QString title;         // bold, navy, 13 pt, centred in the band
    QString subtitle;      // italic, 12 pt, below it; none when empty
    double titleY = 7;     // baselines from the frame's top
    double subtitleY = 12;
    double reserved = 0;   // width kept free at the band's right end (a code box), in mm
};

// Starts the page: the frame `outside` mm beyond the margins with a band of `band` mm, the
// titles (each shortened with " ..." when longer than the band), then the position at the left
// margin `bodyStart` mm below the top one, the font as it was; returns the frame.
QRectF printTitledFrame(Report &r, double outside, double band, const PageTitle &titles, double bodyStart);

// The footer just below the printable area, ruled above: `producer` on the left half and
// "Pagina n di m" on the right half, in the current font. The tabs are changed.
void printPageFooter(Report &r, const QString &producer);

} // namespace report
