/*
 * Shows one page at a time under a title and a description, with four buttons below. Each click
 * goes through press, which first offers it to the listeners of buttonClicked and acts itself only
 * if the handled flag stays false. Page changes go through setCurrentPage, which keeps stack,
 * header and buttons in step and emits pageChanged. titles_ and descriptions_ run parallel to the
 * stack, so pages must be added through addPage.
 */
#include "platform/ui/wizard_frame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

WizardFrame::WizardFrame(QWidget *parent)
    : QWidget(parent), title_(new QLabel(this)), description_(new QLabel(this)), stack_(new QStackedWidget(this)),
      back_(new QPushButton(QStringLiteral("&Indietro"), this)), next_(new QPushButton(QStringLiteral("&Avanti"), this)),
      cancel_(new QPushButton(QStringLiteral("&Annulla"), this)), finish_(new QPushButton(QStringLiteral("&Fine"), this))
{
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    description_->setWordWrap(true);
    auto *header = new QFrame(this);
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Base);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->addWidget(title_);
    headerLayout->addWidget(description_);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {back_, next_, cancel_, finish_}) {
        // Otherwise Enter in a field of a dialog could press one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(header);
    layout->addWidget(stack_, 1);
    layout->addLayout(buttons);

    connect(back_, &QPushButton::clicked, this, [this] { press(WizardButton::Back); });
    connect(next_, &QPushButton::clicked, this, [this] { press(WizardButton::Next); });
    connect(cancel_, &QPushButton::clicked, this, [this] { press(WizardButton::Cancel); });
    connect(finish_, &QPushButton::clicked, this, [this] { press(WizardButton::Finish); });
    updateButtons();
}

int WizardFrame::addPage(QWidget *page, const QString &title, const QString &description)
{
    const int i = stack_->addWidget(page);
    titles_ << title;
    descriptions_ << description;
    // The lists are filled first because setCurrentPage reads the header texts from them.
    if (i == 0)
        setCurrentPage(0);
    // A new last page moves the end: with a single page Finish is enabled, and adding a second
    // turns it off and enables Next.
    updateButtons();
    return i;
}

void WizardFrame::setCurrentPage(int i)
{
    if (i < 0 || i >= stack_->count())
        return;
    stack_->setCurrentIndex(i);
    title_->setText(titles_.value(i));
    description_->setText(descriptions_.value(i));
    updateButtons();
    emit pageChanged(i);
}

void WizardFrame::setPageTitle(int i, const QString &title)
{
    if (i < 0 || i >= titles_.size())
        return;
    titles_[i] = title;
    if (i == currentPage())
        title_->setText(title);
}

QPushButton *WizardFrame::button(WizardButton b) const
{
    switch (b) {
    case WizardButton::Back: return back_;
    case WizardButton::Next: return next_;
    case WizardButton::Cancel: return cancel_;
    case WizardButton::Finish: return finish_;
    }
    return nullptr;
}

void WizardFrame::press(WizardButton b)
{
    bool handled = false;
    // The flag is a local variable, so listeners must be connected directly; a queued one would
    // write to it after press has returned.
    emit buttonClicked(b, &handled);
    if (handled)
        return;
    switch (b) {
    case WizardButton::Back: setCurrentPage(currentPage() - 1); break;
    case WizardButton::Next: setCurrentPage(currentPage() + 1); break;
    case WizardButton::Cancel: emit rejected(); break;
    case WizardButton::Finish: emit accepted(); break;
    }
}

void WizardFrame::updateButtons()
{
    // With three pages, page 0 enables Next, page 1 Back and Next, page 2 Back and Finish. Without
    // pages last is -1, and the test i >= 0 keeps Finish off.
    const int i = currentPage(), last = stack_->count() - 1;
    back_->setEnabled(i > 0);
    next_->setEnabled(i >= 0 && i < last);
    finish_->setEnabled(i >= 0 && i == last);
}

} // namespace ui
