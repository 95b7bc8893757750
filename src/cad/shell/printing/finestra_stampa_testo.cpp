/*
 * Runs a modal window that prints a list of text rows, plain or in table columns, and a second one
 * that previews the result. Showing the print window loads the saved settings into its controls.
 * Print and preview turn the controls back into a settings value, lay it out with the current rows
 * into page records, and send these to a printer or a PDF; the preview displays a temporary PDF.
 * TestoDaStampare holds the rows and is changed from the editing tab, while stampante_ and layout_
 * hold the chosen printer and paper. The body font is kept as the text of four labels and parsed
 * when needed.
 */
#include "cad/shell/printing/finestra_stampa_testo.h"

#include "cad/base/cartella_temporanea.h"
#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/shell/printing/impaginazione_testo.h"
#include "cad/shell/window/servizi_finestra.h"
#include "platform/report/report_system.h"
#include "platform/ui/hourglass.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <optional>

namespace cad {

namespace {

// A first row that begins with this sign marks a table, and the rows after it describe its
// columns. The sign also separates the fields of a descriptor, so one starting "§C§" has an empty
// field 1 and "C" as field 2.
const QString kSegnoTabella = QStringLiteral("§");
// Index of the "Edita" tab. It is right only while the constructor adds the tabs in their present
// order, with this one fourth.
constexpr int kPaginaEdita = 3;

// The literals are read as UTF-8, which accented letters such as "è" need, before AssegnaTesto
// gets them.
QString tst(const char *s) { return AssegnaTesto(QString::fromUtf8(s)); }

// The range also clamps values set by code: with 0 to 99, a stored margin of 150 is shown, and
// later saved, as 99.
QSpinBox *spinTesto(int minimo, int massimo)
{
    auto *s = new QSpinBox;
    s->setRange(minimo, massimo);
    return s;
}

// Building the layout on the group installs it there, so each widget the caller adds becomes a
// child of the group.
QGridLayout *grigliaGruppo(QGroupBox *g)
{
    auto *l = new QGridLayout(g);
    l->setContentsMargins(6, 4, 6, 4);
    l->setVerticalSpacing(2);
    return l;
}

// Follows the button order left, centre, right. An index of -1, which is what a group without a
// choice returns, falls through to left.
Qt::Alignment allineamentoQt(int indice)
{
    return indice == 1 ? Qt::AlignHCenter : indice == 2 ? Qt::AlignRight : Qt::AlignLeft;
}

QFont fonteSchermo(const report::Font &f)
{
    QFont q(f.name);
    // QFont does not accept a point size of zero or less, so such a font is shown at 1 point.
    q.setPointSizeF(f.size > 0 ? f.size : 1);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeOut);
    return q;
}

// A group of a printed code text: the box that turns it on, the format, the three positions and
// a number (the date's size, the first page's number).
struct GruppoFormato {
    QGroupBox *gruppo;
    QCheckBox *casella;
    QLineEdit *formato;
    GruppoScelte *posizione;
    QSpinBox *numero;
};

// Builds the widgets without a parent; adding them to the group's layout hands them to the group.
// The caller must then place the group itself in a page, and may copy the returned struct freely
// because it holds pointers.
GruppoFormato gruppoFormato(const char *titolo, const char *casella, const char *numero, int minimo, int massimo)
{
    GruppoFormato g{new QGroupBox(tst(titolo)), new QCheckBox(tst(casella)), new QLineEdit,
                    new GruppoScelte(tst("Posizione:"), {tst("Sinistra"), tst("Centro"), tst("Destra")}),
                    spinTesto(minimo, massimo)};
    auto *l = grigliaGruppo(g.gruppo);
    l->addWidget(g.casella, 0, 0, 1, 2);
    l->addWidget(new QLabel(tst("Formato:")), 1, 0);
    l->addWidget(g.formato, 1, 1);
    l->addWidget(g.posizione, 2, 0, 1, 2);
    l->addWidget(new QLabel(tst(numero)), 3, 0);
    l->addWidget(g.numero, 3, 1);
    return g;
}

// The list of the column editor: only its own items may be dragged onto it, and a drop moves the
// descriptors through the window rather than the list's own rows.
class ListaColonneTesto : public QListWidget {
public:
    // The callback receives the dragged row and the target row, both counted from 0, with -1 for a
    // target where no item lies under the pointer.
    explicit ListaColonneTesto(std::function<void(int, int)> sposta) : sposta_(std::move(sposta))
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::InternalMove);
        setDefaultDropAction(Qt::MoveAction);
    }

protected:
    void dragMoveEvent(QDragMoveEvent *e) override
    {
        // The proposed action is accepted anywhere over the list, empty space included; a drop
        // there is sorted out later by the -1 target.
        if (e->source() == this)
            e->acceptProposedAction();
        else
            e->ignore();
    }
    void dropEvent(QDropEvent *e) override
    {
        if (e->source() != this) {
            e->ignore();
            return;
        }
        const QListWidgetItem *bersaglio = itemAt(e->position().toPoint());
        // Pressing an item to drag it makes it current, so the current row is the dragged one.
        const int da = currentRow(), a = bersaglio ? row(bersaglio) : -1;
        // The view deletes the dragged row itself when a drag ends as a move. Reporting
        // IgnoreAction prevents that, since the callback has the list refilled from the
        // descriptors and a second removal would lose a column.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
        sposta_(da, a);
    }

private:
    std::function<void(int, int)> sposta_;
};

// The font dialog with the colour of the text beside it.
bool dialogoFonte(QWidget *padre, report::Font &fonte)
{
    // The dialog lives on the stack and owns its children, and the lambdas below capture locals by
    // reference. Both hold because exec() blocks until the choice is made.
    QDialog d(padre);
    d.setWindowTitle(tst("Carattere"));
    auto *l = new QVBoxLayout(&d);
    auto *fd = new QFontDialog(fonteSchermo(fonte), &d);
    // The Qt version of the dialog is needed because a native one cannot be embedded. Its own
    // buttons are left out, as the outer dialog supplies OK and Cancel for font and colour
    // together.
    fd->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Without this flag the font dialog would be a window of its own instead of a part of the
    // layout.
    fd->setWindowFlags(Qt::Widget);
    l->addWidget(fd);
    QColor colore = fonte.color;
    auto *bColore = new QPushButton(tst("Colore..."));
    auto *campione = new QLabel;
    campione->setFixedSize(40, 16);
    const auto mostraColore = [&] { campione->setStyleSheet(QStringLiteral("background:%1;border:1px solid gray").arg(colore.name())); };
    mostraColore();
    auto *riga = new QHBoxLayout;
    riga->addWidget(bColore);
    riga->addWidget(campione);
    riga->addStretch();
    l->addLayout(riga);
    QObject::connect(bColore, &QPushButton::clicked, &d, [&] {
        const QColor c = QColorDialog::getColor(colore, &d, tst("Colore"));
        // A cancelled colour dialog returns an invalid colour, and then the previous one stays.
        if (c.isValid())
            colore = c, mostraColore();
    });
    auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(tst("Annulla"));
    l->addWidget(pulsanti);
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Up to here the caller's font has not been touched, so callers may ignore the result when
    // keeping the old font on cancel is enough.
    if (d.exec() != QDialog::Accepted)
        return false;
    const QFont q = fd->currentFont();
    fonte.name = q.family();
    fonte.size = q.pointSizeF() > 0 ? q.pointSizeF() : q.pointSize();
    fonte.bold = q.bold();
    fonte.italic = q.italic();
    fonte.underline = q.underline();
    fonte.strikeOut = q.strikeOut();
    fonte.color = colore;
    return true;
}

}  // namespace

// --- GruppoScelte ---

GruppoScelte::GruppoScelte(const QString &titolo, const QStringList &voci, QWidget *parent)
    : QWidget(parent), gruppo_(new QButtonGroup(this))
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (!titolo.isEmpty())
        l->addWidget(new QLabel(titolo));
    for (int i = 0; i < voci.size(); ++i) {
        auto *r = new QRadioButton(voci[i]);
        // The button's id is its position in the list, which makes checkedId() the index that the
        // settings store.
        gruppo_->addButton(r, i);
        voci_.push_back(r);
        l->addWidget(r);
    }
    l->addStretch();
    // idClicked is emitted for a click by the user, not when code checks a button. After
    // impostaIndice, a caller that depends on the choice must refresh by itself, as
    // MostraImpostazioni does through allineaMemo.
    connect(gruppo_, &QButtonGroup::idClicked, this, &GruppoScelte::scelta);
}

// Gives -1 when no button is checked.
int GruppoScelte::indice() const { return gruppo_->checkedId(); }

// An index outside the list, such as -1, clears the choice instead of being rejected, so "nothing
// chosen" survives a round trip through indice().
void GruppoScelte::impostaIndice(int i)
{
    if (i >= 0 && i < int(voci_.size())) {
        voci_[size_t(i)]->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all of them are cleared.
    gruppo_->setExclusive(false);
    for (QRadioButton *r : voci_)
        r->setChecked(false);
    gruppo_->setExclusive(true);
}

// --- TFinStampaTesto ---

TFinStampaTesto::TFinStampaTesto(const QString &cartellaProgramma, QWidget *parent)
    : QDialog(parent), cartella_(cartellaProgramma),
      layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())
{
    setWindowTitle(tst("Stampa"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *radice = new QVBoxLayout(this);
    // The window keeps to the size its contents ask for and the user cannot resize it.
    radice->setSizeConstraint(QLayout::SetFixedSize);
    Pagine = new QTabWidget;
    radice->addWidget(Pagine);
    // The order of these four calls fixes the tab indexes, and kPaginaEdita relies on the editing
    // tab having index 3.
    costruisciStampante();
    costruisciIntestazione();
    costruisciPieDiPagina();
    costruisciEdita();

    auto *barra = new QHBoxLayout;
    StampaButton = new QPushButton(tst("Stampa"));
    AnnullaButton = new QPushButton(tst("Annulla"));
    btnAnteprimaNew = new QPushButton(tst("Anteprima"));
    AnteprimaButton = new QPushButton(tst("Anteprima"));
    // Stays hidden, though it is connected to the same handler as btnAnteprimaNew.
    AnteprimaButton->hide();
    barra->addStretch();
    barra->addWidget(StampaButton);
    barra->addWidget(AnnullaButton);
    barra->addWidget(btnAnteprimaNew);
    barra->addWidget(AnteprimaButton);
    radice->addLayout(barra);
    StampaButton->setDefault(true);
    connect(StampaButton, &QPushButton::clicked, this, [this] { StampaButtonClick(); });
    connect(AnnullaButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAnteprimaNew, &QPushButton::clicked, this, [this] { AnteprimaButtonClick(); });
    connect(AnteprimaButton, &QPushButton::clicked, this, [this] { AnteprimaButtonClick(); });
    // Connected after the tabs exist, because adding the first tab already emits currentChanged
    // and PagineChange would run on a half-built window.
    connect(Pagine, &QTabWidget::currentChanged, this, [this](int p) { PagineChange(p); });

    // The font, picture and preview dialogs are reached through these function members, so the
    // methods that use them do not depend on a particular dialog. A replacement for ScegliFonte
    // must leave the font as it was when cancelled, since its callers ignore the result.
    ScegliFonte = [this](report::Font &f) { return dialogoFonte(this, f); };
    ScegliImmagine = [this] {
        return QFileDialog::getOpenFileName(this, tst("Sfoglia"), QFileInfo(NomeFile->text()).path(),
                                            tst("Files BMP (*.bmp);;Tutti i files (*)"));
    };
    MostraAnteprima = [](TFinAnteprimaTesto &a) { a.exec(); };
    // The name is empty when the system has no default printer; aggiornaStampante then shows
    // "Nessuna stampante".
    stampante_ = QPrinterInfo::defaultPrinterName();
}

TFinStampaTesto::~TFinStampaTesto() = default;

// Returns an empty path when there is no temporary folder, which AnteprimaButtonClick turns into
// an error. The file name is appended with no separator added, so the folder has to bring its own.
// The name is fixed, so each preview overwrites the last.
QString TFinStampaTesto::FileAnteprima()
{
    const QString cartella = CartellaTemporaneaPrivata();
    return cartella.isEmpty() ? QString() : cartella + QStringLiteral("TXTRPT.TMP");
}

// Builds tab 0: printer, PDF file, body font and margins. The four font labels are more than a
// display, because Impostazioni and fonteEtichette read the font back from their text.
void TFinStampaTesto::costruisciStampante()
{
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    auto *gStampante = new QGroupBox(tst("Stampante:"));
    auto *ls = grigliaGruppo(gStampante);
    Nome = new QLabel, Percorso = new QLabel, Driver = new QLabel, Orientamento = new QLabel;
    SceltaPrint = new QPushButton(QStringLiteral("<<"));
    SceltaPrint->setFixedWidth(32);
    CBPrint = new QComboBox;
    CBPrint->hide();
    ImpostaStampanteButton = new QPushButton(tst("Imposta..."));
    const char *etichette[] = {"Nome:", "Percorso:", "Driver:", "Orientamento:"};
    // Must stay in the same order as the captions above, because the loop pairs them by index.
    QLabel *valori[] = {Nome, Percorso, Driver, Orientamento};
    for (int i = 0; i < 4; ++i) {
        ls->addWidget(new QLabel(tst(etichette[i])), i, 0);
        ls->addWidget(valori[i], i, 1);
    }
    // Shares its cell with the Nome label; the SceltaPrint button shows one and hides the other.
    ls->addWidget(CBPrint, 0, 1);
    ls->addWidget(SceltaPrint, 0, 2);
    ls->addWidget(ImpostaStampanteButton, 3, 2);
    ls->setColumnStretch(1, 1);
    StampaSuFile = new QCheckBox(tst("Stampa su file PDF:"));
    NomeFilePdf = new QLineEdit;
    SfogliaPdfButton = new QPushButton(QStringLiteral("..."));
    SfogliaPdfButton->setFixedWidth(32);
    ls->addWidget(StampaSuFile, 4, 0);
    ls->addWidget(NomeFilePdf, 4, 1);
    ls->addWidget(SfogliaPdfButton, 4, 2);
    l->addWidget(gStampante);

    auto *gFonte = new QGroupBox(tst("Fonte:"));
    auto *lf = grigliaGruppo(gFonte);
    NomeFonte = new QLabel, Dimensione = new QLabel, Effetti = new QLabel, Colore = new QLabel;
    const char *etichetteFonte[] = {"Nome:", "Dimensione:", "Stile:", "Colore:"};
    QLabel *valoriFonte[] = {NomeFonte, Dimensione, Effetti, Colore};
    for (int i = 0; i < 4; ++i) {
        lf->addWidget(new QLabel(tst(etichetteFonte[i])), i, 0);
        lf->addWidget(valoriFonte[i], i, 1);
    }
    ImpostaFonteButton = new QPushButton(tst("Imposta..."));
    lf->addWidget(ImpostaFonteButton, 3, 2);
    lf->setColumnStretch(1, 1);
    l->addWidget(gFonte);

    auto *gMargini = new QGroupBox(tst("Margini (in millimetri):"));
    auto *lm = grigliaGruppo(gMargini);
    MargSup = spinTesto(0, 99), MargInf = spinTesto(0, 99), MargSx = spinTesto(0, 99), MargDx = spinTesto(0, 99);
    lm->addWidget(new QLabel(tst("Margine superiore:")), 0, 0);
    lm->addWidget(MargSup, 0, 1);
    lm->addWidget(new QLabel(tst("Margine inferiore:")), 1, 0);
    lm->addWidget(MargInf, 1, 1);
    lm->addWidget(new QLabel(tst("Margine sinistro:")), 0, 2);
    lm->addWidget(MargSx, 0, 3);
    lm->addWidget(new QLabel(tst("Margine destro:")), 1, 2);
    lm->addWidget(MargDx, 1, 3);
    l->addWidget(gMargini);
    l->addStretch();
    Pagine->addTab(pagina, tst("Stampante"));

    connect(SceltaPrint, &QPushButton::clicked, this, [this] {
        const bool mostra = CBPrint->isHidden();
        SceltaPrint->setText(mostra ? QStringLiteral(">>") : QStringLiteral("<<"));
        if (mostra) {
            // Filling the list makes its first entry current. Unblocked, that would run the
            // handler below and overwrite stampante_ before setCurrentText could select it.
            CBPrint->blockSignals(true);
            CBPrint->clear();
            CBPrint->addItems(QPrinterInfo::availablePrinterNames());
            CBPrint->setCurrentText(stampante_);
            CBPrint->blockSignals(false);
        }
        CBPrint->setVisible(mostra);
        Nome->setVisible(!mostra);
    });
    // The printer chosen in the list is the one the print goes to.
    connect(CBPrint, &QComboBox::currentTextChanged, this, [this](const QString &n) {
        stampante_ = n;
        aggiornaStampante();
    });
    connect(ImpostaStampanteButton, &QPushButton::clicked, this, [this] {
        // The printer is looked up again by name each time, so one removed in the meantime yields
        // a null info.
        const QPrinterInfo info = QPrinterInfo::printerInfo(stampante_);
        QPrinter p(info, QPrinter::HighResolution);
        if (info.isNull())
            p.setOutputFormat(QPrinter::PdfFormat);
        // The dialog starts from the layout in use and the result is copied back on acceptance
        // alone, so cancelling keeps the paper and orientation.
        p.setPageLayout(layout_);
        QPageSetupDialog d(&p, this);
        d.setWindowTitle(tst("Setup della stampa"));
        if (d.exec() == QDialog::Accepted)
            layout_ = p.pageLayout();
        aggiornaStampante();
    });
    connect(SfogliaPdfButton, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getSaveFileName(this, tst("Stampa su file"), NomeFilePdf->text(),
                                                       tst("File PDF (*.pdf);;Tutti i files (*)"));
        if (!f.isEmpty())
            NomeFilePdf->setText(f);
    });
    // toggled also fires when code changes the box, so the PDF fields follow when FormShow ticks
    // it for lack of a printer.
    connect(StampaSuFile, &QCheckBox::toggled, this, [this] { ApplicaAbilitazioni(); });
    connect(ImpostaFonteButton, &QPushButton::clicked, this, [this] { ImpostaFonteButtonClick(); });
}

// Builds tab 1: header text, its picture, the date and time, and the frame. The positions of the
// buttons in each group are the numbers saved in the settings, so reordering the captions would
// change what an existing settings file means.
void TFinStampaTesto::costruisciIntestazione()
{
    auto *pagina = new QWidget;
    auto *l = new QGridLayout(pagina);
    StampaIntestazione = new QCheckBox(tst("Stampare l'intestazione"));
    FonteIntestazioneButton = new QPushButton(tst("Fonte..."));
    AllineamentoInt = new GruppoScelte(tst("Allineamento:"), {tst("A Sinistra"), tst("Centrato"), tst("A Destra")});
    PrimaOTutte = new GruppoScelte(tst("Stampare:"), {tst("Solo 1^ pagina"), tst("Su tutte le pagine")});
    StringaIntestazione = new QTextEdit;
    // The header is stored as plain lines with one font for all of it, so pasted formatting could
    // not be kept.
    StringaIntestazione->setAcceptRichText(false);
    // Without wrapping, the lines seen here are exactly the ones split at line breaks when the
    // settings are read.
    StringaIntestazione->setLineWrapMode(QTextEdit::NoWrap);
    StringaIntestazione->setFixedHeight(70);
    l->addWidget(StampaIntestazione, 0, 0);
    l->addWidget(FonteIntestazioneButton, 0, 1, Qt::AlignRight);
    l->addWidget(AllineamentoInt, 1, 0, 1, 2);
    l->addWidget(PrimaOTutte, 2, 0, 1, 2);
    l->addWidget(StringaIntestazione, 3, 0, 1, 2);

    auto *gBmp = new QGroupBox(tst("Bitmap:"));
    auto *lb = grigliaGruppo(gBmp);
    InserireBmp = new QCheckBox(tst("Inserire bitmap"));
    NomeFile = new QLineEdit;
    // The path comes from the browse button or the saved settings, and both try to load the
    // picture before the path is kept.
    NomeFile->setReadOnly(true);
    SfogliaButton = new QPushButton(QStringLiteral("..."));
    SfogliaButton->setToolTip(tst("Sfoglia"));
    SfogliaButton->setFixedWidth(32);
    Bitmap = new QLabel;
    AreaBitmap = new QScrollArea;
    // The scroll area does not resize this label, so its size must be adjusted after each new
    // picture.
    AreaBitmap->setWidget(Bitmap);
    AreaBitmap->setFixedSize(90, 70);
    PosizioneBmp = new GruppoScelte(tst("Posizione:"), {tst("Sopra"), tst("Sinistra"), tst("Destra")});
    BmpAltezza = new QLineEdit, BmpLarghezza = new QLineEdit;
    lb->addWidget(InserireBmp, 0, 0, 1, 2);
    lb->addWidget(new QLabel(tst("Nome file:")), 1, 0);
    lb->addWidget(NomeFile, 1, 1);
    lb->addWidget(SfogliaButton, 1, 2);
    lb->addWidget(AreaBitmap, 0, 3, 4, 1);
    lb->addWidget(PosizioneBmp, 2, 0, 1, 3);
    auto *misure = new QHBoxLayout;
    misure->addWidget(new QLabel(tst("Altezza (in mm):")));
    misure->addWidget(BmpAltezza);
    misure->addWidget(new QLabel(tst("Larghezza (in mm):")));
    misure->addWidget(BmpLarghezza);
    lb->addLayout(misure, 3, 0, 1, 3);
    l->addWidget(gBmp, 4, 0, 1, 2);

    // The struct is a temporary carrier; its pointers are copied into the members and the widgets
    // belong to the page.
    const GruppoFormato data = gruppoFormato("Data/Ora:", "Inserire la data/ora", "Dimensione:", 1, 99);
    InserireDataOra = data.casella, FormatoDataOra = data.formato, PosizioneDataOra = data.posizione;
    DimDataOra = data.numero;
    l->addWidget(data.gruppo, 5, 0, 1, 2);

    Cornice = new GruppoScelte(tst("Cornice:"), {tst("Nessuna"), tst("Semplice"), tst("Doppia")});
    CorniceArrotondata = new QCheckBox(tst("Arrotondata"));
    OmbraCornice = new QCheckBox(tst("Ombra"));
    auto *lc = new QHBoxLayout;
    lc->addWidget(Cornice);
    lc->addWidget(CorniceArrotondata);
    lc->addWidget(OmbraCornice);
    l->addLayout(lc, 6, 0, 1, 2);
    Pagine->addTab(pagina, tst("Intestazione"));

    // clicked is not emitted by setChecked, so loading the settings does not trigger this and
    // FormShow calls ApplicaAbilitazioni afterwards.
    for (QCheckBox *c : {StampaIntestazione, InserireBmp, InserireDataOra})
        connect(c, &QCheckBox::clicked, this, [this] { ApplicaAbilitazioni(); });
    connect(AllineamentoInt, &GruppoScelte::scelta, this, [this] { allineaMemo(); });
    connect(FonteIntestazioneButton, &QPushButton::clicked, this, [this] {
        // A cancelled choice leaves fonteIntestazione_ unchanged, so applying it to the memo again
        // does no harm.
        ScegliFonte(fonteIntestazione_);
        mostraFonteMemo(StringaIntestazione, fonteIntestazione_);
    });
    connect(SfogliaButton, &QPushButton::clicked, this, [this] { SfogliaButtonClick(); });
    connect(BmpAltezza, &QLineEdit::editingFinished, this, [this] {
        controllaMisura(BmpAltezza, "L'altezza non è corretta", "L'altezza deve essere maggiore di zero");
    });
    connect(BmpLarghezza, &QLineEdit::editingFinished, this, [this] {
        controllaMisura(BmpLarghezza, "La larghezza non è corretta", "La larghezza deve essere maggiore di zero");
    });
}

// Builds tab 2: footer text, separator line and page number.
void TFinStampaTesto::costruisciPieDiPagina()
{
    auto *pagina = new QWidget;
    auto *l = new QGridLayout(pagina);
    StampaPieDiPagina = new QCheckBox(tst("Stampare piè di pagina"));
    FontePieDiPaginaButton = new QPushButton(tst("Fonte..."));
    StringaPieDiPagina = new QLineEdit;
    AllineamentoPie = new GruppoScelte(tst("Allineamento:"), {tst("Sinistra"), tst("Centro"), tst("Destra")});
    Separatore = new GruppoScelte(tst("Separatore:"), {tst("Nessuno"), tst("Singolo"), tst("Doppio")});
    // Index 0 means all pages here, whereas in the header's PrimaOTutte index 0 means the first
    // page alone and 1 all pages. The two numbers are not interchangeable.
    TutteONoPrima = new GruppoScelte(tst("Stampare:"), {tst("Su tutte le pagine"), tst("Dalla seconda pagina in poi")});
    l->addWidget(StampaPieDiPagina, 0, 0);
    l->addWidget(FontePieDiPaginaButton, 0, 1, Qt::AlignRight);
    l->addWidget(StringaPieDiPagina, 1, 0, 1, 2);
    l->addWidget(AllineamentoPie, 2, 0, 1, 2);
    l->addWidget(Separatore, 3, 0, 1, 2);
    l->addWidget(TutteONoPrima, 4, 0, 1, 2);
    // The numbering may start from 0, unlike the date's size, whose lowest value is 1.
    const GruppoFormato numero =
        gruppoFormato("Numero di pagina:", "Inserire il numero di pagina", "Iniziare numerazione da:", 0, 9999);
    InserirePagina = numero.casella, FormatoPagina = numero.formato, PosizionePagina = numero.posizione;
    InizioPagina = numero.numero;
    l->addWidget(numero.gruppo, 5, 0, 1, 2);
    l->setRowStretch(6, 1);
    Pagine->addTab(pagina, tst("Piè di pagina"));

    for (QCheckBox *c : {StampaPieDiPagina, InserirePagina})
        connect(c, &QCheckBox::clicked, this, [this] { ApplicaAbilitazioni(); });
    connect(AllineamentoPie, &GruppoScelte::scelta, this, [this] { allineaMemo(); });
    connect(FontePieDiPaginaButton, &QPushButton::clicked, this, [this] {
        ScegliFonte(fontePie_);
        mostraFonteMemo(StringaPieDiPagina, fontePie_);
    });
}

// Builds tab 3 with two editors stacked in one place: the column list with the grid options for a
// table, and a plain text editor for other rows. PagineChange picks the one to show each time the
// tab is opened.
void TFinStampaTesto::costruisciEdita()
{
    auto *pagina = new QWidget;
    auto *pila = new QStackedLayout(pagina);
    EditorColonne = new QWidget;
    auto *lc = new QVBoxLayout(EditorColonne);
    auto *gGriglia = new QGroupBox(tst("Griglia:"));
    auto *lg = grigliaGruppo(gGriglia);
    GrigliaOrizzontale = new QCheckBox(tst("Stampa griglia orizzontale"));
    GrigliaVerticale = new QCheckBox(tst("Stampa griglia verticale"));
    LineeEsterne = new QCheckBox(tst("Stampa linee esterne"));
    DistGriglia = new QLineEdit;
    lg->addWidget(GrigliaOrizzontale, 0, 0);
    lg->addWidget(GrigliaVerticale, 1, 0);
    lg->addWidget(LineeEsterne, 2, 0);
    lg->addWidget(new QLabel(tst("Distanza tra le righe (in mm):")), 0, 1);
    lg->addWidget(DistGriglia, 1, 1);
    lc->addWidget(gGriglia);
    auto *gColonne = new QGroupBox(tst("Ordinamento/Selezione delle colonne:"));
    auto *lo = new QVBoxLayout(gColonne);
    auto *aiuto = new QLabel(tst("E' possibile cambiare l'ordine delle colonne cliccando e trascinando la colonna nella "
                                 "posizione desiderata. E' inoltre possibile evitare di stampare una colonna togliendo "
                                 "il check vicino alla colonna stessa."));
    aiuto->setWordWrap(true);
    lo->addWidget(aiuto);
    // The list reports a drop to the window, which reorders TestoDaStampare and fills the list
    // again, so the rows stay the single source of the order.
    ListaColonne = new ListaColonneTesto([this](int da, int a) { ListaColonneDragDrop(da, a); });
    lo->addWidget(ListaColonne);
    lc->addWidget(gColonne);
    EditorTesto = new QWidget;
    auto *lt = new QVBoxLayout(EditorTesto);
    lt->setContentsMargins(0, 0, 0, 0);
    Testo = new QPlainTextEdit;
    Testo->setLineWrapMode(QPlainTextEdit::NoWrap);
    lt->addWidget(Testo);
    pila->addWidget(EditorTesto);
    pila->addWidget(EditorColonne);
    Pagine->addTab(pagina, tst("Edita"));

    connect(DistGriglia, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        DistGriglia->text().trimmed().toDouble(&ok);
        if (!ok && isVisible())
            MostraInformazione(tst("La distanza tra le righe non è corretta"));
    });
    connect(ListaColonne, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        // Row 0 of TestoDaStampare is the table's own row, so list row 0 belongs to descriptor 1.
        const int i = ListaColonne->row(item) + 1;
        if (i < 1 || i >= TestoDaStampare.size())
            return;
        // Both markers are three characters long, the length that mid(3) drops. Unticking a column
        // turns "§C§" into "§X§" and leaves the rest of the descriptor as it was.
        const QString segno = item->checkState() == Qt::Checked ? QStringLiteral("§C§") : QStringLiteral("§X§");
        TestoDaStampare[i] = segno + TestoDaStampare[i].mid(3);
    });
}

// Writes the body font into the labels that also store it. What does not fit in their text is not
// kept.
void TFinStampaTesto::mostraFonteCorpo(const report::Font &f)
{
    NomeFonte->setText(f.name);
    // Rounded to whole points: a font of 10.5 is kept as 11 and one of 10.4 as 10.
    Dimensione->setText(QString::number(int(f.size + 0.5)));
    Effetti->setText(EffettiFonte(f));
    Colore->setText(NomeColoreTesto(f.color));
}

// Takes a plain QWidget because font and palette work alike for the header memo, the footer line
// and the text editor. It changes the look on screen; the printed header and footer take their
// fonts from fonteIntestazione_ and fontePie_.
void TFinStampaTesto::mostraFonteMemo(QWidget *memo, const report::Font &f)
{
    memo->setFont(fonteSchermo(f));
    QPalette p = memo->palette();
    p.setColor(QPalette::Text, f.color);
    memo->setPalette(p);
}

void TFinStampaTesto::allineaMemo()
{
    // Set as the document's default option, so the alignment covers every paragraph, including
    // text typed later.
    QTextOption opzione = StringaIntestazione->document()->defaultTextOption();
    opzione.setAlignment(allineamentoQt(AllineamentoInt->indice()));
    StringaIntestazione->document()->setDefaultTextOption(opzione);
    StringaPieDiPagina->setAlignment(allineamentoQt(AllineamentoPie->indice()) | Qt::AlignVCenter);
}

// Refreshes the labels from stampante_ and layout_. The orientation comes from the layout alone,
// so it is shown even with no printer.
void TFinStampaTesto::aggiornaStampante()
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(stampante_);
    Nome->setText(info.isNull() ? tst("Nessuna stampante") : info.printerName());
    Percorso->setText(info.isNull() ? QString() : info.location());
    Driver->setText(info.isNull() ? QString() : info.makeAndModel());
    Orientamento->setText(layout_.orientation() == QPageLayout::Landscape ? tst("Orizzontale") : tst("Verticale"));
}

// Sets the enabled state of all dependent fields in one pass, so it can be called after any change
// and in any order. Boxes keep their ticks while disabled: turning the header off and on again
// brings the picture and date choices back.
void TFinStampaTesto::ApplicaAbilitazioni()
{
    const bool intestazione = StampaIntestazione->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{StringaIntestazione, AllineamentoInt, PrimaOTutte,
                                                        FonteIntestazioneButton, InserireBmp, Cornice,
                                                        CorniceArrotondata, OmbraCornice, InserireDataOra})
        w->setEnabled(intestazione);
    // The picture fields need both the header and their own box; with the header off they are
    // disabled even if the box is ticked.
    const bool bmp = intestazione && InserireBmp->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{AreaBitmap, NomeFile, SfogliaButton, PosizioneBmp, BmpAltezza,
                                                        BmpLarghezza})
        w->setEnabled(bmp);
    const bool data = intestazione && InserireDataOra->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{FormatoDataOra, PosizioneDataOra, DimDataOra})
        w->setEnabled(data);
    const bool pie = StampaPieDiPagina->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{StringaPieDiPagina, FontePieDiPaginaButton, AllineamentoPie,
                                                        InserirePagina, Separatore, TutteONoPrima})
        w->setEnabled(pie);
    const bool numero = pie && InserirePagina->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{FormatoPagina, PosizionePagina, InizioPagina})
        w->setEnabled(numero);
    NomeFilePdf->setEnabled(StampaSuFile->isChecked());
    SfogliaPdfButton->setEnabled(StampaSuFile->isChecked());
}

// Loads the picture into the small view and reports whether it could be read. The error text is
// optional: MostraImpostazioni passes null and drops an unreadable picture silently, while
// SfogliaButtonClick shows the reason.
bool TFinStampaTesto::caricaAnteprimaBitmap(const QString &file, QString *errore)
{
    QImageReader lettore(file);
    const QImage immagine = lettore.read();
    if (immagine.isNull()) {
        if (errore)
            *errore = lettore.errorString();
        Bitmap->clear();
        return false;
    }
    Bitmap->setPixmap(QPixmap::fromImage(immagine));
    Bitmap->adjustSize();
    return true;
}

// Fills the controls from the settings; Impostazioni is its inverse, so a new setting needs a line
// in both. The enabled states are left to ApplicaAbilitazioni, which the caller must run
// afterwards.
void TFinStampaTesto::MostraImpostazioni(const ImpostazioniStampaTesto &s)
{
    NomeFonte->setText(s.NomeFonte);
    Dimensione->setText(s.Dimensione);
    Effetti->setText(s.Effetti);
    Colore->setText(s.Colore);
    MargSup->setValue(s.MargSup), MargInf->setValue(s.MargInf), MargDx->setValue(s.MargDx), MargSx->setValue(s.MargSx);
    GrigliaVerticale->setChecked(s.GrigliaVerticale);
    GrigliaOrizzontale->setChecked(s.GrigliaOrizzontale);
    LineeEsterne->setChecked(s.LineeEsterne);
    DistGriglia->setText(s.DistGriglia);
    StampaIntestazione->setChecked(s.StampaIntestazione);
    StringaIntestazione->setPlainText(s.StringaIntestazione.join(QLatin1Char('\n')));
    AllineamentoInt->impostaIndice(s.AllineamentoInt);
    PrimaOTutte->impostaIndice(s.PrimaOTutte);
    fonteIntestazione_ = FonteDaMemo(s.FonteIntestazione);
    mostraFonteMemo(StringaIntestazione, fonteIntestazione_);
    // A picture that is no longer there is forgotten, and so is the option.
    const QString file = s.NomeFile.trimmed();
    // The checks run from left to right, so no load is tried for an empty path or a folder.
    const bool esiste = !file.isEmpty() && QFileInfo(file).isFile() && caricaAnteprimaBitmap(file, nullptr);
    NomeFile->setText(esiste ? file : QString());
    InserireBmp->setChecked(esiste && s.InserireBmp);
    // With an empty path the loader has not run, and a picture from an earlier showing would
    // otherwise stay visible.
    if (!esiste)
        Bitmap->clear();
    PosizioneBmp->impostaIndice(s.PosizioneBmp);
    BmpLarghezza->setText(s.BmpLarghezza);
    BmpAltezza->setText(s.BmpAltezza);
    Cornice->impostaIndice(s.Cornice);
    CorniceArrotondata->setChecked(s.CorniceArrotondata);
    OmbraCornice->setChecked(s.OmbraCornice);
    InserireDataOra->setChecked(s.InserireDataOra);
    FormatoDataOra->setText(s.FormatoDataOra);
    PosizioneDataOra->impostaIndice(s.PosizioneDataOra);
    DimDataOra->setValue(s.DimDataOra);
    StampaPieDiPagina->setChecked(s.StampaPieDiPagina);
    StringaPieDiPagina->setText(s.StringaPieDiPagina);
    fontePie_ = FonteDaMemo(s.FontePieDiPagina);
    mostraFonteMemo(StringaPieDiPagina, fontePie_);
    AllineamentoPie->impostaIndice(s.AllineamentoPie);
    InserirePagina->setChecked(s.InserirePagina);
    FormatoPagina->setText(s.FormatoPagina);
    PosizionePagina->impostaIndice(s.PosizionePagina);
    InizioPagina->setValue(s.InizioPagina);
    Separatore->impostaIndice(s.Separatore);
    TutteONoPrima->impostaIndice(s.TutteONoPrima);
    // Comes after both alignment groups are set, because impostaIndice does not emit the signal
    // that would do this.
    allineaMemo();
}

// Reads the controls as they stand, without checking them and without touching the settings file,
// so printing and previewing both use unsaved changes.
ImpostazioniStampaTesto TFinStampaTesto::Impostazioni() const
{
    ImpostazioniStampaTesto s;
    s.NomeFonte = NomeFonte->text();
    s.Dimensione = Dimensione->text();
    s.Effetti = Effetti->text();
    s.Colore = Colore->text();
    s.MargSup = MargSup->value(), s.MargInf = MargInf->value(), s.MargDx = MargDx->value(), s.MargSx = MargSx->value();
    s.GrigliaVerticale = GrigliaVerticale->isChecked();
    s.GrigliaOrizzontale = GrigliaOrizzontale->isChecked();
    s.LineeEsterne = LineeEsterne->isChecked();
    s.DistGriglia = DistGriglia->text().trimmed();
    s.StampaIntestazione = StampaIntestazione->isChecked();
    const QString intestazione = StringaIntestazione->toPlainText();
    // Splitting an empty string gives one empty line, which would make an empty header count as a
    // line of text; hence the separate case.
    s.StringaIntestazione = intestazione.isEmpty() ? QStringList() : intestazione.split(QLatin1Char('\n'));
    // Here a group with no choice is saved as its first option: -1 becomes 0.
    s.AllineamentoInt = std::max(0, AllineamentoInt->indice());
    s.PrimaOTutte = std::max(0, PrimaOTutte->indice());
    s.FonteIntestazione = MemoDaFonte(fonteIntestazione_);
    s.InserireBmp = InserireBmp->isChecked();
    s.NomeFile = NomeFile->text().trimmed();
    // The three positions, of the picture, the date and the page number, keep -1 when nothing is
    // chosen, unlike the other groups.
    s.PosizioneBmp = PosizioneBmp->indice();
    s.BmpLarghezza = BmpLarghezza->text();
    s.BmpAltezza = BmpAltezza->text();
    s.Cornice = std::max(0, Cornice->indice());
    s.CorniceArrotondata = CorniceArrotondata->isChecked();
    s.OmbraCornice = OmbraCornice->isChecked();
    s.InserireDataOra = InserireDataOra->isChecked();
    s.FormatoDataOra = FormatoDataOra->text().trimmed();
    s.PosizioneDataOra = PosizioneDataOra->indice();
    s.DimDataOra = DimDataOra->value();
    s.StampaPieDiPagina = StampaPieDiPagina->isChecked();
    s.StringaPieDiPagina = StringaPieDiPagina->text();
    s.FontePieDiPagina = MemoDaFonte(fontePie_);
    s.AllineamentoPie = std::max(0, AllineamentoPie->indice());
    s.InserirePagina = InserirePagina->isChecked();
    // Not trimmed, so spaces around the page number's format are kept; the date format above is
    // trimmed.
    s.FormatoPagina = FormatoPagina->text();
    s.PosizionePagina = PosizionePagina->indice();
    s.InizioPagina = InizioPagina->value();
    s.Separatore = std::max(0, Separatore->indice());
    s.TutteONoPrima = std::max(0, TutteONoPrima->indice());
    return s;
}

// Brings the window to its starting state: first tab, settings read again from the file, printer
// labels and enabled fields. Changes not saved by an earlier print are dropped here.
void TFinStampaTesto::FormShow()
{
    // With the signals blocked PagineChange does not run, so the editor's content is not copied
    // over TestoDaStampare; paginaPrecedente_ has to be set by hand for the same reason.
    Pagine->blockSignals(true);
    Pagine->setCurrentIndex(0);
    Pagine->blockSignals(false);
    paginaPrecedente_ = 0;
    MostraImpostazioni(LeggiImpostazioniStampaTesto(IniFile(cartella_ + QLatin1String(kFileImpostazioniStampaTesto))));
    aggiornaStampante();
    // With no printer installed the PDF is the one output left, so it is chosen whatever was
    // saved.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        StampaSuFile->setChecked(true);
    // Last, because it depends on the boxes set by the steps above.
    ApplicaAbilitazioni();
}

void TFinStampaTesto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored. Loading the settings then would throw away what the user had changed.
    if (!event->spontaneous())
        FormShow();
}

// Both accept() and reject() end here. The tab is reset with signals blocked, so text still open
// in the editor is not copied into TestoDaStampare on closing.
void TFinStampaTesto::done(int risultato)
{
    QDialog::done(risultato);
    // However the window closes, it opens again on its first page.
    Pagine->blockSignals(true);
    Pagine->setCurrentIndex(0);
    Pagine->blockSignals(false);
    paginaPrecedente_ = 0;
}

// Throws report::Error when the file cannot be written; StampaButtonClick relies on that to stop
// before anything is printed.
void TFinStampaTesto::SalvaImpostazioni()
{
    IniFile ini(cartella_ + QLatin1String(kFileImpostazioniStampaTesto));
    ScriviImpostazioniStampaTesto(ini, Impostazioni());
    if (!ini.saveAs(cartella_ + QLatin1String(kFileImpostazioniStampaTesto)))
        throw report::Error(tst("Impossibile scrivere il file ") + QLatin1String(kFileImpostazioniStampaTesto));
}

// Rebuilds the body font from the label texts, the other settings staying at their defaults.
// FonteCorpo may throw on text it cannot use; the error is shown here, so callers just stop on an
// empty result.
std::optional<report::Font> TFinStampaTesto::fonteEtichette() const
{
    try {
        ImpostazioniStampaTesto s;
        s.NomeFonte = NomeFonte->text(), s.Dimensione = Dimensione->text();
        s.Effetti = Effetti->text(), s.Colore = Colore->text();
        return FonteCorpo(s);
    } catch (const report::Error &e) {
        MostraErrore(e.message());
        return std::nullopt;
    }
}

void TFinStampaTesto::ImpostaFonteButtonClick()
{
    std::optional<report::Font> f = fonteEtichette();
    if (!f)
        return;
    // Cancelled, the dialog gives back the font it was given.
    ScegliFonte(*f);
    mostraFonteCorpo(*f);
}

void TFinStampaTesto::SfogliaButtonClick()
{
    // An empty answer means the choice was cancelled, and the present picture stays.
    const QString file = ScegliImmagine ? ScegliImmagine().trimmed() : QString();
    if (file.isEmpty())
        return;
    NomeFile->setText(file);
    QString errore;
    if (!caricaAnteprimaBitmap(file, &errore)) {
        MostraInformazione(tst("Impossibile caricare il file %1\n(%2)").arg(file, errore));
        // The failed load has already cleared the view, so the path is cleared too and the two
        // stay in step.
        NomeFile->clear();
    }
}

// Returns true when the measure may stand. Otherwise it shows the message that fits and puts the
// focus back in the field.
bool TFinStampaTesto::controllaMisura(QLineEdit *campo, const char *nonValido, const char *nonPositivo)
{
    // A field switched off does not matter, and a hidden window must not raise messages, so both
    // pass unchecked.
    if (!campo->isEnabled() || !isVisible())
        return true;
    bool ok = false;
    const double v = campo->text().trimmed().toDouble(&ok);
    // Empty text and "abc" give the not-a-number message, "0" and "-5" the not-positive one, and
    // "25" none.
    const char *messaggio = !ok ? nonValido : v <= 0 ? nonPositivo : nullptr;
    if (!messaggio)
        return true;
    MostraInformazione(tst(messaggio));
    campo->setFocus();
    return false;
}

// Moves the rows between TestoDaStampare and the editors as the user changes tab. It needs the tab
// being left as well as the new one; the signal gives just the new one, so paginaPrecedente_
// remembers the other.
void TFinStampaTesto::PagineChange(int pagina)
{
    const bool tabella = !TestoDaStampare.isEmpty() && TestoDaStampare.front().startsWith(kSegnoTabella);
    // A table is not copied back, because ticks and drags in the column list have already changed
    // its descriptors directly.
    if (paginaPrecedente_ == kPaginaEdita && pagina != kPaginaEdita && !tabella) {
        // What was edited is what prints.
        TestoDaStampare = Testo->toPlainText().split(QLatin1Char('\n'));
    }
    if (pagina == kPaginaEdita) {
        // The cast is unchecked: it depends on costruisciEdita giving this page a QStackedLayout.
        auto *pila = static_cast<QStackedLayout *>(Pagine->widget(kPaginaEdita)->layout());
        if (tabella) {
            pila->setCurrentWidget(EditorColonne);
            riempiColonne();
            ListaColonne->setFocus();
        } else {
            pila->setCurrentWidget(EditorTesto);
            Testo->setPlainText(TestoDaStampare.join(QLatin1Char('\n')));
            // If the labels cannot be parsed, the text is still shown, in the editor's current
            // font.
            if (const std::optional<report::Font> f = fonteEtichette())
                mostraFonteMemo(Testo, *f);
            Testo->moveCursor(QTextCursor::Start);
            Testo->setFocus();
        }
    }
    paginaPrecedente_ = pagina;
}

// Lists the columns from the descriptors in rows 1 to n, taking the title from field 4 and the
// tick from field 2. The signals are blocked so that refilling cannot write back into the rows
// being read.
void TFinStampaTesto::riempiColonne()
{
    const int n = ContaColonne(TestoDaStampare);
    ListaColonne->blockSignals(true);
    ListaColonne->clear();
    // The second limit guards against a table that announces more columns than it has rows.
    for (int i = 1; i <= n && i < TestoDaStampare.size(); ++i) {
        auto *item = new QListWidgetItem(EstraiCampoDelimitato(TestoDaStampare[i], kSegnoTabella, 4));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        item->setCheckState(EstraiCampoDelimitato(TestoDaStampare[i], kSegnoTabella, 2) == QLatin1String("C") ? Qt::Checked
                                                                                                         : Qt::Unchecked);
        ListaColonne->addItem(item);
    }
    ListaColonne->blockSignals(false);
}

// Positions count from 0 in the list, so descriptor rows are one higher. A drop outside the items
// (-1), onto itself or beyond the columns changes nothing.
void TFinStampaTesto::ListaColonneDragDrop(int trascinata, int bersaglio)
{
    const int n = ContaColonne(TestoDaStampare);
    if (trascinata < 0 || bersaglio < 0 || trascinata == bersaglio || trascinata >= n || bersaglio >= n)
        return;
    // The dragged descriptor stands right before the target's, in either direction.
    const QString riga = TestoDaStampare.takeAt(trascinata + 1);
    // Removing the row shifts later ones up by one. With columns A B C D, dragging A (0) onto C
    // (2) inserts at row 2 and gives B A C D; dragging D (3) onto B (1) also inserts at row 2 and
    // gives A D B C.
    const int dove = bersaglio > trascinata ? bersaglio : bersaglio + 1;
    TestoDaStampare.insert(dove, riga);
    riempiColonne();
}

// The whole sheet in millimetres, turned with the orientation: A4 gives 210 x 297 upright and 297
// x 210 sideways.
QSizeF TFinStampaTesto::carta() const
{
    return layout_.fullRect(QPageLayout::Millimeter).size();
}

// PagineChange copies the editor's text back only when its tab is left, so a print started from
// that tab has to read the editor directly. TestoDaStampare itself is not changed.
QStringList TFinStampaTesto::TestoCorrente() const
{
    // On the "Edita" page of a plain text, what is being edited is what prints.
    const bool tabella = !TestoDaStampare.isEmpty() && TestoDaStampare.front().startsWith(kSegnoTabella);
    if (Pagine->currentIndex() == kPaginaEdita && !tabella)
        return Testo->toPlainText().split(QLatin1Char('\n'));
    return TestoDaStampare;
}

// Lays out the pages afresh on each call, from the controls and the present time, so a preview and
// a later print can carry different times.
std::vector<report::PageRecord> TFinStampaTesto::Impagina() const
{
    return ImpaginaTesto(Impostazioni(), TestoCorrente(), carta(), QDateTime::currentDateTime());
}

// Throws when the chosen printer no longer exists; StampaButtonClick shows the message and leaves
// the window open.
void TFinStampaTesto::stampaSuStampante(const std::vector<report::PageRecord> &pagine)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(stampante_);
    if (info.isNull())
        throw report::Error(tst("Nessuna stampante disponibile: scegliere \"Stampa su file PDF\""));
    QPrinter stampante(info, QPrinter::HighResolution);
    stampante.setDocName(tst("Stampa Testo"));
    stampante.setPageLayout(layout_);
    // The pages are laid out on the full sheet given by carta(), so drawing must start at the
    // paper's corner and not inside the printer's margins.
    stampante.setFullPage(true);
    report::drawPages(stampante, pagine, info.printerName());
}

// Saves the settings, lays out the pages and sends them out, in that order. An exception at any
// step shows a message and keeps the window open, so the user can correct the choice and try
// again.
void TFinStampaTesto::StampaButtonClick()
{
    // Checked before anything is saved, so a missing PDF name has no effect beyond the message.
    if (StampaSuFile->isChecked() && NomeFilePdf->text().trimmed().isEmpty()) {
        MostraInformazione(tst("Non è stato specificato il nome del file"));
        NomeFilePdf->setFocus();
        return;
    }
    try {
        ui::Hourglass attesa;
        SalvaImpostazioni();
        const std::vector<report::PageRecord> pagine = Impagina();
        if (StampaSuFile->isChecked())
            report::writePdf(pagine, NomeFilePdf->text().trimmed(), QApplication::applicationName(), QStringLiteral("Quovara"));
        else
            stampaSuStampante(pagine);
    } catch (const std::exception &e) {
        // A report::Error carries its message as a QString; the text of other exceptions is read
        // in the local encoding.
        const report::Error *r = dynamic_cast<const report::Error *>(&e);
        MostraErrore(tst("Errore durante la stampa\n(%1)").arg(r ? r->message() : QString::fromLocal8Bit(e.what())));
        return;
    }
    accept();
}

// Writes the pages to the temporary PDF, loads it and shows it. The settings file is not touched,
// so a preview does not save the user's changes.
void TFinStampaTesto::AnteprimaButtonClick()
{
    const QString file = FileAnteprima();
    try {
        if (file.isEmpty())
            throw report::Error(tst("Impossibile creare la cartella temporanea"));
        {
            // The inner block ends the wait before the preview opens, since that dialog stays up
            // until the user closes it.
            ui::Hourglass attesa;
            report::writePdf(Impagina(), file, QApplication::applicationName(), QStringLiteral("Quovara"));
        }
        // Declared inside the try block, so the preview and the document it has loaded are gone
        // before the file is removed below.
        TFinAnteprimaTesto anteprima(this);
        if (!anteprima.Carica(file))
            throw report::Error(tst("Impossibile leggere il file ") + file);
        MostraAnteprima(anteprima);
    } catch (const std::exception &e) {
        const report::Error *r = dynamic_cast<const report::Error *>(&e);
        MostraErrore(tst("Errore durante l'anteprima\n(%1)").arg(r ? r->message() : QString::fromLocal8Bit(e.what())));
    }
    // Reached after success and after an error alike, so a file written before a failure is
    // removed too.
    if (!file.isEmpty())
        QFile::remove(file);
}

// --- TFinAnteprimaTesto ---

struct TFinAnteprimaTesto::Documento {
    // Held behind a pointer, which keeps the PDF type out of the class declaration; the destructor
    // has to delete it.
    QPdfDocument pdf;
};

TFinAnteprimaTesto::TFinAnteprimaTesto(QWidget *parent) : QDialog(parent), doc_(new Documento)
{
    setWindowTitle(tst("Anteprima di stampa"));
    setWindowState(Qt::WindowMaximized);
    auto *l = new QVBoxLayout(this);
    Sfondo = new QScrollArea;
    Sfondo->setAlignment(Qt::AlignCenter);
    Sfondo->setBackgroundRole(QPalette::Dark);
    Foglio = new QLabel;
    Sfondo->setWidget(Foglio);
    l->addWidget(Sfondo, 1);
    auto *barra = new QHBoxLayout;
    ZoomIn = new QPushButton(tst("Zoom In"));
    ZoomOut = new QPushButton(tst("Zoom Out"));
    PagPrec = new QPushButton(tst("Pag. Prec."));
    PagSucc = new QPushButton(tst("Pag. Succ."));
    ZoomPag = new QPushButton(tst("Zoom Pag."));
    ChiudiButton = new QPushButton(tst("Chiudi"));
    Stato = new QLabel;
    for (QPushButton *b : {ZoomIn, ZoomOut, PagPrec, PagSucc, ZoomPag})
        barra->addWidget(b);
    barra->addWidget(Stato, 1);
    barra->addWidget(ChiudiButton);
    l->addLayout(barra);
    connect(ChiudiButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ZoomIn, &QPushButton::clicked, this, [this] { zoom_ *= 1.2, mostra(); });
    // Zooming out stops at a tenth, so repeated clicks cannot shrink the page to nothing.
    connect(ZoomOut, &QPushButton::clicked, this, [this] { zoom_ = std::max(0.1, zoom_ / 1.2), mostra(); });
    connect(PagPrec, &QPushButton::clicked, this, [this] {
        if (pagina_ > 0)
            --pagina_, mostra();
    });
    connect(PagSucc, &QPushButton::clicked, this, [this] {
        if (pagina_ + 1 < NumeroPagine())
            ++pagina_, mostra();
    });
    connect(ZoomPag, &QPushButton::clicked, this, [this] {
        const QSizeF punti = doc_->pdf.pagePointSize(pagina_);
        // The size is empty when there is no such page, and dividing by it would give no usable
        // zoom.
        if (punti.isEmpty())
            return;
        const QSize area = Sfondo->viewport()->size();
        // Takes the tighter of the two ratios and undoes the 96/72 that Immagine applies. A page
        // of 595 x 842 points in an area of 1000 x 842 pixels gives a ratio of 1, so zoom 0.75,
        // and is drawn 842 pixels high.
        zoom_ = std::min(area.width() / punti.width(), area.height() / punti.height()) * 72.0 / 96.0;
        mostra();
    });
}

TFinAnteprimaTesto::~TFinAnteprimaTesto() { delete doc_; }

// Returns false for a file that cannot be loaded and for one without pages. The zoom is kept; the
// page goes back to the first.
bool TFinAnteprimaTesto::Carica(const QString &file)
{
    if (doc_->pdf.load(file) != QPdfDocument::Error::None)
        return false;
    pagina_ = 0;
    mostra();
    return NumeroPagine() > 0;
}

int TFinAnteprimaTesto::NumeroPagine() const { return doc_->pdf.pageCount(); }

// Renders the current page at the current zoom. At zoom 1 a page of 595 x 842 points becomes about
// 793 x 1123 pixels. A page that does not exist has no size and gives a null image.
QImage TFinAnteprimaTesto::Immagine() const
{
    const QSizeF punti = doc_->pdf.pagePointSize(pagina_);
    // At zoom 1 a page shows as on a 96-dpi screen.
    const QSize dimensione = (punti * zoom_ * 96.0 / 72.0).toSize();
    if (dimensione.isEmpty())
        return {};
    // The page is transparent where nothing is drawn: on white paper.
    QImage foglio(dimensione, QImage::Format_RGB32);
    foglio.fill(Qt::white);
    QPainter pittore(&foglio);
    pittore.drawImage(0, 0, doc_->pdf.render(pagina_, dimensione));
    return foglio;
}

// Has to follow each change of page or zoom, as it redraws the sheet and updates the page count
// text and both page buttons.
void TFinAnteprimaTesto::mostra()
{
    Foglio->setPixmap(QPixmap::fromImage(Immagine()));
    // The label must take the picture's size, or the scroll area would keep the old one and cut
    // the page off after zooming in.
    Foglio->adjustSize();
    Stato->setText(tst("Pagina %1 di %2").arg(pagina_ + 1).arg(NumeroPagine()));
    PagPrec->setEnabled(pagina_ > 0);
    PagSucc->setEnabled(pagina_ + 1 < NumeroPagine());
}

// ---

void ApriStampaTesto(const QStringList &righe, const QString &cartellaProgramma, QWidget *parent)
{
    // A guarded pointer, which turns null by itself if the window is destroyed while it is open,
    // for example with its parent.
    QPointer<TFinStampaTesto> finestra;
    if (!CreaFormSeManca(finestra, cartellaProgramma, parent))
        return;
    // The rows are given before the window opens. An empty list becomes one line of four spaces,
    // so there is always a first row.
    finestra->TestoDaStampare = righe.isEmpty() ? QStringList{QStringLiteral("    ")} : righe;
    // The spaces go at the end of the first row, which leaves a leading "§" in place, so a table
    // is still recognized as one.
    if (!righe.isEmpty())
        finestra->TestoDaStampare.front() += QStringLiteral("    ");
    // Blocks until the window closes, after which it is released; the next call builds a new one.
    finestra->exec();
    LiberaForm(finestra);
}

}  // namespace cad
