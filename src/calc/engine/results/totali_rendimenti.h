#pragma once
// The season's total of the efficiency rows of the monthly results. A month's efficiency is the
// ratio of two energies of that month; the season's is the ratio of the season's totals of the
// same energies, never the sum of the months' ratios nor 0. Every reader of TOTALE (the results
// page, the spreadsheet, the files) takes it from here.

#include <QString>

#include <span>

namespace db {
class Table;
}

// An efficiency row (by ORDINE) and the rows of the same item and plant whose sum is the energy
// it divides (0 for none).
struct RendimentoRisultati {
    int ordine;
    int divisore[3];
};

// Heating: etaE = Q'H / (Q'H + QH,l,e), etaRg = (Q'H + QH,l,e) / (Q'H + QH,l,e + QH,l,rg),
// etaD = QH,d,out / (QH,d,out + QH,l,d), etaGn = QH,gn,out / QH,gn,in; cooling: eta,mm =
// QC,gn,out / QC,gn,in.
std::span<const RendimentoRisultati> RendimentiRisultati(bool raffrescamento);

// The efficiency row of that ORDINE, or none.
const RendimentoRisultati *RendimentoRisultatiDi(int ordine, bool raffrescamento);

// TOTALE + suffix of every efficiency row of the pass: Σ η·D / Σ D over the months, D the
// divisor energy of the month (rows in MJ taken in kWh), which is the ratio of the season's
// totals; 0 when the season has no divisor energy (no service), or when the item has no divisor
// row at all.
void ScriviTotaliRendimenti(db::Table &risultati, bool raffrescamento, const QString &suffisso);
