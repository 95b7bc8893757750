#include "common/physics/canali.h"

#include "common/numbers.h"
#include "platform/db/table.h"

#include <algorithm>
#include <utility>

int NumeroProspettoA10A13(double altezzaLocale, bool espostoSole, bool interno)
{
    if (interno)
        return altezzaLocale == 6.0 ? 11 : 10;
    return espostoSole ? 13 : 12;
}

std::vector<double> TemperatureColonneProspetto(int prospetto)
{
    switch (prospetto) {
    case 12: return {25.0, 24.0, 23.5, 21.5, 16.0};
    case 13: return {28.0, 27.0, 26.5, 24.0, 18.0};
    default: return {26.0, 28.0, 30.0, 32.0};
    }
}

namespace {

// The two neighbouring columns whose temperatures bracket t, or the two outermost ones
// at the end beyond which t lies; the same column twice when t is a column's own.
std::pair<int, int> ColonneTemperatura(const std::vector<double> &t, double temperatura)
{
    const int n = int(t.size());
    for (int j = 0; j < n; ++j)
        if (t[j] == temperatura)
            return {j, j};
    for (int j = 0; j + 1 < n; ++j)
        if ((t[j] < temperatura) != (t[j + 1] < temperatura))
            return {j, j + 1};
    const bool oltrePrima = (temperatura < t[0]) == (t[0] < t[1]);
    return oltrePrima ? std::pair{0, 1} : std::pair{n - 2, n - 1};
}

} // namespace

double InterpolaProspettoA10A13(int prospetto, const std::vector<RigaProspettoA10A13> &righe,
                                double diametro, double temperatura)
{
    if (righe.empty())
        return 0.0;
    const std::vector<double> t = TemperatureColonneProspetto(prospetto);
    const auto [ca, cb] = ColonneTemperatura(t, temperatura);

    const int n = int(righe.size());
    int r2 = n - 1;
    for (int i = 0; i < n; ++i)
        if (righe[i].diametro >= diametro) {
            r2 = std::min(std::max(i, 1), n - 1);
            break;
        }
    const int r1 = std::max(r2 - 1, 0);

    const auto valoreRiga = [&](const RigaProspettoA10A13 &r) {
        return InterpolaLineare(temperatura, t[ca], t[cb], r.colonne[ca], r.colonne[cb]);
    };
    const double v = InterpolaLineare(diametro, righe[r1].diametro, righe[r2].diametro,
                                              valoreRiga(righe[r1]), valoreRiga(righe[r2]));
    return std::max(v, 0.0);
}

double LeggiProspettoA10A13(const db::DatabasePtr &archivi, double altezzaLocale, bool espostoSole, bool interno,
                            double diametro, double temperatura)
{
    const int prospetto = NumeroProspettoA10A13(altezzaLocale, espostoSole, interno);
    db::Table tabella(archivi, QStringLiteral("PROSPETTIA10A13"));
    tabella.open();
    tabella.setRange({prospetto}, {prospetto});
    const int colonne = int(TemperatureColonneProspetto(prospetto).size());
    std::vector<RigaProspettoA10A13> righe;
    for (tabella.first(); !tabella.eof(); tabella.next()) {
        RigaProspettoA10A13 r;
        r.diametro = tabella.field(QStringLiteral("DIAMETRO")).asDouble();
        for (int j = 0; j < colonne; ++j)
            r.colonne[j] = tabella.field(QStringLiteral("COLONNA%1").arg(j + 1)).asDouble();
        righe.push_back(r);
    }
    return InterpolaProspettoA10A13(prospetto, righe, diametro, temperatura);
}
