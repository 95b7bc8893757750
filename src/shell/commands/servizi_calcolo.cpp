#include "shell/commands/servizi_calcolo.h"

#include "archives/envelope/condensation/finestra_condensa.h"
#include "archives/envelope/ui/condensa_form.h"
#include "archives/generators/servizi_calcolo_archivi.h"

void UsaServiziCalcolo()
{
    // the condensation check, the limits of the regimes before 2015 and the generator
    // calculators, as the headless tools register them
    UsaServiziCalcoloArchivi();
    // the condensation check's monthly diagrams are the structures' sections with the Glaser lines
    ImpostaDisegnatoreGlaser(&DisegnaDiagrammaGlaser);
}
