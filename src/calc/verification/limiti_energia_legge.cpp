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
    registrati() = limiti;
    return precedenti;
}

double LimiteEPLegge(int gradiGiorno, const QString &categoria, const QString &regione, bool fiscale,
                     const QDate &dataApplicazione, double volume, double superficie)
{
    const LimiteEPProgetto f = registrati().limiteEP;
    return f ? f(gradiGiorno, categoria, regione, superficie, volume, dataApplicazione, fiscale) : -1.0;
}

double LimiteRegionaleLegge(db::Table &dati, const QString &classe, bool climaRiferimento, double volume)
{
    const LimiteRegionaleProgetto f = registrati().limiteRegionale;
    return f ? f(dati, classe, climaRiferimento, volume) : 0.0;
}
