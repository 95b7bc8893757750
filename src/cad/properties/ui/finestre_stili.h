#pragma once
// The small settings windows: "Stile Punto" (the twenty point display codes and the size in
// pixels or metres), "Unità Di Misura" (angle format, zero direction, sense) and "Stile
// Tratteggio" (the loaded patterns, none or solid, the scale or automatic). Their Ok applies the
// values itself.

#include "cad/draw/passi_undo.h"

#include <QDialog>
#include <map>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace cad {

// The picture of a point display code.
QPixmap ImmagineStilePunto(int codice, int lato = 32);

class TFinStilePunto : public QDialog {
    Q_OBJECT
public:
    TFinStilePunto(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent = nullptr);

    void FormShow();
    void StileClick(int codice);
    void OkButtonClick();
    int StileScelto() const { return scelto_; }

    std::function<void()> Rigenera;

    std::map<int, QToolButton *> Stili;  // Stile0 ... Stile100 by code
    QLabel *StileSelezionato;
    QLineEdit *Dimensione;
    QGroupBox *UnitaMisura;
    QRadioButton *Pixel, *Metri;
    QPushButton *OkButton, *AnnullaButton;

private:
    ContestoDisegno &ctx_;
    StoriaUndo *storia_;
    int scelto_ = 0;
};

class TFinUnitaMisura : public QDialog {
    Q_OBJECT
public:
    TFinUnitaMisura(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent = nullptr);

    void FormShow();
    void OkButtonClick();

    QButtonGroup *Formato, *Direzione, *Senso;
    QPushButton *OkButton, *AnnullaButton;

private:
    ContestoDisegno &ctx_;
    StoriaUndo *storia_;
};

class TFinStileTratteggio : public QDialog {
    Q_OBJECT
public:
    TFinStileTratteggio(ContestoDisegno &ctx, StoriaUndo *storia, QWidget *parent = nullptr);

    void FormShow();
    void ElencoClick(int riga);
    void NessunoButtonClick();
    void PienoButtonClick();
    void ScalaAutoClick();
    void CaricaButtonClick();
    void OkButtonClick();

    QListWidget *Elenco;
    QLabel *Selezionato;
    QLineEdit *Scala;
    QCheckBox *ScalaAuto;
    QPushButton *OkButton, *AnnullaButton, *NessunoButton, *PienoButton, *CaricaButton;

private:
    void riempi();
    ContestoDisegno &ctx_;
    StoriaUndo *storia_;
};

}  // namespace cad
