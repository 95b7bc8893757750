/*
 * Stores the addresses of two regional functions in the object that UsciteRegistrate returns,
 * through which they are then called.
 */
#include "certificates/regional/common/uscite_regionali.h"

#include "certificates/regional/piemonte/avviso_sicee.h"
#include "certificates/regional/abruzzo/csv_abruzzo.h"
#include "project/document/uscite_pratica.h"

void UsaUsciteRegionali()
{
    UsciteRegistrate().EseguiEsportaCSVAbruzzo = &EseguiEsportaCSVAbruzzo;
    UsciteRegistrate().MostraInfoSicee = &MostraInfoSicee;
}
