#pragma once
// The legal regime in force at the application date: 192, 311, 59, 2015, or 0 before the
// first one.

#include <QDate>
#include <QString>

namespace db {
class Table;
}

// With LEGGIREGIONALI set in DATI the region text is "Piemonte" for REGIONE "PIEMONTE",
// "LOMO_BARDIA" when REGIONE is that, else empty; without it the text is emptied.
int DeterminaRegimeLegislativo(db::Table &dati, QString &regione, const QDate &dataApplicazione);
