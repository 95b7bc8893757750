#pragma once
// Mean daily solar irradiation on a plane of any tilt and azimuth, month by month, from the
// horizontal beam and diffuse irradiation of the site's climate station (isotropic sky).

#include "calc/routines/base/mensili.h"

namespace db {
class Table;
}

// Solar declination of each calendar month, degrees, January first.
inline constexpr std::array<double, 12> kDeclinazioneMese = {-20.9, -12.61, -2.04, 9.48, 18.67, 23.04,
                                                             21.35, 13.99,  3.34,  -8.22, -18.04, -22.84};

struct Piano {
    double inclinazione = 0;   // β, degrees from the horizontal
    double azimut = 0;         // γ, degrees from south, east negative
    double riflettanza = 0;    // ρ of the ground
    double ombreggiamento = 1; // F; 1 or more leaves the values as they are
};

// Monthly mean beam ratio of the plane at latitude φ and declination δ (degrees): the
// integral of the incidence cosine over the hours in which the plane sees the sun (none, one
// or two intervals) over that of the horizontal.
double RapportoRadiazioneDiretta(double latitudine, double declinazione, double inclinazione, double azimut);

// The irradiation on the plane in the caller's month order: the entries pair with the
// calendar months from `primoMese` (1..12) on, wrapping after December. Horizontal beam
// and diffuse in MJ/m²; the result in MJ/m², or kWh/m² when asked.
Mensili IrradianzaPiano(const Mensili &diretta, const Mensili &diffusa, int primoMese, double latitudine,
                         const Piano &piano, bool inKWh);

// A month only partly in the period takes the value of its neighbour (the next one for the
// first entry, the previous one otherwise) plus the share of the difference that the days
// in the period give; entries in order, so a corrected entry is the next one's neighbour.
// Months without days are left as they are.
void InterpolaMesiParziali(Mensili &valori, const GiorniMensili &giorniMese, const GiorniMensili &giorniPeriodo);

// The routine the climate, solar-thermal and photovoltaic calculations share: latitude from
// the site row (LATITUDINEGRADI, LATITUDINEPRIMI), horizontal irradiation from the station
// row (IRRADIAMENTOORIZDIR<m>, IRRADIAMENTOORIZDIF<m>, MJ/m²) for the month suffixes given,
// then the partial-month step unless `senzaMesiParziali`. False, and twelve zeros, when the
// station cursor stands on no row (an empty or closed station archive): the caller reports it.
bool CalcolaIrradianzaSuperficie(Mensili &risultato, const NomiMesi &mesi, const GiorniMensili &giorniMese,
                                 const GiorniMensili &giorniPeriodo, int primoMese, const Piano &piano, db::Table &sito,
                                 db::Table &stazione, bool inKWh, bool senzaMesiParziali);

// For a site without a climate station: the irradiation on the plane from the project's own
// monthly irradiation by orientation (DATI IRRADIAMENTO<o><m>, daily MJ/m², as the climate
// page shows it) for the month suffixes given. A vertical plane takes the orientations on
// either side of its azimuth, linearly between them (so exactly its own on one of the eight),
// a horizontal one "ORIZ", a tilted one the linear interpolation on the tilt between its
// vertical and the horizontal value; the shading factor as above; kWh when asked; then the
// partial-month step unless `senzaMesiParziali`. False, and twelve zeros, when DATI holds no
// irradiation for the plane.
bool IrradianzaDatiProgetto(Mensili &risultato, const NomiMesi &mesi, const GiorniMensili &giorniMese,
                            const GiorniMensili &giorniPeriodo, const Piano &piano, db::Table &dati, bool inKWh,
                            bool senzaMesiParziali);

// Where the irradiation of a plane came from.
enum class FonteIrradianza { Nessuna, Stazione, DatiProgetto };

// The irradiation on the plane as the calculation takes it: from the site's climate station
// (`stazione` on its row) when it is given, open and holds the station's irradiation, otherwise
// from the project's own monthly irradiation by orientation (DATI). Nessuna, and twelve zeros,
// when neither gives it: the caller reports it.
FonteIrradianza IrradianzaSitoOProgetto(Mensili &risultato, const NomiMesi &mesi, const GiorniMensili &giorniMese,
                                        const GiorniMensili &giorniPeriodo, int primoMese, const Piano &piano,
                                        db::Table &dati, db::Table *stazione, bool inKWh, bool senzaMesiParziali);
