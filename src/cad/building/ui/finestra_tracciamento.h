#pragma once
// The wall tracing window "Tracciamento": the kind of building element traced with the
// polyline command (external walls, walls toward other zones, partitions, dividing walls,
// doors, windows), the layer it goes on and the data each traced side receives as attribute
// lines (structure, height, bordering zone, door and window codes with parapet, roller-shutter
// box and thermal bridge), with "Annulla ultimo", "Chiudi muro" and "Esci".

#include "cad/building/ui/selezione_strutture.h"
#include "cad/commands/comandi_disegno.h"

#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace cad {

// What the window asks of the drawing window.
struct ServiziTracciamento {
    // Runs a step of the drawing commands on the canvas (a null target without one).
    std::function<void(const std::function<void(Bersaglio *)> &)> Passo;
    std::function<void()> Rigenera;            // full regeneration
    std::function<void()> AggiornaElencoLayer; // the layer list shows the current layer
    std::function<void()> FocusComando;        // the command line gets the focus
    std::function<void()> ModalitaModificaVani;  // the rooms window, when open, to its editing mode
    std::function<CartelleStrutture()> Cartelle; // the project work folder and the archive root
};

class TFinGestMuri : public QWidget {
    Q_OBJECT
public:
    TFinGestMuri(ContestoDisegno &ctx, ComandiDisegno &comandi, ServiziTracciamento servizi, QWidget *parent = nullptr);
    ~TFinGestMuri() override;

    // Opens the window in a mode 1 to 6 (4: hidden, dividing walls).
    void ApriTracciamentoMuri(int modo);
    // The kind buttons' shared click: the next ID recomputed, the kind chosen.
    void SBMuroExtClick(QToolButton *sender);
    void AggFin();
    void ScegliTipoElemento(int tipo);
    void ScriviAttributiUltimoLato();
    void BtAnnullaUltimoClick();
    void BtChiudiMuroClick();
    // The ellipsis of a code row, by its picker kind (0 walls, 1 windows, 3 doors, 4 parapets,
    // 5 boxes, 6 thermal bridges).
    void cxButtonEditSTRUTTURAPropertiesButtonClick(int tipoScelta);
    // The DEL buttons: 4 parapet, 5 box, 6 thermal bridge.
    void cxButtonEditPONTETERMICODELPropertiesButtonClick(int tipoScelta);

    // The kind buttons, tags 0 to 5.
    std::array<QToolButton *, 6> PulsantiTipo{};
    QToolButton *SBMuroExt = nullptr, *SBMuroVano = nullptr, *SBMuroTram = nullptr, *SBMuroDivi = nullptr,
                *SBPorta = nullptr, *SBFinestra = nullptr;
    QPushButton *BtChiudiMuro = nullptr, *BtAnnullaUltimo = nullptr, *BtEsci = nullptr;
    QStackedWidget *PageControlTRACCIAMENTO = nullptr;
    QWidget *TabSheetMURI = nullptr, *TabSheetPORTA = nullptr, *TabSheetINFISSI = nullptr;
    QLineEdit *cxTextEditCODICESTRUTTURA = nullptr, *cxButtonEditSTRUTTURA = nullptr, *cxSpinEditALTEZZAMURI = nullptr;
    QLineEdit *cxTextEditCODICEPORTA = nullptr, *cxButtonEditPORTA = nullptr, *cxSpinEditALTEZZAPORTA = nullptr;
    QLineEdit *cxTextEditCODICEINFISSO = nullptr, *cxButtonEditINFISSO = nullptr, *cxSpinEditALTEZZAINFISSO = nullptr;
    QLineEdit *cxTextEditCODICEPARAPETTO = nullptr, *cxButtonEditPARAPETTO = nullptr, *cxSpinEditALTEZZAPARAPETTO = nullptr;
    QLineEdit *cxTextEditCODICECASSONETTO = nullptr, *cxButtonEditCASSONETTO = nullptr,
              *cxSpinEditALTEZZACASSONETTO = nullptr;
    QLineEdit *cxTextEditCODICEPONTETERMICO = nullptr, *cxButtonEditPONTETERMICO = nullptr;
    QLabel *LabelPanelVelCONFINE = nullptr;
    QComboBox *cxImageComboBoxCONFINE = nullptr;
    // The ellipsis and DEL buttons by picker kind.
    std::array<QToolButton *, 7> PulsantiScelta{};
    std::array<QToolButton *, 7> PulsantiCancella{};

    // The last structure chosen for kinds 0, 1 and 2: code, tab, description.
    QString cCodStrMuroExt, cCodStrMuroVan, cCodStrMuroTra;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void costruisci();
    void FormShow();
    void riempiZone();
    int zonaScelta() const;
    void rieseguiPulsanteMuri();
    void fineTracciamento();
    void passo(const std::function<void(Bersaglio *)> &azione);

    ContestoDisegno &ctx_;
    ComandiDisegno &comandi_;
    ServiziTracciamento servizi_;
    bool zoneLette_ = false;
};

}  // namespace cad
