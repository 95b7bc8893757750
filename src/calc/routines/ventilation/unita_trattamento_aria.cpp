/*
 * Works out the coil energy and the monthly fan energy of an air-handling unit, the air flow of a
 * duct tree and two duct diameters. The five functions are independent: none calls another and
 * they share no state. The fan and duct sums read their tables without writing to them, while the
 * other three are plain arithmetic on their arguments.
 */
#include "calc/routines/ventilation/unita_trattamento_aria.h"

#include "calc/routines/ventilation/coefficiente_ventilatori_uta.h"
#include "project/document/pratica.h"

#include <cmath>
#include <numbers>

double CalcolaFabbisognoBatteriaUTA(int ore, double portata, double temperaturaIngresso, double temperaturaMandata,
                                    double fattore1, double fattore2)
{
    // A supply colder than the entering air gives a negative result, as nothing is clamped. With
    // 1000 m3/h from 5 to 20 degrees for 100 hours and both factors 1 the result is 499.995 kWh.
    return 0.33333 * portata * (temperaturaMandata - temperaturaIngresso) * ore * fattore1 * fattore2 / 1000;
}

void CalcolaEnergiaVentilatoriUTA(db::Table &impianto, bool inMJ, bool predefinitoRiferimento, const QString &suffisso,
                                  Mensili &energia, double portata, const GiorniMensili &giorni)
{
    const auto presente = [&](const char *campo) { return impianto.field(QLatin1String(campo)).asBool(); };
    const bool mandata = presente("RSC_UTA_VENT_MANDATA"), ripresa = presente("RSC_UTA_VENT_RIPRESA");
    for (int m = 0; m < 12; ++m) {
        const double ore = giorni[m] * 24.0;
        double e = 0;
        if (!suffisso.isEmpty()) {
            const double c = predefinitoRiferimento
                                 ? LeggiCoefficienteVentilatoriUTA(false, false, false)
                                 : LeggiCoefficienteVentilatoriUTA(mandata, ripresa, presente("RSC_UTA_CONRECUPERO"));
            e = ore * c * portata / 1000;
        } else {
            if (mandata)
                e += impianto.field(QStringLiteral("RSC_UTA_WEFFETTIVA_MANDATA")).asDouble() * ore / 1000;
            if (ripresa)
                e += impianto.field(QStringLiteral("RSC_UTA_WEFFETTIVA_RIPRESA")).asDouble() * ore / 1000;
        }
        energia[m] = inMJ ? e * 3.6 : e;
    }
}

double SommaPortataCondotte(Pratica &pratica)
{
    db::Table condotte(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("CONDOTTEARIA"));
    condotte.open();
    if (!condotte.locate(QStringLiteral("PADRE"), 0))
        return 0;
    // The key is read before the sums move the cursor off the root.
    const qint64 radice = condotte.field(QStringLiteral("IDUNICO")).asInteger();
    const auto somma = [&](const char *tipo) {
        double s = 0;
        for (condotte.first(); !condotte.eof(); condotte.next())
            if (condotte.field(QStringLiteral("PADRE")).asInteger() == radice &&
                condotte.field(QStringLiteral("TIPOCONDOTTA")).asString() == QLatin1String(tipo))
                s += condotte.field(QStringLiteral("PORTATAARIA")).asDouble();
        return s;
    };
    const double mandata = somma("2");
    return mandata != 0 ? mandata : somma("1");
}

double CalcolaDiametroEquivalente(double a, double b)
{
    // sides are lengths: none of them below zero
    if (a < 0 || b < 0 || a + b == 0)
        return 0;
    // Two sides of 0.4 give about 0.437; one zero side gives 0 through the product.
    return 1.3 * std::pow(a * b, 0.625) / std::pow(a + b, 0.25);
}

double CalcolaDiametroDaPortata(double velocita, double portata)
{
    if (velocita <= 0 || portata < 0)
        return 0;
    // The 3600 turns m3/h into m3/s: 1000 m3/h at 4 m/s need about 0.297 m.
    return std::sqrt(4 * portata / (velocita * 3600 * std::numbers::pi));
}
