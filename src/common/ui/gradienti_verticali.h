#pragma once
// The vertical temperature gradients of the geographic areas (°C per metre of height) that the
// climate archive's provinces and stations choose from.

struct GradienteVerticale {
    const char *descrizione;
    double valore;
};
inline constexpr GradienteVerticale kGradientiVerticali[] = {
    {"Italia settentrionale transpadana", 1.0 / 178},
    {"Italia settentrionale cispadana", 1.0 / 200},
    {"Italia centrale e meridionale", 1.0 / 147},
    {"Sicilia", 1.0 / 174},
    {"Sardegna", 1.0 / 192},
};
