/*
 * Exercises a title strip, a picture viewer and the progress window as real Qt widgets, reading
 * their sizes, texts and colours after each action. The viewer is tried both shown directly and
 * through a blocking call, which a timer queued beforehand has to end. The progress tests install
 * the Qt window as the shared progress bar before each test and remove it afterwards, since that
 * choice is global. They follow one session from its opening, through step updates that also
 * process pending events, to its end, when other windows take input again.
 */
#include "common/ui/progress_bar_form.h"
#include "common/ui/titolo_panel.h"
#include "common/ui/view_img_form.h"
#include "widget_fixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

class PannelliTest : public testing::Test {
protected:
    // Runs once per suite, so it runs again for ProgressoQtTest, which inherits it.
    static void SetUpTestSuite() { AvviaApplicazioneQt(); }
};

TEST_F(PannelliTest, TitlePanelKeepsItsVersionAndLook)
{
    QWidget form;
    form.resize(300, 200);
    TTitoloPanelVel titolo(QStringLiteral(" Dettaglio soggetto selezionato"), &form);
    EXPECT_EQ(titolo.Versione(), QStringLiteral("1.08a"));
    // The write must have no effect: the panel goes on reporting its own version, not the stored
    // one.
    titolo.setProperty("Versione", QStringLiteral("1.08"));  // as a stored form would
    EXPECT_EQ(titolo.property("Versione").toString(), QStringLiteral("1.08a"));
    EXPECT_EQ(titolo.height(), 21);
    EXPECT_EQ(titolo.width(), 300) << "along the top of its parent";
    // Shown before the second resize because Qt holds back the resize event of a hidden widget,
    // and the strip follows its parent's size.
    form.show();
    form.resize(420, 200);
    EXPECT_EQ(titolo.width(), 420);
    EXPECT_EQ(titolo.font().pixelSize(), 12);
    EXPECT_TRUE(titolo.font().bold());
    EXPECT_EQ(titolo.palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(titolo.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Dark));
}

TEST_F(PannelliTest, ImageViewerSizesItselfToThePicture)
{
    struct Caso {
        QSize immagine, finestra;
    };
    // 700 x 500 grows by 10 and 26 to 710 x 526. 100 x 50 would give only 110 x 76, so the minimum
    // applies.
    const Caso casi[] = {
        {{100, 50}, {250, 200}},    // at least 250 × 200
        {{700, 500}, {710, 526}},   // the picture plus the borders
        {{1024, 100}, {565, 323}},  // wide: the designed size, scrolling
    };
    for (const Caso &c : casi) {
        QImage i(c.immagine, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        i.fill(Qt::gray);
        TViewImgForm v;
        v.setImmagine(i);
        v.show();
        EXPECT_EQ(v.size(), c.finestra) << c.immagine.width();
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Visualizzatore immagini"));
    }
}

TEST_F(PannelliTest, EscapeClosesTheImageViewer)
{
    QImage i(100, 50, QImage::Format_RGB32);
    // Queued before MostraImmagine because that call returns only once the viewer is closed. The
    // timer fires inside the viewer's own event loop.
    QTimer::singleShot(0, [] {
        QWidget *v = QApplication::activeModalWidget();
        ASSERT_NE(v, nullptr);
        QTest::keyClick(v, Qt::Key_Escape);
    });
    // If Escape fails to close the viewer, this timer closes it after 5 seconds, so the test fails
    // through scaduto instead of hanging.
    QTimer guardia;
    guardia.setSingleShot(true);
    bool scaduto = false;
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        scaduto = true;
        if (QWidget *v = QApplication::activeModalWidget())
            v->close();
    });
    guardia.start(5000);
    MostraImmagine(i);
    EXPECT_FALSE(scaduto);
}

class ProgressoQtTest : public PannelliTest {
protected:
    void SetUp() override { UsaProgressBarQt(); }
    void TearDown() override
    {
        // The window is closed before its creator is taken away, so the next suite starts with
        // neither.
        ChiudiProgressBar();
        ImpostaCreatoreProgressBar({});
    }
};

TEST_F(ProgressoQtTest, StepLineAndBar)
{
    SessioneProgressBar sessione(false);
    // The session hands out a general progress window, and the cast gives access to the labels and
    // the bar of the Qt form.
    auto *finestra = dynamic_cast<TProgressBarForm *>(&sessione.finestra());
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Calcolo"));
    finestra->impostaLavoro(QStringLiteral("Verifica trasmittanze"));
    int passo = 3;
    finestra->AggiornacxLabelSTEP(passo, 12, QStringLiteral("Struttura"));
    EXPECT_EQ(finestra->cxLabelSTEP->text(), QStringLiteral("Struttura 3 di 12"));
    EXPECT_EQ(finestra->cxProgressBar1->maximum(), 12);
    EXPECT_EQ(finestra->cxProgressBar1->value(), 3);
    EXPECT_EQ(finestra->cxLabelWORK->text(), QStringLiteral("Verifica trasmittanze"));

    // Beyond the last step: nothing changes, but the program stays alive.
    bool eseguito = false;
    // A zero timer fires only when events are processed, so eseguito shows that the update did so
    // even though step 13 of 12 was ignored.
    QTimer::singleShot(0, [&] { eseguito = true; });
    passo = 13;
    finestra->AggiornacxLabelSTEP(passo, 12, QStringLiteral("Struttura"));
    EXPECT_EQ(finestra->cxLabelSTEP->text(), QStringLiteral("Struttura 3 di 12"));
    EXPECT_TRUE(eseguito) << "pending messages were processed";

    MostraProgressBar(true);
    EXPECT_TRUE(finestra->cxLabelSTEP->text().isEmpty()) << "showing empties the lines";
    EXPECT_EQ(finestra->cxProgressBar1->value(), 0);
}

TEST_F(ProgressoQtTest, OtherWindowsRefuseInputWhileTheCalculationRuns)
{
    QPushButton calcola(QStringLiteral("Calcola"));
    calcola.resize(120, 40);
    Attiva(calcola);
    QSignalSpy premuto(&calcola, &QPushButton::clicked);
    {
        SessioneProgressBar sessione(false);
        auto *finestra = dynamic_cast<TProgressBarForm *>(&sessione.finestra());
        EXPECT_EQ(QApplication::activeModalWidget(), finestra);
        // The click goes to the native window, not to the widget, because Qt applies modal
        // blocking to window input. Sent straight to the button, it would get past the block.
        QTest::mouseClick(calcola.windowHandle(), Qt::LeftButton, {}, QPoint(60, 20));
        int passo = 1;
        // The step update processes pending events, so a click still waiting would arrive before
        // the count is read.
        finestra->AggiornacxLabelSTEP(passo, 2, QStringLiteral("Zona"));
        EXPECT_EQ(premuto.count(), 0);
    }
    // Leaving the block ends the session, which also removes the shared window.
    EXPECT_EQ(ProgressBarCondivisa(), nullptr);
    QTest::mouseClick(calcola.windowHandle(), Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(premuto.count(), 1) << "after the calculation the window takes input again";
}

} // namespace
