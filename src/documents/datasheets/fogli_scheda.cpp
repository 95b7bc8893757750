// The sheets whose pages are not drawn yet: their pages show the header only.

#include "documents/datasheets/stampa_scheda_form.h"

void TStampaSchedaForm::CaratteristicheTermichePrint(report::Report &) {}
