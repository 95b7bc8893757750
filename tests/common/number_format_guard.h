#pragma once
// Switches the program's number format for one test and restores it afterwards.

#include "common/number_format.h"

class FormatoNumeriTemporaneo {
public:
    FormatoNumeriTemporaneo(QChar decimale, QChar migliaia)
        : precedente_(ImpostaFormatoNumeri(FormatoNumeri{decimale, migliaia}))
    {
    }
    ~FormatoNumeriTemporaneo() { ImpostaFormatoNumeri(precedente_); }

private:
    FormatoNumeri precedente_;
};
