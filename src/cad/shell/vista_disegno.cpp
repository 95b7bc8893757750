/*
 * Paints the drawing's record list with QPainter and shows it in a widget. The on-screen paint and
 * the off-screen image both fill the background and then run the same walk over the list, so they
 * match. The walk takes an entity as a head record plus the records up to its last one, skips it
 * when frozen, sets the pen and picks a drawing routine by entity kind. Coordinates go through one
 * world-to-pixel mapping based on the shared view state; the resize handler writes the canvas size
 * there, and the mouse handler maps pixels back to world coordinates.
 */
#include "cad/shell/vista_disegno.h"

#include "cad/draw/arco.h"
#include "cad/geometry/contesto_disegno.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

constexpr int kPassiCurva = 64;

class Pittore {
public:
    Pittore(QPainter &p, const ContestoDisegno &ctx) : p_(p), ctx_(ctx), v_(ctx.Vista) {}

    void disegna()
    {
        const ListaRecord &l = ctx_.ListaEntita;
        for (int i = 0; i < int(l.size()); ++i) {
            const InfoEntita &r = *l[i];
            if (!r.testata())
                continue;
            // Moving i to the entity's last record lets the loop's ++i land just after it, so its
            // inner records are not visited again, whether it was painted or frozen.
            const int ultimo = UltimoRecordEntita(l, i);
            if (r.Congelato == 0 && !layerCongelato(r))
                entita(i, ultimo);
            i = ultimo;
        }
    }

private:
    QPointF punto(double est, double nord) const
    {
        // ScalaVista is drawing units per pixel, and north is flipped because pixel rows grow
        // downwards. With scale 0.02, minimum -2 and height 600, north 0 falls on row 600 - 100 -
        // 1 = 499 and north -2 on the last row, 599.
        return {(est - v_.MinimoEstVista) / v_.ScalaVista, v_.AltezzaCanvas - (nord - v_.MinimoNordVista) / v_.ScalaVista - 1};
    }
    double pixel(double lunghezza) const { return lunghezza / v_.ScalaVista; }

    bool layerCongelato(const InfoEntita &r) const
    {
        // A layer number outside the list counts as not frozen; the range test must come before
        // the indexing.
        return r.Layer >= 0 && r.Layer < std::int64_t(ctx_.ListaLayer.size()) && ctx_.ListaLayer[r.Layer].Congelato != 0;
    }

    void penna(const InfoEntita &r)
    {
        const int colore = ColoreDisegno(int(r.Colore), int(r.Layer), ctx_.ListaLayer, ctx_.Impostazioni.ColoreSfondo);
        QPen pen(ColoreQt(colore), r.Selezionato > 0 ? 2 : 1, r.Selezionato > 0 ? Qt::DashLine : Qt::SolidLine);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }

    void arco(double ce, double cn, double raggio, double inizio, double fine)
    {
        // Raises the end above the start by whole turns, so the sweep runs counter-clockwise: 270
        // to 90 degrees becomes 270 to 450. Equal angles give a full circle.
        while (fine <= inizio)
            fine += 2 * std::numbers::pi;
        QPainterPath path;
        for (int k = 0; k <= kPassiCurva; ++k) {
            const double a = inizio + (fine - inizio) * k / kPassiCurva;
            const QPointF q = punto(ce + raggio * std::cos(a), cn + raggio * std::sin(a));
            k == 0 ? path.moveTo(q) : path.lineTo(q);
        }
        p_.drawPath(path);
    }

    void polilinea(int testa, int ultimo)
    {
        const ListaRecord &l = ctx_.ListaEntita;
        // Vertices start after the head; each one draws the side to the next, so the last vertex
        // only ends a side and its Val1 is not read.
        for (int k = testa + 1; k < ultimo; ++k) {
            const InfoEntita &a = *l[k], &b = *l[k + 1];
            // Val1 is the bulge, 1 being a half circle. Near zero the radius would grow without
            // bound, so the side is drawn straight.
            if (std::abs(a.Val1) < kTolleranzaGeometrica) {
                p_.drawLine(punto(a.Est1, a.Nord1), punto(b.Est1, b.Nord1));
                continue;
            }
            const ArcoDaBulge c = CalcolaArcoDaBulge(a.Est1, a.Nord1, b.Est1, b.Nord1, a.Val1);
            arco(c.CentroEst, c.CentroNord, c.Raggio, c.Inizio, c.Fine);
        }
    }

    void lati(int testa, int ultimo)
    {
        const ListaRecord &l = ctx_.ListaEntita;
        // Here each record holds a whole side, so the last one is included, unlike in a polyline.
        for (int k = testa + 1; k <= ultimo; ++k)
            p_.drawLine(punto(l[k]->Est1, l[k]->Nord1), punto(l[k]->Est2, l[k]->Nord2));
    }

    void ellisse(const InfoEntita &r)
    {
        // Est2 and Nord2 are the major half axis as a vector from the centre, Val1 the ratio of
        // the minor one: (3, 4) with 0.5 gives half axes 5 and 2.5.
        const double asse = std::hypot(r.Est2, r.Nord2);
        const double rotazione = std::atan2(r.Nord2, r.Est2);
        double fine = r.Ang2;
        while (fine <= r.Ang1)
            fine += 2 * std::numbers::pi;
        QPainterPath path;
        for (int k = 0; k <= kPassiCurva; ++k) {
            const double t = r.Ang1 + (fine - r.Ang1) * k / kPassiCurva;
            const double x = asse * std::cos(t), y = asse * r.Val1 * std::sin(t);
            const QPointF q = punto(r.Est1 + x * std::cos(rotazione) - y * std::sin(rotazione),
                                    r.Nord1 + x * std::sin(rotazione) + y * std::cos(rotazione));
            k == 0 ? path.moveTo(q) : path.lineTo(q);
        }
        p_.drawPath(path);
    }

    void testo(const InfoEntita &r)
    {
        const double altezza = pixel(r.Val1);
        if (altezza < 1 || r.Testo.isEmpty())
            return;
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(std::max(1, int(std::lround(altezza * 1.35))));
        p_.save();
        p_.setFont(f);
        p_.translate(punto(r.Est1, r.Nord1));
        // Qt turns clockwise for positive degrees, hence the minus. Scaling after the rotation
        // makes the width factor act along the text's own baseline.
        p_.rotate(-r.Ang1 * 180 / std::numbers::pi);
        p_.scale(std::max(r.Val2, 0.01), 1);
        p_.drawText(QPointF(0, 0), r.Testo);
        p_.restore();
    }

    void entita(int testa, int ultimo)
    {
        const InfoEntita &r = *ctx_.ListaEntita[testa];
        penna(r);
        switch (r.Entita.unicode()) {
        case entita::Linea:
        case entita::Muro:
        case entita::MuroFittizio:
        case entita::Finestra:
        case entita::Porta:
        case entita::Pilastro:
            p_.drawLine(punto(r.Est1, r.Nord1), punto(r.Est2, r.Nord2));
            break;
        case entita::Cerchio: {
            const QPointF c = punto(r.Est1, r.Nord1);
            p_.drawEllipse(c, pixel(r.Val1), pixel(r.Val1));
            break;
        }
        case entita::Arco: arco(r.Est1, r.Nord1, r.Val1, r.Ang1, r.Ang2); break;
        case entita::Ellisse: ellisse(r); break;
        case entita::Polilinea: polilinea(testa, ultimo); break;
        case entita::Area:
        case entita::Faccia3D:
        case entita::Tratteggio: lati(testa, ultimo); break;
        case entita::Testo: testo(r); break;
        case entita::Punto: {
            const QPointF c = punto(r.Est1, r.Nord1);
            p_.drawLine(c - QPointF(2, 0), c + QPointF(2, 0));
            p_.drawLine(c - QPointF(0, 2), c + QPointF(0, 2));
            break;
        }
        default: break;
        }
    }

    QPainter &p_;
    const ContestoDisegno &ctx_;
    const StatoVista &v_;
};

}  // namespace

QColor ColoreQt(int colore) { return QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF); }

void DisegnaEntita(QPainter &p, const ContestoDisegno &ctx)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    Pittore(p, ctx).disegna();
}

VistaDisegno::VistaDisegno(ContestoDisegno &ctx, QWidget *parent) : QWidget(parent), ctx_(ctx)
{
    setMouseTracking(true);
    // Qt no longer erases the widget before painting, so paintEvent must fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

QImage VistaDisegno::Immagine()
{
    QImage immagine(size(), QImage::Format_RGB32);
    QPainter p(&immagine);
    p.fillRect(immagine.rect(), ColoreQt(ctx_.Impostazioni.ColoreSfondo));
    DisegnaEntita(p, ctx_);
    return immagine;
}

void VistaDisegno::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ColoreQt(ctx_.Impostazioni.ColoreSfondo));
    DisegnaEntita(p, ctx_);
}

void VistaDisegno::resizeEvent(QResizeEvent *)
{
    // The size is stored before the signal, so that its receivers already find the new values in
    // the view.
    ctx_.Vista.AltezzaCanvas = height();
    ctx_.Vista.LarghezzaCanvas = width();
    emit dimensioniCambiate();
}

void VistaDisegno::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint q = e->position().toPoint();
    emit mouseSpostato(ctx_.Vista.SchermoXAEst(q.x()), ctx_.Vista.SchermoYANord(q.y()));
}

}  // namespace cad
