#pragma once
// Solar thermal collectors of a plant: the heat each collector can give to heating and to hot
// water and its auxiliaries' electricity as rows, that heat taken off the zones' heat at the
// generation output (what the other generators must still supply), and the solar heat each
// zone uses, counted as renewable primary energy.

#include "calc/routines/base/mensili.h"

#include <QString>

struct StatoCalcolo;
namespace db {
class Table;
}

// For the plant on `s.TabImpianti`, over its zone links in `s.TabImpiantiPerZona`.
void CalcolaContributoSolareTermico(StatoCalcolo &s);

// The rows 218 (heating) and 222 (hot water) of the plant and of its zones: the backup of the
// heat at the generation output (rows 118 and 122) less what is left of it (rows 18 and 22);
// differences within 1 MJ count as none. The zone rows over all plants collect them too.
void ScriviRigheSolareUtilizzato(db::Table &risultati, int numMesi, const NomiMesi &nomiMesi, qint64 idImpianto,
                                 const QString &suffisso);
