#pragma once
// What the calculation reads of the site's monthly climate beyond what is typed: the whole-month
// means, the temperatures of the partial months at the ends of the heating season, the monthly
// vapour pressures or humidities and the horizontal irradiation of the season's first and last
// month. A climate station gives them (CalcolaDatiClimaticiComune); without one they follow from
// the monthly values the certifier types on the climate page (UNI 10349 gives whole-month means),
// here, for the page and the calculation alike. A value needed that is neither typed nor
// derivable is named, never read as 0.

#include "calc/routines/base/mensili.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Table;
}

// The whole-month mean temperatures of the twelve calendar months (unset where unknown).
using TemperatureMesiInteri = std::array<std::optional<double>, 12>;

// The temperature of the calculation of the `indice`-th month of the heating season (from 1)
// whose heated days are fewer than its days, interpolated by the climate zone between whole-month
// means (UNI/TS 11300-1 counts only the heated days of a partial month); `valore` when the month
// is whole, the zone has no partial month or the result is not above 0.
double TemperaturaMezzoMese(const QString &zonaClima, int giorniMese, int giorniRiscaldati, double valore, int indice,
                            const Mensili &interi);

// The months (calendar indices, in the season's order) that the heating season of the zone takes
// only in part.
std::vector<int> MesiParzialiStagione(const QString &zonaClima);

// Completes the temperatures of DATI (posted): TEMPERATUREMESIINTERI_<m> (the whole-month mean:
// what the month's row holds, except that a month some zone's season takes only in part keeps
// its own, which nothing derived ever replaces), GLASER_TEMPEXT_<m> of the partial months of the
// current zone recomputed from the whole months when T_MEZZIMESI_CALCOLATE is ticked (and every
// other month given its whole-month mean, so also after the box is cleared or the zone changes),
// and GLASER_TEMPEXT_MM1 / MM2, the whole-month means of the season's first and last month. A
// month without a temperature stays without.
void CompletaTemperatureMensili(db::Table &dati);

// Only the whole-month means TEMPERATUREMESIINTERI_<m> a row lacks, from its monthly temperatures
// (posted): the diagnosis's own climate, whose season comes from its dates, not from the zone.
void CompletaMesiInteri(db::Table &dati);

// CompletaTemperatureMensili, then what a station would give besides (posted): without
// PRESSIONEIMPUTATA the vapour pressure of a month that has none from its temperature and
// humidity, with it the humidity of a month that has none from its pressure (as the station's
// are related); IRRADIAMENTOORIZMM1 / MM2 from the horizontal irradiation of the season's first and
// last month.
void CompletaClimaDigitato(db::Table &dati);

// The monthly vapour pressure (integer Pa) of a temperature and relative humidity, as the
// climate routine stores it.
double PressioneVaporeMensile(double temperatura, double umidita);

struct ClimaMancante {
    QStringList campi;  // the DATI fields without a value
    QStringList righe;  // as the climate page names them: "Temperature: tutti i mesi", "Temperatura min", ...
    bool vuoto() const { return righe.isEmpty(); }
};
// The values of the site's climate that the calculation reads and DATI does not hold, after
// CompletaClimaDigitato: a monthly temperature never typed (0 °C is a temperature; a row none of
// whose months was typed is empty as a whole), a humidity (a pressure, with PRESSIONEIMPUTATA),
// an irradiation not above zero, the design temperature ("Temperatura min"), the degree days and,
// with `conVento`, the wind speed.
ClimaMancante ValoriClimaMancanti(db::Table &dati, bool conVento);

// Whether the project reads the wind speed of the site: a suspended floor over a ventilated
// crawl space (TERRENO row of TIPO 3) in the work folder.
bool ClimaRichiedeVento(const QString &cartellaPratica);
