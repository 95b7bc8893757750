#pragma once
#include <QString>

// Opens a produced file with the program the desktop associates with it. When that fails, the
// error box "Impossibile visualizzare la stampa" shows the reason on the next line; when no
// program is installed for the file's type, the reason names the file written. True when opened.
bool VisualizzaStampa(const QString &file);

// "No program for files of this kind is installed", with the file's full name.
QString TestoNessunVisualizzatore(const QString &file);
