#pragma once
// Binds the snap settings, the preferences, the multiple properties and the predefined texts to
// the drawing window: commands 450 ("Osnap"), 508 ("Preferenze"), 124 (with its selection) and 13
// (the tool window of the titles and the placing steps of state 13).

#include "cad/properties/testi_predefiniti.h"

#include <QObject>
#include <QPointer>

namespace cad {

class TFinPrincipale;
class TFinTestoPredefinito;

class LegamePreferenze : public QObject {
    Q_OBJECT
public:
    explicit LegamePreferenze(TFinPrincipale &finestra);

    void ComandoImpostaOsnap();
    void ComandoPreferenze();
    void ComandoProprietaMultiplo();
    void ComandoTestoPredefinito();
    // Cursor of the snap aperture while a command waits for points, else the cross.
    void RipristinaCursoreDisegno();

    TestoPredefinitoPreparatoDati Preparato;  // the text and height of the last double click
    QPointer<TFinTestoPredefinito> FinTestoPredefinito;

private:
    int mostraProprietaMultiplo();

    TFinPrincipale &finestra_;
};

}  // namespace cad
