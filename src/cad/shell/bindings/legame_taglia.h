#pragma once
// Binds trim, extend, break and fillet to the drawing window: the command table's entries, the
// pick states in the window's state table, the close of the reference selection, the pick
// through the window's entity index, the snap of a clicked break point, the regeneration, and
// the three break buttons of the modify tool bar that set the snap modes first.

#include "cad/commands/comandi_taglia.h"

#include <QObject>
#include <memory>

class QAction;

namespace cad {

class TFinPrincipale;

class LegameTaglia : public QObject {
    Q_OBJECT
public:
    explicit LegameTaglia(TFinPrincipale &finestra);
    ~LegameTaglia() override;

    ComandiTaglia &Comandi() { return *comandi_; }
    // "Spezza su vertice", "Spezza su intersezione", "Spezza libero".
    QAction *SpezzaVertice = nullptr, *SpezzaIntersezione = nullptr, *SpezzaLibero = nullptr;

private:
    void avvia(int codice);
    QAction *pulsanteSpezza(const char *nome, const char *testo, int codiceSnap);

    TFinPrincipale &finestra_;
    std::unique_ptr<ComandiTaglia> comandi_;
};

}  // namespace cad
