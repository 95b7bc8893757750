#pragma once
// The dialogs "Nuovo generatore" and "Nuovo servizio di trasporto": a short description, a
// kind and, for a generator, the services it gives. They write nothing into the project;
// their callers create the rows.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class Pratica;

class TNuovoGeneratoreForm : public QDialog {
    Q_OBJECT
public:
    explicit TNuovoGeneratoreForm(QWidget *parent = nullptr);

    Pratica *fPraticaForm = nullptr;  // the project (or the measure's copy) whose hot water it reads
    QString cDescriBreve, cTipoGeneratore;
    bool lRSC = false, lACS = false, lRFC = false;
    bool lResult = false;
    bool lFromPopUpMenu = false;           // the tree menu adds solar and photovoltaic by itself
    bool lACSdiZona = false;               // hot water made by local generators in each zone
    bool lInterventiMigliorativi = false;  // for an improvement measure: the services are fixed

    QLineEdit *cxTextEditDESCRIZIONE = nullptr;
    QComboBox *cxComboBoxTIPOLOGIA = nullptr;
    QCheckBox *cxCheckBoxRSC = nullptr, *cxCheckBoxACS = nullptr, *cxCheckBoxRFC = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    void FormShow();
    void cxComboBoxTIPOLOGIAChange();
    void ButtonOKClick();
    void ButtonANNULLAClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;
};

class TNuovoTrasportoForm : public QDialog {
    Q_OBJECT
public:
    explicit TNuovoTrasportoForm(QWidget *parent = nullptr);

    QString cDescrizione, cTipoTrasporto;
    bool lResult = false;

    QLineEdit *cxTextEditDESCRIZIONE = nullptr;
    QComboBox *cxComboBoxTIPOLOGIA = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    void FormShow();
    void ButtonOKClick();
    void ButtonANNULLAClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;
};

// True when confirmed; the description, kind and services are given back whatever closed it.
bool MostraNuovoGeneratore(Pratica *pratica, QString &descrizione, QString &tipo, bool &riscaldamento, bool &acs,
                           bool &raffrescamento, bool daMenuAlbero, bool interventiMigliorativi);
bool MostraNuovoTrasporto(QString &descrizione, QString &tipo);
