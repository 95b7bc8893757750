/*
 * Sends a fixed series of calls through progressForm() and reads the outcome from a
 * RecordedProgress, which is created first so that it catches every call.
 */
#include "project/document/recorded_progress.h"

#include <gtest/gtest.h>

namespace {

// As the archive upgrade drives the window: the caption set before showing is not shown.
TEST(Avanzamento, WindowShowsTheLabelWithDotsAndLosesTheCaptionWhenShown)
{
    RecordedProgress progress;
    progressForm().InitBar(3, QStringLiteral("Aggiornamento in corso"));
    EXPECT_EQ(progress.caption(), QStringLiteral("Aggiornamento in corso"));
    progressForm().Show();
    progressForm().Scritta(QStringLiteral("Attendere prego"));
    // Four steps on a bar of 3: the position stops at 3, while the call log still lists all four.
    for (int i = 0; i < 4; ++i)
        progressForm().StepBar();
    progressForm().Hide();
    // The dots belong to the displayed label; the log below keeps the text as it was passed.
    EXPECT_EQ(progress.label(), QStringLiteral("Attendere prego ..."));
    EXPECT_TRUE(progress.caption().isEmpty());
    EXPECT_EQ(progress.position(), 3);
    EXPECT_FALSE(progress.visible());
    EXPECT_EQ(progress.calls(), (QStringList{QStringLiteral("InitBar 3 Aggiornamento in corso"), QStringLiteral("Show"),
                                             QStringLiteral("Scritta Attendere prego"), QStringLiteral("StepBar"),
                                             QStringLiteral("StepBar"), QStringLiteral("StepBar"),
                                             QStringLiteral("StepBar"), QStringLiteral("Hide")}));
}

} // namespace
