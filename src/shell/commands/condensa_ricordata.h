#pragma once
// The condensation check is the slow one: the project's option may leave it out of the
// calculations the navigation bar starts. Its verdict then stays what the last calculation that
// ran it gave, as long as the project holds the same data; after any change it says that
// "Calcola" runs it.

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

struct CondensaRicordata {
    QByteArray impronta;  // the content of the work folder after that calculation
    QStringList esiti;    // the outcomes of its condensation rows, in order
};

// After a calculation's checks into `verifiche`: one that ran the condensation check (`omessa`
// false) remembers its outcomes; one that left it out gives its rows back the outcomes
// remembered for the same content of the work folder `cartella`, and otherwise leaves them
// saying that the check was omitted.
void RicordaORipristinaCondensa(std::optional<CondensaRicordata> &ricordata, const db::DatabasePtr &cartella,
                                db::Table &verifiche, bool omessa);
