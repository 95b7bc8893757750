/*
 * Takes the place of both installed progress displays and turns the calls they get into state a
 * test can read back. The constructor keeps the displays it replaced and the destructor puts them
 * back, so nested recorders must end in reverse order.
 */
#include "project/document/recorded_progress.h"

RecordedProgress::RecordedProgress()
    : previousForm_(setProgressForm(this)), previousBar_(setStatusProgressBar(this))
{
}

RecordedProgress::~RecordedProgress()
{
    setProgressForm(previousForm_);
    setStatusProgressBar(previousBar_);
}

void RecordedProgress::InitBar(int nMax, const QString &cCaption)
{
    calls_ << QStringLiteral("InitBar %1 %2").arg(nMax).arg(cCaption);
    maximum_ = nMax;
    position_ = 0;
    caption_ = cCaption;
}

void RecordedProgress::Scritta(const QString &cLabel)
{
    calls_ << QStringLiteral("Scritta ") + cLabel;
    label_ = TestoScritta(cLabel);
}

void RecordedProgress::StepBar()
{
    calls_ << QStringLiteral("StepBar");
    // The call list still grows once the position stops at the maximum: after InitBar(2), three
    // steps give 1, 2, 2.
    position_ = qMin(position_ + 1, maximum_);
}

void RecordedProgress::Show()
{
    calls_ << QStringLiteral("Show");
    caption_.clear();
    visible_ = true;
}

void RecordedProgress::Hide()
{
    calls_ << QStringLiteral("Hide");
    visible_ = false;
}

void RecordedProgress::showBar()
{
    ++statusShown_;
    statusVisible_ = true;
    statusPositions_.push_back(0);
}

void RecordedProgress::setPosition(int percent)
{
    if (statusVisible_)
        statusPositions_.push_back(percent);
}

void RecordedProgress::hideBar() { statusVisible_ = false; }
