#pragma once
// Binds the component survey and the measurement window to the drawing window: the items of the
// "Legge 10" drop-downs start the survey of their kind (states 7001 to 7003), the clicks of those
// states select the entities or draw the area of a horizontal structure, and the buttons
// "  Visualizza Misure   " and "Visualizza Entità Rilevate" open their windows.

#include "cad/building/rilievo_componenti.h"

#include <QObject>
#include <array>
#include <functional>

class QAction;

namespace cad {

class Bersaglio;
class TFinPrincipale;

class LegameRilievo : public QObject {
    Q_OBJECT
public:
    explicit LegameRilievo(TFinPrincipale &finestra);

    // Starts the survey of the kind (1 vertical structures, 2 horizontal, 3 windows and doors)
    // of the archive item.
    void AvviaRilievo(int tipo, const VoceRilievo &voce);
    // The measurement functions window of the kind (4 the list of every row): whether it was
    // confirmed.
    bool ApriFunzioniMisura(int tipo, std::int64_t gestoreArea = -1);
    // The area of a horizontal-structure survey is complete (its head, -1 when none was drawn).
    void FineAreaRilievo(int testa);
    void ApriMisurazioni();

    // The items chosen on the three drop-downs.
    std::array<VoceRilievo, 3> Voci;
    // The window, replaced by tests: by default the measurement functions window.
    std::function<bool(int tipo, const VoceRilievo &voce, std::int64_t gestoreArea)> FinestraFunzioni;

    QAction *PulsanteVisualizzaMisure = nullptr;
    QAction *PulsanteVisualizzaRilevate = nullptr;

private:
    int clic(Bersaglio *b, int x, int y, int pulsante);

    TFinPrincipale &finestra_;
};

}  // namespace cad
