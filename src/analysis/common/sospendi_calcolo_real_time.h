#pragma once
// The project's real-time recalculation held off while the improvement measures are open:
// DATI CALCOLIREALTIME is set off with its change handler detached, and on every way out (also
// when an error ends the window) the switch comes back to the value it had, true or false, and
// the handler is attached again. Neither write marks the document as modified.

#include "platform/db/table.h"

class Pratica;

class SospendiCalcoloRealTime {
public:
    explicit SospendiCalcoloRealTime(Pratica &pratica);
    ~SospendiCalcoloRealTime();  // Ripristina
    SospendiCalcoloRealTime(const SospendiCalcoloRealTime &) = delete;
    SospendiCalcoloRealTime &operator=(const SospendiCalcoloRealTime &) = delete;

    bool lCalcolaRealTime() const { return valore_; }  // the switch as it was
    // Puts the switch and its handler back now; later calls do nothing.
    void Ripristina();

private:
    void Scrivi(bool valore);

    Pratica &pratica_;
    bool sospeso_ = false;
    bool valore_ = false;
    db::Table::FieldEvent gestore_;
};
