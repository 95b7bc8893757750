#pragma once
// The text-style windows: the list "Stile Del Testo", in which a style is picked and styles are
// added or modified, and its dialog "Nuovo/Modifica Stile" (name, font, height, width factor, and
// the loading of more stroke fonts). Styles added or modified stay in the drawing's list also
// when the list is then cancelled.

#include "cad/geometry/contesto_disegno.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace cad {

class TFinNuovoModificaStile : public QDialog {
    Q_OBJECT
public:
    explicit TFinNuovoModificaStile(ContestoDisegno &ctx, QWidget *parent = nullptr);

    int Tag = -1;  // -1 a new style, else the index of the style modified

    void Prepara(int tag);  // fills the boxes for a new style or for the style of the tag
    void FormShow();
    void ElencoFontiVettoClick(int riga);
    void ElencoFontiWinClick(int riga);
    void CaricaButtonClick();
    bool AltezzaExit();
    bool LarghezzaExit();
    void OkButtonClick();
    // The style as the boxes give it, once Ok was accepted.
    InfoStile Stile() const;

    QLineEdit *NomeStile, *Altezza, *Larghezza;
    QGroupBox *Gruppo1;
    QListWidget *ElencoFontiVetto, *ElencoFontiWin;
    QPushButton *CaricaButton, *OkButton, *AnnullaButton;

private:
    void riempiVettoriali();
    ContestoDisegno &ctx_;
};

class TFinImpostaStileFonte : public QDialog {
    Q_OBJECT
public:
    TFinImpostaStileFonte(ContestoDisegno &ctx, TFinNuovoModificaStile &dialogo, QWidget *parent = nullptr);

    int Tag = 0;  // the style selected, in and out

    void FormShow();
    void ElencoStiliClick(int riga);
    void AggiungiButtonClick();
    void ModificaButtonClick();

    QLabel *Intestazione, *StileCorrente;
    QListWidget *ElencoStili;
    QPushButton *AggiungiButton, *ModificaButton, *OkButton, *AnnullaButton;

private:
    ContestoDisegno &ctx_;
    TFinNuovoModificaStile &dialogo_;
};

// Shows the pair on the style `stile`; the chosen style, or nothing when cancelled.
std::optional<int> ScegliStileTesto(ContestoDisegno &ctx, int stile, QWidget *parent = nullptr);

}  // namespace cad
