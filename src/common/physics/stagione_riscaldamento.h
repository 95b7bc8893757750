#pragma once
// The legal heating season of a climate zone and the mean outdoor temperature over it.

#include <QString>
#include <array>

// Twelve months from the season's first month on through the calendar; the months after
// the season have 0 heated days.
struct StagioneRiscaldamentoLegale {
    int numeroMesi = 0;
    std::array<QString, 12> mesi;          // "GEN".."DIC"
    std::array<int, 12> giorniRiscaldati{};
    std::array<int, 12> giorniMese{};      // February with 28 days
};

// "A" DIC-MAR, "B" DIC-MAR, "C" NOV-MAR, "D" NOV-APR, "E" OTT-APR with their part-months;
// any other letter OTT-APR with 27 days in October and 22 in April.
StagioneRiscaldamentoLegale MesiStagioneRiscaldamentoLegale(const QString &zonaClimatica);

// Σ (outdoor temperature × heated days) / heating days over the legal season of the zone;
// the temperatures are by calendar month (January first). 0 when the heating days are 0.
double TemperaturaMediaStagioneRiscaldamento(const QString &zonaClimatica,
                                            const std::array<double, 12> &temperatureEsterne,
                                            double giorniRiscaldamento);
