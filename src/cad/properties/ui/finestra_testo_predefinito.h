#pragma once
// The tool window "Inserisci testo" of the predefined texts: the titles of "Qvr_Tito.txt", the
// scale and the height on paper, the current text style. A double click on a title prepares it
// and starts its placing; the window stays open beside the drawing.

#include "cad/properties/testi_predefiniti.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QToolButton;

namespace cad {

class TFinTestoPredefinito : public QDialog {
    Q_OBJECT
public:
    // `preparato`: where a double click leaves the text and its height (kept by the drawing window).
    TFinTestoPredefinito(ContestoDisegno &ctx, const QString &fileTitoli, TestoPredefinitoPreparatoDati &preparato,
                         QWidget *parent = nullptr);

    void FormShow();
    void Carica();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BStileClick();
    bool SalvaTestiPredefiniti();
    // False when the height is not a number (the message shown, the field selected).
    bool ListaTestiDblClick();
    QStringList Titoli() const;

    std::function<void(int codice)> EseguiComando;  // command 505 for the style
    std::function<void()> AvviaPosizionamento;       // state 13 is on: the command line takes the focus

    QLabel *LStile;
    QButtonGroup *RGScala;
    QLineEdit *EAltezza;
    QCheckBox *CBFattoreScala;
    QListWidget *ListaTesti;
    QToolButton *SpeedButton1, *SpeedButton2;
    QPushButton *BStile;

private:
    void mostraStile();

    ContestoDisegno &ctx_;
    QString file_;
    TestoPredefinitoPreparatoDati &preparato_;
};

}  // namespace cad
