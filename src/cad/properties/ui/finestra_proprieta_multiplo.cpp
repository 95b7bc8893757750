/*
 * Collects new property values for several entities at once and applies them in one go. Every row
 * pairs a tick box with a value control, and abilita keeps each control enabled only while its box
 * is ticked. The constructor leaves the lists taken from the drawing empty, so FormShow has to run
 * before the window is used. Chosen colours live in TagColoreBordo and TagColoreTratt; the buttons
 * only show an icon of them. Ok turns the ticked rows into a SceltaProprietaMultiplo through
 * Scelta and hands it to ApplicaProprietaMultiplo together with storia_.
 */
#include "cad/properties/ui/finestra_proprieta_multiplo.h"

#include "cad/base/messaggi.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/modale.h"
#include "cad/properties/ui/pulsante_colore.h"
#include "platform/ui/hourglass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace cad {

namespace {

// Captions are decoded as UTF-8 because some, such as "Proprietà", hold accented letters.
QString testoMultiplo(const char *testo) { return AssegnaTesto(QString::fromUtf8(testo)); }

// By block: vertical red hatching.
QImage immagineDaBlocco()
{
    QImage im(20, 20, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setPen(Qt::red);
    // Strokes fall at x = 2, 6, 10, 14 and 18, which leaves the same gap of three white pixels
    // between them.
    for (int x = 2; x < 20; x += 4)
        p.drawLine(x, 0, x, 19);
    return im;
}

}  // namespace

TFinProprietaMultiplo::TFinProprietaMultiplo(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent)
    : QDialog(parent), ctx_(ctx), storia_(storia)
{
    setWindowTitle(testoMultiplo("Proprietà"));
    auto *l = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    int riga = 0;
    // Adds one row and returns its tick box, so the caller can keep it in a member. Uses toggled,
    // which also fires when code changes the box, so FormShow's resets reach abilita too. abilita
    // touches the controls of all rows, so no box may be ticked before the constructor has created
    // them all.
    const auto voce = [&](const char *testo, QWidget *controllo) {
        auto *c = new QCheckBox(testoMultiplo(testo), this);
        g->addWidget(c, riga, 0);
        if (controllo)
            g->addWidget(controllo, riga, 1);
        ++riga;
        connect(c, &QCheckBox::toggled, this, &TFinProprietaMultiplo::abilita);
        return c;
    };
    ElencoLayer = new QComboBox(this);
    ModificaLayer = voce("Layer", ElencoLayer);
    ColoreBordoButton = new QToolButton(this);
    ModificaColoreBordo = voce("Colore entità", ColoreBordoButton);
    ElencoTipolinea = new QComboBox(this);
    ModificaTipolinea = voce("Tipolinea", ElencoTipolinea);
    ElencoStili = new QComboBox(this);
    ModificaStile = voce("Stile testo", ElencoStili);
    Htesto = new QLineEdit(this);
    ModificaHTesto = voce("Altezza testo", Htesto);
    // voce takes a single control per row, so the list and its two boxes are wrapped in one
    // widget.
    auto *tratt = new QWidget(this);
    auto *rt = new QHBoxLayout(tratt);
    rt->setContentsMargins(0, 0, 0, 0);
    ElencoTratteggi = new QComboBox(tratt);
    TrattNessuno = new QCheckBox(testoMultiplo("Nessuno"), tratt);
    TrattPieno = new QCheckBox(testoMultiplo("Pieno"), tratt);
    rt->addWidget(ElencoTratteggi, 1);
    rt->addWidget(TrattNessuno);
    rt->addWidget(TrattPieno);
    ModificaTratteggio = voce("Tratteggio", tratt);
    ColoreTrattButton = new QToolButton(this);
    ModificaColoreTratt = voce("Colore tratteggio", ColoreTrattButton);
    Congelato = new QComboBox(this);
    // The order matters: Scelta stores the index itself, 0 for "Scongelato" and 1 for "Congelato".
    Congelato->addItems({testoMultiplo("Scongelato"), testoMultiplo("Congelato")});
    ModificaCongela = voce("Congela", Congelato);
    ElencoBlocchi = new QComboBox(this);
    ModificaBlocco = voce("Blocco", ElencoBlocchi);
    l->addLayout(g);
    auto *fondo = new QHBoxLayout;
    fondo->addStretch(1);
    OkButton = PulsanteTesto("Ok", this);
    OkButton->setDefault(true);
    AnnullaButton = PulsanteTesto("Annulla", this);
    fondo->addWidget(OkButton);
    fondo->addWidget(AnnullaButton);
    l->addLayout(fondo);

    // Uses clicked rather than toggled: unticking the other box from code does not emit clicked,
    // so the two handlers cannot set each other off. Both boxes may be off, and then the pattern
    // list decides.
    connect(TrattNessuno, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            TrattPieno->setChecked(false);
        abilita();
    });
    connect(TrattPieno, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            TrattNessuno->setChecked(false);
        abilita();
    });
    connect(ColoreBordoButton, &QToolButton::clicked, this, &TFinProprietaMultiplo::ColoreBordoButtonClick);
    connect(ColoreTrattButton, &QToolButton::clicked, this, &TFinProprietaMultiplo::ColoreTrattButtonClick);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // done hides the window and sets the result first, so a slot connected directly to
        // finished runs before the entities are changed. The controls still exist afterwards, and
        // Scelta can read them.
        done(kModaleOk);
        OkButtonClick();
    });
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
}

void TFinProprietaMultiplo::FormShow()
{
    for (QCheckBox *c : {ModificaLayer, ModificaColoreBordo, ModificaTipolinea, ModificaStile, ModificaHTesto,
                         ModificaTratteggio, ModificaColoreTratt, ModificaCongela, ModificaBlocco, TrattNessuno, TrattPieno})
        c->setChecked(false);
    ElencoLayer->clear();
    ElencoLayer->addItems(ctx_.VociElencoLayer());
    ElencoTipolinea->clear();
    ElencoTipolinea->addItems(ctx_.VociElencoTipiLinea());
    Htesto->setText(QStringLiteral("1"));
    ElencoStili->clear();
    for (const InfoStile &s : ctx_.ListaStiliTesto)
        ElencoStili->addItem(s.Nome);
    ElencoTratteggi->clear();
    for (const DefinizioneTratteggio &d : ctx_.ListaTratteggi)
        ElencoTratteggi->addItem(d.Nome);
    ElencoBlocchi->clear();
    // Only head records of blocks are listed, so a position in this combo is not an index into
    // ListaBlocchi. That is why Scelta passes the block's name.
    for (const auto &r : ctx_.ListaBlocchi)
        if (r->testata() && r->Entita == QChar(entita::Blocco))
            ElencoBlocchi->addItem(r->Testo);
    // An empty list gets -1, meaning no selection, which Scelta tests for layers, text styles and
    // hatches.
    for (QComboBox *c : {ElencoLayer, ElencoTipolinea, ElencoStili, ElencoTratteggi, Congelato, ElencoBlocchi})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    TagColoreBordo = TagColoreTratt = -1;
    glifo(ColoreBordoButton, -1);
    glifo(ColoreTrattButton, -1);
    // Needed even after the resets above: on a first show no box changes state, so toggled never
    // fires and the controls would stay enabled.
    abilita();
}

void TFinProprietaMultiplo::abilita()
{
    ElencoLayer->setEnabled(ModificaLayer->isChecked());
    ColoreBordoButton->setEnabled(ModificaColoreBordo->isChecked());
    ElencoTipolinea->setEnabled(ModificaTipolinea->isChecked());
    ElencoStili->setEnabled(ModificaStile->isChecked());
    Htesto->setEnabled(ModificaHTesto->isChecked());
    const bool tratt = ModificaTratteggio->isChecked();
    TrattNessuno->setEnabled(tratt);
    TrattPieno->setEnabled(tratt);
    // The list needs the row ticked and neither "Nessuno" nor "Pieno" chosen, as either of those
    // replaces the pattern.
    ElencoTratteggi->setEnabled(tratt && !TrattNessuno->isChecked() && !TrattPieno->isChecked());
    ColoreTrattButton->setEnabled(ModificaColoreTratt->isChecked());
    Congelato->setEnabled(ModificaCongela->isChecked());
    ElencoBlocchi->setEnabled(ModificaBlocco->isChecked());
}

void TFinProprietaMultiplo::glifo(QToolButton *b, std::int64_t tag)
{
    // The by-block tag -2 is drawn here; other tags go to GlifoColore.
    b->setIcon(QIcon(QPixmap::fromImage(tag == -2 ? immagineDaBlocco() : GlifoColore(tag))));
}

void TFinProprietaMultiplo::ColoreBordoButtonClick()
{
    // Works on a 64-bit copy, so when ScegliColore returns false both the stored tag and the icon
    // stay as they were.
    std::int64_t v = TagColoreBordo;
    if (!ScegliColore(v, true, true, this))
        return;
    TagColoreBordo = int(v);
    glifo(ColoreBordoButton, v);
}

void TFinProprietaMultiplo::ColoreTrattButtonClick()
{
    std::int64_t v = TagColoreTratt;
    if (!ScegliColore(v, true, false, this))
        return;
    TagColoreTratt = int(v);
    glifo(ColoreTrattButton, v);
}

SceltaProprietaMultiplo TFinProprietaMultiplo::Scelta() const
{
    SceltaProprietaMultiplo s;
    // A ticked box over an empty list leaves the field at its default instead of storing -1.
    if (ModificaLayer->isChecked() && ElencoLayer->currentIndex() >= 0)
        s.Layer = ElencoLayer->currentIndex();
    if (ModificaColoreBordo->isChecked())
        s.ColoreEntita = TagColoreBordo;
    // The result is one less than the list position: the first entry gives -1, the second 0, the
    // third 1.
    if (ModificaTipolinea->isChecked())
        s.TipoLinea = ElencoTipolinea->currentIndex() - 1;
    if (ModificaStile->isChecked() && ElencoStili->currentIndex() >= 0)
        s.StileTesto = ElencoStili->currentIndex();
    if (ModificaHTesto->isChecked())
        s.AltezzaTesto = AltezzaTestoDigitata(Htesto->text());
    // -1 stands for no hatch and -2 for a solid one. Other values are positions in ListaTratteggi,
    // which FormShow copied in order, so choosing the third pattern gives 2. With neither box
    // ticked and no pattern to choose, the field keeps its default.
    if (ModificaTratteggio->isChecked()) {
        if (TrattNessuno->isChecked())
            s.Tratteggio = -1;
        else if (TrattPieno->isChecked())
            s.Tratteggio = -2;
        else if (ElencoTratteggi->currentIndex() >= 0)
            s.Tratteggio = ElencoTratteggi->currentIndex();
    }
    if (ModificaColoreTratt->isChecked())
        s.ColoreTratteggio = TagColoreTratt;
    if (ModificaCongela->isChecked())
        s.Congelato = std::int16_t(Congelato->currentIndex());
    if (ModificaBlocco->isChecked())
        s.Blocco = ElencoBlocchi->currentText();
    return s;
}

void TFinProprietaMultiplo::OkButtonClick()
{
    // Lives until the end of the function, so it covers both reading the choice and applying it.
    ui::Hourglass attesa;
    ApplicaProprietaMultiplo(ctx_, storia_, Scelta());
}

}  // namespace cad
