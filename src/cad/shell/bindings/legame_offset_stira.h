#pragma once
// Binds offset and stretch to the drawing window: the command table's entries, their states in
// the window's state table, the snap of clicked points, the picks through the window's entity
// index and the regeneration.

#include "cad/commands/comandi_offset_stira.h"

#include <QObject>
#include <memory>

namespace cad {

class TFinPrincipale;

class LegameOffsetStira : public QObject {
    Q_OBJECT
public:
    explicit LegameOffsetStira(TFinPrincipale &finestra);
    ~LegameOffsetStira() override;

    ComandiOffsetStira &Comandi() { return *comandi_; }

private:
    void avvia(int codice);
    void dopoPasso();

    TFinPrincipale &finestra_;
    std::unique_ptr<ComandiOffsetStira> comandi_;
};

}  // namespace cad
