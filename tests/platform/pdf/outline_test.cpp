// Bookmarks added to a written PDF, read back with libqpdf's own outline reader.

#include "platform/pdf/outline.h"
#include "platform/report/report_system.h"

#include "support/qt_applicazione.h"
#include "support/segnalibri_pdf.h"
#include "support/disco_pieno.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

class OutlineTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("platform_pdf_tests"); }

    QString TrePagine()
    {
        // Two page breaks after the page that the report opens itself make three blank pages, with
        // no bookmark yet.
        report::ReportSystem s;
        s.onPrint = [](report::Report &r) {
            r.newPage();
            r.newPage();
        };
        const QString file = dir_.filePath(QStringLiteral("schede.pdf"));
        s.execute(file);
        return file;
    }

    QTemporaryDir dir_;
};

TEST_F(OutlineTest, ItemsUnderTheTopLevelAndUnderTheFirstComeBackAsWritten)
{
    const QString file = TrePagine();
    {
        // The editor has a block of its own, so it is gone before the file it saved over is read
        // back.
        pdf::OutlineEditor editor(file);
        EXPECT_EQ(editor.pageCount(), 3);
        // With no items the answer is 0, the same number that stands for the top level when passed
        // as a parent.
        EXPECT_EQ(editor.firstOutline(), 0);
        const int primo = editor.newOutline(0, QStringLiteral("CARATTERISTICHE DELLA ZONA"), 1, 10);
        EXPECT_EQ(editor.firstOutline(), primo);
        // The dash and the euro sign are outside Latin-1, so the title's encoding is tested too. A
        // position of -297 mm lies above the sheet and is expected back as the page's top.
        editor.newOutline(editor.firstOutline(), QStringLiteral("Caldaia à condensazione – €"), 3, -297);
        // Page 9 of 3 does not fail: the item is expected on page 3, at its top, whatever the 500
        // mm say.
        editor.newOutline(editor.firstOutline(), QStringLiteral("Oltre l'ultima"), 9, 500);
        // Three items exist and none has the number 7. The refused call must leave the editor
        // usable, since the save below still has to write those three.
        EXPECT_THROW(editor.newOutline(7, QStringLiteral("x"), 1, 0), pdf::Error);
        editor.save(file);
    }
    const auto letti = LeggiSegnalibriPdf(file);
    ASSERT_EQ(letti.size(), 1u);
    EXPECT_EQ(letti[0].titolo, QStringLiteral("CARATTERISTICHE DELLA ZONA"));
    EXPECT_EQ(letti[0].pagina, 1);
    // PDF heights are in points and grow upwards from the bottom, so 10 mm down is 10 * 72 / 25.4
    // = 28.35 points less than the page's height.
    EXPECT_NEAR(letti[0].alto, letti[0].altezzaPagina - 10 * 72 / 25.4, 0.01);  // 10 mm below the page's top
    ASSERT_EQ(letti[0].figli.size(), 2u);
    EXPECT_EQ(letti[0].figli[0].titolo, QStringLiteral("Caldaia à condensazione – €"));
    EXPECT_EQ(letti[0].figli[0].pagina, 3);
    EXPECT_EQ(letti[0].figli[0].alto, letti[0].figli[0].altezzaPagina);  // the page's top
    EXPECT_EQ(letti[0].figli[1].pagina, 3);             // the last page
    EXPECT_EQ(letti[0].figli[1].alto, letti[0].figli[1].altezzaPagina);

    // Read again, the file's first item is the parent of what follows.
    pdf::OutlineEditor again(file);
    EXPECT_EQ(again.firstOutline(), 1);
    again.newOutline(again.firstOutline(), QStringLiteral("Aggiunto"), 2, 10);
    again.save(file);
    const auto riletti = LeggiSegnalibriPdf(file);
    ASSERT_EQ(riletti.size(), 1u);
    // The two children of the first save are kept, and the new one goes after them.
    ASSERT_EQ(riletti[0].figli.size(), 3u);
    EXPECT_EQ(riletti[0].figli[2].titolo, QStringLiteral("Aggiunto"));
}

TEST_F(OutlineTest, AFileThatIsNoPdfIsRefusedAndAFailedSaveKeepsTheFile)
{
    const QString testo = dir_.filePath(QStringLiteral("non pdf.pdf"));
    QFile f(testo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nessun PDF qui");
    f.close();
    try {
        pdf::OutlineEditor editor(testo);
        FAIL();
    } catch (const pdf::Error &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile leggere il file PDF \"non pdf.pdf\""))) << e.what();
    }
    const QString file = TrePagine();
    pdf::OutlineEditor editor(file);
    editor.newOutline(0, QStringLiteral("Titolo"), 1, 10);
    // The folder manca does not exist, so there is nowhere to write. The item added above lives
    // only in this editor, and a fresh one on the source file must still find no bookmarks.
    EXPECT_THROW(editor.save(dir_.filePath(QStringLiteral("manca/schede.pdf"))), pdf::Error);
    EXPECT_EQ(pdf::OutlineEditor(file).firstOutline(), 0);
}

// The bookmarks written back on a full or read-only disk: the file without them stays whole.
TEST_F(OutlineTest, AFullOrReadOnlyDiskLeavesTheFileAsItWas)
{
    const QString scritto = TrePagine();
    QFile f(scritto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read once and laid down anew for each fault, so both rounds start from the same bytes.
    const QByteArray prima = f.readAll();
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        DiscoPieno disco(guasto);
        disco.prepara(QStringLiteral("schede.pdf"), prima);
        pdf::OutlineEditor editor(disco.file(QStringLiteral("schede.pdf")));
        editor.newOutline(0, QStringLiteral("CARATTERISTICHE DELLA ZONA"), 1, 10);
        // The file must be in place and opened by the editor before the disk starts to fail, so
        // that save is the step that meets the fault.
        disco.guasta();
        try {
            editor.save(disco.file(QStringLiteral("schede.pdf")));
            ADD_FAILURE() << "scritto senza errore";
        } catch (const pdf::Error &e) {
            // Both strings go into one arg call, which fills the two places in a single pass; a
            // percent sign in the path is then not taken for a place to fill.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                                                   .arg(disco.file(QStringLiteral("schede.pdf")), disco.motivoAtteso())))
                << e.message().toStdString();
        }
        disco.controllaInvariato();
    }
}

} // namespace
