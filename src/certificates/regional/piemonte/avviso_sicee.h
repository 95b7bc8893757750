#pragma once
// The progress notice of the Piemonte summary ("Stampa quadro riassuntivo dati SICEE (Regione
// Piemonte)"): a small always-on-top window with the phase ("Fase 1 di 3 ...") and the
// localisation of the building being calculated. The program installs its window at start-up;
// without one the notice only keeps its state. While it is visible the calculations show no
// progress window of their own.

#include <QString>

class AvvisoSICEE {
public:
    virtual ~AvvisoSICEE() = default;
    // Shown without blocking, on top, its labels refreshed at once.
    virtual void Mostra(const QString &fase, const QString &localizzazione) = 0;
    virtual void Nascondi() = 0;
};

// Installs the window (not owned) and returns the previous one; nullptr for none.
AvvisoSICEE *ImpostaAvvisoSICEE(AvvisoSICEE *avviso);

// Shows the notice with its two lines and hides the calculation progress window meanwhile.
void MostraInfoSicee(const QString &fase, const QString &localizzazione);
// Hides the notice when it is visible; the calculations show their progress again.
void NascondiInfoSicee();
bool InfoSiceeVisibile();
