#pragma once
// What the certificates read of the project's generators.

#include "platform/db/database.h"

// The nominal power of the generators of a service (a Boolean field of GENERATORE such as
// "SERVIZIO_RSC"), in table order; a cogenerator counts the thermal power of its active modules
// (COGENERATORI, MODULOATTIVO) instead of its own.
double PotenzaGeneratoriServizio(const db::DatabasePtr &lavoro, const char *servizio);
