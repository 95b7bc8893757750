/*
 * Runs the print of the drawing: a settings dialog, and the binding that opens it from the drawing
 * window and lets the user pick the print area there. The dialog fills itself from CAD.INI, writes
 * the choices back when "Stampa" is pressed, then gathers them into one parameter block that goes
 * to a PDF file or to a printer. While corners are picked the dialog is hidden, not closed; the
 * binding follows clicks, keys and mouse moves by command state and step, then shows the same
 * dialog again with its fields intact.
 */
#include "cad/shell/printing/finestra_stampa.h"
#include "cad/shell/bindings/legame_sfondo.h"
#include "cad/base/cartella_utente.h"

#include "cad/base/messaggi.h"
#include "cad/commands/convenzioni_comandi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/printing/finestra_stampa_testo.h"
#include "cad/shell/dialogs/finestra_testo.h"
#include "cad/shell/window/instradamento_eventi.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/window/vista_disegno.h"
#include "cad/shell/commands/zoom_finestra.h"
#include "platform/report/report_system.h"
#include "platform/report/units.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

namespace cad {

namespace {

QString t(const char *s) { return AssegnaTesto(QString::fromUtf8(s)); }

std::optional<double> numero(const QLineEdit *campo)
{
    bool ok = false;
    const double v = campo->text().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The strict form of numero for the moment of printing: bad text becomes a report::Error that
// names it, which StampaButtonClick catches and shows. Call it only where that handler stands
// above.
double numeroStampa(const QLineEdit *campo)
{
    if (const auto v = numero(campo))
        return *v;
    throw report::Error(QStringLiteral("'%1' non è un numero valido").arg(campo->text().trimmed()));
}

// Paper names offered when no printer tells its own.
const QPageSize::PageSizeId kCarteComuni[] = {QPageSize::A4, QPageSize::A3, QPageSize::A2, QPageSize::A1,
                                              QPageSize::A0, QPageSize::Letter, QPageSize::Legal};

}  // namespace

// Builds the controls and their connections but loads no values; Prepara(1) must run before the
// dialog is shown. Most handlers hang on clicked, which setChecked from code does not emit, so
// code that sets a button must call the matching Applica method itself.
TFinStampa::TFinStampa(ContestoDisegno &ctx, QWidget *parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(t("Stampa"));
    auto *radice = new QVBoxLayout(this);
    auto *colonne = new QHBoxLayout;
    radice->addLayout(colonne);
    auto *sinistra = new QVBoxLayout, *destra = new QVBoxLayout;
    colonne->addLayout(sinistra);
    colonne->addLayout(destra);

    auto *gStampante = new QGroupBox(t("Stampante:"));
    auto *ls = new QGridLayout(gStampante);
    Nome = new QLabel;
    SceltaPrint = new QPushButton(QStringLiteral("<<"));
    CBPrint = new QComboBox;
    DimFoglio = new QLabel;
    DimCarta = new QComboBox;
    OrOrizzontale = new QRadioButton(t("Orizzontale"));
    OrVerticale = new QRadioButton(t("Verticale"));
    ImpostaButton = new QPushButton(t("Imposta..."));
    ls->addWidget(Nome, 0, 0, 1, 2);
    // The combo shares its grid cell with the label Nome; one of the two is visible at a time, and
    // the "<<" button swaps them.
    ls->addWidget(CBPrint, 0, 0, 1, 2);
    ls->addWidget(SceltaPrint, 0, 2);
    ls->addWidget(DimFoglio, 1, 0, 1, 3);
    ls->addWidget(new QLabel(t("Formato foglio:")), 2, 0);
    ls->addWidget(DimCarta, 2, 1, 1, 2);
    ls->addWidget(new QLabel(t("Orientamento:")), 3, 0);
    ls->addWidget(OrOrizzontale, 3, 1);
    ls->addWidget(OrVerticale, 3, 2);
    ls->addWidget(ImpostaButton, 4, 2);
    CBPrint->hide();
    sinistra->addWidget(gStampante);

    auto *gScala = new QGroupBox(t("Scala:"));
    auto *lsc = new QGridLayout(gScala);
    for (size_t i = 0; i < Scale.size(); ++i) {
        Scale[i] = new QRadioButton(QStringLiteral("1 : %1").arg(kRapportiStampa[i]));
        // The ratios fill columns of seven rows: index 6 lands in row 6 of column 0, index 7 in
        // row 0 of column 1. Rows 7 and 8 are kept for the custom ratio and the fit box.
        lsc->addWidget(Scale[i], int(i % 7), int(i / 7));
        connect(Scale[i], &QRadioButton::clicked, this, [this] { Scala->setEnabled(false); });
    }
    ScalaPersonalizzata = new QRadioButton(t("Personalizzata: 1 :"));
    Scala = new QLineEdit;
    ScalaAuto = new QCheckBox(t("Adatta dimensione"));
    lsc->addWidget(ScalaPersonalizzata, 7, 0);
    lsc->addWidget(Scala, 7, 1);
    lsc->addWidget(ScalaAuto, 8, 0, 1, 2);
    sinistra->addWidget(gScala);
    connect(ScalaPersonalizzata, &QRadioButton::clicked, this, [this] {
        Scala->setEnabled(true);
        Scala->setFocus();
    });
    connect(ScalaAuto, &QCheckBox::clicked, this, [this] { ApplicaScalaAuto(); });

    auto *gOrigine = new QGroupBox(t("Origine (in decimi di millimetro):"));
    auto *lo = new QHBoxLayout(gOrigine);
    OrX = new QLineEdit;
    OrY = new QLineEdit;
    lo->addWidget(new QLabel(QStringLiteral("X:")));
    lo->addWidget(OrX);
    lo->addWidget(new QLabel(QStringLiteral("Y:")));
    lo->addWidget(OrY);
    destra->addWidget(gOrigine);

    auto *gArea = new QGroupBox(t("Intervallo di stampa:"));
    auto *la = new QGridLayout(gArea);
    Visualizza = new QRadioButton(t("Visualizza"));
    Finestra = new QRadioButton(t("Finestra:"));
    Estensione = new QRadioButton(t("Estensione"));
    xf1 = new QLineEdit, yf1 = new QLineEdit, xf2 = new QLineEdit, yf2 = new QLineEdit;
    EtichetteFinestra = {new QLabel(t("Da x:")), new QLabel(t("y:")), new QLabel(t("A x:")), new QLabel(t("y:"))};
    SelezFinButton = new QPushButton(t("Selez."));
    SelezFinButton->setToolTip(t("Selezione grafica dei punti"));
    la->addWidget(Visualizza, 0, 0, 1, 2);
    la->addWidget(Finestra, 1, 0, 1, 2);
    la->addWidget(SelezFinButton, 1, 3);
    la->addWidget(EtichetteFinestra[0], 2, 0);
    la->addWidget(xf1, 2, 1);
    la->addWidget(EtichetteFinestra[1], 2, 2);
    la->addWidget(yf1, 2, 3);
    la->addWidget(EtichetteFinestra[2], 3, 0);
    la->addWidget(xf2, 3, 1);
    la->addWidget(EtichetteFinestra[3], 3, 2);
    la->addWidget(yf2, 3, 3);
    la->addWidget(Estensione, 4, 0, 1, 2);
    destra->addWidget(gArea);
    for (QRadioButton *r : {Visualizza, Estensione})
        connect(r, &QRadioButton::clicked, this, [this] { ApplicaArea(); });
    connect(Finestra, &QRadioButton::clicked, this, [this] {
        ApplicaArea();
        xf1->setFocus();
    });
    connect(SelezFinButton, &QPushButton::clicked, this, [this] {
        // hide() does not emit finished, so the binding keeps this dialog and its field values
        // alive while the corners are picked; closing it here would delete it.
        hide();
        if (SelezFinClick)
            SelezFinClick();
    });

    auto *gOpzioni = new QGroupBox(t("Opzioni:"));
    auto *lop = new QGridLayout(gOpzioni);
    CorrezX = new QLineEdit, CorrezY = new QLineEdit;
    DimLinee = new QSpinBox;
    DimLinee->setRange(0, 99);
    DimLinee->setToolTip(t("Spessore del pennnino\\linea"));
    lop->addWidget(new QLabel(t("Fattore di correzione (%):")), 0, 0);
    lop->addWidget(CorrezX, 0, 1);
    lop->addWidget(CorrezY, 0, 2);
    lop->addWidget(new QLabel(t("Dimensione linee:")), 1, 0);
    lop->addWidget(DimLinee, 1, 1);
    destra->addWidget(gOpzioni);

    auto *gFile = new QGroupBox(t("File:"));
    auto *lf = new QGridLayout(gFile);
    NomeF = new QLineEdit;
    SfogliaButton = new QPushButton(QStringLiteral(".."));
    StampaSuFile = new QCheckBox(t("Stampa su file"));
    StampaDaFileButton = new QPushButton(t("Stampa da file"), this);
    StampaDaFileButton->hide();  // a report file of the print is a PDF: the viewer prints it
    lf->addWidget(new QLabel(t("Nome file:")), 0, 0);
    lf->addWidget(NomeF, 0, 1);
    lf->addWidget(SfogliaButton, 0, 2);
    lf->addWidget(StampaSuFile, 1, 0, 1, 2);
    destra->addWidget(gFile);
    connect(SfogliaButton, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getSaveFileName(this, t("File"), NomeF->text(),
                                                       t("File PDF (*.pdf);;Tutti i files (*)"));
        // A cancelled file choice gives an empty name and must not wipe the one already typed.
        if (!f.isEmpty())
            NomeF->setText(f);
    });

    auto *pulsanti = new QHBoxLayout;
    Button1 = new QPushButton(t("Anteprima"), this);
    Button1->hide();  // the drawing window itself shows what prints
    StampaButton = new QPushButton(t("Stampa"));
    StampaButton->setDefault(true);
    AnnullaButton = new QPushButton(t("Annulla"));
    pulsanti->addStretch();
    pulsanti->addWidget(StampaButton);
    pulsanti->addWidget(AnnullaButton);
    radice->addLayout(pulsanti);
    connect(StampaButton, &QPushButton::clicked, this, [this] { StampaButtonClick(); });
    connect(AnnullaButton, &QPushButton::clicked, this, &QDialog::reject);

    // Opening the list refills it first, so the printers shown are those installed at that moment;
    // closing it brings the label back with the chosen name.
    connect(SceltaPrint, &QPushButton::clicked, this, [this] {
        const bool mostra = !CBPrint->isVisible();
        SceltaPrint->setText(mostra ? QStringLiteral(">>") : QStringLiteral("<<"));
        if (mostra)
            RiempiStampanti();
        CBPrint->setVisible(mostra);
        Nome->setVisible(!mostra);
    });
    // Nome holds the printer that will be used, also while the list is hidden. Each change of
    // printer rebuilds the paper list, because the supported sizes differ from printer to printer.
    connect(CBPrint, &QComboBox::currentTextChanged, this, [this](const QString &n) {
        Nome->setText(n);
        RiempiCarta();
    });
    connect(ImpostaButton, &QPushButton::clicked, this, [] { QApplication::beep(); });

    // Leaving a field checks it.
    const auto controllo = [this](QLineEdit *campo, const char *nonValido, const char *nonPositivo) {
        connect(campo, &QLineEdit::editingFinished, this, [=, this] {
            // A disabled field is not used for the print, and a hidden dialog must not raise
            // messages over the drawing while corners are picked, so neither is checked.
            if (campo->isEnabled() && isVisible())
                Controlla(campo, nonValido, nonPositivo);
        });
    };
    controllo(Scala, "La scala non è valida", "La scala deve essere maggiore di zero");
    controllo(OrX, "Origine X non valida", nullptr);
    controllo(OrY, "Origine Y non valida", nullptr);
    controllo(xf1, "Coordinata X non valida", nullptr);
    controllo(xf2, "Coordinata X non valida", nullptr);
    controllo(yf1, "Coordinata Y non valida", nullptr);
    controllo(yf2, "Coordinata Y non valida", nullptr);
    controllo(CorrezX, "Il fattore di correzione non è valido", "Il fattore di correzione deve essere maggiore di zero");
    controllo(CorrezY, "Il fattore di correzione non è valido", "Il fattore di correzione deve essere maggiore di zero");
}

QString TFinStampa::iniPath() const { return FileUtente(ctx_.Cartelle, QStringLiteral("CAD.INI")); }

// Shows the fitting message and puts the focus back when the field is no number or, if nonPositivo
// is given, not above zero. With nonPositivo null, zero and negative values pass, so an origin of
// -50 is accepted while a scale of -50 is not.
bool TFinStampa::Controlla(QLineEdit *campo, const char *nonValido, const char *nonPositivo)
{
    const auto v = numero(campo);
    const char *messaggio = !v ? nonValido : (nonPositivo && *v <= 0 ? nonPositivo : nullptr);
    if (!messaggio)
        return true;
    MostraInformazione(t(messaggio));
    campo->setFocus();
    return false;
}

void TFinStampa::RiempiStampanti()
{
    // With signals on, clear() would report an empty current text, the handler would empty Nome,
    // and the next lines would have no name left to select.
    CBPrint->blockSignals(true);
    CBPrint->clear();
    CBPrint->addItems(QPrinterInfo::availablePrinterNames());
    CBPrint->setCurrentText(Nome->text());
    CBPrint->blockSignals(false);
}

// Reads the printer from Nome, so Nome must be set before the call. The paper chosen before is
// kept when the new list has the same name.
void TFinStampa::RiempiCarta()
{
    // The paper list of the chosen printer; the common sizes when there is none.
    const QString prima = DimCarta->currentText();
    DimCarta->clear();
    const QPrinterInfo info = QPrinterInfo::printerInfo(Nome->text());
    QList<QPageSize> carte = info.isNull() ? QList<QPageSize>() : info.supportedPageSizes();
    if (carte.isEmpty())
        for (QPageSize::PageSizeId id : kCarteComuni)
            carte << QPageSize(id);
    // The item text is for the user and for CAD.INI; the item data is the page size id that both
    // print paths read back when they set the page.
    for (const QPageSize &c : carte)
        DimCarta->addItem(c.name(), int(c.id()));
    const int i = DimCarta->findText(prima);
    // Falls back to A4, and to the first entry when the list has no A4: findData then gives -1,
    // which max turns into 0. The list cannot be empty here, as the common sizes fill it when the
    // printer names none.
    DimCarta->setCurrentIndex(i >= 0 ? i : std::max(0, DimCarta->findData(int(QPageSize::A4))));
}

// With the fit box ticked the whole choice of ratio is disabled but not cleared, so unticking it
// brings the former choice back. The custom field opens only if its own radio button is the one
// chosen.
void TFinStampa::ApplicaScalaAuto()
{
    const bool adatta = ScalaAuto->isChecked();
    for (QRadioButton *r : Scale)
        r->setEnabled(!adatta);
    ScalaPersonalizzata->setEnabled(!adatta);
    Scala->setEnabled(!adatta && ScalaPersonalizzata->isChecked());
}

// The four coordinates can be edited only for the window area; for the other areas they keep their
// text but are not read.
void TFinStampa::ApplicaArea()
{
    const bool finestra = Finestra->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(xf1), static_cast<QWidget *>(yf1), static_cast<QWidget *>(xf2),
                       static_cast<QWidget *>(yf2)})
        w->setEnabled(finestra);
    for (QLabel *l : EtichetteFinestra)
        l->setEnabled(finestra);
}

// Fills the fields for one of the binding's three calls: 1 loads the stored settings for a new
// print, 2 takes over the two picked corners, and any other value, such as the 3 sent after a
// cancelled pick, leaves the fields as the user had them.
void TFinStampa::Prepara(int tag, const Punto3D &angolo1, const Punto3D &angolo2)
{
    const int d = ctx_.Impostazioni.DecimaliCoordinate;
    const auto fisso = [d](double v) { return QString::number(v, 'f', d); };
    if (tag == 2) {
        // The corners go in as picked, without sorting, and rounded to the coordinate decimals.
        // The print later reads this text, not the original point: with 2 decimals, 12.3456 prints
        // as 12.35.
        xf1->setText(fisso(angolo1.Est)), yf1->setText(fisso(angolo1.Nord));
        xf2->setText(fisso(angolo2.Est)), yf2->setText(fisso(angolo2.Nord));
        return;
    }
    if (tag != 1)
        return;
    const ImpostazioniStampa s = LeggiImpostazioniStampa(IniFile(iniPath()));
    // The name must be in place before RiempiCarta, and the paper list before the stored paper is
    // looked up in it. A stored paper the printer does not offer leaves the choice made by
    // RiempiCarta.
    Nome->setText(s.Stampante.isEmpty() ? QPrinterInfo::defaultPrinterName() : s.Stampante);
    RiempiCarta();
    if (const int i = DimCarta->findText(s.Paper); i >= 0)
        DimCarta->setCurrentIndex(i);
    (s.Orient ? OrOrizzontale : OrVerticale)->setChecked(true);
    OrX->setText(s.OrigineX);
    OrY->setText(s.OrigineY);
    // Uncheck every ratio: a stored ratio without its button leaves none chosen.
    for (QRadioButton *r : Scale)
        r->setAutoExclusive(false), r->setChecked(false), r->setAutoExclusive(true);
    // A checked auto-exclusive button ignores setChecked(false), so the exclusivity is lifted
    // around the call, here as for the ratios above.
    ScalaPersonalizzata->setAutoExclusive(false);
    ScalaPersonalizzata->setChecked(false);
    ScalaPersonalizzata->setAutoExclusive(true);
    bool ok = false;
    // One stored number carries the three kinds of scale: "0" fits the sheet, "100" is the button
    // 1 : 100, and "-75" is a custom 1 : 75. SalvaImpostazioniStampa writes the same code, so the
    // two must change together.
    const double scala = s.Scala.trimmed().toDouble(&ok);
    if (ok && scala == 0) {
        ScalaAuto->setChecked(true);
        // The custom ratio 1 : 1 is chosen underneath the fit, so that unticking the box leaves a
        // usable scale rather than none.
        ScalaPersonalizzata->setChecked(true);
        Scala->setText(QStringLiteral("1"));
    } else if (ok && scala > 0) {
        ScalaAuto->setChecked(false);
        for (size_t i = 0; i < Scale.size(); ++i)
            if (kRapportiStampa[i] == scala)
                Scale[i]->setChecked(true);
    } else if (ok) {
        ScalaAuto->setChecked(false);
        ScalaPersonalizzata->setChecked(true);
        // Drops the leading minus, which is only the mark of a custom ratio: "-75" shows as "75".
        Scala->setText(s.Scala.trimmed().mid(1));
    }
    // Needed because the setChecked calls above did not trigger the handler of the fit box.
    ApplicaScalaAuto();
    DimLinee->setValue(s.DimLinee);
    CorrezX->setText(s.CorrezioneX);
    CorrezY->setText(s.CorrezioneY);
    // The window fields start from the extents of the drawing. The type needs its cad:: here,
    // since the plain name is the radio button of this class.
    const cad::Estensione &e = ctx_.Vista.EstensioneDisegno;
    xf1->setText(fisso(e.MinEst)), yf1->setText(fisso(e.MinNord));
    xf2->setText(fisso(e.MaxEst)), yf2->setText(fisso(e.MaxNord));
    Visualizza->setChecked(true);
    ApplicaArea();
    StampaSuFile->setChecked(false);
}

// Writes the choices to CAD.INI and answers false only when no scale is chosen. Paper and
// orientation are saved even then; the other values wait for a valid scale. A failed save is
// reported but does not stop the print.
bool TFinStampa::SalvaImpostazioniStampa()
{
    IniFile ini(iniPath());
    const QString s = QStringLiteral("STAMPA");
    ini.writeString(s, QStringLiteral("Paper"), DimCarta->currentText());
    ini.writeBool(s, QStringLiteral("Orient"), OrOrizzontale->isChecked());
    QString scala;
    if (ScalaAuto->isChecked())
        scala = QStringLiteral("0");
    // The fit box comes first, then the fixed ratios, then the custom one; the loop ends as soon
    // as a text has been set. A ratio still checked under a ticked fit box is therefore not
    // stored.
    for (size_t i = 0; scala.isEmpty() && i < Scale.size(); ++i)
        if (Scale[i]->isChecked())
            scala = QString::number(kRapportiStampa[i]);
    // The minus marks the ratio as custom even when a button has the same value, so Prepara puts
    // it back into the field and not on the button.
    if (scala.isEmpty() && ScalaPersonalizzata->isChecked())
        scala = QLatin1Char('-') + Scala->text().trimmed();
    bool esito = !scala.isEmpty();
    if (esito) {
        ini.writeString(s, QStringLiteral("Scala"), scala);
        ini.writeString(s, QStringLiteral("CorrezioneX"), CorrezX->text().trimmed());
        ini.writeString(s, QStringLiteral("CorrezioneY"), CorrezY->text().trimmed());
        ini.writeString(s, QStringLiteral("OrigineX"), OrX->text().trimmed());
        ini.writeString(s, QStringLiteral("OrigineY"), OrY->text().trimmed());
        ini.writeInteger(s, QStringLiteral("DimLinee"), DimLinee->value());
    }
    if (QString errore; !ini.save(&errore))
        MostraErrore(errore);
    if (!esito)
        MostraInformazione(t("Non è stata specificata la scala"));
    return esito;
}

// Turns the state of the controls into the values the print works with, the same for PDF and
// printer. It throws report::Error on a bad number, so it must be called inside the try block.
ParametriStampa TFinStampa::Parametri() const
{
    ParametriStampa p;
    p.Area = Estensione->isChecked() ? AreaStampa::Estensione
             : Finestra->isChecked() ? AreaStampa::Finestra
                                     : AreaStampa::Visualizza;
    p.Adatta = ScalaAuto->isChecked();
    for (size_t i = 0; i < Scale.size(); ++i)
        if (Scale[i]->isChecked())
            p.Rapporto = kRapportiStampa[i];
    // The custom field is read only when it counts; bad text left in it does not stop a print that
    // fits the sheet or uses a fixed ratio.
    if (!p.Adatta && ScalaPersonalizzata->isChecked())
        p.Rapporto = numeroStampa(Scala);
    // Same rule for the window coordinates: they are parsed for the window area alone. The origin
    // and the correction factors below are parsed for every print.
    if (p.Area == AreaStampa::Finestra)
        p.xf1 = numeroStampa(xf1), p.yf1 = numeroStampa(yf1), p.xf2 = numeroStampa(xf2), p.yf2 = numeroStampa(yf2);
    p.OrX = numeroStampa(OrX), p.OrY = numeroStampa(OrY);
    p.CorrezX = numeroStampa(CorrezX), p.CorrezY = numeroStampa(CorrezY);
    p.DimLinee = DimLinee->value();
    // The binding supplies the live width of the drawing widget; without it the canvas width kept
    // in the view is used.
    p.LarghezzaVista = LarghezzaVista ? LarghezzaVista() : ctx_.Vista.LarghezzaCanvas;
    p.Immagini = Immagini;
    return p;
}

// Prints on the printer named in Nome. Errors leave as exceptions for StampaButtonClick to show.
void TFinStampa::StampaSuStampante(const ParametriStampa &p)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(Nome->text());
    if (info.isNull())
        throw report::Error(t("Nessuna stampante disponibile: scegliere \"Stampa su file\""));
    QPrinter stampante(info, QPrinter::HighResolution);
    stampante.setDocName(t("Stampa Disegno"));
    stampante.setPageSize(QPageSize(QPageSize::PageSizeId(DimCarta->currentData().toInt())));
    // Size and orientation must be set before the rectangles below are read, as these follow the
    // layout: A4 gives 210 x 297 mm upright and 297 x 210 mm in landscape.
    stampante.setPageOrientation(OrOrizzontale->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    stampante.setFullPage(true);
    const QRectF carta = stampante.paperRect(QPrinter::Millimeter), area = stampante.pageRect(QPrinter::Millimeter);
    // Millimetres times 10, so the sheet is in tenths of a millimetre like the origin fields: a
    // width of 210 mm becomes 2100. After width and height come the left, right, top and bottom
    // distances between the two rectangles.
    const FoglioStampa foglio{carta.width() * 10,
                              carta.height() * 10,
                              (area.left() - carta.left()) * 10,
                              (carta.right() - area.right()) * 10,
                              (area.top() - carta.top()) * 10,
                              (carta.bottom() - area.bottom()) * 10};
    report::Report r(carta.width(), carta.height(), 0, {});
    // The page is first composed in the report, between begin and end; the printer comes into play
    // only in drawPages, so an error while composing is thrown before anything is drawn on it.
    r.begin();
    Bersaglio b{ctx_};
    StampaPaginaDisegno(b, r, p, foglio, Avanzamento);
    r.end();
    report::drawPages(stampante, r.pages(), Nome->text());
}

// Checks, saves, then prints. The dialog closes only on success; after a failure it stays open
// with its fields, so the user can correct them and try again.
void TFinStampa::StampaButtonClick()
{
    // Checked before the settings are saved, so a missing file name leaves CAD.INI untouched.
    if (StampaSuFile->isChecked() && NomeF->text().trimmed().isEmpty()) {
        MostraInformazione(t("Non è stato specificato il nome del file"));
        NomeF->setFocus();
        return;
    }
    if (!SalvaImpostazioniStampa())
        return;
    setResult(QDialog::Accepted);
    ctx_.Messaggi.ScriviMessaggio(t("Stampa in corso ..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Inside the try because a field that is no number is thrown from here.
        const ParametriStampa p = Parametri();
        if (StampaSuFile->isChecked()) {
            Bersaglio b{ctx_};
            StampaDisegnoSuPdf(b, p, QPageSize::PageSizeId(DimCarta->currentData().toInt()), OrOrizzontale->isChecked(),
                               NomeF->text().trimmed(), Avanzamento);
        } else {
            StampaSuStampante(p);
        }
        QApplication::restoreOverrideCursor();
        ctx_.Messaggi.AccodaMessaggio(t("terminata"));
        // Emits finished, on which the binding drops the dialog; it deletes it later, so returning
        // from this method is still valid.
        accept();
    } catch (const report::Error &e) {
        // The wait cursor goes before the message box opens, otherwise it would stay over the box.
        // Each way out of the try restores it once, to match the single override above.
        QApplication::restoreOverrideCursor();
        MostraErrore(t("Errore durante la stampa\n(%1)").arg(e.message()));
        ctx_.Messaggi.ScriviMessaggio(t("Errore durante la stampa (%1)").arg(e.message()));
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        const QString testo = QString::fromLocal8Bit(e.what());
        MostraErrore(t("Errore durante la stampa\n(%1)").arg(testo));
        ctx_.Messaggi.ScriviMessaggio(t("Errore durante la stampa (%1)").arg(testo));
    }
}

// --- the binding to the drawing window ---

LegameStampa::LegameStampa(TFinPrincipale &finestra) : QObject(&finestra), finestra_(finestra)
{
    // "Stampa..." of the text window prints with the settings of this program's folder.
    TFinestraDiTesto::ApriStampaTesto() = [cartella = finestra.Contesto().Cartelle.BinPath](const QStringList &righe) {
        ApriStampaTesto(righe, cartella, QApplication::activeWindow());
    };
    // Without an event router there is no command or state to register, but the text print set
    // above still works.
    if (!finestra.Eventi)
        return;
    finestra.Eventi->RegistraComando(kCodiceStampaDisegno, [this] { EseguiStampaDisegno(1); });
    // While the command state is kStatoFinestraStampa, clicks, typed input and mouse moves in the
    // drawing come to these three handlers.
    finestra.Eventi->Tabella().Registra(
        {kStatoFinestraStampa},
        {[this](Bersaglio *b, int x, int y, int pulsante) { return ClicFinestraStampa(b, x, y, pulsante); },
         [this](Bersaglio *b, int tasto, const QString &testo) { return TastoFinestraStampa(b, tasto, testo); },
         [this](Bersaglio *b, int x, int y) { ElasticoFinestraStampa(b, x, y); }});
}

// Opens or reopens the dialog. Type 1 creates it when there is none; types 2 and 3 come back from
// picking corners and do nothing if no dialog is waiting. The type is passed on to Prepara, which
// decides what is refilled.
void LegameStampa::EseguiStampaDisegno(int tipo)
{
    if (tipo == 1 && !FinStampa) {
        FinStampa = new TFinStampa(finestra_.Contesto(), &finestra_);
        FinStampa->setModal(true);
        FinStampa->SelezFinClick = [this] { avviaScelta(); };
        FinStampa->LarghezzaVista = [this] { return finestra_.Disegno->width(); };
        FinStampa->Immagini = finestra_.Sfondo ? &finestra_.Sfondo->Immagini() : nullptr;
        FinStampa->Avanzamento.Inizio = [this](int massimo) {
            finestra_.Oggetti->hide();
            finestra_.Barra->setRange(0, massimo);
            finestra_.Barra->setValue(0);
            finestra_.Barra->show();
            // The print runs without returning to the event loop, so the bar is painted at once
            // instead of waiting for the next paint event.
            finestra_.Barra->repaint();
        };
        FinStampa->Avanzamento.Posizione = [this](int p) { finestra_.Barra->setValue(p); };
        FinStampa->Avanzamento.Fine = [this] {
            finestra_.Barra->hide();
            finestra_.Oggetti->show();
        };
        // OK or Cancel ends the print and frees the window.
        connect(FinStampa, &QDialog::finished, this, [this](int) {
            // The dialog is still inside its own signal, so it must not be deleted directly. With
            // the pointer cleared, the next print command builds a new dialog and loads the
            // settings afresh.
            FinStampa->deleteLater();
            FinStampa = nullptr;
        });
    }
    if (!FinStampa)
        return;
    FinStampa->Prepara(tipo, angolo1_, angolo2_);
    FinStampa->show();
    FinStampa->raise();
}

// Starts the picking of the two corners once the dialog has hidden itself. The running command is
// cancelled first, while its own code is still in place; the picking state is set at the end.
void LegameStampa::avviaScelta()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    finestra_.Disegno->Disegna([&](Bersaglio &b) {
        AnnullaComandoCorrente(ctx, &b);
        ImpostaColoreDisegno(b, kColoreBianco, ctx.LayerCorrente);
    });
    ctx.Messaggi.ScriviMessaggio(t("STAMPA: Inserire il primo punto") + QLatin1Char(' ') + AssiCoordinate(ctx));
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
    ctx.Comando.Codice = kStatoFinestraStampa;
    // Step 0 waits for the first corner, step 1 for the second.
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
}

// Leaves the picking without new corners: the rubber rectangle is taken off, the command state
// cleared and the dialog shown again with type 3, which keeps its coordinates as they were.
int LegameStampa::annulla(Bersaglio *b)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    ctx.Messaggi.ScriviMessaggio(t("- Annullato -"));
    finestra_.Comando->clear();
    RettangoloAngoli(ctx, b, false);
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
    EseguiStampaDisegno(3);
    return kCursoreCroce;
}

// Takes one corner, clicked or typed, according to the step. The first starts the rectangle and
// moves to step 1; the second ends the command and hands both corners to the dialog with type 2.
int LegameStampa::angolo(Bersaglio *b, const Punto3D &p)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    finestra_.Comando->clear();
    if (ctx.Comando.Passo == 0) {
        angolo1_ = angolo2_ = p;
        // Both ends start on the same point, so the rectangle has no size until the mouse moves.
        ctx.Comando.PrimoPunto = ctx.Comando.PuntoCursore = p;
        ctx.Comando.Passo = 1;
        ctx.Comando.Elastico = false;
        ctx.Messaggi.AccodaMessaggio(QStringLiteral("- ") + t("Inserire il secondo punto") + QLatin1Char(' ')
                                     + AssiCoordinate(ctx));
        return 0;
    }
    // Takes the rectangle off while PuntoCursore still holds its last drawn end; the new corner
    // goes into angolo2_ and leaves that end alone.
    RettangoloAngoli(ctx, b, false);
    angolo2_ = p;
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
    EseguiStampaDisegno(2);
    return kCursoreCroce;
}

// Button 1 cancels, button 0 gives a corner at the clicked place with the default height, and
// other buttons are ignored.
int LegameStampa::ClicFinestraStampa(Bersaglio *b, int x, int y, int pulsante)
{
    if (pulsante == 1)
        return annulla(b);
    if (pulsante != 0)
        return 0;
    ContestoDisegno &ctx = finestra_.Contesto();
    const Punto3D p{ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y), QuotaPredefinita(ctx)};
    EcoPunto(ctx, p);
    return angolo(b, p);
}

// Key 27 cancels and key 13 takes the typed text as a corner; other keys are left alone.
int LegameStampa::TastoFinestraStampa(Bersaglio *b, int tasto, const QString &testo)
{
    if (tasto == 27)
        return annulla(b);
    if (tasto != 13)
        return 0;
    const std::optional<Punto3D> p = PuntoDigitato(finestra_.Contesto(), testo);
    if (!p) {
        // Text that gives no point only empties the input line; the step stays, so the same corner
        // can be typed again or clicked.
        finestra_.Comando->clear();
        return 0;
    }
    return angolo(b, *p);
}

// Moves the free end of the rectangle with the mouse, once the first corner is set.
void LegameStampa::ElasticoFinestraStampa(Bersaglio *b, int x, int y)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    if (ctx.Comando.Passo != 1)
        return;
    // The old rectangle must be taken off before PuntoCursore changes, as its end is found there;
    // in the other order it would stay on the drawing.
    RettangoloAngoli(ctx, b, false);
    ctx.Comando.PuntoCursore = {ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y), QuotaPredefinita(ctx)};
    RettangoloAngoli(ctx, b, true);
}

}  // namespace cad
