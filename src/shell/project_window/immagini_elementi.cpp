/*
 * Paints the icon of an element kind afresh at each call and keeps none, so a caller that needs it
 * often may want to hold on to the result.
 */
#include "shell/project_window/immagini_elementi.h"

#include <QPainter>
#include <QPixmap>

QIcon ImmagineElemento(int tipo)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    switch (tipo) {
    case 3:  // a wall of bricks
        p.setBrush(QColor(200, 110, 80));
        p.drawRect(QRectF(4.5, 1.5, 7, 13));
        // The two joints split the 13-high wall into courses of 4, 5 and 4.
        p.drawLine(QPointF(4.5, 5.5), QPointF(11.5, 5.5));
        p.drawLine(QPointF(4.5, 10.5), QPointF(11.5, 10.5));
        break;
    case 4:  // a floor slab
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(1.5, 6.5, 13, 4));
        break;
    case 5:  // a window
        p.setBrush(QColor(170, 210, 240));
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        break;
    // Takes 6 and any other number not listed above.
    default:  // a thermal bridge: a corner
        p.setPen(QPen(QColor(210, 60, 40), 3));
        p.drawLine(QPointF(3, 3), QPointF(3, 13));
        p.drawLine(QPointF(3, 13), QPointF(13, 13));
        break;
    }
    return QIcon(pm);
}
