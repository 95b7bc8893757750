#pragma once
// Binds the building elements to the drawing window: the thermal element commands (40 to 44)
// and the vertex move (2222) by command state, the wall tracing buttons with the tracing
// window, the element symbols of the regeneration, and the repeat of those buttons.

#include "cad/building/comandi_elementi.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QAction;

namespace cad {

class TFinPrincipale;
class TFinGestMuri;

class LegameElementi : public QObject {
    Q_OBJECT
public:
    explicit LegameElementi(TFinPrincipale &finestra);
    ~LegameElementi() override;

    ComandiElementi &Elementi() { return *elementi_; }
    // The tracing window, made on first use.
    TFinGestMuri &Tracciamento();
    bool TracciamentoAperto() const;

    // The wall tracing buttons (mode 1 to 6) and the vertex move, as their tool buttons run them.
    void PulsanteTracciamento(int modo);
    void PulsanteSpostaVertice();
    // The repeat of a button by its last code (-1 to -6 tracing, -10 vertex move); false for
    // the codes this binding does not serve.
    bool Ripeti(int codice);
    // Ends a polyline being traced, as its right button does.
    void FineInputPolilinea();

    // Puts the actions on the window's "Termodinamica" tool bar and menu (on the window itself
    // without the menu), after a separator when asked.
    static void AggiungiATermodinamica(TFinPrincipale &finestra, const std::vector<QAction *> &azioni, bool separatore);

private:
    int passo(const std::function<void(Bersaglio *)> &azione);

    TFinPrincipale &finestra_;
    std::unique_ptr<ComandiElementi> elementi_;
    QPointer<TFinGestMuri> tracciamento_;
};

}  // namespace cad
