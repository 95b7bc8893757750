#pragma once
// The legal limits of the winter energy index and of Piemonte's energy need, as the checks of
// the regimes before 2015 ask for them. Both live with the envelope archives, which register
// them at start-up; without them no limit is known (-1 and 0).

#include <QDate>
#include <QString>

namespace db { class Table; }

using LimiteEPProgetto = double (*)(int gradiGiorno, const QString &categoria, const QString &regione,
                                    double superficie, double volume, const QDate &dataApplicazione, bool fiscale);
using LimiteRegionaleProgetto = double (*)(db::Table &dati, const QString &classe, bool climaRiferimento, double volume);

struct LimitiEnergiaLegge {
    LimiteEPProgetto limiteEP = nullptr;
    LimiteRegionaleProgetto limiteRegionale = nullptr;
};

// Returns the ones registered before.
LimitiEnergiaLegge ImpostaLimitiEnergiaLegge(const LimitiEnergiaLegge &limiti);

// kWh/m² for "E1", kWh/m³ for "TUTTI"; -1 when no limit applies (or none is registered).
double LimiteEPLegge(int gradiGiorno, const QString &categoria, const QString &regione, bool fiscale,
                     const QDate &dataApplicazione, double volume, double superficie);

// What the user must fill in the project when LimiteEPLegge gives -1: the envelope's surface or
// volume (no S/V), which stops the checks; empty when both are there, and the limit table lacks
// the value.
QString TestoLimiteEPMancante(double superficie, double volume);

// The note of an EPi check that the limit table lacks (ZONECLIMATICHE, or ZONECLIMATICHEFISCALE
// for the tax deduction): the table, the category and the window where it is filled.
QString NotaLimiteEPMancante(bool fiscale, const QString &categoria);

// Piemonte's limit of the energy need; 0 outside Piemonte (or when none is registered).
double LimiteRegionaleLegge(db::Table &dati, const QString &classe, bool climaRiferimento, double volume);
