#pragma once
// The heat a plant asks of its generators and none of them can give. It is never dropped: in a
// reference building the generators are taken as sized for the need, so the last one of the
// service takes what the others leave; in the real building it is covered by the electric
// resistance when the project applies it, and otherwise it stops the calculation as a blocking
// error that names the plant, its generators and the heat month by month.

#include "calc/routines/base/mensili.h"

struct StatoCalcolo;
namespace db {
class Table;
}

// The index (1-based, in the plant's order) of the last generator with power of each service;
// 0 when none has.
struct UltimiGeneratori {
    int rsc = 0, acs = 0;
};
UltimiGeneratori UltimiGeneratoriServizio(db::Table &generatori, bool acsLocale);

// Reference passes: what the split left in `fabbisognoRsc` and `fabbisognoAcs` goes to the last
// generator with power of each service (its row of `pesi` grows, or one is added), and the needs
// left become 0. `generatori` shows the plant's generators in their order.
void AffidaScopertoUltimoGeneratore(db::Table &generatori, db::Table &pesi, bool acsLocale, Mensili &fabbisognoRsc,
                                    Mensili &fabbisognoAcs);

// The smallest heat, MJ in a month, that counts as uncovered (below it, what is left of a
// subtraction of the generators' capacities).
inline constexpr double kScopertoTrascurabileMJ = 0.01;

// After the plant's generators (`s.TabGeneratori` filtered on the plant of `s.TabImpianti`):
// heat left in `s.QResistenzaRsc` or `s.QResistenzaAcs` without DATI RESISTENZAELETTRICA
// adds the blocking error of the plant. A plant whose heating is the limit efficiency over the
// zones' need ("IMPIANTO RISCALDAMENTO ASSENTE") has no uncovered heating.
void SegnalaFabbisognoNonCoperto(StatoCalcolo &s);
