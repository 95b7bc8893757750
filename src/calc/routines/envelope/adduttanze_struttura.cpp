/*
 * Turns an element category into a pair of surface conductances and moves a stored U from one pair
 * to another. The old surface resistances are taken off 1/U and the new ones added. The entry from
 * a table row and the one from plain numbers go through the same two helpers, so both round alike.
 */
#include "calc/routines/envelope/adduttanze_struttura.h"

#include "common/numbers.h"
#include "platform/db/table.h"

AdduttanzeProgetto LeggiAdduttanzeProgetto(db::Table *dati, double he)
{
    AdduttanzeProgetto h;
    h.he = he;
    // The defaults survive only when there is no row: a value read from the row replaces them even
    // if it is 0.
    if (dati && dati->active() && !dati->isEmpty()) {
        h.hi = dati->field(QStringLiteral("ADDUTTANZAINTSTRUTTURE")).asDouble();
        h.hiAscendente = dati->field(QStringLiteral("ADDUTTANZAINTASCENDENTE")).asDouble();
        h.hiDiscendente = dati->field(QStringLiteral("ADDUTTANZAINTDISCENDENTE")).asDouble();
    }
    return h;
}

std::optional<std::pair<double, double>> AdduttanzeCategoria(int categoria, const AdduttanzeProgetto &h)
{
    switch (categoria) {
    case 1:
        return std::pair{h.hi, h.he};
    case 2:
    case 3:
    case 12:
    case 13:
        return std::pair{h.hi, h.hi};
    case 10:
        return std::pair{h.he, h.hiAscendente};
    case 11:
        return std::pair{h.hiDiscendente, h.he};
    case 14:
        return std::pair{h.hiAscendente, h.hiAscendente};
    case 15:
        return std::pair{h.hiDiscendente, h.hiDiscendente};
    default:
        return std::nullopt;
    }
}

std::pair<double, double> AdduttanzeLatiCategoria(int categoria, const AdduttanzeProgetto &h)
{
    // Category 10 is the one pair stored outside first, so it is swapped here; the others are
    // already inside first or have two equal sides.
    if (categoria == 10)
        return {h.hiAscendente, h.he};
    if (const auto coppia = AdduttanzeCategoria(categoria, h))
        return *coppia;
    return {7.7, 25.0};
}

namespace {

// The resistance of the layers alone, to 3 decimals, of a structure whose U was found with the
// conductances hInt and hEst (all non-zero).
double ResistenzaSenzaSuperfici(double u, double hInt, double hEst)
{
    // The rounding after each subtraction is part of the result. With U 0.5, hInt 7.7 and hEst 25:
    // 2 - 0.04 = 1.96, then 1.96 - 0.1299 gives 1.830.
    return ArrotondaDecimali(3, ArrotondaDecimali(3, 1.0 / u - 1.0 / hEst) - 1.0 / hInt);
}

// R and U of the layers' resistance `rn` between the conductances of a position.
void ConAdduttanze(double rn, std::pair<double, double> coppia, RecordAdduttanze &record)
{
    record.prima = coppia.first;
    record.seconda = coppia.second;
    // A pair with a conductance of 0 leaves R as it came, and a record that came with R 0 then
    // keeps its U too.
    if (coppia.first > 0.0 && coppia.second > 0.0)
        record.R = ArrotondaDecimali(3, 1.0 / coppia.second + rn + 1.0 / coppia.first);
    if (record.R > 0.0)
        record.U = ArrotondaDecimali(3, 1.0 / record.R);
}

} // namespace

bool LeggiAdduttanzeStruttura(db::Table &struttura, db::Table &dati, int categoria, RecordAdduttanze &record)
{
    const double u = struttura.field(QStringLiteral("TRASMITTANZA")).asDouble();
    record.U = u;
    double rn = 0.0;
    // A stored U of 0 leaves rn at 0, so the surfaces alone make the result: 7.7 and 25 give R
    // 0.170 and U 5.882.
    if (u != 0.0) {
        const double hInt = struttura.field(QStringLiteral("ADDUTTANZAINTERNA")).asDouble();
        const double hEst = struttura.field(QStringLiteral("ADDUTTANZAESTERNA")).asDouble();
        if (hInt == 0.0 || hEst == 0.0)
            return false;
        rn = ResistenzaSenzaSuperfici(u, hInt, hEst);
    }
    const auto coppia = AdduttanzeCategoria(
        categoria, LeggiAdduttanzeProgetto(&dati, dati.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble()));
    // A category without a pair keeps the stored U and still counts as success.
    if (coppia)
        ConAdduttanze(rn, *coppia, record);
    return true;
}

double TrasmittanzaInPosizione(double u, double hInt, double hEst, std::pair<double, double> coppia)
{
    if (u == 0.0 || hInt == 0.0 || hEst == 0.0)
        return u;
    RecordAdduttanze record;
    record.U = u;
    ConAdduttanze(ResistenzaSenzaSuperfici(u, hInt, hEst), coppia, record);
    return record.U;
}
