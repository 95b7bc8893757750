#pragma once
// The distinct boundary conditions under which one structure is used in the project, for
// the condensation check to run once per set and not once per element.

#include "platform/db/table.h"

#include <QString>
#include <QStringList>

// Appends to the work table (ZONETEMPERATURE, open on the work folder) one row per distinct
// set of inside and outside conditions of the elements of ELEMENTI whose CODICESTRUTTURA is
// the code: inside from the element's room's zone, outside from the CONFINE zone for an
// internal element or from DATI for an outer one. Elements whose conditions are missing are
// skipped. A floor used both as lower and upper floor (usage "2" in the lists of
// ElencaSolaiUsati) gets a second row under equal conditions, marked SOLAIOSUPERIORE.
void RaccogliCondizioniGlaser(const QString &cartellaLavoro, db::Table &lavoro, const QString &codiceStruttura,
                              const QStringList &codiciSolai, const QStringList &usiSolai);
