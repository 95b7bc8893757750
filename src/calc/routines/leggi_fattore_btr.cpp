/*
 * Turns a space's kind code into a factor through a fixed list compared as exact text.
 */
#include "calc/routines/leggi_fattore_btr.h"

double LeggiFattoreBtr(const QString &codice)
{
    struct Voce {
        const char *codice;
        double fattore;
    };
    static constexpr Voce kFattori[] = {{"1", 0.4}, {"2", 0.5},  {"3", 0.6}, {"4", 0.8},  {"5", 0.5}, {"6", 0.8},
                                        {"8", 0.9}, {"9", 0.7},  {"10", 0.0}, {"12", 0.8}, {"13", 0.45}};
    for (const Voce &v : kFattori)
        if (codice == QLatin1String(v.codice))
            return v.fattore;
    // Codes not listed, such as "7" or "11", give no reduction.
    return 1.0;
}
