#pragma once
// The handlers that every data form attaches to its controls when it is shown: Enter moves
// to the next control, "." typed into a number field becomes the decimal separator, the
// mouse wheel moves the current row of grids and trees; and the grid routines and the
// read-only look of calculated values that the forms share.

#include <QColor>

class QAbstractItemView;
class QTreeView;
class QWidget;

namespace ui {
class DbGrid;
}

// Key handler of an editor control (TastoPremutoEditor): Enter gives the focus to the next
// control in tab order (tab stops only, wrapping) and is swallowed; in a text or button
// edit bound to a Float or BCD field, and in a grid cell of such a field, "." becomes the
// program's decimal separator. On a grid it also serves the grid's cell editors.
void TastoPremutoEditor(QWidget *controllo);
// TastoPremutoEditor on every editor control of the form (edits, memos, combos, spin and
// date edits, check boxes).
void AttaccaGestoriEditor(QWidget *form);
// "." typed into the control becomes the program's decimal separator (any field).
void SostituisciPuntoDecimale(QWidget *controllo);

// Wheel of a tree list: towards the user the next node, away the previous; the node is
// scrolled into view; the wheel never scrolls the tree itself.
void RotellaAlbero(QTreeView *albero);
// Wheel of a grid: away from the user the previous row, towards the next; when the focused
// row is not selected, the selection becomes that row alone.
void RotellaGriglia(QAbstractItemView *griglia);
inline void RotellaGrigliaDB(ui::DbGrid *griglia);

// Clears the selection and selects the focused row, when there is one.
void SelezionaSoloRigaCorrente(QAbstractItemView *griglia);
// True when the focus is in the grid (or in a cell editor of it); with no grid, in any grid.
bool GrigliaHaFuoco(const QAbstractItemView *griglia = nullptr);

// Moves the selected rows of a grid one place up or down by ORDINE among their siblings
// (the records of one parent), top first going up and bottom first going down; nothing
// when the first selected row is the first (up) or the last the last (down). The same
// rows are selected afterwards. SpostaElementiSelezionati of the elements grid.
void SpostaRigheSelezionate(ui::DbGrid &griglia, bool su);

// Read-only entries of calculated values: window-text letters on this background.
QColor ColoreSolaLettura();
// Read only (with the read-only colours and the no-entry cursor) or editable again.
void ImpostaSolaLettura(QWidget *controllo, bool solaLettura);

#include "platform/ui/db_grid.h"
inline void RotellaGrigliaDB(ui::DbGrid *griglia) { RotellaGriglia(griglia); }
