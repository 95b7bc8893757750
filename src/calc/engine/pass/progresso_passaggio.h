#pragma once
// The progress window of a pass, when the pass shows one: the caption of a calculation and the
// step line of its loop.

#include "calc/engine/pass/stato_calcolo.h"
#include "common/calculation_progress.h"
#include "project/document/pratica.h"

// The caption, and the step counter back to 1.
inline void DidascaliaProgresso(StatoCalcolo &s, const QString &testo)
{
    s.PassoProgresso = 1;
    if (ProgressoCalcolo *p = ProgressBarCondivisa(); p && s.pratica.lProgressBarVisibile)
        p->impostaLavoro(testo);
}

inline void AvanzaProgresso(StatoCalcolo &s, int passi, const QString &etichetta)
{
    if (ProgressoCalcolo *p = ProgressBarCondivisa(); p && s.pratica.lProgressBarVisibile)
        p->AggiornacxLabelSTEP(s.PassoProgresso, passi, etichetta);
}
