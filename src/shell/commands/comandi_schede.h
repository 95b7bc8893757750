#pragma once
// The project window's commands of the data sheets: the printed sheet of the item of the page
// shown (building system, zone, room or element of the room, transmittance checks), the
// composed sheets (one plant's building system, an element of the room), the complete
// verification document composed and the five batch prints merged into one PDF. They refuse
// in the tax-limit mode and calculate first when needed; the compositions stop at blocking errors.

class TPraticaForm;

// Binds actions 11, 13 to 16, 22, 23 and 30 (once, when the window is built).
void CollegaComandiSchede(TPraticaForm &form);

// The commands themselves.
void ComandoStampaScheda(TPraticaForm &form);
void ComandoComponiScheda(TPraticaForm &form);
void ComandoComponiVerificheComplete(TPraticaForm &form);
// A batch print (TipoSchedeMultiple).
void ComandoSchedeMultiple(TPraticaForm &form, int tipo);
