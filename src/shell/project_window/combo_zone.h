#pragma once
// The pickers of zones: the boundary of an element, the zone pickers of the dialogs and the
// window's zone selector. Their lines come from EDIFICIO of the work folder in its primary order
// (short description as text, key as value).

#include "project/items/zone.h"

#include <QList>
#include <QString>

class QComboBox;
class TPraticaForm;
namespace ui { class DbComboBox; }

// A data-bound picker, and a picker without data binding, refilled with those zones.
void RiempiComboZoneEdificio(TPraticaForm &f, bool vuoto, ui::DbComboBox *combo, int tipo);
void RiempiComboZone(TPraticaForm &f, bool vuoto, QComboBox *combo, int tipo);

// The boundary pickers of walls, windows, floors and thermal bridges: an empty line and every
// zone but the parent of the current tree row (a room's own zone).
void RiempiComboConfine(TPraticaForm &f);
