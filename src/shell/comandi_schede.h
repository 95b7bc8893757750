#pragma once
// The project window's commands of the data sheets: the printed sheet of the building system
// on the building and plant pages, the composed building system with one plant's generators on
// the plant page, and the complete verification document composed. They refuse in the
// tax-limit mode and calculate first when needed; the compositions stop at blocking errors.

class TPraticaForm;

// Binds actions 11, 22 and 23 (once, when the window is built).
void CollegaComandiSchede(TPraticaForm &form);

// The commands themselves.
void ComandoStampaScheda(TPraticaForm &form);
void ComandoComponiScheda(TPraticaForm &form);
void ComandoComponiVerificheComplete(TPraticaForm &form);
