#pragma once
// The element inspector "Ispettore elementi": a tool window over the drawing that lists the data
// of one room as properties and values; the description and the height are typed, the floor and
// ceiling structures come from the structure picker, the boundaries from the project's zones.
// Every change goes at once into the attribute lines of the selected room polyline.

#include "cad/building/ispettore_vano.h"
#include "cad/building/ui/selezione_strutture.h"

#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QTableWidget;

namespace cad {

class TFinMuriObjInsp : public QWidget {
    Q_OBJECT
public:
    TFinMuriObjInsp(ContestoDisegno &ctx, std::function<CartelleStrutture()> cartelle, QWidget *parent = nullptr);
    ~TFinMuriObjInsp() override;

    // Shows the window and fills the rows of the room (its pick list of boundaries read again).
    void MostraElementoIspettore(const Mur_Entita &vano);
    void MostraIspettore();

    // The rows as the list holds them.
    std::vector<RigaIspettore> Righe() const;
    // A value typed into a row, as its editor commits it.
    void ValoreDigitato(int riga, const QString &testo);
    // The write-back of every change of the rows once they are filled.
    void VLEDatiStringsChange();
    // The ellipsis of a structure row: the picker of floors; the code goes to "Struttura inf."
    // when that row is the current one, else to "Struttura sup.".
    void VLEDatiEditButtonClick();
    QString VLEDatiGetEditText(int riga, const QString &testo) const;
    void PopupMenuANNULLAVALOREPopup();
    void Annullavalore1Click();
    void BtChiudiClick();
    // Another drawing was opened: no room shown, the window hidden.
    void DisegnoCambiato();

    QStringList VociConfine;  // the boundary pick list of the last filling

    QTableWidget *VLEDati = nullptr;
    QMenu *PopupMenuANNULLAVALORE = nullptr;
    QAction *Annullavalore1 = nullptr;
    QWidget *PnObjI = nullptr;
    QPushButton *BtChiudi = nullptr;

    // The drawing after "Nascondi" cleared the selection.
    std::function<void()> Rigenera;

private:
    void impostaValore(int riga, const QString &valore);

    ContestoDisegno &ctx_;
    std::function<CartelleStrutture()> cartelle_;
    bool riempimento_ = false;
};

}  // namespace cad
