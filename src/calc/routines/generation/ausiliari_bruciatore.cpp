/*
 * Derives a burner's auxiliary powers at full, intermediate and zero load from its nominal power;
 * the table function reads the inputs, calls the pure one and posts its three results into the
 * same row.
 */
#include "calc/routines/generation/ausiliari_bruciatore.h"

#include "platform/db/table.h"

#include <cmath>

AusiliariBruciatore AusiliariBruciatoreProspettoB4(bool condensazione, int tipoBruciatore, double potenzaNominale)
{
    // Condensation takes precedence: a condensing boiler uses the power law even with burner type
    // 1.
    if (!condensazione && tipoBruciatore == 1) {
        const double p = 40.0 + 0.148 * potenzaNominale;
        return {p, p, 15.0};
    }
    // a power of 0 gives 0, never a power of a negative base
    const double k = potenzaNominale > 0.0 ? std::pow(potenzaNominale, 0.48) : 0.0;
    // At 100 kW the power term is about 9.12, giving about 410, 137 and 15 W.
    return {45.0 * k, 15.0 * k, 15.0};
}

void CalcolaAusiliariBruciatoreProspettoB4(db::Table &generatore)
{
    const bool condensazione = generatore.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper()
        == QLatin1String("CALDAIA A GAS A CONDENSAZIONE");
    const AusiliariBruciatore a = AusiliariBruciatoreProspettoB4(
        condensazione, int(generatore.field(QStringLiteral("B2_TIPOBRUCIATORE")).asInteger()),
        generatore.field(QStringLiteral("POTENZANOMINALE")).asDouble());
    generatore.edit();
    generatore.field(QStringLiteral("ENERGIABRUCIATORE")).setDouble(a.pieno);
    generatore.field(QStringLiteral("ENERGIABRUCIATOREINT")).setDouble(a.intermedio);
    generatore.field(QStringLiteral("ENERGIABRUCIATOREZERO")).setDouble(a.zero);
    generatore.post();
}
