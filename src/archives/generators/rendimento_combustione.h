#pragma once
// The generation efficiency of a combustion generator by the tables of UNI/TS 11300-2
// (prospetti 25 to 29): a base value for the class less corrections for the conditions of
// installation; and the defaults of appendix B (B.2 and B.3) that the dialog's buttons fill.

#include "platform/db/table.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// The fields P23... of the generator row.
struct DatiProspetti25_29 {
    int classe = 0;               // P23TIPO
    int rapportoPotenza = 0;      // P23RAPPORTOPOTENZA, code
    int differenzaAcquaFumi = 0;  // P23DIFFERENZAACQUAFUMI, code
    int tempMeseFreddo = 0;       // P23TEMPMESEFREDDO, code
    bool esterno = false, camino10Metri = false, temperaturaOltre65 = false, monostadio = false,
         assenzaChiusuraAria = false, accumuloEsterno = false, ante1996 = false;
};
DatiProspetti25_29 LeggiDatiProspetti25_29(db::Table &generatore);

// Per cent; -1 for a class outside 1 to 11 (none chosen). Each class reads only the
// conditions of its row of the tables.
double RendimentoProspetti25_29(const DatiProspetti25_29 &d);

// The classes of the tables (value, text).
const QList<QPair<int, QString>> &ClassiProspetti25_29();

// The conditions that a class reads, and the items of its power ratio (code, text).
struct StatoProspetti25_29 {
    bool rapportoPotenza = false, differenzaAcquaFumi = false, tempMeseFreddo = false, esterno = true,
         camino10Metri = false, temperaturaOltre65 = false, monostadio = false, assenzaChiusuraAria = false,
         accumuloEsterno = false, ante1996 = false;
    QList<QPair<int, QString>> rapporti;
};
StatoProspetti25_29 StatoControlliProspetti25_29(int classe);

// --- appendix B defaults ---

// "CALDAIA A GAS A CONDENSAZIONE" and "CALDAIA A BASSA TEMPERATURA" (TIPOGENERATORE).
bool CaldaiaCondensazione(const QString &tipoGeneratore);
bool CaldaiaBassaTemperatura(const QString &tipoGeneratore);
bool CombustibileGasolio(const QString &combustibile);

// Prospetto B.5: recovered fraction of the standby loss, by burner (1 atmospheric).
double FrazioneRecuperataB5(int tipoBruciatore);
// Prospetto B.1: efficiency change per °C at nominal load.
double FattoreRendimentoNominaleB1(bool condensazione, bool gasolio);
// Prospetto B.2: efficiency change per °C at intermediate load, and the test temperature there.
double FattoreRendimentoIntermedioB2(bool condensazione, bool gasolio);
double TemperaturaTestIntermedioB2(const QString &tipoGeneratore, bool gasolio);
// Prospetto B.6: standby loss at zero load, W, from the nominal power Pn (kW) as
// Pn × 1000 × c/100 × Pn^x; nothing without a nominal power.
std::optional<double> PotenzaCaricoNulloB6(const QString &tipoGeneratore, int tipoBruciatore, double pn);

// Prospetto B.14 (through B.10): envelope loss, per cent, A − B × log10(firing power, kW), by
// the insulation class 1 to 5 (any other class: A = B = 0); nothing without a firing power.
std::optional<double> PerditeInvolucroB10(int classeIsolamento, double potenzaFocolare);

// Prospetto B.23: stoichiometric flue-gas and air volumes (Nm³/Nm³), water-vapour production
// (kg/Nm³) and lower heating value (kWh/Nm³) of a fuel; nothing for a fuel it has not.
struct DatiCombustibileB23 {
    double volumeFumi = 0, volumeAria = 0, vapore = 0, potereCalorifico = 0;
};
std::optional<DatiCombustibileB23> DatiCombustibileProspettoB23(const QString &combustibile);
DatiCombustibileB23 DatiMetanoB23();  // the test gas G20

// Prospetto B.15: minimum firing power of a multi-stage burner, kW: half the firing power for
// oil, kerosene and LPG, 30 % for the other fuels.
double PotenzaMinimaMultistadioB15(const QString &combustibile, double potenzaFocolare);
