/*
 * Hands the archive functions and one calculator object to the registration points of other
 * modules, and has to run before the first calculation that relies on them.
 */
#include "archives/generators/servizi_calcolo_archivi.h"

#include "archives/envelope/limits/limite_ep_zona_climatica.h"
#include "archives/envelope/limits/limite_requisito_regionale.h"
#include "archives/envelope/condensation/verifica_condensa.h"
#include "archives/generators/calcolatori_motore.h"
#include "calc/engine/generators/calcolatori_generatori.h"
#include "calc/verification/limiti_energia_legge.h"
#include "calc/verification/requisiti_involucro_2015.h"

void UsaServiziCalcoloArchivi()
{
    ImpostaVerificaCondensa(&VerificaCondensaStrutture);
    LimitiEnergiaLegge limiti;
    limiti.limiteEP = static_cast<LimiteEPProgetto>(&LimiteEPZonaClimatica);
    limiti.limiteRegionale = static_cast<LimiteRegionaleProgetto>(&LimiteRequisitoRegionale);
    ImpostaLimitiEnergiaLegge(limiti);
    // Static because its address is passed on and has to stay valid after this function returns.
    static CalcolatoriGeneratoriArchivio calcolatori;
    RegistraCalcolatoriGeneratori(&calcolatori);
}
