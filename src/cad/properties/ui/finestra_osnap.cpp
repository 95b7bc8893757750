/*
 * Moves the object-snap settings between the record in the drawing context and the widgets of a
 * dialog. FormShow copies the record into the widgets and into colore_, the sliders and the colour
 * button redraw the samples while the user edits, and OkButtonClick gathers the widgets into a new
 * record for ApplicaImpostazioniOsnap. Until then the edits stay in the dialog, so Annulla just
 * closes it. FormShow has to run before the user works in the window, because the constructor
 * loads no settings. The cursor-set switch stands apart and acts at once, without waiting for Ok.
 */
#include "cad/properties/ui/finestra_osnap.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/modi_osnap.h"
#include "cad/properties/impostazioni_osnap.h"
#include "cad/properties/passo_impostazioni.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/modale.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace cad {

namespace {

// Colours are integers with red in the low byte, then green, then blue: 255 is red and 65280
// (0x00FF00) is green. Bits above the low 24 are ignored.
QColor coloreQt(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The sample of a search size: the cross of the drawing cursor with the aperture square.
QPixmap iconaRicerca(int dimensione)
{
    QPixmap pm(48, 48);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(0, 24, 47, 24);
    p.drawLine(24, 0, 24, 47);
    // The slider steps 0, 1 and 2 give sides of 4, 10 and 16. The side stays even, so the square
    // is centred on the cross at 24: a side of 16 runs from 16 to 32.
    const int lato = 4 + 6 * dimensione;
    p.drawRect(24 - lato / 2, 24 - lato / 2, lato, lato);
    return pm;
}

}  // namespace

TFinImpostaOsnap::TFinImpostaOsnap(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent)
    : QDialog(parent), ctx_(ctx), storia_(storia)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Osnap")));
    auto *l = new QVBoxLayout(this);
    auto *sopra = new QHBoxLayout;
    GBModoOsnap = new QGroupBox(AssegnaTesto(QStringLiteral("Disegno/Selezione:")), this);
    auto *m = new QVBoxLayout(GBModoOsnap);
    const auto casella = [this, m](const char *testo) {
        auto *c = new QCheckBox(AssegnaTesto(QString::fromUtf8(testo)), GBModoOsnap);
        m->addWidget(c);
        return c;
    };
    OsnapFine = casella("Fine (D)");
    OsnapMedio = casella("Medio (D)");
    OsnapIntersezione = casella("Intersezione (D)");
    OsnapPerpendicolare = casella("Perpendicolare (D)");
    OsnapVicino = casella("Vicino (D)");
    auto *pulsanti = new QHBoxLayout;
    NessunoButton = PulsanteTesto("Nessuno", GBModoOsnap);
    Tutti = PulsanteTesto("Tutti", GBModoOsnap);
    Inverti = PulsanteTesto("Inverti", GBModoOsnap);
    for (QPushButton *b : {NessunoButton, Tutti, Inverti}) {
        b->setAutoDefault(false);
        pulsanti->addWidget(b);
    }
    m->addLayout(pulsanti);
    sopra->addWidget(GBModoOsnap);

    auto *destra = new QVBoxLayout;
    auto *GBDimRicerca = new QGroupBox(AssegnaTesto(QStringLiteral("Dimensione area di ricerca:")), this);
    auto *r = new QHBoxLayout(GBDimRicerca);
    Dimensione = new QSlider(Qt::Horizontal, GBDimRicerca);
    Dimensione->setRange(0, 2);
    // Qt's default page step of 10 is wider than this range, so paging would jump from one end to
    // the other.
    Dimensione->setPageStep(1);
    Esempio = new QLabel(GBDimRicerca);
    Esempio->setFixedSize(48, 48);
    r->addWidget(Dimensione, 1);
    r->addWidget(Esempio);
    destra->addWidget(GBDimRicerca);
    auto *GBDimCont = new QGroupBox(AssegnaTesto(QStringLiteral("Dimensione contrassegno:")), this);
    auto *c = new QHBoxLayout(GBDimCont);
    DimContr = new QSlider(Qt::Horizontal, GBDimCont);
    DimContr->setRange(6, 40);
    antContr = new QLabel(GBDimCont);
    antContr->setFixedSize(48, 48);
    c->addWidget(DimContr, 1);
    c->addWidget(antContr);
    destra->addWidget(GBDimCont);
    QuotaReale = new QCheckBox(AssegnaTesto(QStringLiteral("Osnap quota reale")), this);
    destra->addWidget(QuotaReale);
    sopra->addLayout(destra);
    l->addLayout(sopra);

    auto *GBCotrassegnoVarie = new QGroupBox(AssegnaTesto(QStringLiteral("Contrassegno")), this);
    auto *g = new QGridLayout(GBCotrassegnoVarie);
    UsaContrassegno = new QCheckBox(AssegnaTesto(QStringLiteral("Contrassegno")), GBCotrassegnoVarie);
    Calamita = new QCheckBox(AssegnaTesto(QStringLiteral("Visualizza coordinate del contrassegno ")), GBCotrassegnoVarie);
    Descriz = new QCheckBox(AssegnaTesto(QStringLiteral("Descrizione tipo contrassegno - osnap")), GBCotrassegnoVarie);
    ColoreCont = new QPushButton(GBCotrassegnoVarie);
    ColoreCont->setAutoDefault(false);
    g->addWidget(UsaContrassegno, 0, 0);
    g->addWidget(Calamita, 1, 0);
    g->addWidget(Descriz, 2, 0);
    g->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Colore contrassegno osnap:")), GBCotrassegnoVarie), 0, 1);
    g->addWidget(ColoreCont, 1, 1);
    l->addWidget(GBCotrassegnoVarie);

    auto *fondo = new QHBoxLayout;
    fondo->addStretch(1);
    OkButton = PulsanteTesto("Ok", this);
    OkButton->setDefault(true);
    AnnullaButton = PulsanteTesto("Annulla", this);
    fondo->addWidget(OkButton);
    fondo->addWidget(AnnullaButton);
    l->addLayout(fondo);

    connect(NessunoButton, &QPushButton::clicked, this, &TFinImpostaOsnap::NessunoButtonClick);
    connect(Tutti, &QPushButton::clicked, this, &TFinImpostaOsnap::TuttiClick);
    connect(Inverti, &QPushButton::clicked, this, &TFinImpostaOsnap::InvertiClick);
    // The sliders are connected after their ranges are set, so building the window triggers no
    // redraw.
    connect(Dimensione, &QSlider::valueChanged, this, [this] { aggiornaEsempio(); });
    connect(DimContr, &QSlider::valueChanged, this, [this] { aggiornaAnteprima(); });
    connect(ColoreCont, &QPushButton::clicked, this, [this] {
        // The picker works on a 64-bit copy; when it returns false the marker colour, its button
        // and the preview stay as they were.
        std::int64_t v = colore_;
        if (!ScegliColoreSemplice(v, this))
            return;
        colore_ = int(v);
        aggiornaColore();
        aggiornaAnteprima();
    });
    connect(OkButton, &QPushButton::clicked, this, &TFinImpostaOsnap::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
    Dimensione->installEventFilter(this);
    Esempio->installEventFilter(this);
}

// The order must match the bit arrays in FormShow and OkButtonClick, which pair box and mode by
// position. Moving an entry here alone would load and store the wrong modes.
QList<QCheckBox *> TFinImpostaOsnap::modi() const
{
    return {OsnapFine, OsnapMedio, OsnapIntersezione, OsnapPerpendicolare, OsnapVicino};
}

void TFinImpostaOsnap::FormShow()
{
    using namespace osnap;
    const ModiOsnap &o = ctx_.Osnap;
    const std::uint16_t bit[] = {Fine, Medio, Intersezione, Perpendicolare, Vicino};
    const auto caselle = modi();
    for (int i = 0; i < caselle.size(); ++i)
        caselle[i]->setChecked((o.Modi & bit[i]) != 0);
    // The slider clamps what it is given: a stored size of 5 would show as 2, and Ok would then
    // write 2 back.
    Dimensione->setValue(o.DimensioneRicerca);
    QuotaReale->setChecked(o.QuotaReale);
    UsaContrassegno->setChecked(o.ConPointer);
    Calamita->setChecked(o.CoordPointer);
    Descriz->setChecked(o.DescrPointer);
    DimContr->setValue(o.DimPointer);
    colore_ = o.ColorPointer;
    // Explicit redraws are needed because setValue emits nothing when the value is unchanged, and
    // because a redraw fired by DimContr above still used the previous colore_.
    aggiornaColore();
    aggiornaEsempio();
    aggiornaAnteprima();
}

void TFinImpostaOsnap::NessunoButtonClick()
{
    for (QCheckBox *c : modi())
        c->setChecked(false);
}

void TFinImpostaOsnap::TuttiClick()
{
    for (QCheckBox *c : modi())
        c->setChecked(true);
}

void TFinImpostaOsnap::InvertiClick()
{
    for (QCheckBox *c : modi())
        c->setChecked(!c->isChecked());
}

void TFinImpostaOsnap::OkButtonClick()
{
    using namespace osnap;
    // Starting from a copy keeps the values of members that this window does not edit.
    ModiOsnap v = ctx_.Osnap;
    v.DimensioneRicerca = Dimensione->value();
    v.QuotaReale = QuotaReale->isChecked();
    const std::uint16_t bit[] = {Fine, Medio, Intersezione, Perpendicolare, Vicino};
    // Cleared first because the loop just adds bits: with Fine and Vicino ticked, Modi ends as
    // Fine | Vicino whatever it held before.
    v.Modi = 0;
    const auto caselle = modi();
    for (int i = 0; i < caselle.size(); ++i)
        if (caselle[i]->isChecked())
            v.Modi |= bit[i];
    v.ConPointer = UsaContrassegno->isChecked();
    v.ColorPointer = colore_;
    v.DimPointer = DimContr->value();
    v.CoordPointer = Calamita->isChecked();
    v.DescrPointer = Descriz->isChecked();
    // The settings are applied before the callback runs, so the snap buttons can follow the new
    // modes.
    ApplicaImpostazioniOsnap(ctx_, storia_, v);
    if (PremiPulsantiOsnap)
        PremiPulsantiOsnap();
    done(kModaleOk);
}

void TFinImpostaOsnap::CambiaSetCursori()
{
    // With no folder set, the support folder itself is the destination.
    const QString destinazione = CartellaCursori.isEmpty() ? ctx_.Cartelle.SupportPath : CartellaCursori;
    ScambiaSetCursori(ctx_.Cartelle.SupportPath, destinazione);
    if (RicaricaCursori)  // whatever the answer: the four cursors again, the first one shown
        RicaricaCursori();
}

QImage TFinImpostaOsnap::Anteprima() const
{
    QImage im(48, 48, QImage::Format_RGB32);
    // The background is read from the ini file at each redraw; a missing key gives 0, which is
    // black.
    im.fill(coloreQt(IniFile(PercorsoCadIni(ctx_)).readInteger(QStringLiteral("SFONDO"), QStringLiteral("Colore"), 0)));
    QPainter p(&im);
    p.setPen(QPen(coloreQt(colore_), 2));
    // The cap leaves room for the two-pixel pen inside the 48-pixel image: a side of 46 runs from
    // 1 to 47. At the slider's maximum of 40 the square runs from 4 to 44.
    const int lato = std::min(DimContr->value(), 46);
    p.drawRect((48 - lato) / 2, (48 - lato) / 2, lato, lato);
    return im;
}

void TFinImpostaOsnap::aggiornaEsempio() { Esempio->setPixmap(iconaRicerca(Dimensione->value())); }

void TFinImpostaOsnap::aggiornaAnteprima() { antContr->setPixmap(QPixmap::fromImage(Anteprima())); }

void TFinImpostaOsnap::aggiornaColore()
{
    // The unsigned cast keeps a negative value at eight digits. The caption shows the stored
    // integer, with red lowest, while the style sheet takes red first: pure red is $000000FF in
    // the caption and #ff0000 in the style.
    ColoreCont->setText(QStringLiteral("$") + QStringLiteral("%1").arg(quint32(colore_), 8, 16, QLatin1Char('0')).toUpper());
    ColoreCont->setStyleSheet(QStringLiteral("background-color: %1").arg(coloreQt(colore_).name()));
}

bool TFinImpostaOsnap::eventFilter(QObject *o, QEvent *e)
{
    // The event type is tested before the cast, which is valid just for key events. F10 arrives
    // here while the slider has the focus.
    if ((o == Dimensione && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F10)
        || (o == Esempio && e->type() == QEvent::MouseButtonDblClick)) {
        CambiaSetCursori();
        // The event stops here, so neither widget handles it as well.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace cad
