#pragma once
// Monthly mean daily solar irradiation of a municipality on one orientation, from the
// fields "IRRADIAMENTO" + orientation + month of its two reference provinces.

#include <QString>
#include <array>
#include <functional>
#include <utility>

// One of twelve positions starting with the first month of the heating season.
struct MeseStagione {
    QString codice;            // "GEN".."DIC"
    int giorni = 0;            // days of the month
    int giorniRiscaldati = 0;  // heated days of the month in the season
};
using MesiStagioneIrradiazione = std::array<MeseStagione, 12>;

struct IrradiazioneStagione {
    std::array<double, 12> mensile{};   // in the positions of the season months
    double orizzontalePrimo = 0.0;      // horizontal, first month of the season
    double orizzontaleUltimo = 0.0;     // horizontal, last month of the season
};

// The first and the last month of the heating season of the climate zone ("DIC" and "MAR" for
// "A" and "B", ... "OTT" and "APR" for "E" and "F"); empty texts for another zone.
std::pair<QString, QString> MesiEstremi(const QString &zona);

// "N", "NE", "E", "SE", "S", "SW", "W", "NW", "ORIZ".
bool OrientamentoIrradiazioneValido(const QString &orientamento);

// The values of one province, read through `campo` (a field name gives its value). A
// month only partly heated is weighted towards its neighbouring season month by the
// climate zone; a result that is not positive gives 0.
IrradiazioneStagione IrradiazioneProvincia(const std::function<double(const QString &)> &campo,
                                           const MesiStagioneIrradiazione &mesi, int numeroMesi,
                                           const QString &orientamento, const QString &zonaClimatica);

// The municipality's values at latitude L from the two provinces' (at L1 and L2):
// interpolated between them, and the nearer province's beyond either.
IrradiazioneStagione InterpolaIrradiazioneLatitudine(double L, double L1, const IrradiazioneStagione &p1,
                                                     double L2, const IrradiazioneStagione &p2);

namespace db {
class Table;
}

// The municipality's irradiation on the orientation from its reference provinces
// PROVINCIARIF1 and PROVINCIARIF2 (sought on the province table's active index, SiglaIndex)
// and its LATITUDINEGRADI, LATITUDINEPRIMI and ZONACLIMA. With both provinces found the
// values are interpolated by latitude; with only the first, they are its own. False, and
// the result left as it was, when nothing could be computed (no first province, an
// orientation that is not one of the nine).
bool CalcolaIrradiazioneStagione(const MesiStagioneIrradiazione &mesi, int numeroMesi, const QString &orientamento,
                                 db::Table &province, db::Table &comune, IrradiazioneStagione &risultato);
