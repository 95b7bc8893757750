#pragma once
// Month abbreviations, the suffixes of the monthly field series ("TEMPERATURA_GEN"), and
// Italian month names.

#include <QString>
#include <array>

inline constexpr std::array<const char *, 12> MesiAbbreviati = {
    "GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
// February always counts 28 days.
inline constexpr std::array<int, 12> LunghezzeMesi = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The columns of a monthly result row for a pass's suffix ("", "_2015", "_2021"): "MESE1" to
// "MESE12" by column 1 to 12, "TOTALE", and the month names' "NOMEMESE1" to "NOMEMESE12". Made
// once: a cursor knows a name it is given again by its address.
const QString &ColonnaMese(int colonna, const QString &suffisso);
const QString &ColonnaTotale(const QString &suffisso);
const QString &ColonnaNomeMese(int colonna);

// Sets the text to the lower-case Italian name of months 1 to 12; other numbers leave it.
void NomeMese(int mese, QString &testo);
// The lower-case Italian name of months 1 to 12; empty for other numbers.
QString NomeMese(int mese);

// "01" to "12" for the abbreviation found anywhere in the upper-cased text, the last in
// calendar order winning ("settembre" gives "09"); empty when none is found.
QString NumeroMeseDaTesto(const QString &testo);
// The same, leaving the result unchanged when no abbreviation is found.
void NumeroMeseDaTesto(const QString &testo, QString &risultato);

// For the abbreviation (compared exactly, "Gen" is none): the day itself when daInizio is
// set, else the days from that day to the month's end inclusive; 1 for any other text.
int ContaGiorniMese(const QString &abbreviazione, int giorno, bool daInizio);
