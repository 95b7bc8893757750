/*
 * Looks up thermal values in tables that stay open between calls, each call moving the table's
 * cursor. Cavities need an exact match on all three keys, while frames fall back from an exact row
 * to interpolation over the material's rows.
 */
#include "common/physics/intercapedini_telai.h"

#include "common/numbers.h"
#include "common/physics/cursori.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

double LeggiTrasmittanzaIntercapedine(db::Table &intercapedini, int gas, int spessore, int emissivita)
{
    ApriSeChiusa(intercapedini);
    if (!intercapedini.locate(QStringLiteral("GAS;SPESSORE;EMISSIVITA"), {gas, spessore, emissivita}))
        return 0.0;
    return intercapedini.field(QStringLiteral("VALORE")).asDouble();
}

double LeggiTrasmittanzaTelaio(db::Table &telai, int materiale, double spessore)
{
    ApriSeChiusa(telai);
    // a thickness with a fraction has no row of its own (SPESSORE is a whole number)
    if (spessore == std::floor(spessore)
        && telai.locate(QStringLiteral("MATERIALE;SPESSORE"), {materiale, qint64(spessore)}))
        return telai.field(QStringLiteral("VALORE")).asDouble();

    std::vector<std::pair<qint64, double>> righe;
    {
        // The block ends the guard right after the walk, so the controls are back on before the
        // calculation starts.
        ControlliSospesi quieti(telai);
        for (telai.first(); !telai.eof(); telai.next())
            if (telai.field(QStringLiteral("MATERIALE")).asInteger() == materiale)
                righe.emplace_back(telai.field(QStringLiteral("SPESSORE")).asInteger(),
                                   telai.field(QStringLiteral("VALORE")).asDouble());
    }
    if (righe.empty())
        return 0.0;
    // Interpolation needs ascending thickness, which the table's order needn't provide; stable
    // sorting keeps rows of equal thickness in table order.
    std::stable_sort(righe.begin(), righe.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    if (spessore < righe.front().first)
        return righe.front().second;
    // Writing i + 1 < size lets a single row skip the loop and reach the last return.
    for (size_t i = 0; i + 1 < righe.size(); ++i)
        if (spessore >= righe[i].first && spessore <= righe[i + 1].first)
            return InterpolaLineare(spessore, righe[i].first, righe[i + 1].first, righe[i].second, righe[i + 1].second);
    return righe.back().second;
}
