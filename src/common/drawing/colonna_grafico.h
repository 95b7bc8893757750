#pragma once
// One column of a column chart, or one slice of a pie: its caption and its value.

#include <QString>

struct ColonnaGrafico {
    QString etichetta;
    double valore = 0;
};
