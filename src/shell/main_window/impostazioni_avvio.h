#pragma once
// The program settings read once at start-up.

// Reads the settings into the process-wide ones. When the program's key is missing the error
// box "Chiavi di registro mancanti!" is shown and every setting of that key stays empty (the
// main window then offers only the "?" menu and "Esci"). True when the key was found.
bool LeggiImpostazioniProgramma();
