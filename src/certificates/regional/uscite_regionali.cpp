/*
 * Puts the Abruzzo CSV export and the SICEE notice, as function pointers, into what
 * UsciteRegistrate() returns.
 */
#include "certificates/regional/uscite_regionali.h"

#include "certificates/regional/avviso_sicee.h"
#include "certificates/regional/csv_abruzzo.h"
#include "project/uscite_pratica.h"

void UsaUsciteRegionali()
{
    UsciteRegistrate().EseguiEsportaCSVAbruzzo = &EseguiEsportaCSVAbruzzo;
    UsciteRegistrate().MostraInfoSicee = &MostraInfoSicee;
}
