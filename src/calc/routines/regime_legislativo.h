#pragma once
// The legal regime that a project's application date falls under.

#include <QDate>
#include <QString>

namespace db { class Table; }

// 192 from 8/10/2005 to 1/2/2007, 311 to 24/6/2009, 59 to 30/9/2015, 2015 from 1/10/2015,
// 0 before. With DATI LEGGIREGIONALI the region is "Piemonte" for REGIONE "PIEMONTE" and
// "LOMO_BARDIA" for that REGIONE; otherwise empty.
int DeterminaRegimeLegislativo(db::Table &dati, QString &regione, const QDate &dataApplicazione);
