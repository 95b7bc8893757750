/*
 * Three settings dialogs copy values from the drawing context into their controls and hand them
 * back only on Ok. Each constructor builds the widgets, connects the buttons and calls FormShow
 * last, because FormShow writes into controls that must already exist. Ok passes the choices, the
 * undo history and the undo counter to one Imposta function and closes with kModaleOk; Annulla
 * closes without calling it. A pattern file loaded in the hatch dialog is the exception: it
 * reaches the context at once, whichever button then closes the window.
 */
#include "cad/properties/ui/finestre_stili.h"

#include "cad/base/messaggi.h"
#include "cad/commands/convenzioni_comandi.h"
#include "cad/properties/stili.h"
#include "cad/properties/ui/modale.h"
#include "platform/ui/hourglass.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace cad {

namespace {

// A code is 32 times the frame plus the mark: 67 is 2 * 32 + 3, a diagonal cross in a square.
// Listed in this order, five to a row, each row of the grid shares one frame.
constexpr int kCodiciPunto[] = {0, 1, 2, 3, 4, 32, 33, 34, 35, 36, 64, 65, 66, 67, 68, 96, 97, 98, 99, 100};

// Hands both buttons back through the reference parameters, so the caller can store them in its
// members and connect them. The row has no parent until the caller adds it to its own layout.
QHBoxLayout *okAnnulla(QWidget *w, QPushButton *&ok, QPushButton *&annulla)
{
    auto *r = new QHBoxLayout;
    r->addStretch(1);
    ok = PulsanteTesto("Ok", w);
    ok->setDefault(true);
    annulla = PulsanteTesto("Annulla", w);
    r->addWidget(ok);
    r->addWidget(annulla);
    return r;
}

}  // namespace

// Draws the mark from the remainder of the code by 32 and then the frame from the quotient, so the
// two parts combine freely.
QPixmap ImmagineStilePunto(int codice, int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    // At side 32 the centre is 16 and the arm 9.6; the frame reaches 0.75 of that, 7.2, so the
    // arms of the crosses stick out past it.
    const double c = lato / 2.0, r = lato * 0.3;
    switch (codice % 32) {
    case 0: p.drawPoint(QPointF(c, c)); break;
    case 2:
        p.drawLine(QPointF(c - r, c), QPointF(c + r, c));
        p.drawLine(QPointF(c, c - r), QPointF(c, c + r));
        break;
    case 3:
        p.drawLine(QPointF(c - r, c - r), QPointF(c + r, c + r));
        p.drawLine(QPointF(c - r, c + r), QPointF(c + r, c - r));
        break;
    // The y axis grows downwards, so c - r makes the tick point up.
    case 4: p.drawLine(QPointF(c, c), QPointF(c, c - r)); break;
    default: break;  // 1: nothing
    }
    // 1 is a circle, 2 a square, 3 both: code 100 gives 3 with mark 4. The square's side is the
    // circle's diameter, so the circle just touches it.
    const int cornice = codice / 32;
    if (cornice == 1 || cornice == 3)
        p.drawEllipse(QPointF(c, c), r * 0.75, r * 0.75);
    if (cornice == 2 || cornice == 3)
        p.drawRect(QRectF(c - r * 0.75, c - r * 0.75, r * 1.5, r * 1.5));
    return pm;
}

TFinStilePunto::TFinStilePunto(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent)
    : QDialog(parent), ctx_(ctx), storia_(storia)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Stile Punto")));
    auto *l = new QVBoxLayout(this);
    auto *griglia = new QGridLayout;
    int i = 0;
    for (int codice : kCodiciPunto) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Stile%1").arg(codice));
        b->setIcon(ImmagineStilePunto(codice));
        b->setIconSize(QSize(32, 32));
        // The code is captured by value, since the loop variable is gone when the button is
        // clicked.
        connect(b, &QToolButton::clicked, this, [this, codice] { StileClick(codice); });
        Stili[codice] = b;
        // Code 66 is at position 12, so it lands in row 2, column 2, counting from 0.
        griglia->addWidget(b, i / 5, i % 5);
        ++i;
    }
    l->addLayout(griglia);
    auto *riga = new QHBoxLayout;
    StileSelezionato = new QLabel(this);
    riga->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Stile selezionato:")), this));
    riga->addWidget(StileSelezionato);
    riga->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Dimensione:")), this));
    Dimensione = new QLineEdit(this);
    riga->addWidget(Dimensione);
    l->addLayout(riga);
    UnitaMisura = new QGroupBox(AssegnaTesto(QStringLiteral("Unità di misura:")), this);
    auto *u = new QHBoxLayout(UnitaMisura);
    // Qt keeps radio buttons with the same parent mutually exclusive, so sharing the group box is
    // what makes this pair a choice of one.
    Pixel = new QRadioButton(AssegnaTesto(QStringLiteral("Pixel")), UnitaMisura);
    Metri = new QRadioButton(AssegnaTesto(QStringLiteral("Metri")), UnitaMisura);
    u->addWidget(Pixel);
    u->addWidget(Metri);
    l->addWidget(UnitaMisura);
    l->addLayout(okAnnulla(this, OkButton, AnnullaButton));
    connect(OkButton, &QPushButton::clicked, this, &TFinStilePunto::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
    FormShow();
}

// The sign of ScalaPunto carries the unit: positive is a size in pixels, zero or negative a size
// in metres stored as its opposite.
void TFinStilePunto::FormShow()
{
    // A code outside the twenty shows the first picture and is kept.
    const int tipo = ctx_.Impostazioni.TipoPunto;
    StileClick(Stili.count(tipo) ? tipo : 0);
    // Must follow StileClick, which has just set scelto_ to the code shown; this puts the real
    // code back, so Ok without a click on a picture writes it unchanged.
    scelto_ = tipo;
    StileSelezionato->setProperty("tag", tipo);
    const double scala = ctx_.Impostazioni.ScalaPunto;
    if (scala > 0) {
        // Pixels show as a whole number, the fraction cut: 5.7 shows as 5.
        Dimensione->setText(QString::number(std::trunc(scala), 'f', 0));
        Pixel->setChecked(true);
    } else {
        Dimensione->setText(TestoFisso(std::abs(scala), ctx_.Impostazioni.DecimaliCoordinate));
        Metri->setChecked(true);
    }
}

void TFinStilePunto::StileClick(int codice)
{
    // A code without a button leaves the earlier choice as it is.
    if (!Stili.count(codice))
        return;
    scelto_ = codice;
    StileSelezionato->setPixmap(ImmagineStilePunto(codice));
    StileSelezionato->setProperty("tag", codice);
}

void TFinStilePunto::OkButtonClick()
{
    const std::optional<double> scala = LeggiDimensionePunto(Dimensione->text(), Metri->isChecked());
    // An unreadable size keeps the window open with the cursor in its box, and nothing is set yet.
    if (!scala) {
        Dimensione->setFocus();
        return;
    }
    ImpostaStilePunto(ctx_, storia_, ctx_.ContatoreUndo, scelto_, *scala);
    done(kModaleOk);
    // Optional hook, run once the new style is set and the dialog closed; calling an empty
    // std::function would throw.
    if (Rigenera)
        Rigenera();
}

TFinUnitaMisura::TFinUnitaMisura(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent)
    : QDialog(parent), ctx_(ctx), storia_(storia)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Unità Di Misura")));
    auto *l = new QVBoxLayout(this);
    // Builds one titled group of radio buttons whose ids count from 0 in the order of the
    // captions. FormShow and OkButtonClick use these ids as the setting values, so reordering the
    // captions changes what is stored.
    const auto gruppo = [this, l](const char *titolo, std::initializer_list<const char *> voci) {
        auto *g = new QGroupBox(AssegnaTesto(QString::fromUtf8(titolo)), this);
        auto *v = new QVBoxLayout(g);
        auto *bg = new QButtonGroup(g);
        int i = 0;
        for (const char *voce : voci) {
            auto *r = new QRadioButton(AssegnaTesto(QString::fromUtf8(voce)), g);
            v->addWidget(r);
            bg->addButton(r, i++);
        }
        l->addWidget(g);
        return bg;
    };
    Formato = gruppo("Formato angoli:", {"Angoli Centesimali (0-400)", "Radianti                (0-2Pi)",
                                         "Angoli Decimali     (0-360)"});
    Direzione = gruppo("Direzione:", {"Est", "Nord", "Ovest", "Sud"});
    Senso = gruppo("Senso:", {"Antiorario", "Orario"});
    l->addLayout(okAnnulla(this, OkButton, AnnullaButton));
    connect(OkButton, &QPushButton::clicked, this, &TFinUnitaMisura::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
    FormShow();
}

void TFinUnitaMisura::FormShow()
{
    const UnitaAngoli &a = ctx_.Impostazioni.Angoli;
    const int formato = FormatoDaFattore(a.Fattore);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // are cleared. Otherwise a format from an earlier showing would stay selected when the factor
    // matches none.
    Formato->setExclusive(false);
    for (QAbstractButton *b : Formato->buttons())
        b->setChecked(false);
    Formato->setExclusive(true);
    if (formato >= 0)
        Formato->button(formato)->setChecked(true);
    // An out-of-range direction shows as the nearest end: 7 selects Sud, -1 selects Est.
    if (QAbstractButton *b = Direzione->button(std::clamp(a.DirezioneZero, 0, 3)))
        b->setChecked(true);
    // Only 1 selects Orario; any other value shows as Antiorario.
    Senso->button(a.Senso == 1 ? 1 : 0)->setChecked(true);
}

// checkedId is -1 when no button is selected. For direction and sense that becomes 0, while the
// format goes through as -1.
void TFinUnitaMisura::OkButtonClick()
{
    // A format left unselected (a factor of none of the three) keeps the unit in use.
    ImpostaUnitaMisura(ctx_, storia_, ctx_.ContatoreUndo, Formato->checkedId(), std::max(Direzione->checkedId(), 0),
                       std::max(Senso->checkedId(), 0));
    done(kModaleOk);
}

TFinStileTratteggio::TFinStileTratteggio(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent)
    : QDialog(parent), ctx_(ctx), storia_(storia)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Stile Tratteggio")));
    auto *l = new QGridLayout(this);
    l->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Specificare il tipo di tratteggio desiderato:")), this), 0, 0, 1, 2);
    Elenco = new QListWidget(this);
    // The names are padded with spaces in riempi, which lines up only in a fixed-pitch font.
    Elenco->setFont(FonteColonne());
    l->addWidget(Elenco, 1, 0);
    auto *colonna = new QVBoxLayout;
    NessunoButton = PulsanteTesto("Nessuno", this);
    PienoButton = PulsanteTesto("Pieno", this);
    CaricaButton = PulsanteTesto("Carica...", this);
    for (QPushButton *b : {NessunoButton, PienoButton, CaricaButton})
        colonna->addWidget(b);
    colonna->addStretch(1);
    l->addLayout(colonna, 1, 1);
    // This label holds the choice itself: list clicks and the two buttons only change its text,
    // and Ok turns that text back into a pattern.
    Selezionato = new QLabel(this);
    l->addWidget(Selezionato, 2, 0, 1, 2);
    auto *scala = new QHBoxLayout;
    scala->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Scala:")), this));
    Scala = new QLineEdit(this);
    ScalaAuto = new QCheckBox(AssegnaTesto(QStringLiteral("Automatico")), this);
    scala->addWidget(Scala);
    scala->addWidget(ScalaAuto);
    l->addLayout(scala, 3, 0, 1, 2);
    l->addLayout(okAnnulla(this, OkButton, AnnullaButton), 4, 0, 1, 2);
    // itemClicked comes from the user's clicks only, so selecting a row in FormShow does not
    // overwrite the label.
    connect(Elenco, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { ElencoClick(Elenco->row(i)); });
    connect(NessunoButton, &QPushButton::clicked, this, &TFinStileTratteggio::NessunoButtonClick);
    connect(PienoButton, &QPushButton::clicked, this, &TFinStileTratteggio::PienoButtonClick);
    connect(CaricaButton, &QPushButton::clicked, this, &TFinStileTratteggio::CaricaButtonClick);
    connect(ScalaAuto, &QCheckBox::clicked, this, &TFinStileTratteggio::ScalaAutoClick);
    connect(OkButton, &QPushButton::clicked, this, &TFinStileTratteggio::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
    FormShow();
}

// Rows follow the order of ListaTratteggi, so a row number is also a pattern index. Names longer
// than 25 characters are kept whole.
void TFinStileTratteggio::riempi()
{
    Elenco->clear();
    for (const DefinizioneTratteggio &t : ctx_.ListaTratteggi)
        Elenco->addItem(t.Nome.leftJustified(25));
}

void TFinStileTratteggio::FormShow()
{
    const double scala = ctx_.Impostazioni.ScalaTratteggio;
    // -1 stands for the automatic scale, shown as an empty, disabled box with the check mark set.
    const bool automatica = scala == -1;
    Scala->setEnabled(!automatica);
    Scala->setText(automatica ? QString() : TestoFisso(scala, ctx_.Impostazioni.DecimaliCoordinate));
    ScalaAuto->setChecked(automatica);
    // The rows must be filled before the count is tested and the current one selected below.
    riempi();
    const int t = ctx_.TratteggioCorrente;
    // A pattern index beyond the loaded list (another file was loaded) shows as none.
    Selezionato->setText(TestoTratteggio(ctx_, t));
    if (t >= 0 && t < Elenco->count())
        Elenco->setCurrentRow(t);
}

void TFinStileTratteggio::ElencoClick(int riga)
{
    // Trimming takes off the padding added by riempi, so the label holds the bare name.
    if (riga >= 0 && riga < Elenco->count())
        Selezionato->setText(Elenco->item(riga)->text().trimmed());
}

void TFinStileTratteggio::NessunoButtonClick() { Selezionato->setText(AssegnaTesto(QStringLiteral("Nessun Tratteggio"))); }

void TFinStileTratteggio::PienoButtonClick() { Selezionato->setText(AssegnaTesto(QStringLiteral("Tratteggio Pieno"))); }

// Only the box's state changes; a scale already typed stays there if automatic is switched off
// again.
void TFinStileTratteggio::ScalaAutoClick() { Scala->setEnabled(!ScalaAuto->isChecked()); }

void TFinStileTratteggio::CaricaButtonClick()
{
    const QString file = ScegliFileDaCaricare(AssegnaTesto(QStringLiteral("Carica Tratteggio")),
                                              AssegnaTesto(QStringLiteral("File di tratteggio (*.pat);;Tutti i files (*)")),
                                              ctx_.Cartelle.TipiPath, this);
    if (file.isEmpty())
        return;
    ui::Hourglass attesa;
    SostituisciFileTratteggi(ctx_, file);
    // Only the rows are renewed; the label still shows the choice made before the load.
    riempi();
}

void TFinStileTratteggio::OkButtonClick()
{
    // The check mark goes in with the text, as the box may be empty when the scale is automatic.
    const std::optional<double> scala = LeggiScalaTratteggio(ScalaAuto->isChecked(), Scala->text());
    if (!scala) {
        Scala->setFocus();
        return;
    }
    ImpostaStileTratteggio(ctx_, storia_, ctx_.ContatoreUndo, TratteggioDaTesto(ctx_, Selezionato->text()), *scala);
    done(kModaleOk);
}

}  // namespace cad
