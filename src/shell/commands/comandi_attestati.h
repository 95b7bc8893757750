#pragma once
// The project window's commands of the 2015 certificates: the qualification and energy
// performance certificates and the announcement sheet, printed or composed. They refuse in the
// tax-limit mode, calculate when needed (the energy certificate in asset rating), stop at
// blocking calculation errors and open the certificate window of the project.

class TPraticaForm;

// Binds actions 24, 34, 52, 56, 57 and 58 (once, when the window is built).
void CollegaComandiAttestati(TPraticaForm &form);

// The certificate of the kind (1 qualification, 2 energy performance, 3 announcement), printed
// or composed, after the checks above.
void EseguiComandoAttestato(TPraticaForm &form, int tipoStampa, bool composizione);
