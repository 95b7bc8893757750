/*
 * Paints the tree's pictures in code and keeps each finished icon for the rest of the run.
 * ImmagineVoce looks the number up in its table and calls disegna only when it is not there yet.
 */
#include "shell/project_window/immagini_albero.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The shapes below use fixed coordinates for a side of 16. A larger value would enlarge the canvas
// but not the drawing.
constexpr int kLato = 16;

QPixmap disegna(int icona)
{
    QPixmap pm(kLato, kLato);
    // A new pixmap has undefined contents, so it must be filled before anything is painted.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // This thin grey outline holds for each shape that does not set a pen of its own.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    switch (icona) {
    case 0: {  // a house
        QPainterPath tetto;
        tetto.moveTo(1.5, 8);
        tetto.lineTo(8, 1.5);
        tetto.lineTo(14.5, 8);
        tetto.closeSubpath();
        p.setBrush(QColor(190, 60, 50));
        p.drawPath(tetto);
        p.setBrush(QColor(240, 225, 190));
        // The walls start at y 8, the base of the roof, and end at 14.5, where the door (10.5 plus
        // 4) ends too.
        p.drawRect(QRectF(3.5, 8, 9, 6.5));
        p.setBrush(QColor(120, 80, 40));
        p.drawRect(QRectF(7, 10.5, 2.5, 4));
        break;
    }
    case 1:  // a heated zone
    case 9:  // a zone the plant does not serve
        // Both kinds of zone share one shape and differ only in the fill.
        p.setBrush(icona == 1 ? QColor(235, 140, 60) : QColor(150, 170, 200));
        p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
        // The pen changes after the box is drawn, so only the bar turns white.
        p.setPen(QPen(Qt::white, 1.5));
        p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
        break;
    case 2:  // a room
        p.setBrush(QColor(250, 235, 160));
        p.drawRect(QRectF(2.5, 3.5, 11, 9));
        p.drawLine(QPointF(8, 3.5), QPointF(8, 12.5));
        break;
    case 10:  // a plant: a pipe loop
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 130, 110), 2));
        p.drawRoundedRect(QRectF(2.5, 3.5, 11, 9), 3, 3);
        p.setBrush(QColor(230, 90, 30));
        p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
        break;
    case 12:  // solar thermal
    case 13:  // photovoltaic
        // The sun is painted after the panel because they overlap: its lower edge reaches y 6 and
        // the panel starts at 5.5.
        p.setBrush(icona == 12 ? QColor(40, 60, 130) : QColor(30, 30, 90));
        p.drawRect(QRectF(1.5, 5.5, 13, 8));
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(12, 3.5), 2.5, 2.5);
        break;
    case 14:  // biomass: a leaf
        p.setBrush(QColor(70, 150, 60));
        p.drawEllipse(QRectF(3, 2.5, 10, 11));
        break;
    case 15:  // district heating
        p.setBrush(QColor(150, 90, 160));
        p.drawRect(QRectF(2.5, 6.5, 11, 7));
        p.drawLine(QPointF(5, 6.5), QPointF(5, 2));
        p.drawLine(QPointF(11, 6.5), QPointF(11, 2));
        break;
    // Any number without a case of its own gets the flame, so an unexpected value still shows a
    // picture.
    default: {  // a generator: a flame
        QPainterPath fiamma;
        fiamma.moveTo(8, 1.5);
        fiamma.cubicTo(13, 6, 13.5, 10, 12, 12.5);
        fiamma.cubicTo(10.5, 15, 5.5, 15, 4, 12.5);
        fiamma.cubicTo(2.5, 10, 4, 7, 8, 1.5);
        p.setBrush(QColor(230, 90, 30));
        p.drawPath(fiamma);
        p.setBrush(QColor(250, 210, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8, 11), 2, 2.5);
        break;
    }
    }
    return pm;
}

} // namespace

QIcon ImmagineVoce(int icona)
{
    static QHash<int, QIcon> fatte;
    auto it = fatte.find(icona);
    // The key is the number, not the picture, so two numbers that both fall to the flame are drawn
    // and stored separately.
    if (it == fatte.end())
        it = fatte.insert(icona, QIcon(disegna(icona)));
    return *it;
}
