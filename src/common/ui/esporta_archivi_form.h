#pragma once
// The export of chosen archives of an archive folder into a package ".QVK" for another
// installation.

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TEsportaArchiviForm : public QDialog {
    Q_OBJECT
public:
    explicit TEsportaArchiviForm(QWidget *parent = nullptr);

    QLineEdit *cxButtonEditPATH = nullptr;
    QCheckBox *cxCheckBoxGENERATORI = nullptr;
    QCheckBox *cxCheckBoxINFISSI = nullptr;
    QCheckBox *cxCheckBoxSTRUTTUREV = nullptr;
    QCheckBox *cxCheckBoxSTRUTTUREH = nullptr;
    QCheckBox *cxCheckBoxPONTITERMICI = nullptr;
    QCheckBox *cxCheckBoxMURATURE = nullptr;
    QCheckBox *cxCheckBoxSOLAI = nullptr;
    QCheckBox *cxCheckBoxMATERIALI = nullptr;
    QPushButton *ButtonESPORTA = nullptr;
    QPushButton *ButtonANNULLA = nullptr;

    // The package file chosen (the save dialog, asking before overwriting); empty: cancelled.
    std::function<QString(QWidget *parent, const QString &cartellaIniziale)> sceltaPacchetto;
    // A folder chosen from `iniziale` (the folder browser); empty: cancelled.
    std::function<QString(QWidget *parent, const QString &iniziale)> sceltaCartella;

    void cxButtonEditPATHPropertiesButtonClick();
    void ButtonESPORTAClick();
};

void ApriEsportaArchivi(QWidget *parent = nullptr);
