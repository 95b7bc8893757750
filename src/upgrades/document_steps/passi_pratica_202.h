#pragma once
// The project steps of schema "2.02" to "2.03d": the qualification certificate's data, the hot
// water's storage table index, ventilation, the floors towards the ground, the electricity's
// conversion factor, the non-calculated windows, the multi-stage boilers, the emission, control
// and hot-water data of the first generator copied to the zones, the half-month temperatures
// of the condensation check, the shutters' factor and the hot-water fuel and regulation.

#include <QString>

void AggiornaPraticaVersione202(const QString &cartella);
void AggiornaPraticaVersione202a(const QString &cartella);
void AggiornaPraticaVersione202b(const QString &cartella);
void AggiornaPraticaVersione202c(const QString &cartella);
void AggiornaPraticaVersione202d(const QString &cartella);
void AggiornaPraticaVersione202e(const QString &cartella);
void AggiornaPraticaVersione202f(const QString &cartella);
void AggiornaPraticaVersione202h(const QString &cartella);
void AggiornaPraticaVersione202i(const QString &cartella);
void AggiornaPraticaVersione203(const QString &cartella);
void AggiornaPraticaVersione203b(const QString &cartella);
void AggiornaPraticaVersione203c(const QString &cartella);
void AggiornaPraticaVersione203d(const QString &cartella);
