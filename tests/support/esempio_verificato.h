#pragma once
// The sample house calculated and checked as the calculation command does it, without a window.

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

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

// The sample's boiler with a tabulated generation efficiency never worked out, still the 100 % it
// starts from: a blocking error of the calculation.
inline void CaldaiaEsempioAlCento(Pratica &p)
{
    db::Table &caldaia = p.DBISAMTableGENERATORE;
    caldaia.first();
    caldaia.edit();
    caldaia.field(QStringLiteral("METODO_ETAGN")).setInteger(1);
    caldaia.field(QStringLiteral("ETAGN")).setDouble(1.0);
    caldaia.post();
}
