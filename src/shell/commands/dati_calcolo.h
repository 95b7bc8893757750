#pragma once
// The general data without which a project is not calculated.

class TPraticaForm;

// True when the project names its municipality. Otherwise the calculation would take the
// climate left by the municipality named before: the error is shown and the general data
// page opens on the municipality.
bool DatiGeneraliPerCalcolo(TPraticaForm &finestra);
// The same test, without a word.
bool DatiGeneraliPerCalcoloPresenti(TPraticaForm &finestra);
