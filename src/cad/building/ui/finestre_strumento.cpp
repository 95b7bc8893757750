/*
 * Places a tool window in a corner of the drawing window, and hides and reshows its tool windows
 * through a list of QPointers that the caller holds, which turn null for a window destroyed
 * meanwhile.
 */
#include "cad/building/ui/finestre_strumento.h"

#include <QMainWindow>

#include <algorithm>

namespace cad {

namespace {
constexpr int kMargine = 8;  // pixels between the area's edge and the window
}  // namespace

void PosizionaFinestraStrumento(QWidget &strumento, const QWidget *finestra, Qt::Corner angolo)
{
    // move() sets WA_Moved too, so a second call leaves the window alone.
    if (!finestra || strumento.testAttribute(Qt::WA_Moved))
        return;
    const QWidget *area = finestra;
    if (const auto *principale = qobject_cast<const QMainWindow *>(finestra); principale && principale->centralWidget())
        area = principale->centralWidget();
    const QRect r(area->mapToGlobal(QPoint(0, 0)), area->size());
    const QSize s = strumento.frameGeometry().size();
    const bool destra = angolo == Qt::TopRightCorner || angolo == Qt::BottomRightCorner;
    const bool sotto = angolo == Qt::BottomLeftCorner || angolo == Qt::BottomRightCorner;
    const int x = destra ? r.right() - kMargine - s.width() : r.left() + kMargine;
    const int y = sotto ? r.bottom() - kMargine - s.height() : r.top() + kMargine;
    // A window larger than the area keeps its top left corner inside: with left 0, an area 1000
    // wide and a window 1200 wide, x is 999 - 8 - 1200 = -209 and becomes 0.
    strumento.move(std::max(x, r.left()), std::max(y, r.top()));
}

std::vector<QPointer<QWidget>> NascondiFinestreStrumento(const QWidget &finestra)
{
    std::vector<QPointer<QWidget>> nascoste;
    for (QWidget *w : finestra.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->windowType() == Qt::Tool && w->isVisible()) {
            w->hide();
            nascoste.emplace_back(w);
        }
    return nascoste;
}

void MostraFinestre(const std::vector<QPointer<QWidget>> &finestre, const QWidget &finestra)
{
    if (!finestra.isVisible())
        return;
    for (const QPointer<QWidget> &w : finestre)
        if (w)
            w->show();
}

}  // namespace cad
