#pragma once
// What the ground heat-exchange sheet shows, in both media: the kind of calculation and one
// table of the stored inputs and results of a TERRENO row (nothing is recalculated), with a
// line for each of the row's floor and wall structures that the work folder describes.

#include "documents/datasheets/common/contenuto_scheda.h"

#include "platform/db/table.h"

#include <QString>

struct ContenutoTerreno {
    QString tipoCalcolo;   // "PAVIMENTO CONTROTERRA NON ISOLATO", ...
    RigheScheda righe;     // symbol, description, value, unit; a structure line only has a description
    QString codiceSolaio, codiceParete;
};

// The name of the kind of calculation (TIPO): 1, 2 and 3, any other value a basement.
QString TipoCalcoloTerreno(int tipo);

// The sheet of the row on which `terreno` stands; the structures are described from the
// structure tables of `cartella`. The rows keep the texts of each medium: the printed ones
// with their own blanks and the perimeter bridge described, the composed ones plain.
ContenutoTerreno ContenutoSchedaTerreno(db::Table &terreno, const QString &cartella, Supporto supporto);
