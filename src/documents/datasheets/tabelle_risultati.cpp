#include "documents/datasheets/tabelle_risultati.h"

#include <stdexcept>

void LegaTabellaRisultati(db::Table &copia, db::Table &origine)
{
    // The result tables exist once the project has been calculated.
    if (!origine.database() || origine.tableName().isEmpty() || !origine.database()->tableExists(origine.tableName()))
        throw std::runtime_error("Risultati del calcolo non disponibili: eseguire prima il calcolo della pratica");
    copia.close();
    copia.setDatabase(origine.database());
    copia.setTableName(origine.tableName());
}
