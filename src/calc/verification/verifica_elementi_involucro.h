#pragma once
// The envelope checks of the transmittance-limit verification: mean transmittance of
// composite walls and floors, then opaque structures, ground floors and windows with glass.

#include "platform/db/database.h"

class Pratica;
struct ContestoElementi;
struct EsitoTrasmittanze;
namespace db { class Table; }

// Fills `media` (composites) and `limite` (structures, ground floors, windows) of the mode
// (1, or 2 with every limit raised by 30 %). `esito` hears each failing row and each limit the
// archives lack. The window rows of the project are recomputed for each checked size and the
// element rows posted.
void VerificaElementiInvolucro(Pratica &pratica, int modo, bool regionale, db::Table &media, db::Table &limite,
                               const db::DatabasePtr &cartella, const ContestoElementi *contestoInfissi,
                               EsitoTrasmittanze &esito);
