/*
 * Shows a document in a rich text editor with a small formatting bar, and prints it or exports it
 * to PDF. Apri loads the file into documento_, and Toc1 edits the text document inside it, so
 * printing and export see each change without any copying back. Toolbar actions build a partial
 * character format and merge it at the cursor. In the other direction AggiornaBarra reads the
 * format at the cursor and sets the controls, with signals blocked so that showing a format does
 * not apply it. The function that prints is shared by all the windows and can be replaced.
 */
#include "certificates/documents/ui/editor_form.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/ui/stile_carattere.h"
#include "common/messages.h"
#include "platform/os/program_settings.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/units.h"
#include "project/document/nomi_uscita.h"
#include "project/document/visualizza_stampa.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One entry of the colour menu: the name shown and its colour, with red in the lowest byte.
struct VoceColore {
    const char *nome;
    unsigned valore;  // 0x00BBGGRR
};

// The names are UTF-8 and are read back with fromUtf8 when the menu is built.
constexpr VoceColore kColori[] = {
    {"Nero", 0},           {"Marrone", 128},       {"Verde", 32768},         {"Verde oliva", 32896},
    {"Blu scuro", 8388608}, {"Viola", 8388736},    {"Verde azzuro", 8421376}, {"Grigio", 8421504},
    {"Argento", 12632256}, {"Rosso", 255},         {"Verde limone", 65280},  {"Giallo", 65535},
    {"Blu", 16711680},     {"Fucsia", 16711935},   {"Celeste", 16776960},    {"Bianco", 16777215},
};

// Only the sizes offered in the list; another whole number can be typed.
constexpr int kDimensioni[] = {4, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 30, 36, 72};

// Takes the bytes from the lowest up as red, green and blue: 128 is 0x000080 and gives (128, 0,
// 0), while 8388608 is 0x800000 and gives (0, 0, 128).
QColor ColoreDiValore(unsigned v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QIcon IconaColore(const QColor &c)
{
    QPixmap p(14, 14);
    p.fill(c);
    // The outline keeps a light colour such as white visible on the menu. The pen adds a pixel to
    // the right and below, so 13 covers the 14 pixel square. The temporary painter ends with this
    // statement, before the icon is made.
    QPainter(&p).drawRect(0, 0, 13, 13);
    return QIcon(p);
}

// Four lines of text aligned as the button aligns.
QIcon IconaAllineamento(Qt::Alignment a)
{
    QPixmap p(18, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 2));
    const int lunghezze[4] = {14, 9, 14, 7};
    for (int i = 0; i < 4; ++i) {
        const int l = lunghezze[i];
        // For the line of length 9, centred starts at (18 - 9) / 2 = 4, right at 16 - 9 = 7 and
        // left at 2.
        const int x = a & Qt::AlignHCenter ? (18 - l) / 2 : a & Qt::AlignRight ? 16 - l : 2;
        g.drawLine(x, 2 + i * 4, x + l, 2 + i * 4);
    }
    return QIcon(p);
}

// The print function in force for the whole program. It starts empty, which Stampa takes as the
// request for the print dialog.
TEditorForm::Stampante &StampanteInstallata()
{
    static TEditorForm::Stampante stampante;
    return stampante;
}

// Returns false without printing when the user cancels the dialog, otherwise what the document's
// print returns.
bool StampaConDialogo(richtext::Document &documento, QWidget *finestra)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialogo(&printer, finestra);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    return documento.print(printer);
}

} // namespace

TEditorForm::TEditorForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Editor"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("EditorForm"));

    Toc1 = new QTextEdit(this);
    Toc1->setObjectName(QStringLiteral("Toc1"));
    // The editor works on the text document owned by documento_, not on a copy: what is typed here
    // is what CreaPDF and Stampa put out.
    Toc1->setDocument(&documento_.textDocument());
    Toc1->setAcceptRichText(true);
    // The text wraps as on the page.
    const int larghezza = int(richtext::twipsToLayout(documento_.page().width));
    Toc1->setLineWrapMode(QTextEdit::FixedPixelWidth);
    Toc1->setLineWrapColumnOrWidth(larghezza);
    Toc1->setMinimumWidth(larghezza + 40);
    Toc1->setMinimumHeight(520);
    // Sends the key presses of the text through eventFilter, which handles Enter itself.
    Toc1->installEventFilter(this);

    btnGrassetto = PulsanteStile(QStringLiteral("G"), QStringLiteral("Grassetto"), StileGrassetto);
    QFont f = btnGrassetto->font();
    f.setBold(true);
    btnGrassetto->setFont(f);
    btnCorsivo = PulsanteStile(QStringLiteral("C"), QStringLiteral("Corsivo"), StileCorsivo);
    f = btnCorsivo->font();
    f.setItalic(true);
    btnCorsivo->setFont(f);
    btnSottolineato = PulsanteStile(QStringLiteral("S"), QStringLiteral("Sottolineato"), StileSottolineato);
    f = btnSottolineato->font();
    f.setUnderline(true);
    btnSottolineato->setFont(f);

    btnSinistra = PulsanteAllineamento(0, Qt::AlignLeft, QStringLiteral("Allinea a sinistra"));
    btnCentro = PulsanteAllineamento(1, Qt::AlignHCenter, QStringLiteral("Centra"));
    btnDestra = PulsanteAllineamento(2, Qt::AlignRight, QStringLiteral("Allinea a destra"));

    btnColore = new QToolButton(this);
    btnColore->setObjectName(QStringLiteral("btnColore"));
    btnColore->setText(QStringLiteral("Colore"));
    btnColore->setToolTip(QStringLiteral("Colore del testo"));
    // A click opens the menu at once; the button has no action of its own.
    btnColore->setPopupMode(QToolButton::InstantPopup);
    btnColore->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *menu = new QMenu(btnColore);
    for (const VoceColore &v : kColori) {
        QAction *a = menu->addAction(IconaColore(ColoreDiValore(v.valore)), QString::fromUtf8(v.nome));
        a->setData(v.valore);
        connect(a, &QAction::triggered, this, [this, valore = v.valore] {
            // Only the foreground is set, so merging it leaves font, size and style of the text as
            // they are.
            QTextCharFormat c;
            c.setForeground(ColoreDiValore(valore));
            ApplicaFormato(c);
        });
    }
    btnColore->setMenu(menu);

    cbCarattere = new QFontComboBox(this);
    cbCarattere->setObjectName(QStringLiteral("cbCarattere"));
    // This signal also fires when the font is set from code, which is why AggiornaBarra blocks it
    // while showing the font at the cursor.
    connect(cbCarattere, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        QTextCharFormat c;
        c.setFontFamilies({richtext::cleanFontName(font.family())});
        ApplicaFormato(c);
    });

    cbDimensione = new QComboBox(this);
    cbDimensione->setObjectName(QStringLiteral("cbDimensione"));
    cbDimensione->setEditable(true);
    // A typed size is applied but not added to the list.
    cbDimensione->setInsertPolicy(QComboBox::NoInsert);
    for (int d : kDimensioni)
        cbDimensione->addItem(QString::number(d));
    cbDimensione->setMinimumContentsLength(3);
    cbDimensione->lineEdit()->installEventFilter(this);
    // Applied at each keystroke: typing 12 sets size 1 and then 12. The signal comes from the
    // user's typing only, not from text set by code; a choice from the list arrives through
    // textActivated.
    connect(cbDimensione->lineEdit(), &QLineEdit::textEdited, this, &TEditorForm::ApplicaDimensione);
    connect(cbDimensione, &QComboBox::textActivated, this, &TEditorForm::ApplicaDimensione);

    btnPDF = new QPushButton(QStringLiteral("PDF"), this);
    btnPDF->setObjectName(QStringLiteral("btnPDF"));
    // Like the other two command buttons, not auto-default, so that Enter elsewhere in the window
    // does not press it.
    btnPDF->setAutoDefault(false);
    connect(btnPDF, &QPushButton::clicked, this, &TEditorForm::CreaPDF);
    btnStampa = new QPushButton(QStringLiteral("Stampa"), this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnStampa->setAutoDefault(false);
    connect(btnStampa, &QPushButton::clicked, this, &TEditorForm::Stampa);
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setAutoDefault(false);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto *barra = new QHBoxLayout;
    barra->setSpacing(2);
    barra->addWidget(btnGrassetto);
    barra->addWidget(btnCorsivo);
    barra->addWidget(btnSottolineato);
    barra->addSpacing(10);
    barra->addWidget(btnSinistra);
    barra->addWidget(btnCentro);
    barra->addWidget(btnDestra);
    barra->addSpacing(10);
    barra->addWidget(btnColore);
    barra->addWidget(cbCarattere);
    barra->addWidget(cbDimensione);
    barra->addStretch();
    barra->addWidget(btnPDF);
    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    comandi->addWidget(btnStampa);
    comandi->addWidget(btnChiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Toc1, 1);
    layout->addLayout(barra);
    layout->addLayout(comandi);
    // Keeps the window at the size the layout asks for: the user cannot resize it, and it follows
    // when Apri changes the minimum width of the text.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected last, because AggiornaBarra uses the controls created above. The third signal
    // covers a format that changes while the cursor stays still, such as a new colour on a
    // selection.
    connect(Toc1, &QTextEdit::cursorPositionChanged, this, &TEditorForm::AggiornaBarra);
    connect(Toc1, &QTextEdit::selectionChanged, this, &TEditorForm::AggiornaBarra);
    connect(Toc1, &QTextEdit::currentCharFormatChanged, this, &TEditorForm::AggiornaBarra);
}

// Makes a button that switches one style. A checkable button has already changed state when
// clicked arrives, so the state is noted at pressed and its opposite applied: a button that was up
// stores false and applies true. The three buttons can share lTempDown because each press
// overwrites it before its own click.
QToolButton *TEditorForm::PulsanteStile(const QString &testo, const QString &suggerimento, int stile)
{
    auto *b = new QToolButton(this);
    b->setText(testo);
    b->setToolTip(suggerimento);
    b->setCheckable(true);
    b->setMinimumWidth(26);
    connect(b, &QToolButton::pressed, this, [this, b] { lTempDown = b->isChecked(); });
    connect(b, &QToolButton::clicked, this, [this, stile] { ApplicaStileCarattere(stile, !lTempDown); });
    return b;
}

QToolButton *TEditorForm::PulsanteAllineamento(int, Qt::Alignment allineamento, const QString &suggerimento)
{
    auto *b = new QToolButton(this);
    b->setIcon(IconaAllineamento(allineamento));
    b->setToolTip(suggerimento);
    b->setCheckable(true);
    // Clicking the button already down would lift it; ApplicaAllineamento ends in AggiornaBarra,
    // which checks the button of the actual alignment again.
    connect(b, &QToolButton::clicked, this, [this, allineamento] { ApplicaAllineamento(allineamento); });
    return b;
}

// Reads the whole file into memory and loads it as RTF or HTML. Each failure shows a message and
// returns false; cFileName holds the new name even then.
bool TEditorForm::Apri(const QString &file)
{
    cFileName = file;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        MostraMessaggioErrore(QStringLiteral("Errore durante l'apertura ") + file);
        return false;
    }
    const QByteArray dati = f.readAll();
    // The content decides the format, not the file extension.
    if (richtext::looksLikeRtf(dati)) {
        if (!documento_.loadRtf(dati)) {
            MostraMessaggioErrore(QStringLiteral("Errore durante l'apertura ") + file);
            return false;
        }
    } else {
        // The encoding comes from a byte order mark or from the charset declared in the HTML; when
        // that gives no usable decoder, the bytes are read as UTF-8.
        QStringDecoder decoder = QStringDecoder::decoderForHtml(dati);
        documento_.loadHtml(decoder.isValid() ? decoder.decode(dati) : QString::fromUtf8(dati));
    }
    // The constructor measured the page of the still empty document. The loaded one may have
    // another width, so the wrapping is set again.
    const int larghezza = int(richtext::twipsToLayout(documento_.page().width));
    Toc1->setLineWrapColumnOrWidth(larghezza);
    Toc1->setMinimumWidth(larghezza + 40);
    Toc1->moveCursor(QTextCursor::Start);
    // Called directly because a cursor that is already at the start does not move and may send no
    // signal.
    AggiornaBarra();
    return true;
}

// Changes only the properties set in the format: on the selection if there is one, otherwise for
// the text typed next.
void TEditorForm::ApplicaFormato(const QTextCharFormat &formato)
{
    Toc1->mergeCurrentCharFormat(formato);
}

// Switching off sets an explicit normal value, since a property left out of the format would leave
// the text unchanged when merged. A style other than the three gives an empty format, which alters
// nothing.
void TEditorForm::ApplicaStileCarattere(int stile, bool attivo)
{
    QTextCharFormat c;
    if (stile == StileGrassetto)
        c.setFontWeight(attivo ? QFont::Bold : QFont::Normal);
    else if (stile == StileCorsivo)
        c.setFontItalic(attivo);
    else if (stile == StileSottolineato)
        c.setFontUnderline(attivo);
    ApplicaFormato(c);
    AggiornaBarra();
}

void TEditorForm::ApplicaAllineamento(Qt::Alignment allineamento)
{
    // Without AlignAbsolute, Qt swaps left and right in right-to-left text. Centring has no side,
    // so it goes without the flag.
    Toc1->setAlignment(allineamento | (allineamento & Qt::AlignHCenter ? Qt::Alignment() : Qt::AlignAbsolute));
    AggiornaBarra();
}

void TEditorForm::ApplicaDimensione(const QString &testo)
{
    // An empty or zero size changes nothing: no character has a size of 0.
    const int punti = testo.trimmed().toInt();
    // toInt also gives 0 for text that is not a whole number, so that is ignored here as well. The
    // field can thus be emptied before a new size is typed.
    if (punti <= 0)
        return;
    QTextCharFormat c;
    c.setFontPointSize(punti);
    ApplicaFormato(c);
}

// Returning true swallows the key, so the watched control never sees it; whatever is not handled
// goes on to the base class.
bool TEditorForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Toc1 && event->type() == QEvent::KeyPress) {
        // A new paragraph does not repeat the page break of the one it comes from.
        const auto *k = static_cast<QKeyEvent *>(event);
        // Shift+Enter is left to QTextEdit, which makes a line break inside the same paragraph.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            QTextCursor c = Toc1->textCursor();
            QTextBlockFormat f = c.blockFormat();
            f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            c.insertBlock(f);
            Toc1->setTextCursor(c);
            // The paragraph is already inserted; letting the event through would add a second one.
            return true;
        }
    }
    if (watched == cbDimensione->lineEdit() && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        // isDigit alone accepts the digits of other scripts too, so the code is also limited to
        // ASCII.
        const bool cifra = k->text().size() == 1 && k->text()[0].isDigit() && k->text()[0].unicode() < 0x80;
        // Besides digits only these keys pass. Enter, Delete and the arrows are swallowed too, so
        // a typed size takes effect through textEdited and not through Enter.
        const bool ammesso = cifra || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab
                             || k->key() == Qt::Key_Escape;
        if (!ammesso)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Leaves down only the button given. setChecked does not send clicked, so the alignment is not
// applied again.
void TEditorForm::MostraAllineamento(QToolButton *giu)
{
    for (QToolButton *b : {btnSinistra, btnCentro, btnDestra})
        b->setChecked(b == giu);
}

// Brings the toolbar in line with the text at the cursor or in the selection.
void TEditorForm::AggiornaBarra()
{
    // Without the blockers, showing the font would send currentFontChanged and apply that one font
    // to the whole selection. The buttons need none, as they act on clicked, which setChecked does
    // not send.
    const QSignalBlocker bloccaCarattere(cbCarattere);
    const QSignalBlocker bloccaDimensione(cbDimensione);
    const QSignalBlocker bloccaTesto(cbDimensione->lineEdit());
    const QTextCursor cursore = Toc1->textCursor();
    QTextCharFormat mostrato;
    if (cursore.hasSelection()) {
        // From the first character on while the style stays that of the first: what shows is
        // the last one read, the first that differs or the last of the selection.
        QTextCursor c(Toc1->document());
        const int inizio = cursore.selectionStart();
        const int fine = cursore.selectionEnd();
        int primo = -1;
        for (int p = inizio; p < fine; ++p) {
            // A cursor reports the format of the character before it, so the character at p is
            // read from p + 1: a selection from 3 to 6 is read at 4, 5 and 6.
            c.setPosition(p + 1);
            mostrato = richtext::textFormat(c.charFormat());
            // Only the style is compared; a change of font, size or colour does not stop the loop.
            // For bold, bold, plain it stops at the third character, and the bold button shows up.
            const int stile = StileCarattere(mostrato);
            if (primo < 0)
                primo = stile;
            else if (stile != primo)
                break;
        }
    } else {
        mostrato = richtext::textFormat(cursore.charFormat());
    }
    bool grassetto, corsivo, sottolineato;
    DecodificaStileCarattere(StileCarattere(mostrato), grassetto, corsivo, sottolineato);
    btnGrassetto->setChecked(grassetto);
    btnCorsivo->setChecked(corsivo);
    btnSottolineato->setChecked(sottolineato);
    const richtext::CharStyle stile = richtext::charStyle(mostrato, Toc1->document()->defaultFont());
    cbCarattere->setCurrentFont(QFont(stile.font));
    cbDimensione->setEditText(QString::number(stile.points));

    // The alignment is that of the paragraph holding the cursor, even when the selection spans
    // several.
    const Qt::Alignment a = cursore.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        MostraAllineamento(btnCentro);
    else if (a & Qt::AlignRight)
        MostraAllineamento(btnDestra);
    else if (a & Qt::AlignJustify)
        ;  // no button shows it: they stay as they are
    else
        MostraAllineamento(btnSinistra);
}

// Puts the name of the file, without its folder and extension, in the temporary folder. For
// certificato.v2.rtf the suffix is rtf, found with its dot at 14; removing 3 + 1 characters leaves
// certificato.v2. The PDF extension is not added here: CreaPDF passes it on separately.
QString TEditorForm::NomeFilePdf(const QString &fileName)
{
    const QFileInfo info(fileName);
    QString base = info.fileName();
    const QString estensione = info.suffix();
    if (!estensione.isEmpty()) {
        const qsizetype at = base.indexOf(QLatin1Char('.') + estensione);
        if (at >= 0)
            base.remove(at, estensione.size() + 1);
    }
    return QDir(os::programSettings().TempPath).filePath(base);
}

QString TEditorForm::TitoloPdf(const QString &fileName)
{
    return TitoloDocumentoComposto(QFileInfo(NomeFilePdf(fileName)).fileName());
}

void TEditorForm::CreaPDF()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString pdf = NomeDocumentoUnivoco(NomeFilePdf(cFileName), QStringLiteral("PDF"), true, false);
    QString errore;
    const bool ok = documento_.savePdf(pdf, {TitoloPdf(cFileName), QStringLiteral("Velmora"), QStringLiteral("Velmora")}, &errore);
    // Restored before the outcome is looked at, so neither the error message nor the viewer opens
    // under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        MostraMessaggio(QStringLiteral("Errore nella generazione del file PDF\n") + errore);
        return;
    }
    VisualizzaStampa(pdf);
}

// Returns the function that was in force, so that the caller can put it back afterwards.
TEditorForm::Stampante TEditorForm::ImpostaStampante(Stampante stampante)
{
    Stampante prima = std::move(StampanteInstallata());
    StampanteInstallata() = std::move(stampante);
    return prima;
}

void TEditorForm::Stampa()
{
    // Looked up at each print, so a change also takes effect in a window already open.
    if (StampanteInstallata())
        StampanteInstallata()(documento_);
    else
        StampaConDialogo(documento_, this);
}

// The form lives only for this call, and its edits go with it; what remains is what was printed or
// exported. True means that the file was shown, not that anything was changed.
bool ShowTextEditor(const QString &fileName)
{
    TEditorForm form(QApplication::activeWindow());
    if (!form.Apri(fileName))
        return false;
    if (const QScreen *schermo = form.screen())
        form.move(schermo->availableGeometry().center() - form.rect().center());
    form.exec();
    return true;
}
