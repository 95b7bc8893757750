#pragma once
// The OK of the composite wall and floor editor: the main structure and the other elements
// written as ELEMENTI rows of the room sharing one IDPARETE (the main one first, with the net
// area), and every structure, window type and bridge they name made present in the project:
// copied from the shared archives when missing, created as copies for the duplicated ones.
// The structures and window types no element uses any more then go, but for the opaque panels
// of the window types. All in one transaction: on an error the project is left as it was.

#include "archives/envelope/structures/elemento_composto.h"

class Pratica;

struct EsitoElementoComposto {
    qint64 idParete = 0;
    int struttureInPiu = 0;    // the rows the composite gained (negative when it lost some)
};

// `vano`: the room (EDIFICIO IDUNICO) that receives the rows; `archivio`: the shared archives
// (none: nothing is copied from them).
EsitoElementoComposto ScriviElementoComposto(Pratica &pratica, const ElementoComposto &elemento, db::Table &altre,
                                             const ModificaComposto &modifica, qint64 vano,
                                             const db::DatabasePtr &archivio);
