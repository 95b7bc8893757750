/*
 * Turns the unit-end and zone-end temperatures stored in the duct rows into monthly losses of one
 * plant, so the duct walk must have filled those rows beforehand.
 */
#include "calc/routines/ventilation/perdite_condotte_aria.h"

#include "calc/routines/ventilation/condotte_aria.h"

void CalcolaPerditeCondotteImpianto(Pratica &pratica, qint64 impianto, const NomiMesi &mesi, const GiorniMensili &giorni,
                                    Mensili &perdite, db::Table &condotte, double fattoreVentilazione,
                                    double frazioneTempo)
{
    perdite.fill(0);
    condotte.setFilter(QStringLiteral("IDIMPIANTO=") + QString::number(impianto));
    condotte.setFiltered(true);
    if (!condotte.active())
        condotte.open();
    for (condotte.first(); !condotte.eof(); condotte.next()) {
        // Passing true leaves out the half-month means, so for outdoor ducts the TEMPERATURA_
        // fields written below can differ from those the walk stored.
        const Mensili ambiente = TemperatureAmbienteCondotta(pratica, condotte, mesi, true);
        const double portata = condotte.field(QStringLiteral("PORTATAARIANOMINALE")).asDouble();
        for (int m = 0; m < 12; ++m) {
            const double salto = condotte.field(QStringLiteral("TEMPERATURAIN_") + mesi[m]).asDouble() -
                                 condotte.field(QStringLiteral("TEMPERATURAOUT_") + mesi[m]).asDouble();
            // The flow times 0.33333 and the temperature drop gives watts, then hours give Wh: 300
            // m³/h, a drop of 2 and 31 days, with both factors at 1, give about 148800 Wh.
            perdite[m] += portata * 0.33333 * salto * frazioneTempo * fattoreVentilazione * giorni[m] * 24;
        }
        condotte.edit();
        for (int m = 0; m < 12; ++m)
            condotte.field(QStringLiteral("TEMPERATURA_") + mesi[m]).setDouble(ambiente[m]);
        condotte.post();
    }
    condotte.setFiltered(false);
}
