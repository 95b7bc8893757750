#pragma once
// What the windows of the regional records share: each showing runs the window's FormShow, which
// opens the record (an error is shown); closing (by any button, or the window going away) writes the pending typed
// text and posts and closes the context's tables once.

#include <QDialog>

class ContestoRegionale;
class QShowEvent;

class FinestraRegionale : public QDialog {
    Q_OBJECT
public:
    explicit FinestraRegionale(QWidget *parent = nullptr) : QDialog(parent) {}

    virtual void FormShow() = 0;

protected:
    // The context whose tables the closing posts and closes.
    virtual ContestoRegionale &ContestoFinestra() = 0;
    // The showing has opened the tables: a closing has something to close.
    void SegnaAperta() { chiusa_ = false; }
    // What the window does before its tables close (handlers detached, grids written back).
    virtual void PrimaDellaChiusura() {}
    // Posts and closes once; the derived window calls it from its destructor too. An error is
    // shown, never thrown out of the closing.
    void FormClose();

    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    bool chiusa_ = true;  // nothing is open before the first showing
};
