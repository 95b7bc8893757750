#pragma once
// The floor plans of a thermal zone: the plans page of the zone with its list (TAVOLE), the
// covering panel that invites to append the first plan, and the commands that append a plan
// over a background picture or drawing, open a plan in the CAD program and delete a plan with
// what was measured on it (PLANIMETRIE). The CAD program is started without waiting, with an
// argument vector; a start that fails is reported with the program's path.

#include <QString>
#include <functional>

class QWidget;
class TPraticaForm;

// Builds the plans tab of the zone page and binds actions 42 to 44 (once, when the window is
// built).
void CreaPaginaPlanimetrie(TPraticaForm &form);

// `appendi`: a new plan over a background (the append action and the covering panel's button);
// otherwise the current plan opens.
void ActionAppendiPlanimetriaExecute(TPraticaForm &form, bool appendi);
void ActionEliminaPlanimetriaExecute(TPraticaForm &form);
// The covering panel and the grid's menu after the current plan moved.
void DBISAMTableTAVOLEAfterScroll(TPraticaForm &form);

// The CAD program and its working folder: the folder QuovaraCAD's settings name as its own
// (BinPath of its key); empty when they name none.
QString ProgrammaCAD();
QString CartellaProgrammaCAD();

// The background file chosen in the open dialog (`cartella` its start folder), empty when
// cancelled. Tests put their own; an empty one restores the dialog.
using SceltaSfondoPlanimetria = std::function<QString(QWidget *parent, const QString &cartella)>;
SceltaSfondoPlanimetria ImpostaSceltaSfondoPlanimetria(SceltaSfondoPlanimetria scelta);
