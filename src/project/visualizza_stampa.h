#pragma once
#include <QString>

// Opens a produced file with the program associated with it. When that fails, the error box
// "Impossibile visualizzare la stampa" shows the reason on the next line. True when opened.
bool VisualizzaStampa(const QString &file);
