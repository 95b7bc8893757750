#include "calc/routines/servizi_motore.h"

#include "calc/routines/errore_calcolo.h"

namespace {
ServiziMotore *registrati = nullptr;
}

void RegistraServiziMotore(ServiziMotore *servizi) { registrati = servizi; }

ServiziMotore &ServiziMotoreRegistrati()
{
    if (!registrati)
        throw ErroreCalcolo(QStringLiteral("Il motore di calcolo non è disponibile: impossibile completare il calcolo."));
    return *registrati;
}
