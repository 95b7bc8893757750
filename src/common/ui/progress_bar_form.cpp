/*
 * Shows a calculation's progress while the calculation itself keeps the thread. The caller opens
 * the window with mostra, names the work with impostaLavoro and reports each step with
 * impostaPasso; both of these repaint at once, since no event loop runs in between.
 * elaboraMessaggi lets waiting events through when the caller asks for it.
 */
#include "common/ui/progress_bar_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>

namespace {

QLabel *Etichetta(QWidget *parent, bool grassetto)
{
    auto *l = new QLabel(parent);
    l->setAlignment(Qt::AlignCenter);
    if (grassetto) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

TProgressBarForm::TProgressBarForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      cxLabelWORK(Etichetta(this, true)), cxLabelWORKMAIN(Etichetta(this, true)), cxLabelSTEP(Etichetta(this, false)),
      cxProgressBar1(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("Calcolo"));
    setWindowModality(Qt::ApplicationModal);
    resize(372, 98);
    // Stays hidden: mostra neither fills nor shows this label.
    cxLabelWORKMAIN->hide();
    cxProgressBar1->setTextVisible(false);
    auto *icona = new QLabel(this);
    icona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto *layout = new QGridLayout(this);
    layout->addWidget(icona, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(cxLabelWORKMAIN, 0, 1);
    layout->addWidget(cxLabelWORK, 1, 1);
    layout->addWidget(cxLabelSTEP, 2, 1);
    layout->addWidget(cxProgressBar1, 3, 0, 1, 2);
}

void TProgressBarForm::mostra()
{
    cxLabelWORK->clear();
    cxLabelSTEP->clear();
    cxProgressBar1->setValue(0);
    cxProgressBar1->show();
    // Without a primary screen the window keeps the position it has.
    if (const QScreen *schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
    show();
    raise();
    elaboraMessaggi();
}

void TProgressBarForm::impostaLavoro(const QString &testo)
{
    cxLabelWORK->setText(testo);
    cxLabelWORK->repaint();
}

QString TProgressBarForm::lavoro() const { return cxLabelWORK->text(); }

// The bar needs a maximum of at least 1, because Qt draws a range of 0 to 0 as a busy indicator.
// With passi 0 and passo 3 both maximum and value become 1; with passi 10 and passo 12 the value
// stops at 10.
void TProgressBarForm::impostaPasso(const QString &riga, int passi, int passo)
{
    cxLabelSTEP->setText(riga);
    cxProgressBar1->setMaximum(std::max(passi, 1));
    cxProgressBar1->setValue(std::clamp(passo, 0, std::max(passi, 1)));
    repaint();
}

void TProgressBarForm::elaboraMessaggi() { QCoreApplication::processEvents(); }

// The calculation closes the window; the user cannot.
void TProgressBarForm::closeEvent(QCloseEvent *event) { event->ignore(); }

// Swallows the keys, Esc included, which QDialog would otherwise take as a request to close.
void TProgressBarForm::keyPressEvent(QKeyEvent *) {}

void UsaProgressBarQt()
{
    ImpostaCreatoreProgressBar([] { return std::make_unique<TProgressBarForm>(); });
}
