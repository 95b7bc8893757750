#pragma once
// Binds the selection step, the live snap marker and the click snap to the drawing window: the
// mouse and the command line's keys go to them in the states that select, the rubber band and
// the marker are painted on a transparent layer over the canvas, and the grid index of the
// entities is rebuilt after every change of the drawing.

#include "cad/selection/indice_spaziale.h"
#include "cad/selection/osnap.h"
#include "cad/selection/passo_selezione.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

namespace ui {
class Hourglass;
}

namespace cad {

class TFinPrincipale;
class TelaEvidenziazione;
class TelaCanvas;

class SelezioneFinestra : public QObject {
    Q_OBJECT
public:
    explicit SelezioneFinestra(TFinPrincipale &finestra);
    ~SelezioneFinestra() override;

    // The drawing changed: the index is built again before the next search.
    void DisegnoCambiato();
    // The canvas the highlight of new picks goes to (none: the next redraw shows them).
    void ImpostaTela(TelaEvidenziazione *tela);
    // The live snap marker goes once no command runs that takes points.
    void CancellaMarcatoreSeFermo();
    bool MarcatoreVisibile() const;
    // The snap of a clicked point for the running command (`punti` given so far).
    bool CercaPuntoOsnap(int punti, double &e, double &n, double &q, double ce, double cn);

    // What a command's own pick selects with, the index brought up to date with the drawing first.
    const ServiziSelezione &ServiziAggiornati();

    PassoSelezione &Passo() { return *passo_; }
    MotoreOsnap &Osnap() { return *osnap_; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    class Sovrapposizione;
    void aggiornaIndice();
    void marcatoreSottoCursore(double est, double nord);

    TFinPrincipale &finestra_;
    IndiceSpaziale indice_;
    ServiziSelezione servizi_;
    std::unique_ptr<PassoSelezione> passo_;
    std::unique_ptr<MotoreOsnap> osnap_;
    std::unique_ptr<TelaCanvas> tela_;  // the highlight of new picks on the drawing canvas
    QPointer<Sovrapposizione> strato_;
    bool soloSelezione_ = false;
    // Where the press that opened a window was: a release far enough from it closes the window.
    std::optional<QPoint> inizioTrascinamento_;
    std::unique_ptr<ui::Hourglass> clessidra_;
};

}  // namespace cad
