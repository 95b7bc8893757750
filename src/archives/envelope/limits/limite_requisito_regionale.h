#pragma once
// The regional limit of the annual energy need (Piemonte) from REQUISITIREGIONALI of the
// shared archives: by gross volume band and degree-days.

#include "platform/db/table.h"

#include <QString>

// `dati` stands on the project's DATI row. The class "E1" is residential (table 101), any
// other non-residential (table 103 from 1 October 2009). `climaRiferimento` takes 2617
// degree-days in place of the project's; a volume of −1 or less takes DATI VOLUMELORDO.
// 0 when no regional rule applies: another region, no regional laws, a volume or degree-days
// of 0 or less, no rows. A missing archive table stops the calculation (ErroreCalcolo).
double LimiteRequisitoRegionale(db::Table &dati, const QString &classe, bool climaRiferimento, double volume);

// The same on an open REQUISITIREGIONALI.
double LimiteRequisitoRegionale(db::Table &requisiti, db::Table &dati, const QString &classe, bool climaRiferimento,
                                double volume);
