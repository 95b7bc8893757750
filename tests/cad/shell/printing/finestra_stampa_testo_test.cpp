// The text print window: "STAMPA.INI" into the controls and back, the enabling rules, the checks
// of the picture fields, the column editor, "Annulla", the print into a PDF file (read back as
// its reader would) and the preview through "TXTRPT.TMP".
#include "cad/base/ini_file.h"
#include "cad/shell/printing/finestra_stampa_testo.h"
#include "cad/shell/dialogs/finestra_testo.h"
#include "cad/shell/printing/impaginazione_testo.h"
#include "../prova_finestra.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// Runs the text print window against a temporary folder and checks its controls, STAMPA.INI, the
// laid out pages and the PDF it writes. ProvaStampaTesto writes the settings file first, then
// builds the window on that folder and records the messages it shows. The text travels in
// TestoDaStampare: the tabs edit it, Impagina() turns it into pages, and print and preview show
// those. Dialogs that would block are replaced through function members of the window or, where a
// modal window really opens, closed from a timer.
struct ProvaStampaTesto {
    QTemporaryDir cartella;
    cad::RisposteRegistrate risposte;
    // Declared after the recorder it is bound to and before the window: members are destroyed in
    // reverse order, so the window goes first, while its messages still have somewhere to go.
    cad::UsaMessaggi legame{risposte};
    std::unique_ptr<cad::TFinStampaTesto> fin;

    explicit ProvaStampaTesto(const QByteArray &ini = {})
    {
        // The file has to exist before the window is built, because the tests expect the controls
        // filled from it straight away. With no content given no file is made, which lets a test
        // check that none appears.
        if (!ini.isEmpty())
            prova::scriviFile(ini_(), ini);
        fin = std::make_unique<cad::TFinStampaTesto>(bin());
        fin->show();
    }
    QString bin() const { return cartella.path() + QLatin1Char('/'); }
    QString ini_() const { return bin() + QStringLiteral("STAMPA.INI"); }
    QString percorso(const QString &nome) const { return bin() + nome; }
    QString mostrato() const { return risposte.mostrati.empty() ? QString() : risposte.mostrati.back().testo; }
    QByteArray contenutoIni() const
    {
        // A missing file and an empty one both give an empty array; a test that must tell them
        // apart asks whether the file exists.
        QFile f(ini_());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Prints into the PDF file through "Stampa".
    void stampaSuPdf(const QString &file)
    {
        // The file option and the name are set before the button's handler is called directly. The
        // handler may refuse or fail, so callers check the result, the message or the file
        // themselves.
        fin->StampaSuFile->setChecked(true);
        fin->NomeFilePdf->setText(file);
        fin->StampaButtonClick();
    }
};

QString eseguiPoppler(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    // This is false both when the program cannot be started and when it takes more than 20
    // seconds. The empty string returned then makes the caller's text checks fail.
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList tabellaVani(int righe)
{
    // The first line carries the number of columns and the four blanks that ApriStampaTesto adds;
    // one descriptor per column follows, marked C for a shown column and X for a hidden one. So
    // column i of the list, counted from 0, is line i + 1 of the text.
    QStringList t{QStringLiteral("§§3    "), QStringLiteral("§C§1§Locale§2§S"), QStringLiteral("§C§2§Area§1§N2"),
                  QStringLiteral("§X§3§Nota§1§C")};
    // Row 1 becomes "§Vano 1§1§n", one cell for each of the three columns. With two rows the table
    // has 1 + 3 + 2 = 6 lines, the size the column test expects after its moves.
    for (int i = 1; i <= righe; ++i)
        t << QStringLiteral("§Vano %1§%2§n").arg(i).arg(i);
    return t;
}

TEST(FinestraStampaTesto, ImpostazioniNeiControlliERiscritte)
{
    // The settings mix good values with two that cannot be used, a picture file that does not
    // exist and a page position of 9, to show how each is taken in and what is written back.
    ProvaStampaTesto p("[FONTETESTO]\r\nNome=Arial\r\nDimensione=12\r\nStile=Grassetto+Corsivo\r\nColore=00808080\r\n"
                       "[INTESTAZIONE]\r\nNumRighe=2\r\nRiga0=Studio\r\nRiga1=Via Roma\r\nAllineamento=1\r\n"
                       "StileFonte=Sottolineato+\r\nColoreFonte=255\r\n"
                       "[BMP]\r\nAbilita=1\r\nNomeFile=/non/esiste.bmp\r\n"
                       "[NUMEROPAGINA]\r\nAbilita=1\r\nPosizione=9\r\nInizio=0\r\n");
    cad::TFinStampaTesto &f = *p.fin;
    EXPECT_EQ(f.Pagine->currentIndex(), 0);
    EXPECT_EQ(f.NomeFonte->text(), QStringLiteral("Arial"));
    EXPECT_EQ(f.Effetti->text(), QStringLiteral("Grassetto+Corsivo"));
    // The colour is kept as hexadecimal text: 80 is 128, so this is the grey (128, 128, 128)
    // looked for on the page at the end.
    EXPECT_EQ(f.Colore->text(), QStringLiteral("00808080"));
    EXPECT_EQ(f.StringaIntestazione->toPlainText(), QStringLiteral("Studio\nVia Roma"));
    EXPECT_TRUE(f.StringaIntestazione->font().underline());
    // The header colour is a decimal number with red in its lowest byte, so 255 is pure red and
    // not blue.
    EXPECT_EQ(f.StringaIntestazione->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(f.StringaIntestazione->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    // The picture that is gone: its name emptied, the option cleared, its controls disabled.
    EXPECT_TRUE(f.NomeFile->text().isEmpty());
    EXPECT_FALSE(f.InserireBmp->isChecked());
    EXPECT_FALSE(f.SfogliaButton->isEnabled());
    // A page number position out of range chooses none of the three.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(f.PosizionePagina->voce(i)->isChecked());
    EXPECT_TRUE(f.FormatoPagina->isEnabled());
    EXPECT_EQ(f.InizioPagina->value(), 0);

    // The enabling rules follow the boxes.
    f.StampaPieDiPagina->click();
    // Each box is clicked twice, off and on again. The second click also puts the options back as
    // they were loaded before the print writes them.
    EXPECT_FALSE(f.InserirePagina->isEnabled());
    EXPECT_FALSE(f.FormatoPagina->isEnabled());
    f.StampaPieDiPagina->click();
    EXPECT_TRUE(f.FormatoPagina->isEnabled());
    f.StampaIntestazione->click();
    EXPECT_FALSE(f.InserireDataOra->isEnabled());
    EXPECT_FALSE(f.FormatoDataOra->isEnabled());
    f.StampaIntestazione->click();

    // "Stampa" writes every key; the grey font is printed grey.
    const QString pdf = p.percorso(QStringLiteral("testo.pdf"));
    p.stampaSuPdf(pdf);
    EXPECT_EQ(f.result(), QDialog::Accepted) << p.mostrato().toStdString();
    // Opened only after the print, so that it reads the file as the window left it.
    const cad::IniFile ini(p.ini_());
    EXPECT_EQ(ini.readString(QStringLiteral("FONTETESTO"), QStringLiteral("Colore")), QStringLiteral("00808080"));
    EXPECT_EQ(ini.readString(QStringLiteral("FONTETESTO"), QStringLiteral("Stile")), QStringLiteral("Grassetto+Corsivo"));
    EXPECT_EQ(ini.readString(QStringLiteral("INTESTAZIONE"), QStringLiteral("Riga1")), QStringLiteral("Via Roma"));
    EXPECT_EQ(ini.readString(QStringLiteral("INTESTAZIONE"), QStringLiteral("StileFonte")), QStringLiteral("Sottolineato+"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("INTESTAZIONE"), QStringLiteral("ColoreFonte"), -1), 255);
    EXPECT_EQ(ini.readString(QStringLiteral("BMP"), QStringLiteral("NomeFile")), QString());
    // The file asked for the picture with 1; since the picture was not found, the cleared option
    // is what gets saved, together with the empty name.
    EXPECT_EQ(ini.readInteger(QStringLiteral("BMP"), QStringLiteral("Abilita"), -1), 0);
    // With none of the three positions chosen, 2 is what the print writes in place of the 9 it
    // read.
    EXPECT_EQ(ini.readInteger(QStringLiteral("NUMEROPAGINA"), QStringLiteral("Posizione"), -1), 2);
    // The settings given at the start had no such section: the default format is written all the
    // same, so the file ends up with keys it did not have.
    EXPECT_EQ(ini.readString(QStringLiteral("DATA/ORA"), QStringLiteral("Formato")),
              QStringLiteral("Ridarezo, %G %g/%m/%s%a, %o:%n:%c"));
    f.TestoDaStampare = {QStringLiteral("grigio")};
    bool grigio = false;
    for (const auto &t : f.Impagina()[0].texts())
        grigio = grigio || (t.text == QStringLiteral("grigio") && t.font.color == QColor(128, 128, 128));
    EXPECT_TRUE(grigio);
}

TEST(FinestraStampaTesto, StampaSuPdfConLePagineAttese)
{
    // In the footer only %p is replaced, by the page number; the 3 is plain text and has to agree
    // with the three pages that 150 lines fill.
    ProvaStampaTesto p("[INTESTAZIONE]\r\nNumRighe=1\r\nRiga0=Studio Tecnico Rossi\r\n"
                       "[NUMEROPAGINA]\r\nAbilita=1\r\nFormato=Pagina %p di 3\r\nPosizione=1\r\n");
    for (int i = 1; i <= 150; ++i)
        p.fin->TestoDaStampare << QStringLiteral("Riga numero %1").arg(i);
    // Laid out before printing, so the number of pages is known from the window itself and can be
    // compared with what pdfinfo counts in the file.
    const auto attese = p.fin->Impagina();
    ASSERT_EQ(attese.size(), 3u);
    const QString pdf = p.percorso(QStringLiteral("testo.pdf"));
    p.stampaSuPdf(pdf);
    ASSERT_TRUE(QFileInfo(pdf).isFile()) << p.mostrato().toStdString();
    const QString info = eseguiPoppler(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    // The final "-" sends the text to standard output, where eseguiPoppler reads it, and -layout
    // keeps the words placed as on the page.
    const QString testo = eseguiPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Pages are separated by form feeds, and one also follows the last page, which leaves an extra
    // empty piece. That is why the size is checked as at least 3.
    const QStringList pagine = testo.split(QLatin1Char('\f'));
    ASSERT_GE(pagine.size(), 3);
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Studio Tecnico Rossi")));
    // The header belongs to the first page alone under these settings, which do not ask for it on
    // the others.
    EXPECT_FALSE(pagine[1].contains(QStringLiteral("Studio Tecnico Rossi")));
    // The line end is part of the search: without it "Riga numero 10" would match as well.
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Riga numero 1\n")));
    EXPECT_TRUE(pagine[2].contains(QStringLiteral("Riga numero 150")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("Pagina 2 di 3")));

    // A look at the first page: dark ink where the body starts, nothing in the left margin.
    QPdfDocument doc;
    ASSERT_EQ(doc.load(pdf), QPdfDocument::Error::None);
    // An A4 page measures 595 by 842 points, so one pixel here is one point.
    QImage img(595, 842, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The page is painted over white, so areas it leaves transparent count as light. The block
        // ends the painter before the pixels are read.
        QPainter pittore(&img);
        pittore.drawImage(0, 0, doc.render(0, img.size()));
    }
    int scuriCorpo = 0, scuriMargine = 0;
    // Rows 100 to 699 leave out the top and bottom of the page, where header and footer are.
    // Columns below 50, about 17.6 mm, count as margin, and there not one dark pixel is allowed.
    for (int y = 100; y < 700; ++y)
        for (int x = 0; x < 595; ++x)
            if (qGray(img.pixel(x, y)) < 128)
                (x < 50 ? scuriMargine : scuriCorpo)++;
    EXPECT_GT(scuriCorpo, 1000);
    EXPECT_EQ(scuriMargine, 0);
}

TEST(FinestraStampaTesto, NomeFileMancanteEStampanteAssente)
{
    ProvaStampaTesto p;
    p.fin->TestoDaStampare = {QStringLiteral("a")};
    p.fin->StampaSuFile->setChecked(true);
    p.fin->NomeFilePdf->clear();
    p.fin->StampaButtonClick();
    EXPECT_EQ(p.mostrato(), QStringLiteral("Non è stato specificato il nome del file"));
    EXPECT_TRUE(p.fin->isVisible());
    // The refusal comes before the settings are saved: a print that does not start leaves no
    // STAMPA.INI behind.
    EXPECT_FALSE(QFileInfo::exists(p.ini_()));
    // Without a printer the print to the printer is refused, saying what to do.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        p.fin->StampaSuFile->setChecked(false);
        // Reached only on a machine without printers, so the test never sends a page to a real
        // one.
        p.fin->StampaButtonClick();
        EXPECT_TRUE(p.mostrato().contains(QStringLiteral("Nessuna stampante disponibile"))) << p.mostrato().toStdString();
        EXPECT_TRUE(p.fin->isVisible());
    }
    // A folder where the file should be: the error is shown, the window stays.
    p.stampaSuPdf(p.bin());
    EXPECT_TRUE(p.mostrato().startsWith(QStringLiteral("Errore durante la stampa"))) << p.mostrato().toStdString();
    EXPECT_TRUE(p.fin->isVisible());
}

TEST(FinestraStampaTesto, AnnullaNonScriveNulla)
{
    ProvaStampaTesto p("[MARGINI]\r\nSuperiore=11\r\n");
    // The raw bytes are kept, not the parsed keys, so even a file rewritten with the same values
    // in another layout would be noticed.
    const QByteArray prima = p.contenutoIni();
    // A text without column descriptors, so tab 3 shows the plain editor; the blanks at its end
    // must survive the way into it.
    p.fin->TestoDaStampare = {QStringLiteral("originale    ")};
    p.fin->Pagine->setCurrentIndex(3);
    EXPECT_TRUE(p.fin->Testo->isVisible());
    EXPECT_EQ(p.fin->Testo->toPlainText(), QStringLiteral("originale    "));
    p.fin->Testo->setPlainText(QStringLiteral("cambiato"));
    EXPECT_EQ(p.fin->TestoCorrente(), QStringList{QStringLiteral("cambiato")});
    p.fin->Pagine->setCurrentIndex(0);
    // Leaving the tab copies the editor into TestoDaStampare. Until then the new text is only in
    // the editor, which TestoCorrente() above already reads.
    EXPECT_EQ(p.fin->TestoDaStampare, QStringList{QStringLiteral("cambiato")});
    // A value other than the 11 in the file, so a cancel that saved the controls would change the
    // bytes compared below.
    p.fin->MargSup->setValue(40);
    p.fin->AnnullaButton->click();
    EXPECT_FALSE(p.fin->isVisible());
    EXPECT_EQ(p.contenutoIni(), prima);
    EXPECT_EQ(p.fin->Pagine->currentIndex(), 0);
}

TEST(FinestraStampaTesto, EditorDelleColonne)
{
    ProvaStampaTesto p;
    cad::TFinStampaTesto &f = *p.fin;
    f.TestoDaStampare = tabellaVani(2);
    // The text is set before the tab is opened, and its column descriptors make the tab show the
    // list of columns in place of the plain editor.
    f.Pagine->setCurrentIndex(3);
    EXPECT_TRUE(f.EditorColonne->isVisible());
    EXPECT_FALSE(f.Testo->isVisible());
    ASSERT_EQ(f.ListaColonne->count(), 3);
    EXPECT_EQ(f.ListaColonne->item(0)->text(), QStringLiteral("Locale"));
    EXPECT_EQ(f.ListaColonne->item(2)->checkState(), Qt::Unchecked);
    // Checking rewrites the mark of the descriptor.
    f.ListaColonne->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.TestoDaStampare[3], QStringLiteral("§C§3§Nota§1§C"));
    f.ListaColonne->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.TestoDaStampare[1], QStringLiteral("§X§1§Locale§2§S"));
    f.ListaColonne->item(0)->setCheckState(Qt::Checked);

    const auto titoli = [&] {
        QStringList t;
        for (int i = 0; i < f.ListaColonne->count(); ++i)
            t << f.ListaColonne->item(i)->text();
        return t.join(QLatin1Char(','));
    };
    // The rows work on the same list one after the other, so each order starts from the one
    // before. An item lands before its target: from Area,Locale,Nota, moving 2 onto 0 gives
    // Nota,Area,Locale.
    struct Caso {
        int da, a;
        const char *ordine;
    } casi[] = {
        {0, 1, "Locale,Area,Nota"},  // onto the next one: unchanged
        {0, 2, "Area,Locale,Nota"},  // before the last; never behind it
        {2, 0, "Nota,Area,Locale"},
        {1, 1, "Nota,Area,Locale"},  // onto itself
        {1, -1, "Nota,Area,Locale"}, // onto no item
    };
    for (const Caso &c : casi) {
        // The handler is called with the two indexes directly, without a simulated drag; -1 stands
        // for a drop outside the items.
        f.ListaColonneDragDrop(c.da, c.a);
        EXPECT_EQ(titoli(), QString::fromLatin1(c.ordine)) << c.da << " -> " << c.a;
    }
    // The descriptor moved to the first place but kept its number 3: the printing order lies in
    // the order of the lines, not in the numbers they carry.
    EXPECT_EQ(f.TestoDaStampare[1], QStringLiteral("§C§3§Nota§1§C"));
    EXPECT_EQ(f.TestoDaStampare.size(), 6);
    // The table prints in the new order: the note's column first.
    const auto pagine = f.Impagina();
    const report::TextItem *nota = pagine[0].findText(QStringLiteral("Nota"));
    const report::TextItem *locale = pagine[0].findText(QStringLiteral("Locale"));
    ASSERT_TRUE(nota && locale);
    EXPECT_LT(nota->x, locale->x);
}

TEST(FinestraStampaTesto, ControlliDellImmagine)
{
    ProvaStampaTesto p;
    cad::TFinStampaTesto &f = *p.fin;
    f.InserireBmp->click();
    // Each field has two messages: one for a text that is not a number and one for a number that
    // is zero or negative.
    struct Caso {
        QLineEdit *campo;
        const char *testo, *messaggio;
    } casi[] = {
        {f.BmpAltezza, "alta", "L'altezza non è corretta"},
        {f.BmpAltezza, "0", "L'altezza deve essere maggiore di zero"},
        {f.BmpLarghezza, "-2", "La larghezza deve essere maggiore di zero"},
        {f.BmpLarghezza, "x", "La larghezza non è corretta"},
    };
    for (const Caso &c : casi) {
        // Emptied for each row, so the message read below cannot be one left by the row before.
        p.risposte.mostrati.clear();
        c.campo->setText(QString::fromLatin1(c.testo));
        // Setting the text from code does not emit this signal, so the end of the user's editing
        // is imitated by hand.
        emit c.campo->editingFinished();
        EXPECT_EQ(p.mostrato(), QString::fromUtf8(c.messaggio));
    }
    p.risposte.mostrati.clear();
    // The width still holds the "x" of the last row, yet no message comes: only the field just
    // edited is checked.
    f.BmpAltezza->setText(QStringLiteral("12.5"));
    emit f.BmpAltezza->editingFinished();
    EXPECT_TRUE(p.risposte.mostrati.empty());
    // The row distance is only reported.
    f.DistGriglia->setText(QStringLiteral("due"));
    emit f.DistGriglia->editingFinished();
    EXPECT_EQ(p.mostrato(), QStringLiteral("La distanza tra le righe non è corretta"));

    // A file that is not a picture: reported and forgotten.
    const QString nonImmagine = p.percorso(QStringLiteral("finto.bmp"));
    prova::scriviFile(nonImmagine, "non un bitmap");
    // Takes the place of the file dialog, so the handler goes on with this path without waiting
    // for a user.
    f.ScegliImmagine = [&] { return nonImmagine; };
    f.SfogliaButtonClick();
    EXPECT_TRUE(p.mostrato().startsWith(QStringLiteral("Impossibile caricare il file ") + nonImmagine + QLatin1Char('\n')));
    EXPECT_TRUE(f.NomeFile->text().isEmpty());
    // The option stays on after a failed choice, so another file can be picked. This differs from
    // a picture found missing when the window opens, which clears the option too.
    EXPECT_TRUE(f.InserireBmp->isChecked());
    const QString logo = p.percorso(QStringLiteral("logo.bmp"));
    QImage(8, 8, QImage::Format_RGB32).save(logo, "BMP");
    // The blanks around the path are there to show that the name is trimmed before it is loaded
    // and shown.
    f.ScegliImmagine = [&] { return QStringLiteral("  ") + logo + QStringLiteral(" "); };
    f.SfogliaButtonClick();
    EXPECT_EQ(f.NomeFile->text(), logo);
    EXPECT_FALSE(f.Bitmap->pixmap().isNull());
}

TEST(FinestraStampaTesto, FonteDelCorpo)
{
    ProvaStampaTesto p;
    cad::TFinStampaTesto &f = *p.fin;
    report::Font preimpostata;
    // Stands in for the font dialog: it notes the font it is handed, changes it in place and
    // returns true as if confirmed.
    f.ScegliFonte = [&](report::Font &fonte) {
        preimpostata = fonte;
        fonte.name = QStringLiteral("Arial");
        fonte.size = 14;
        fonte.bold = fonte.strikeOut = true;
        fonte.color = QColor(128, 128, 128);
        return true;
    };
    f.ImpostaFonteButtonClick();
    // No settings file exists in this test, so these are the window's own defaults, handed to the
    // dialog as its starting font.
    EXPECT_EQ(preimpostata.name, QStringLiteral("Courier New"));
    EXPECT_EQ(preimpostata.size, 10);
    EXPECT_EQ(preimpostata.color, QColor(Qt::black));
    EXPECT_EQ(f.NomeFonte->text(), QStringLiteral("Arial"));
    EXPECT_EQ(f.Dimensione->text(), QStringLiteral("14"));
    // The names of the active styles are joined with a plus sign, and the grey set as (128, 128,
    // 128) comes back as hexadecimal text below.
    EXPECT_EQ(f.Effetti->text(), QStringLiteral("Grassetto+Barrato"));
    EXPECT_EQ(f.Colore->text(), QStringLiteral("00808080"));
    // Cancelled: the labels show the font they gave.
    f.ScegliFonte = [](report::Font &) { return false; };
    f.ImpostaFonteButtonClick();
    EXPECT_EQ(f.Effetti->text(), QStringLiteral("Grassetto+Barrato"));
    EXPECT_EQ(f.Colore->text(), QStringLiteral("00808080"));
    // A size that is not an integer: the error, no dialog, the window open.
    f.Dimensione->setText(QStringLiteral("10,5"));
    bool aperto = false;
    // The assignment is also the return value, so the flag records whether the dialog was asked
    // for at all. The size is converted before that point, and the comma in "10,5" makes the
    // conversion fail.
    f.ScegliFonte = [&](report::Font &) { return aperto = true; };
    f.ImpostaFonteButtonClick();
    EXPECT_FALSE(aperto);
    EXPECT_EQ(p.risposte.mostrati.back().tipo, cad::TipoMessaggio::Errore);
    EXPECT_TRUE(p.mostrato().contains(QStringLiteral("10,5")));
    EXPECT_TRUE(f.isVisible());
}

TEST(FinestraStampaTesto, AnteprimaMostraLePagine)
{
    ProvaStampaTesto p;
    // Eighty rows are enough for a second page, which the click on the next page button below
    // relies on.
    p.fin->TestoDaStampare = tabellaVani(80);
    const QString file = cad::TFinStampaTesto::FileAnteprima();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.endsWith(QStringLiteral("/TXTRPT.TMP")));
    int pagine = 0;
    bool esisteva = false;
    QImage prima;
    // Runs in place of showing the preview window, while the temporary file still exists. The file
    // has to be looked for in here, because it is gone once the button's handler returns.
    p.fin->MostraAnteprima = [&](cad::TFinAnteprimaTesto &a) {
        esisteva = QFileInfo(file).isFile();
        pagine = a.NumeroPagine();
        prima = a.Immagine();
        a.PagSucc->click();
        // Pages are counted from 0, so after one step forward the current one is 1.
        EXPECT_EQ(a.PaginaCorrente(), 1);
        const double zoom = a.Zoom();
        a.ZoomIn->click();
        // One click on the zoom button multiplies the zoom by 1.2; the picture must also grow in
        // pixels, which the next check confirms.
        EXPECT_NEAR(a.Zoom(), zoom * 1.2, 1e-9);
        EXPECT_GT(a.Immagine().width(), prima.width());
    };
    p.fin->btnAnteprimaNew->click();
    EXPECT_TRUE(p.risposte.mostrati.empty()) << p.mostrato().toStdString();
    EXPECT_TRUE(esisteva);
    EXPECT_EQ(pagine, int(p.fin->Impagina().size()));
    EXPECT_GE(pagine, 2);
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_FALSE(prima.isNull());
    // Counting dark pixels shows that the first page has ink on it: a blank page of the right size
    // would pass the other checks.
    int scuri = 0;
    for (int y = 0; y < prima.height(); ++y)
        for (int x = 0; x < prima.width(); ++x)
            scuri += qGray(prima.pixel(x, y)) < 128;
    EXPECT_GT(scuri, 200);
    // The preview writes nothing to the settings.
    EXPECT_FALSE(QFileInfo::exists(p.ini_()));
}

TEST(FinestraStampaTesto, ApriStampaTestoAggiungeQuattroSpazi)
{
    QTemporaryDir cartella;
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi legame(risposte);
    // An empty text becomes a single line of four blanks; otherwise the blanks go on the first
    // line alone and the others stay as they are.
    struct Caso {
        QStringList righe, attese;
    } casi[] = {
        {{}, {QStringLiteral("    ")}},
        {{QStringLiteral("§§2"), QStringLiteral("x")}, {QStringLiteral("§§2    "), QStringLiteral("x")}},
    };
    for (const Caso &c : casi) {
        QStringList viste;
        // A start value that cannot be taken for the expected count of 2, should the timer's
        // function not run.
        int colonne = -2;
        // Set up before the window is opened, because ApriStampaTesto does not return until its
        // modal window closes. The timer fires inside that window's event loop, reads its text and
        // closes it.
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<cad::TFinStampaTesto *>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            viste = f->TestoDaStampare;
            colonne = cad::ContaColonne(f->TestoDaStampare);
            f->reject();
        });
        cad::ApriStampaTesto(c.righe, cartella.path() + QLatin1Char('/'));
        EXPECT_EQ(viste, c.attese);
        if (c.righe.size() == 2)
            EXPECT_EQ(colonne, 2);  // the count, trimmed, survives the blanks
    }
}

TEST(FinestraStampaTesto, DallaFinestraDiTestoConLeImpostazioniDelProgramma)
{
    prova::Finestra f;
    // Written before the program starts, in its own folder, with a margin that can later be
    // recognised in the print window.
    prova::scriviFile(f.bin() + QStringLiteral("STAMPA.INI"), "[MARGINI]\r\nSuperiore=33\r\n");
    f.avvia();
    cad::TFinestraDiTesto testo;
    testo.MostraRighe({QStringLiteral("Comando: linea"), QStringLiteral("Comando: cerchio")}, true);
    QStringList viste;
    int margine = -1;
    QTimer::singleShot(0, [&] {
        auto *s = qobject_cast<cad::TFinStampaTesto *>(QApplication::activeModalWidget());
        ASSERT_NE(s, nullptr);
        viste = s->TestoDaStampare;
        margine = s->MargSup->value();
        s->reject();
    });
    // The click returns only after the timer's function above has rejected the print window, so
    // the values it copied are ready for the checks.
    testo.StampaButton->click();
    // The extra parentheses keep the commas of the braced list from being read as separate
    // arguments of the macro.
    EXPECT_EQ(viste, (QStringList{QStringLiteral("Comando: linea    "), QStringLiteral("Comando: cerchio")}));
    // The 33 can only come from the file written above: the print window opened from the text
    // window uses the settings in the program's folder.
    EXPECT_EQ(margine, 33);
    // The text window's own lines are a copy: printing leaves them as they were.
    EXPECT_EQ(testo.Righe().front(), QStringLiteral("Comando: linea"));
}

}  // namespace
