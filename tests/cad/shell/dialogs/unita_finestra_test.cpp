// "Unità del disegno..." in the drawing window: the choice between the drawing as it is now and
// the file's unit wrong, and the drawing shown again at once after the change.
#include "../prova_finestra.h"

#include "cad/draw/canvas_qt.h"
#include "cad/properties/ui/modale.h"
#include "cad/shell/dialogs/finestra_unita.h"
#include "cad/base/modi_osnap.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/window/vista_disegno.h"
#include "platform/ui/wheel_guard.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

namespace {

QAction *azione(cad::TFinPrincipale &w, const QString &testo)
{
    for (QAction *a : w.menuBar()->findChildren<QAction *>())
        if (a->text() == testo)
            return a;
    return nullptr;
}

// The pixels of the drawing window that are not its background.
int pixelDisegnati(cad::TFinPrincipale &w)
{
    const QImage img = w.Disegno->Immagine();
    const QRgb sfondo = cad::ColoreQt(w.Contesto().Impostazioni.ColoreSfondo).rgb();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) != sfondo;
    return n;
}

// The window shown with the plan of the drawing files' fixtures opened.
cad::TFinPrincipale &apriPianta(prova::Finestra &f, const char *nome)
{
    cad::TFinPrincipale &w = f.avvia();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    f.fileScelto = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/files/data/") + QLatin1String(nome);
    w.EseguiComando(601);
    return w;
}

struct FinestraUnita : ::testing::Test {
    void TearDown() override { cad::EseguiFinestraProva = nullptr; }
};

// The CAD program guards its lists as the main program does: the wheel over the unit list changes
// it only once the user clicked it.
TEST_F(FinestraUnita, TheWheelChangesTheUnitListOnlyOnceClicked)
{
    ui::installWheelGuard();
    cad::TFinUnitaDisegno finestra(0);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    QComboBox *lista = finestra.Unita;
    ASSERT_TRUE(lista->isEnabled());
    const int prima = lista->currentIndex();
    const int verso = prima < lista->count() - 1 ? -120 : 120;  // towards a line there is
    const auto rotella = [lista, verso] {
        const QPointF centro = QRectF(lista->rect()).center();
        QWheelEvent e(centro, lista->mapToGlobal(centro), QPoint(), QPoint(0, verso), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(lista, &e);
    };
    rotella();
    EXPECT_EQ(lista->currentIndex(), prima);
    QTest::mouseClick(lista, Qt::LeftButton);
    lista->hidePopup();
    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(lista->hasFocus());
    rotella();
    EXPECT_NE(lista->currentIndex(), prima);
}

TEST_F(FinestraUnita, TheWindowOffersTheFilesUnitWrongOnlyWhenTheFileGaveOne)
{
    cad::TFinUnitaDisegno pollici(1);
    EXPECT_TRUE(pollici.Letta->text().contains(QStringLiteral("pollici")));
    EXPECT_EQ(pollici.Sbagliata->text(), QStringLiteral("L'unità del file (pollici) è sbagliata: il disegno è in:"));
    EXPECT_TRUE(pollici.Sbagliata->isEnabled());
    EXPECT_TRUE(pollici.ComeOra->isChecked());
    EXPECT_FALSE(pollici.UnitaVera->isEnabled());
    pollici.Sbagliata->setChecked(true);
    EXPECT_TRUE(pollici.UnitaVera->isEnabled());
    EXPECT_FALSE(pollici.Unita->isEnabled());
    pollici.UnitaVera->setCurrentIndex(pollici.UnitaVera->findData(5));
    EXPECT_TRUE(pollici.FileSbagliato());
    EXPECT_EQ(pollici.UnitaScelta(), 5);

    cad::TFinUnitaDisegno senza(0);
    EXPECT_FALSE(senza.Sbagliata->isEnabled());
    EXPECT_FALSE(senza.FileSbagliato());
    EXPECT_EQ(senza.UnitaScelta(), 6);  // metres proposed
}

// The metre plan declared in inches shows as a speck; its unit put right, the window shows the
// plan again at once, fitted, without a regeneration asked for; the undo gives the speck back.
TEST_F(FinestraUnita, TheUnitPutRightShowsTheDrawingAtOnceAndIsUndone)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = apriPianta(f, "metri_in_pollici.dxf");
    cad::ContestoDisegno &ctx = w.Contesto();
    // Seen as read, the room 0.76 m wide fills the window.
    EXPECT_NEAR(ctx.Vista.EstensioneDisegno.MaxEst, 29.84 * 0.0254, 1e-6);
    const double scalaLetta = ctx.Vista.ScalaVista;
    const int letti = pixelDisegnati(w);
    EXPECT_GT(letti, 500);

    int mostrate = 0;
    cad::EseguiFinestraProva = [&mostrate](QDialog &d) {
        auto &u = dynamic_cast<cad::TFinUnitaDisegno &>(d);
        ++mostrate;
        u.Sbagliata->setChecked(true);
        u.UnitaVera->setCurrentIndex(u.UnitaVera->findData(6));
        return cad::kModaleOk;
    };
    QAction *unita = azione(w, QStringLiteral("Unità del disegno..."));
    ASSERT_NE(unita, nullptr);
    unita->trigger();
    EXPECT_EQ(mostrate, 1);
    EXPECT_NEAR(ctx.Vista.EstensioneDisegno.MaxEst, 29.84, 1e-6);
    // The whole plan in the view.
    const cad::StatoVista &v = ctx.Vista;
    EXPECT_GT(v.ScalaVista, 30 * scalaLetta);
    EXPECT_LE(v.MinimoEstVista, 0);
    EXPECT_LE(v.MinimoNordVista, 0);
    EXPECT_GE(v.MinimoEstVista + v.LarghezzaCanvas * v.ScalaVista, 29.84);
    EXPECT_GE(v.MinimoNordVista + v.AltezzaCanvas * v.ScalaVista, 12);
    // The walls are drawn where the view now is, not left as they were.
    const int corretti = pixelDisegnati(w);
    EXPECT_GT(corretti, 500);
    EXPECT_TRUE(ctx.DisegnoModificato);
    EXPECT_EQ(w.ModificaAnnulla->text(), QStringLiteral("Annulla (Unità del disegno)"));

    w.EseguiComando(120);
    EXPECT_NEAR(ctx.Vista.EstensioneDisegno.MaxEst, 29.84 * 0.0254, 1e-9);
    EXPECT_EQ(ctx.Conservati.UnitaLetta, 1);
    EXPECT_GT(pixelDisegnati(w), 500);
}

// A plan drawn in millimetres, its file naming no unit, its room name in a platform font: set
// in millimetres, the room fills the view (the text measured at the size now shown) and the
// snap marker of the view before goes.
TEST_F(FinestraUnita, MillimetresSetOnAPlanWithoutUnitFitTheViewAndClearTheMarker)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = apriPianta(f, "mm_senza_unita.dxf");
    cad::ContestoDisegno &ctx = w.Contesto();
    ASSERT_NEAR(ctx.Vista.EstensioneDisegno.MaxEst, 5000, 1e-6);
    // A line being drawn, the end snap marker on the room's corner.
    ctx.Osnap.Modi = cad::osnap::Fine;
    w.EseguiComando(1);
    ASSERT_NE(ctx.Comando.Codice, 0);
    QTest::mouseMove(w.Disegno, QPoint(int(ctx.Vista.EstASchermoX(5000)), int(ctx.Vista.NordASchermoY(4000))));
    ASSERT_TRUE(w.Selezione->MarcatoreVisibile());

    cad::EseguiFinestraProva = [](QDialog &d) {
        auto &u = dynamic_cast<cad::TFinUnitaDisegno &>(d);
        u.ComeOra->setChecked(true);
        u.Unita->setCurrentIndex(u.Unita->findData(4));
        return cad::kModaleOk;
    };
    azione(w, QStringLiteral("Unità del disegno..."))->trigger();
    const cad::StatoVista &v = ctx.Vista;
    EXPECT_NEAR(v.EstensioneDisegno.MaxEst, 5, 1e-9);
    EXPECT_NEAR(v.EstensioneDisegno.MaxNord, 4, 1e-9);
    // The room, 5 by 4 m, in the view and filling it in one direction.
    EXPECT_LE(v.MinimoEstVista, 0);
    EXPECT_LE(v.MinimoNordVista, 0);
    EXPECT_GE(v.MinimoEstVista + v.LarghezzaCanvas * v.ScalaVista, 5);
    EXPECT_GE(v.MinimoNordVista + v.AltezzaCanvas * v.ScalaVista, 4);
    EXPECT_LT(v.ScalaVista, 1.05 * std::max(5.0 / v.LarghezzaCanvas, 4.0 / v.AltezzaCanvas));
    // Centred as a fit is: the room's middle in the middle of the view, to a pixel.
    EXPECT_NEAR(v.MinimoEstVista + v.LarghezzaCanvas * v.ScalaVista / 2, 2.5, v.ScalaVista);
    EXPECT_NEAR(v.MinimoNordVista + v.AltezzaCanvas * v.ScalaVista / 2, 2, v.ScalaVista);
    EXPECT_FALSE(w.Selezione->MarcatoreVisibile());
    EXPECT_GT(pixelDisegnati(w), 500);
}

}  // namespace
