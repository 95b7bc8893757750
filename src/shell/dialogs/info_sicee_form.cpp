/*
 * Shows how far a long calculation has come, in a window that repaints itself while the
 * calculation holds the event loop. UsaSICEEFinestra creates the one window and installs it as the
 * notice; from then on each Mostra replaces the two variable texts and Nascondi hides the window
 * for later use.
 */
#include "shell/dialogs/info_sicee_form.h"

#include "shell/commands/ricalcolo_sicee_finestra.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

TInfoSiceeForm::TInfoSiceeForm(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("InfoSiceeForm"));
    setWindowTitle(QStringLiteral("Stampa quadro riassuntivo dati SICEE (Regione Piemonte)"));
    auto *immagine = new QLabel(this);
    immagine->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    const auto etichetta = [this](const QString &testo, const char *nome) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QLatin1String(nome));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    cxLabelFASE = etichetta(QStringLiteral("Fase 1 di 3 ..."), "cxLabelFASE");
    QLabel *fisso = etichetta(QStringLiteral("Ricalcolo rendimenti e fabbisogni"), "cxLabelRICALCOLO");
    cxLabelLOCALIZZAZIONE = etichetta(QStringLiteral("Localizzazione reale dell'edificio"), "cxLabelLOCALIZZAZIONE");
    auto *testi = new QVBoxLayout;
    testi->addWidget(cxLabelFASE);
    testi->addWidget(fisso);
    testi->addWidget(cxLabelLOCALIZZAZIONE);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(immagine);
    layout->addLayout(testi);
    setMinimumWidth(420);
}

void TInfoSiceeForm::Mostra(const QString &fase, const QString &localizzazione)
{
    cxLabelFASE->setText(fase);
    cxLabelLOCALIZZAZIONE->setText(localizzazione);
    // Size and position are set only when the window appears, so it stays where the user drags it
    // between phases. The size must be settled first, as the centring uses it: a screen centre of
    // (959, 519) and a window of 420 by 100 give the corner (750, 470).
    if (!isVisible()) {
        adjustSize();
        if (const QScreen *schermo = QApplication::primaryScreen())
            move(schermo->availableGeometry().center() - rect().center());
        show();
    }
    raise();
    // The caller goes on calculating after this, so the text is painted at once. User input is
    // left waiting, otherwise a click could start another command in the middle of the
    // calculation.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TInfoSiceeForm::Nascondi() { hide(); }

void UsaSICEEFinestra()
{
    // A widget needs the QApplication, so the first call must come after it exists. Later calls
    // install the same window again.
    static TInfoSiceeForm *avviso = new TInfoSiceeForm;
    ImpostaAvvisoSICEE(avviso);
    UsaRicalcoloSICEEFinestra();
}
