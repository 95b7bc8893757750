#include "cad/shell/window/vista_disegno.h"

#include "cad/draw/canvas_qt.h"
#include "cad/draw/rigenerazione.h"
#include "cad/geometry/contesto_disegno.h"

#include <QMouseEvent>
#include <QPainter>

namespace cad {

namespace {

VistaDisegno *attiva = nullptr;

}  // namespace

VistaDisegno::VistaDisegno(ContestoDisegno &ctx, QWidget *parent) : QWidget(parent), ctx_(ctx)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    attiva = this;
}

VistaDisegno::~VistaDisegno()
{
    if (attiva == this)
        attiva = nullptr;
}

VistaDisegno *VistaDisegno::Attiva() { return attiva; }

QImage VistaDisegno::Immagine()
{
    if (immagine_.size() != size())
        Rigenera(false);
    return immagine_;
}

void VistaDisegno::Disegna(const std::function<void(Bersaglio &)> &azione)
{
    // A step that draws while another one is drawing (a command parked by a view command)
    // goes on the painter already open on the image.
    if (inCorso_) {
        azione(*inCorso_);
        return;
    }
    const QSize dimensione(std::max(width(), 1), std::max(height(), 1));
    if (immagine_.size() != dimensione) {
        immagine_ = QImage(dimensione, QImage::Format_RGB32);
        immagine_.fill(ColoreQt(ctx_.Impostazioni.ColoreSfondo));
    }
    {
        CanvasQt canvas(immagine_);
        Bersaglio b{ctx_, &canvas, &Rigenerazione};
        inCorso_ = &b;
        azione(b);
        inCorso_ = nullptr;
    }
    update();
}

int VistaDisegno::Passo(const std::function<int(Bersaglio &)> &passo)
{
    int risposta = 0;
    Disegna([&](Bersaglio &b) { risposta = passo(b); });
    return risposta;
}

void VistaDisegno::Rigenera(bool ricostruisci)
{
    if (Rigenerazione.Modo != rigenerazione::Registrazione)
        Rigenerazione.Modo = ctx_.Impostazioni.Rigenera == 0 ? rigenerazione::Diretta : rigenerazione::DaCache;
    Disegna([ricostruisci](Bersaglio &b) { RigeneraDisegno(b, ricostruisci); });
}

void VistaDisegno::paintEvent(QPaintEvent *)
{
    if (immagine_.size() != size())
        Rigenera(false);
    QPainter p(this);
    p.drawImage(0, 0, immagine_);
}

void VistaDisegno::resizeEvent(QResizeEvent *)
{
    ctx_.Vista.AltezzaCanvas = height();
    ctx_.Vista.LarghezzaCanvas = width();
    emit dimensioniCambiate();
}

void VistaDisegno::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint q = e->position().toPoint();
    emit mouseSpostato(ctx_.Vista.SchermoXAEst(q.x()), ctx_.Vista.SchermoYANord(q.y()));
    emit cursoreSpostato(q.x(), q.y());
}

void VistaDisegno::mousePressEvent(QMouseEvent *e)
{
    const int pulsante = e->button() == Qt::LeftButton ? 0 : e->button() == Qt::RightButton ? 1 : 2;
    const QPoint q = e->position().toPoint();
    emit mousePremuto(q.x(), q.y(), pulsante);
}

}  // namespace cad
