#pragma once
// The project window's commands on its items: delete, cut, copy, paste, duplicate, the
// structure and composite actions, and the drag and drop of the tree and the elements grid
// within a window and between windows.

class TPraticaForm;

// Binds the commands and the drag and drop of the window (once, when it is built).
void CollegaComandiVoci(TPraticaForm &form);
