#pragma once
// The blocks of the older steps that run only under a condition on a field's present size or
// type, and the writes that go to a table's first row only when it has one.

#include "upgrades/chain/campi_tabella.h"

#include "platform/db/types.h"

#include <QString>
#include <functional>

namespace db {
class Table;
}

// When the table's field `prova` has exactly `misura` characters, the listed fields get their
// listed sizes (RidimensionaCampi); a table without the field counts as not met. True when
// it resized.
bool RidimensionaSeMisura(const QString &cartella, const QString &tabella, const QString &prova, int misura,
                          const ElencoCampi &campi);

// True when the table has the field with that type.
bool HaCampoDiTipo(const QString &cartella, const QString &tabella, const QString &campo, db::FieldType tipo);

// A step's boolean guard: when the table lacks the field, it is added and the first row takes
// the value (a table without rows gets one). False when the field was there.
bool AggiungiBooleanoSullaPrimaRiga(const QString &cartella, const QString &tabella, const QString &campo, bool valore);

// Edits and posts the table's first row in its primary order; a table without rows stays
// empty (a generator or a building row is never made up to hold starting values).
void ScriviPrimaRigaEsistente(const QString &cartella, const QString &tabella,
                              const std::function<void(db::Table &)> &scrivi);
