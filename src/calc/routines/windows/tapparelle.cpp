/*
 * Finds the extra thermal resistance of closed roller shutters from their type and air
 * permeability, stores it on the window row, and blends open and closed transmittance by the time
 * they are shut.
 */
#include "calc/routines/windows/tapparelle.h"

#include "calc/routines/windows/componenti_infisso.h"

#include "platform/db/table.h"

double TrasmittanzaConChiusure(double u, double deltaR, double fshut)
{
    // With u = 2.0, deltaR = 0.22 and fshut = 0.6 the closed value is 1 / (0.22 + 0.5) = 1.389,
    // and the result 0.8 + 0.833 = 1.633. The test avoids dividing by zero.
    const double conChiusura = u > 0 ? 1.0 / (deltaR + 1.0 / u) : 1.0;
    return u * (1.0 - fshut) + fshut * conChiusura;
}

double CalcolaResistenzaAggiuntivaTapparelle(db::Table &infisso, bool posta)
{
    // rows: air permeability; columns: aluminium, wood and plastic without foam, with foam, other
    static constexpr double kTenuta[4] = {0.1795, 0.265, 0.3125, 0.36};
    static constexpr double kBassa[4] = {0.15, 0.22, 0.26, 0.30};
    static constexpr double kAlta[4] = {0.09, 0.12, 0.13, 0.14};
    static constexpr double kMoltoElevata[4] = {0.08, 0.08, 0.08, 0.08};
    static constexpr double kMedia[4] = {0.12, 0.16, 0.19, 0.22};
    double resistenza = 0.0;
    // Without shutters the resistance stays 0, and for a positive u the closed transmittance then
    // equals the open one, whatever fshut is.
    if (infisso.field(QStringLiteral("CONSIDERATAPPARELLE")).asBool()) {
        const QString permeabilita = infisso.field(QStringLiteral("PERMEABILITAARIATAPP")).asString().toUpper();
        const QString tipo = infisso.field(QStringLiteral("TIPOTAPPARELLE")).asString().toUpper();
        // A permeability text that matches none of the four below keeps this middle row, just as
        // an unknown type keeps the last column.
        const double *riga = kMedia;
        if (permeabilita == QLatin1String("A TENUTA"))
            riga = kTenuta;
        else if (permeabilita == QLatin1String("BASSA"))
            riga = kBassa;
        else if (permeabilita == QLatin1String("ALTA"))
            riga = kAlta;
        else if (permeabilita == QLatin1String("MOLTO ELEVATA"))
            riga = kMoltoElevata;
        int colonna = 3;
        if (tipo == QLatin1String("ALLUMINIO"))
            colonna = 0;
        else if (tipo == QLatin1String("LEGNO E PLASTICA SENZA SCHIUMA"))
            colonna = 1;
        else if (tipo == QLatin1String("LEGNO E PLASTICA CON SCHIUMA"))
            colonna = 2;
        resistenza = riga[colonna];
    }
    // The value is stored even when it is 0, clearing one left from an earlier calculation. With
    // `posta` false the row stays in edit state.
    infisso.edit();
    infisso.field(QStringLiteral("RESISTENZAAGGIUNTIVATAPP")).setDouble(resistenza);
    if (posta)
        infisso.post();
    return infisso.field(QStringLiteral("RESISTENZAAGGIUNTIVATAPP")).asDouble();
}
