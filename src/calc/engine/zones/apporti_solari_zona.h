#pragma once
// What the sun and the adjacent unheated spaces bring to a thermal zone month by month: the
// solar gains of its glazed and opaque external elements with their shading, the share of the
// unheated spaces' solar heat and extra flow to the sky, and, at the start of a pass, the solar
// heat that each unheated space (a sunspace with its direct and indirect gains) passes on.

#include "calc/engine/pass/stato_calcolo.h"

// Calendar month (1..12) of the k-th season month (k from 1).
int MeseDellaStagione(int k, int primoMese);

// The zone on `s.TabZone`, over the heating or the cooling season of the pass; months in
// MJ, the summer solar area in m², the seasonal total of the glazed gains. A needed shading
// table that is missing is a calculation error.
ApportiSolariStagione CalcolaApportiSolariZona(StatoCalcolo &s, bool raffrescamento);

// The equivalent collecting areas of the zone's glazed and opaque elements by orientation for
// the months of `mesi` from `primoMese` (1..12), and in place 10 of the opaque table the solar
// heat passed by adjacent unheated spaces (MJ); structures read without suffix.
AreeSolariZona CalcolaAreeSolariOrientamento(StatoCalcolo &s, const NomiMesi &mesi, int primoMese, int numeroMesi,
                                             const QString &suffisso);

// Adds to `flusso` (W, in the order of `mesi`) the zone's share of the extra flow to the sky of
// the unheated spaces it borders.
void CalcolaFlussoCieloNonRisc(Mensili &flusso, const NomiMesi &mesi, StatoCalcolo &s, const QString &suffisso);

// The unheated space on `s.TabZone`, over the legal heating season of the pass: writes the
// solar heat it passes to the heated zones (APPORTISOLARI_ZONE_NONRSC_ + month) and returns
// its seasonal solar total; for a sunspace, adds the indirect gains of its partitions and
// writes the direct ones (APPORTISOLARI_W_ZONE_NONRSC_ + month).
double CalcolaApportiSolariZonaNonRiscaldata(StatoCalcolo &s);
void CalcolaApportiSerraSolare(StatoCalcolo &s);
