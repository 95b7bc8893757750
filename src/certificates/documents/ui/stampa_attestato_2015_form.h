#pragma once
// The window "Stampa Attestato" of the 2015 certificates: the certificate data record of the
// project, gathered afresh from the project and its last calculation each time the window is
// shown, completed by the certifier (every edit posted at once) and then printed, composed as
// an editable document or exported as the national XML file. It owns the certificate context
// that the gathering, the print and the writers take.

#include "certificates/documents/contesto_certificato.h"

#include <QDialog>
#include <QList>
#include <functional>

class FinestraBilancio;
class Pratica;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;

namespace ui {
class DataSource;
class DbComboBox;
class DbImage;
class DbMemo;
class DbSpinEdit;
}

class TStampaAttestato2015Form : public QDialog {
    Q_OBJECT
public:
    TStampaAttestato2015Form(Pratica &pratica, int tipoStampa, bool composizione, qint64 zona,
                             const QString &fileName, QWidget *parent = nullptr);
    ~TStampaAttestato2015Form() override;

    ContestoCertificato contesto;
    ui::DataSource *DataSourceQUALIFICAZIONE = nullptr;

    QTabWidget *PageControlQUALIFICAZIONE = nullptr;
    QTabWidget *PageControlINFOGENERALI = nullptr;
    QTabWidget *PageControlPRESTAZIONIENERGETICHE = nullptr;
    QTabWidget *PageControlFABBRICATOIMPIANTO = nullptr;
    QStackedWidget *PageControlDATICATASTALI = nullptr;
    QTableWidget *cxGridDATICATASTALI = nullptr;
    QMenu *PopupMenuDATICATASTALI = nullptr;
    QAction *ItemAPPENDI = nullptr;
    QAction *ItemModifica = nullptr;
    QAction *ItemElimina = nullptr;
    ui::DbImage *cxDBImageFOTOEDIFICIO = nullptr;
    QMenu *PopupMenuFOTO = nullptr;
    ui::DbComboBox *ComboTIPOLOGIAEDILIZIA = nullptr;
    ui::DbComboBox *ComboTIPOLOGIACOSTRUTTIVA = nullptr;
    QList<QLabel *> ImmaginiSERVIZI;  // beside the service boxes, in the order of the boxes
    QWidget *PanelCARATTERISTICHECOSTRUTTIVE = nullptr;
    QWidget *PanelSOPRALLUOGO = nullptr;
    QWidget *PanelDICHIARAZIONE = nullptr;
    QLabel *LabelDICHIARAZIONE = nullptr;
    ui::DbSpinEdit *EditNUMAPPARTAMENTI = nullptr;
    ui::DbMemo *MemoALTRAMOTIVAZIONE = nullptr;
    ui::DbMemo *MemoIMPIANTIMULTIPLI = nullptr;
    QList<QRadioButton *> RadioTIPOTECNICO;  // kinds 1 to 4 in order, the kind as their tag
    QList<QLabel *> LabelSCALACLASSI;        // A4 .. G
    QPushButton *btnStampa = nullptr;
    QToolButton *btnComponi = nullptr;
    QPushButton *btnEsporta = nullptr;
    QPushButton *ButtonPRELEVADATI = nullptr;
    QPushButton *SpeedButtonPRELEVADATI = nullptr;   // the certifier from the subjects archive
    QPushButton *SpeedButtonModificaMultipla = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;

    // The commands of the window.
    void btnStampaClick();
    // `mittente`: "Componi", "Microsoft Word", "Editor interno", or empty when run from code.
    void btnComponiClick(const QString &mittente);
    void btnEsportaClick();
    void ButtonPRELEVADATIClick();

    // The showing: tables, record, gathering, pages by kind; the window runs it when shown.
    void FormShow();

    // What the window asks of the user beyond its message boxes; tests install their own.
    // The file of the XML export, from the name proposed (empty: cancelled).
    using SceltaFileXML = std::function<QString(const QString &cartella, const QString &proposto)>;
    static SceltaFileXML ImpostaSceltaFileXML(SceltaFileXML scelta);

    // The record's reactions and the page settings by kind.
    void MostraTipoTecnico();
    void ImpostaPaginePerTipo();
    void AggiornaScalaClassi();
    void AbilitaNumeroAppartamenti();
    void AbilitaAltraMotivazione();
    void MostraPaginaDatiCatastali();
    void AggiornaValidita();
    void ImpostaTipologieUmbria();
    void CaricaDatiCatastaliMultipli();
    // One cadastral line into the grid: a new last row, or the selected one.
    void MostraDatoCatastale(const QString &voce, bool appendi);
    void ItemAPPENDIClick();
    void ItemModificaClick();
    void ItemEliminaClick();
    void PopupMenuDATICATASTALIPopup();
    // The renewable plants through their dialog; without a sender (at the showing) silently,
    // which only brings the lists to their normal form.
    void SpeedButtonModificaMultiplaClick(bool conMittente);
    void MostraImpiantiMultipli();
    void SpeedButtonPRELEVADATIClick();
    // A double click on the picture of a service: heating, hot water, cooling, ventilation and
    // lighting switch; transport is the gathering's alone.
    void cxImageRISCALDAMENTOINCLUSODblClick(const QString &campo);
    void InserisciImmagine1Click();
    void MenuItem1Click();          // "Elimina immagine"
    void VisualizzaImmagine1Click();
    void Adattaallacornice1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    void CreaPagine();
    QWidget *PaginaDatiGenerali();
    QWidget *PaginaPrestazioni();
    QWidget *PaginaRaccomandazioni();
    QWidget *PaginaFabbricatoImpianti();
    QWidget *PaginaCertificatore();
    void AgganciaEventi(bool attiva);
    void ModificaTesto(const QString &campo, const QString &titolo, int archivio);
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void FormClose();

    bool chiusa_ = false;
};

// Opens the 2015 certificate of the project: kinds 1 and 2 show the window modally, kind 3
// prints (or composes) the announcement sheet without it, kind 4 writes the national XML into
// the Emilia-Romagna file. `bilancio` is where the refreshed energy summary shows its columns.
void ApriStampaAttestato2015(Pratica &pratica, int tipoStampa, bool composizione, qint64 zona,
                             const QString &fileName, QWidget *parent = nullptr, FinestraBilancio *bilancio = nullptr);
