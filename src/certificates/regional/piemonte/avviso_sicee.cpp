/*
 * Keeps one notice state for the whole program, in which the first show hides the calculation
 * progress and the matching hide restores what was there before.
 */
#include "certificates/regional/piemonte/avviso_sicee.h"

#include "common/calculation_progress.h"

namespace {

struct StatoAvvisoSICEE {
    AvvisoSICEE *finestra = nullptr;
    bool visibile = false;
    bool progressoNascostoPrima = false;
};

StatoAvvisoSICEE &Avviso()
{
    static StatoAvvisoSICEE stato;
    return stato;
}

} // namespace

AvvisoSICEE *ImpostaAvvisoSICEE(AvvisoSICEE *avviso)
{
    AvvisoSICEE *precedente = Avviso().finestra;
    Avviso().finestra = avviso;
    return precedente;
}

void MostraInfoSicee(const QString &fase, const QString &localizzazione)
{
    StatoAvvisoSICEE &a = Avviso();
    if (!a.visibile) {
        // Saved on the first show only: a later phase would store the hidden state set here, and
        // the progress window would then stay hidden.
        a.progressoNascostoPrima = NascondiProgressBar(true);
        a.visibile = true;
    }
    if (a.finestra)
        a.finestra->Mostra(fase, localizzazione);
}

void NascondiInfoSicee()
{
    StatoAvvisoSICEE &a = Avviso();
    if (!a.visibile)
        return;
    a.visibile = false;
    NascondiProgressBar(a.progressoNascostoPrima);
    if (a.finestra)
        a.finestra->Nascondi();
}

bool InfoSiceeVisibile() { return Avviso().visibile; }
