#pragma once
// The value of a thermal bridge given by a formula in up to three variables.

namespace db {
class Table;
}

// FORMULAPT of the bridge row with "VAR1".."VAR3" replaced by FORMULAPTVAR1..3 (only for the
// variables that have a description DESCPTVAR<n>), evaluated when PTVALIDO is set; 0 for an
// empty formula, a bridge not valid or a formula that cannot be evaluated.
double CalcolaValoreFormulaPonteTermico(db::Table &ponte);
