#pragma once
// The dialog "Nuova voce": what kind of item to add below the selected node of the project
// tree (a zone, served or not, a room, a dispersing element, a new composite wall or floor).
// It creates nothing: it gives a kind code and, for a zone, the name typed.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class TNewVoceForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewVoceForm(QWidget *parent = nullptr);

    qint8 nTipoSelezionato = -1;  // the entry chosen; the result code after OK
    int nAbilita = 0;             // 1 a node neither zone nor room, 2 a zone, 3 a room
    QString cNomeCodice;          // in: the caller's name; out: the new item's name

    // The entries 1 to 5: their labels and images.
    QLabel *Etichetta[5] = {};
    QLabel *Immagine[5] = {};
    QLineEdit *cxTextEditDESCRIZIONEZONA = nullptr;
    QCheckBox *cxCheckBoxZONANONSERVITA = nullptr;
    QComboBox *cxImageComboBoxTIPOELEMENTO = nullptr;
    QStackedWidget *PageControlVOCI = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    void FormShow();
    void Seleziona(int voce);  // a click on the label or image of the entry (1 to 5)
    void ButtonOKClick();
    void ButtonANNULLAClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;  // Esc and the close box are "Annulla"
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
};

// Asks the kind of the new item; -1 when nothing is chosen, the name then unchanged.
int MostraNuovaVoce(int abilita, QString &nome);
