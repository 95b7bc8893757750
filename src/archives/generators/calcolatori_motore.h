#pragma once
// The biomass and cogeneration calculators of this folder, as the energy calculation engine
// asks for them; the program registers one when it starts.

#include "calc/engine/generators/calcolatori_generatori.h"

class CalcolatoriGeneratoriArchivio final : public CalcolatoriGeneratori {
public:
    void CalcolaBiomasseMensile(Mensili &auxH, Mensili &auxW, const Mensili &fabbisognoH, const Mensili &fabbisognoW,
                                const NomiMesi &mesi, const GiorniMensili &giorni,
                                const GiorniMensili &giorniRiscaldamento, db::Table &generatore,
                                Pratica &pratica) override;
    void CalcolaCogeneratoreMensile(Mensili &etaGnH, Mensili &etaGnW, const NomiMesi &mesi, const GiorniMensili &giorni,
                                    const Mensili &fabbisognoH, const Mensili &fabbisognoW, Mensili &qelOut, double &fEl,
                                    double &fTh, db::Table &generatore, db::Table &dati, Pratica &pratica,
                                    const QString &suffisso) override;
};
