/*
 * Keeps a list of ready-made titles and prepares the chosen one for placing in the drawing.
 * FormShow restores scale, height and the factor box from the ini file, places the window and
 * loads the titles through Carica. Adding or deleting a title saves the title file at once,
 * whereas the other settings are written only by a double click whose height is a number. That
 * double click fills preparato_, which belongs to the caller, and then starts the placing.
 */
#include "cad/properties/ui/finestra_testo_predefinito.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/properties/passo_impostazioni.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace cad {

namespace {

QString testoTitoli(const char *testo) { return AssegnaTesto(QString::fromUtf8(testo)); }
const QString kParam = QStringLiteral("ParamTesti");

}  // namespace

TFinTestoPredefinito::TFinTestoPredefinito(ContestoDisegno &ctx, const QString &fileTitoli,
                                           TestoPredefinitoPreparatoDati &preparato, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ctx_(ctx), file_(fileTitoli), preparato_(preparato)
{
    setWindowTitle(testoTitoli("Inserisci testo"));
    // Closing destroys the window, so it must be created with new, and a pointer kept elsewhere is
    // invalid afterwards. The prepared text survives because preparato_ refers to an object
    // outside the window.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *l = new QVBoxLayout(this);
    auto *strumenti = new QHBoxLayout;
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("+"));
    SpeedButton1->setToolTip(testoTitoli("Inserisci in lista"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setText(QStringLiteral("-"));
    SpeedButton2->setToolTip(testoTitoli("Elimina da lista"));
    strumenti->addWidget(SpeedButton1);
    strumenti->addWidget(SpeedButton2);
    strumenti->addStretch(1);
    l->addLayout(strumenti);
    ListaTesti = new QListWidget(this);
    l->addWidget(ListaTesti, 1);
    auto *gruppo = new QGroupBox(testoTitoli("Scala:"), this);
    auto *g = new QGridLayout(gruppo);
    RGScala = new QButtonGroup(this);
    int i = 0;
    for (const char *s : ScaleTestoPredefinito()) {
        auto *b = new QRadioButton(QString::fromLatin1(s), gruppo);
        // The button id is the position in ScaleTestoPredefinito. The same number is saved under
        // "Scala" and passed on when a text is prepared, so changing the order of the scales
        // changes what a saved value means.
        RGScala->addButton(b, i);
        // Three buttons to a row: id 4 lands in row 1, column 1.
        g->addWidget(b, i / 3, i % 3);
        ++i;
    }
    l->addWidget(gruppo);
    auto *altezza = new QHBoxLayout;
    altezza->addWidget(new QLabel(testoTitoli("Altezza (mm):"), this));
    EAltezza = new QLineEdit(this);
    altezza->addWidget(EAltezza);
    l->addLayout(altezza);
    CBFattoreScala = new QCheckBox(testoTitoli("Inserisci fattore di scala"), this);
    l->addWidget(CBFattoreScala);
    auto *stile = new QHBoxLayout;
    LStile = new QLabel(this);
    BStile = new QPushButton(testoTitoli("Seleziona stile..."), this);
    // Keeps Enter in the height field from pressing this button, as a dialog may otherwise make it
    // the default.
    BStile->setAutoDefault(false);
    stile->addWidget(LStile, 1);
    stile->addWidget(BStile);
    l->addLayout(stile);

    connect(SpeedButton1, &QToolButton::clicked, this, &TFinTestoPredefinito::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFinTestoPredefinito::SpeedButton2Click);
    connect(BStile, &QPushButton::clicked, this, &TFinTestoPredefinito::BStileClick);
    // The clicked item is not passed on: ListaTestiDblClick takes the list's current item, and its
    // result is dropped here.
    connect(ListaTesti, &QListWidget::itemDoubleClicked, this, [this] { ListaTestiDblClick(); });
}

void TFinTestoPredefinito::mostraStile()
{
    const int s = ctx_.StileTestoCorrente;
    // An index outside the style list gives an empty name, so the label shows just the prefix.
    const QString nome = s >= 0 && s < int(ctx_.ListaStiliTesto.size()) ? ctx_.ListaStiliTesto[std::size_t(s)].Nome : QString();
    LStile->setText(testoTitoli("Stile: ") + nome);
}

void TFinTestoPredefinito::FormShow()
{
    mostraStile();
    const IniFile ini(PercorsoCadIni(ctx_));
    const int scala = ini.readInteger(kParam, QStringLiteral("Scala"), 0);
    // button returns null for an id that no button has, so an unknown saved scale leaves the
    // choice unchanged.
    if (QAbstractButton *b = RGScala->button(scala))
        b->setChecked(true);
    const QString h = ini.readString(kParam, QStringLiteral("HText"), QStringLiteral("1"));
    // The saved text is shown as it was written if it converts to a number; otherwise the field
    // starts at 1.
    EAltezza->setText(ConvertiReale(h.trimmed()) ? h : QStringLiteral("1"));
    CBFattoreScala->setChecked(ini.readBool(kParam, QStringLiteral("FattoreScala"), false));
    if (const QScreen *schermo = QGuiApplication::primaryScreen()) {
        const QRect r = schermo->geometry();
        // Puts the left edge at 11/16 of the screen's width and the top at a sixth of its height:
        // on 1920 by 1080 that is 1320 and 180.
        move(int(std::lround(r.width() * 11.0 / 16.0)), r.height() / 6);
    }
    Carica();
}

void TFinTestoPredefinito::Carica()
{
    const auto titoli = CaricaTestiPredefiniti(file_);
    // Returns before the list is cleared, so a failed load leaves the titles already shown in
    // place.
    if (!titoli)
        return;
    ListaTesti->clear();
    ListaTesti->addItems(*titoli);
    if (ListaTesti->count() > 0)
        ListaTesti->setCurrentRow(0);
}

QStringList TFinTestoPredefinito::Titoli() const
{
    QStringList titoli;
    for (int i = 0; i < ListaTesti->count(); ++i)
        titoli << ListaTesti->item(i)->text();
    return titoli;
}

bool TFinTestoPredefinito::SalvaTestiPredefiniti()
{
    QString errore;
    // The cad:: prefix is needed: the member of the same name hides the free function here.
    if (cad::SalvaTestiPredefiniti(file_, Titoli(), &errore))
        return true;
    MostraErrore(testoTitoli("Errore nel salvataggio della lista dei testi.") + QLatin1Char('\n') + errore);
    return false;
}

void TFinTestoPredefinito::SpeedButton1Click()
{
    // A cancelled question adds nothing: an empty title would only be a blank line to delete.
    const auto titolo = interfacciaMessaggi().chiediValore(testoTitoli("Nuovo titolo"), testoTitoli("Indicare il nuovo titolo"), QString());
    if (!titolo)
        return;
    ListaTesti->addItem(*titolo);
    // When saving fails, the call shows the error itself and the new title stays in the list.
    SalvaTestiPredefiniti();
    ListaTesti->setCurrentRow(ListaTesti->count() - 1);
}

void TFinTestoPredefinito::SpeedButton2Click()
{
    if (ListaTesti->currentRow() < 0)
        return;
    if (!ConfermaOkAnnulla(testoTitoli("Questa operazione eliminerà definitivamente dalla lista il titolo selezionato. Continuare?")))
        return;
    // takeItem removes the row and hands the item to the caller, so it has to be deleted here.
    delete ListaTesti->takeItem(ListaTesti->currentRow());
    if (ListaTesti->count() > 0)
        ListaTesti->setCurrentRow(0);
    SalvaTestiPredefiniti();
}

void TFinTestoPredefinito::BStileClick()
{
    if (EseguiComando)
        EseguiComando(505);
    // Read again after the command, so the label follows a style changed while it ran.
    mostraStile();
}

bool TFinTestoPredefinito::ListaTestiDblClick()
{
    // Checked before anything is stored, so a height that does not convert leaves both the ini
    // file and preparato_ untouched.
    const auto mm = ConvertiReale(EAltezza->text().trimmed());
    if (!mm) {
        MostraErrore(testoTitoli("L'altezza del testo non ha un valore numerico."));
        EAltezza->setFocus();
        EAltezza->selectAll();
        return false;
    }
    // checkedId is -1 when no button is chosen; max turns that into 0, the first scale.
    const int scala = std::max(RGScala->checkedId(), 0);
    ScriviCadIni(ctx_, [&](IniFile &ini) {
        ini.writeString(kParam, QStringLiteral("HText"), EAltezza->text());
        ini.writeInteger(kParam, QStringLiteral("Scala"), scala);
        ini.writeBool(kParam, QStringLiteral("FattoreScala"), CBFattoreScala->isChecked());
    });
    // Both fields must be filled before AvviaTestoPredefinito and the callback below start the
    // placing.
    preparato_.Altezza = AltezzaTestoPredefinito(*mm, scala, ctx_);
    const QListWidgetItem *voce = ListaTesti->currentItem();
    // With no current row an empty string is passed as the title.
    preparato_.Testo = TestoPredefinitoPreparato(voce ? voce->text() : QString(), scala, CBFattoreScala->isChecked());
    AvviaTestoPredefinito(ctx_);
    if (AvviaPosizionamento)
        AvviaPosizionamento();
    return true;
}

}  // namespace cad
