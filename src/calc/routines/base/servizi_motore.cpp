/*
 * Keeps one process-wide pointer to the engine's services and hands it out by reference.
 * Registration has to come first, since asking with none registered throws. The base class's two
 * services throw too, so an implementation can override just the ones it gives.
 */
#include "calc/routines/base/servizi_motore.h"

#include "calc/routines/base/errore_calcolo.h"

namespace {

ServiziMotore *registrati = nullptr;

[[noreturn]] void nonDisponibile(const char *servizio)
{
    throw ErroreCalcolo(QStringLiteral("Il motore di calcolo non fornisce il servizio %1: impossibile completare il calcolo.")
                            .arg(QLatin1String(servizio)));
}

} // namespace

double ServiziMotore::CalcolaTemperaturaMediaAcquaCaricoParziale(Pratica &, int, int, bool, int, qint64, int, double,
                                                                  double, double, double)
{
    nonDisponibile("CalcolaTemperaturaMediaAcquaCaricoParziale");
}

double ServiziMotore::LeggiEfficienzaUtilizzazioneRiferimento(int, Pratica &)
{
    nonDisponibile("LeggiEfficienzaUtilizzazioneRiferimento");
}

// Stores the bare pointer without taking ownership: the object must outlive its registration.
void RegistraServiziMotore(ServiziMotore *servizi) { registrati = servizi; }

ServiziMotore &ServiziMotoreRegistrati()
{
    if (!registrati)
        throw ErroreCalcolo(QStringLiteral("Il motore di calcolo non è disponibile: impossibile completare il calcolo."));
    return *registrati;
}
