/*
 * Keeps two registered function pointers and forwards each limit query to them. A query made while
 * a pointer is null gets the "no limit" value, -1 or 0, instead of a call through null. The two
 * text functions explain a -1: first a missing surface or volume, then a gap in the limit table.
 */
#include "calc/verification/limiti_energia_legge.h"

namespace {

LimitiEnergiaLegge &registrati()
{
    static LimitiEnergiaLegge l;
    return l;
}

} // namespace

LimitiEnergiaLegge ImpostaLimitiEnergiaLegge(const LimitiEnergiaLegge &limiti)
{
    const LimitiEnergiaLegge precedenti = registrati();
    // Both pointers are replaced together, so a field left null in limiti switches that limit off.
    // Passing the returned value back in restores the earlier state.
    registrati() = limiti;
    return precedenti;
}

double LimiteEPLegge(int gradiGiorno, const QString &categoria, const QString &regione, bool fiscale,
                     const QDate &dataApplicazione, double volume, double superficie)
{
    const LimiteEPProgetto f = registrati().limiteEP;
    // The registered function takes surface before volume and the tax flag last, unlike
    // LimiteEPLegge. Both measures are double, so swapping them would compile without a word.
    return f ? f(gradiGiorno, categoria, regione, superficie, volume, dataApplicazione, fiscale) : -1.0;
}

QString TestoLimiteEPMancante(double superficie, double volume)
{
    if (superficie <= 0 || volume <= 0)
        return QStringLiteral("Specificare la superficie dell'involucro edilizio ed il volume lordo per il calcolo "
                              "del rapporto S/V (pagina Parametri di Calcolo)");
    return {};
}

QString NotaLimiteEPMancante(bool fiscale, const QString &categoria)
{
    return QStringLiteral("Limite da inserire: %1, categoria %2, in Strumenti > Tabelle di sistema > %3")
        .arg(fiscale ? QStringLiteral("ZONECLIMATICHEFISCALE") : QStringLiteral("ZONECLIMATICHE"), categoria,
             fiscale ? QStringLiteral("Requisiti per riqualificazione energetica (detrazioni fiscali D.M. 26/01/2010) > "
                                      "Indice di prestazione energetica per la climatizzazione invernale (D.M. "
                                      "11/03/2008)")
                     : QStringLiteral("Requisiti energetici degli edifici (Allegato C, D.Lgs. 311/06) > 1. Indice di "
                                      "prestazione energetica per la climatizzazione invernale"));
}

double LimiteRegionaleLegge(db::Table &dati, const QString &classe, bool climaRiferimento, double volume)
{
    const LimiteRegionaleProgetto f = registrati().limiteRegionale;
    return f ? f(dati, classe, climaRiferimento, volume) : 0.0;
}
