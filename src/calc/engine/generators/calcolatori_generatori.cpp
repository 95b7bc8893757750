/*
 * Keeps one program-wide pointer without owning it: the registered object must outlive every
 * calculation that uses it, and registering another replaces it.
 */
#include "calc/engine/generators/calcolatori_generatori.h"

#include "calc/routines/base/errore_calcolo.h"

namespace {
CalcolatoriGeneratori *gCalcolatori = nullptr;
}

void RegistraCalcolatoriGeneratori(CalcolatoriGeneratori *calcolatori) { gCalcolatori = calcolatori; }

CalcolatoriGeneratori &CalcolatoriGeneratoriRegistrati()
{
    if (!gCalcolatori)
        throw ErroreCalcolo(QStringLiteral("Calcolo dei generatori a biomassa e dei cogeneratori non disponibile"));
    return *gCalcolatori;
}
