#pragma once
// The multiple-properties window "Proprietà": a "Modifica" box per property enables its value
// control; Ok changes the ticked properties of every selected entity.

#include "cad/properties/proprieta_multiplo.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace cad {

class TFinProprietaMultiplo : public QDialog {
    Q_OBJECT
public:
    TFinProprietaMultiplo(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent = nullptr);

    void FormShow();
    void ColoreBordoButtonClick();
    void ColoreTrattButtonClick();
    // The choice of the ticked boxes (what Ok applies).
    SceltaProprietaMultiplo Scelta() const;
    void OkButtonClick();

    QCheckBox *ModificaLayer, *ModificaColoreBordo, *ModificaTipolinea, *ModificaStile, *ModificaHTesto,
        *ModificaTratteggio, *ModificaColoreTratt, *ModificaCongela, *ModificaBlocco;
    QComboBox *ElencoLayer, *ElencoTipolinea, *ElencoStili, *ElencoTratteggi, *Congelato, *ElencoBlocchi;
    QToolButton *ColoreBordoButton, *ColoreTrattButton;
    QLineEdit *Htesto;
    QCheckBox *TrattNessuno, *TrattPieno;
    QPushButton *OkButton, *AnnullaButton;
    int TagColoreBordo = -1, TagColoreTratt = -1;

private:
    void abilita();
    void glifo(QToolButton *b, std::int64_t tag);

    ContestoDisegno &ctx_;
    StoriaUndo *storia_;
};

}  // namespace cad
