#pragma once
// Binds the measurements to the drawing window: the buttons of the bars "Misurazioni" and
// "Modalità Misurazione", the commands of the four ways of entering an area, and the clicks of
// the measurement states, which collect the outline and then wait for the kind's data window
// while the drawing's measurement tables keep a point to come back to.

#include "cad/building/comandi_misura.h"
#include "cad/building/tabelle_misure.h"

#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace cad {

class Bersaglio;
class TFinPrincipale;

// What the data window of a measure receives.
struct RichiestaDatiMisura {
    int Stato = 0;          // the measurement state: the kind
    int Tag = 0;            // 2 for a circular outline
    QString Lunghezze;      // wall faces and walls: the side lengths, joined by " + "
    QString Gestori;        // and the handle of their polyline
    bool AbilitaFori = false;
    LuogoMisure Luogo;      // where the drawing's measurement tables are
};

// Shows a data window without a modal loop and processes the messages until the window sets its
// result (from -1 to 1 confirmed or 0 cancelled) or goes; answers the result (0 when it went).
int AttendiFinestraDati(QWidget &finestra, const int &risultato);

// The buttons of user tool bar n (floating or docked) without their pictures.
void AzzeraImmaginiBarra(TFinPrincipale &finestra, int numero);

class LegameMisure : public QObject {
    Q_OBJECT
public:
    explicit LegameMisure(TFinPrincipale &finestra);

    StatoMisure &Misure() { return misure_; }

    // The measurement commands of the states 4000, 4006, 4007, 4010, 4011.
    void AvviaMisura(int stato);
    // The area-input methods 0 to 3; the inside point asks for the walls layer first.
    void ImpostaMetodo(int metodo);
    // The area of a horizontal-structure survey (state 7002), entered by the area-input method.
    void AvviaAreaRilievo();
    // Called when that area is complete, with its head (-1 when none was drawn).
    std::function<void(int testa)> FineAreaRilievo;

    // The data window of a measure: answers 1 when confirmed, 0 when cancelled. Without one the
    // measure counts as cancelled.
    std::function<int(const RichiestaDatiMisura &)> FinestraDati;
    // The walls-layer picker: the index chosen, -1 when cancelled; by default "Seleziona layer".
    std::function<int(const QString &richiesta)> ScegliLayerMuri;

    QAction *PulsanteMisura(int stato) const;
    QAction *PulsanteMetodo(int metodo) const;

private:
    int clic(Bersaglio *b, int x, int y, int pulsante);
    int clicArea(Bersaglio *b, int stato, int x, int y, int pulsante);
    int clicMuri(Bersaglio *b, int stato, int x, int y, int pulsante);
    // The outline picked in mode 2: a polyline copied as an area; false when nothing counts.
    bool areaDaSelezione(bool &circolare);
    // Waits for the data window with the measurement tables at a point to come back to.
    void apriFinestraDati(RichiestaDatiMisura richiesta);
    Punto3D punto(int x, int y);
    void avviaContorno(InputContorno input, int stato);

    TFinPrincipale &finestra_;
    StatoMisure misure_;
    PuntiMediMisura puntiMedi_;
    std::vector<std::pair<int, QAction *>> pulsantiMisura_, pulsantiMetodo_;
};

}  // namespace cad
