/*
 * Binds the shared regional context to the QUADROVENET record and prepares what PrelevaDatiVENET
 * expects to find ready: the residential flag, the open record and the municipality archive.
 */
#include "certificates/regional/veneto/contesto_veneto.h"

#include "project/document/pratica.h"
#include "project/items/zone.h"

ContestoVeneto::ContestoVeneto(Pratica &pratica) : ContestoRegionale(pratica, -1, QStringLiteral("QUADROVENET")) {}

void ContestoVeneto::CalcolaResidenziale()
{
    lResidenziale = ZoneSoloDiCategorie(fPraticaForm.cArchivioPath,
                                        {QStringLiteral("E1 (1)"), QStringLiteral("E1 (2)"), QStringLiteral("E1 (3)")});
}

void ContestoVeneto::ApriTabelle()
{
    ApriRecord();
    ApriComuniArchivio(DBISAMTableDATICOMUNI);
}
