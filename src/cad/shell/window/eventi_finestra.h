#pragma once
// Binds the mouse and keyboard dispatch to the drawing window: the canvas's and the command
// line's events go to the handlers, the routines of the view and grid commands are registered
// by state, and the undo history of the drawing lives here with the undo button.

#include "cad/draw/passi_undo.h"
#include "cad/shell/commands/comando_pan.h"
#include "cad/shell/window/instradamento_eventi.h"

#include <QObject>
#include <map>

namespace cad {

class TFinPrincipale;

class EventiFinestra : public QObject, public ServiziEventi {
    Q_OBJECT
public:
    explicit EventiFinestra(TFinPrincipale &finestra);
    ~EventiFinestra() override;

    // The routines by command state: further commands register theirs here.
    TabellaStati &Tabella() { return tabella_; }
    GestoreEventi &Gestore() { return gestore_; }
    StoriaUndo &Undo() { return undo_; }
    // Another drawing, or the same one in other units: no key or button held, nothing of the
    // cursor's aids left where the old view had it.
    void Azzera();
    // Procedures of further commands, asked before the window's own when the command table is built.
    void RegistraComando(int codice, std::function<void()> procedura);
    // The procedure of a command this binding provides; none for the others.
    std::function<void()> Procedura(int codice);

    int Passo(const std::function<int(Bersaglio *)> &passo) override;
    void ImpostaCursore(int slot) override;
    void Rigenera(bool ricostruisci) override;
    void EseguiComando(int codice) override;
    void GestisciTastiComando(int tasto) override;
    QString TestoComando() const override;
    void PulisciComando() override;
    void DeselezionaTutto() override;
    void RipetiPulsante(int codice) override;
    void PosizioniScorrimento(int orizzontale, int verticale) override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void registraStati();
    AgganciaPunto aggancio();

    class Ausili;

    TFinPrincipale &finestra_;
    Ausili *ausili_ = nullptr;  // the cross-hair and the grid marker over the canvas
    TabellaStati tabella_;
    GestoreEventi gestore_;
    StoriaUndo undo_;
    std::map<int, std::function<void()>> comandi_;
};

// The Windows key code of a Qt key (letters in upper case, digits, Enter 13, Esc 27, space 32,
// Delete 46, F1 to F12 from 112); 0 for the others.
int CodiceTasto(int tastoQt);

}  // namespace cad
