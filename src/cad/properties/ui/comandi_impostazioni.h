#pragma once
// The settings commands of the drawing window: layers (500), current colour (501), line type
// (502), point style (503), units (504), text style (505), hatch style (506), and the layer items
// of the menu (freeze by kind, thaw everything, purge of empty layers). Each window is created for
// one command, shown modally and freed.

#include "cad/draw/passi_undo.h"

#include <QWidget>
#include <functional>

namespace cad {

class ComandiImpostazioni {
public:
    ComandiImpostazioni(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent = nullptr)
        : ctx_(ctx), storia_(storia), parent_(parent)
    {
    }

    // The commands of the codes 500 to 506; false for another code.
    static bool AvviaCodice(int codice);
    bool Avvia(int codice);

    void ComandoImpostaLayer();
    void ComandoImpostaColore();
    void ComandoImpostaTipoLinea();
    void ComandoStilePunto();
    void ComandoUnitaMisura();
    void ComandoImpostaStileTesto();
    void ComandoStileTratteggio();
    void CongelaScongela();
    void ScongelaTutto();
    void EliminaLayerVuoti();

    // What the window does for them; every member may be empty.
    std::function<void()> AnnullaComando;           // cancels the running command
    std::function<void(bool ricostruisci)> Rigenera;
    std::function<void()> AggiornaElenchi;          // the layer and line-type boxes
    std::function<void()> AggiornaPulsanteColore;   // the current-colour buttons

private:
    void rigenera(bool ricostruisci)
    {
        if (Rigenera)
            Rigenera(ricostruisci);
    }
    void elenchi()
    {
        if (AggiornaElenchi)
            AggiornaElenchi();
    }

    ContestoDisegno &ctx_;
    StoriaUndo *storia_;
    QWidget *parent_;
};

}  // namespace cad
