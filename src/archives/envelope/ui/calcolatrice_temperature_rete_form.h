#pragma once
// The calculator " Calcolatrice temperature e portate": one temperature or flow of a heating
// circuit around a mixing or diverting valve from the others, on the TEMPERATURERETE row of a
// pipe run, returned as the run's water temperature.

#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>
#include <QHash>
#include <QVariantList>

class QAction;
class QPushButton;
namespace ui {
class DbComboBox;
class DbLineEdit;
class PageStack;
}

class TCalcolatriceTemperatureReteForm : public QDialog {
    Q_OBJECT
public:
    explicit TCalcolatriceTemperatureReteForm(QWidget *parent = nullptr);
    ~TCalcolatriceTemperatureReteForm() override;

    double nResult = -1;
    int nTipo = 3;  // the page shown first: 0 choice, 1 fixed, 2 monthly, 3 mixing, 4 diverting
    qint64 nIDUnicoTubazioni = -1;
    QString cArchivioPath;  // the project's work folder

    db::Table DBISAMTableTEMPERATURERETE;
    ui::PageStack *PageControl = nullptr;
    ui::DbComboBox *cxDBImageComboBoxTIPOCALCOLO = nullptr;
    ui::DbComboBox *cxImageComboBoxTIPOMISCELATRICE = nullptr, *cxImageComboBoxTIPODEVIATRICE = nullptr;
    // The circuit's fields on each valve page, by field name.
    QHash<QString, ui::DbLineEdit *> CampiMiscelatrice, CampiDeviatrice;
    QPushButton *OkButton = nullptr, *AnnullaButton = nullptr;

    void FormShow();
    void OkButtonClick();
    void AnnullaButtonClick();
    void DBISAMTableTIPOCALCOLOChange();
    void cxImageComboBoxTIPOMISCELATRICEPropertiesChange();
    void RicalcolaValvola();
    void AggiornaCampiValvola();
    void AgganciaEventiValvola(bool aggancia);

    void reject() override;  // Escape and the close box are "Annulla"

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *CreaPaginaValvola(bool miscelatrice);
    QHash<QString, QAction *> pulsanti_;  // the ellipsis of each input field, page by page
    ui::DataSource ds_{&DBISAMTableTEMPERATURERETE};
    bool mostrato_ = false;
    bool rigaNuova_ = false;     // the row was added at this opening
    QVariantList valoriIniziali_;  // of a row found: what "Annulla" puts back
};

// The value after OK (T_ANNUALE of the run's row); -1 after "Annulla" or the close box.
double ApriCalcolatriceTemperatureRete(qint64 idTubazione, int primaPagina, const QString &cartellaLavoro);
