#include "documents/datasheets/common/schede_archivi.h"

#include "archives/envelope/common/stampa_scheda_archivi.h"
#include "documents/datasheets/common/stampa_scheda_form.h"

void UsaSchedeArchivi()
{
    RegistraStampaSchedaArchivi([](int tipo, qint64 chiave, Pratica *pratica, int categoria) {
        ApriStampaScheda(tipo, chiave, pratica, false, true, true, false, false, categoria);
    });
}
