#pragma once
// Reduction factor b of the exchange through an element towards an unheated space.

namespace db { class Table; }

// On the unheated space's EDIFICIO row (TIPO 9): the tabular factor of FATTOREBTRX when the
// space is evaluated by the standard table (TIPOVALUTAZIONE 2), else Hue / (Hui + Hue), and 1
// when those coefficients add up to nothing.
double FattoreRiduzioneConfine(db::Table &nonRiscaldata);
