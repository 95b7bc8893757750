#pragma once
// The project steps of schema "5.01a" to "5.02r": the heat-pump monthly temperatures, the
// solar and photovoltaic module kinds, the primary-energy conversion factors of each
// generator, the cadastre and the owners' data of the certificate, and the Veneto table.

#include <QString>

void AggiornaPraticaVersione501a(const QString &cartella);
void AggiornaPraticaVersione501b(const QString &cartella);
void AggiornaPraticaVersione501c(const QString &cartella);
void AggiornaPraticaVersione501e(const QString &cartella);
void AggiornaPraticaVersione501f(const QString &cartella);
void AggiornaPraticaVersione501g(const QString &cartella);
void AggiornaPraticaVersione502a(const QString &cartella);
void AggiornaPraticaVersione502b(const QString &cartella);
void AggiornaPraticaVersione502c(const QString &cartella);
void AggiornaPraticaVersione502f(const QString &cartella);
void AggiornaPraticaVersione502i(const QString &cartella);
void AggiornaPraticaVersione502n(const QString &cartella);
void AggiornaPraticaVersione502r(const QString &cartella);
