#pragma once
// The project steps of schema "7.01" to "7.02e": the 2015 rules (transmittances under the 2015
// and 2021 limits, the 2015 certificate's data of the building, plants and consumption, the
// regional register), heat accounting and cooling per zone, and what later releases completed.

#include <QString>

void AggiornaPraticaVersione701(const QString &cartella);
void AggiornaPraticaVersione701b(const QString &cartella);
void AggiornaPraticaVersione701c(const QString &cartella);
void AggiornaPraticaVersione701d(const QString &cartella);
void AggiornaPraticaVersione701e(const QString &cartella);
void AggiornaPraticaVersione701g(const QString &cartella);
void AggiornaPraticaVersione701h(const QString &cartella);
void AggiornaPraticaVersione701i(const QString &cartella);
void AggiornaPraticaVersione701l(const QString &cartella);
void AggiornaPraticaVersione702(const QString &cartella);
void AggiornaPraticaVersione702e(const QString &cartella);
