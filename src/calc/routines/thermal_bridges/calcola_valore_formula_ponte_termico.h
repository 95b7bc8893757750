#pragma once
// Ψ of a thermal bridge given by formula.

namespace db {
class Table;
}

// The formula's value when FORMULAPT is set and PTVALIDO holds; otherwise 0.
double CalcolaValoreFormulaPonteTermico(db::Table &ponte);
