/*
 * Matches the code as exact text against a fixed list, so "7", "11" and an empty code all give
 * 1.0.
 */
#include "calc/routines/envelope/leggi_fattore_btr.h"

#include <array>
#include <utility>

double LeggiFattoreBtr(const QString &codice)
{
    static constexpr std::array<std::pair<const char *, double>, 11> kFattori = {{
        {"1", 0.4}, {"2", 0.5}, {"3", 0.6}, {"4", 0.8}, {"5", 0.5}, {"6", 0.8},
        {"8", 0.9}, {"9", 0.7}, {"10", 0.0}, {"12", 0.8}, {"13", 0.45},
    }};
    for (const auto &[c, f] : kFattori)
        if (codice == QLatin1String(c))
            return f;
    return 1.0;
}
