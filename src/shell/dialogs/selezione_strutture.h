#pragma once
// The pickers the project window opens on its own tables: the structure picker of the envelope
// archives (seleziona_strutture_parete_form.h) and the list of the project's floors on the
// ground (scambio_terreno_form.h), whose answer is -1 (cancelled), 0 (clear the assignment) or
// the floor's key.

#include "archives/envelope/ui/scambio_terreno_form.h"
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
