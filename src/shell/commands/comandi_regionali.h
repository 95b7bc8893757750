#pragma once
// The project window's commands of the regional registries.

class TPraticaForm;

// Binds action 33, the Liguria certificate (once, when the window is built).
void CollegaComandiRegionali(TPraticaForm &form);
