#pragma once
// One pass of the monthly energy calculation of the open project: it opens its own cursors and
// work tables, prepares the result tables, the month and season tables, runs the steps, and on
// every way out leaves no work table, filter or disabled control behind.

#include <QString>

class Pratica;
class FinestraProgetto;
namespace db {
class Table;
}

// Runs one pass (suffix "", "_2015" or "_2021"; the caller runs them from the last to the
// first, the first one with `primoPassaggio`). A calculation error of a step goes to the
// project's error list and the pass goes on; a database error ends the pass after the clean-up
// and reaches the caller. False, with nothing touched, when a pass of the project is running.
bool EseguiCalcoloEnergetico(Pratica &pratica, FinestraProgetto &finestra, db::Table &TabDATI, db::Table &RisultatiH,
                             db::Table &TabGeneratori, db::Table &RisultatiC, db::Table &TabTubazioni,
                             db::Table &RisultatiL, db::Table &RisultatiT, bool VistaInterventi,
                             const QString &SuffissoCampi, bool PrimoPassaggio, bool RiferimentoStandard, bool Diagnosi);

// True while a pass of the project runs.
bool CalcoloInCorso(const Pratica &pratica);
