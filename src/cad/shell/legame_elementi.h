#pragma once
// Binds the building elements to the drawing window: the thermal element commands (40 to 44)
// and the vertex move (2222) by command state, the wall tracing buttons with the tracing
// window, the element symbols of the regeneration, and the repeat of those buttons.

#include "cad/building/comandi_elementi.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <utility>

class QAction;
class QMenu;
class QToolBar;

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

    // The "Termodinamica" tool bar and menu of the window (none when missing).
    static std::pair<QToolBar *, QMenu *> BarraEMenuTermodinamica(TFinPrincipale &finestra);

private:
    int passo(const std::function<void(Bersaglio *)> &azione);

    TFinPrincipale &finestra_;
    std::unique_ptr<ComandiElementi> elementi_;
    QPointer<TFinGestMuri> tracciamento_;
};

}  // namespace cad
