/*
 * Puts the export and print functions of the analyses into the shared table of outputs, through
 * small lambdas that fit their parameters to the signatures expected there.
 */
#include "analysis/common/uscite_analisi.h"

#include "analysis/exports/export_uni10200.h"
#include "analysis/exports/export_xls.h"
#include "analysis/reports/stampa_bilancio_energetico.h"
#include "project/document/uscite_pratica.h"

void UsaUsciteAnalisi()
{
    UscitePratica &u = UsciteRegistrate();
    u.EseguiExportXLS = [](Pratica &pratica, QWidget *, int tipo, int tipoStampa) {
        EseguiExportXLS(pratica, tipo, tipoStampa);
    };
    // Unlike the other two, this export is handed the owner window.
    u.EseguiExportUNI10200 = [](Pratica &pratica, QWidget *proprietario, bool diagnosi) {
        EseguiExportUNI10200(pratica, proprietario, diagnosi);
    };
    u.EseguiStampaBilancioEnergetico = [](Pratica &pratica, QWidget *, bool dettaglioZone) {
        EseguiStampaBilancioEnergetico(pratica, dettaglioZone);
    };
}
