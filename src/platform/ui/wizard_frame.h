#pragma once
// The frame of a wizard: a header with the page's title and description, the pages, and
// the buttons "&Indietro", "&Avanti", "&Annulla" and "&Fine". Every press goes first to
// buttonClicked, whose handler may mark it handled to stop the default move (previous or
// next page, rejected, accepted).

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>

namespace ui {

enum class WizardButton { Back, Next, Cancel, Finish };

class WizardFrame : public QWidget {
    Q_OBJECT
public:
    explicit WizardFrame(QWidget *parent = nullptr);

    int addPage(QWidget *page, const QString &title, const QString &description = {});
    int pages() const { return stack_->count(); }
    QWidget *page(int i) const { return stack_->widget(i); }
    int currentPage() const { return stack_->currentIndex(); }
    void setCurrentPage(int i);
    // A page's title, renewed in the header when the page is on screen.
    void setPageTitle(int i, const QString &title);
    QString pageTitle(int i) const { return titles_.value(i); }
    QPushButton *button(WizardButton b) const;

    // Presses a button as the user would.
    void press(WizardButton b);

signals:
    void buttonClicked(ui::WizardButton button, bool *handled);
    void pageChanged(int page);
    void accepted();
    void rejected();

private:
    void updateButtons();
    QLabel *title_, *description_;
    QStackedWidget *stack_;
    QPushButton *back_, *next_, *cancel_, *finish_;
    QStringList titles_, descriptions_;
};

} // namespace ui
