#pragma once
// The transport services of a plant (lifts, stair lifts and lifting platforms, goods and car
// lifts, escalators, moving walkways): the electricity of every TRASPORTO row month by month
// (kWh, calendar order), the plant's need and primary energy, and the zones' shares by their
// transport thousandths, as rows of the transport table.

#include "calc/routines/base/mensili.h"

struct StatoCalcolo;
namespace db {
class Table;
}

// Share of the travel that an average trip of a lift covers, per cent.
double PercentualeCorsaMedia(db::Table &trasporto);

// Parameters of the energy of a trip: load factor kL, balancing factor kB, moving mass mC and
// its factor kC, the exponents a and b, the drive's efficiency.
struct ParametriCorsa {
    double kL = 0, kB = 0, mC = 0, kC = 0, a = 0, b = 0, eta = 1;
};
ParametriCorsa ParametriCorsaAscensore(db::Table &trasporto, bool montacarichi);
ParametriCorsa ParametriCorsaMontascale(db::Table &trasporto);

// Rated power of an escalator or walkway, kW, by its rise (its length for a horizontal walkway).
double PotenzaNominaleScalaMobile(db::Table &trasporto);
// Daily energy for carrying the passengers, kWh. An escalator or inclined walkway whose
// inclination is not between 0 and 90 degrees throws ErroreCalcolo.
double EnergiaPasseggeriScalaMobile(db::Table &trasporto);
// An escalator or inclined walkway with an inclination that the passenger energy can use.
bool InclinazioneValidaScalaMobile(db::Table &trasporto);

// Energy of the current row in each calendar month of `giorni` days. The lift adds into `mesi`
// (several units); the others overwrite it.
void CalcolaEnergiaAscensore(Mensili &mesi, db::Table &trasporto, const GiorniMensili &giorni, bool montacarichi);
void CalcolaEnergiaMontascale(Mensili &mesi, db::Table &trasporto, const GiorniMensili &giorni);
void CalcolaEnergiaScalaMobile(Mensili &mesi, db::Table &trasporto, const GiorniMensili &giorni);

// The steps of a plant (current record of TabImpianti; TabImpiantiPerZona filtered on it).
void CalcolaFabbisognoTrasporto(StatoCalcolo &s);
void CalcolaEnergiaPrimariaNrenTrasporto(StatoCalcolo &s);
void CalcolaEnergiaPrimariaRenTrasporto(StatoCalcolo &s);
void RipartisciTrasportoZone(StatoCalcolo &s);
void CalcolaTrasportoImpianto(StatoCalcolo &s);
