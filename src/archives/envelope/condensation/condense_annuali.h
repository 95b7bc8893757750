#pragma once
// CONDENSEANNUALI, the in-memory table of the yearly condensation cycle: per month of the
// cycle (ORDINE 1..12, 1 the start month) the rows of the interfaces (TIPO = interface
// number) and one total row (TIPO 9999). One check at a time uses it (fixed name).

#include "archives/envelope/common/tabella_lavoro.h"

#include "platform/db/table.h"

inline constexpr char NomeTabellaCondenseAnnuali[] = "CONDENSEANNUALI";
inline constexpr int TipoTotaleMese = 9999;

// Points the cursor at MEMORY/CONDENSEANNUALI, drops a table of that name, makes it new
// and opens it.
void CreaTabellaCondenseAnnuali(db::Table &tabella);
// Closes the cursor and drops its table when it exists.
void EliminaTabellaSeEsiste(db::Table &tabella);

// A fresh CONDENSEANNUALI for one check, dropped on every way out.
class TabellaCondenseAnnuali : public TabellaLavoro {
public:
    TabellaCondenseAnnuali();
};
