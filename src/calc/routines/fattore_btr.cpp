#include "calc/routines/fattore_btr.h"

#include <utility>

double LeggiFattoreBtr(const QString &tipo)
{
    static constexpr std::pair<const char *, double> kFattori[] = {
        {"1", 0.4}, {"2", 0.5}, {"3", 0.6}, {"4", 0.8}, {"5", 0.5}, {"6", 0.8},
        {"8", 0.9}, {"9", 0.7}, {"10", 0.0}, {"12", 0.8}, {"13", 0.45},
    };
    for (const auto &[codice, fattore] : kFattori)
        if (tipo == QLatin1String(codice))
            return fattore;
    return 1.0;
}
