/*
 * Draws small icons in code, for kinds of measure and for tick boxes, and keeps each one after its
 * first use. ImmagineIntervento and ImmagineSpunta look the number up in their own static table
 * and paint only when it is missing, through Disegna or Casella. The tables have no lock and the
 * icons are built on QPixmap, so both functions belong on the GUI thread.
 */
#include "analysis/ui/immagini_interventi.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The drawing functions use fixed coordinates for a side of 16; a larger value would add empty
// space, not enlarge the shapes.
constexpr int kLato = 16;

void Casa(QPainter &p)
{
    QPainterPath tetto;
    // Coordinates ending in .5 put a one-pixel outline on the middle of a pixel, so straight edges
    // stay sharp.
    tetto.moveTo(1.5, 8);
    tetto.lineTo(8, 2);
    tetto.lineTo(14.5, 8);
    tetto.closeSubpath();
    p.setBrush(QColor(180, 70, 50));
    p.drawPath(tetto);
    p.setBrush(QColor(245, 230, 200));
    p.drawRect(QRectF(3.5, 8, 9, 6));
}

void Parete(QPainter &p)
{
    // bricks with an insulating layer on the outside
    p.setBrush(QColor(200, 110, 80));
    p.drawRect(QRectF(2.5, 1.5, 7, 13));
    p.drawLine(QPointF(2.5, 6), QPointF(9.5, 6));
    p.drawLine(QPointF(2.5, 10.5), QPointF(9.5, 10.5));
    p.setBrush(QColor(250, 220, 90));
    p.drawRect(QRectF(10.5, 1.5, 3, 13));
}

void Solaio(QPainter &p)
{
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(1.5, 8.5, 13, 4));
    p.setBrush(QColor(250, 220, 90));
    p.drawRect(QRectF(1.5, 5.5, 13, 3));
}

void Finestra(QPainter &p)
{
    p.setBrush(QColor(190, 225, 250));
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
}

void Impianto(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 120, 110), 2));
    p.drawRoundedRect(QRectF(2.5, 3.5, 11, 9), 3, 3);
    // Goes back to the thin grey pen, since the loop above replaced the one set by Disegna.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(225, 90, 40));
    p.drawEllipse(QPointF(8, 8), 2.3, 2.3);
}

void Generatore(QPainter &p)
{
    p.setBrush(QColor(230, 230, 235));
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    QPainterPath fiamma;
    fiamma.moveTo(8, 5);
    // Two mirrored curves, down the right side from the tip and back up the left.
    fiamma.cubicTo(11, 8, 11, 11, 8, 12.5);
    fiamma.cubicTo(5, 11, 5, 8, 8, 5);
    p.setBrush(QColor(230, 90, 30));
    p.drawPath(fiamma);
}

void Pannello(QPainter &p, const QColor &colore)
{
    QPainterPath pannello;
    pannello.moveTo(1.5, 14.5);
    pannello.lineTo(4.5, 6.5);
    pannello.lineTo(14.5, 6.5);
    pannello.lineTo(11.5, 14.5);
    pannello.closeSubpath();
    p.setBrush(colore);
    p.drawPath(pannello);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(4, 3.5), 2.3, 2.3);
}

QPixmap Disegna(int icona)
{
    QPixmap pm(kLato, kLato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // A number without a case leaves the picture fully transparent, which is still a 16 by 16 icon
    // and not a null one.
    switch (icona) {
    case 0: Casa(p); break;
    case 3: Parete(p); break;
    case 4: Solaio(p); break;
    case 5: Finestra(p); break;
    case 10: Impianto(p); break;
    case 11: Generatore(p); break;
    case 12: Pannello(p, QColor(40, 70, 140)); break;
    case 13: Pannello(p, QColor(20, 30, 70)); break;
    default: break;
    }
    return pm;
}

QPixmap Casella(int stato)
{
    QPixmap pm(kLato, kLato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // State 2 is a pale box without a tick; only state 1 draws the tick.
    const bool grigia = stato == 2;
    p.setPen(QPen(grigia ? QColor(170, 170, 170) : QColor(70, 70, 70), 1));
    p.setBrush(grigia ? QColor(225, 225, 225) : Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (stato == 1) {
        p.setPen(QPen(QColor(20, 110, 40), 2));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(11.5, 5)}));
    }
    return pm;
}

} // namespace

QIcon ImmagineIntervento(int icona)
{
    static QHash<int, QIcon> fatte;
    auto it = fatte.find(icona);
    if (it == fatte.end())
        it = fatte.insert(icona, icona < 0 ? QIcon() : QIcon(Disegna(icona)));
    return *it;
}

QIcon ImmagineSpunta(int stato)
{
    // Groups leave before the lookup, so the table holds only real boxes.
    if (stato < 0)
        return {};
    static QHash<int, QIcon> fatte;
    auto it = fatte.find(stato);
    if (it == fatte.end())
        it = fatte.insert(stato, QIcon(Casella(stato)));
    return *it;
}
