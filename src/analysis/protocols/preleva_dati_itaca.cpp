#include "analysis/protocols/preleva_dati_protocollo.h"

#include "analysis/protocols/prelievo_protocollo.h"
#include "analysis/protocols/protocollo.h"
#include "calc/routines/envelope/trasmittanze_medie.h"

QString PrelevaDatiITACA(Pratica &pratica, db::Table &itaca, bool sovrascrivi)
{
    const Protocollo &p = ProtocolloITACA();
    PrelievoProtocollo d(pratica, itaca, sovrascrivi);
    d.ScegliEPi();
    d.Inizia();
    const RiferimentoProtocollo &rif = d.Riferimento();
    const double yieTot = CalcolaTrasmittanzaPeriodicaITACA(pratica);

    d.PrelevaTrasmittanzeMedie();
    d.Ricalcola(p, "CRITERIO212");
    if (const auto r = d.Verifica(QStringLiteral("EPi,invol")))
        d.Metti("QH", r->calcolato);
    d.Ricalcola(p, "CRITERIO213");
    d.PrelevaEPi();
    if (rif.volume > 0)
        d.Metti("RAPPORTOSV", d.Dati("SUPERFICIEINVOLUCRO").asDouble() / rif.volume);
    d.Metti("GRADIGIORNO", d.Dati("GRADIGIORNO").asInteger());
    d.Ricalcola(p, "CRITERIO214");
    d.Metti("YIETOT", yieTot);
    d.Ricalcola(p, "CRITERIO216");
    d.Metti("ZONACLIMATICA", d.Dati("ZONACLIMA").asString());
    if (const auto r = d.Verifica(QStringLiteral("EPe")))
        d.Metti("QC", r->calcolato);
    d.Ricalcola(p, "CRITERIO217");
    // EPE is the user's: no result of the calculation gives the primary energy for cooling
    // of this criterion
    d.Ricalcola(p, "CRITERIO218");
    if (const auto r = d.Verifica(QStringLiteral("EPacs")))
        d.Metti("EPACS", r->calcolato);
    if (d.DaRiempire("EPACSFS")) {
        // the renewable heat for hot water of the whole building, whichever generator the
        // project window shows
        const double divisore = rif.Divisore();
        const double q = divisore > 0 ? EnergiaRinnovabileACS(pratica) / divisore : 0;
        if (const double epacs = d.Numero("EPACS"); epacs > 0)
            itaca.field(QStringLiteral("EPACSFS")).setDouble(q * 100 / epacs);
    }
    d.Ricalcola(p, "CRITERIO221");
    d.Registra();
    return rif.Unita();
}
