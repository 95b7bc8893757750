#pragma once
// Small tools of the plant's renewable and closing steps: a result row found by its whole key,
// its months read and written in the pass's columns, and a cursor filter held for one step.

#include "calc/routines/base/mensili.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"

#include <QString>

// The row (idEdificio, ordine, idImpianto) becomes the current one; false when there is none.
bool TrovaRigaRisultati(db::Table &risultati, qint64 idEdificio, int ordine, qint64 idImpianto);

// MESE1..12 + suffix of the current row.
Mensili MesiRigaCorrente(db::Table &risultati, const QString &suffisso);

// Stores the months of the current row (in edit) and returns their sum.
double ImpostaMesiRigaCorrente(db::Table &risultati, const QString &suffisso, const Mensili &valori);

// The texts and key fields of a row written directly (not through the row writer), on the
// row found by its whole key or on a new one, left in edit for its values.
struct TestiRiga {
    int indice;
    const char *simbolo, *descrizione, *unita;
};
void ApriRigaDiretta(db::Table &risultati, qint64 idEdificio, int ordine, qint64 idImpianto, const TestiRiga &testi,
                     int mesiStagione, const NomiMesi &nomiMesi);

// Sets a filter on a cursor for one step and switches it off on every exit path.
class FiltroPasso {
public:
    FiltroPasso(db::Table &tabella, const QString &filtro) : tabella_(tabella)
    {
        tabella_.setFilter(filtro);
        tabella_.setFiltered(true);
    }
    ~FiltroPasso()
    {
        db::restoreOnExit([&] {
            if (!tabella_.active())
                return;
            tabella_.setFiltered(false);
            tabella_.setFilter(QString());
        });
    }
    FiltroPasso(const FiltroPasso &) = delete;
    FiltroPasso &operator=(const FiltroPasso &) = delete;

private:
    db::Table &tabella_;
};
