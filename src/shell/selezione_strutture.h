#pragma once
// The pickers the project window opens on its own tables: the structure picker of the envelope
// archives (seleziona_strutture_parete_form.h), and the least picker of a ground heat exchange
// of the project.

#include "archives/envelope/ui/seleziona_strutture_parete_form.h"

#include <QtGlobal>

class QString;

// The key of a ground heat exchange (TERRENO) of the project chosen from its list; -1 when
// none is chosen or the project has none.
qint64 ApriScambioTerreno(const QString &cartellaLavoro);
