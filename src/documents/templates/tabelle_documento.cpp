// The table pass of a composition: every kind of table, chart and reference placeholder in
// turn, after the variables and before the formatting tags.

#include "documents/templates/tabelle_documento.h"

#include "documents/templates/stampa_documenti_form.h"

#include "platform/richtext/document.h"

void ComponiTabelleDocumento(TStampaDocumentiForm &f)
{
    f.TX.setSelStart(0);
    TabelleRisultati(f);
    TabellaVerificheFinali(f);
    TabellaNormeRiferimento(f, false);
    SchemaBlocchiDiagnosi(f);
    TabelleEdificioDiagnosi(f);
    TabellaNormeRiferimento(f, true);
    TabellaVerificheFinaliDiagnosi(f);
    GraficiDiagnosi(f);
    TabellaConsumiReali(f);
    TabelleRaffronto(f);
    TabellaCongruita(f);
    TabelleInterventi(f);
    TabellaFtUnita(f);
    TabelleSchedaInformativa(f);
    f.TX.setSelStart(0);
}
