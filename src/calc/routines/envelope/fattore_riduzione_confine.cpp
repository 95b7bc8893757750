/*
 * Turns an unheated space's row into one factor, from the tabular code or from its two
 * coefficients.
 */
#include "calc/routines/envelope/fattore_riduzione_confine.h"

#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "platform/db/table.h"

double FattoreRiduzioneConfine(db::Table &z)
{
    if (z.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 2)
        return LeggiFattoreBtr(z.field(QStringLiteral("FATTOREBTRX")).asString());
    const double hui = z.field(QStringLiteral("COEFFICIENTEHUI")).asDouble();
    const double hue = z.field(QStringLiteral("COEFFICIENTEHUE")).asDouble();
    // Hui 30 and Hue 10 give 10 / 40 = 0.25.
    return hui + hue > 0 ? hue / (hui + hue) : 1.0;
}
