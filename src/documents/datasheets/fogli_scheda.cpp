// The sheets whose pages are not drawn yet: their pages show the header only.

#include "documents/datasheets/stampa_scheda_form.h"

void TStampaSchedaForm::CaratteristicheZonaPrint(report::Report &) {}
void TStampaSchedaForm::CaratteristicheVanoPrint(report::Report &) {}
void TStampaSchedaForm::CaratteristicheTermichePrint(report::Report &) {}
void TStampaSchedaForm::CaratteristicheIgrometrichePrint(report::Report &) {}
void TStampaSchedaForm::CaratteristicheInfissoPrint(report::Report &) {}
void TStampaSchedaForm::CaratteristichePonteTermicoPrint(report::Report &) {}
void TStampaSchedaForm::VerificaTrasmittanzaLimitePrint(report::Report &) {}
void TStampaSchedaForm::ScambioTerrenoPrint(report::Report &) {}
