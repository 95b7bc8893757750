#pragma once
// The project window's compositions of the technical report, chosen by the legal regime of the
// application date, and of the sworn statement of the works.

class TPraticaForm;

// Binds actions 12 and 25 (once, when the window is built).
void CollegaComandiRelazioni(TPraticaForm &form);

// The technical report: refused in the tax-limit mode and at blocking calculation errors,
// calculated first when needed.
void ComponiRelazioneTecnica(TPraticaForm &form);
// The sworn statement, on the project's tables as they stand (posted first).
void ComponiAsseverazione(TPraticaForm &form);
