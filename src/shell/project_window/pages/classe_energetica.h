#pragma once
// The energy class of the building after a calculation, with the indices it comes from, as the
// energy balance page shows it.

#include <QColor>
#include <QString>

class Pratica;

struct ClasseEnergeticaPratica {
    QString classe;  // "A4" .. "G"; empty when none can be given
    QString testo;   // the indices and their ratio, or why there is no class
};

// From the result tables of the last calculation (their current rows are kept).
ClasseEnergeticaPratica LeggiClasseEnergetica(Pratica &pratica);

// The colour of the class on the scale, from dark green (A4) to red (G).
QColor ColoreClasseEnergetica(const QString &classe);
