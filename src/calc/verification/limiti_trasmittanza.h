#pragma once
// The limit transmittance of an element kind for the current project, by regime, date,
// climate zone, tax-deduction switch, public building and Piemonte's rules.

#include <QDate>
#include <QString>

namespace db { class Table; }

// Element-kind codes of the national limit table.
enum CodiceLimite { LimitePareti = 2, LimiteCoperture = 3, LimiteInfissi = 4, LimiteVetri = 5, LimitePavimenti = 6 };

// -1 when the archives lack the limit: the national (or, in the 2015 regime, the
// tax-deduction or renovation) row or the value of the period is missing; then `mancante`, when
// given, gets the table, row and column to fill and the window where it is filled. 0 when the
// kind has no limit (glass in the 2015 regime). DATI on the project's row.
double LeggiTrasmittanzaLimite(db::Table &dati, int codice, QString *mancante = nullptr);

// The renovation limit of REQUISITI2015 (1 walls, 2 roofs, 3 floors, 4 windows) for the
// climate zone: U2015, or U2021 once the second set of values is in force; -1 without a row
// (with `mancante` as above), 0 for any other table.
double LeggiTrasmittanzaLimite2015(int tabella, const QString &zonaClimatica, bool edificioPubblico,
                                   const QDate &dataApplicazione, QString *mancante = nullptr);
