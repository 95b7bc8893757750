#pragma once
// Binds the modify and inquiry commands to the drawing window: the command table's entries
// (Delete and the quick menu reach "Cancella" through it), their states in the window's state
// table, the close of a selection in their waiting states, the object snap and the regeneration.

#include "cad/commands/comandi_modifica.h"

#include <QObject>
#include <memory>

namespace cad {

class TFinPrincipale;

// What the bindings of the modify commands share: the snap of a clicked point through the
// window's selection, the regeneration after a change (the drawing marked modified, the entity
// index and the counters rebuilt), and a close of the selection step offered first to `chiudi`
// (the cursor slot it answers, 0 for a state not its own) and then to the bindings before it.
FunzioneOsnap OsnapFinestra(TFinPrincipale &finestra);
std::function<void()> RigeneraDopoModifica(TFinPrincipale &finestra);
void AggiungiChiusuraSelezione(TFinPrincipale &finestra,
                               std::function<int(int stato, int selezionate, Bersaglio &b)> chiudi);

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
