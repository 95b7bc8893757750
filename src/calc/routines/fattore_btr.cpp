/*
 * Looks the code up in a fixed table by exact text.
 */
#include "calc/routines/fattore_btr.h"

double LeggiFattoreBtr(const QString &tipo)
{
    // Codes missing here, such as "7" or "11", and empty text get 1, meaning no reduction.
    static const struct {
        const char *codice;
        double valore;
    } fattori[] = {{"1", 0.4}, {"2", 0.5}, {"3", 0.6}, {"4", 0.8}, {"5", 0.5}, {"6", 0.8},
                   {"8", 0.9}, {"9", 0.7}, {"10", 0}, {"12", 0.8}, {"13", 0.45}};
    for (const auto &f : fattori)
        if (tipo == QLatin1String(f.codice))
            return f.valore;
    return 1;
}
