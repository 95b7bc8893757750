/*
 * Keeps the two installed progress displays in global pointers and hands out a silent object while
 * none is installed, so callers can use the returned reference without a null test.
 */
#include "project/document/avanzamento.h"

namespace {

class Silent : public ProgressForm, public StatusProgressBar {
public:
    void InitBar(int, const QString &) override {}
    void Scritta(const QString &) override {}
    void StepBar() override {}
    void Show() override {}
    void Hide() override {}
    void showBar() override {}
    void setPosition(int) override {}
    void hideBar() override {}
};

// One object serves both interfaces; it is made on first use.
Silent &silent()
{
    static Silent s;
    return s;
}

ProgressForm *gForm = nullptr;
StatusProgressBar *gBar = nullptr;

// Returning the previous pointer lets a caller put it back later.
template <typename T>
T *install(T *&slot, T *value)
{
    T *previous = slot;
    slot = value;
    return previous;
}

} // namespace

QString TestoScritta(const QString &cLabel) { return cLabel + QStringLiteral(" ..."); }

ProgressForm *setProgressForm(ProgressForm *form) { return install(gForm, form); }
ProgressForm &progressForm() { return gForm ? *gForm : silent(); }
StatusProgressBar *setStatusProgressBar(StatusProgressBar *bar) { return install(gBar, bar); }
StatusProgressBar &statusProgressBar() { return gBar ? *gBar : silent(); }
