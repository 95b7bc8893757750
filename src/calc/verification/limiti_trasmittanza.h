#pragma once
// The limit transmittance of an element kind for the current project, by regime, date,
// climate zone, tax-deduction switch, public building and Piemonte's rules.

#include <QDate>
#include <QString>

namespace db { class Table; }

// Element-kind codes of the national limit table.
enum CodiceLimite { LimitePareti = 2, LimiteCoperture = 3, LimiteInfissi = 4, LimiteVetri = 5, LimitePavimenti = 6 };

// -1 when the national (or, in the 2015 regime, the tax-deduction) row or the value of the
// period is missing; 0 when the
// 2015 renovation row is missing or the kind has none (glass). DATI on the project's row.
double LeggiTrasmittanzaLimite(db::Table &dati, int codice);

// The renovation limit of REQUISITI2015 (1 walls, 2 roofs, 3 floors, 4 windows) for the
// climate zone: U2015, or U2021 once the second set of values is in force; 0 without a row.
double LeggiTrasmittanzaLimite2015(int tabella, const QString &zonaClimatica, bool edificioPubblico,
                                   const QDate &dataApplicazione);
