#include "certificates/regional/ui/finestre_regionali.h"

#include "certificates/regional/ui/stampa_quadro_sace_form.h"
#include "project/uscite_pratica.h"

void UsaFinestreRegionali()
{
    UsciteRegistrate().ApriStampaQuadroSACE = [](Pratica &pratica, QWidget *proprietario, qint64 zona) {
        ApriStampaQuadroSACE(pratica, zona, proprietario);
    };
}
