#pragma once
// The dialog of the drawing check "Controllo entità": the kind of check (four presets) and, for
// the custom one, the eight options.

#include "cad/files/controlla_entita.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace cad {

class TFinTipoControllo : public QDialog {
    Q_OBJECT
public:
    explicit TFinTipoControllo(QWidget *parent = nullptr);

    void FormShow();
    // Sets the options of the chosen preset; only the custom one lets them be changed.
    void TipoClick();
    // The states of the eight check boxes.
    OpzioniControllo Opzioni() const;

    QGroupBox *TipoGruppo;
    std::array<QRadioButton *, 4> Tipo;
    QButtonGroup *TipoScelta;
    QPushButton *OkButton, *AnnullaButton;
    QGroupBox *CorrezPers;
    QCheckBox *Poly2Vert, *Linea2Vert, *CerchioRaggio0, *ArcoAmpiezza0, *TestoAltezza0, *TestoVuoto, *BloccoScala,
        *RigeneraGestori;

protected:
    void showEvent(QShowEvent *e) override;
};

}  // namespace cad
