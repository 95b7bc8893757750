#pragma once
// The dialog "Prestazioni Pompa di Calore": the performance maps of a heat pump by cold-source
// and hot-sink temperature (bands of the grid, one per hot temperature), its correction
// factors and its part-load factors of prospetti 27 and 28. The row's factors are posted as
// they are typed; the maps and the part-load factors are written on "OK".

#include "archives/generators/mappe_pdc.h"
#include "archives/generators/ui/righe_dialogo.h"
#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QTableWidget;
class QVBoxLayout;

namespace ui {
class DbGrid;
class PopupMenu;
}

class TCalcolaEtaGNPdCForm : public QDialog {
    Q_OBJECT
public:
    explicit TCalcolaEtaGNPdCForm(QWidget *parent = nullptr);
    ~TCalcolaEtaGNPdCForm() override;

    // set by the opening routine
    bool lDaArchivio = false;
    db::Table *DBISAMTableGENERATORE = nullptr;

    MappePdc *Mappe() const { return mappe_.get(); }
    int nNumColBands() const { return mappe_ ? mappe_->tipi() : 0; }

    RigaDialogo rigaTIPOFUNZIONAMENTO, rigaCARICOMINIMO, rigaCC, rigaCD, rigaCD70, rigaCD50, rigaCDMINIMO, rigaCP70,
        rigaCP50, rigaCPMINIMO;
    QGroupBox *GroupBoxFATTORI, *GroupBoxRESIDUA, *GroupBoxPRESTAZIONI;
    QTableWidget *cxGridPROSPETTI;
    ui::DbGrid *cxGridPRESTAZIONI = nullptr;
    ui::PopupMenu *PopupMenuPRESTAZIONI;
    QPushButton *ButtonOK, *ButtonANNULLA;

    void FormShow();
    void TipoFunzionamentoChange();
    // The menu of the grid; the band of the focused column for the hot-temperature verbs.
    void AppendiFreddaClick();
    void AppendiCaldaClick();
    void ModificaCaldaClick();
    void EliminaFreddaClick();
    void EliminaCaldaClick();
    void ButtonOKClick();
    void ButtonANNULLAClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;  // Escape is "Annulla"

private:
    void CreaGriglia();
    void MostraPerClasse();
    int CaldaFocalizzata();  // index in the hot list, -1 (and the message) for the cold column

    ui::DataSource DataSourceGENERATORE, DataSourcePRESTAZIONI;
    std::unique_ptr<MappePdc> mappe_;
    QVBoxLayout *layoutPrestazioni_ = nullptr;
    QMetaObject::Connection cambi_;
    bool mostrato_ = false;
};

// Shows the dialog on the heat pump the generator table stands on. The map and part-load
// tables are the caller's of the same database, reread afterwards; no result.
void ApriCalcolaEtaGNPdC(db::Table &generatore, db::Table *termiche, db::Table *cop, bool daArchivio,
                         db::Table *prospetti, db::Table *residue, db::Table *aux, QWidget *parent = nullptr);
