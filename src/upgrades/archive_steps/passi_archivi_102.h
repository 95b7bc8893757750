#pragma once
// The archive steps of schema "1.02d" to "1.04c": Verona's province code and the climate data
// of municipalities from the update table AGGCOMUNI102D; the heat pumps' coefficient of
// performance as a fixed-point number; the surface mass of structures from their layers; the
// region and the solar band of provinces; the condensing-boiler data of generators, the flags
// of the layers that count for the surface mass and of the window accessories that enter the
// calculation.

#include <QString>

// The solar band of a province by its name as the archives spell it; 0 for a name in none of
// the five bands.
int FasciaSolareProvincia(const QString &provincia);

void AggiornaArchiviVersione102d();
void AggiornaArchiviVersione103();
void AggiornaArchiviVersione103a();
void AggiornaArchiviVersione104a();
void AggiornaArchiviVersione104b();
void AggiornaArchiviVersione104c();
