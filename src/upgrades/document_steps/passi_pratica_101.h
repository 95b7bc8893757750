#pragma once
// The project steps of schema "1.01" to "1.05": the exposure table, exposure to wind, the
// transmittance limits and unserved zones of "1.03" with the qualification certificate, the
// hot water of zones and generators, tax deductions, the layers' mass flags, window boxes and
// sills, the Lombardy data.

#include <QString>

void AggiornaPraticaVersione101(const QString &cartella);
void AggiornaPraticaVersione102(const QString &cartella);
void AggiornaPraticaVersione102e(const QString &cartella);
void AggiornaPraticaVersione103(const QString &cartella);
void AggiornaPraticaVersione103a(const QString &cartella);
void AggiornaPraticaVersione103c(const QString &cartella);
void AggiornaPraticaVersione104(const QString &cartella);
void AggiornaPraticaVersione104a(const QString &cartella);
void AggiornaPraticaVersione104b(const QString &cartella);
void AggiornaPraticaVersione104c(const QString &cartella);
void AggiornaPraticaVersione105(const QString &cartella);
