#pragma once
// The distribution efficiency dialog of a heating or hot-water plant: by the design method
// (UNI/TS 11300-2:2014 Appendix A) the pipe runs of the network, by the tables method
// (prospetti 21 to 24) the tabulated efficiency of the plant row.

#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>
#include <functional>

class Pratica;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
namespace ui {
class DbCheckBox;
class DbComboBox;
class DbGrid;
class DbLineEdit;
class PageStack;
class PopupMenu;
}

// What the dialog asks of the generator dialogs, which the program provides.
struct ServiziEtaD {
    // The default-value picker on the standards' table `tipo`, from the value given; false
    // when it was cancelled (the value then stays).
    std::function<bool(int tipo, double &valore)> scegliValore;
    // The pipe data dialog on the current run: the new transmittance, or the one passed in.
    std::function<double(db::Table &tubazioni, const QString &cartellaLavoro, double uAttuale)> uTubazione;
};

class TCalcolaEtaDForm : public QDialog {
    Q_OBJECT
public:
    TCalcolaEtaDForm(Pratica &pratica, ServiziEtaD servizi, QWidget *parent = nullptr);
    ~TCalcolaEtaDForm() override;

    Pratica &fPraticaForm;
    double nTipo = 1;  // 1 design, 2 tables
    double nResult = -1;
    double nEtaD = 0;
    bool lACS = false;
    qint64 nIDZona = -1, nIDGeneratore = -1, nIDImpianto = -1;

    db::Table DBISAMTableTUBAZIONI;
    ui::PageStack *PageControl = nullptr;            // 0 design, 1 tables
    QStackedWidget *PageControlRETE = nullptr;       // 0 heating, 1 hot water
    ui::DbGrid *cxGridTUBAZIONI = nullptr;
    ui::PopupMenu *PopupMenuTUBAZIONI = nullptr;
    QAction *Inseriscitubazione1 = nullptr, *Eliminastruttura1 = nullptr, *Duplicastruttura1 = nullptr;
    QWidget *PanelDETTAGLIO = nullptr;
    ui::DbComboBox *cxDBImageComboBox2 = nullptr;  // location
    ui::DbComboBox *cxDBImageComboBoxZONA = nullptr, *cxDBImageComboBoxZONARECUPERO = nullptr;
    ui::DbLineEdit *cxDBButtonEditTRASMITTANZA = nullptr, *cxDBTextEditSPESSOREMURO = nullptr,
                   *cxDBTextEditUINTERNO = nullptr, *cxDBTextEditUESTERNO = nullptr;
    QAction *PulsanteTRASMITTANZA = nullptr;
    QLabel *cxLabelTRASMITTANZA = nullptr, *cxLabelSPESSOREMURO = nullptr, *cxLabelZONA = nullptr,
           *cxLabelZONARECUPERO = nullptr, *cxLabelUINTERNO = nullptr, *cxLabelUESTERNO = nullptr;
    ui::DbCheckBox *cxDBCheckBoxPERDITARECUPERABILE = nullptr, *cxDBCheckBoxTERMINALI = nullptr,
                   *cxDBCheckBoxRETEUTENZA = nullptr;
    QPushButton *btnCalcolaUIntExt = nullptr, *btnCalcolaTMensili = nullptr, *btnEsponenteCaratteristico = nullptr,
                *btnProspetti32e33_11300_2 = nullptr;
    // Tables method.
    ui::DbComboBox *cxDBImageComboBoxTIPOIMPIANTO = nullptr, *cxDBImageComboBoxTIPODISTRIBUZIONE = nullptr,
                   *cxDBImageComboBoxISOLAMENTO = nullptr, *cxDBImageComboBoxALTEZZA = nullptr;
    QLabel *cxLabelISOLAMENTO = nullptr;
    ui::DbLineEdit *cxDBButtonEdit16 = nullptr;  // ETAD_DELTATPROGETTO
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    void FormShow();
    void ButtonOKClick();
    void ButtonANNULLAClick();
    void cxGridTUBAZIONIDBTableView1DblClick();
    void Inseriscitubazione1Click();
    void Eliminastruttura1Click();
    void Duplicastruttura1Click();
    void AggiornaDettaglioTubazione();
    void DBISAMTableRETEUTENZAChange();
    void RiempiZone();
    void btnCalcolaTMensiliClick();
    void btnEsponenteCaratteristicoClick();
    void btnProspetti32e33_11300_2Click();
    void cxDBButtonEditTRASMITTANZAPropertiesButtonClick();
    void btnCalcolaUIntExtClick();
    void cxDBTextEditUINTERNOPropertiesButtonClick(bool interno);
    void cxDBButtonEdit16PropertiesButtonClick();
    void AbilitaECompilaCampi();

    void reject() override;     // Escape and the close box are "Annulla"

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;  // FormClose

private:
    QWidget *CreaPaginaProgetto();
    QWidget *CreaPaginaTabelle();
    db::Table &TabellaImpianto();  // the plant row of the tables method
    void AbilitaOk();
    // A value picked from table `tipo` into the run's field; nothing when cancelled.
    void ScegliValoreTubazione(int tipo, const char *campo);
    void AgganciaEventiTubazioni(bool aggancia);

    ServiziEtaD servizi_;
    ui::DataSource dsTUBAZIONI_{&DBISAMTableTUBAZIONI};
    ui::DataSource dsIMPIANTO_;
    bool mostrato_ = false;
    bool chiuso_ = false;
};

// Opens the dialog and returns: by the tables method (kind 2) the efficiency after OK, the one
// passed in after "Annulla" (the plant row's edits cancelled); by the design method -1.
double ApriCalcolaEtaD(Pratica &pratica, double tipo, bool acs, double etaD, qint64 zona, qint64 generatore,
                       qint64 impianto, const ServiziEtaD &servizi);
