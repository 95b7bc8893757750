#pragma once
// Binds the rooms to the drawing window: the buttons "Riconoscimento vani" and "Sincronizza
// pratica" (with the export into the project), the rooms window and
// its element inspector, and the click with no command running by the rooms window's selection
// mode (0 the ordinary selection, 1 the pick of doors and windows, 2 nothing).

#include "cad/building/rilevamento_vani.h"

#include <QObject>
#include <QPointer>

namespace cad {

class TFinPrincipale;
class TFinGestVani;

class LegameVani : public QObject {
    Q_OBJECT
public:
    explicit LegameVani(TFinPrincipale &finestra);
    ~LegameVani() override;

    GestioneVani &Vani() { return vani_; }
    // The rooms window, made (hidden) on first use.
    TFinGestVani &FinestraVani();
    bool FinestraVaniAperta() const { return !finestraVani_.isNull(); }

    // "Riconoscimento vani": the polyline input ended, the window shown, the rooms created.
    void RiconoscimentoVani();
    // The rooms window, when made, to its editing mode.
    void ModalitaModifica();
    // "Sincronizza pratica": the polyline input ended, the plan's rows of the project rewritten
    // from the drawing, then the export window; a drawing that is no plan of the open project is
    // refused with a message.
    void SincronizzaPratica();
    // Another drawing was opened: the rooms of the previous one forgotten, in the window too.
    void DisegnoAperto();
    // The click of the element pick at the canvas point; true when it was taken.
    bool ClicSelezioneElementi(int x, int y);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TFinPrincipale &finestra_;
    GestioneVani vani_;
    QPointer<TFinGestVani> finestraVani_;
};

}  // namespace cad
