/*
 * Installs the function that opens the ENEA summary window, replacing the one previously
 * registered for that output.
 */
#include "certificates/documents/ui/uscite_documenti.h"

#include "certificates/documents/ui/prospetto_enea_form.h"
#include "project/document/uscite_pratica.h"

void UsaUsciteDocumenti()
{
    UsciteRegistrate().ApriStampaProspettoENEA = [](Pratica &pratica, QWidget *proprietario) {
        ApriStampaProspettoENEA(pratica, proprietario);
    };
}
