#pragma once
// The in-memory result tables of the project's last calculation, as the sheets read them.

#include "platform/db/table.h"

// Points `copia` (closed first) at the database and table of the project's `origine`; an
// Italian error when the project has not been calculated yet.
void LegaTabellaRisultati(db::Table &copia, db::Table &origine);
