#pragma once
// The composite wall and floor editor opened from the project window: a new composite of the
// current room, the one of the current element, and the walls of a room just made.

class TPraticaForm;

// `modifica`: the composite of the current element (its number and room), else a new one of the
// current room. True when the editor wrote it; the project window's tables are then reread.
bool ApriCompostoPratica(TPraticaForm &finestra, bool solaio, bool modifica);

// Up to `pareti` new walls of the current room, one editor each ("Definizione parete composta
// n. 1 [room]"), stopping at the first cancelled.
void DefinisciPareteVanoNuovo(TPraticaForm &finestra, int pareti);
