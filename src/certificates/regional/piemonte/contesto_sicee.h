#pragma once
// The Piemonte summary sheet (SICEE) of a project: its QUADROSICEE record and the state of the
// fetch. The SICEE window owns one; the fetch, the recommendations transfer, the print and the
// XML file take it.

#include "certificates/regional/common/contesto_regionale.h"

#include <functional>

class ContestoSICEE : public ContestoRegionale {
public:
    explicit ContestoSICEE(Pratica &pratica, qint64 zona = -1, int tipoStampa = 1);

    int nTipoStampa;              // kept as the opener gives it; nothing reads it
    bool lErroreCalcolo = false;  // set by the fetch when the theoretical index cannot be computed
    db::Table &DBISAMTableQUADROSICEE = Record;

    // True when the sheet's destination (DESTINAZIONEUSO) is none of "E1 (1)", "E1 (2)", "E1 (3)":
    // its specific indices are then per m³. The window's unit labels follow every answer.
    bool ControllaNonResidenziale();
    // Told the answer of every ControllaNonResidenziale (the window relabels its indices).
    std::function<void(bool nonResidenziale)> UnitaIndiciSpecifici;

    // The recommendations transfer that the fetch runs in its closing group; none leaves the
    // recommendation slots as they are.
    std::function<void(ContestoSICEE &)> CopiaRaccomandazioni;
};
