#pragma once
// Season and year means of the site's external temperature, from the DATI row.

#include <QString>
#include <span>

namespace db {
class Table;
}

// Σ GLASER_TEMPEXT_<m> · days over the months given, divided by GGRISCALDAMENTO
// (heating) or GGRAFFRESCAMENTO (cooling); 0 when that field is 0 or less. The two spans
// pair up; the shorter one bounds the sum.
double CalcolaTemperaturaMediaRiscaldamento(db::Table &dati, std::span<const QString> mesi, std::span<const int> giorni);
double CalcolaTemperaturaMediaRaffrescamento(db::Table &dati, std::span<const QString> mesi, std::span<const int> giorni);

// Σ TEMPERATUREMESIINTERI_<m> / 12 over the twelve months given.
double CalcolaTemperaturaMediaAnnua(db::Table &dati, std::span<const QString> mesi);
