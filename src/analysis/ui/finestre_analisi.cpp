#include "analysis/ui/finestre_analisi.h"

#include "analysis/ui/stampa_raccomandazioni_form.h"
#include "project/uscite_pratica.h"

void UsaFinestreAnalisi()
{
    UsciteRegistrate().ApriStampaRaccomandazioni = [](Pratica &pratica, QWidget *proprietario, qint64 zona) {
        ApriStampaRaccomandazioni(pratica, proprietario, zona);
    };
}
