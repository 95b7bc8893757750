#include "shell/servizi_calcolo.h"

#include "archives/envelope/verifica_condensa.h"
#include "archives/generators/calcolatori_motore.h"
#include "calc/engine/calcolatori_generatori.h"
#include "calc/verification/requisiti_involucro_2015.h"

void UsaServiziCalcolo()
{
    // The condensation check of the 2015 envelope requirements is the structures' Glaser check.
    ImpostaVerificaCondensa(&VerificaCondensaStrutture);
    // Biomass boilers and cogenerators are calculated by the generator archive's calculators.
    static CalcolatoriGeneratoriArchivio calcolatori;
    RegistraCalcolatoriGeneratori(&calcolatori);
}
