#pragma once
// What the UNI 10200 file holds, gathered from a calculated project: its heated zones and
// generators, the monthly results of the last calculation, the energy balance and the carrier
// summary (those of the energy diagnosis when asked) and the carriers' heating values. Only
// reads: the project and its results are left as they are.

#include "analysis/exports/uni10200_file.h"

#include <QString>

class Pratica;

struct SorgentiUNI10200 {
    QString cartellaLavoro;   // zones, plants and generators
    QString risultati;        // the monthly results in MEMORY
    QString bilancio;         // the energy balance in MEMORY
    QString combustibili;     // the carrier summary in MEMORY
    QString radiceArchivi;    // the shared archives, for the carriers' heating values
    bool diagnosi = false;
};

// The tables of the project's ordinary calculation, or with `diagnosi` those of its energy
// diagnosis (the summaries of the diagnosis view, named with "_TM").
SorgentiUNI10200 SorgentiUNI10200Pratica(const Pratica &pratica, bool diagnosi);

struct RaccoltaUNI10200 {
    DatiUNI10200 dati;
    // Why no file can be written, one "- ..." line each (CR LF between them); empty when it can.
    QString motivi;
};

RaccoltaUNI10200 RaccogliDatiUNI10200(const SorgentiUNI10200 &sorgenti);
