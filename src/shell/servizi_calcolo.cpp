#include "shell/servizi_calcolo.h"

#include "archives/envelope/verifica_condensa.h"
#include "calc/verification/requisiti_involucro_2015.h"

void UsaServiziCalcolo()
{
    // The condensation check of the 2015 envelope requirements is the structures' Glaser check.
    ImpostaVerificaCondensa(&VerificaCondensaStrutture);
}
