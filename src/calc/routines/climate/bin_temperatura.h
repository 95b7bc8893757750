#pragma once
// Outdoor-temperature bins of a month: hours of the month at each whole temperature from
// -20 °C to 40 °C, spread by a normal distribution around the month's mean.

#include <QString>
#include <optional>
#include <vector>

struct RigaBin {
    double gradi = 0;                   // bin temperature, °C (2 decimals)
    double densita = 0;                 // probability density of the bin
    double oreTeoriche = 0;             // theoretical hours
    std::optional<double> frequenza;    // hours of the bin in the month (2 decimals)
};
using TabellaBin = std::vector<RigaBin>;

// Weight of the January correction of the standard deviation: 1 for "GEN", 0.5 for "FEB"
// and "DIC", 0 for the other months.
double PesoMeseDeviazioneBin(const QString &mese);

// Appends the month's bins. hGen, tGen: January horizontal irradiation and mean outdoor
// temperature; hMese, tMese the month's; tMinima the site's design temperature; giorni the
// days to spread. Bins below a density of 0.015 are dropped and the hours of the kept ones
// total giorni·24; with no days every bin stays without hours.
void CalcolaBinMese(TabellaBin &bin, const QString &mese, int giorni, double hGen, double tGen, double hMese,
                    double tMinima, double tMese);
