#pragma once
// The OK of the unheated-zone editor: the zone's elements in ELEMENTINON_RISC replaced by the
// rows of the work list, and every structure, window type and thermal bridge they name made
// present in the zone's own tables (the "NON_RISC" twins), copied from the shared archives
// when missing. A bridge row whose formula variables differ from those of the zone's stored
// bridge of its code gets a sister code (".A", ".B" ...) and a record of its own, so that no
// two records share a code. All in one transaction: on an error the project is as it was.

#include "platform/db/database.h"

class Pratica;
namespace db {
class Table;
}

struct EsitoZonaNonRiscaldata {
    int elementi = 0;   // the rows written
    int copiati = 0;    // the items copied from the archives or made as sisters
};

// `zona`: the EDIFICIO key, whose earlier rows are deleted only when above 0; `archivio`: the
// shared archives (none: nothing is copied from them).
EsitoZonaNonRiscaldata ScriviZonaNonRiscaldata(Pratica &pratica, qint64 zona, db::Table &altre,
                                               const db::DatabasePtr &archivio);
