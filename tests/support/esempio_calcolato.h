#pragma once
// The sample house calculated and checked as the calculation command does. The row of its
// condensing gas boiler (generator kind 2) in the reference building's generation
// efficiencies, which no copy of the decree here fills, is added to the shared archive as a
// user enters it, so that the sample is calculated and checked without blocking errors.

#include "calc/engine/calcolo_pratica.h"
#include "calc/engine/finestra_progetto.h"
#include "calc/routines/dati_climatici_comune.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/pratica.h"

inline void AggiungiRendimentoRiferimentoEsempio(const db::DatabasePtr &archivi)
{
    db::Table rendimenti(archivi, QStringLiteral("EtaGn_EdRef"));
    rendimenti.open();
    rendimenti.append();
    rendimenti.field(QStringLiteral("TIPOGENERATORE")).setInteger(2);
    rendimenti.field(QStringLiteral("H")).setDouble(0.95);
    rendimenti.field(QStringLiteral("W")).setDouble(0.85);
    rendimenti.post();
}

// The site's climate, the calculation without a window and the legal checks; false when the
// calculation did not run.
inline bool CalcolaEVerifica(Pratica &p)
{
    CalcolaDatiClimaticiComune(p, QStringLiteral("SIGLA"));
    FinestraSenzaVideo finestra;
    if (!EseguiCalcoloPratica(p, finestra))
        return false;
    FinestraVerificheSenzaVideo verifiche;
    EseguiVerificheLegge(p, verifiche, false, false);
    return true;
}
