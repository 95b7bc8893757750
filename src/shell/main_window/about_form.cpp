/*
 * Builds the about box in the constructor, fills in its title and version texts at the first show,
 * and sends clicks on the link labels to the mail program or the browser. The link labels are also
 * where the addresses are kept: the click handlers read them back from the label text, so a change
 * to the visible wording affects what is opened.
 */
#include "shell/main_window/about_form.h"

#include "calc/engine/plants/servizi_impianto.h"
#include "common/messages.h"
#include "platform/os/shell_open.h"
#include "shell/main_window/dati_produttore.h"
#include "project/document/versioni.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A label that acts as a link: hand cursor, and the action on a click.
QLabel *Collegamento(const QString &testo, QWidget *padre, std::function<void()> azione)
{
    auto *l = new QLabel(testo, padre);
    l->setCursor(Qt::PointingHandCursor);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    l->setPalette(p);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    // QLabel has no clicked signal, so an event filter watches for the release of the left button.
    // It consumes that event and lets the others through to the label.
    struct Filtro : QObject {
        std::function<void()> azione;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
                azione();
                return true;
            }
            return false;
        }
    };
    auto *filtro = new Filtro;
    // The label owns the filter, so both are destroyed together and the stored action cannot
    // outlive its label.
    filtro->setParent(l);
    filtro->azione = std::move(azione);
    l->installEventFilter(filtro);
    return l;
}

} // namespace

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("Informazioni sul prodotto"));
    auto *layout = new QHBoxLayout(this);
    auto *icona = new QLabel(this);
    icona->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(64, 64));
    icona->setAlignment(Qt::AlignTop);
    layout->addWidget(icona);
    auto *colonna = new QVBoxLayout;
    LabelTITOLO = new QLabel(this);
    QFont titolo = LabelTITOLO->font();
    titolo.setPointSizeF(titolo.pointSizeF() * 1.5);
    titolo.setBold(true);
    LabelTITOLO->setFont(titolo);
    LabelVERSIONE = new QLabel(this);
    colonna->addWidget(LabelTITOLO);
    colonna->addWidget(LabelVERSIONE);
    colonna->addSpacing(10);
    for (const char *riga : {produttore::Indirizzo, produttore::Telefono, produttore::TelefonoAssistenza})
        colonna->addWidget(new QLabel(QString::fromUtf8(riga), this));
    colonna->addSpacing(6);
    // The lambda captures the window, not the label, so Label7 is read at click time, when this
    // assignment has long been done.
    Label7 = Collegamento(QStringLiteral("e-mail: ") + QLatin1String(produttore::EmailCommerciale), this,
                          [this] { Label7Click(Label7); });
    Label7b = Collegamento(QStringLiteral("e-mail: ") + QLatin1String(produttore::EmailAssistenza), this,
                           [this] { Label7Click(Label7b); });
    Label8 = Collegamento(QLatin1String(produttore::SitoWeb), this, [this] { Label8Click(); });
    colonna->addWidget(Label7);
    colonna->addWidget(Label7b);
    colonna->addWidget(Label8);
    colonna->addSpacing(10);
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    colonna->addWidget(ok, 0, Qt::AlignRight);
    layout->addLayout(colonna, 1);
}

void TAboutForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events come again when a hidden window is shown again; the flag fills the texts just
    // once.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TAboutForm::FormShow()
{
    LabelTITOLO->setText(QStringLiteral("Quovara Certificazione Energetica"));
    LabelVERSIONE->setText(QStringLiteral("Versione ") + QLatin1String(VersioneCorrente));
    QString build;
    LeggiVersioneProgramma(build);
    setWindowTitle(QStringLiteral("Informazioni sul prodotto [Build ") + build + QLatin1Char(']'));
}

void TAboutForm::Label7Click(const QLabel *etichetta)
{
    // Skips the eight characters of "e-mail: ", so "e-mail: abc" gives "abc". The prefix set in
    // the constructor and this 8 must change together.
    const QString indirizzo = etichetta->text().mid(8, 100).trimmed();
    if (!os::openAddress(QUrl(QStringLiteral("mailto:") + indirizzo)))
        MostraMessaggio(QStringLiteral("Impossibile avviare il gestore e-mail"));
}

void TAboutForm::Label8Click()
{
    if (!os::openAddress(QUrl(Label8->text())))
        MostraMessaggio(QStringLiteral("Impossibile avviare il browser"));
}

void ApriInformazioniProdotto(QWidget *parent)
{
    // The window lives on the stack and exec() blocks until it is closed, so nothing is left to
    // free.
    TAboutForm finestra(parent);
    finestra.exec();
}
