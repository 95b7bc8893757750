#pragma once
// The main window's commands that open the tables of the envelope archives (the materials, the structures,
// the windows, the climate-zone limits, the requirement tables, the energy carriers), by command name.

#include <QString>

class QWidget;

// True when the command opens one of these tables.
bool ComandoTabellaInvolucro(const QString &nome);
// Opens the command's table over the window; false for another command.
bool EseguiComandoTabellaInvolucro(const QString &nome, QWidget *finestra);
