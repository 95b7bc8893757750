#pragma once
// The project window's commands on its items: delete, cut, copy, paste, duplicate, the
// structure and composite actions, and the drag and drop of the tree and the elements grid
// within a window and between windows.

#include <QString>

#include <functional>

class TPraticaForm;

// What a command of the items could not do, as a message says it: "eseguire il comando \"Duplica\"".
QString CosaComando(QString testoAzione);

// Runs a command of the items (new, duplicate, delete, paste, move) whole or not at all: a
// database failure is said to the user as what the command `testoAzione` could not do and why,
// never as the SQL statement, and the window shows the items again.
void EseguiComandoVoce(TPraticaForm &form, const QString &testoAzione, const std::function<void()> &comando);

// "Modifica multipla elementi": the elements of the kind (1 windows, 2 walls, 3 floors) of the
// current room (ambito 0), of the rooms of its zone (1) or of the building (2).
void ModificaMultiplaElementi(TPraticaForm &form, int tipo, int ambito);

// "Copia elementi" and "Incolla elementi" of the elements grid: the selected elements into the
// clipboard of project items, and the clipboard's elements into the current room.
void CopiaElementiGriglia(TPraticaForm &form);
void IncollaElementiGriglia(TPraticaForm &form);

// Binds the commands and the drag and drop of the window (once, when it is built).
void CollegaComandiVoci(TPraticaForm &form);
