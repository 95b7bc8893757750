#include "analysis/protocols/preleva_dati_protocollo.h"

#include "analysis/protocols/prelievo_protocollo.h"
#include "analysis/protocols/protocollo.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "calc/routines/envelope/trasmittanze_medie.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <algorithm>

namespace {

// The fuels of the generators that make hot water, in table order, joined as they are.
QString VettoreEnergeticoACS(Pratica &pratica)
{
    db::Table g(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("GENERATORE"));
    g.setFilter(QStringLiteral("SERVIZIO_ACS = TRUE"));
    g.setFiltered(true);
    g.open();
    QString vettore;
    for (g.first(); !g.eof(); g.next())
        vettore += g.field(QStringLiteral("COMBUSTIBILE")).asString();
    return vettore;
}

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
    const QString vettore = VettoreEnergeticoACS(pratica);
    const double rinnovabileACS = EnergiaRinnovabileACS(pratica);
    const double fotovoltaico = EnergiaFotovoltaica(pratica);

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
    d.Metti("VETTOREENERGETICOACS", vettore.left(50));
    d.Metti("FP", 1.0);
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
    const auto epe = d.Verifica(QStringLiteral("EPe"));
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
    // the emissions are the user's to type: 1 each until then
    d.Metti("CO2", 1.0);
    d.Metti("CO2_EDIFICIO_STD", 1.0);
    ricalcola("CRITERIOC12");
    d.Registra();
    return rif.Unita();
}
