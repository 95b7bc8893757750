#pragma once
// The in-memory result tables of the project's last calculation, as the sheets read them.

#include "platform/db/table.h"

#include <QString>

#include <vector>

class Pratica;

// Points `copia` (closed first) at the database and table of the project's `origine`; an
// Italian error when the project has not been calculated yet.
void LegaTabellaRisultati(db::Table &copia, db::Table &origine);

// The building-system sheet's tables bound to the project's and opened: the legal checks on
// their visible rows, the monthly results of heating with hot water, cooling, lighting and
// transport in the order of "IndiceIndex".
struct TabelleRisultatiSistema {
    db::Table &verifiche, &riscaldamento, &raffrescamento, &illuminazione, &trasporto;
};
void LegaRisultatiSistema(Pratica &pratica, const TabelleRisultatiSistema &tabelle);

// The tables filtered on one node's rows while a sheet reads them, unfiltered on every way out.
class TabelleFiltrate {
public:
    TabelleFiltrate(std::vector<db::Table *> tabelle, const QString &filtro);
    ~TabelleFiltrate();
    TabelleFiltrate(const TabelleFiltrate &) = delete;
    TabelleFiltrate &operator=(const TabelleFiltrate &) = delete;

private:
    std::vector<db::Table *> tabelle_;
};
