#pragma once
// The sample house as its legal checks can be made: the one row of the reference building that
// no shipped table fills (its condensing gas boiler in EtaGn_EdRef, as a user enters it), and the
// calculation and checks run as the calculation command runs them, without a window.

#include "calc/engine/calcolo_pratica.h"
#include "calc/engine/finestra_progetto.h"
#include "calc/routines/dati_climatici_comune.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "platform/db/table.h"
#include "project/pratica.h"

inline void AggiungiRendimentoCaldaiaEsempio(Pratica &p)
{
    db::Table rendimenti(p.DBISAMTableDATICOMUNI.database(), QStringLiteral("EtaGn_EdRef"));
    rendimenti.open();
    rendimenti.append();
    rendimenti.field(QStringLiteral("TIPOGENERATORE")).setInteger(2);
    rendimenti.field(QStringLiteral("H")).setDouble(0.95);
    rendimenti.field(QStringLiteral("W")).setDouble(0.85);
    rendimenti.post();
}

// False when the calculation did not run.
inline bool CalcolaVerificaEsempio(Pratica &p)
{
    AggiungiRendimentoCaldaiaEsempio(p);
    CalcolaDatiClimaticiComune(p, QStringLiteral("SIGLA"));
    FinestraSenzaVideo finestra;
    if (!EseguiCalcoloPratica(p, finestra))
        return false;
    FinestraVerificheSenzaVideo verifiche;
    EseguiVerificheLegge(p, verifiche, false, false);
    return true;
}
