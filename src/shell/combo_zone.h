#pragma once
// The pickers of zones: the boundary of an element, the zone pickers of the dialogs and the
// window's zone selector. Their lines come from EDIFICIO of the work folder in its primary order
// (short description as text, key as value).

#include <QList>
#include <QString>

class QComboBox;
class TPraticaForm;
namespace ui { class DbComboBox; }

struct VoceZona {
    qint64 valore = 0;
    QString descrizione;
};

// The zones of the work folder: kind 1 the heated ones (TIPO 1), 2 the unheated ones (TIPO 9),
// any other kind both; an empty line of value 0 first when asked; the zone `esclusa` left out.
QList<VoceZona> ZoneEdificio(const QString &cartella, int tipo, bool vuoto, qint64 esclusa = 0);

// A data-bound picker, and a picker without data binding, refilled with those zones.
void RiempiComboZoneEdificio(TPraticaForm &f, bool vuoto, ui::DbComboBox *combo, int tipo);
void RiempiComboZone(TPraticaForm &f, bool vuoto, QComboBox *combo, int tipo);

// The boundary pickers of walls, windows, floors and thermal bridges: an empty line and every
// zone but the parent of the current tree row (a room's own zone).
void RiempiComboConfine(TPraticaForm &f);
