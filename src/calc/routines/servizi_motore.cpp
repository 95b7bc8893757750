/*
 * Holds one process-wide pointer to the engine's services, which must be registered before the
 * accessor is called.
 */
#include "calc/routines/servizi_motore.h"

#include "calc/routines/errore_calcolo.h"

namespace {
// Not owned: the registered object must outlive its registration.
ServiziMotore *registrati = nullptr;
}

void RegistraServiziMotore(ServiziMotore *servizi) { registrati = servizi; }

ServiziMotore &ServiziMotoreRegistrati()
{
    if (!registrati)
        throw ErroreCalcolo(QStringLiteral("Servizi del motore di calcolo non disponibili"));
    return *registrati;
}
