/*
 * Previews a background drawing and imports the chosen layers and area of it. Loading, zooming,
 * panning and changes to layers or area end in disegna, which fits a world window to the picture,
 * keeps the result in Vista and renders the entities of sfondo_ through the current filter and
 * area. Vista is the shared state: the next zoom or pan starts from it, and the mouse handlers use
 * it to turn pixels into east and north. ImmagineAnteprima only paints and passes events on
 * through its callbacks. OK imports with the factor, filter and area then on show, while "Annulla"
 * restores the lists.
 */
#include "cad/shell/dialogs/finestra_sfondo.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/draw/canvas_qt.h"
#include "cad/files/lettore_dxf.h"
#include "cad/files/unita_disegno.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace cad {

namespace {

// Fixed three decimals with a point whatever the locale; the padding of the width is trimmed off
// again, so 1234.5 gives "1234.500".
QString testoNumeroSfondo(double v, int larghezza = 15) { return QString::asprintf("%*.3f", larghezza, v).trimmed(); }

QComboBox *casellaSfondo(bool modificabile, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setEditable(modificabile);
    return c;
}

}  // namespace

// The black fill shows wherever the picture does not cover the widget, as before the first
// drawing. The rectangles are painted over the picture and not into it, so dragging one needs no
// new rendering.
void ImmagineAnteprima::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, Figura);
    if (!ShSel.isEmpty()) {
        p.setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
        p.setPen(QPen(Qt::green, 1, Qt::DotLine));
        p.drawRect(ShSel);
    }
    if (!ShZoom.isEmpty()) {
        // The selection may have left its red pattern in the painter; without this the zoom
        // rectangle would be filled with it too.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::cyan, 1, Qt::DotLine));
        p.drawRect(ShZoom);
    }
}

void ImmagineAnteprima::mousePressEvent(QMouseEvent *e)
{
    if (Premuto)
        Premuto(e);
}
void ImmagineAnteprima::mouseMoveEvent(QMouseEvent *e)
{
    if (Spostato)
        Spostato(e);
}
void ImmagineAnteprima::mouseReleaseEvent(QMouseEvent *e)
{
    if (Rilasciato)
        Rilasciato(e);
}
// The event is accepted even without a callback, so the wheel does not go on to the parent widget.
void ImmagineAnteprima::wheelEvent(QWheelEvent *e)
{
    if (Rotella)
        Rotella(e->angleDelta().y(), e->position().toPoint());
    e->accept();
}
// The picture has the size of the widget at the time it was drawn, so a new size needs a new
// drawing.
void ImmagineAnteprima::resizeEvent(QResizeEvent *)
{
    if (Ridimensionato)
        Ridimensionato();
}

// Builds the widgets and their connections but loads nothing: CaricaFile or AnteprimaVuota sets
// the first window. The background is kept by reference and must outlive the dialog.
TFinSfondo::TFinSfondo(SfondoDisegno &sfondo, QWidget *parent) : QDialog(parent), sfondo_(sfondo)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Sfondo")));
    auto *principale = new QHBoxLayout(this);
    auto *sinistra = new QVBoxLayout;
    principale->addLayout(sinistra);

    auto *scala = new QGroupBox(AssegnaTesto(QStringLiteral("Scala")), this);
    auto *gs = new QGridLayout(scala);
    CBUM = casellaSfondo(false, scala);
    CBUM->addItems({QStringLiteral("mm."), QStringLiteral("cm."), QStringLiteral("m."), QStringLiteral("km.")});
    CBUM->setCurrentIndex(2);
    CBScala = casellaSfondo(true, scala);
    CBScala->addItems({QStringLiteral("0.1"), QStringLiteral("0.5"), QStringLiteral("1.0"), QStringLiteral("2.0"),
                       QStringLiteral("5.0"), QStringLiteral("10.0")});
    CBScala->setCurrentIndex(2);
    gs->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Unità di misura:")), scala), 0, 0);
    gs->addWidget(CBUM, 0, 1);
    gs->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Scala:")), scala), 1, 0);
    gs->addWidget(CBScala, 1, 1);
    sinistra->addWidget(scala);
    // activated fires for the user's choice only, so the unit that CaricaFile sets from the file
    // does not bring up this message.
    connect(CBUM, &QComboBox::activated, this, [this](int i) {
        if (i != 2)
            MostraInformazione(AssegnaTesto(QStringLiteral(
                "Impostando una unità di misura diversa dal metro è necessario procedere con la selezione della parte "
                "di disegno interessata tramite il pulsante destro del mouse")));
    });

    auto *area = new QGroupBox(AssegnaTesto(QStringLiteral("Seleziona area")), this);
    auto *ga = new QGridLayout(area);
    CBMinE = casellaSfondo(true, area);
    CBMinN = casellaSfondo(true, area);
    CBMaxE = casellaSfondo(true, area);
    CBMaxN = casellaSfondo(true, area);
    const std::pair<const char *, QComboBox *> caselle[] = {
        {"Est minimo:", CBMinE}, {"Nord minimo", CBMinN}, {"Est massimo:", CBMaxE}, {"Nord massimo:", CBMaxN}};
    int riga = 0;
    for (const auto &[testo, c] : caselle) {
        c->setEditText(QStringLiteral("0.00"));
        ga->addWidget(new QLabel(AssegnaTesto(QString::fromUtf8(testo)), area), riga, 0);
        ga->addWidget(c, riga++, 1);
        connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this] { RidisegnaAnteprima(); });
    }
    // Connected after the loop because setEditText emits this signal, and a redraw at that point
    // would use ImgAnteprima before it exists. It also means that code which sets CBMinN redraws
    // at once, with whatever the other three fields hold then.
    connect(CBMinN, &QComboBox::currentTextChanged, this, [this] { RidisegnaAnteprima(); });
    auto *tutto = new QPushButton(AssegnaTesto(QStringLiteral("Seleziona tutto")), area);
    ga->addWidget(tutto, riga, 0, 1, 2);
    connect(tutto, &QPushButton::clicked, this, [this] { SelezionaTutto(); });
    sinistra->addWidget(area);

    auto *layer = new QGroupBox(AssegnaTesto(QStringLiteral("Importa layer")), this);
    auto *gl = new QVBoxLayout(layer);
    CBListaLayer = new QListWidget(layer);
    CBListaLayer->setContextMenuPolicy(Qt::CustomContextMenu);
    gl->addWidget(CBListaLayer);
    // A change of one tick redraws at once; CaricaFile blocks this signal while it fills the list.
    connect(CBListaLayer, &QListWidget::itemChanged, this, [this] { RidisegnaAnteprima(); });
    connect(CBListaLayer, &QWidget::customContextMenuRequested, this, [this](QPoint p) {
        // The menu can live on the stack because exec returns only after it has closed and the
        // chosen action has run.
        QMenu m;
        // Mode 0 ticks the layers, 1 unticks them and 2 inverts each. The redraw at the end shows
        // the final choice even when no tick changed.
        const auto tutti = [this](int modo) {
            for (int i = 0; i < CBListaLayer->count(); ++i) {
                QListWidgetItem *v = CBListaLayer->item(i);
                const bool spunta = modo == 0 ? true : modo == 1 ? false : v->checkState() != Qt::Checked;
                v->setCheckState(spunta ? Qt::Checked : Qt::Unchecked);
            }
            RidisegnaAnteprima();
        };
        connect(m.addAction(AssegnaTesto(QStringLiteral("Seleziona tutti"))), &QAction::triggered, this, [tutti] { tutti(0); });
        connect(m.addAction(AssegnaTesto(QStringLiteral("Deseleziona tutti"))), &QAction::triggered, this, [tutti] { tutti(1); });
        connect(m.addAction(AssegnaTesto(QStringLiteral("Inverti  selezione"))), &QAction::triggered, this, [tutti] { tutti(2); });
        m.exec(CBListaLayer->mapToGlobal(p));
    });
    sinistra->addWidget(layer, 1);

    auto *destra = new QVBoxLayout;
    principale->addLayout(destra, 1);
    auto *file = new QHBoxLayout;
    LbNomeDisegno = new QLabel(this);
    BtSfoglia = new QPushButton(AssegnaTesto(QStringLiteral("Sfoglia")), this);
    BtSfoglia->hide();
    file->addWidget(LbNomeDisegno, 1);
    file->addWidget(BtSfoglia);
    destra->addLayout(file);
    GBAnteprima = new QGroupBox(AssegnaTesto(QStringLiteral("Anteprima sfondo")), this);
    auto *gp = new QVBoxLayout(GBAnteprima);
    ImgAnteprima = new ImmagineAnteprima(GBAnteprima);
    ImgAnteprima->setMinimumSize(420, 320);
    ImgAnteprima->setToolTip(AssegnaTesto(QStringLiteral("Selezionare un'area tenendo premeto il tasto destra del mouse")));
    gp->addWidget(ImgAnteprima);
    destra->addWidget(GBAnteprima, 1);
    // The picture decides nothing itself: these callbacks bring its events to the dialog, which
    // holds the view and the state of the drag.
    ImgAnteprima->Premuto = [this](QMouseEvent *e) { premuto(e); };
    ImgAnteprima->Spostato = [this](QMouseEvent *e) { spostato(e); };
    ImgAnteprima->Rilasciato = [this](QMouseEvent *e) { rilasciato(e); };
    ImgAnteprima->Rotella = [this](int d, QPoint p) { ZoomRotella(d, p); };
    ImgAnteprima->Ridimensionato = [this] { RidisegnaAnteprima(); };

    auto *barra = new QHBoxLayout;
    // The arrows move the window, not the drawing: "Su" shows what lies further north, so the
    // drawing slides down.
    const std::pair<const char *, std::function<void()>> pulsanti[] = {
        {"Estensione", [this] { ZoomEstensioneAnteprima(); }}, {"Zoom -", [this] { Zoom(false); }},
        {"Zoom +", [this] { Zoom(true); }},                    {"Su", [this] { Pan(0, 1); }},
        {"Giù", [this] { Pan(0, -1); }},                       {"Sinistra", [this] { Pan(-1, 0); }},
        {"Destra", [this] { Pan(1, 0); }}};
    for (const auto &[testo, azione] : pulsanti) {
        auto *b = new QPushButton(AssegnaTesto(QString::fromUtf8(testo)), this);
        // Keeps Enter, typed to finish a field, from pressing one of the view buttons.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, azione);
        barra->addWidget(b);
    }
    LbCoord = new QLabel(QStringLiteral("E:0.000, N:0.000"), this);
    barra->addWidget(LbCoord, 1);
    auto *ok = new QPushButton(AssegnaTesto(QStringLiteral("OK")), this);
    auto *annulla = new QPushButton(AssegnaTesto(QStringLiteral("Annulla")), this);
    connect(ok, &QPushButton::clicked, this, [this] { BtOKClick(); });
    connect(annulla, &QPushButton::clicked, this, [this] { BtAnnullaClick(); });
    barra->addWidget(ok);
    barra->addWidget(annulla);
    destra->addLayout(barra);
    resize(900, 560);
}

// Built anew from the list at each call, in the order of its rows, so it reflects the ticks of
// that moment. An empty list gives a filter without entries.
FiltroLayerSfondo TFinSfondo::Filtro() const
{
    FiltroLayerSfondo f;
    for (int i = 0; i < CBListaLayer->count(); ++i)
        f.Voci.push_back({CBListaLayer->item(i)->text(), CBListaLayer->item(i)->checkState() == Qt::Checked});
    return f;
}

// Reads the typed text, not the selected item, so values entered by hand count too. The values go
// by position: minimum east and north, then maximum east and north.
AreaSfondo TFinSfondo::Area() const
{
    return {StringaAReale(CBMinE->currentText()), StringaAReale(CBMinN->currentText()), StringaAReale(CBMaxE->currentText()),
            StringaAReale(CBMaxN->currentText())};
}

// Applied at import; disegna does not use it, so the preview stays in the units of the file.
double TFinSfondo::Fattore() const { return FattoreScalaSfondo(CBUM->currentText(), CBScala->currentText()); }

// The one place where Vista and the picture are replaced, and they change together: mouse
// positions are converted with Vista, so a picture drawn with another window would give wrong
// coordinates.
void TFinSfondo::disegna(double minE, double minN, double maxE, double maxN)
{
    // At least one pixel each way, since a widget without a size would give a null image that
    // cannot be painted on.
    const QSize d(std::max(ImgAnteprima->width(), 1), std::max(ImgAnteprima->height(), 1));
    Vista = SfondoDisegno::AdattaVista(minE, minN, maxE, maxN, d.width(), d.height());
    QImage figura(d, QImage::Format_RGB32);
    {
        // The inner block destroys the canvas before the image is handed over, so nothing is still
        // drawing on it by then.
        CanvasQt canvas(figura);
        if (sfondo_.LstEntitaAntep.empty())
            canvas.Riempi(0);
        else
            NOggVis = sfondo_.DisegnaAnteprima(canvas, Vista, Filtro(), Area());
    }
    ImgAnteprima->Figura = figura;
    // NOgg comes from the last measuring of the extents and NOggVis from the drawing just done.
    // With no entities the title is left alone, and AnteprimaVuota sets it.
    if (!sfondo_.LstEntitaAntep.empty())
        GBAnteprima->setTitle(AssegnaTesto(QStringLiteral("Anteprima e selezione sfondo (%1 oggetti di cui %2 attivi)"))
                                  .arg(NOgg)
                                  .arg(NOggVis));
    ImgAnteprima->update();
}

// Passes the stored window through the fitting again, so it adapts to the widget's present size
// and picks up changed layers or area.
void TFinSfondo::RidisegnaAnteprima() { disegna(Vista.ExtMinX, Vista.ExtMinY, Vista.ExtMaxX, Vista.ExtMaxY); }

// Measures with the current filter and area. When there are no extents to show, the window stays
// but is still redrawn, so that the changed choice is seen. The visible count is dropped here
// because disegna counts again.
void TFinSfondo::ZoomEstensioneAnteprima()
{
    Estensione e;
    int nOgg = 0, nVis = 0;
    if (sfondo_.EstensioneAnteprima(Filtro(), Area(), false, e, nOgg, nVis)) {
        NOgg = nOgg;
        disegna(e.MinEst, e.MinNord, e.MaxEst, e.MaxNord);
    } else {
        NOgg = nOgg;
        RidisegnaAnteprima();
    }
}

// Each side moves by ZoomRapp of the window. At 0.25 a width of 100 becomes 50 going in and 150
// going out, so one step in and one out do not cancel: 100, 50, 75. ZoomRapp must stay below 0.5,
// or zooming in would leave no width.
void TFinSfondo::Zoom(bool avanti)
{
    const double dx = (Vista.ExtMaxX - Vista.ExtMinX) * ZoomRapp, dy = (Vista.ExtMaxY - Vista.ExtMinY) * ZoomRapp;
    const double s = avanti ? 1 : -1;
    disegna(Vista.ExtMinX + s * dx, Vista.ExtMinY + s * dy, Vista.ExtMaxX - s * dx, Vista.ExtMaxY - s * dy);
}

void TFinSfondo::Pan(int dx, int dy)
{
    // Half a window per step: with east 0 to 100, dx = 1 gives 50 to 150 and dx = -1 gives -50 to
    // 50.
    const double mx = (Vista.ExtMaxX - Vista.ExtMinX) / 2 * dx, my = (Vista.ExtMaxY - Vista.ExtMinY) / 2 * dy;
    disegna(Vista.ExtMinX + mx, Vista.ExtMinY + my, Vista.ExtMaxX + mx, Vista.ExtMaxY + my);
}

void TFinSfondo::ZoomRotella(int delta, QPoint punto)
{
    // AntRapp is world units per pixel. At ZoomRapp 0.25 the factor is 1.25 going out and 0.8
    // going in, so here opposite steps do cancel, unlike in Zoom.
    const double rapp = Vista.AntRapp * (delta < 0 ? 1 + ZoomRapp : 1 / (1 + ZoomRapp));
    const double w = Vista.Larghezza * rapp, h = Vista.Altezza * rapp;
    // Stops the zoom before the width becomes too small or too large to work with; written as a
    // negation so that a NaN width is refused as well.
    if (!(w > 0.01 && w < 1e9))
        return;
    // The world point under the cursor stays under it: the new view's corner, then the window
    // that the view fits with its margin of 1.5 % on each side.
    const double minX = Vista.XAEst(punto.x()) - punto.x() * rapp;
    const double minY = Vista.YANord(punto.y()) - (Vista.Altezza - punto.y() - 1) * rapp;
    // The fit adds the margins back, so they are taken out first. For w = 103, dx is 100 and the
    // window runs from minX + 1.5 to minX + 101.5; with 1.5 on each side it fills the 103 again.
    const double dx = w / 1.03, dy = h / 1.03;
    disegna(minX + dx * 0.015, minY + dy * 0.015, minX + dx * 1.015, minY + dy * 1.015);
}

void TFinSfondo::SelezionaRettangolo(QRect r)
{
    r = r.normalized();
    // Both sides must be short for this to count as a click, so a long thin rectangle is still a
    // selection. A click brings the last selection's rectangle back and leaves the area fields
    // alone. An empty rectangle, sent for a release without movement, ends here too.
    if (r.width() < Sel_DimMin && r.height() < Sel_DimMin) {
        ImgAnteprima->ShSel = Last_SelActive ? Last_Sel : QRect();
        RidisegnaAnteprima();
        return;
    }
    Last_Sel = r;
    Last_SelActive = true;
    ImgAnteprima->ShSel = r;
    const double e1 = Vista.XAEst(r.left()), e2 = Vista.XAEst(r.right());
    // Pixel rows grow downwards, so the bottom edge is the south one.
    const double n1 = Vista.YANord(r.bottom()), n2 = Vista.YANord(r.top());
    CBMinE->setEditText(testoNumeroSfondo(std::min(e1, e2)));
    CBMaxE->setEditText(testoNumeroSfondo(std::max(e1, e2)));
    CBMaxN->setEditText(testoNumeroSfondo(std::max(n1, n2)));
    // CBMinN goes last because its text change redraws at once; by now the other three fields
    // already hold the new area.
    CBMinN->setEditText(testoNumeroSfondo(std::min(n1, n2)));
    RidisegnaAnteprima();
}

void TFinSfondo::SelezionaTutto()
{
    // The first item of each box is the full extent that CaricaFile put there. Before a file is
    // loaded the boxes have no items and keep their text.
    for (QComboBox *c : {CBMinE, CBMinN, CBMaxE, CBMaxN})
        if (c->count() > 0)
            c->setEditText(c->itemText(0));
    ImgAnteprima->ShSel = QRect();
    // Otherwise a later right click would bring the old rectangle back.
    Last_SelActive = false;
    ZoomEstensioneAnteprima();
}

void TFinSfondo::AnteprimaVuota()
{
    ImgAnteprima->ShSel = QRect();
    sfondo_.RipristinaListe();
    CBListaLayer->clear();
    NOgg = NOggVis = 0;
    disegna(0, 0, 1, 1);
    // Set after the drawing, because disegna never writes this plain title.
    GBAnteprima->setTitle(AssegnaTesto(QStringLiteral("Anteprima sfondo")));
}

// The order matters: the file is loaded and measured first, then the area fields and the layer
// list are filled, and only then is the preview drawn, since drawing reads both. On failure the
// error is shown and the preview is emptied, so nothing of the previous file stays selected.
bool TFinSfondo::CaricaFile(const QString &file)
{
    ImgAnteprima->ShSel = QRect();
    Last_SelActive = false;
    LbNomeDisegno->setText(file);
    QString errore;
    if (!sfondo_.CaricaAnteprima(file, errore)) {
        MostraErrore(errore);
        LbNomeDisegno->clear();
        AnteprimaVuota();
        return false;
    }
    // The unit the file gives is proposed: one of the box's, or metres with its factor as the scale.
    const int unita = UnitaFileDXF(file);
    // Codes 4, 5 and 7 select the millimetre, centimetre and kilometre rows; any other code falls
    // back to metres, row 2.
    const int voce = unita == 4 ? 0 : unita == 5 ? 1 : unita == 7 ? 3 : 2;
    CBUM->setCurrentIndex(voce);
    // For instance, a file unit of 0.3048 metres selects "m." with scale 0.3048. A file in metres,
    // or a factor that is not positive, leaves the scale field as it was.
    if (voce == 2 && MetriPerUnitaDXF(unita) > 0 && unita != kUnitaMetri)
        CBScala->setEditText(QString::number(MetriPerUnitaDXF(unita), 'g', 12));
    Estensione e;
    // An empty filter and not Filtro(), because the list widget still holds the layers of the
    // previous file. The area fields are just as old, hence the default area.
    const FiltroLayerSfondo tutti;
    if (!sfondo_.EstensioneAnteprima(tutti, AreaSfondo{}, true, e, NOgg, NOggVis))
        e = Estensione{};
    // Each box offers the border first and the centre second, so half of the drawing can be picked
    // without typing. For east 100 to 300, CBMinE gets 99.990 and 200.000, CBMaxE 300.010 and
    // 200.000. The 0.01 keeps the rounding to three decimals from cutting off what lies on the
    // border.
    const std::pair<QComboBox *, std::pair<double, double>> voci[] = {
        {CBMinE, {e.MinEst - 0.01, (e.MinEst + e.MaxEst) / 2}},
        {CBMinN, {e.MinNord - 0.01, (e.MinNord + e.MaxNord) / 2}},
        {CBMaxE, {e.MaxEst + 0.01, (e.MinEst + e.MaxEst) / 2}},
        {CBMaxN, {e.MaxNord + 0.01, (e.MinNord + e.MaxNord) / 2}}};
    for (const auto &[c, valori] : voci) {
        // Without this, CBMinN would redraw while part of the fields still held the previous
        // file's area.
        const QSignalBlocker blocco(c);
        c->clear();
        c->addItems({testoNumeroSfondo(valori.first), testoNumeroSfondo(valori.second)});
        c->setEditText(testoNumeroSfondo(valori.first));
    }
    {
        // Setting each tick would otherwise redraw the preview once per layer, with the list half
        // filled.
        const QSignalBlocker blocco(CBListaLayer);
        CBListaLayer->clear();
        for (const auto &[nome, spuntato] : sfondo_.LayerAnteprima().Voci) {
            auto *v = new QListWidgetItem(nome, CBListaLayer);
            v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
            v->setCheckState(spuntato ? Qt::Checked : Qt::Unchecked);
        }
    }
    ZoomEstensioneAnteprima();
    return true;
}

void TFinSfondo::BtOKClick()
{
    // With neither entities nor a file name there is nothing to import, and OK just closes the
    // window.
    if (!sfondo_.LstEntitaAntep.empty() || !LbNomeDisegno->text().isEmpty()) {
        sfondo_.Importa(Fattore(), Filtro(), Area(), LbNomeDisegno->text());
        // Runs after the import, so that it finds the entities already taken in.
        if (DopoImportazione)
            DopoImportazione();
    }
    done(1);
}

void TFinSfondo::BtAnnullaClick()
{
    sfondo_.RipristinaListe();
    // 2 is neither Accepted nor Rejected of QDialog, so callers must compare the number itself.
    done(2);
}

// Starts a drag: the handlers below measure from this point and by this button until the release.
void TFinSfondo::premuto(QMouseEvent *e)
{
    inizio_ = e->position().toPoint();
    trascina_ = e->button();
    mosso_ = false;
    if (trascina_ == Qt::MiddleButton)
        ImgAnteprima->setCursor(Qt::OpenHandCursor);
}

void TFinSfondo::spostato(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    // Runs with no button down as well, since the picture tracks the mouse.
    LbCoord->setText(QStringLiteral("E:%1 ; N:%2").arg(testoNumeroSfondo(Vista.XAEst(p.x()), 14), testoNumeroSfondo(Vista.YANord(p.y()), 14)));
    if (trascina_ == Qt::NoButton)
        return;
    mosso_ = true;
    if (trascina_ == Qt::LeftButton)
        ImgAnteprima->ShZoom = QRect(inizio_, p).normalized();
    else if (trascina_ == Qt::RightButton)
        ImgAnteprima->ShSel = QRect(inizio_, p).normalized();
    // Repaints the stored picture with the moved rectangle; the entities are drawn again only on
    // release. A drag with the middle button shows no change until then.
    ImgAnteprima->update();
}

void TFinSfondo::rilasciato(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    // The drag ends before anything is drawn, whichever branch follows.
    const Qt::MouseButton b = std::exchange(trascina_, Qt::NoButton);
    const QRect r = QRect(inizio_, p).normalized();
    if (b == Qt::LeftButton) {
        ImgAnteprima->ShZoom = QRect();
        // One side of at least Zoom_DimMin pixels is enough. Anything smaller counts as a click
        // and only redraws, which removes the rectangle.
        if (mosso_ && (r.width() >= Zoom_DimMin || r.height() >= Zoom_DimMin)) {
            const double e1 = Vista.XAEst(r.left()), e2 = Vista.XAEst(r.right());
            const double n1 = Vista.YANord(r.bottom()), n2 = Vista.YANord(r.top());
            disegna(e1, n1, e2, n2);
        } else {
            RidisegnaAnteprima();
        }
    } else if (b == Qt::MiddleButton) {
        ImgAnteprima->unsetCursor();
        const QPoint d = p - inizio_;
        if (mosso_ && (std::abs(d.x()) >= 2 || std::abs(d.y()) >= 2)) {
            // The window moves against the drag so that the drawing follows the hand. At 0.5 units
            // per pixel, a drag of 10 right and 4 up gives me = -5 and mn = -2: the window goes
            // west and south, and the drawing right and up.
            const double me = -d.x() * Vista.AntRapp, mn = d.y() * Vista.AntRapp;
            disegna(Vista.ExtMinX + me, Vista.ExtMinY + mn, Vista.ExtMaxX + me, Vista.ExtMaxY + mn);
        }
    } else if (b == Qt::RightButton) {
        SelezionaRettangolo(mosso_ ? r : QRect());
    }
}

}  // namespace cad
