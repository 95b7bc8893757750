#pragma once
// The storage format of a work folder's database (its format version): a document written
// in an older format is brought to the current one when it is opened; a newer or unknown one
// is refused, since this program cannot tell what it holds.

#include "project/document/esito_pratica.h"

#include "platform/db/database.h"

#include <QString>
#include <functional>
#include <vector>

// One step: brings a database of version `daVersione` to version daVersione + 1.
struct PassoFormato {
    int daVersione = 0;
    std::function<void(db::Database &)> aggiorna;
};

struct FormatoTabelle {
    int versione = 0;                // the version written
    std::vector<PassoFormato> passi; // from each older version still read
};

// The format this program writes, with the steps from the older ones.
const FormatoTabelle &FormatoCorrente();

// Brings the database of a freshly unpacked work folder, and those of its direct sub-folders
// (the copies of the project kept by the improvement measures), to `formato`. A newer or
// unknown format in any of them refuses the document before anything is converted. Before the
// first step the document is copied to its path followed by ".OLD" (replacing an earlier
// copy); when that copy fails nothing is converted and the document is refused. Each step runs
// in one transaction with the new version number, so a failing step leaves the version before
// it. On failure the reason (an Italian text).
EsitoPratica AggiornaFormatoTabelle(const QString &workFolder, const QString &documentPath,
                                    const FormatoTabelle &formato = FormatoCorrente());

// The same for the database of the shared archives' folder, in place and without a copy: a
// newer or unknown format is refused, so that this program never reads what it cannot tell.
EsitoPratica AggiornaFormatoArchivi(const QString &cartella, const FormatoTabelle &formato = FormatoCorrente());
