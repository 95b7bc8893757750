/*
 * Runs the modeless window in which the blocks of a drawing are loaded from DXF, renamed, deleted,
 * previewed and inserted. The work on the drawing itself is done by free functions that receive
 * the shared context, while the methods here read the fields, call those functions and refresh the
 * widgets. The current row of the list is the shared state: the actions on one block take its name
 * through selezionato, and BoxBlocchiClick carries it to the rename fields and the preview. Code
 * that refills or repositions the list blocks its signals and, where the fields must follow, calls
 * BoxBlocchiClick itself afterwards. Optional callbacks link the window to its host, and most have
 * a fallback or are skipped when unset.
 */
#include "cad/shell/dialogs/finestra_blocchi.h"

#include "cad/base/cartella_temporanea.h"
#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/canvas_qt.h"
#include "cad/files/caricamento_blocchi.h"
#include "cad/shell/window/servizi_finestra.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace cad {

namespace {

// The literals hold accented letters, as in "Edit entità", so they are decoded as UTF-8 before the
// text lookup.
QString t(const char *s) { return AssegnaTesto(QString::fromUtf8(s)); }

// The values are only suggestions, since the box is editable and the callers read its text. Qt
// makes the first item added current, so a scale box starts at "0.5" until reimpostaCampi sets it
// to "1".
QComboBox *combo(QWidget *parent, std::initializer_list<const char *> voci)
{
    auto *c = new QComboBox(parent);
    c->setEditable(true);
    for (const char *v : voci)
        c->addItem(QLatin1String(v));
    return c;
}

constexpr int kTastoF10 = Qt::Key_F10;
// Serves both as the minimum size of the preview label and as the picture size used while the
// label has no usable size yet.
const QSize kAnteprimaMinima(380, 230);

}  // namespace

TFBlocchi::TFBlocchi(ContestoDisegno &ctx, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx),
      titolo_(t("Gestione blocchi"))
{
    setObjectName(QStringLiteral("FBlocchi"));
    setWindowTitle(titolo_);
    setModal(false);

    auto *riga = new QHBoxLayout(this);
    auto *sinistra = new QVBoxLayout;
    BoxBlocchi = new QListWidget(this);
    BoxBlocchi->setObjectName(QStringLiteral("BoxBlocchi"));
    BoxBlocchi->setFixedWidth(180);
    BoxBlocchi->installEventFilter(this);
    OK = new QPushButton(t("OK"), this);
    sinistra->addWidget(BoxBlocchi, 1);
    sinistra->addWidget(OK);
    riga->addLayout(sinistra);

    PageControl1 = new QTabWidget(this);
    auto *gestione = new QWidget(PageControl1);
    auto *inserisci = new QWidget(PageControl1);
    auto *visualizza = new QWidget(PageControl1);
    PageControl1->addTab(gestione, t("Gestione"));
    PageControl1->addTab(inserisci, t("Inserisci"));
    PageControl1->addTab(visualizza, t("Visualizza"));
    riga->addWidget(PageControl1, 1);
    costruisciGestione(gestione);
    costruisciInserisci(inserisci);
    costruisciVisualizza(visualizza);
    // Must follow the three page builders, because it writes to widgets of each page. It also
    // comes before the connections, so filling in the starting values triggers no handler.
    reimpostaCampi();

    connect(OK, &QPushButton::clicked, this, &TFBlocchi::OKClick);
    connect(Carica, &QPushButton::clicked, this, &TFBlocchi::CaricaClick);
    connect(SBSfogliaCarica, &QToolButton::clicked, this, &TFBlocchi::SBSfogliaCaricaClick);
    connect(BoxBlocchi, &QListWidget::currentRowChanged, this, [this] { BoxBlocchiClick(); });
    // Zooming goes through the selection handler, which looks the block up again and redraws it
    // with the slider's new value.
    connect(TBzoom, &QSlider::valueChanged, this, [this] { BoxBlocchiClick(); });
    connect(Rinomina, &QPushButton::clicked, this, &TFBlocchi::RinominaClick);
    connect(Elimina, &QPushButton::clicked, this, &TFBlocchi::EliminaClick);
    connect(Eliminatutto, &QPushButton::clicked, this, &TFBlocchi::EliminatuttoClick);
    connect(Inserisci, &QPushButton::clicked, this, &TFBlocchi::InserisciClick);
    connect(InsGraf, &QPushButton::clicked, this, &TFBlocchi::InsGrafClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFBlocchi::PageControl1Changing);
    connect(FileEnt, &QPushButton::clicked, this, &TFBlocchi::FileEntClick);
    connect(EditaEnt, &QPushButton::clicked, this, &TFBlocchi::EditaEntClick);
    // Leaving the rename group for another control of the window empties it, so that a name typed
    // there and left is not applied later; going to the drawing and back keeps it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *prima, QWidget *dopo) {
        // Qt passes a null pointer when the focus comes from or goes to outside the application,
        // and that case is ignored. The Rinomina button is inside the group, so clicking it does
        // not count as leaving and the typed text is still there for RinominaClick.
        if (prima && dopo && GBRinomina->isAncestorOf(prima) && isAncestorOf(dopo) && !GBRinomina->isAncestorOf(dopo))
            GBRinominaExit();
    });
}

TFBlocchi::~TFBlocchi() = default;

void TFBlocchi::costruisciGestione(QWidget *pagina)
{
    auto *colonna = new QVBoxLayout(pagina);
    auto *carica = new QGroupBox(t("Carica blocco da file"), pagina);
    auto *g = new QGridLayout(carica);
    g->addWidget(new QLabel(t("File DXF da trasformare in blocco:"), carica), 0, 0, 1, 2);
    FileBlk = new QLineEdit(carica);
    SBSfogliaCarica = new QToolButton(carica);
    SBSfogliaCarica->setText(QStringLiteral("..."));
    SBSfogliaCarica->setToolTip(t("Sfoglia - Ricerca del file"));
    g->addWidget(FileBlk, 1, 0);
    g->addWidget(SBSfogliaCarica, 1, 1);
    g->addWidget(new QLabel(t("Assegnare un nome al nuovo blocco da caricare:"), carica), 2, 0, 1, 2);
    NomeBlk = new QLineEdit(carica);
    Carica = new QPushButton(t("Carica"), carica);
    g->addWidget(NomeBlk, 3, 0);
    g->addWidget(Carica, 3, 1);
    colonna->addWidget(carica);

    GBRinomina = new QGroupBox(t("Cambia nome\\descrizione"), pagina);
    auto *f = new QGridLayout(GBRinomina);
    RinominaBlk = new QLineEdit(GBRinomina);
    BlDesc = new QLineEdit(GBRinomina);
    Rinomina = new QPushButton(t("Aggiorna"), GBRinomina);
    f->addWidget(new QLabel(t("Nome blocco:"), GBRinomina), 0, 0);
    f->addWidget(RinominaBlk, 0, 1);
    f->addWidget(new QLabel(t("Descrizione:"), GBRinomina), 1, 0);
    f->addWidget(BlDesc, 1, 1);
    f->addWidget(Rinomina, 1, 2);
    colonna->addWidget(GBRinomina);

    auto *cancella = new QGroupBox(t("Cancella"), pagina);
    auto *c = new QGridLayout(cancella);
    Elimina = new QPushButton(t("Elimina"), cancella);
    Eliminatutto = new QPushButton(t("Elimina tutto"), cancella);
    c->addWidget(new QLabel(t("Elimina il blocco selezionato"), cancella), 0, 0);
    c->addWidget(Elimina, 0, 1);
    c->addWidget(new QLabel(t("Elimina tutti i blocchi non utilizzati"), cancella), 1, 0);
    c->addWidget(Eliminatutto, 1, 1);
    c->setColumnStretch(0, 1);
    colonna->addWidget(cancella);

    // The diagnostic listings, shown by F10 on the list.
    auto *elenchi = new QHBoxLayout;
    FileEnt = new QPushButton(t("Edit blocchi"), pagina);
    EditaEnt = new QPushButton(t("Edit entità"), pagina);
    // Hidden explicitly, which is the state the F10 handler reads with isHidden to decide whether
    // to show or hide the pair.
    FileEnt->hide();
    EditaEnt->hide();
    elenchi->addWidget(FileEnt);
    elenchi->addWidget(EditaEnt);
    elenchi->addStretch(1);
    colonna->addLayout(elenchi);
    colonna->addStretch(1);
}

void TFBlocchi::costruisciInserisci(QWidget *pagina)
{
    auto *g = new QGridLayout(pagina);
    // North first in the labels, as the surveyors' X (north) and Y (east) read.
    auto *punto = new QGroupBox(t("Punto di inserimento blocco"), pagina);
    auto *fp = new QFormLayout(punto);
    PIE = combo(punto, {"0"});
    PIN = combo(punto, {"0"});
    PIQ = combo(punto, {"0"});
    fp->addRow(t("Coordinata nord blocco:"), PIN);
    fp->addRow(t("Coordinata est blocco:"), PIE);
    fp->addRow(t("Coordinata quota blocco:"), PIQ);
    g->addWidget(punto, 0, 0);

    auto *scala = new QGroupBox(t("Scala blocco"), pagina);
    auto *fs = new QFormLayout(scala);
    FSX = combo(scala, {"0.5", "1", "2", "10"});
    FSY = combo(scala, {"0.5", "1", "2", "10"});
    FSZ = combo(scala, {"0.5", "1", "2", "10"});
    // The names cross here: the label's X (north) belongs to FSY and its Y (east) to FSX, matching
    // PIN for north and PIE for east. With 2 typed at X (north) and 1 at Y (east), Parametri
    // passes "1" first and "2" second. Swapping the rows to make the letters agree would exchange
    // the two scales.
    fs->addRow(t("Fattore scala X (nord):"), FSY);
    fs->addRow(t("Fattore scala Y (est):"), FSX);
    fs->addRow(t("Fattore scala Z (quota):"), FSZ);
    g->addWidget(scala, 0, 1);

    auto *rotazione = new QGroupBox(t("Rotazione"), pagina);
    auto *fr = new QFormLayout(rotazione);
    AROT = combo(rotazione, {"0", "100", "200", "300", "90", "180", "270"});
    fr->addRow(t("Angolo di rotazione: "), AROT);
    g->addWidget(rotazione, 1, 0);

    auto *pulsanti = new QVBoxLayout;
    Inserisci = new QPushButton(t("Inserisci manualmente"), pagina);
    InsGraf = new QPushButton(t("Inserisci graficamente"), pagina);
    pulsanti->addWidget(Inserisci);
    pulsanti->addWidget(InsGraf);
    g->addLayout(pulsanti, 1, 1);
    g->setRowStretch(2, 1);
}

void TFBlocchi::costruisciVisualizza(QWidget *pagina)
{
    auto *colonna = new QVBoxLayout(pagina);
    IMGAnteprima = new QLabel(pagina);
    IMGAnteprima->setObjectName(QStringLiteral("IMGAnteprima"));
    IMGAnteprima->setMinimumSize(kAnteprimaMinima);
    // The picture drawn at the label's size must not make the label grow.
    IMGAnteprima->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    IMGAnteprima->setFrameShape(QFrame::Box);
    IMGAnteprima->setAlignment(Qt::AlignCenter);
    // The filter watches for resizes, since the picture is drawn for one exact size and has to be
    // made again when the label changes.
    IMGAnteprima->installEventFilter(this);
    PanelloAnteprima = new QLabel(pagina);
    PanDatiBl = new QLabel(pagina);
    for (QLabel *l : {PanelloAnteprima, PanDatiBl}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumHeight(20);
    }
    TBzoom = new QSlider(Qt::Horizontal, pagina);
    TBzoom->setRange(0, 100);
    TBzoom->setValue(50);
    TBzoom->setTickPosition(QSlider::TicksBelow);
    TBzoom->setTickInterval(10);
    colonna->addWidget(IMGAnteprima, 1);
    colonna->addWidget(PanelloAnteprima);
    colonna->addWidget(PanDatiBl);
    colonna->addWidget(TBzoom);
}

// Restores the starting values without touching the list, its selection or the zoom.
// ApriGestioneBlocchi calls it only when there are no blocks, so otherwise the insertion values
// typed earlier survive closing and reopening the window.
void TFBlocchi::reimpostaCampi()
{
    for (QLineEdit *e : {FileBlk, BlDesc, RinominaBlk})
        e->clear();
    PanDatiBl->clear();
    PanelloAnteprima->clear();
    NomeBlk->setText(t("Blocco"));
    setWindowTitle(titolo_);
    for (QComboBox *c : {PIE, PIN, PIQ})
        c->setCurrentText(QStringLiteral("0"));
    for (QComboBox *c : {FSX, FSY, FSZ})
        c->setCurrentText(QStringLiteral("1"));
    AROT->setCurrentText(QStringLiteral("0"));
}

// Refilling drops the current row, and the blocked signals keep BoxBlocchiClick from running on a
// half-filled list. Each caller therefore has to choose a row or call BoxBlocchiClick afterwards.
void TFBlocchi::AggiornaElencoBlocchi()
{
    const QSignalBlocker blocco(BoxBlocchi);
    BoxBlocchi->clear();
    BoxBlocchi->addItems(ElencoBlocchi(ctx_));
}

void TFBlocchi::ApriGestioneBlocchi(int pagina)
{
    titolo_ = t("Gestione blocchi");
    // Read before the refill, which would reset it to -1. It is a position and not a name: row 5
    // remembered with only 4 blocks left falls back to row 0, and an empty list gets -1.
    const int ricordato = BoxBlocchi->currentRow();
    AggiornaElencoBlocchi();
    {
        const QSignalBlocker blocco(BoxBlocchi);
        if (ricordato < 0 || ricordato >= BoxBlocchi->count())
            BoxBlocchi->setCurrentRow(BoxBlocchi->count() > 0 ? 0 : -1);
        else
            BoxBlocchi->setCurrentRow(ricordato);
    }
    BoxBlocchiClick();
    // With an empty list BoxBlocchiClick replaces only the picture and returns, so the title,
    // texts and fields of the last block shown are cleared here.
    if (BoxBlocchi->count() == 0)
        reimpostaCampi();
    PageControl1->setCurrentIndex(pagina);
    show();
    raise();
    activateWindow();
}

// The window is only hidden, so its fields and selection are still there at the next opening.
void TFBlocchi::OKClick() { hide(); }

// Returns the name of the block to act on, trimmed and in upper case. An empty result means the
// message has already been shown, so callers just return. With no current row, a single block in
// the list is taken as the choice, while with none or several the user is told to select one.
QString TFBlocchi::selezionato(const char *messaggio)
{
    if (BoxBlocchi->currentRow() < 0 || BoxBlocchi->currentRow() >= BoxBlocchi->count()) {
        if (BoxBlocchi->count() == 1) {
            // Chosen for the action, not clicked: the fields typed stay as they are.
            const QSignalBlocker blocco(BoxBlocchi);
            BoxBlocchi->setCurrentRow(0);
        } else {
            MostraInformazione(t(messaggio));
            return {};
        }
    }
    const QString nome = Maiuscolo(TogliSpazi(BoxBlocchi->currentItem()->text()));
    if (nome.isEmpty())
        MostraInformazione(t(messaggio));
    return nome;
}

// Brings the rename fields and the preview in line with the current row, taking the first row if
// none is current. Called directly by the methods that have changed the list with its signals
// blocked.
void TFBlocchi::BoxBlocchiClick()
{
    // Drawn first with no name, so that the early return for an empty list does not leave the
    // previous block's picture on show.
    DisegnaAnteprimaBlocco(QString());
    if (BoxBlocchi->currentRow() < 0 || BoxBlocchi->currentRow() >= BoxBlocchi->count()) {
        if (BoxBlocchi->count() == 0)
            return;
        // Without the blocker, setting the row would emit currentRowChanged and enter this same
        // method again.
        const QSignalBlocker blocco(BoxBlocchi);
        BoxBlocchi->setCurrentRow(0);
    }
    const QString nome = Maiuscolo(TogliSpazi(BoxBlocchi->currentItem()->text()));
    RinominaBlk->setText(nome);
    // A negative index means the list shows a name with no definition, and the description is then
    // left empty. The index is handed on to the preview together with the name.
    const int testa = CercaDefinizioneBlocco(ctx_.ListaBlocchi, nome);
    BlDesc->setText(testa >= 0 ? ctx_.ListaBlocchi[testa]->Descrizione : QString());
    DisegnaAnteprimaBlocco(nome, testa);
}

void TFBlocchi::GBRinominaExit()
{
    RinominaBlk->clear();
    BlDesc->clear();
}

// Moving the slider to the middle redraws the preview through valueChanged. If it is already at
// 50, Qt emits nothing and no redraw takes place.
void TFBlocchi::PageControl1Changing() { TBzoom->setValue(50); }

void TFBlocchi::DisegnaAnteprimaBlocco(const QString &nome, int testa)
{
    QSize dimensione = IMGAnteprima->contentsRect().size();
    // Before the layout has run the label can be tiny. Under 190 pixels wide or 115 high the full
    // minimum is used instead, so a label of 180 by 300 gets a picture of 380 by 230.
    if (dimensione.width() < kAnteprimaMinima.width() / 2 || dimensione.height() < kAnteprimaMinima.height() / 2)
        dimensione = kAnteprimaMinima;
    QImage immagine(dimensione, QImage::Format_RGB32);
    AnteprimaBlocco a;
    {
        // The inner scope destroys the canvas before the image is converted, so nothing is still
        // attached to the image when it is read.
        CanvasQt canvas(immagine);
        // The cad:: prefix is required, because the member of the same name hides the free
        // function. The slider's value goes with its maximum, so the zoom is read as a position
        // within the range.
        a = cad::DisegnaAnteprimaBlocco(ctx_, canvas, nome, testa, TBzoom->value(), TBzoom->maximum());
    }
    IMGAnteprima->setPixmap(QPixmap::fromImage(immagine));
    // The picture has been replaced by now, but the title and the two text lines keep their
    // contents when no block was found.
    if (!a.Trovata)
        return;
    setWindowTitle(titolo_ + QStringLiteral(" - ") + TogliSpazi(nome));
    PanelloAnteprima->setText(a.Descrizione);
    PanDatiBl->setText(a.Dati);
}

void TFBlocchi::CaricaClick()
{
    // On failure the list and the typed fields stay as they are, ready for another try.
    if (!CaricaBloccoDaFile(ctx_, NomeBlk->text(), FileBlk->text()))
        return;
    // Normalised in the same way as in selezionato, to find the new row. MatchFixedString compares
    // whole texts without regard to case.
    const QString nome = Maiuscolo(TogliSpazi(NomeBlk->text()));
    AggiornaElencoBlocchi();
    if (AggiornaElenchi)
        AggiornaElenchi();
    const QList<QListWidgetItem *> trovati = BoxBlocchi->findItems(nome, Qt::MatchFixedString);
    {
        const QSignalBlocker blocco(BoxBlocchi);
        // If the name is not in the list the row becomes -1, and BoxBlocchiClick then falls back
        // to the first block.
        BoxBlocchi->setCurrentRow(trovati.isEmpty() ? -1 : BoxBlocchi->row(trovati.front()));
    }
    BoxBlocchiClick();
}

void TFBlocchi::SBSfogliaCaricaClick()
{
    // The first search starts in the program folder and later ones in the folder of the last file
    // chosen. Cancelling the dialog leaves both the file and the name untouched.
    if (cartellaFile_.isEmpty())
        cartellaFile_ = ctx_.Cartelle.BinPath;
    const QString titolo = t("Apri");
    const QString filtro = t("File DXF (*.DXF *.dxf);;Tutti i file (*)");
    const QString file = ScegliFile ? ScegliFile(titolo, filtro, cartellaFile_)
                                    : QFileDialog::getOpenFileName(this, titolo, cartellaFile_, filtro);
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    cartellaFile_ = info.absolutePath();
    FileBlk->setText(info.absoluteFilePath());
    // Only the last extension is removed, so "casa.v2.dxf" proposes the name "casa.v2".
    NomeBlk->setText(info.completeBaseName());
}

void TFBlocchi::RinominaClick()
{
    const QString vecchio = selezionato("Attenzione! Nessun blocco selezionato per la rinomina");
    if (vecchio.isEmpty())
        return;
    // Read after selezionato, which may itself have set the row, and before the refill, which
    // loses it. The row is restored with signals blocked, so the name and description just typed
    // remain in the fields.
    const int riga = BoxBlocchi->currentRow();
    if (!RinominaBlocco(ctx_, vecchio, RinominaBlk->text(), BlDesc->text()))
        return;
    AggiornaElencoBlocchi();
    const QSignalBlocker blocco(BoxBlocchi);
    BoxBlocchi->setCurrentRow(riga);
}

void TFBlocchi::EliminaClick()
{
    const QString nome = selezionato("Attenzione! Nessun blocco selezionato da eliminare");
    if (nome.isEmpty() || !EliminaBlocco(ctx_, nome))
        return;
    AggiornaElencoBlocchi();
    // The refill left no current row, so this selects and shows the first of the remaining blocks,
    // if there are any.
    BoxBlocchiClick();
}

void TFBlocchi::EliminatuttoClick()
{
    if (BoxBlocchi->count() == 0)
        return;
    EliminaBlocchiNonUtilizzati(ctx_);
    AggiornaElencoBlocchi();
    BoxBlocchiClick();
}

// Reads the boxes as they are at the moment of the call, in the order X, Y, Z and rotation.
ParametriBlocco TFBlocchi::Parametri() const
{
    return LeggiParametriBlocco(ctx_, FSX->currentText(), FSY->currentText(), FSZ->currentText(), AROT->currentText());
}

void TFBlocchi::InserisciClick()
{
    const QString nome = selezionato("Attenzione! Nessun blocco selezionato");
    if (nome.isEmpty())
        return;
    const Punto3D punto = LeggiPuntoBlocco(ctx_, PIE->currentText(), PIN->currentText(), PIQ->currentText());
    // Stays -1 unless the insertion runs and succeeds. The lambda writes it by reference and it is
    // read right after Disegna, so Disegna must run the function it receives before returning, not
    // store it for later.
    int indice = -1;
    const auto inserisci = [&](Bersaglio *b) { indice = InserisciBloccoDigitato(ctx_, b, nome, punto, Parametri()); };
    // Disegna supplies the target to draw on. Without it the insertion still runs, with a null
    // target.
    if (Disegna)
        Disegna([&](Bersaglio &b) { inserisci(&b); });
    else
        inserisci(nullptr);
    if (indice < 0)
        return;
    // Recorded only after a successful insertion, and before DopoInserimento so that the callback
    // can already read it.
    UltimoBlocco = nome;
    if (DopoInserimento)
        DopoInserimento();
}

void TFBlocchi::InsGrafClick()
{
    const QString nome = selezionato("Attenzione! Nessun blocco selezionato");
    if (nome.isEmpty())
        return;
    // Checked while the window is still open, so that a missing definition leaves it in place with
    // the message instead of starting the graphic insertion.
    if (CercaDefinizioneBlocco(ctx_.ListaBlocchi, nome) < 0) {
        MostraInformazione(t("Attenzione! Il blocco non è stato definito: %1").arg(nome));
        return;
    }
    // The window gets out of the way before the host starts, since the point is then chosen in the
    // drawing.
    hide();
    UltimoBlocco = nome;
    if (AvviaInserimentoGrafico)
        AvviaInserimentoGrafico(nome);
}

// Writes the records as text to a private temporary file and opens it, through ApriElenco if set
// and otherwise in the text editor. An empty path means the file could not be written, and the
// reason in errore is shown.
void TFBlocchi::scriviElenco(const ListaRecord &lista, const char *nomeFile)
{
    QString errore;
    const QString file = ScriviFileTemporaneoPrivato(QLatin1String(nomeFile), TestoElencoEntita(lista), errore);
    if (file.isEmpty()) {
        MostraInformazione(errore);
        return;
    }
    if (ApriElenco)
        ApriElenco(file);
    else
        ApriInBloccoNote(file, QFileInfo(file).absolutePath());
}

void TFBlocchi::FileEntClick() { scriviElenco(ctx_.ListaBlocchi, "LstBlock.Txt"); }

void TFBlocchi::EditaEntClick() { scriviElenco(ctx_.ListaEntita, "LstEnt.Txt"); }

bool TFBlocchi::eventFilter(QObject *o, QEvent *e)
{
    if (o == BoxBlocchi && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(e)->key() == kTastoF10) {
        // isHidden reports the button's own flag even when another tab is in front. isVisible
        // would be false there, and F10 could then never hide the buttons. The state of FileEnt
        // decides for both.
        const bool visibili = FileEnt->isHidden();
        FileEnt->setVisible(visibili);
        EditaEnt->setVisible(visibili);
        return true;
    }
    // F10 is also the key of the menu bar: its press goes no further either.
    if (o == BoxBlocchi && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == kTastoF10)
        return true;
    // Redraws only while the window is visible and has blocks. The event is not consumed, so the
    // label still handles its own resize.
    if (o == IMGAnteprima && e->type() == QEvent::Resize && isVisible() && BoxBlocchi->count() > 0)
        BoxBlocchiClick();
    return QDialog::eventFilter(o, e);
}

}  // namespace cad
