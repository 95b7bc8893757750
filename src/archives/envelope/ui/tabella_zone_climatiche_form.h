#pragma once
// The EPi limits by degree-day band (" Valori limite di prestazione energetica per la
// climatizzazione invernale"): ZONECLIMATICHE, or ZONECLIMATICHEFISCALE of the tax-deduction
// scheme, as a list of rows with the limits at S/V 0.2 and 0.9 at both ends of the band.

#include "archives/envelope/ui/archivio_form.h"

#include <memory>

class QGroupBox;
class QLabel;

namespace ui {
class DbComboBox;
class DbMemo;
}

class TTabellaZoneClimaticheForm : public TArchivioForm {
    Q_OBJECT
public:
    explicit TTabellaZoneClimaticheForm(QWidget *parent = nullptr);
    ~TTabellaZoneClimaticheForm() override;

    bool lFiscale = false;  // the table of the tax-deduction scheme

    ui::DbTreeList *cxDBTreeListSTRUCT;
    QPushButton *ButtonOPERAZIONI, *ButtonCHIUDI;
    ui::DbLineEdit *cxDBTextEditCODICE;
    ui::DbMemo *cxDBMemoDESCRIZIONEBREVE, *cxDBMemoDESCRIZIONEESTESA;
    QGroupBox *PanelBANDA, *PanelPROPRIETA;
    ui::DbComboBox *cxDBComboBoxCATEDIFICIO, *cxDBComboBoxDALLADATA;
    ui::DbLineEdit *cxDBTextEdit(const QString &campo) const;

    db::Table DBISAMTableZONECLIMATICHE{&Proprietario};
    ui::DataSource *wwDataSourceZONECLIMATICHE;

protected:
    AlberoArchivio *AlberoCorrente() override { return albero_.get(); }
    void FormShow() override;

private:
    void DBISAMTableZONECLIMATICHEAfterScroll();

    std::unique_ptr<AlberoArchivio> albero_;
    QList<ui::DbLineEdit *> limiti_;
};

// Shows the dialog on the table of the scheme (fiscale) modally.
void ApriTabellaZoneClimatiche(bool fiscale, QWidget *parent = nullptr);
