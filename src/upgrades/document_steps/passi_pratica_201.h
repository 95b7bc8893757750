#pragma once
// The project steps of schema "2.01" to "2.01g": the calculation of UNI/TS 11300:2008 (the
// zones' gains and capacities, distribution and storage efficiencies, emission, condensing and
// multi-stage boilers, the tables of unheated zones and pipes), the dynamic parameters of
// structures with the specific heats of the materials.

#include <QString>

void AggiornaPraticaVersione201(const QString &cartella);
void AggiornaPraticaVersione201c(const QString &cartella);
void AggiornaPraticaVersione201d(const QString &cartella);
void AggiornaPraticaVersione201f(const QString &cartella);
void AggiornaPraticaVersione201g(const QString &cartella);
