#pragma once
// The window "Esportazione file XML per VE.NET (Regione Veneto)": the project's QUADROVENET
// record gathered from the project at every opening (only the fields still empty), shown on
// seven tabs for checking and completion, the energy class and the envelope quality kept in step
// with the indices, and exported as the registry's XML file.

#include "certificates/regional/veneto/contesto_veneto.h"
#include "common/ui/sezione_campi.h"
#include "certificates/regional/ui/finestra_regionale.h"
#include "certificates/regional/ui/scelta_file_regionale.h"

#include <QDialog>
#include <functional>

class Pratica;
class QButtonGroup;
class QPushButton;
class QTabWidget;
class QWidget;

namespace ui {
class DataSource;
class DbLineEdit;
}

class TEsportaVENETForm : public FinestraRegionale {
    Q_OBJECT
public:
    explicit TEsportaVENETForm(Pratica &pratica, QWidget *parent = nullptr);
    ~TEsportaVENETForm() override;

    // The project (fPraticaForm), the residential flag, the record and the municipalities.
    ContestoVeneto contesto;
    ui::DataSource *DataSourceQUADROVENET = nullptr;
    ui::DataSource *DataSourceDATICOMUNI = nullptr;  // the project window's, for the owner's list

    QTabWidget *cxPageControlVENET = nullptr;
    QPushButton *ButtonPRELEVADATI = nullptr;
    QPushButton *btnEsporta = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;
    QButtonGroup *cxRadioGroupTIPOCERTIFICATO = nullptr;
    QButtonGroup *cxRadioButtonSOCIETA = nullptr;  // the four kinds of certifier, 1 to 4
    QWidget *PanelILLUMINAZIONE = nullptr, *PanelILLUMINAZIONEIMPIANTO = nullptr;
    ui::DbLineEdit *cxDBALTRATIPOLOGIACOSTRUTTIVA = nullptr;

    void FormShow() override;
    void ButtonPRELEVADATIClick();
    void btnEsportaClick();
    void ButtonCHIUDIClick();
    void cxRadioButtonSOCIETAClick(int tipo);
    // The ellipsis of the long texts: the field edited in the text editor under the title.
    void cxDBButtonEdit15PropertiesButtonClick(const QString &campo, const QString &titolo);
    void MostraTipoTecnicoVENET();
    void AbilitaAltraTipologiaVENET();

    // The file of the export, from the folder and the name proposed (empty: cancelled); tests
    // install their own.
    using SceltaFileVENET = SceltaFileRegionale;
    static SceltaFileVENET ImpostaSceltaFileVENET(SceltaFileVENET scelta);

protected:
    ContestoRegionale &ContestoFinestra() override { return contesto; }
    void PrimaDellaChiusura() override;

private:
    QWidget *PaginaDatiGenerali();
    QWidget *PaginaPrestazioni();
    QWidget *PaginaEdificio();
    QWidget *PaginaImpianti();
    QWidget *PaginaRaccomandazioni();
    QWidget *PaginaProgettazione();
    QWidget *PaginaCertificatore();
    // A read-only text changed through its ellipsis button.
    ui::DbLineEdit *TestoLungo(const char *campo, const QString &titolo);
    void AttaccaGestoriIndici(bool attacca);
    void AttaccaGestoreComune(bool attacca);
    void MostraTipoCertificato();
};

// Shows the window modally on the project.
void ApriEsportaVENET(Pratica &pratica, QWidget *parent = nullptr);


