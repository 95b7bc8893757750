#pragma once
// Heating and cooling season dates of the calculation and month counts between dates.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Months from the start's month to the end's month, both included, going forward over
// the year's end: 1 to 12.
int ContaMesiTraDate(const QDate &inizio, const QDate &fine);

struct DateStagioniCalcolo {
    std::optional<QDate> inizioRiscaldamento; // empty: the record keeps its date
    std::optional<QDate> fineRiscaldamento;
    QDate inizioRaffrescamento;
    QDate fineRaffrescamento;
};

// The season dates in the year `anno` from the months of each season (abbreviations
// "GEN".."DIC", the season's first month first), their lengths and the season's days in
// each of them. A day number outside its month throws std::invalid_argument.
DateStagioniCalcolo CalcolaDateStagioniCalcolo(int anno, int nR, int nF,
                                               const QStringList &mesiR, const QStringList &mesiF,
                                               const QList<int> &lunghezzeR, const QList<int> &lunghezzeF,
                                               const QList<int> &giorniR, const QList<int> &giorniF);

// The network-temperature window asks it whether to fill its rows again: never.
bool SempreFalso();
