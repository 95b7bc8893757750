#pragma once
// The project's real-time recalculation held off while sheets are composed, so that what they
// write into the project's tables recalculates nothing. When DATI's switch CALCOLIREALTIME is
// on it is set off and back on, with its change handler detached meanwhile so that neither
// write starts it; the document's modified mark stays as it was. Written back on by Riprendi, on
// every way out through db::withWriteBack, never from the destructor.

#include "platform/db/table.h"

class Pratica;

class CalcoliRealTimeSospesi {
public:
    explicit CalcoliRealTimeSospesi(Pratica *pratica);  // none: nothing to hold off
    ~CalcoliRealTimeSospesi();
    void Riprendi();
    CalcoliRealTimeSospesi(const CalcoliRealTimeSospesi &) = delete;
    CalcoliRealTimeSospesi &operator=(const CalcoliRealTimeSospesi &) = delete;

private:
    void Scrivi(bool valore);
    void Ripristina();

    Pratica *pratica_ = nullptr;  // set while the switch is held off
    bool modificata_ = false;
    db::Table::FieldEvent gestore_;
};
