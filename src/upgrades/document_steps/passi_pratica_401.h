#pragma once
// The project steps of schema "2.04" to "4.01h": free cooling, the Liguria register, cooling
// systems of zones and generators, the biomass factor, real-time calculation with the internal
// surface conductances and the stored schema version, floor plans, ITACA, the floor number.

#include <QString>

void AggiornaPraticaVersione204(const QString &cartella);
void AggiornaPraticaVersione301b(const QString &cartella);
void AggiornaPraticaVersione301c(const QString &cartella);
void AggiornaPraticaVersione301e(const QString &cartella);
void AggiornaPraticaVersione301f(const QString &cartella);
void AggiornaPraticaVersione302(const QString &cartella);
void AggiornaPraticaVersione302a(const QString &cartella);
void AggiornaPraticaVersione302b(const QString &cartella);
void AggiornaPraticaVersione302c(const QString &cartella);
void AggiornaPraticaVersione302e(const QString &cartella);
void AggiornaPraticaVersione401(const QString &cartella);
void AggiornaPraticaVersione401c(const QString &cartella);
void AggiornaPraticaVersione401e(const QString &cartella);
void AggiornaPraticaVersione401h(const QString &cartella);
