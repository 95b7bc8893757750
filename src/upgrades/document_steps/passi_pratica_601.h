#pragma once
// The project steps of schema "6.01" to "6.01s": ventilation, air handling and cooling per
// zone, lighting per room, air ducts, network temperatures, pipe losses by temperature,
// thermal bridges from formulas, skylights; then the emission flags, the thermal bridges of
// the user's own, the plant descriptions moved to the plant row, humidification.

#include <QString>

void AggiornaPraticaVersione601(const QString &cartella);
void AggiornaPraticaVersione601a(const QString &cartella);
void AggiornaPraticaVersione601c(const QString &cartella);
void AggiornaPraticaVersione601g(const QString &cartella);
void AggiornaPraticaVersione601h(const QString &cartella);
void AggiornaPraticaVersione601i(const QString &cartella);
void AggiornaPraticaVersione601l(const QString &cartella);
void AggiornaPraticaVersione601s(const QString &cartella);
