// A DXF drawing read and drawn by the CAD library for the picture fields: its extents, its lines
// where the view puts them, and the picture stored through the import dialog.

#include "common/recorded_messages.h"
#include "common/ui/import_cad_form.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "shell/main_window/disegno_importato_cad.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Two lines from (0, 0): 200 east and 100 north, on a layer of its own, 3 high.
const char kPianta[] = "0\nSECTION\n2\nENTITIES\n"
                       "0\nLINE\n8\nMuri\n10\n0\n20\n0\n30\n0\n11\n200\n21\n0\n31\n0\n"
                       "0\nLINE\n8\nMuri\n10\n0\n20\n0\n30\n0\n11\n0\n21\n100\n31\n3\n"
                       "0\nENDSEC\n0\nEOF\n";

// Each test gets its own temporary directory with a small DXF plan in it. The drawing is loaded
// from that path, never from memory, so the file has to be written before a test body starts. The
// directory and what was put in it go when the fixture is destroyed.
class DisegnoCadTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("shell_tests"); }
    void SetUp() override
    {
        file = dir.filePath(QStringLiteral("pianta.dxf"));
        // The QFile is local to SetUp: its destructor closes and flushes it, so the tests find the
        // whole plan on disk.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPianta);
    }
    QTemporaryDir dir;
    QString file;
};

// The darkest grey of the pixels in the rectangle.
int PiuScuro(const QImage &i, QRect r)
{
    // Starts from white, so an empty rectangle gives 255. The bounds are inclusive because
    // QRect::right() is left + width - 1. The rectangle must lie inside the image, as
    // QImage::pixel() is undefined outside it.
    int g = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            g = std::min(g, qGray(i.pixel(x, y)));
    return g;
}

TEST_F(DisegnoCadTest, TheLinesWhereTheViewPutsThem)
{
    const std::unique_ptr<DisegnoImportato> d = NuovoDisegnoCad();
    QString errore;
    ASSERT_TRUE(d->Carica(file, errore)) << errore.toStdString();
    // In world units y grows northwards, so top() is the smallest y, the south edge, and not the
    // upper side of the plan.
    const QRectF e = d->Estensione();
    EXPECT_NEAR(e.left(), 0, 1e-9);
    EXPECT_NEAR(e.top(), 0, 1e-9);
    EXPECT_NEAR(e.width(), 200, 1e-9);
    EXPECT_NEAR(e.height(), 100, 1e-9);
    // The 3 is the z of the north line's far end, the only point of the plan off the ground.
    EXPECT_NEAR(d->AltezzaQuote(), 3, 1e-9);

    // the world from (-20, -10) to (220, 110) on 480 x 240 pixels: 2 pixels per unit, north up
    QImage immagine(480, 240, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    {
        QPainter p(&immagine);
        // The scale is 480 / 240 = 2. The origin falls at x = (0 + 20) * 2 = 40 and, counting down
        // from the north edge, at y = (110 - 0) * 2 = 220. The rectangles below straddle those two
        // values, which leaves room for pen width and smoothing.
        d->Disegna(p, QRectF(-20, -10, 240, 120), QRectF(0, 0, 480, 240));
    }
    EXPECT_LT(PiuScuro(immagine, QRect(200, 217, 10, 6)), 100);  // the east line at y = 220
    EXPECT_LT(PiuScuro(immagine, QRect(37, 100, 6, 10)), 100);   // the north line at x = 40
    EXPECT_GT(PiuScuro(immagine, QRect(200, 100, 20, 20)), 200);  // nothing inside

    const std::unique_ptr<DisegnoImportato> rotto = NuovoDisegnoCad();
    const QString falso = dir.filePath(QStringLiteral("falso.dxf"));
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("questo non e' un disegno");
    // Closed by hand, since the load comes while f is still in scope and buffered bytes might not
    // be on disk yet.
    f.close();
    EXPECT_FALSE(rotto->Carica(falso, errore));
    EXPECT_FALSE(errore.isEmpty());
}

TEST_F(DisegnoCadTest, ThePictureOfTheViewThroughTheDialog)
{
    auto db = db::Database::memory();
    db->dropTableIfExists(QStringLiteral("QVNDISEGNOCAD"));
    db->createTable(QStringLiteral("QVNDISEGNOCAD"), {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}},
                                                      {QStringLiteral("DISEGNO"), db::FieldType::Graphic, 0, {}}},
                    {});
    {
        db::Table t(db, QStringLiteral("QVNDISEGNOCAD"));
        t.open();
        // The dialog stores its picture in the current row, so an empty one is posted first.
        t.append();
        t.post();
        UsaDisegniCad();
        EXPECT_TRUE(ApriImportCAD(t.field(QStringLiteral("DISEGNO")), file, [](TImportCADForm &f) {
            f.show();
            // The view is given a 2:1 shape, the same as the 200 x 100 plan. The picture saved
            // 1000 pixels wide is therefore 500 high, and the plan fills it with the east line
            // close to the lower edge.
            f.sgDrawingNavigatorDISEGNO->setFixedSize(500, 250);
            QApplication::processEvents();
            f.btnSAVE->click();
            return f.result();
        }));
        t.first();
        const QImage salvata = QImage::fromData(t.field(QStringLiteral("DISEGNO")).asBytes(), "JPG");
        EXPECT_EQ(salvata.size(), QSize(1000, 500));
        EXPECT_LT(PiuScuro(salvata, QRect(0, 470, 1000, 30)), 100);  // the east line near the bottom
    }
    // Takes back what UsaDisegniCad() set, so that a later test in this process does not inherit
    // it. The table is dropped only after the block above has ended the db::Table that used it.
    ImpostaFabbricaDisegni({});
    db->dropTableIfExists(QStringLiteral("QVNDISEGNOCAD"));
}

TEST_F(DisegnoCadTest, ASamplePlanInTheDialog)
{
    const QString pianta = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/files/data/pianta.dxf");
    ASSERT_TRUE(QFile::exists(pianta));
    TImportCADForm f;
    f.cFileName = pianta;
    f.disegno = NuovoDisegnoCad();
    ASSERT_TRUE(f.Carica());
    EXPECT_TRUE(f.PannelloDimensioni->text().contains(QStringLiteral(" x ")));
    f.resize(900, 640);
    f.show();
    QApplication::processEvents();
    // The plan's exact lines are not known to the test, so it only asks that something dark is
    // drawn somewhere in the picture.
    const QImage vista = f.sgDrawingNavigatorDISEGNO->Immagine(1000);
    EXPECT_LT(PiuScuro(vista, vista.rect()), 100);  // the plan shows
    const QString schermate = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
    if (!schermate.isEmpty())
        f.grab().save(schermate + QStringLiteral("/importazione_pianta.png"));
}

} // namespace
