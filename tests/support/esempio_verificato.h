#pragma once
// The sample house calculated and checked as the calculation command does it, without a window.

#include "calc/engine/calcolo_pratica.h"
#include "calc/engine/finestra_progetto.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "project/pratica.h"

// False when the calculation did not run.
inline bool CalcolaVerificaEsempio(Pratica &p)
{
    FinestraSenzaVideo finestra;
    if (!EseguiCalcoloPratica(p, finestra))
        return false;
    FinestraVerificheSenzaVideo verifiche;
    EseguiVerificheLegge(p, verifiche, false, false);
    return true;
}
