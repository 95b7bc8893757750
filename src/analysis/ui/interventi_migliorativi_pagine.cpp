// The detail pages of the measure kinds below the general data: what each kind introduces in its
// copy (structure or window, generator, local hot water, solar thermal, photovoltaic, cooling
// machine, regulation), edited through the detail table and the second project.

#include "analysis/ui/interventi_migliorativi_form.h"

void TInterventiMigliorativiForm::CreaPagineDettaglio() {}

void TInterventiMigliorativiForm::AggiornaPaginaDettaglio(PaginaIntervento) {}
