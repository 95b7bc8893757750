#pragma once
// The figures of the tax-deduction page: the heating index EPi and its limit with their unit,
// the ratio S/V, the simplified EPi of calculation method "2", the list of the structures and
// windows whose replacement is declared (DETRAZIONI) and the global seasonal efficiency that
// the savings of those rows use.

#include <QDate>
#include <QString>
#include <functional>

class Pratica;
namespace db {
class Table;
}

// The legal EPi limit for degree days, building category ("E1" or "TUTTI"), envelope surface,
// gross volume and application date; -1 when no limit applies. The archives fill it (the
// limit table of the envelope archives); tests give their own.
using LimiteEPiDetrazioni = std::function<double(int gradiGiorno, const QString &categoria, double superficie,
                                                 double volume, const QDate &dataApplicazione)>;

// True when every thermal zone (EDIFICIO TIPO 1) of the work folder is of category "E1 (1)",
// "E1 (2)" or "E1 (3)", also when there is none.
bool EdificioResidenzialeDetrazioni(const QString &cartellaPratica);

// The first row "EPi" or "FAEP" of the legal check table ends the walk: its positive CALCOLATO
// and LIMITE replace the values given, and the label is "EPi" or "FAEP"; otherwise the label
// stays empty. Nothing is read from a closed table.
void LeggiEPiVerifiche(db::Table &verifiche, double &epi, double &epiLimite, QString &etichetta);

// CALCOLATO of the first "ETAG" row of the legal check table, hidden rows included (its filter
// comes back as it was); -1 when the table is closed, the row is missing or not positive.
double LeggiRendimentoGlobaleVerifiche(db::Table &verifiche);

// Writes EPI, EPILIM (method "1", from the check rows), UNITAMISURAEPI and RAPPORTOSV into
// QUALIFICAZIONE; an empty FISCOMETODOCALCOLO becomes "1". Returns the unit text, which the
// page shows beside EPi and its limit.
QString CalcolaLimiteEPiDetrazioni(Pratica &pratica, db::Table &dati, db::Table &qualificazione,
                                   db::Table &verifiche);

// The simplified EPi of method "2": the EPi limit scaled by the envelope factor fU (mean U of
// the dispersing walls, floors, roofs and windows against the mean of their limits) and the
// generation factor fη (limit efficiency of the window's current generator against its own),
// neither below 1; stored in QUALIFICAZIONE EPI. Without a limit for the building the index
// cannot be computed: -1, EPI is left as it was and the calculation error list says why.
double CalcolaEPiSemplificatoDetrazioni(Pratica &pratica, const LimiteEPiDetrazioni &limiteEPi);

// "Inserisci tutti gli elementi": DETRAZIONI emptied and filled with one row per vertical
// structure (TIPO 3), horizontal structure (4) and window (5) of the project with its
// transmittance and a saving of 0; the savings handlers stay detached while it writes.
void RiempiDetrazioniDaStrutture(Pratica &pratica);
