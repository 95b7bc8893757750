#pragma once
// The default-value picker of the standards' tables, which the archive dialogs offer beside
// some fields. It lives with the generator dialogs, built after the archives': the program
// registers it at start-up; until it does, the buttons pick nothing.

#include <functional>

// The picker on table `tipo` from `valore`; true when a value was chosen (it is then in
// `valore`), false when cancelled (the value stays as given).
using ScegliValoreArchivi = std::function<bool(int tipo, double &valore)>;

// Replaces what is registered (empty: none); returns the previous one.
ScegliValoreArchivi RegistraScegliValoreArchivi(ScegliValoreArchivi scegli);
const ScegliValoreArchivi &ScegliValoreArchiviRegistrato();
