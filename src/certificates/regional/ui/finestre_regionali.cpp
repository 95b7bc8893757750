/*
 * Fills three of the project's exits with the functions that open the regional windows.
 */
#include "certificates/regional/ui/finestre_regionali.h"

#include "certificates/regional/ui/esporta_venet_form.h"
#include "certificates/regional/ui/stampa_quadro_sace_form.h"
#include "certificates/regional/ui/stampa_quadro_sicee_form.h"
#include "project/document/uscite_pratica.h"

void UsaFinestreRegionali()
{
    UscitePratica &u = UsciteRegistrate();
    u.ApriStampaQuadroSICEE = &ApriStampaQuadroSICEE;
    // The exit passes the owner before the zone, ApriStampaQuadroSACE wants the zone first: the
    // lambda swaps them.
    u.ApriStampaQuadroSACE = [](Pratica &pratica, QWidget *proprietario, qint64 zona) {
        ApriStampaQuadroSACE(pratica, zona, proprietario);
    };
    u.ApriEsportaVENET = [](Pratica &pratica, QWidget *proprietario) { ApriEsportaVENET(pratica, proprietario); };
}
