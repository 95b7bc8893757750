#pragma once
// The project steps of schema "8.01" to "8.01r": several plants per building (the plant key on
// generators, pipes, ducts and measures, the zones' rows of IMPIANTIPERZONA), transports,
// element tilt, fictitious rooms, the energy diagnosis and the tax-deduction table. From
// "8.01l" on the fields reach the project copies in the sub-folders too, without values.

#include <QString>

void AggiornaPraticaVersione801(const QString &cartella);
void AggiornaPraticaVersione801a(const QString &cartella);
void AggiornaPraticaVersione801b(const QString &cartella);
void AggiornaPraticaVersione801d(const QString &cartella);
void AggiornaPraticaVersione801f(const QString &cartella);
void AggiornaPraticaVersione801h(const QString &cartella);
void AggiornaPraticaVersione801l(const QString &cartella);
void AggiornaPraticaVersione801m(const QString &cartella);
void AggiornaPraticaVersione801n(const QString &cartella);
void AggiornaPraticaVersione801o(const QString &cartella);
void AggiornaPraticaVersione801p(const QString &cartella);
void AggiornaPraticaVersione801r(const QString &cartella);
