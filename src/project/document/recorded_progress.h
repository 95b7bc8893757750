#pragma once
// Both progress displays for tests: records what they were told and keeps what they would show.
// It installs itself for its lifetime.
//
//   RecordedProgress progress;
//   ... code under test ...
//   EXPECT_EQ(progress.label(), "Attendere prego ...");

#include "project/document/avanzamento.h"

#include <QString>
#include <QStringList>
#include <vector>

class RecordedProgress : public ProgressForm, public StatusProgressBar {
public:
    RecordedProgress();
    ~RecordedProgress() override;
    RecordedProgress(const RecordedProgress &) = delete;
    RecordedProgress &operator=(const RecordedProgress &) = delete;

    // The window: its calls in order ("InitBar 10 Aggiornamento in corso", "Show",
    // "Scritta Attendere prego", "StepBar", "Hide") and what it shows.
    const QStringList &calls() const { return calls_; }
    const QString &caption() const { return caption_; }
    const QString &label() const { return label_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    bool visible() const { return visible_; }

    // The status bar: every position it took while shown, and whether it is shown.
    const std::vector<int> &statusPositions() const { return statusPositions_; }
    bool statusVisible() const { return statusVisible_; }
    int statusShown() const { return statusShown_; }

    void InitBar(int nMax, const QString &cCaption) override;
    void Scritta(const QString &cLabel) override;
    void StepBar() override;
    void Show() override;
    void Hide() override;
    void showBar() override;
    void setPosition(int percent) override;
    void hideBar() override;

private:
    QStringList calls_;
    QString caption_, label_;
    int maximum_ = 100, position_ = 0;
    bool visible_ = false;
    std::vector<int> statusPositions_;
    bool statusVisible_ = false;
    int statusShown_ = 0;
    ProgressForm *previousForm_;
    StatusProgressBar *previousBar_;
};
