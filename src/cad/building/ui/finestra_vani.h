#pragma once
// The rooms window "Vani": the rooms found from the traced walls with their area, perimeter,
// walls, doors and windows, the totals, the preview and the creation of the rooms, and the
// switch of the drawing between editing mode (elements visible) and measurement mode (rooms
// visible). A double click on a room highlights it and opens it in the element inspector.

#include "cad/building/rilevamento_vani.h"
#include "cad/building/ui/ispettore_elementi.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

namespace cad {

class TelaEvidenziazione;

// What the window asks of the drawing window.
struct ServiziVani {
    std::function<void()> Rigenera;             // full regeneration
    std::function<void()> AggiornaElencoLayer;  // the layer list shows the layers again
    std::function<void()> NascondiTracciamento; // measurement mode hides the tracing window
    std::function<void()> Sincronizza;          // "Sincronizza pratica"; none: not in this release
    std::function<bool(const QString &file)> ApriEditor;  // a text file in the text editor
    std::function<CartelleStrutture()> Cartelle;          // the project work folder and the archive root
    std::function<TelaEvidenziazione *()> Tela;           // where a picked room is drawn highlighted
};

class TFinGestVani : public QWidget {
    Q_OBJECT
public:
    TFinGestVani(ContestoDisegno &ctx, GestioneVani &vani, ServiziVani servizi, QWidget *parent = nullptr);
    ~TFinGestVani() override;

    // Shows the window unless `nascondi` or it is already visible.
    void MostraElencoVani(bool nascondi);
    // The detection into the list and the totals.
    void RilevaVani(bool crea, bool nascondi);
    TFinMuriObjInsp &Ispettore();
    // Another drawing was opened: the list, the totals and the inspector emptied.
    void DisegnoCambiato();
    bool IspettoreAperto() const { return !ispettore_.isNull(); }

    void AggFin();
    void BtChiudiClick();
    void ButtonCREAVANIClick();
    void BtCalcolaVaniClick();
    void SBModeInsertClick();
    void SBModeModificaClick();
    void SgVaniDblClick(int riga);
    // The room outline of the identity highlighted in the drawing (the previous highlight
    // removed; 0 or an identity of no room removes it only), optionally shown in the inspector.
    void EvidenziaVanoPerID(int id, bool ispettore);
    void Button2Click();
    void CBSelObjModeChange(int indice);
    void ButtonSINCRONIZZAQVNClick();

    RisultatoVani Risultato;  // of the last detection

    QTableWidget *SgVani = nullptr;
    QLineEdit *LbAreaTot = nullptr;
    QLabel *LbNord = nullptr;  // shown when the drawing has no north symbol
    QPushButton *BtChiudi = nullptr, *BtCalcolaVani = nullptr;
    QToolButton *SBModeInsert = nullptr, *SBModeModifica = nullptr;
    QWidget *GruppoNascosto = nullptr;
    QPushButton *ButtonCREAVANI = nullptr, *ButtonSINCRONIZZAQVN = nullptr, *Button2 = nullptr,
                *ExCbSelectMode = nullptr;
    QComboBox *CBSelObjMode = nullptr, *CBPrecisione = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void costruisci();
    void FormShow();
    void ImpostaLayerElementi(bool computo);
    int idRiga(int riga) const;
    void mostraTotali();

    ContestoDisegno &ctx_;
    GestioneVani &vani_;
    ServiziVani servizi_;
    QPointer<TFinMuriObjInsp> ispettore_;
};

}  // namespace cad
