#pragma once
// The default buttons of the combustion efficiency dialog, on the pages of appendix B.2 and
// B.3 of UNI/TS 11300-2: each fills one datum of the generator row from the standard's tables
// (some through the value picker, the design power through the terminal power calculator).
// The row is put into edit and left there: the dialog posts it on OK or cancels it.

#include "archives/generators/valori_default.h"
#include "platform/db/table.h"

#include <functional>

enum class DatoDefaultEtaGN {
    // page B.2, in the order of the all-data run
    ProspettoB5, ProspettoB1, ProspettoB2Fattore, ProspettoB2Temperatura, ProspettoB6,
    TemperatureEsercizio,  // only in the all-data run: the operating temperatures
    CalcolaPotenzaB2,
    // page B.3, likewise
    PotenzaFocolare, ProspettoB9, ProspettoB12, ProspettoB10, ProspettoB8, ProspettoB13,
    ProspettoB18DeltaT, ProspettoB18Ossigeno, ProspettoB18UmiditaAria, ProspettoB18UmiditaFumi, ProspettoB23,
    ProspettoB15, ProspettoB16, ProspettoB17,
    CalcolaPotenzaB3,
};

struct ServiziDefaultEtaGN {
    ScegliValoreFn scegliValore;
    // The terminal power calculator: the step flag and the current POTENZATERMINALIEROGAZIONE
    // in, the power to write out (the current one when it is cancelled).
    std::function<double(bool avanti, double attuale)> calcolaPotenza;
};

// One default. In the all-data run (`tuttiIDati`) the pickers open as steps of a sequence;
// a picker left with "Annulla" changes nothing.
void ImpostaDatoDefaultEtaGN(db::Table &generatore, DatoDefaultEtaGN dato, const ServiziDefaultEtaGN &servizi,
                             bool tuttiIDati = false);
// Every default of the page (2 for B.2, 3 for B.3), in order.
void ImpostaTuttiDefaultEtaGN(db::Table &generatore, int pagina, const ServiziDefaultEtaGN &servizi);
