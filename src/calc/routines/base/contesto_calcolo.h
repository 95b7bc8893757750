#pragma once
// The tables besides the element's own that the element calculations read or write: the
// project's orientation coefficients and error list, and the shared archive tables of the
// shading appendix and of the reference building. A table left null (or closed) is taken
// as missing: the coefficient reads 0, no error is listed, the factors read neutral.

#include "common/physics/appendice_d.h"

namespace db {
class Table;
}
class LettureMemorizzate;
class Pratica;

struct ContestoCalcolo {
    db::Table *orientamento = nullptr;           // ORIENTAMENTO of the project
    db::Table *errori = nullptr;                 // the calculation error list
    db::Table *parametriRiferimento = nullptr;   // PARAMETRIEDIFICIORIF
    TabelleAppendiceD appendiceD;
    LettureMemorizzate *letture = nullptr;       // values read once per recalculation, when given
};

// The project's own tables of the context (orientation coefficients, error list); the
// shared archive tables are the caller's to set.
ContestoCalcolo ContestoDaPratica(Pratica &pratica);

// Adds the error to the list of the context (code "05", the heat-loss elements), once per
// description, with the key of the room it belongs to.
void SegnalaErroreElemento(const ContestoCalcolo &contesto, const QString &descrizione, qint64 chiave);
