#pragma once
// The values of fields of a cursor's current row kept when a dialog opens, so that its
// "Annulla" gives the row back as it was, also after the dialog's buttons posted.

#include "platform/db/table.h"

#include <QStringList>
#include <QVariant>
#include <vector>

class RigaRipristinabile {
public:
    // The fields named, or every field but the key when none is named.
    explicit RigaRipristinabile(db::Table &tabella, const QStringList &campi = {});

    // Drops a pending edit and writes back (and posts) the fields whose stored values changed;
    // nothing when the row is gone or none changed.
    void Ripristina();

private:
    db::Table &tabella_;
    db::Bookmark riga_;
    std::vector<std::pair<QString, QVariant>> valori_;
};
