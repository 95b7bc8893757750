#pragma once
// Binds the layer, colour and style commands to the drawing window: "Cambia colore", "Cambia
// layer" and "Congela layer" with their selection and reference states, the settings commands
// 500 to 506, the layer items of the menu, the choice of the current layer in the layer box and
// the two current-colour buttons.

#include "cad/properties/comandi_layer.h"
#include "cad/properties/ui/comandi_impostazioni.h"

#include <QObject>
#include <memory>

namespace cad {

class TFinPrincipale;

class LegameProprieta : public QObject {
    Q_OBJECT
public:
    explicit LegameProprieta(TFinPrincipale &finestra);
    ~LegameProprieta() override;

    ComandiLayer &Layer() { return *layer_; }
    ComandiImpostazioni &Impostazioni() { return *impostazioni_; }

    // The glyph of the current colour on `SpeedColore` and on the bar button of command 501.
    void AggiornaPulsanteColore();
    // The item of the layer box that was chosen.
    void ScegliLayerCorrente(int indice);

private:
    void avvia(int codice);

    TFinPrincipale &finestra_;
    std::unique_ptr<ComandiLayer> layer_;
    std::unique_ptr<ComandiImpostazioni> impostazioni_;
};

}  // namespace cad
