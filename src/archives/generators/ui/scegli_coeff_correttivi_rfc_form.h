#pragma once
// The dialog " Coefficienti di correzione - UNI 11300-3 Appendici C e D": page by page, the
// correction coefficients η2 to η7 of the cooling machine of a zone or of the plant, and the
// two temperatures of η1, chosen in the row they belong to; closing writes their product.

#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QLabel;
class QStackedWidget;
namespace ui {
class DbCheckBox;
class DbComboBox;
class DbLineEdit;
}

class TScegliCoeffCorrettiviRFCForm : public QDialog {
    Q_OBJECT
public:
    explicit TScegliCoeffCorrettiviRFCForm(QWidget *parent = nullptr);

    int nTipoMacchinaRFC = 0;
    int nIdZona = -1;
    QString cArchivioPath;
    QString cTableName;
    int nIDImpianto = 0;
    bool lPremutoAnnulla = false;

    db::Table DBISAMTableEDIFICIO;  // the row edited
    QStackedWidget *PageControl;
    QHash<QString, QWidget *> liste;  // each coefficient list's row, by the list's name
    QHash<QString, ui::DbComboBox *> combo;
    QLabel *cxLabelTIN, *cxLabelTOUT;
    ui::DbLineEdit *cxDBTextEditTIN, *cxDBTextEditTOUT;
    QWidget *rigaTIN;
    ui::DbCheckBox *cxDBCheckBoxETA4Valvola;
    QPushButton *ButtonAVANTI, *ButtonINDIETRO, *ButtonANNULLA;

    // False (with the user told) when the row is not there.
    bool ApriRiga();
    void FormShow();
    void ButtonAVANTIClick();
    void ButtonINDIETROClick();
    void ButtonANNULLAClick();
    void cxDBCheckBoxETA4ValvolaClick();
    int PaginaCorrente() const;  // η number 1 … 7

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;  // Escape is "Annulla"

private:
    void AggiornaPulsanti();
    void FormClose();
    ui::DataSource DataSourceEDIFICIO;
    QList<QLabel *> titoli_;
    bool mostrato_ = false, daTitolo_ = false, chiuso_ = false;
};

// Opens the dialog on the row of the zone `nIdZona` (or, with -1, of the plant `nIDImpianto`)
// of the table `cTableName` (EDIFICIO when empty) in the folder, or on the guided
// composition's row with "MEMORY". The effects are in the row: nothing is returned.
void ApriScegliCoeffCorrettiviRFC(int nTipoMacchinaRFC, int nIdZona, const QString &cArchivioPath,
                                  const QString &cTableName, int nIDImpianto);
