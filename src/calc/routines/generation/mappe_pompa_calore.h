#pragma once
// Performance maps of a heat pump (declared values at hot-well / cold-source points), the
// ideal COP and second-law efficiency derived from them, and their interpolation first at
// the month's hot-well temperature and then at a bin's outdoor temperature.

#include <QtGlobal>
#include <optional>
#include <vector>

namespace db { class Table; }

struct PuntoMappa {
    int caldo = 0;                  // hot-well (delivery) temperature, °C
    int freddo = 0;                 // cold-source temperature, °C
    std::optional<double> valore;   // empty reads as 0
};
// Points in the maps' index order (hot-well, cold-source, entry order).
using Mappa = std::vector<PuntoMappa>;

// The generator's rows of a map table, read by a cursor of its own.
Mappa LeggiMappaGeneratore(db::Table &mappa, qint64 idGeneratore);

// Ideal COP of every point, 3 decimals; none where hot and cold temperatures coincide.
// Absorption machines use the nominal burner temperature.
Mappa CalcolaMappaCOPIdeale(const Mappa &cop, bool assorbimento, double tBruciatore);
// Declared COP over ideal COP, point by point, 3 decimals; none where the ideal COP is 0.
Mappa CalcolaMappaRendimentoSecondoPrincipio(const Mappa &cop, const Mappa &copIdeale);
// Distinct cold-source temperatures in index order.
std::vector<int> ElencoTemperatureFredde(const Mappa &mappa);

// Brackets the target in a column walked in its order: the first value not below it and
// the value before (the same one at the first row); past the last value both bounds take
// it; an empty column leaves both unset.
void CercaIntervalloColonna(std::optional<double> &inferiore, std::optional<double> &superiore,
                            const std::vector<double> &colonna, double obiettivo);

// A map interpolated at one hot-well temperature, for one service.
struct RigaInterpolata {
    int tipo = 0;          // 1 domestic hot water, 2 heating
    int chiave = 0;        // bin temperature for heating, 1 for hot water
    double caldo = 0;      // hot-well temperature it was interpolated at (2 decimals)
    int freddo = 0;        // cold-source temperature of the column
    double valore = 0;
};
// Rows in index order: service, key, cold-source temperature, entry order.
using TabellaInterpolata = std::vector<RigaInterpolata>;

// Appends, for every key and cold-source temperature, the value of `mappa` interpolated at
// tCaldo between the hot-well bounds that `efficienza` (the efficiency map) gives.
void InterpolaMappaPozzoCaldo(TabellaInterpolata &tabella, int tipo, const std::vector<int> &chiavi,
                              const std::vector<int> &fredde, double tCaldo, const Mappa &efficienza,
                              const Mappa &mappa);

// The rows of one service.
TabellaInterpolata RigheServizio(const TabellaInterpolata &tabella, int tipo);

// Value of a bin at outdoor temperature t from the rows of its service: 0 for a heating bin
// outside [tOffMin, tOffMax]; linear between the bracketing columns, clamped at the outermost.
double InterpolaMappaBin(double t, const TabellaInterpolata &righeServizio, double tOffMin, double tOffMax, int tipo);

// Engine-driven machines: linear between the first rows of the bracketing columns, whatever
// their key; no cut-off; the outermost column outside the map.
double InterpolaMappaDiretta(double t, const TabellaInterpolata &righe);
