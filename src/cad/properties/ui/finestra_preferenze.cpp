/*
 * Loads the program preferences into a tabbed dialog, checks the typed numbers and hands the
 * result back as one ValoriPreferenze record. FormShow fills the widgets from the context and the
 * ini file, and Valori is its mirror, reading them back. Six free-text fields are checked when
 * they lose the focus and again at Ok, through the same Exit methods, which share controlla for
 * the message and the return of the focus. The zoom factor and the two limits reach the context as
 * soon as their check passes; the other values wait until OkButtonClick calls ApplicaPreferenze
 * and then the ApplicaFinestra callback.
 */
#include "cad/properties/ui/finestra_preferenze.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/properties/passo_impostazioni.h"
#include "cad/properties/ui/modale.h"
#include "platform/ui/hourglass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace cad {

namespace {

QString testoPref(const char *testo) { return AssegnaTesto(QString::fromUtf8(testo)); }

QString filtroPrototipi() { return testoPref("File prototipo (*.rif);;File DXF (*.dxf);;Tutti i files (*)"); }

}  // namespace

TFinPreferenze::TFinPreferenze(ContestoDisegno &ctx, QWidget *parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(testoPref("Preferenze"));
    auto *l = new QVBoxLayout(this);
    Pagine = new QTabWidget(this);
    l->addWidget(Pagine);

    auto *desktop = new QWidget(Pagine);
    auto *fd = new QFormLayout(desktop);
    VisBarreScorrimento = new QCheckBox(testoPref("Visualizza barre di scorrimento"), desktop);
    fd->addRow(VisBarreScorrimento);
    ColoriSfondo = new QComboBox(desktop);
    // The colour travels as item data, so Valori reads it without knowing the position. FormShow
    // selects by index, so IndiceColoreSfondo has to count in the order of this list.
    for (const VoceColore &v : ColoriSfondoPreferenze())
        ColoriSfondo->addItem(testoPref(v.Nome), v.Colore);
    fd->addRow(testoPref("Colore sfondo:"), ColoriSfondo);
    ColoriPControllo = new QComboBox(desktop);
    for (const VoceColore &v : ColoriPuntoControlloPreferenze())
        ColoriPControllo->addItem(testoPref(v.Nome), v.Colore);
    fd->addRow(testoPref("Colore punti di controllo:"), ColoriPControllo);
    CurACAD = new QCheckBox(testoPref("Cursore a pieno schermo"), desktop);
    fd->addRow(CurACAD);
    Fattore = new QLineEdit(desktop);
    fd->addRow(testoPref("Fattore di zoom:"), Fattore);
    PuntoTesti = new QCheckBox(testoPref("Disegna punto di inserimento dei testi"), desktop);
    fd->addRow(PuntoTesti);
    CbFastRigen = new QCheckBox(testoPref("Rigenerazione veloce"), desktop);
    fd->addRow(CbFastRigen);
    Pagine->addTab(desktop, testoPref("Desktop"));

    auto *formati = new QWidget(Pagine);
    auto *ff = new QFormLayout(formati);
    // The three texts stand before X, between X and Y, and after Y, in the order in which
    // EsempioCoordinate receives them.
    auto *riga = new QHBoxLayout;
    Str1 = new QLineEdit(formati);
    Str2 = new QLineEdit(formati);
    Str3 = new QLineEdit(formati);
    riga->addWidget(Str1);
    riga->addWidget(new QLabel(QStringLiteral("X"), formati));
    riga->addWidget(Str2);
    riga->addWidget(new QLabel(QStringLiteral("Y"), formati));
    riga->addWidget(Str3);
    ff->addRow(testoPref("Formato coordinate:"), riga);
    Esempio = new QLabel(formati);
    Esempio->setToolTip(testoPref("Ecco come appariranno le coordinate"));
    ff->addRow(testoPref("Esempio:"), Esempio);
    Ordinamento = new QComboBox(formati);
    // The position is the stored value: 0 is east first, 1 is north first. Reordering the items
    // would change the meaning of saved preferences.
    Ordinamento->addItems({testoPref("Est, Nord"), testoPref("Nord, Est")});
    ff->addRow(testoPref("Ordinamento:"), Ordinamento);
    Precisione = new QSpinBox(formati);
    Precisione->setRange(0, 6);
    ff->addRow(testoPref("Precisione coordinate:"), Precisione);
    PrecisAngoli = new QSpinBox(formati);
    PrecisAngoli->setRange(0, 6);
    ff->addRow(testoPref("Precisione angoli:"), PrecisAngoli);
    Pagine->addTab(formati, testoPref("Formati"));

    auto *prototipi = new QWidget(Pagine);
    auto *gp = new QGridLayout(prototipi);
    // The label, field and button are passed as references to pointers, so a call fills the
    // members directly. Auto-default is turned off on the browse button so that Enter in a field
    // goes to Ok and does not open the file dialog.
    const auto rigaFile = [&](int r, QLabel *&etichetta, QLineEdit *&campo, QPushButton *&pulsante, const QString &testo) {
        etichetta = new QLabel(testo, prototipi);
        campo = new QLineEdit(prototipi);
        pulsante = new QPushButton(QStringLiteral("..."), prototipi);
        pulsante->setAutoDefault(false);
        gp->addWidget(etichetta, r, 0);
        gp->addWidget(campo, r, 1);
        gp->addWidget(pulsante, r, 2);
    };
    // The numbered rows have no caption in this system: hidden, their values still kept.
    rigaFile(0, LabelVoce1, Prototipo1, Voce1Button, QString());
    rigaFile(1, LabelVoce2, Prototipo2, Voce2Button, QString());
    rigaFile(2, LabelVoce3, PRototipo3, Voce3Button, QString());
    // The caption of this row needs no member: nothing reads or hides it later, and its parent
    // widget owns it.
    QLabel *etichettaCad = nullptr;
    rigaFile(3, etichettaCad, ProtCad, CadButton, testoPref("Prototipo CAD:"));
    ChiedereProtCad = new QCheckBox(testoPref("Chiedere il prototipo a ogni nuovo disegno"), prototipi);
    gp->addWidget(ChiedereProtCad, 4, 0, 1, 3);
    gp->setRowStretch(5, 1);
    Pagine->addTab(prototipi, testoPref("Prototipi"));

    auto *avanzate = new QWidget(Pagine);
    auto *ga = new QGridLayout(avanzate);
    AbilitaAutoSave = new QCheckBox(testoPref("Salvataggio automatico"), avanzate);
    SalvareOgni = new QLabel(testoPref("Salvare ogni"), avanzate);
    Minuti = new QSpinBox(avanzate);
    Minuti->setRange(1, 250);
    MinutiLabel = new QLabel(testoPref("minuti"), avanzate);
    Progressivo = new QCheckBox(testoPref("Progressivo"), avanzate);
    ga->addWidget(AbilitaAutoSave, 0, 0, 1, 2);
    ga->addWidget(SalvareOgni, 1, 0);
    ga->addWidget(Minuti, 1, 1);
    ga->addWidget(MinutiLabel, 1, 2);
    ga->addWidget(Progressivo, 2, 0, 1, 2);
    // Adds a captioned field on row r that spans the two columns right of its label. The rows are
    // fixed numbers, so a new field needs a free row and the stretch row below moved down.
    const auto campo = [&](int r, const char *testo) {
        auto *e = new QLineEdit(avanzate);
        ga->addWidget(new QLabel(testoPref(testo), avanzate), r, 0);
        ga->addWidget(e, r, 1, 1, 2);
        return e;
    };
    Limite = campo(3, "Limite linee di tratteggio:");
    CBLimiteTLinea = campo(4, "Limite tratti del tipo linea:");
    Quota = campo(5, "Quota di default:");
    PrecisCerchi = campo(6, "Precisione cerchi e archi:");
    PrecisPolilinee = new QSpinBox(avanzate);
    PrecisPolilinee->setRange(2, 9);
    ga->addWidget(new QLabel(testoPref("Precisione arrotondamento polilinee:"), avanzate), 7, 0);
    ga->addWidget(PrecisPolilinee, 7, 1, 1, 2);
    ArrotondPolilinee = new QComboBox(avanzate);
    // Editable, so factors other than the four listed can be typed; that is why this combo is
    // checked on exit like the plain text fields.
    ArrotondPolilinee->setEditable(true);
    ArrotondPolilinee->addItems({QStringLiteral("0.5"), QStringLiteral("0.6"), QStringLiteral("0.7"), QStringLiteral("0.8")});
    ga->addWidget(new QLabel(testoPref("Fattore arrotondamento polilinee:"), avanzate), 8, 0);
    ga->addWidget(ArrotondPolilinee, 8, 1, 1, 2);
    ga->setRowStretch(9, 1);
    Pagine->addTab(avanzate, testoPref("Avanzate"));

    auto *dd = new QWidget(Pagine);
    auto *fdd = new QFormLayout(dd);
    CheckBoxlDDTriangoliImg = new QCheckBox(testoPref("Immagine esportata con triangoli"), dd);
    fdd->addRow(CheckBoxlDDTriangoliImg);
    SpinEditDDLargImg = new QSpinBox(dd);
    SpinEditDDLargImg->setRange(16, 10000);
    fdd->addRow(testoPref("Larghezza immagine (pixel):"), SpinEditDDLargImg);
    // The doubled ampersand shows as a single one; alone it would mark a keyboard shortcut in the
    // tab title.
    Pagine->addTab(dd, testoPref("Drag && Drop"));

    auto *fondo = new QHBoxLayout;
    fondo->addStretch(1);
    OkButton = PulsanteTesto("Ok", this);
    OkButton->setDefault(true);
    AnnullaButton = PulsanteTesto("Annulla", this);
    fondo->addWidget(OkButton);
    fondo->addWidget(AnnullaButton);
    l->addLayout(fondo);

    for (QLineEdit *e : {Str1, Str2, Str3})
        connect(e, &QLineEdit::textChanged, this, &TFinPreferenze::AggiornaEsempio);
    connect(Precisione, &QSpinBox::valueChanged, this, &TFinPreferenze::AggiornaEsempio);
    // The clicked signal fires on user action and not on setChecked, so FormShow has to call these
    // two handlers itself to bring the enabled states in line.
    connect(AbilitaAutoSave, &QCheckBox::clicked, this, &TFinPreferenze::AbilitaAutoSaveClick);
    connect(ChiedereProtCad, &QCheckBox::clicked, this, &TFinPreferenze::ChiedereProtCadClick);
    connect(Voce1Button, &QPushButton::clicked, this, [this] { sfoglia(Prototipo1, LabelVoce1->text()); });
    connect(Voce2Button, &QPushButton::clicked, this, [this] { sfoglia(Prototipo2, LabelVoce2->text()); });
    connect(Voce3Button, &QPushButton::clicked, this, [this] { sfoglia(PRototipo3, LabelVoce3->text()); });
    connect(CadButton, &QPushButton::clicked, this, [this] { sfoglia(ProtCad, testoPref("Prototipo CAD")); });
    // The window closes just when OkButtonClick succeeds; after a failed check it stays open for
    // correction.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (OkButtonClick())
            done(kModaleOk);
    });
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
    // These are the fields with an Exit method in eventFilter; a new checked field has to be added
    // here, there and in the list in OkButtonClick. The casts give the list a single element type.
    // The editable combo is the focus proxy of its inner line edit, so the combo itself receives
    // the focus events.
    for (QWidget *w : {static_cast<QWidget *>(Fattore), static_cast<QWidget *>(Limite), static_cast<QWidget *>(CBLimiteTLinea),
                       static_cast<QWidget *>(Quota), static_cast<QWidget *>(PrecisCerchi),
                       static_cast<QWidget *>(ArrotondPolilinee)})
        w->installEventFilter(this);
}

// Any value loaded here must also be read back in Valori, otherwise Ok would hand on a default in
// its place.
void TFinPreferenze::FormShow()
{
    Pagine->setCurrentIndex(0);
    const ValoriPreferenze v = LeggiValoriPreferenze(ctx_, IniFile(PercorsoCadIni(ctx_)));
    VisBarreScorrimento->setChecked(v.Scroll);
    ColoriSfondo->setCurrentIndex(IndiceColoreSfondo(v.ColoreSfondo));
    ColoriPControllo->setCurrentIndex(IndiceColorePuntoControllo(v.ColorePuntoControllo));
    CurACAD->setChecked(v.CursoreACad);
    Fattore->setText(v.Fattore);
    PuntoTesti->setChecked(v.PuntoTesti);
    CbFastRigen->setChecked(v.FastRigen);
    // Blocked so that the new precision does not rebuild the sample with the Str texts of the
    // previous showing. The call at the end builds it from the full set.
    Precisione->blockSignals(true);
    Precisione->setValue(v.Precisione);
    Precisione->blockSignals(false);
    Str1->setText(v.Str1);
    Str2->setText(v.Str2);
    Str3->setText(v.Str3);
    Ordinamento->setCurrentIndex(v.Ordinamento);
    PrecisAngoli->setValue(v.PrecisAngoli);
    Prototipo1->setText(v.Prototipi[0]);
    Prototipo2->setText(v.Prototipi[1]);
    PRototipo3->setText(v.Prototipi[2]);
    ProtCad->setText(v.ProtCad);
    ChiedereProtCad->setChecked(v.ChiedereProtCad);
    ChiedereProtCadClick();
    const std::tuple<QLabel *, QLineEdit *, QPushButton *> righe[] = {
        {LabelVoce1, Prototipo1, Voce1Button}, {LabelVoce2, Prototipo2, Voce2Button}, {LabelVoce3, PRototipo3, Voce3Button}};
    // A row without a caption is hidden as a whole, but its field has already been loaded, and
    // Valori reads it regardless of visibility, so the stored path survives an Ok.
    for (const auto &[etichetta, campo, pulsante] : righe) {
        const bool visibile = !etichetta->text().isEmpty();
        etichetta->setVisible(visibile);
        campo->setVisible(visibile);
        pulsante->setVisible(visibile);
    }
    AbilitaAutoSave->setChecked(v.AutoSave);
    Minuti->setValue(v.Minuti);
    Progressivo->setChecked(v.Progressivo);
    AbilitaAutoSaveClick();
    Limite->setText(v.Limite);
    CBLimiteTLinea->setText(v.LimiteTLinea);
    Quota->setText(v.Quota);
    PrecisCerchi->setText(v.PrecisCerchi);
    PrecisPolilinee->setValue(v.PrecisPolilinee);
    ArrotondPolilinee->setEditText(v.ArrotondPolilinee);
    CheckBoxlDDTriangoliImg->setChecked(v.DDTriangoliImg);
    SpinEditDDLargImg->setValue(v.DDLargImg);
    // Needed even after the setText calls above, because unchanged texts emit no signal and the
    // precision was set with signals blocked.
    AggiornaEsempio();
}

void TFinPreferenze::AggiornaEsempio()
{
    // Works on what the widgets show now, so the sample follows the typing before anything is
    // stored.
    Esempio->setText(EsempioCoordinate(Str1->text(), Str2->text(), Str3->text(), Precisione->value()));
}

void TFinPreferenze::AbilitaAutoSaveClick()
{
    const bool on = AbilitaAutoSave->isChecked();
    // Disabling leaves the contents alone: with autosave off, the minutes and the progressive flag
    // are still returned by Valori and come back when it is switched on again.
    for (QWidget *w : {static_cast<QWidget *>(SalvareOgni), static_cast<QWidget *>(Minuti),
                       static_cast<QWidget *>(MinutiLabel), static_cast<QWidget *>(Progressivo)})
        w->setEnabled(on);
}

void TFinPreferenze::ChiedereProtCadClick()
{
    // A fixed prototype is pointless while the program asks for one at every new drawing, so its
    // field and button are disabled; the path typed there is kept.
    ProtCad->setEnabled(!ChiedereProtCad->isChecked());
    CadButton->setEnabled(!ChiedereProtCad->isChecked());
}

// Common end of the Exit methods: an outcome with a value passes, one without shows its message
// and returns false, which makes OkButtonClick stop.
bool TFinPreferenze::controlla(QLineEdit *campo, const EsitoCampo &esito)
{
    if (esito.Valore)
        return true;
    MostraErrore(esito.Messaggio);
    // The focus is given back on the next turn of the event loop, because during a FocusOut the
    // move to the other widget is still under way and would override it. Using the field as
    // context drops the call if the field is destroyed first.
    QTimer::singleShot(0, campo, [campo] { campo->setFocus(); });
    return false;
}

// On success the factor goes to the drawing's settings and to the session value at once; on
// failure both keep their old value and controlla reports the error.
bool TFinPreferenze::FattoreExit()
{
    const EsitoCampo e = ControllaFattoreZoom(Fattore->text());
    if (e.Valore) {
        ctx_.Impostazioni.IncrementoZoom = *e.Valore;
        IncrementoZoomSessione() = *e.Valore;  // kept even if the window is cancelled
    }
    return controlla(Fattore, e);
}

// The limit is written to the context when the field is left, before any Ok, so closing with
// Annulla does not restore the earlier one. The cast to int drops any fraction.
bool TFinPreferenze::LimiteExit()
{
    const EsitoCampo e = ControllaLimite(Limite->text());
    if (e.Valore)
        ctx_.Impostazioni.LimiteTratteggio = int(*e.Valore);
    return controlla(Limite, e);
}

bool TFinPreferenze::CBLimiteTLineaExit()
{
    const EsitoCampo e = ControllaLimite(CBLimiteTLinea->text());
    if (e.Valore)
        ctx_.Impostazioni.LimiteTipoLinea = int(*e.Valore);
    return controlla(CBLimiteTLinea, e);
}

// This check and the next two store nothing; their values go out as text through Valori when Ok is
// accepted.
bool TFinPreferenze::QuotaExit() { return controlla(Quota, ControllaQuota(Quota->text())); }

bool TFinPreferenze::PrecisCerchiExit() { return controlla(PrecisCerchi, ControllaPrecisioneCerchi(PrecisCerchi->text())); }

bool TFinPreferenze::ArrotondPolilineeExit()
{
    // The error handler expects a QLineEdit, so the combo passes its inner one.
    return controlla(ArrotondPolilinee->lineEdit(), ControllaArrotondamento(ArrotondPolilinee->currentText()));
}

// Collects the widgets as they stand, without checking: the numeric text fields are copied as
// typed. OkButtonClick therefore calls it after the six checks have passed.
ValoriPreferenze TFinPreferenze::Valori() const
{
    ValoriPreferenze v;
    v.Scroll = VisBarreScorrimento->isChecked();
    v.ColoreSfondo = ColoriSfondo->currentData().toInt();
    v.ColorePuntoControllo = ColoriPControllo->currentData().toInt();
    v.CursoreACad = CurACAD->isChecked();
    v.Fattore = Fattore->text();
    v.PuntoTesti = PuntoTesti->isChecked();
    v.FastRigen = CbFastRigen->isChecked();
    v.Str1 = Str1->text();
    v.Str2 = Str2->text();
    v.Str3 = Str3->text();
    v.Ordinamento = Ordinamento->currentIndex();
    v.Precisione = Precisione->value();
    v.PrecisAngoli = PrecisAngoli->value();
    v.Prototipi = {Prototipo1->text(), Prototipo2->text(), PRototipo3->text()};
    v.ProtCad = ProtCad->text();
    v.ChiedereProtCad = ChiedereProtCad->isChecked();
    v.AutoSave = AbilitaAutoSave->isChecked();
    v.Minuti = Minuti->value();
    v.Progressivo = Progressivo->isChecked();
    v.Limite = Limite->text();
    v.LimiteTLinea = CBLimiteTLinea->text();
    v.Quota = Quota->text();
    v.PrecisCerchi = PrecisCerchi->text();
    v.PrecisPolilinee = PrecisPolilinee->value();
    v.ArrotondPolilinee = ArrotondPolilinee->currentText();
    v.DDTriangoliImg = CheckBoxlDDTriangoliImg->isChecked();
    v.DDLargImg = SpinEditDDLargImg->value();
    return v;
}

// Runs the six checks in order and stops at the first failure, so the user meets one message at a
// time. Enter in a field triggers the default Ok without moving the focus, a case that the focus
// filter alone would miss. A zoom factor accepted before a later field fails has already been
// written.
bool TFinPreferenze::OkButtonClick()
{
    // A field changed without being left is checked here: Ok stores nothing it cannot convert.
    for (bool (TFinPreferenze::*controllo)() : {&TFinPreferenze::FattoreExit, &TFinPreferenze::LimiteExit,
                                                &TFinPreferenze::CBLimiteTLineaExit, &TFinPreferenze::QuotaExit,
                                                &TFinPreferenze::PrecisCerchiExit, &TFinPreferenze::ArrotondPolilineeExit})
        if (!(this->*controllo)())
            return false;
    // Created after the checks, so it is not yet in place while an error message waits for the
    // user; it lasts until the method returns.
    ui::Hourglass attesa;
    const ValoriPreferenze v = Valori();
    // The context is updated first, so the optional window callback runs against the new settings
    // and receives the same record.
    ApplicaPreferenze(ctx_, v);
    if (ApplicaFinestra)
        ApplicaFinestra(v);
    return true;
}

void TFinPreferenze::sfoglia(QLineEdit *campo, const QString &titolo)
{
    const QString file = ScegliFileDaCaricare(titolo, filtroPrototipi(), campo->text(), this);
    // An empty result means that no file was chosen, and the path already in the field stays.
    if (!file.isEmpty())
        campo->setText(file);
}

bool TFinPreferenze::eventFilter(QObject *o, QEvent *e)
{
    // The visibility test keeps a focus loss that arrives while the window is hidden from raising
    // an error message. The results of the checks are not needed here, since controlla has already
    // reported a failure.
    if (e->type() == QEvent::FocusOut && isVisible()) {
        if (o == Fattore)
            FattoreExit();
        else if (o == Limite)
            LimiteExit();
        else if (o == CBLimiteTLinea)
            CBLimiteTLineaExit();
        else if (o == Quota)
            QuotaExit();
        else if (o == PrecisCerchi)
            PrecisCerchiExit();
        else if (o == ArrotondPolilinee)
            ArrotondPolilineeExit();
    }
    // The event is passed on even after a check, so the field still does its own focus-out work,
    // such as hiding the text cursor.
    return QDialog::eventFilter(o, e);
}

}  // namespace cad
