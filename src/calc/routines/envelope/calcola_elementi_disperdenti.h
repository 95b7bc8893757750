#pragma once
// Recalculation of every heat-loss element of a project in one run: the elements of every
// room of every heated zone, the rooms' exchange with the ground, the zones' ventilation and
// the room, zone and building totals that the engine, the prints and the exports read.
// The elements' own calculations are those of their routines; here they are chosen, fed and
// summed.

#include <QString>

class Pratica;
struct ArchiviCalcolo;

struct OpzioniElementiDisperdenti {
    bool mostraProgresso = false;  // the calculation command: show the shared progress window
    bool diagnosi = false;         // energy-diagnosis run: the "_DGN" minimum-air fields
    QString descrizione;           // of the pass, shown in the progress window
    QString suffisso;              // "" real building, "_2015" / "_2021" reference building
    bool miglioramento = false;    // improvement run: the progress window is reused
};

// Works on cursors of its own on the project's work folder: the project's cursors keep their
// rows, filters and ranges (pending edits are posted first, the tables refreshed at the end).
// The shared archive tables of the element routines come from `archivi`
// (ArchiviCalcoloPratica for a project).
void CalcolaElementiDisperdenti(Pratica &pratica, const ArchiviCalcolo &archivi,
                                const OpzioniElementiDisperdenti &opzioni = {});

// Internal gains of a zone (W) by its kind of gains and its category, A its net floor area;
// a category the table does not list keeps `attuale`. A negative result is 0.
double CalcolaApportiInterniZona(const QString &tipologiaApporti, const QString &categoriaZona, double superficie,
                                 double attuale);
