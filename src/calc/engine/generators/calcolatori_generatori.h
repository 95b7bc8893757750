#pragma once
// The calculators of the generator archive (biomass and cogeneration generators), which lies
// below the engine: the program registers them when it starts, tests register their own.
// Without one registered, such a generator stops with a calculation error.

#include "calc/routines/base/mensili.h"

#include <QString>

class Pratica;
namespace db {
class Table;
}

class CalcolatoriGeneratori {
public:
    virtual ~CalcolatoriGeneratori() = default;
    // Auxiliary electricity of heating and hot water, MJ.
    virtual void CalcolaBiomasseMensile(Mensili &auxH, Mensili &auxW, const Mensili &fabbisognoH,
                                        const Mensili &fabbisognoW, const NomiMesi &mesi, const GiorniMensili &giorni,
                                        const GiorniMensili &giorniRiscaldamento, db::Table &generatore,
                                        Pratica &pratica) = 0;
    // Efficiencies (%), electricity produced, and the electric and thermal shares of the input.
    virtual void CalcolaCogeneratoreMensile(Mensili &etaGnH, Mensili &etaGnW, const NomiMesi &mesi,
                                            const GiorniMensili &giorni, const Mensili &fabbisognoH,
                                            const Mensili &fabbisognoW, Mensili &qelOut, double &fEl, double &fTh,
                                            db::Table &generatore, db::Table &dati, Pratica &pratica,
                                            const QString &suffisso) = 0;
};

void RegistraCalcolatoriGeneratori(CalcolatoriGeneratori *calcolatori);  // nullptr removes the registration
CalcolatoriGeneratori &CalcolatoriGeneratoriRegistrati();                // throws ErroreCalcolo when none is
