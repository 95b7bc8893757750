#pragma once
// The checks that the project window's prints of documentation make before they start.

class TPraticaForm;

// True, after saying so, while the project uses the limits of the tax deductions: no
// documentation is printed in that mode.
bool RifiutaInModalitaDetrazioni(TPraticaForm &finestra);

// True, after saying so and showing the calculation page, when the last calculation left
// blocking errors.
bool FermaSuErroriBloccanti(TPraticaForm &finestra);
