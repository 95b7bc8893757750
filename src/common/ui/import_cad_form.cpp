/*
 * Lets the user frame part of a drawing and stores that view as a JPEG in a database field.
 * ApriImportCAD checks the file, obtains a drawing from the installed factory, loads it and runs
 * the dialog. The view keeps a world centre and a scale, the fitted scale times a zoom factor;
 * panning, zooming, painting and the saved picture all work from these. The dialog owns the
 * drawing and the view only borrows a pointer to it. Success is reported through lResult, set once
 * the record is posted.
 */
#include "common/ui/import_cad_form.h"

#include "common/messages.h"
#include "common/ui/picture_loading.h"
#include "platform/db/table.h"

#include <QBuffer>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A function-local static is built on first use, so a factory can be installed at any point of
// start-up. Until then it is empty, which ApriImportCAD tests.
FabbricaDisegni &Fabbrica()
{
    static FabbricaDisegni f;
    return f;
}

constexpr double kPassoZoom = 0.25;  // of the zoom buttons, added to the view's zoom factor

} // namespace

void ImpostaFabbricaDisegni(FabbricaDisegni fabbrica) { Fabbrica() = std::move(fabbrica); }

// --- the view ---

VistaDisegnoImportato::VistaDisegnoImportato(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sgDrawingNavigatorDISEGNO"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(400, 300);
}

// Resets the zoom and centres the extents. The smaller of the two ratios makes both sides fit:
// extents of 100 x 50 in a view of 800 x 600 give 8 and 12, hence a scale of 8 * 0.96 = 7.68.
void VistaDisegnoImportato::Adatta()
{
    const QRectF e = disegno ? disegno->Estensione() : QRectF();
    Fattore = 1;
    Adattata = true;
    Centro = e.center();
    if (e.width() > 0 || e.height() > 0) {
        // A drawing flat along one axis, such as a single horizontal line, has 0 as that ratio;
        // the larger one is then taken, since the smaller would make the scale 0.
        const double sx = e.width() > 0 ? width() / e.width() : 0, sy = e.height() > 0 ? height() / e.height() : 0;
        ScalaAdattata = 0.96 * (sx > 0 && sy > 0 ? std::min(sx, sy) : std::max(sx, sy));  // a margin around it
    }
    update();
}

QRectF VistaDisegnoImportato::MondoVisibile() const
{
    const double s = Scala() > 0 ? Scala() : 1;
    const double w = width() / s, h = height() / s;
    // World y grows northwards, so top() of this rectangle is its south edge and bottom() its
    // north edge. Code that converts from pixels has to allow for that.
    return QRectF(Centro.x() - w / 2, Centro.y() - h / 2, w, h);
}

QImage VistaDisegnoImportato::Immagine(int larghezza) const
{
    if (width() <= 0 || height() <= 0 || larghezza <= 0)
        return {};
    // A view of 800 x 600 at a width of 1000 gives a height of 750. The minimum of 1 keeps a very
    // wide, low view from producing a null image.
    const int altezza = int(std::lround(double(height()) * larghezza / width()));
    QImage immagine(larghezza, std::max(1, altezza), QImage::Format_RGB32);
    immagine.fill(Qt::white);
    if (disegno) {
        QPainter p(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        disegno->Disegna(p, MondoVisibile(), QRectF(QPointF(0, 0), QSizeF(immagine.size())));
    }
    return immagine;
}

void VistaDisegnoImportato::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (disegno)
        disegno->Disegna(p, MondoVisibile(), QRectF(rect()));
    // A negative x means that no zoom rectangle is being dragged; PointTemp marks the absence of a
    // pan in the same way.
    if (inizioRiquadro_.x() >= 0) {
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawRect(QRectF(inizioRiquadro_, fineRiquadro_).normalized());
    }
}

void VistaDisegnoImportato::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (ZoomLibero)
        inizioRiquadro_ = fineRiquadro_ = event->position();
    else
        PointTemp = event->position();
}

void VistaDisegnoImportato::mouseMoveEvent(QMouseEvent *event)
{
    if (ZoomLibero && inizioRiquadro_.x() >= 0) {
        fineRiquadro_ = event->position();
        update();
        return;
    }
    if (PointTemp.x() < 0 || Scala() <= 0)
        return;
    const QPointF d = event->position() - PointTemp;
    // The centre moves against the mouse so that the drawing follows it: at 2 pixels per unit, a
    // drag of 10 pixels right and 10 down moves the centre 5 units west and 5 north.
    Centro -= QPointF(d.x() / Scala(), -d.y() / Scala());  // north grows upwards
    Adattata = false;
    PointTemp = event->position();
    update();
}

void VistaDisegnoImportato::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    PointTemp = {-1, -1};
    if (inizioRiquadro_.x() < 0)
        return;
    const QRectF r = QRectF(inizioRiquadro_, event->position()).normalized();
    inizioRiquadro_ = {-1, -1};
    // A rectangle of 4 pixels or less on a side counts as a click and leaves the view as it was.
    if (r.width() > 4 && r.height() > 4 && Scala() > 0) {
        const QRectF m = MondoVisibile();
        // The new centre is worked out before Fattore changes, because MondoVisibile and Scala
        // both depend on it. Widget y runs down from the north edge, hence the subtraction from
        // bottom().
        Centro = QPointF(m.left() + r.center().x() / Scala(), m.bottom() - r.center().y() / Scala());
        // The smaller ratio keeps the whole rectangle visible: 200 x 100 pixels in a view of 800 x
        // 600 give 4 and 6, so the zoom grows 4 times.
        Fattore *= std::min(width() / r.width(), height() / r.height());
        Adattata = false;
    }
    update();
}

void VistaDisegnoImportato::wheelEvent(QWheelEvent *event)
{
    if (!ZoomLibero)
        return;
    // A usual wheel notch is 120 units. One notch forward multiplies the zoom by 1.25 and one back
    // divides it by the same, so they cancel out; finer wheels give fractions of a step. The
    // centre stays where it is.
    const double passi = event->angleDelta().y() / 120.0;
    if (passi != 0) {
        Fattore *= std::pow(1.25, passi);
        Adattata = false;
    }
    update();
}

void VistaDisegnoImportato::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // After a pan or a zoom the centre and the scale are kept, and resizing only shows more or
    // less of the drawing.
    if (Adattata)
        Adatta();
}

// --- the dialog ---

TImportCADForm::TImportCADForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportCADForm"));
    setWindowTitle(QStringLiteral("Importazione disegno"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QToolBar(this);
    const auto pulsante = [&](QToolButton *&b, const char *nome, const QString &testo, const QString &suggerimento) {
        b = new QToolButton(barra);
        b->setObjectName(QLatin1String(nome));
        b->setText(testo);
        b->setToolTip(suggerimento);
        barra->addWidget(b);
    };
    pulsante(btnStandard, "btnStandard", QStringLiteral("Standard"), QStringLiteral("Spostamento del disegno"));
    pulsante(btnFREEZOOM, "btnFREEZOOM", QStringLiteral("Zoom libero"), QStringLiteral("Zoom con riquadro e rotellina"));
    btnStandard->setCheckable(true);
    btnFREEZOOM->setCheckable(true);
    btnStandard->setAutoExclusive(true);
    btnFREEZOOM->setAutoExclusive(true);
    btnStandard->setChecked(true);
    barra->addSeparator();
    pulsante(btnZOOMIN, "btnZOOMIN", QStringLiteral("+"), QStringLiteral("Ingrandisci"));
    pulsante(btnZOOMOUT, "btnZOOMOUT", QStringLiteral("-"), QStringLiteral("Riduci"));
    pulsante(btnFITZOOM, "btnFITZOOM", QStringLiteral("Adatta"), QStringLiteral("Adatta alle dimension della finestra"));
    barra->addSeparator();
    pulsante(btnSAVE, "btnSAVE", QStringLiteral("Salva"), QStringLiteral("Salva l'immagine visualizzata"));
    layout->addWidget(barra);
    sgDrawingNavigatorDISEGNO = new VistaDisegnoImportato(this);
    layout->addWidget(sgDrawingNavigatorDISEGNO, 1);
    StatusBar1 = new QStatusBar(this);
    PannelloDimensioni = new QLabel(StatusBar1);
    PannelloDimensioni->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusBar1->addWidget(PannelloDimensioni);
    StatusBar1->addWidget(new QLabel(StatusBar1), 1);
    layout->addWidget(StatusBar1);

    // One connection serves both modes: checking btnStandard unchecks btnFREEZOOM through their
    // auto-exclusive group, which sends toggled(false).
    connect(btnFREEZOOM, &QToolButton::toggled, this, [this](bool libero) {
        sgDrawingNavigatorDISEGNO->ZoomLibero = libero;
        sgDrawingNavigatorDISEGNO->update();
    });
    connect(btnZOOMIN, &QToolButton::clicked, this, &TImportCADForm::ZoomIn);
    connect(btnZOOMOUT, &QToolButton::clicked, this, &TImportCADForm::ZoomOut);
    connect(btnFITZOOM, &QToolButton::clicked, this, &TImportCADForm::Adatta);
    connect(btnSAVE, &QToolButton::clicked, this, &TImportCADForm::Salva);
    resize(800, 600);
}

// The drawing is destroyed with the members, before the base class deletes the child view, so the
// view's borrowed pointer is cleared first.
TImportCADForm::~TImportCADForm() { sgDrawingNavigatorDISEGNO->disegno = nullptr; }

bool TImportCADForm::Carica()
{
    if (!disegno) {
        MostraMessaggioErrore(QStringLiteral("L'importazione dei disegni non è disponibile"));
        return false;
    }
    QString errore;
    if (!disegno->Carica(cFileName, errore)) {
        MostraMessaggioErrore(QStringLiteral("Impossibile leggere il disegno %1: %2").arg(QDir::toNativeSeparators(cFileName), errore));
        return false;
    }
    // Handed over only after a successful read, so the view never paints a half-loaded drawing.
    sgDrawingNavigatorDISEGNO->disegno = disegno.get();
    const QRectF e = disegno->Estensione();
    const QString testo = QString::asprintf("%.3f x %.3f x %.3f", e.width(), e.height(), disegno->AltezzaQuote());
    PannelloDimensioni->setText(testo);
    PannelloDimensioni->setMinimumWidth(PannelloDimensioni->fontMetrics().horizontalAdvance(testo) + 20);
    // The view may not have its final size yet; Adatta leaves it marked as fitted, so resizeEvent
    // fits it again when the layout sizes it.
    sgDrawingNavigatorDISEGNO->Adatta();
    return true;
}

void TImportCADForm::ZoomIn()
{
    VistaDisegnoImportato &v = *sgDrawingNavigatorDISEGNO;
    v.Fattore += kPassoZoom;
    v.Adattata = false;
    v.update();
}

void TImportCADForm::ZoomOut()
{
    // never down to nothing: a quarter of the fitted size at least
    VistaDisegnoImportato &v = *sgDrawingNavigatorDISEGNO;
    // The buttons add and subtract rather than multiply: from 1 the zoom goes to 0.75, 0.5 and
    // 0.25, then stays there.
    v.Fattore = std::max(kPassoZoom, v.Fattore - kPassoZoom);
    v.Adattata = false;
    v.update();
}

void TImportCADForm::Adatta() { sgDrawingNavigatorDISEGNO->Adatta(); }

void TImportCADForm::Salva()
{
    // Its destructor closes the dialog on every return below, and reads lResult at that moment, so
    // the early returns end as Rejected.
    struct Chiudi {
        TImportCADForm &f;
        ~Chiudi() { f.done(f.lResult ? QDialog::Accepted : QDialog::Rejected); }
    } chiudi{*this};
    if (!FieldIMMAGINE)
        return;
    const QImage immagine = sgDrawingNavigatorDISEGNO->Immagine(kLarghezzaImmagineDisegno);
    if (immagine.isNull())
        return;
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    // Encoded before the table is touched: a failure here leaves the record out of edit mode.
    if (!immagine.save(&b, "JPG", 90))
        return;
    db::Table &tabella = FieldIMMAGINE->table();
    if (!tabella.editing())
        tabella.edit();
    FieldIMMAGINE->setBytes(jpeg);
    tabella.post();
    // Set last, so a post that throws does not count as a stored picture.
    lResult = true;
}

bool ApriImportCAD(db::Field campo, const QString &file, const std::function<int(TImportCADForm &)> &esegui)
{
    if (!FileImmagineAccettabile(file, kMassimoFileDisegno))
        return false;
    TImportCADForm f;
    f.FieldIMMAGINE = campo;
    f.cFileName = file;
    // With no factory the drawing stays null, and Carica shows the message and refuses.
    if (Fabbrica())
        f.disegno = Fabbrica()();
    if (!f.Carica())
        return false;
    // The value returned by either run is ignored; lResult alone tells whether a picture was
    // stored.
    if (esegui)
        esegui(f);
    else
        f.exec();
    return f.lResult;
}

void UsaImportatoreDisegni()
{
    // The lambda is needed because a std::function cannot supply the default for the third
    // parameter of ApriImportCAD.
    ImpostaImportatoreDisegni([](db::Field campo, const QString &file) { return ApriImportCAD(campo, file); });
}
