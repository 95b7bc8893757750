#pragma once
// The value a fixed-point field keeps: the work rows of the heat-pump routines read every
// quantity back at its stored precision, so that precision is part of the results.

#include "platform/db/types.h"

inline double PuntoFisso(double valore, int decimali) { return db::roundHalfAway(valore, decimali); }
