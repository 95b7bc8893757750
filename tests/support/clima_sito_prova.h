#pragma once
// A plausible monthly climate of its own for a copy of a project moved to another municipality,
// made the sample's way (the climate tables of the standard cannot ship): the project's monthly
// mean temperatures shifted so that the degree days over the legal heating season of the
// municipality's zone are the municipality's own. Winters differ more than summers between two
// Italian sites: each month moves by one shift times (20 − θ) / (20 − θ of the coldest month),
// at least 0.3 of it. The seasons are those of DPR 412/93:
// A 1 December to 15 March, B 1 December to 31 March, C 15 November to 31 March, D 1 November to
// 15 April, E 15 October to 15 April; F, which has no legal limit, 5 October to 22 April, the
// season the program takes for it. The degree days are Σ over the season's days of (20 − θe),
// each day at its month's mean. Humidity and irradiation stay the project's; the vapour
// pressures follow the new temperatures as the sample makes them.

#include "common/physics/vapore.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace clima_sito_prova {

inline const std::array<const char *, 12> kMesi{"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                                "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

// Heated days of each month (January first) of the legal season of the zone.
inline std::array<int, 12> GiorniStagione(const QString &zona)
{
    if (zona == QLatin1String("A"))
        return {31, 28, 15, 0, 0, 0, 0, 0, 0, 0, 0, 31};
    if (zona == QLatin1String("B"))
        return {31, 28, 31, 0, 0, 0, 0, 0, 0, 0, 0, 31};
    if (zona == QLatin1String("C"))
        return {31, 28, 31, 0, 0, 0, 0, 0, 0, 0, 16, 31};
    if (zona == QLatin1String("D"))
        return {31, 28, 31, 15, 0, 0, 0, 0, 0, 0, 30, 31};
    if (zona == QLatin1String("E"))
        return {31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31};
    if (zona == QLatin1String("F"))
        return {31, 28, 31, 22, 0, 0, 0, 0, 0, 27, 30, 31};
    throw std::invalid_argument("zona climatica sconosciuta: " + zona.toStdString());
}

// The first and last month of the season, whose whole-month temperatures the part months take.
inline std::pair<int, int> MesiEstremi(const QString &zona)
{
    if (zona == QLatin1String("A") || zona == QLatin1String("B"))
        return {11, 2};
    if (zona == QLatin1String("C"))
        return {10, 2};
    if (zona == QLatin1String("D"))
        return {10, 3};
    return {9, 3};
}

inline double GradiGiorno(const std::array<double, 12> &temperature, const QString &zona)
{
    const std::array<int, 12> giorni = GiorniStagione(zona);
    double gg = 0;
    for (size_t m = 0; m < 12; ++m)
        gg += giorni[m] * std::max(0.0, 20.0 - temperature[m]);
    return gg;
}

// The project's temperatures shifted to the degree days `gradiGiorno` of the zone, written into
// DATI (whole months, Glaser's months, the two whole months that open and close the season, the
// vapour pressures); the new temperatures, January first.
inline std::array<double, 12> SpostaClima(Pratica &pratica, const QString &zona, double gradiGiorno)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    dati.first();
    std::array<double, 12> base{}, umidita{};
    for (size_t m = 0; m < 12; ++m) {
        base[m] = dati.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(kMesi[m])).asDouble();
        umidita[m] = dati.field(QStringLiteral("GLASER_UMIDITAEXT_") + QLatin1String(kMesi[m])).asDouble();
    }
    const double minima = *std::min_element(base.begin(), base.end());
    std::array<double, 12> peso{};
    for (size_t m = 0; m < 12; ++m)
        peso[m] = std::clamp((20 - base[m]) / std::max(20 - minima, 1.0), 0.3, 1.0);
    // the degree days fall as the temperatures rise: the shift by bisection, to a hundredth of a degree
    const auto spostate = [&](double delta) {
        std::array<double, 12> t{};
        for (size_t m = 0; m < 12; ++m)
            t[m] = std::round((base[m] + delta * peso[m]) * 100) / 100;
        return t;
    };
    double basso = -30, alto = 30;
    for (int i = 0; i < 60; ++i) {
        const double medio = (basso + alto) / 2;
        (GradiGiorno(spostate(medio), zona) > gradiGiorno ? basso : alto) = medio;
    }
    const std::array<double, 12> t = spostate((basso + alto) / 2);
    dati.edit();
    for (size_t m = 0; m < 12; ++m) {
        const QString mese = QLatin1String(kMesi[m]);
        dati.field(QStringLiteral("GLASER_TEMPEXT_") + mese).setDouble(t[m]);
        dati.field(QStringLiteral("TEMPERATUREMESIINTERI_") + mese).setDouble(t[m]);
        dati.field(QStringLiteral("PRESSIONE") + mese).setDouble(std::floor(PressioneSaturazione(t[m]) * umidita[m] / 100));
    }
    const auto [primo, ultimo] = MesiEstremi(zona);
    dati.field(QStringLiteral("GLASER_TEMPEXT_MM1")).setDouble(t[size_t(primo)]);
    dati.field(QStringLiteral("GLASER_TEMPEXT_MM2")).setDouble(t[size_t(ultimo)]);
    dati.post();
    return t;
}

} // namespace clima_sito_prova
