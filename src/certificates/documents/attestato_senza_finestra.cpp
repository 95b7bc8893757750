/*
 * Prepares the context of a 2015 certificate, then composes or prints it and opens the file if one
 * was written.
 */
#include "certificates/documents/attestato_senza_finestra.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/raccolta_dati_2015.h"
#include "certificates/documents/stampa_attestato_2015.h"
#include "project/document/visualizza_stampa.h"

void PreparaAttestato2015(ContestoCertificato &c)
{
    c.ApriTabelle();
    // Needs the tables opened just above; the true flag makes it overwrite values already
    // recorded.
    PrelevaDatiAttestato2015(c, true);
    c.lResidenziale = c.ZoneResidenziali(c.nIDUnicoZona);
}

QString StampaSenzaFinestra(ContestoCertificato &c)
{
    PreparaAttestato2015(c);
    const QString file = c.lComposizione ? ComponiAttestato2015(c) : StampaAttestato2015(c);
    if (!file.isEmpty())
        VisualizzaStampa(file);
    return file;
}
