/*
 * Builds the raster calibration dialog, which is constructed anew for each of its two phases, with
 * `seconda` deciding which group box can be used. Phase 1 leaves its answer in ModiScelti and
 * ApriImpostaOsnap, phase 2 in the text of Distanza, and these stay readable after the window has
 * closed. OK and the three snap buttons all end with result 1, Annulla with 2.
 */
#include "cad/properties/ui/finestra_calibrazione.h"

#include "cad/base/messaggi.h"
#include "cad/properties/calibrazione_raster.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cad {

TFinCalibraRaster::TFinCalibraRaster(bool seconda, double misurata, int decimali, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Calibrazione raster")));
    auto *l = new QVBoxLayout(this);
    Selezione = new QGroupBox(AssegnaTesto(QStringLiteral("Fase 1 - Selezione dei punti:")), this);
    auto *gs = new QVBoxLayout(Selezione);
    gs->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Selezionare i punti P1 e P2.")), Selezione));
    gs->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Premere OK per iniziare la selezione")), Selezione));
    OsnapPuntoButton = new QPushButton(AssegnaTesto(QStringLiteral("Osnap punto")), Selezione);
    OsnapIntersezButton = new QPushButton(AssegnaTesto(QStringLiteral("Osnap intersez.")), Selezione);
    ImpostaOsnapButton = new QPushButton(AssegnaTesto(QStringLiteral("Imposta osnap")), Selezione);
    for (QPushButton *b : {OsnapPuntoButton, OsnapIntersezButton, ImpostaOsnapButton}) {
        b->setAutoDefault(false);
        gs->addWidget(b);
    }
    // Each snap button closes the window with the same result as OK, so only these members tell
    // the answers apart; after a plain OK they still hold 0 and false.
    connect(OsnapPuntoButton, &QPushButton::clicked, this, [this] { ModiScelti = 0x01; done(1); });
    connect(OsnapIntersezButton, &QPushButton::clicked, this, [this] { ModiScelti = 0x10; done(1); });
    connect(ImpostaOsnapButton, &QPushButton::clicked, this, [this] { ApriImpostaOsnap = true; done(1); });
    l->addWidget(Selezione);

    Calibrazione = new QGroupBox(AssegnaTesto(QStringLiteral("Fase 2 - Calibrazione:")), this);
    auto *gc = new QGridLayout(Calibrazione);
    TitDistanza = new QLabel(AssegnaTesto(QStringLiteral("La distanza tra P1 e P2 è di ?? m")), Calibrazione);
    // In phase 1 the label keeps its question marks. In phase 2 a distance of 12.3456 with 2
    // decimals reads 12.35.
    if (seconda)
        TitDistanza->setText(AssegnaTesto(QStringLiteral("La distanza tra P1 e P2 è di %1 m")).arg(misurata, 0, 'f', decimali));
    Distanza = new QLineEdit(QStringLiteral("0"), Calibrazione);
    gc->addWidget(TitDistanza, 0, 0, 1, 2);
    gc->addWidget(new QLabel(AssegnaTesto(QStringLiteral("e dovrebbe essere di m:")), Calibrazione), 1, 0);
    gc->addWidget(Distanza, 1, 1);
    // Runs on Enter and when the field loses focus. An empty answer means nothing to report, and
    // the visibility test stops a message from appearing once the dialog is hidden.
    connect(Distanza, &QLineEdit::editingFinished, this, [this] {
        const QString m = ControllaDistanzaCalibrazione(Distanza->text());
        if (!m.isEmpty() && isVisible()) {
            MostraInformazione(m);
            Distanza->setFocus();
        }
    });
    l->addWidget(Calibrazione);
    Selezione->setEnabled(!seconda);
    Calibrazione->setEnabled(seconda);

    auto *pulsanti = new QHBoxLayout;
    OkButton = new QPushButton(AssegnaTesto(QStringLiteral("OK")), this);
    AnnullaButton = new QPushButton(AssegnaTesto(QStringLiteral("Annulla")), this);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, [this] { done(1); });
    // Escape ends a QDialog with 0, not 2, so a cancel is any result other than 1.
    connect(AnnullaButton, &QPushButton::clicked, this, [this] { done(2); });
    pulsanti->addStretch();
    pulsanti->addWidget(OkButton);
    pulsanti->addWidget(AnnullaButton);
    l->addLayout(pulsanti);
}

}  // namespace cad
