/*
 * Checks the life of the progress window that nested calculations share. A SessioneProgressBar
 * obtains the window when it is built and, unless the window is marked never-close, closes it when
 * destroyed; its flag asks for reuse of the window already open. The recorder is declared before
 * any window is requested, so that it can count those made, shown and destroyed.
 */
#include "common/calculation_progress.h"
#include "common/recorded_progress.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressoCalcolo, StepLineCountsUpToTheNumberOfSteps)
{
    RecordedCalculationProgress progresso;
    SessioneProgressBar sessione(false);
    int passo = 3;
    // The step is passed by reference: the line shows its value on entry, 3, and the call then
    // advances it to 4.
    sessione.finestra().AggiornacxLabelSTEP(passo, 12, QStringLiteral("Struttura"));
    EXPECT_EQ(progresso.righe(), QStringList{QStringLiteral("Struttura 3 di 12")});
    EXPECT_EQ(progresso.massimo(), 12);
    EXPECT_EQ(progresso.posizione(), 3);
    EXPECT_EQ(passo, 4);

    // 13 is past the total of 12, so no line is added and the counter stays where it is.
    passo = 13;
    sessione.finestra().AggiornacxLabelSTEP(passo, 12, QStringLiteral("Struttura"));
    EXPECT_EQ(progresso.righe().size(), 1) << "beyond the last step nothing changes on screen";
    EXPECT_EQ(passo, 13);
    EXPECT_EQ(progresso.messaggiElaborati(), 2) << "but messages are processed every time";
}

TEST(ProgressoCalcolo, StandAloneCalculationClosesItsWindowOnEveryWayOut)
{
    RecordedCalculationProgress progresso;
    try {
        SessioneProgressBar sessione(false);
        EXPECT_EQ(progresso.mostrate(), 1);
        // Unwinding destroys the session before the handler runs, and that is what closes the
        // window; the equal counts below show that none is left behind.
        throw std::runtime_error("calcolo interrotto");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(ProgressBarCondivisa(), nullptr);
    EXPECT_EQ(progresso.distrutte(), progresso.create());
}

TEST(ProgressoCalcolo, InnerCalculationsLeaveTheOuterWindowOpen)
{
    RecordedCalculationProgress progresso;
    ProgressoCalcolo &esterna = CreaProgressBar();  // created hidden at start-up
    EXPECT_EQ(progresso.mostrate(), 0);
    {
        // Reuse picks up the existing window and marks it never-close, so neither this session nor
        // the one nested in it closes it on leaving its scope.
        SessioneProgressBar operazione(true);
        EXPECT_EQ(&operazione.finestra(), &esterna);
        EXPECT_TRUE(esterna.lNeverCloseForm);
        {
            SessioneProgressBar interna(true);
            EXPECT_EQ(&interna.finestra(), &esterna);
        }
        EXPECT_EQ(ProgressBarCondivisa(), &esterna) << "never-close: the inner calculation leaves it";
    }
    EXPECT_EQ(ProgressBarCondivisa(), &esterna) << "the outer operation closes it itself";
    // Only this explicit call ends a never-close window.
    ChiudiProgressBar();
    EXPECT_EQ(ProgressBarCondivisa(), nullptr);

    MostraProgressBar(true);  // reuse with no window: one is made rather than failing
    EXPECT_NE(ProgressBarCondivisa(), nullptr);
    EXPECT_EQ(progresso.create(), 2);
}

TEST(ProgressoCalcolo, ShowingEmptiesTheNameAndAWindowWithoutReuseReplacesTheShared)
{
    RecordedCalculationProgress progresso;
    ProgressoCalcolo &prima = MostraProgressBar(false);
    prima.impostaLavoro(QStringLiteral("Calcolo dispersioni"));
    // This call destroys the first window, so the reference prima must not be used after it.
    ProgressoCalcolo &seconda = MostraProgressBar(false);
    EXPECT_TRUE(seconda.lavoro().isEmpty());
    EXPECT_EQ(progresso.create(), 2);
    EXPECT_EQ(progresso.distrutte(), 1);
    EXPECT_FALSE(seconda.lNeverCloseForm);
}

TEST(ProgressoCalcolo, WithoutAMakerTheWindowIsSilent)
{
    // No recorder is declared here, so nothing supplies real windows. The step must still advance,
    // because callers rely on it as their counter.
    ProgressoCalcolo &f = MostraProgressBar(false);
    int passo = 1;
    f.AggiornacxLabelSTEP(passo, 2, QStringLiteral("Zona"));
    EXPECT_EQ(passo, 2);
    ChiudiProgressBar();
}

// While an outer notice stands for it, the calculations draw on a silent window: the maker of
// real windows is not asked, and the calculations' own protocol (never-close, closing) holds.
TEST(ProgressoCalcolo, HiddenWindowShowsNothingUntilShownAgain)
{
    RecordedCalculationProgress progresso;
    // The return value is the previous state: false here, and true when the hiding is lifted
    // below.
    EXPECT_FALSE(NascondiProgressBar(true));
    {
        SessioneProgressBar operazione(true);
        SessioneProgressBar interna(false);
        interna.finestra().impostaLavoro(QStringLiteral("Calcolo fabbisogno"));
    }
    EXPECT_EQ(progresso.create(), 0);
    EXPECT_EQ(progresso.mostrate(), 0);
    EXPECT_TRUE(progresso.lavori().isEmpty());
    EXPECT_TRUE(NascondiProgressBar(false));
    // Hiding has ended, and once the shared window is closed the next session gets a real one, the
    // first to be shown.
    ChiudiProgressBar();
    SessioneProgressBar dopo(false);
    EXPECT_EQ(progresso.mostrate(), 1);
}

} // namespace
