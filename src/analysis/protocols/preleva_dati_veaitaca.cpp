#include "analysis/protocols/preleva_dati_protocollo.h"

#include "analysis/common/emissioni_co2.h"
#include "analysis/protocols/prelievo_protocollo.h"
#include "analysis/protocols/protocollo.h"
#include "calc/routines/envelope/trasmittanze_medie.h"
#include "calc/routines/results/energia_primaria.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <optional>

namespace {

// The fuels of the generators that make hot water, in table order.
QStringList VettoriACS(Pratica &pratica)
{
    db::Table g(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORE"));
    g.setFilter(QStringLiteral("SERVIZIO_ACS = TRUE"));
    g.setFiltered(true);
    g.open();
    QStringList vettori;
    for (g.first(); !g.eof(); g.next())
        vettori << g.field(QStringLiteral("COMBUSTIBILE")).asString();
    return vettori;
}

// The primary-energy factor (non-renewable plus renewable) of the one carrier that makes the
// hot water, as the carriers' table gives it; none with no carrier, with several, or with one
// the table does not have.
std::optional<double> FattoreVettoreACS(Pratica &pratica, const QStringList &vettori)
{
    if (vettori.isEmpty() || vettori.count(vettori.front()) != vettori.size() || vettori.front().isEmpty())
        return std::nullopt;
    db::Table &combustibili = pratica.DBISAMTableCOMBUSTIBILI;
    if (!combustibili.active())
        combustibili.open();
    bool trovato = false;
    const double nonRinnovabile = LeggiFattoreEnergiaPrimariaCombustibile(combustibili, vettori.front(), true, &trovato);
    if (!trovato)
        return std::nullopt;
    const double fattore = nonRinnovabile + LeggiFattoreEnergiaPrimariaCombustibile(combustibili, vettori.front(), false);
    return fattore > 0 ? std::optional(fattore) : std::nullopt;
}

// The building's CO2 a year (kg) of every service, from its energy summary made afresh; none
// when the calculation left no results to summarise.
std::optional<double> EmissioniCO2Edificio(Pratica &pratica)
{
    for (db::Table *t : {&pratica.DBISAMTableVERIFICHEMENSILI, &pratica.DBISAMTableVERIFICHEMENSILIRFC,
                         &pratica.DBISAMTableVERIFICHEMENSILIILL, &pratica.DBISAMTableVERIFICHEMENSILITRA})
        if (!t->active())
            return std::nullopt;
    FinestraBilancioSenzaVideo senzaVideo;
    RiepilogaIndiciPrestazioneEnergetica(pratica, senzaVideo, -1);
    db::Table &bilancio = pratica.DBISAMTableBILANCIOENERGETICO;
    if (!bilancio.active())
        return std::nullopt;
    return EmissioniCO2Fornite(pratica, bilancio,
                               {QStringLiteral("RSC"), QStringLiteral("ACS"), QStringLiteral("RFC"), QStringLiteral("VEN"),
                                QStringLiteral("ILL"), QStringLiteral("TRA")});
}

// What earlier versions wrote into the emissions until the user typed them.
constexpr double kEmissioniSegnaposto = 1;

// The electricity of the photovoltaic generators, kWh.
double EnergiaFotovoltaica(Pratica &pratica)
{
    db::Table g(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORE"));
    g.open();
    double energia = 0;
    for (g.first(); !g.eof(); g.next())
        if (g.field(QStringLiteral("TIPOGENERATORE")).asString() == QLatin1String("FOTOVOLTAICO"))
            energia += g.field(QStringLiteral("ENERGIA_ELE_FOTOVOLTAICO")).asDouble();
    return energia;
}

constexpr int kFabbisognoACS = 9;     // ideal useful energy need for hot water
constexpr int kAusiliariACS = 23;     // electricity of the hot-water auxiliaries
constexpr double kConsumoElettricoStandard = 30;  // kWh/m² a year

} // namespace

QString PrelevaDatiVEAITACA(Pratica &pratica, db::Table &veaitaca, bool sovrascrivi)
{
    const Protocollo &p = ProtocolloVEAITACA();
    PrelievoProtocollo d(pratica, veaitaca, sovrascrivi);
    const auto ricalcola = [&](const char *criterio) {
        if (d.DaRiempire(criterio))
            d.Ricalcola(p, criterio);
    };
    const QStringList vettori = VettoriACS(pratica);
    const std::optional<double> fattoreACS = FattoreVettoreACS(pratica, vettori);
    const double rinnovabileACS = EnergiaRinnovabileACS(pratica);
    const double fotovoltaico = EnergiaFotovoltaica(pratica);
    const std::optional<double> co2 = EmissioniCO2Edificio(pratica);

    d.ScegliEPi();
    d.Inizia();
    const RiferimentoProtocollo &rif = d.Riferimento();
    double sommaPesi = 0;
    const double sommaG = CalcolaFattoreSolareMedioVEAITACA(pratica, sommaPesi);
    const double yieMedia = CalcolaTrasmittanzaPeriodicaITACA(pratica);
    const double yieLimite = CalcolaTrasmittanzaPeriodicaMediaVEA(pratica);

    d.PrelevaEPi();
    d.Ricalcola(p, "CRITERIOB12");
    if (d.DaRiempire("QW"))
        if (const auto qw = d.TotaleMensileProgetto(kFabbisognoACS))
            d.MettiPerUnita("QW", *qw);
    if (const auto r = d.Verifica(QStringLiteral("EPacs")))
        d.Metti("EPACS", r->calcolato);
    d.Metti("QLW", d.Numero("EPACS") - d.Numero("QW"));
    double ausiliari = 0;
    if (d.DaRiempire("QAUXW"))
        if (const auto aux = d.TotaleMensileProgetto(kAusiliariACS)) {
            ausiliari = *aux;
            d.MettiPerUnita("QAUXW", ausiliari);
        }
    d.MettiPerUnita("QGW", rinnovabileACS);
    // what the photovoltaic plant gives the auxiliaries is at most what they take
    d.MettiPerUnita("QGELW", std::min(fotovoltaico, ausiliari));
    d.Metti("VETTOREENERGETICOACS", vettori.join(QString()).left(50));
    if (fattoreACS)
        d.Metti("FP", *fattoreACS);
    else
        d.Svuota("FP");  // the user types the factor of the carriers used
    double fpNonRinnovabile = 0, fpRinnovabile = 0;
    CalcolaFattoriEnergiaElettrica(pratica, fpNonRinnovabile, fpRinnovabile, false);
    if (fpNonRinnovabile + fpRinnovabile > 0)
        d.Metti("FPEL", fpNonRinnovabile + fpRinnovabile);
    if (rif.residenziale)
        d.Metti("QEL", kConsumoElettricoStandard);
    else if (rif.volume > 0)
        d.Metti("QEL", kConsumoElettricoStandard * rif.superficie / rif.volume);
    d.MettiPerUnita("QGEL", fotovoltaico);
    ricalcola("CRITERIOB33");
    // the envelope's summer index and its limit, named after the regime
    const auto epe = d.Verifica({"EPe", "EpC,nd"});
    if (epe)
        d.Metti("EPEINVOL", epe->calcolato);
    d.Metti("ZONACLIMA", d.Dati("ZONACLIMA").asString());
    if (epe)
        d.Metti("EPEINVOLLIM", epe->limite);
    ricalcola("CRITERIOB62");
    d.PrelevaTrasmittanzeMedie();
    ricalcola("CRITERIOB63");
    d.Metti("SOMMATORIA_PESO_ESP", sommaPesi);
    d.Metti("SOMMATORIA_G_INF", sommaG);
    ricalcola("CRITERIOB64");
    d.Metti("YIEMED", yieMedia);
    d.Metti("YIELIM", yieLimite);
    ricalcola("CRITERIOB65");
    // the building's emissions from the carriers the calculation delivers; the standard
    // building's are the user's to type
    if (co2)
        d.MettiPerUnita("CO2", *co2);
    if (d.Numero("CO2_EDIFICIO_STD") == kEmissioniSegnaposto)
        veaitaca.field(QStringLiteral("CO2_EDIFICIO_STD")).clear();
    ricalcola("CRITERIOC12");
    d.Registra();
    return rif.Unita();
}
