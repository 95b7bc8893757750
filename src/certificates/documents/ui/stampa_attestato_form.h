#pragma once
// The window of the certificates of D.M. 26/06/2009 (projects applied before 1 October 2015):
// the qualification certificate and the energy certificate, residential or not. It shows the
// project's certificate record, fills its empty fields from the project when shown (every field
// again on "Preleva dati"), keeps class, envelope quality and global index in step with the
// indices, and hands the filled layout rows to the print.

#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/modello_attestato_2009.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>
#include <vector>

class Pratica;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ui {
class DataSource;
class DbLineEdit;
}

class TStampaAttestatoForm : public QDialog {
    Q_OBJECT
public:
    TStampaAttestatoForm(Pratica &pratica, int tipoStampa, qint64 zona, bool composizione, QWidget *parent = nullptr);
    ~TStampaAttestatoForm() override;

    ContestoCertificato contesto;
    bool lAttestato502i = true;   // the record's new layout (VERSIONEATTESTATO other than "5.02h")
    bool lControllaCampi = false; // the print lists the missing fields
    std::vector<CampoMancante2009> sCampiVuoti;  // the missing fields of the last filling

    ui::DataSource *DataSourceQUALIFICAZIONE = nullptr;
    QTabWidget *PageControlQUALIFICAZIONE = nullptr;
    QTabWidget *PageControlDATIGENERALI = nullptr;
    QTabWidget *PageControlSOGGETTI = nullptr;
    QWidget *TabSheetCLASSIFICAZIONE = nullptr;
    QButtonGroup *RadioGroupTIPOCERTIFICATO = nullptr;  // tags 1 to 4
    QComboBox *cxComboBoxTIPODOCUMENTO = nullptr;
    QWidget *PanelCODICE = nullptr;              // certificate code and validity
    QWidget *PanelRAFFRESCAMENTO = nullptr;      // cooling plant of "IMPIANTI"
    QWidget *PanelPRESTAZIONIRAFFRESCAMENTO = nullptr;
    QWidget *PanelCOMUNEEDIFICIO = nullptr;      // the building's municipality, province, postcode
    QList<QWidget *> PannelliVecchi, PannelliNuovi;  // the two layouts of subjects, owner, cadastre, renewables
    QLabel *LabelTELEFONOPROPRIETA = nullptr;
    QLabel *LabelRUOLO = nullptr;
    QWidget *PanelRUOLO = nullptr, *PanelDICHIARAZIONE = nullptr, *PanelINFOAGGIUNTIVE = nullptr;
    QWidget *PanelSOPRALLUOGHI = nullptr, *PanelDATADIRLAV = nullptr, *PanelTIPOTECNICO = nullptr;
    QGroupBox *GroupBoxDATE = nullptr;
    QLabel *LabelDATATECNICO = nullptr;
    QList<QRadioButton *> RadioTIPOTECNICO;  // kinds 1 to 4
    std::array<QLabel *, 8> LabelSCALACLASSI{};  // A+ .. G
    ui::DbLineEdit *EditVALIDITA = nullptr, *EditEDIFICIOCOMUNE = nullptr, *EditEDIFICIOPROV = nullptr;
    QPushButton *ButtonCHIUDI = nullptr, *btnStampa = nullptr, *ButtonPRELEVADATI = nullptr,
                *SpeedButtonPRELEVADATI = nullptr;

    // The set-up when the window is shown: record, gathering without overwrite, handlers, kind.
    void FormShow();
    void ButtonPRELEVADATIClick();
    // Fills the layout rows of the kind into a memory copy and hands them to the print (or the
    // composition); none installed: the certifier is told that the print is not available.
    void btnStampaClick();
    void AggiornaScalaClassi();
    void MostraTipoTecnico();
    void MostraPannelliVersione();
    // The long-text editor on a field; the text it gives back is written and posted.
    void ModificaTesto(const QString &campo, const QString &titolo);
    // The filling of the layout rows as the print asks for it; false when fields are missing.
    bool CompilaModello(ModelloAttestato2009 &modello);

    // The print over the template pages and the composition, installed by the program.
    using Stampa = std::function<void(TStampaAttestatoForm &finestra, ModelloAttestato2009 &modello, bool completo)>;
    static Stampa ImpostaStampa(Stampa stampa);
    static Stampa ImpostaComposizione(Stampa componi);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    QWidget *PaginaDatiGenerali();
    QWidget *PaginaPrestazioni();
    QWidget *PaginaClassificazione();
    QWidget *PaginaRaccomandazioni();
    QWidget *PaginaSoggetti();
    QWidget *PaginaCertificatore();
    QWidget *Intestazione();
    void ImpostaPerTipo();
    void AgganciaIndici(bool attiva);
    void CampoPrestazioneChange(const QString &campo);
    void MostraTipoCertificato();
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    bool chiusa_ = false;
    bool aperta_ = false;
};

// Opens the window of the earlier certificates for one project, modally. Kinds: 1 qualification
// (residential), 2 energy certificate residential, 3 non-residential, 4 qualification non-residential.
void ApriStampaAttestato(Pratica &pratica, int tipoStampa, qint64 zona, bool composizione, QWidget *parent = nullptr);
