#pragma once
// The climate data of the provinces and municipalities of the shared archives: browsing,
// editing, and making, duplicating, renaming, deleting provinces and municipalities or moving
// a municipality to another province; and, on a page of their own, the climate stations
// (TStazioniClimatichePanel), shown first while the archive has none.

#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>
#include <QVector>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TStazioniClimatichePanel;
namespace ui {
class DbComboBox;
class DbLineEdit;
}

class TTabellaDatiClimaticiForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaDatiClimaticiForm(QWidget *parent = nullptr);
    ~TTabellaDatiClimaticiForm() override;

    int nContestoAiuto = 155;

    db::Table DBISAMTableDATIPROVINCE;
    db::Table DBISAMTableDATICOMUNI;
    db::Table DBISAMTablePROVINCERIF;  // the list of the reference provinces, a cursor of its own
    ui::DataSource wwDataSourceDATIPROVINCE;
    ui::DataSource wwDataSourceDATICOMUNI;
    ui::DataSource wwDataSourcePROVINCERIF;

    QComboBox *cxLookupComboBox1 = nullptr;       // the province picker
    QComboBox *cxLookupComboBoxCOMUNE = nullptr;  // the municipality picker
    QComboBox *cxComboBoxSCEGLIDATIMENSILI = nullptr;
    QVector<ui::DbLineEdit *> mensili;  // cxDBTextEditGEN ... cxDBTextEditDIC
    QLabel *titoloComuni = nullptr;
    QPushButton *ButtonOPERAZIONIPROVINCE = nullptr;
    QPushButton *ButtonOPERAZIONICOMUNI = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;
    QMenu *menuProvince = nullptr;
    QMenu *menuComuni = nullptr;
    QTabWidget *PageControl = nullptr;  // " Province e comuni", " Stazioni climatiche"
    TStazioniClimatichePanel *PanelStazioni = nullptr;

    void FormShow();
    void cxLookupComboBox1PropertiesChange();
    void cxComboBoxSCEGLIDATIMENSILIPropertiesChange();
    void cxLookupComboBoxCOMUNEPropertiesChange();

    void NuovaProvincia();
    void DuplicaProvincia();
    void RinominaProvincia();
    void EliminaProvincia();
    void NuovoComune();
    void DuplicaComune();
    void RinominaComune();
    void CambiaProvincia();
    void EliminaComune();

    // The prefix of the monthly fields the editors show ("TEMPERATURA", "IRRADIAMENTOSE" ...).
    QString PrefissoMensili() const { return prefisso_; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QWidget *costruisciProvince();
    QWidget *costruisciComuni();
    void mostraProvinciaCorrente();  // the pickers and the title follow the province cursor
    void mostraComuneCorrente();
    void riempiProvince();
    void riempiComuni();

    QString prefisso_;
    bool mostrato_ = false;
    int sospesiProvince_ = 0;  // picker handlers detached while code sets the pickers
    int sospesiComuni_ = 0;
    friend struct SospendiPicker;
};

void ApriTabellaDatiClimatici(QWidget *parent = nullptr);
