#pragma once
// Display-text handlers that forms attach to fields (Table::setOnGetText): numbers with
// thousands grouping and the declared decimals of BCD fields, limits that hide 0, numbers
// without trailing zeros, and memos shown whole. When editing, a number shows its plain
// text ("1234,5"); a null field shows nothing.

#include "platform/db/table.h"

#include <QString>
#include <functional>

QString TestoNumeroCampo(db::Field campo, bool visualizza);
QString TestoLimiteCampo(db::Field campo, bool visualizza);   // as TestoNumeroCampo; 0 shows nothing
QString TestoNumeroSenzaZeri(db::Field campo, bool visualizza); // 8 decimals, trailing zeros removed
QString MostraTestoMemo(db::Field campo, bool visualizza);

// The shown text of a stored value as TestoNumeroCampo gives it for the current record:
// for the cells of grids, which read rows without moving the cursor.
QString TestoNumeroValore(const db::FieldDef &campo, const QVariant &registrato);

// Gives every BCD field of the table the number display, except those `escludi` names
// (DATI leaves out the fields whose name contains "PRESSIONE").
void ImpostaTestoNumeroCampi(db::Table &tabella, const std::function<bool(const db::FieldDef &)> &escludi = {});
