/*
 * Opens the property windows for the selected entities and runs the selection commands. Command
 * 121 first cancels what is running, then walks the selection at once or, if it is empty, waits
 * for one; the handler for closed selections then resumes the walk. Both paths end in walk, which
 * updates the modified flag, redraws and may save.
 */
#include "cad/shell/bindings/legame_elenco.h"

#include "cad/draw/annulla_comando.h"
#include "cad/properties/ui/mostra_proprieta.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_modifica.h"
#include "cad/shell/window/vista_disegno.h"

#include <QLineEdit>

namespace cad {

LegameElenco::LegameElenco(TFinPrincipale &finestra)
    : QObject(&finestra), finestra_(finestra), finestre_(std::make_unique<FinestreProprietaQt>(&finestra))
{
    // Only state 121 starts the walk and answers 1; for other states it answers 0 and does
    // nothing.
    AggiungiChiusuraSelezione(finestra, [this](int stato, int, Bersaglio &) {
        if (stato != 121)
            return 0;
        walk();
        return 1;
    });
    if (!finestra.Eventi)
        return;
    finestra.Eventi->RegistraComando(121, [this] { elenco(); });
    finestra.Eventi->RegistraComando(397, [this] {
        finestra_.Disegno->Passo([this](Bersaglio &b) {
            ComandoSelezionaFinestra(finestra_.Contesto(), &b);
            return 0;
        });
        finestra_.Comando->clear();
        finestra_.Comando->setFocus();
    });
    finestra.Eventi->RegistraComando(398, [this] {
        finestra_.Disegno->Passo([this](Bersaglio &b) {
            ComandoSelezionaTutto(finestra_.Contesto(), &b);
            return 0;
        });
        finestra_.RigeneraDisegno();
    });
    // Deselecting paints nothing itself, so it needs no canvas step; the regeneration shows the
    // result.
    finestra.Eventi->RegistraComando(399, [this] {
        ComandoDeselezionaTutto(finestra_.Contesto());
        finestra_.RigeneraDisegno();
    });
}

LegameElenco::~LegameElenco() = default;

void LegameElenco::walk()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    // A result of 0 leaves the modified flag as it was, while the regeneration below runs in
    // either case.
    if (ChiudiSelezioneProprieta(ctx, *finestre_) > 0)
        ctx.DisegnoModificato = true;
    finestra_.RigeneraDisegno(true);
    // The north symbol's compass closed with its "Chiudi" offers to save the drawing.
    if (finestre_->SalvataggioConfermato(ctx))
        finestra_.ComandoSalva();
}

void LegameElenco::elenco()
{
    ContestoDisegno &ctx = finestra_.Contesto();
    finestra_.Disegno->Passo([&](Bersaglio &b) {
        AnnullaComandoCorrente(ctx, &b);
        return 0;
    });
    // With 3 entities selected the walk starts now; with 0 the command is started and the cursor
    // and an empty command line wait for the selection.
    if (ctx.ContatoreSelezione > 0) {
        walk();
        return;
    }
    ComandoModificaProprieta(ctx, *finestre_, nullptr);
    finestra_.ImpostaCursoreSe(4);
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
}

}  // namespace cad
