#pragma once
// Air flow and mean regulation factor of the zones that a plant ventilates.

#include <QtGlobal>

namespace db { class Table; }

// Over the zones (EDIFICIO TIPO 1) linked to the plant in IMPIANTIPERZONA whose
// TIPOVENTILAZIONE is not "1": Σ FCve·q / Σ q with q = VENTILAZIONENATURALE in m³/h, 1 when
// no flow counts. The out value is Σ FCve·q, with the wind-driven infiltration added to q for
// zones ventilated from the air-conditioning plant ("4"). The cursor returns to its row.
double CalcolaVentilazioneImpianto(db::Table &edificio, db::Table &dati, qint64 chiaveImpianto,
                                   double &portataPesata);
