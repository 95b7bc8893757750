#pragma once
// What each kind of improvement measure changes in a copy of the project: the generators it
// replaces or adds when it is appended, the cooling machine, regulation and local hot water that
// its row brings at every recalculation, and the structure or window it gives to the elements of
// its class. Each works on cursors of the copy it is given (a copy has no change handlers) and
// leaves their filters as it found them. A zone key of -1 stands for the whole building.

#include "platform/db/database.h"

#include <QString>

namespace db {
class Table;
}
class Pratica;

// Deletes from the copy's generators those of the plant that kind 7 (heating only), 8 (hot
// water only) or 9 (either) replaces, solar thermal ones aside, with their heat-pump rows.
void EliminaGeneratoriSostituiti(db::Table &generatori, int tipo, qint64 impianto);

// The plant row (EDIFICIO, TIPO 10) stops making hot water in each zone.
void SenzaAcsLocale(db::Table &edificio, qint64 impianto);

// The changes made in a measure's new copy (the copy project's tables open on it) when the
// measure row `misura` is appended: replaced generators taken away, or the new solar thermal
// or photovoltaic generator appended and its key written into CODICESTRUTTURA of the row.
void ModificheAggiuntaIntervento(Pratica &copia, db::Table &misura, bool acsLocale);

// Kind 14: the cooling machine of the row into the plant row, or into the zones with cooling
// when the plant cools each zone by itself.
void ApplicaMacchinaFrigorifera(db::Table &edificio, db::Table &misura, qint64 zona);
// Kind 15: the regulation of the row into the plant's zone links.
void ApplicaRegolazione(db::Table &impiantiPerZona, db::Table &misura, qint64 zona);
// Kind 8 with local hot water: the hot-water generator of the row into the zones.
void ApplicaAcsLocale(db::Table &edificio, db::Table &misura, qint64 zona);

// Kinds 1 to 6: the structure or window `codice` given to the elements of the kind's class in
// the copy (in the zone's rooms only, for a zone). False, and the user told which class is
// missing, when no element is of that class; false, silently, for an empty code.
bool ApplicaStrutturaElementi(const db::DatabasePtr &copia, int tipo, qint64 zona, const QString &codice);
