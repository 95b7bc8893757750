#pragma once
// New generators with their defaults, and the cogeneration modules every generator gets.

#include "platform/db/table.h"

#include <QString>

// Appends a generator node of the plant to the open GENERATORE table with the defaults of a
// new generator of its kind, posts it and gives it three cogeneration modules (COGENERATORI
// and COGENCURVE of the same folder); returns its key, the table standing on it. Fields of
// later schemas are set only when the table has them; any other missing field is an error.
qint64 AggiungiGeneratore(db::Table &generatori, int ordine, qint64 idImpianto, const QString &tipoGeneratore,
                          const QString &descrizione, bool servizioRSC, bool servizioACS, bool servizioRFC);

// Appends `count` modules of the generator ("Unità n° 1", the active one, "Unità n° 2", ...),
// each with a part-load curve of ten points.
void CreaModuliCogeneratore(db::Table &cogeneratori, db::Table &cogencurve, qint64 idGeneratore, int count);

// Appends `count` points of the module's part-load curve, at load factors 1/count to 1.
void CreaCurvaCogeneratore(db::Table &cogencurve, qint64 idCogeneratore, int count);
