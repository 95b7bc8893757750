// The drawing import dialog over a drawing of its own: the size in the status bar, the view
// fitted, zoomed and panned, the visible part stored 1000 pixels wide, and the files it refuses.

#include "common/ui/widget_fixture.h"

#include "common/recorded_messages.h"
#include "common/ui/import_cad_form.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A frame of 200 x 100 world units with its lower-left corner at (10, 20), 5 high.
class Cornice : public DisegnoImportato {
public:
    // Decides by the file name alone and leaves the content unread, so a copy of a good file
    // becomes a broken one just by being called rotto.dxf.
    bool Carica(const QString &file, QString &errore) override
    {
        if (file.endsWith(QLatin1String("rotto.dxf"))) {
            errore = QStringLiteral("fine del file inattesa");
            return false;
        }
        return true;
    }
    // QRectF takes x, y, width and height, so the frame runs from x 10 to 210 and from y 20 to
    // 120, with its centre at (110, 70). In world terms top() is then the lower edge, the smaller
    // y.
    QRectF Estensione() const override { return {10, 20, 200, 100}; }
    double AltezzaQuote() const override { return 5; }
    void Disegna(QPainter &p, const QRectF &mondo, const QRectF &d) override
    {
        ultimo = mondo;
        // north up: world y grows towards the top of the destination
        const auto punto = [&](double e, double n) {
            // A point at n = mondo.top() lands on d.bottom(), and one at n = mondo.bottom() lands
            // on d.top(). This turns the growing world y into a shrinking pixel y.
            return QPointF(d.left() + (e - mondo.left()) * d.width() / mondo.width(),
                           d.bottom() - (n - mondo.top()) * d.height() / mondo.height());
        };
        p.setPen(QPen(Qt::black, 3));
        p.drawPolygon(QPolygonF({punto(10, 20), punto(210, 20), punto(210, 120), punto(10, 120)}));
    }
    QRectF ultimo;
};

// Each test gets a table with one record whose picture field is empty, a small drawing file and a
// factory that hands out Cornice objects.
class ImportCadTest : public TabellaUiTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already work through db.
        TabellaUiTest::SetUp();
        // Removes a table that an interrupted run may have left, so that creating it starts
        // afresh.
        db->dropTableIfExists(QStringLiteral("QVNUIDISEGNO"));
        db->createTable(QStringLiteral("QVNUIDISEGNO"), {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}},
                                                         {QStringLiteral("DISEGNO"), db::FieldType::Graphic, 0, {}}},
                        {});
        disegni = std::make_unique<db::Table>(db, QStringLiteral("QVNUIDISEGNO"));
        disegni->open();
        // Posting without setting a field leaves DISEGNO null, which the test of the refused files
        // relies on at its end.
        disegni->append();
        disegni->post();
        file = dir.filePath(QStringLiteral("pianta.dxf"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0\nEOF\n");
        f.close();
        ImpostaFabbricaDisegni([] { return std::make_unique<Cornice>(); });
    }
    void TearDown() override
    {
        // The factory outlives a single test, so it is emptied here. The table object goes before
        // its table is dropped, and the base tear-down comes last because the drop still needs db.
        ImpostaFabbricaDisegni({});
        disegni.reset();
        db->dropTableIfExists(QStringLiteral("QVNUIDISEGNO"));
        TabellaUiTest::TearDown();
    }
    // Refers to the record the table stands on, so a test calls first() before it reads the stored
    // result.
    db::Field campo() { return disegni->field(QStringLiteral("DISEGNO")); }

    QTemporaryDir dir;
    QString file;
    std::unique_ptr<db::Table> disegni;
    RecordedMessages messaggi;
};

TEST_F(ImportCadTest, AViewTwiceAsWideAsHighSavesAPicture1000By500)
{
    bool mostrato = false;
    // The callback takes the place of the user: it gets the finished form, works its controls and
    // returns the dialog's result, from which ApriImportCAD tells whether something was saved.
    const bool salvato = ApriImportCAD(campo(), file, [&mostrato](TImportCADForm &f) {
        mostrato = true;
        EXPECT_EQ(f.PannelloDimensioni->text(), QStringLiteral("200.000 x 100.000 x 5.000"));
        f.show();
        // 600 x 300 has the same 2:1 shape as the frame, so width and height ask for the same
        // scale: 600 / 200 = 300 / 100 = 3 pixels per unit. The factor 0.96 then leaves 2 % free
        // on each side.
        f.sgDrawingNavigatorDISEGNO->setFixedSize(600, 300);
        // Lets the layout and the new size take effect before the view is measured.
        QApplication::processEvents();
        // fitted: the frame's centre in the middle, with its margin
        const VistaDisegnoImportato &v = *f.sgDrawingNavigatorDISEGNO;
        EXPECT_EQ(v.Centro, QPointF(110, 70));
        EXPECT_NEAR(v.Scala(), 0.96 * 3, 1e-9);
        f.btnSAVE->click();
        return f.result();
    });
    EXPECT_TRUE(mostrato);
    EXPECT_TRUE(salvato);
    disegni->first();
    const QImage immagine = QImage::fromData(campo().asBytes(), "JPG");
    ASSERT_EQ(immagine.size(), QSize(1000, 500));
    // the frame's left side lies 2 % in from the picture's left edge, its bottom 2 % up
    const auto piuScuro = [&immagine](QRect r) {
        // Starts at white and keeps the darkest grey found. One dark pixel in the rectangle is
        // enough, so the check bears the rounding of the line's position and the blur of JPEG.
        int g = 255;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                g = std::min(g, qGray(immagine.pixel(x, y)));
        return g;
    };
    // At 1000 pixels the scale is 0.96 * 1000 / 200 = 4.8, so the frame is 960 x 480 and starts at
    // (1000 - 960) / 2 = 20. The rectangle covers x 17 to 23 around it.
    EXPECT_LT(piuScuro(QRect(17, 245, 7, 10)), 80);   // x = 20
    EXPECT_LT(piuScuro(QRect(495, 486, 10, 7)), 80);  // y = 490
    // Just inside the frame the picture must be light again, which rules out a dark background
    // passing the two checks above.
    EXPECT_GT(piuScuro(QRect(30, 245, 7, 10)), 200);
    EXPECT_GT(qGray(immagine.pixel(500, 250)), 200);
}

TEST_F(ImportCadTest, ZoomPanAndFitChangeTheVisiblePart)
{
    TImportCADForm f;
    f.FieldIMMAGINE = campo();
    f.cFileName = file;
    // The form is used without ApriImportCAD here, so the field, the file name and the drawing
    // have to be set by hand before Carica.
    f.disegno = std::make_unique<Cornice>();
    ASSERT_TRUE(f.Carica());
    f.show();
    VistaDisegnoImportato &v = *f.sgDrawingNavigatorDISEGNO;
    v.setFixedSize(400, 400);
    QApplication::processEvents();
    const double adattata = v.Scala();
    f.btnZOOMIN->click();
    EXPECT_DOUBLE_EQ(v.Fattore, 1.25);
    for (int i = 0; i < 6; ++i)
        f.btnZOOMOUT->click();
    EXPECT_DOUBLE_EQ(v.Fattore, 0.25);  // no further down
    // Fattore stands at its lower limit by now, and fitting still has to bring back the scale
    // measured before the first click.
    f.btnFITZOOM->click();
    EXPECT_DOUBLE_EQ(v.Scala(), adattata);
    // a drag of 40 pixels to the right and 20 down moves the drawing with the mouse
    const QPointF prima = v.Centro;
    QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(100, 100));
    // The move is built by hand so that it reports the left button as held. Its own button is
    // NoButton, as Qt has it for moves.
    QMouseEvent sposta(QEvent::MouseMove, QPointF(140, 120), v.mapToGlobal(QPointF(140, 120)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&v, &sposta);
    QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(140, 120));
    // The centre goes against the mouse: 40 pixels to the right lower x by 40 / scale, while 20
    // pixels down raise y because world y grows upwards.
    EXPECT_NEAR(v.Centro.x(), prima.x() - 40 / adattata, 1e-9);
    EXPECT_NEAR(v.Centro.y(), prima.y() + 20 / adattata, 1e-9);
    // free zoom: the drag draws a rectangle instead, and the view shows what it held
    f.btnFREEZOOM->click();
    EXPECT_TRUE(v.ZoomLibero);
    EXPECT_FALSE(f.btnStandard->isChecked());
    QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent riquadro(QEvent::MouseMove, QPointF(200, 200), v.mapToGlobal(QPointF(200, 200)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&v, &riquadro);
    QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(200, 200));
    // The rectangle is 100 pixels wide in a view of 400, so filling the view with it multiplies
    // the scale by 400 / 100 = 4, with no margin added.
    EXPECT_NEAR(v.Scala(), 4 * adattata, 1e-9);
    // The screenshot is taken only when the variable names a folder, and no check depends on it.
    const QString schermate = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
    if (!schermate.isEmpty()) {
        f.btnFITZOOM->click();
        f.grab().save(QDir(schermate).filePath(QStringLiteral("importazione_disegno.png")));
    }
}

TEST_F(ImportCadTest, FilesItRefuse)
{
    const QString rotto = dir.filePath(QStringLiteral("rotto.dxf"));
    QFile::copy(file, rotto);
    const QString grande = dir.filePath(QStringLiteral("grande.dxf"));
    {
        // The inner block closes the file before the dialog code looks at it. resize gives it its
        // length without writing data, one byte above the limit.
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMassimoFileDisegno + 1));
    }
    // A refused file must never get as far as the callback, so being called at all is the failure.
    const auto mai = [](TImportCADForm &) {
        ADD_FAILURE() << "the dialog showed";
        return 0;
    };
    EXPECT_FALSE(ApriImportCAD(campo(), rotto, mai));
    EXPECT_FALSE(ApriImportCAD(campo(), grande, mai));
    ImpostaFabbricaDisegni({});
    // The file is the good one, so the missing factory is the only reason left to refuse it.
    EXPECT_FALSE(ApriImportCAD(campo(), file, mai));
    const QStringList testi = messaggi.texts();
    ASSERT_EQ(testi.size(), 3);
    // The messages follow the order of the three calls. The first one carries the text that
    // Cornice put into errore.
    EXPECT_TRUE(testi[0].contains(QStringLiteral("fine del file inattesa")));
    EXPECT_TRUE(testi[1].contains(QStringLiteral("troppo grande")));
    EXPECT_TRUE(testi[2].contains(QStringLiteral("non è disponibile")));
    disegni->first();
    EXPECT_TRUE(campo().isNull());
}

} // namespace
