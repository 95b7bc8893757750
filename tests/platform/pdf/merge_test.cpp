// PDF files merged into one: the pages in order, each file's bookmarks leading to its pages of
// the merged file, the title given.

#include "platform/pdf/merge.h"
#include "platform/pdf/outline.h"
#include "platform/report/report_system.h"

#include "support/poppler.h"
#include "support/qt_applicazione.h"
#include "support/segnalibri_pdf.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MergeTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("platform_pdf_tests"); }

    // A file of `pagine` pages, each with its text, and one bookmark to its last page.
    QString Scheda(const QString &nome, int pagine)
    {
        // The name serves as file name, page text and bookmark title, so each of them tells which
        // file a merged page came from.
        report::ReportSystem s;
        s.onPrint = [&](report::Report &r) {
            for (int i = 1; i <= pagine; ++i) {
                // The report opens its first page by itself; a call to newPage for i = 1 would add
                // a page too many.
                if (i > 1)
                    r.newPage();
                r.printFitted(nome + QStringLiteral(" pagina ") + QString::number(i), report::Justify::Left, 20, 180, 30);
            }
        };
        const QString file = dir_.filePath(nome + QStringLiteral(".pdf"));
        s.execute(file);
        // The bookmark is added to the finished PDF, so the report must be written before the
        // editor opens it; save then replaces the same file.
        pdf::OutlineEditor editor(file);
        // Parent 0 is the top level. Pointing at the last page makes a wrong shift visible after
        // the merge.
        editor.newOutline(0, nome, pagine, 0);
        editor.save(file);
        return file;
    }

    QTemporaryDir dir_;
};

TEST_F(MergeTest, PagesAndBookmarksFollowInTheOrderOfTheFiles)
{
    const QString uscita = dir_.filePath(QStringLiteral("Schede zone e relativi vani.pdf"));
    pdf::MergeFiles({Scheda(QStringLiteral("ZONA"), 2), Scheda(QStringLiteral("VANO"), 1)}, uscita,
                    QStringLiteral("Schede zone e relativi vani"));
    EXPECT_EQ(PdfInfoField(uscita, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(PdfInfoField(uscita, QStringLiteral("Title")), QStringLiteral("Schede zone e relativi vani"));
    EXPECT_TRUE(PdfText(uscita, 2).contains(QStringLiteral("ZONA pagina 2")));
    EXPECT_TRUE(PdfText(uscita, 3).contains(QStringLiteral("VANO pagina 1")));
    const auto segnalibri = LeggiSegnalibriPdf(uscita);
    ASSERT_EQ(segnalibri.size(), 2u);
    EXPECT_EQ(segnalibri[0].titolo, QStringLiteral("ZONA"));
    // ZONA comes first and keeps its page 2; VANO's page 1 moves past ZONA's two pages and becomes
    // 2 + 1 = 3.
    EXPECT_EQ(segnalibri[0].pagina, 2);
    EXPECT_EQ(segnalibri[1].titolo, QStringLiteral("VANO"));
    EXPECT_EQ(segnalibri[1].pagina, 3);
}

TEST_F(MergeTest, AFileThatIsNoPdfIsNamedAndNothingIsWritten)
{
    const QString falso = dir_.filePath(QStringLiteral("rotto.pdf"));
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non un PDF");
    f.close();
    const QString uscita = dir_.filePath(QStringLiteral("uscita.pdf"));
    try {
        // The sound file comes first, so the error has to single out the second one, and one
        // readable input must not be enough to leave an output behind.
        pdf::MergeFiles({Scheda(QStringLiteral("ZONA"), 1), falso}, uscita);
        ADD_FAILURE() << "merged";
    } catch (const pdf::Error &e) {
        // The quotation mark right before the name means that it is given without its folder.
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"rotto.pdf\""))) << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(uscita));
}

} // namespace
