#pragma once
// The value picker "Selezione valore": the default values of one table of the standards
// (the lists of valori_default.h) in a drop-down list; the caller writes the chosen row's
// value into its field.

#include "archives/generators/valori_default.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TScegliValoreForm : public QDialog {
    Q_OBJECT
public:
    explicit TScegliValoreForm(QWidget *parent = nullptr);

    int nTipo = 0;
    double nResult = 0;    // in: the caller's value; out: the chosen row's value
    bool lAvanti = false;  // a step of a sequence of lists: the OK button reads "&Avanti"
    int nIndice = -1;      // in: the row to select (0-based); out: the row chosen
    bool lOk = false;      // closed by "&OK" / "&Avanti"

    QLabel *cxLabelCAPTION, *cxLabel5;
    QComboBox *cxImageComboBox1;
    QPushButton *OkButton, *AnnullaButton;

    void FormShow();
    void OkButtonClick();
    void AnnullaButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;  // Escape and the close box are "Annulla"

private:
    bool mostrato_ = false;
};

// Opens the picker on list `nTipo` with row `nIndice` selected and returns what the user did
// (SceltaValore): after "Annulla" the value and row it was given.
SceltaValore ApriScegliValore(int nIndice, int nTipo, bool lAvanti, double nValoreAttuale);
