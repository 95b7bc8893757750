#include "documents/datasheets/common/tabelle_lavoro.h"

#include "common/table_routines.h"
#include "documents/templates/tabelle_lavoro.h"

TabellaLavoroScheda::TabellaLavoroScheda(const QString &prefisso, const Pratica &pratica)
    : nome_(NomeTabellaLavoro(prefisso, pratica))
{
}

TabellaLavoroScheda::~TabellaLavoroScheda()
{
    try {
        CancellaTabellaMemoria(nome_);
    } catch (...) {
        // nothing to add to the error that ends the run: MEMORY goes with the program
    }
}
