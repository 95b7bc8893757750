/*
 * Paints the small pictures in code, one as a pixmap and four as icons. Both public functions
 * start from the cleared canvas of TelaTrasparente and draw with antialiasing. PuntiVertice puts
 * the red vertex marks on top of what is there, so it is called after the shape is drawn.
 */
#include "cad/building/ui/immagini_misura.h"

#include <QPainter>
#include <QPainterPath>

namespace cad {

namespace {

constexpr int kLatoImmagine = 16;

QPixmap TelaTrasparente()
{
    QPixmap p(kLatoImmagine, kLatoImmagine);
    // A new QPixmap holds undefined pixels until it is filled.
    p.fill(Qt::transparent);
    return p;
}

void PuntiVertice(QPainter &p, std::initializer_list<QPointF> punti)
{
    // The caller's pen and brush come back at restore(). A mark is a 3 by 3 square centred on its
    // vertex: (2.5, 12.5) is covered from (1, 11) to (4, 14).
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 0, 0));
    for (const QPointF &v : punti)
        p.drawRect(QRectF(v.x() - 1.5, v.y() - 1.5, 3, 3));
    p.restore();
}

}  // namespace

QPixmap GlifoPuntoInterrogativo()
{
    QPixmap tela = TelaTrasparente();
    QPainter p(&tela);
    p.setRenderHint(QPainter::Antialiasing);
    // A blue hook and its dot, the usual sign of help.
    QPen penna(QColor(0, 0, 160), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(penna);
    QPainterPath gancio;
    gancio.moveTo(4.5, 5.5);
    gancio.cubicTo(4.5, 1.5, 11.5, 1.5, 11.5, 5.0);
    gancio.cubicTo(11.5, 7.5, 8.0, 7.5, 8.0, 10.5);
    p.drawPath(gancio);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    // The dot sits under the hook's end at x 8 and reaches down to y 15, still on the canvas.
    p.drawEllipse(QPointF(8.0, 13.6), 1.4, 1.4);
    return tela;
}

QIcon IconaMetodoMisura(int metodo)
{
    if (metodo < 0 || metodo > 3)
        return {};
    QPixmap tela = TelaTrasparente();
    QPainter p(&tela);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 1.2));
    switch (metodo) {
    case 0: {
        const QPointF v[] = {{2.5, 12.5}, {3.5, 3.5}, {10.5, 2.5}, {13.5, 9.5}, {8.5, 13.5}};
        p.setBrush(QColor(160, 224, 160));
        p.drawPolygon(v, 5);
        PuntiVertice(p, {v[0], v[1], v[2], v[3], v[4]});
        break;
    }
    case 1:
        p.setBrush(QColor(160, 224, 160));
        p.drawRect(QRectF(2.5, 4.5, 11, 8));
        p.setPen(QPen(QColor(192, 0, 0), 1.2, Qt::DashLine));
        p.drawLine(QPointF(2.5, 12.5), QPointF(13.5, 4.5));
        PuntiVertice(p, {{2.5, 12.5}, {13.5, 4.5}});
        break;
    case 2: {
        const QPointF v[] = {{2.5, 13.5}, {2.5, 3.5}, {9.5, 3.5}, {9.5, 8.5}, {13.5, 8.5}, {13.5, 13.5}};
        // No brush is set in this case, so the polyline stays an unfilled outline.
        p.setPen(QPen(QColor(0, 0, 192), 1.6));
        p.drawPolygon(v, 6);
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(7.5, 1.5, 4, 4));  // the pick box on a side
        break;
    }
    case 3:
        p.setBrush(QColor(160, 224, 160));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setPen(QPen(QColor(192, 0, 0), 1.6));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
        p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
        break;
    }
    // Painting ends before the icon takes its copy of the pixmap, so the two can share the
    // finished pixels.
    p.end();
    return QIcon(tela);
}

}  // namespace cad
