/*
 * Shows a modeless progress window that long work drives by direct calls. The text and the bar are
 * redrawn from inside those calls, so the work need not return to the event loop.
 */
#include "shell/main_window/progress_form.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TProgressForm::TProgressForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      LabelScritta(new QLabel(this)), ProgressBar1(new QProgressBar(this))
{
    setModal(false);
    setMinimumWidth(360);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelScritta);
    layout->addWidget(ProgressBar1);
    ProgressBar1->setTextVisible(false);
}

void TProgressForm::InitBar(int nMax, const QString &cCaption)
{
    ProgressBar1->setRange(0, nMax);
    ProgressBar1->setValue(0);
    setWindowTitle(cCaption);
}

void TProgressForm::Scritta(const QString &cLabel)
{
    LabelScritta->setText(TestoScritta(cLabel));
    // Drawn at once; a plain update would wait for the event loop.
    LabelScritta->repaint();
}

void TProgressForm::StepBar()
{
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    // Pending paint events are handled here, while clicks and keys stay queued and start no
    // command halfway.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TProgressForm::Show()
{
    // Clears the caption, so InitBar has to follow Show for its caption to be seen.
    setWindowTitle(QString());
    show();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TProgressForm::Hide() { hide(); }
