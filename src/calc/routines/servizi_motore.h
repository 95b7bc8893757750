#pragma once
// Services of the calculation engine that the routines need; the engine registers its
// implementation at start-up, tests register their own.

#include <QString>

namespace db { class Table; }

class ServiziMotore {
public:
    virtual ~ServiziMotore() = default;
    // Half-month mark of a month of the heating season: 1 when the season starts in the
    // middle of it, 2 when it ends there, 0 otherwise.
    virtual int LeggiMezzoMeseStagione(db::Table &dati, const QString &mese) = 0;
};

// nullptr unregisters.
void RegistraServiziMotore(ServiziMotore *servizi);
// The registered services; ErroreCalcolo when the engine registered none.
ServiziMotore &ServiziMotoreRegistrati();
