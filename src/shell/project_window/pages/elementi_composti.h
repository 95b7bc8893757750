#pragma once
// What the element grid of a room knows of an element: whether it belongs to a composite wall
// or floor, and the extended description of its structure.

#include <QString>

class Pratica;
namespace db { class Field; class Table; }

// The kind (TIPO) of the first element of the composite the current element belongs to: 3 a
// composite wall, 4 a composite floor; -1 when the element is no part of a composite (IDPARETE
// 0 or less) or no row of the table has its IDPARETE. The cursor does not move.
int TipoElementoComposto(db::Table &elementi);

// The text shown for an element's LOOKDESCRIZIONE: the extended description of its structure,
// looked up by CODICE in the structures, windows or thermal bridges by TIPO; the field's own text when the
// code is not there or the elements are closed or being changed in bulk.
QString TestoDescrizioneElemento(Pratica &pratica, db::Field campo, bool visualizza);
