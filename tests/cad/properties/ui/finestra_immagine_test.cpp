/*
 * Drives the raster image window and the calibration window by setting their public widgets and
 * calling their handlers, without showing them. A throwaway folder serves as both the database and
 * the place where pictures are written. Questions and messages go to a recorder, which replays
 * queued answers, so an answer has to be queued before the handler that asks for it. Checks then
 * read three places: the widgets, the image list the window edits in place, and the angle stored
 * in the database.
 */
#include "cad/base/messaggi.h"
#include "cad/properties/ui/finestra_calibrazione.h"
#include "cad/properties/ui/finestra_immagine.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// A work folder with the plan 12 and a picture of 40 by 20 pixels, its left half red.
struct Pianta {
    // Declared first and so destroyed last: the folder is removed only after the other members are
    // gone.
    QTemporaryDir cartella;
    cad::RisposteRegistrate risposte;
    // Keeps a reference to the recorder above, so it must stay declared after it.
    cad::UsaMessaggi legame{risposte};
    cad::ImmaginiRaster immagini;
    QString foto;

    Pianta()
    {
        // The folder itself is the database; angolo() opens the same path again.
        auto db = db::Database::openFolder(cartella.path(), db::Database::Mode::Create);
        db->createTable(QStringLiteral("TAVOLE"), {db::fField(QStringLiteral("IDTAVOLA"), db::FieldType::Integer),
                                                   db::fField(QStringLiteral("ANGOLO"), db::FieldType::Float)});
        db->exec(QStringLiteral("INSERT INTO TAVOLE VALUES (12, 0)"));
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                img.setPixel(x, y, qRgb(255, 0, 0));
        foto = cartella.path() + QStringLiteral("/scansione del rilievo.png");
        EXPECT_TRUE(img.save(foto));
        QString errore;
        EXPECT_EQ(cad::AggiungiImmagineRaster(immagini, foto, errore), 0);
        immagini.Scheda = 0;
    }
    double angolo()
    {
        // Opens the database afresh, so the angle comes from what was stored and not from an
        // object the window holds. The key 12 matches the drawing name 12.dxf used below.
        db::Query q(db::Database::openFolder(cartella.path()), QStringLiteral("SELECT ANGOLO FROM TAVOLE WHERE IDTAVOLA = 12"));
        q.open();
        return q.field(QStringLiteral("ANGOLO")).asDouble();
    }
};

}  // namespace

TEST(FinestraImmagine, ShowsTheImageOnItsTabWithItsSizes)
{
    Pianta p;
    // Metres per pixel, different on each axis so that a swap would show: 40 x 0.5 gives 20.00 and
    // 20 x 0.25 gives 5.00.
    p.immagini.Lista[0].MoltEst = 0.5;
    p.immagini.Lista[0].MoltNord = 0.25;
    cad::TFPropImm w(p.immagini);
    w.FormShow();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Proprietà immagine"));
    ASSERT_EQ(w.TabControl1->count(), 1);
    // The tab takes the file name without folder and extension, with each word capitalised; the
    // title below keeps the full path.
    EXPECT_EQ(w.TabControl1->tabText(0), QStringLiteral("Scansione Del Rilievo"));
    EXPECT_EQ(w.Titolo->text(), p.foto);
    EXPECT_EQ(w.LargP->text(), QStringLiteral("Larghezza immagine (in pixel): 40"));
    EXPECT_EQ(w.AltP->text(), QStringLiteral("Altezza immagine (in pixel): 20"));
    EXPECT_EQ(w.LargM->text(), QStringLiteral("Larghezza entità (in metri): 20.00"));
    EXPECT_EQ(w.AltM->text(), QStringLiteral("Altezza entità (in metri): 5.00"));
    EXPECT_TRUE(w.PanelPROPRIETA->isHidden());
    // The hidden panel carries the values back into the image.
    EXPECT_EQ(w.Inserim->currentText(), QStringLiteral("2 - Sovrapponi"));
    w.Inserim->setCurrentIndex(10);
    w.SalvaProprietaImmagine(0);
    EXPECT_EQ(p.immagini.Lista[0].Inserim, 10);
    // Nothing is asserted afterwards: the call must simply survive an index beyond the single
    // image.
    w.SalvaProprietaImmagine(5);  // no such tab: nothing

    cad::ImmaginiRaster nessuna;
    cad::TFPropImm vuota(nessuna);
    vuota.FormShow();
    EXPECT_EQ(vuota.Titolo->text(), QStringLiteral("NESSUNA IMMAGINE INSERITA!"));
    EXPECT_EQ(vuota.LargM->text(), QStringLiteral("Larghezza entità (in metri): 0"));
    // With no image, OK only closes: no angle is asked.
    vuota.OkButtonClick();
    // The recorder has served both windows since the start of the test, so this also proves that
    // the first one asked nothing.
    EXPECT_TRUE(p.risposte.mostrati.empty());
}

TEST(FinestraImmagine, OkCropsTurnsAndKeepsTheAngleOfThePlan)
{
    Pianta p;
    cad::TFPropImm w(p.immagini);
    w.CartellaLavoro = p.cartella.path();
    w.NomeDisegno = p.cartella.path() + QStringLiteral("/12.dxf");
    bool zoom = false;
    w.ZoomTuttoERigenera = [&zoom] { zoom = true; };
    w.FormShow();
    // The left half cropped, a quarter turn typed in radians.
    w.rRect = QRect(0, 0, 20, 20);
    // Must be queued before OK, because the question is asked inside OkButtonClick. The value is
    // pi / 2.
    p.risposte.accodaValore(QStringLiteral("1.5707963267948966"));
    w.OkButtonClick();
    ASSERT_EQ(p.risposte.mostrati.size(), 1u);
    EXPECT_EQ(p.risposte.mostrati[0].didascalia, QStringLiteral("Angolo di rotazione"));
    // The recorder joins the prompt and the proposed value with a line break; 0.00 is the angle
    // before the turn.
    EXPECT_EQ(p.risposte.mostrati[0].testo, QStringLiteral("Impostare angolo di rotazione per l'immagine\n0.00"));
    const cad::InfoImmagini &i = p.immagini.Lista[0];
    EXPECT_NEAR(i.AngRot, std::numbers::pi / 2, 1e-12);
    // The crop became the plan's own picture; the temporary file is gone.
    const QString pianta = p.cartella.path() + QStringLiteral("/12.png");
    EXPECT_EQ(i.NomeFile, pianta);
    EXPECT_FALSE(QFile::exists(p.cartella.path() + QStringLiteral("/IMGtmp.jpg")));
    EXPECT_EQ(i.DimOrigPX, 20);
    EXPECT_EQ(i.DimOrigPY, 20);
    // Bounds rather than exact 255 and 0 tolerate the small colour shifts of a lossy format. A
    // white pixel would still fail the next check, its green being 255.
    EXPECT_GT(QColor(i.MultiImg.pixel(10, 10)).red(), 240);
    EXPECT_LT(QColor(i.MultiImg.pixel(10, 10)).green(), 40) << "only the red half is left";
    EXPECT_TRUE(QFile::exists(pianta));
    EXPECT_TRUE(zoom);
    // The plan's row keeps the angle negated.
    EXPECT_NEAR(p.angolo(), -std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(w.result(), 1);
}

// The first constructor argument picks the phase: false enables the selection group, true the
// calibration group. A snap button stores its mode in ModiScelti and ends the window with 1, while
// Annulla ends it with 2.
TEST(FinestraCalibrazione, PhasesAndSnapButtons)
{
    cad::TFinCalibraRaster prima(false, 0, 3);
    EXPECT_EQ(prima.windowTitle(), QStringLiteral("Calibrazione raster"));
    EXPECT_TRUE(prima.Selezione->isEnabled());
    EXPECT_FALSE(prima.Calibrazione->isEnabled());
    prima.OsnapPuntoButton->click();
    EXPECT_EQ(prima.ModiScelti, 0x01);
    EXPECT_EQ(prima.result(), 1);
    cad::TFinCalibraRaster intersezione(false, 0, 3);
    intersezione.OsnapIntersezButton->click();
    EXPECT_EQ(intersezione.ModiScelti, 0x10);
    cad::TFinCalibraRaster seconda(true, 0.5, 3);
    EXPECT_FALSE(seconda.Selezione->isEnabled());
    EXPECT_TRUE(seconda.Calibrazione->isEnabled());
    // The 0.5 passed to the constructor is written with three decimals.
    EXPECT_EQ(seconda.TitDistanza->text(), QStringLiteral("La distanza tra P1 e P2 è di 0.500 m"));
    seconda.AnnullaButton->click();
    EXPECT_EQ(seconda.result(), 2);
}
