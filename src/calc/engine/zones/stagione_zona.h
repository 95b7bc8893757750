#pragma once
// The heating and cooling seasons of a thermal zone from its own monthly balance: the ratio of
// gains to losses against the limit of the zone's inertia gives the days of each month in each
// season. The heating season only shortens the legal one; the cooling season takes the months
// that are not heating months.

#include "calc/routines/base/mensili.h"

#include <QString>
#include <array>
#include <functional>

namespace db {
class Table;
}

// Ten places per month: 1..9 the equivalent collecting areas by orientation (N, NW, W, SW, S,
// SE, E, NE, ORIZ); place 10 of the opaque table, the solar heat passed by adjacent unheated
// spaces (MJ).
using aOrientamentiConfini = std::array<std::array<double, 10>, 12>;
struct AreeSolariZona {
    aOrientamentiConfini vetrate{}, opache{};
};

// What the balance takes from the solar and unheated-space routines of the zone: the areas for
// the months of an order (a month's areas the same in any order), and the extra flow to the sky
// through unheated spaces (W, calendar order). An empty function gives zeros.
struct ApportiStagioneZona {
    std::function<AreeSolariZona(const NomiMesi &mesi, const QString &suffisso)> areeSolari;
    std::function<Mensili()> flussoCieloNonRiscaldati;
};

// The season extent of the building, grown zone by zone over a pass.
struct EstensioneStagioni {
    int primoIndiceH = 12;  // positions from the legal first heating month
    int ultimoIndiceH = 0;
    int primoMeseC = 12;    // calendar months, 0 = January
    int ultimoMeseC = 0;
};

// The season tables of the zone being calculated.
struct StagioniZona {
    NomiMesi mesiH, mesiC;
    GiorniMensili giorniH{}, giorniMeseH{}, giorniC{}, giorniMeseC{};
    int numMesiH = 0, numMesiC = 0;
    int primoMeseH = 0;      // in 0-based (legal season), out 1-based
    int primoMeseCZona = 0;  // in and out; out 1-based
};

// On entry the heating tables hold the legal season. Writes DATI GGRAFFRESCAMENTO and the zone's
// RFC_PRIMOMESE. A design outdoor temperature of 20 °C stops it with a calculation error before
// anything changes (the zone keeps the legal season).
void CalcolaStagioneZona(StagioniZona &stagioni, EstensioneStagioni &estensione, db::Table &zona, db::Table &dati,
                         const ApportiStagioneZona &apporti, bool senzaVentilazione, const QString &suffisso);
