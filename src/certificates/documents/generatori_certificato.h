#pragma once
// What the certificates read of the project's generators.

#include "platform/db/database.h"

#include <QStringList>

// The nominal power of the generators of a service (a Boolean field of GENERATORE such as
// "SERVIZIO_RSC"), in table order; a cogenerator counts the thermal power of its active modules
// (COGENERATORI, MODULOATTIVO) instead of its own.
double PotenzaGeneratoriServizio(const db::DatabasePtr &lavoro, const char *servizio);

// The kinds (TIPOGENERATORE) of the generators of a service, each once, in table order; the
// photovoltaic and solar thermal fields, which the certificate lists among the renewables,
// are left out.
QStringList TipiGeneratoriServizio(const db::DatabasePtr &lavoro, const char *servizio);
