/*
 * Fills a layer's thermal and vapour values from the row of the materials table that has the given
 * code, and works out its admissible condensate. Each look-up moves the current row of the
 * materials table, and the reads that follow depend on that position. The two updating functions
 * leave the layer in edit state, while the condensate function only reads it. SPESSORE enters the
 * formulas divided by 1000.
 */
#include "common/physics/strati.h"

#include <cmath>

namespace {

bool TrovaMateriale(db::Table &materiali, const QString &codice)
{
    // The row found becomes the current one and is not put back afterwards, so callers must not
    // count on their earlier position in materiali.
    return materiali.locate(QStringLiteral("CODICE"), codice);
}

// The material's value of an optional field; 0 when the table lacks it.
double CampoFacoltativo(db::Table &t, const QString &nome)
{
    const auto f = t.findField(nome);
    return f ? f->asDouble() : 0.0;
}

} // namespace

void AggiornaStratoDaMateriale(db::Table &strato, db::Table &materiali, const QString &codice)
{
    if (!TrovaMateriale(materiali, codice))
        return;
    const auto lambda = materiali.findField(QStringLiteral("CONDUTTIVITAUTILE"));
    // A missing conductivity field and a stored 0 lead to the same path below: the layer's
    // resistance is kept.
    const double l = lambda ? lambda->asDouble() : 0.0;
    const double calore = materiali.field(QStringLiteral("CALORESPECIFICO")).asDouble();
    const double densita = materiali.field(QStringLiteral("MASSAVOLUMICA")).asDouble();
    // materials have no areal mass of their own (their table has no such field)
    const bool materiale = codice.startsWith(QLatin1String("MAT."));
    const double massaMateriale = materiale ? 0.0 : materiali.field(QStringLiteral("MASSASUPERFICIALE")).asDouble();

    strato.edit();
    const double spessore = strato.field(QStringLiteral("SPESSORE")).asDouble();
    // The field is kept at hand because it is used twice: written when the conductivity is
    // positive, then read as the fallback for the conductance.
    const db::Field resistenza = strato.field(QStringLiteral("RESISTENZATERMICA"));
    // A thickness of 120 with conductivity 0.04 gives 0.12 / 0.04 = 3.
    if (lambda && l > 0.0)
        resistenza.setDouble(spessore / 1000.0 / l);

    // The same layer gives 0.04 / 120 * 1000 = 0.333, the inverse of 3. With no usable
    // conductivity, a resistance of 0.5 already in the layer gives 2. A zero thickness with a
    // positive conductivity makes the resistance 0 too, so both branches are passed over and the
    // conductance stays 0.
    double conduttanza = 0.0;
    if (lambda && l != 0.0 && spessore != 0.0)
        conduttanza = l / spessore * 1000.0;
    else if (resistenza.asDouble() != 0.0)
        conduttanza = 1.0 / resistenza.asDouble();
    strato.field(QStringLiteral("CONDUTTANZAUNITARIA")).setDouble(conduttanza);

    strato.field(QStringLiteral("CALORESPECIFICO")).setDouble(calore);
    // The density also gives the areal mass of a "MAT." layer: 120 thick at 800 makes 0.12 * 800 =
    // 96.
    strato.field(QStringLiteral("MASSAVOLUMICA")).setDouble(densita);
    // blocks carry their own areal mass, joints included
    strato.field(QStringLiteral("MASSASUPERFICIALE"))
        .setDouble(materiale ? spessore / 1000.0 * densita : massaMateriale);
}

void AggiornaVaporeStrato(db::Table &strato, db::Table &materiali, const QString &codice)
{
    if (!TrovaMateriale(materiali, codice))
        return;
    const double permeabilita = CampoFacoltativo(materiali, QStringLiteral("PERMEABILITA1"));
    strato.edit();
    const double spessore = strato.field(QStringLiteral("SPESSORE")).asDouble();
    // Guards both divisions. The zeros are written and not skipped, so that values of an earlier
    // material do not linger in the layer. A permeability of 50 with thickness 100 gives 200 / 50
    // = 4 and 0.1 / 50 = 0.002.
    const bool nota = permeabilita != 0.0;
    strato.field(QStringLiteral("FATTOREIGROSCOPICO")).setDouble(nota ? 200.0 / permeabilita : 0.0);
    strato.field(QStringLiteral("RESISTENZAVAPORE")).setDouble(nota ? spessore / 1000.0 / permeabilita : 0.0);
}

double CalcolaCondensaAmmissibile(db::Table &strato, db::Table &materiali, const QString &codice, bool ricerca)
{
    // On this path the layer, the code and the formula kind are ignored, so the caller must
    // already have placed materiali on the right row.
    if (!ricerca)
        return materiali.field(QStringLiteral("CONDENSAAMMISSIBILE")).asDouble();
    if (!TrovaMateriale(materiali, codice))
        return 0.0;
    const double G = materiali.field(QStringLiteral("CONDENSAAMMISSIBILE")).asDouble();
    const double rho = materiali.field(QStringLiteral("MASSAVOLUMICA")).asDouble();
    const double d = strato.field(QStringLiteral("SPESSORE")).asDouble() / 1000.0;
    switch (materiali.field(QStringLiteral("TIPOFORMULACONDENSA")).asInteger()) {
    case 0:
        return G;
    case 1:
        // With G = 0.5, density 800 and thickness 100 the result is 0.5 * 800 * 0.1 = 40.
        return G * rho * d;
    case 2: {
        // Stays 0 for a code with another prefix or a missing value, which makes the final result
        // 0 as well.
        double e = 0.0;
        if (codice.startsWith(QLatin1String("MAT."))) {
            e = CampoFacoltativo(materiali, QStringLiteral("CONDUTTIVITAUTILE"));
        } else if (codice.startsWith(QLatin1String("SOL.")) || codice.startsWith(QLatin1String("MUR."))) {
            // a block without its joint resistance has no conductance to speak of
            const double r = CampoFacoltativo(materiali, QStringLiteral("RESISTENZAGIUNTO12MM"));
            // The thickness here is the block's own, from materiali, not the layer's d: 200 with a
            // resistance of 0.5 gives 0.2 / 0.5 = 0.4.
            if (r != 0.0)
                e = materiali.field(QStringLiteral("SPESSORE")).asDouble() / 1000.0 / r;
        }
        const double den = 1.0 - 1.7 * e;
        // an e meant as 1/1.7 may leave a rounding residue, not a real denominator
        if (std::abs(den) < 1e-12)
            return 0.0;
        // For e = 0.04 and a product of 40: 1 - 0.068 = 0.932, and 1.6 / 0.932 is about 1.72.
        return e * (rho * G * d) / den;
    }
    default:
        return 0.0;
    }
}
