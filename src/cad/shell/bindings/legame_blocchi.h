#pragma once
// Binds the block library, the north symbol and the drawing check to the drawing window:
// commands 20 and 21 open "Gestione blocchi", command states 20 (graphic block insertion) and
// 1020 (north symbol) take the canvas's clicks and mouse moves, and the menu items of the
// orientation and of the check run here.

#include "cad/commands/comando_orientamento.h"
#include "cad/draw/inserimento_blocco.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace cad {

class FinestreProprietaQt;
class TFBlocchi;
class TFinPrincipale;
class TFinTipoControllo;

class LegameBlocchi : public QObject {
    Q_OBJECT
public:
    explicit LegameBlocchi(TFinPrincipale &finestra);
    ~LegameBlocchi() override;

    // The block library window, made once and kept for the whole run.
    TFBlocchi &Blocchi();
    SimboloOrientamento &Orientamento() { return *orientamento_; }
    const InserimentoBlocco &Inserimento() const { return inserimento_; }

    void ComandoDisegnaBlocco();
    void ComandoCaricaBlocco();
    // Command state 20 from the library's "Inserisci graficamente".
    void AvviaInserimentoGrafico(const QString &nome);
    void InserisciOrientamento();
    void ModificaOrientamento();
    void ImpostaOrientamento();
    // "Controlla Entità...": the dialog, then the check with its options.
    void ComandoControllaEntita();

    // Shows the check dialog; true when it closed with Ok. None: modal.
    std::function<bool(TFinTipoControllo &)> MostraTipoControllo;

private:
    // A step on the canvas; the counters and the selection index follow a change of the list.
    int passo(const std::function<int(Bersaglio *)> &azione);
    void parametriDaFinestra();
    // The compass of the north symbol closed with its "Chiudi": the drawing saved (command 602).
    void salvaSeRichiesto();

    TFinPrincipale &finestra_;
    QPointer<TFBlocchi> blocchi_;
    QPointer<TFinTipoControllo> controllo_;
    InserimentoBlocco inserimento_;
    std::unique_ptr<SimboloOrientamento> orientamento_;
    std::unique_ptr<FinestreProprietaQt> finestre_;
};

}  // namespace cad
