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

QString TestoLimiteEPMancante(bool fiscale, const QString &categoria, double superficie, double volume)
{
    if (superficie <= 0 || volume <= 0)
        return QStringLiteral("Specificare la superficie dell'involucro edilizio ed il volume lordo per il calcolo "
                              "del rapporto S/V (pagina Parametri di Calcolo)");
    return QStringLiteral("La tabella %1 degli archivi condivisi non ha il valore limite di EPi per la categoria %2, "
                          "i gradi giorno e la data di applicazione del progetto: compilarla nella finestra "
                          "\"Valori limite di prestazione energetica per la climatizzazione invernale%3\"")
        .arg(fiscale ? QStringLiteral("ZONECLIMATICHEFISCALE") : QStringLiteral("ZONECLIMATICHE"), categoria,
             fiscale ? QStringLiteral(" per riqualificazione energetica (55%)") : QString());
}

double LimiteRegionaleLegge(db::Table &dati, const QString &classe, bool climaRiferimento, double volume)
{
    const LimiteRegionaleProgetto f = registrati().limiteRegionale;
    return f ? f(dati, classe, climaRiferimento, volume) : 0.0;
}
