#pragma once
// The combustion generation-efficiency dialog (UNI/TS 11300-2) on the generator row the
// caller hands over, one page per method: 1 the tables of prospetti 25 to 29 (OK gives the
// efficiency in per cent), 2 appendix B.2 and 3 appendix B.3 (their data only: the engine
// computes the monthly efficiency from them). Edits stay pending in the row until OK or the
// close box posts them; "Annulla" cancels them.

#include "archives/generators/default_combustione.h"
#include "archives/generators/potenza_terminali.h"
#include "archives/generators/ui/righe_dialogo.h"
#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>
#include <QHash>
#include <map>

class QStackedWidget;
class QTabWidget;
class QGroupBox;
namespace ui {
class DbComboBox;
class PopupMenu;
}

class TCalcolaEtaGNForm : public QDialog {
    Q_OBJECT
public:
    explicit TCalcolaEtaGNForm(QWidget *parent = nullptr);

    db::Table *DBISAMTableGENERATORE = nullptr;
    double nResult = -1;
    int nTipo = 1;  // page 1 … 3
    DispersioniProgetto dispersioni;  // nMaxDispersioniVe, nMaxDispersioniTr, nSupUtileRSC
    // The picker and the terminal power calculator the default buttons open (the program's
    // dialogs unless a caller puts others).
    ServiziDefaultEtaGN servizi;

    QStackedWidget *PageControl;
    QTabWidget *PageControlB3;
    QGroupBox *GroupBoxCONDENSAZIONE, *GroupBoxMULTISTADIO;
    QHash<QString, RigaDialogo> righe;            // by field
    std::map<DatoDefaultEtaGN, QPushButton *> pulsantiDefault;
    ui::DbComboBox *cxDBImageComboBoxP23TIPO, *cxDBImageComboBoxP23RAPPORTOPOTENZA;
    QPushButton *ButtonOK, *ButtonANNULLA;
    QPushButton *cxButtonOPERAZIONIB2, *cxButtonOPERAZIONIB3;

    void FormShow();
    void ButtonOKClick();
    void ButtonANNULLAClick();
    void SpeedButtonProspetto5Click(DatoDefaultEtaGN dato);
    void ImpostaTuttiIDati();  // the all-data menu items of the page shown
    void DBISAMTableCALCOLA_TRITORNOChange();
    void DBISAMTableP23TIPOChange();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;  // Escape is "Annulla"

private:
    QWidget *CreaPagina1();
    QWidget *CreaPagina2();
    QWidget *CreaPagina3();
    void RigheTemperature(RigheDialogo &r, int pagina);
    QPushButton *Pulsante(const RigaDialogo &riga, DatoDefaultEtaGN dato);
    void FormClose();

    ui::DataSource DataSourceGENERATORE;
    QMetaObject::Connection cambi_;
    QList<RigaDialogo> righeTritorno_[2], righeMediaEsercizio_;
    bool mostrato_ = false, daTitolo_ = false, chiuso_ = false;
};

// The efficiency in per cent after OK on page 1; -1 otherwise (pages 2 and 3 store data only).
double ApriCalcolaEtaGN(db::Table &generatore, int pagina, const DispersioniProgetto &dispersioni = {});
