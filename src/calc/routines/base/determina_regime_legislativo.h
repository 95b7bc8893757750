#pragma once
// The legal regime in force at the application date: 192, 311, 59, 2015, or 0 before the
// first one; and the date from which the stricter values of the 2015 regime apply.

#include <QDate>
#include <QString>

namespace db {
class Table;
}

// 192 from 08/10/2005 to 01/02/2007, 311 to 24/06/2009, 59 to 30/09/2015, 2015 from
// 01/10/2015, else 0 (an empty date included). The region text is emptied, then, outside the
// 192 regime and with LEGGIREGIONALI set in DATI, "Piemonte" for REGIONE "PIEMONTE" in any case.
int DeterminaRegimeLegislativo(db::Table &dati, QString &regione, const QDate &dataApplicazione);

// One date rule for the limits and for the reference building of the 2015 regime: the second
// set of values is in force from 1 January 2019 for public buildings (or buildings for public
// use) and from 1 January 2021 for all others.
bool RequisitiDal2021InVigore(bool edificioPubblico, const QDate &dataApplicazione);
