/*
 * Shows the maker's contact data as framed lines of text and passes left clicks on three of them
 * to the mail or web routines. The constructor installs the dialog as event filter on those lines,
 * and eventFilter sorts the clicks by label. ApriInformazioni covers the whole life of the window
 * in one call: build, run modally, destroy.
 */
#include "cad/shell/dialogs/finestra_informazioni.h"

#include "cad/base/messaggi.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace cad {

TAboutForm::TAboutForm(const DatiProduttore &dati, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Informazioni sul prodotto")));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);
    auto *cornice = new QFrame(this);
    cornice->setFrameShape(QFrame::Box);
    auto *righe = new QVBoxLayout(cornice);
    const auto riga = [&](const QString &testo, bool collegamento = false) {
        auto *l = new QLabel(testo, cornice);
        // Plain text keeps anything that looks like a tag in the data from being shown as rich
        // text.
        l->setTextFormat(Qt::PlainText);
        if (collegamento) {
            l->setCursor(Qt::PointingHandCursor);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::blue);
            l->setPalette(p);
            // A QLabel has no clicked signal, so its mouse events are caught in eventFilter.
            l->installEventFilter(this);
        }
        righe->addWidget(l);
        return l;
    };
    TitoloLabel = riga(AssegnaTesto(QStringLiteral("QuovaraCAD")));
    QFont f = TitoloLabel->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    TitoloLabel->setFont(f);
    Label2 = riga(dati.Produttore);
    Label3 = riga(dati.Indirizzo);
    Label5 = riga(dati.Telefoni);
    Label7 = riga(AssegnaTesto(QStringLiteral("e-mail: ")) + dati.Email, true);
    Label8 = riga(dati.Sito, true);
    righe->addSpacing(8);
    Label1 = riga(dati.TelefonoAssistenza);
    Label4 = riga(AssegnaTesto(QStringLiteral("e-mail: ")) + dati.EmailAssistenza, true);
    layout->addWidget(cornice);
    Button1 = new QPushButton(AssegnaTesto(QStringLiteral("&Ok")), this);
    Button1->setDefault(true);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    FormShow();
}

void TAboutForm::FormShow()
{
    // Replaces the text given in the constructor; the larger bold font belongs to the label and
    // stays.
    TitoloLabel->setText(TitoloInformazioni());
    TitoloLabel->repaint();
}

void TAboutForm::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

bool TAboutForm::eventFilter(QObject *o, QEvent *e)
{
    // The cast is valid only after the type test, so the order of the two conditions matters.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        if (o == Label7 || o == Label4) {
            Label7Click(static_cast<QLabel *>(o));
            return true;
        }
        if (o == Label8) {
            Label8Click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The line goes over whole, its "e-mail: " prefix included, where Label8Click passes the bare
// site.
void TAboutForm::Label7Click(QLabel *riga) { ApriPostaDaRiga(riga->text()); }

void TAboutForm::Label8Click() { ApriSitoWeb(Label8->text()); }

void ApriInformazioni(const DatiProduttore &dati, QWidget *parent)
{
    TAboutForm finestra(dati, parent);
    finestra.exec();
}

}  // namespace cad
