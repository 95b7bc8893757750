#pragma once
// The calculation services of the archives that the program registers at start-up
// (UsaServiziCalcoloArchivi), for the length of a scope: what was registered before comes back.

#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/engine/generators/calcolatori_generatori.h"
#include "calc/verification/limiti_energia_legge.h"
#include "calc/verification/requisiti_involucro_2015.h"

struct ServiziArchivi {
    ServiziArchivi() : limiti(ImpostaLimitiEnergiaLegge({})), condensa(ImpostaVerificaCondensa(nullptr))
    {
        UsaServiziCalcoloArchivi();
    }
    ~ServiziArchivi()
    {
        ImpostaLimitiEnergiaLegge(limiti);
        ImpostaVerificaCondensa(condensa);
        RegistraCalcolatoriGeneratori(nullptr);
    }
    ServiziArchivi(const ServiziArchivi &) = delete;
    ServiziArchivi &operator=(const ServiziArchivi &) = delete;
    LimitiEnergiaLegge limiti;
    VerificaCondensaProgetto condensa;
};
