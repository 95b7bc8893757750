#pragma once
// The surroundings of a storage tank: temperature, reduction factor and whether its losses
// can be recovered.

#include <QString>

namespace db {
class Table;
}

inline constexpr int kUbicazioneAccumuloRiscaldamento = 10;  // heating tank, located by zone key
inline constexpr int kUbicazioneAccumuloAcs = 1;             // hot-water tank on the current row

// Writes the three outputs only in the cases the tank's place defines; otherwise the
// caller's values stay. An unheated zone (ZONANONRISCALDATA) gives the outdoor temperature
// of the month with the factor of FATTOREBTRX under TIPOVALUTAZIONE 2, else its own
// GLASER_TEMP_<m> with factor 1, not recoverable; any other zone its TEMPERATURAINTERNA +
// suffix (a non-served space 20 °C), factor 1, recoverable. A hot-water tank marked
// ACCUMULATOREACSINTERNO stays in its own zone. EDIFICIO goes back to its row.
void LeggiAmbienteUbicazione(double &temperatura, double &fattore, bool &recuperabile, db::Table &edificio,
                             db::Table &dati, const QString &mese, qint64 idZona, int ubicazione,
                             const QString &suffisso);
