#pragma once
// Binds the modify and inquiry commands to the drawing window: the command table's entries
// (Delete and the quick menu reach "Cancella" through it), their states in the window's state
// table, the close of a selection in their waiting states, the object snap and the regeneration.

#include "cad/commands/comandi_modifica.h"

#include <QObject>
#include <memory>

namespace cad {

class TFinPrincipale;

class LegameModifica : public QObject {
    Q_OBJECT
public:
    explicit LegameModifica(TFinPrincipale &finestra);
    ~LegameModifica() override;

    ComandiModifica &Comandi() { return *comandi_; }

private:
    void avvia(int codice);
    void avviaInterrogazione(int numero, const char *richiesta);

    TFinPrincipale &finestra_;
    std::unique_ptr<ComandiModifica> comandi_;
};

}  // namespace cad
