#pragma once
// The project window's ways into the thermal-bridge archive and wizard: a new bridge element
// (from the abacus through the wizard, from the personal archive, or a custom one), and the
// detail of a bridge element (its custom bridge, or the wizard changing it).

class TPraticaForm;

// The new bridge of the current room; true when the archive or the wizard answered.
bool NuovoPonteTermico(TPraticaForm &finestra, bool daTabella, bool archivioPersonale);

// The double click on a bridge row of the elements grid; false for any other row.
bool DettaglioPonteTermico(TPraticaForm &finestra);
