#pragma once
// The layer window "Layer" (command 500): the rows of the layers in a fixed-pitch list with
// multiple selection, the buttons that change rows, and Ok, which rebuilds the drawing's layers
// from the rows. Beside it the purge window "Elimina layer vuoti" and the freeze-by-kind window.

#include "cad/properties/congelamento.h"
#include "cad/properties/righe_layer.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace cad {

class TFinTipoLinea;

class TFinImpostaLayer : public QDialog {
    Q_OBJECT
public:
    TFinImpostaLayer(ContestoDisegno &ctx, StoriaUndo *storia, TFinTipoLinea *tipoLinea, QWidget *parent = nullptr);

    // The rows as the list shows them (the window's tag is Righe.Corrente).
    RigheLayer Righe;

    void FormShow();
    void NuovoButtonClick();
    void CorrenteButtonClick();
    void InvertiStatoButtonClick();
    void CongelaButtonClick();
    void ScongelaButtonClick();
    void ColoreButtonClick();
    void TipoLineaButtonClick();
    void RinominaButtonClick();
    void SelezTuttoButtonClick();
    void DeselezTuttoButtonClick();
    void InvertiSelezButtonClick();
    void OkButtonClick();

    // Selects the rows (the last one focused), as a user would in the list.
    void SelezionaRighe(std::initializer_list<int> righe);

    // The window's layer box after Ok, and the regeneration.
    std::function<void()> AggiornaElencoLayer;
    std::function<void()> Rigenera;

    QLabel *Intestazione, *LayerCorrente;
    QListWidget *ElencoLayer;
    QLineEdit *NomeLayer;
    QCheckBox *RigenDis;
    QPushButton *NuovoButton, *CorrenteButton, *InvertiStatoButton, *CongelaButton, *ScongelaButton, *ColoreButton,
        *TipoLineaButton, *RinominaButton, *SelezTuttoButton, *DeselezTuttoButton, *InvertiSelezButton, *OkButton,
        *AnnullaButton;

private:
    void leggiSelezione();
    void mostraRighe();
    void mostraCorrente();

    ContestoDisegno &ctx_;
    StoriaUndo *storia_;
    TFinTipoLinea *tipoLinea_;
};

// "Elimina layer vuoti": the names of the empty layers; "Elimina" gives the selected ones.
class TFinEliminaLayer : public QDialog {
    Q_OBJECT
public:
    explicit TFinEliminaLayer(const QStringList &vuoti, QWidget *parent = nullptr);
    QStringList Scelti() const;
    QListWidget *Elenco;
    QPushButton *EliminaButton, *ChiudiButton, *SelezionaTuttoButton, *DeselezionaTuttoButton;
};

// "Congela/Scongela": twelve kinds, "Tutti", "Congela", "Scongela", "Annulla".
class TFinCongelaScongela : public QDialog {
    Q_OBJECT
public:
    explicit TFinCongelaScongela(QWidget *parent = nullptr);
    TipiCongelamento Spunte() const;
    void SelTuttoButtonClick();

    // The result after the window closed: which button closed it.
    enum class Esito { Annulla, Congela, Scongela };
    Esito Scelta = Esito::Annulla;

    QCheckBox *Punti, *Linee, *PoliAperte, *PoliChiuse, *Cerchi, *Archi, *Testi, *Tratteggi, *Aree, *Facce3D, *Blocchi,
        *Ellissi;
    QPushButton *SelTuttoButton, *CongelaButton, *ScongelaButton, *AnnullaButton;
};

}  // namespace cad
