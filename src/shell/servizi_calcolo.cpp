#include "shell/servizi_calcolo.h"

#include "archives/envelope/limite_ep_zona_climatica.h"
#include "archives/envelope/limite_requisito_regionale.h"
#include "archives/envelope/ui/condensa_form.h"
#include "archives/envelope/verifica_condensa.h"
#include "archives/generators/calcolatori_motore.h"
#include "calc/engine/calcolatori_generatori.h"
#include "calc/verification/limiti_energia_legge.h"
#include "calc/verification/requisiti_involucro_2015.h"

void UsaServiziCalcolo()
{
    // The condensation check of the 2015 envelope requirements is the structures' Glaser check.
    ImpostaVerificaCondensa(&VerificaCondensaStrutture);
    // Its monthly diagrams are the structures' sections with the Glaser lines.
    ImpostaDisegnatoreGlaser(&DisegnaDiagrammaGlaser);
    // The limits of the winter index and of Piemonte's need of the regimes before 2015.
    LimitiEnergiaLegge limiti;
    limiti.limiteEP = static_cast<LimiteEPProgetto>(&LimiteEPZonaClimatica);
    limiti.limiteRegionale = static_cast<LimiteRegionaleProgetto>(&LimiteRequisitoRegionale);
    ImpostaLimitiEnergiaLegge(limiti);
    // Biomass boilers and cogenerators are calculated by the generator archive's calculators.
    static CalcolatoriGeneratoriArchivio calcolatori;
    RegistraCalcolatoriGeneratori(&calcolatori);
}
