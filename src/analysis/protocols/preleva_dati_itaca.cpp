#include "analysis/protocols/preleva_dati_protocollo.h"

#include "analysis/protocols/prelievo_protocollo.h"
#include "analysis/protocols/protocollo.h"
#include "calc/routines/envelope/trasmittanze_medie.h"

namespace {

constexpr int kPrimariaRaffrescamentoNonRinnovabile = 23;  // Ep,C,nren of the cooling results

// The habitable floors the project gives exactly: its parameters say 1, 2 or "3 or more".
std::optional<int> PianiProgetto(PrelievoProtocollo &d)
{
    const QString piani = d.Dati("NUMEROPIANI").asString().trimmed();
    if (piani == QLatin1String("1") || piani == QLatin1String("2"))
        return piani.toInt();
    return std::nullopt;
}

} // namespace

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
    // the envelope's summer need, named after the regime
    if (const auto r = d.Verifica({"EPe", "EpC,nd"}))
        d.Metti("QC", r->calcolato);
    d.Ricalcola(p, "CRITERIO217");
    // the cooling's non-renewable primary energy, when the building is cooled
    if (d.DaRiempire("EPE"))
        if (const auto epe = d.TotaleMensileProgetto(kPrimariaRaffrescamentoNonRinnovabile, true))
            d.MettiPerUnita("EPE", *epe);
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
    if (const auto piani = PianiProgetto(d))
        d.Metti("NPIANI", *piani);
    else if (d.DaRiempire("NPIANI") && d.Numero("NPIANI") < 3)
        d.Svuota("NPIANI");  // "3 or more": the user says how many
    if (d.Dati("CENTROSTORICO").asBool())
        itaca.field(QStringLiteral("CENTROSTORICO")).setBool(true);
    d.Ricalcola(p, "CRITERIO221");
    d.Registra();
    return rif.Unita();
}
