#pragma once
// Readers of the monthly result tables that the calculation leaves in memory (heating and
// hot water, cooling, lighting, transport): one row per item, quantity code and plant, with
// twelve monthly values in the engine's column order, their month names and the year total,
// each value field also with the reference-building suffixes "_2015" and "_2021".

#include "calc/routines/base/mensili.h"

namespace db {
class Table;
}

// Item keys of the rows that are not a building or zone.
inline constexpr int kRisultatoProgetto = -1;  // project-wide totals
inline constexpr int kStagioneEdificio = -2;   // the building's season rows: the longest of its zones'
inline constexpr int kImpiantoNessuno = -1;     // rows not kept per plant

// For each calendar month GEN..DIC the first column number (1..12) whose NOMEMESE field of
// the row holds it; 0 when none does.
std::array<int, 12> MappaColonneMesiRisultati(db::Table &risultati);

// TOTALE + suffix of the row (item, code, plant), and its twelve months in `valori`: in the
// stored column order, or by calendar month (January first, a month no column names left 0).
// With `inKWh` a row whose UNITAMISURA is exactly "MJ" is divided by 3.6. A missing row gives
// 0 and twelve zeros.
double LeggiRigaRisultatiMensili(db::Table &risultati, const QString &suffisso, int codice, Mensili &valori,
                                 qint64 idElemento, bool inKWh, bool ordineCalendario, qint64 idImpianto);

// Code 70 (ideal envelope need) of the item, plant -1, in kWh, divided by the area when it is
// positive; 0 when the row is missing.
double LeggiIndiceRaffrescamentoInvolucro(db::Table &risultati, const QString &suffisso, qint64 idElemento, double area);
double LeggiFabbisognoRaffrescamentoInvolucro(db::Table &risultati, const QString &suffisso, qint64 idElemento);

// The item's share of a project-wide quantity: TOTALE of the item's first row of the code
// over that of the project row (-1); 1 when the project value is not positive, 0 when the
// item has no row.
double CalcolaQuotaRisultatoEdificio(db::Table &risultati, int codice, qint64 idElemento);
// (codes 218 + 222 of the item) / code 222 of the project; 1 when that is not positive.
double CalcolaQuotaRighe218e222(db::Table &risultati, qint64 idElemento);
// July value of code 7 (summer equivalent solar area) over the useful area; 0.01 without a
// July column or a positive area, 0 when the item has no row.
double CalcolaAsolEstSuAsupZona(db::Table &risultati, const QString &suffisso, qint64 idElemento, double area);

// Yearly hot-water emission losses Σ (1 − η)/η · QW,nd over the zones with hot water (zone
// key -1) or of one zone, with η = ETAWER; the monthly losses in `perdite`. A zone whose
// efficiency is not positive adds nothing and, with an error list, is reported there. The
// zone cursor keeps its filter and comes back to its row.
double CalcolaPerditeErogazioneACS(db::Table &risultati, db::Table &zone, bool ordineCalendario, bool inKWh,
                                   qint64 idZona, Mensili &perdite, db::Table *errori = nullptr);
