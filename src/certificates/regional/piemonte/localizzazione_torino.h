#pragma once
// The theoretical localisation of the SICEE sheet: the Piemonte class is given on the building
// as if it stood in Torino. The fetch calculates the project once more with DATI's municipality
// set to "TORINO", reads the theoretical values ("_TO" fields) and the class, and puts the
// project back where it was: the real municipality with every DATI field as it was before
// (climate data typed by hand included), recalculated, on every way out, errors included; the
// project's modified mark as it was.

#include "calc/routines/climate/dati_climatici_comune.h"

#include <functional>
#include <memory>

class ContestoSICEE;
class Pratica;
struct ValoriSICEE;

// What the localisation asks of the project: its calculation command and its reaction to a
// new municipality. The project window answers with its own; RicalcoloSICEESenzaVideo runs
// the calculation and the legal checks without any window.
class RicalcoloSICEE {
public:
    virtual ~RicalcoloSICEE() = default;
    // The handlers that follow a new climate of DATI.
    virtual SeguitiDatiClimatici Seguiti() { return {}; }
    // DATI's municipality changed: the regional options of the project.
    virtual void ComuneCambiato() {}
    // Calculation and legal checks of the whole project, rebuilding its in-memory result
    // tables; false when nothing was calculated. Database errors reach the caller.
    virtual bool Ricalcola() = 0;
};

class RicalcoloSICEESenzaVideo final : public RicalcoloSICEE {
public:
    explicit RicalcoloSICEESenzaVideo(Pratica &pratica) : pratica_(pratica) {}
    bool Ricalcola() override;

private:
    Pratica &pratica_;
};

// The project window's calculation, installed at start-up; without one, the headless one.
using CreatoreRicalcoloSICEE = std::function<std::unique_ptr<RicalcoloSICEE>(Pratica &)>;
CreatoreRicalcoloSICEE ImpostaCreatoreRicalcoloSICEE(CreatoreRicalcoloSICEE creatore);
std::unique_ptr<RicalcoloSICEE> CreaRicalcoloSICEE(Pratica &pratica);

// The Piemonte class of the theoretical global index (kWh/m² for a residential sheet, kWh/m³
// otherwise): the first band whose upper bound exceeds it, "NC" at or above the last.
QString ClasseEnergeticaPiemonte(double epiLordoTorino, bool residenziale);

// Writes the "_TO" fields and CLASSEENERGETICA into the sheet's record (in edit state), with
// the real-localisation values already written; sets the context's lErroreCalcolo when the
// theoretical index cannot be computed. A project already in Torino (any letter case) is not
// recalculated: its values are read from the current results.
void LocalizzazioneTeoricaTorino(ContestoSICEE &contesto, const ValoriSICEE &valori);
