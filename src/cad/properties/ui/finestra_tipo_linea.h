#pragma once
// The line-type window "Tipo Linea": the loaded line types, the one chosen ("Da Layer" for by
// layer), the scale factor and the loading of another line-type file. It serves command 502 and
// the layer window's "Tipo Linea".

#include "cad/geometry/contesto_disegno.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace cad {

class TFinTipoLinea : public QDialog {
    Q_OBJECT
public:
    explicit TFinTipoLinea(ContestoDisegno &ctx, QWidget *parent = nullptr);

    int Tag = -1;  // the line type chosen, -1 by layer

    void FormShow();
    void ElencoTipoLineaClick(int riga);
    void DaLayerButtonClick();
    void CaricaButtonClick();
    void OkButtonClick();
    // The scale typed, once Ok accepted it.
    double FattoreAccettato() const { return fattore_; }

    // The window's line-type box after a file was loaded.
    std::function<void()> AggiornaElencoTipiLinea;

    QLabel *Intestazione, *TipoLineaSelezionato;
    QListWidget *ElencoTipoLinea;
    QLineEdit *Fattore;
    QPushButton *OkButton, *AnnullaButton, *DaLayerButton, *CaricaButton;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void riempi();
    ContestoDisegno &ctx_;
    double fattore_ = 1;
};

}  // namespace cad
