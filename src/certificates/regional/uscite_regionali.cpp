#include "certificates/regional/uscite_regionali.h"

#include "certificates/regional/csv_abruzzo.h"
#include "project/uscite_pratica.h"

void UsaUsciteRegionali()
{
    UsciteRegistrate().EseguiEsportaCSVAbruzzo = &EseguiEsportaCSVAbruzzo;
}
