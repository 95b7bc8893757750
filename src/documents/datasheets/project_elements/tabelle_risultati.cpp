/*
 * Binds a sheet's result tables to those of the project and narrows them while they are read.
 * LegaRisultatiSistema passes each table through LegaTabellaRisultati, which throws before
 * touching the copy if the project's table is absent, and then opens it. TabelleFiltrate sets one
 * filter on a group of tables and lifts it in its destructor, so the filter is meant to last as
 * long as the object.
 */
#include "documents/datasheets/project_elements/tabelle_risultati.h"

#include "platform/db/restore_on_exit.h"
#include "project/document/pratica.h"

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

void LegaRisultatiSistema(Pratica &p, const TabelleRisultatiSistema &t)
{
    LegaTabellaRisultati(t.verifiche, p.DBISAMTableVERIFICHELEGGE);
    t.verifiche.setFilter(QStringLiteral("VISIBILE = True"));
    t.verifiche.setFiltered(true);
    t.verifiche.open();
    const std::pair<db::Table *, db::Table *> mensili[] = {
        {&t.riscaldamento, &p.DBISAMTableVERIFICHEMENSILI},
        {&t.raffrescamento, &p.DBISAMTableVERIFICHEMENSILIRFC},
        {&t.illuminazione, &p.DBISAMTableVERIFICHEMENSILIILL},
        {&t.trasporto, &p.DBISAMTableVERIFICHEMENSILITRA},
    };
    for (const auto &[copia, origine] : mensili) {
        LegaTabellaRisultati(*copia, *origine);
        copia->open();
        copia->setIndexName(QStringLiteral("IndiceIndex"));
    }
}

// The pointers are not owned: the tables must outlive this object, whose destructor still calls
// them.
TabelleFiltrate::TabelleFiltrate(std::vector<db::Table *> tabelle, const QString &filtro) : tabelle_(std::move(tabelle))
{
    for (db::Table *t : tabelle_) {
        t->setFilter(filtro);
        t->setFiltered(true);
    }
}

TabelleFiltrate::~TabelleFiltrate()
{
    db::restoreOnExit([&] {
        for (db::Table *t : tabelle_)
            t->setFiltered(false);
    });
}
