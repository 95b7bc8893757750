#pragma once
// The two progress displays that long operations of the project routines drive: the progress
// bar window (TProgressForm) and the bar of the main window's status bar that shows a document
// being unpacked. The program binds them to its windows at start-up, tests to RecordedProgress;
// until then they show nothing.

#include <QString>

class ProgressForm {
public:
    virtual ~ProgressForm() = default;
    // Minimum 0, maximum nMax, position 0; the window caption becomes cCaption (a caption set
    // before Show() is cleared by it).
    virtual void InitBar(int nMax, const QString &cCaption) = 0;
    // Shows TestoScritta(cLabel) and repaints it at once.
    virtual void Scritta(const QString &cLabel) = 0;
    virtual void StepBar() = 0;  // one step further
    virtual void Show() = 0;     // clears the caption, then shows the window on top
    virtual void Hide() = 0;
};

class StatusProgressBar {
public:
    virtual ~StatusProgressBar() = default;
    virtual void showBar() = 0;                 // position 0 of 100, visible, repainted
    virtual void setPosition(int percent) = 0;  // repainted at once
    virtual void hideBar() = 0;
};

// The label text of the window: the text followed by " ...".
QString TestoScritta(const QString &cLabel);

// Install (not owned) and return the previous one; nullptr installs the silent default.
ProgressForm *setProgressForm(ProgressForm *form);
ProgressForm &progressForm();
StatusProgressBar *setStatusProgressBar(StatusProgressBar *bar);
StatusProgressBar &statusProgressBar();
