#pragma once
// The electric resistance that supplies the heat a plant's generators leave uncovered: the
// primary energy of that electricity as a row of its own per plant and service, apart from
// every building, zone and generator row.

#include "calc/routines/base/mensili.h"

#include <QString>

struct StatoCalcolo;
namespace db {
class Table;
}

inline constexpr qint64 kChiaveIntegrazioneElettrica = -999990;

// Kind 1 heating (code 21), any other hot water (code 24): the months are `valori` × `fattore`,
// TOTALE is `energia` × `fattore`, in the pass's columns. The row is the plant's own, so every
// plant with uncovered heat keeps its row.
void ScriviRigaIntegrazioneElettrica(db::Table &risultati, int tipo, int numMesi, qint64 idImpianto,
                                     const QString &suffisso, double energia, double fattore, const Mensili &valori,
                                     const NomiMesi &nomiMesi);

// For the plant on `s.TabImpianti`: the rows of the services with uncovered heat, when DATI
// RESISTENZAELETTRICA is set.
void ScriviIntegrazioneElettricaImpianto(StatoCalcolo &s);
