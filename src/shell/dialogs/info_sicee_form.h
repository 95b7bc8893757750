#pragma once
// The progress notice of the Piemonte summary: a small window on top of the others, centred on
// the screen, with the phase and the localisation being calculated. Made once at start-up and
// installed as the notice of the SICEE fetch.

#include "certificates/regional/piemonte/avviso_sicee.h"

#include <QWidget>

class QLabel;

class TInfoSiceeForm final : public QWidget, public AvvisoSICEE {
    Q_OBJECT
public:
    explicit TInfoSiceeForm(QWidget *parent = nullptr);
    void Mostra(const QString &fase, const QString &localizzazione) override;
    void Nascondi() override;

    QLabel *cxLabelFASE = nullptr;
    QLabel *cxLabelLOCALIZZAZIONE = nullptr;
};

// Makes the notice and installs it, together with the project window's calculation for the
// theoretical localisation in Torino.
void UsaSICEEFinestra();
