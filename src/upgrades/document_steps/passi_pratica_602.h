#pragma once
// The project steps of schema "6.02" to "6.02h": the improvement-measure tree, the regional
// register's fields (QUADROSACE, LIGURIA), the opaque panels of windows, the solar gains of the
// zones outside heating.

#include <QString>

void AggiornaPraticaVersione602(const QString &cartella);
void AggiornaPraticaVersione602b(const QString &cartella);
void AggiornaPraticaVersione602c(const QString &cartella);
void AggiornaPraticaVersione602e(const QString &cartella);
void AggiornaPraticaVersione602g(const QString &cartella);
void AggiornaPraticaVersione602h(const QString &cartella);
