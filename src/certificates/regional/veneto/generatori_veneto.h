#pragma once
// What the Veneto registry record takes of a project's generators and its building row: the
// kinds of heating, hot-water and renewable generators (each listed through a grouped query into
// a work table of MEMORY), the powers and fuels of the two services, the local renewable energy
// and the fuel and grid needs of the CO2 emissions.

#include <QString>
#include <optional>
#include <vector>

struct GeneratoreVENET {
    QString tipo, combustibile;
    bool riscaldamento = false, acs = false;
    double fabbisognoRete = 0, fabbisognoReteACS = 0, fabbisognoCombustibile = 0, fabbisognoCombustibileACS = 0;
};

struct ImpiantiVENET {
    double potenzaRiscaldamento = 0, potenzaACS = 0;
    QString combustibileRiscaldamento, combustibileACS;  // codes of the registry, empty for none
    bool acsLocalePerZona = false, generatoreACS = false;
    double energiaLocaleRiscaldamento = 0, energiaLocaleACS = 0, energiaFotovoltaica = 0;
    std::vector<GeneratoreVENET> generatori;
};

ImpiantiVENET LeggiImpiantiVENET(const QString &cartellaLavoro);

// The registry's type codes; nothing when no generator gives one (the field keeps its value).
std::optional<QString> TipologiaRiscaldamentoVENET(const QString &cartellaLavoro);
std::optional<QString> TipologiaACSVENET(const QString &cartellaLavoro);
std::optional<QString> TipologiaRinnovabiliVENET(const QString &cartellaLavoro);

// kg of CO2 a year of the building's generators (never below 0), with fp the grid's
// non-renewable primary-energy factor; nothing when some electricity is needed and fp is not
// above 0.
std::optional<double> EmissioniCO2VENET(const ImpiantiVENET &impianti, double fattoreRete);
