#pragma once
// "Diagnosi energetica": the view of the energy diagnosis inside the project window's diagnosis
// page. A navigation bar on the left reaches its pages, whose tabs are hidden: the general data
// (climate, plant periods, services, date of the assignment), the energy bills ("Consumi
// reali"), the results, the zone of the zone tree, the measures ("Miglioramenti") and the
// charts ("Grafici"). Its data and their rules are DiagnosiPratica's; the view shows them and
// enables its controls by them.
//
// The results page, the calculation and the two reports are placed in diagnosi_form_calcoli.cpp,
// the measures page in diagnosi_pagina_miglioramenti.cpp, the charts in diagnosi_pagina_grafici.cpp.

#include "analysis/diagnosis/diagnosi_pratica.h"
#include "documents/templates/componi_documento.h"
#include "project/document/uscite_pratica.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class GraficoWidget;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedLayout;
class QToolButton;

namespace ui {
class DataSource;
class DbCheckBox;
class DbComboBox;
class DbDateEdit;
class DbGrid;
class DbLineEdit;
class DbSpinEdit;
class DbTreeList;
class NavBar;
class NavGroup;
class PageStack;
class PopupMenu;
}

class TDiagnosiForm : public QWidget, public VistaDiagnosi {
    Q_OBJECT
public:
    explicit TDiagnosiForm(Pratica &pratica, QWidget *parent = nullptr);
    ~TDiagnosiForm() override;

    DiagnosiPratica dati;

    // --- VistaDiagnosi ---
    QWidget *Widget() override { return this; }
    // Each calculates first when the data changed; the document composed, empty when none.
    QString ComponiRelazioneDiagnosi() override;
    QString ComponiRelazioneDLGS102() override;
    OpzioniComposizione OpzioniRelazioni;  // how the reports are composed and opened
    bool MostraRisultati() const override;
    bool EseguiCalcoli() override;
    void ApriTuttoDGN() override;
    void ChiudiTuttoDGN() override;
    bool MostraConsumi() const override;
    void MenuItemAppendiConsumoClick() override;
    void MenuItemEliminaConsumoClick() override;

    // Opens the tables, forces the existing-building evaluation and shows the general page.
    void FormShow();

    // --- pages ---
    ui::NavBar *dxNavBarDIAGNOSI = nullptr;
    ui::DbTreeList *cxDBTreeListZONE = nullptr;
    ui::PageStack *cxPageControlDIAGNOSI = nullptr;
    QWidget *TabSheetDATIGENERALI = nullptr, *TabSheetCONSUMI = nullptr, *TabSheetRISULTATI = nullptr,
            *TabSheetZONA = nullptr, *TabSheetMIGLIORAMENTI = nullptr, *TabSheetGRAFICI = nullptr;
    QWidget *PaginaAttiva() const;
    void MostraPagina(QWidget *pagina);
    // A link of the navigation bar, by its caption ("Dati generali", "Consumi reali", "Risultati",
    // "Miglioramenti", "Grafici").
    void dxNavBarDIAGNOSILinkClick(const QString &link);

    ui::DataSource *DataSourceDATI_DGN = nullptr, *DataSourceEDIFICIO_DGN = nullptr,
                   *DataSourceCONSUMI_DGN = nullptr, *DataSourceRACCOMANDAZIONI_DGN = nullptr,
                   *DataSourceCOMBUSTIBILI = nullptr, *DataSourceRAFFRONTO = nullptr,
                   *DataSourceVALIDAZIONE = nullptr;

    // --- general page ---
    QPushButton *SpeedButtonRIPRISTINADATICLIMATICI = nullptr;
    QToolButton *cxGroupBoxIRRADIAZIONI = nullptr;  // the expander of the irradiance rows
    QWidget *PanelIRRADIAZIONI = nullptr;
    QGroupBox *GroupBoxRISCALDAMENTO = nullptr, *GroupBoxRAFFRESCAMENTO = nullptr, *GroupBoxACS = nullptr;
    ui::DbDateEdit *cxDBDateEditDDINI_RSC = nullptr, *cxDBDateEditDDFIN_RSC = nullptr,
                   *cxDBDateEditDDINI_RFC = nullptr, *cxDBDateEditDDFIN_RFC = nullptr,
                   *cxDBDateEditDATAINCARICO_DGN = nullptr;
    ui::DbLineEdit *cxDBEditGGUTILIZZOACS = nullptr;
    QPushButton *SpeedButtonRSC = nullptr, *SpeedButtonRFC = nullptr, *SpeedButtonACS = nullptr;
    ui::DbCheckBox *cxDBCheckBoxSERVIZIO_RSC_DGN = nullptr, *cxDBCheckBoxSERVIZIO_RFC_DGN = nullptr,
                   *cxDBCheckBoxSERVIZIO_ACS_DGN = nullptr;
    QPushButton *SpeedButtonPARAMETRIVALIDAZIONE = nullptr;

    void AbilitaServiziDGN();
    void SpeedButtonRIPRISTINADATICLIMATICIClick();
    // The switch-off days of "RSC", "RFC" or "ACS".
    void SpeedButtonACSClick(const QString &servizio);
    void SpeedButtonPARAMETRIVALIDAZIONEClick();

    // --- bills page ---
    ui::DbGrid *cxGridCONSUMI = nullptr;
    ui::PopupMenu *PopupMenuCONSUMI = nullptr;
    ui::DbComboBox *cxDBLookupComboBoxCOMBUSTIBILE = nullptr;
    ui::DbLineEdit *cxDBEditCONSUMO = nullptr, *cxDBEditCOSTOTOTALE = nullptr, *cxDBEditCOSTOUNITARIO = nullptr,
                   *cxDBEditUTILIZZO = nullptr, *cxDBEditDESCRIZIONE = nullptr;
    ui::DbSpinEdit *cxDBSpinEditANNO = nullptr;
    ui::DbDateEdit *cxDBDateEditDAL = nullptr, *cxDBDateEditAL = nullptr;
    QLabel *cxLabelCOSTOUNITARIO = nullptr;
    void AbilitaConsumi();

    // --- zone page ---
    ui::DbLineEdit *cxDBEditDESCRIZIONEZONA = nullptr, *cxDBEditTEMPERATURAINTERNA_DGN = nullptr,
                   *cxDBEditTEMPERATURAINTERNA_RFC_DGN = nullptr, *cxDBEditAPPORTIINTERNI_DGN = nullptr,
                   *cxDBEditNUMEROBAGNI_DGN = nullptr, *cxDBEditACSTEMPERATURACALDA_DGN = nullptr;
    std::array<ui::DbLineEdit *, 5> cxDBEditVENTILAZIONE{};  // Qop, Ns, Qos, Fve,t, air changes
    ui::DbCheckBox *cxDBCheckBoxAPPORTI_PRATICA = nullptr, *cxDBCheckBoxVENTILAZIONE_PRATICA = nullptr,
                   *cxDBCheckBoxACS_PRATICA = nullptr;
    QPushButton *SpeedButtonCOPIADAALTRAZONA = nullptr, *SpeedButtonTEMPERATURARSC = nullptr,
                *SpeedButtonTEMPERATURARFC = nullptr, *SpeedButtonAPPORTI = nullptr,
                *SpeedButtonVENTILAZIONE = nullptr;
    void DBISAMTableAPPORTI_PRATICAChange();  // the zone's enabling
    void SpeedButtonCOPIADAALTRAZONAClick();
    void SpeedButtonTEMPERATURAClick(const QString &servizio);
    void SpeedButtonAPPORTIClick();
    void SpeedButtonVENTILAZIONEClick();

    // --- results page (the comparison with the bills and the validation) ---
    ui::DbGrid *cxGridRAFFRONTO = nullptr, *cxGridVALIDAZIONE = nullptr;
    QLabel *cxLabelCONFORMITA = nullptr;
    // the rated building and the spread of the zones' needs, with the accounting it admits
    ui::DbLineEdit *cxDBEditCLASSERAGG_DGN = nullptr, *cxDBEditEPGLRAGG_DGN = nullptr, *cxDBEditDIFFERENZAFT = nullptr;
    QLabel *cxLabelCONTABILIZZAZIONE = nullptr;
    void MostraValidazione();  // the grids, the accounting and the conformity text after a calculation

    // --- measures page ---
    ui::DbGrid *cxGridINTERVENTI = nullptr;
    ui::PopupMenu *PopupMenuINTERVENTI = nullptr;
    QPushButton *ButtonGRAFICIINTERVENTO = nullptr;
    QLabel *PanelNESSUNINTERVENTO = nullptr, *cxLabelTEMPORITORNO = nullptr;
    QStackedLayout *PilaDETTAGLIINTERVENTO = nullptr;  // the details, or the panel when the list is empty
    // "Preleva dati da pratica di miglioramento ...": the document chosen gives a measure.
    void ItemPrelevaConfrontoClick();
    void MenuItemEliminaInterventoClick();
    void AggiornaElencoInterventi();
    void AbilitaInterventi();
    void MostraGraficiIntervento();  // "Visualizza grafici relativi all'investimento"

    // --- charts page ---
    GraficoWidget *cxGridDISPERSIONI = nullptr, *cxGridFABBISOGNI = nullptr, *cxGridEPREN = nullptr,
                  *cxGridEPNREN = nullptr, *cxGridEPTOT = nullptr;
    QLabel *cxLabelLIVELLODISPERSIONI = nullptr;
    QPushButton *ButtonTIPOLOGIE = nullptr;
    // The losses by category, or the structures of one category (a press on its slice).
    void MostraDispersioni(const QString &categoria = {});
    const QString &CategoriaDispersioni() const { return categoriaDispersioni_; }
    // The chart data again (after a calculation) and the five charts.
    void AggiornaGrafici();
    // The pictures of the diagnosis report: the five charts, every zone's hourly profiles (a
    // zone without one gets the defaults) and the four charts of every measure.
    void SalvaGraficiRelazione();

private:
    QWidget *CreaPaginaDatiGenerali();
    QWidget *CreaPaginaConsumi();
    QWidget *CreaPaginaZona();
    QWidget *CreaPaginaRisultati();
    QWidget *CreaPaginaMiglioramenti();
    QWidget *CreaPaginaGrafici();
    void CreaNavigazione(QWidget *sinistra);
    void ZonaSpostata();

    QString categoriaDispersioni_;
    QWidget *paginaRicordata_ = nullptr;  // by ChiudiTuttoDGN
    bool caricamento_ = false;            // the tables are being opened: the zone page stays away
};

// The view of the project, embedded in `pagina` (the shell adds it to the page's layout); none
// when its tables cannot be opened (the reason was shown). `calcolo` runs the project window's
// calculation in diagnosis mode.
std::unique_ptr<VistaDiagnosi> IncorporaDiagnosi(Pratica &pratica, QWidget *pagina,
                                                 std::function<bool()> calcolo = {});

// The improvement project to take a measure from (tests answer for the dialog): empty when cancelled.
using SceltaPraticaMiglioramento = std::function<QString(QWidget *parent, const QString &cartella)>;
void ImpostaSceltaPraticaMiglioramento(SceltaPraticaMiglioramento scelta);

// The templates of the texts folder.
inline constexpr char kModelloRelazioneDiagnosi[] = "RelazioneDiagnosi.vel";
inline constexpr char kModelloRelazioneDlgs102[] = "RelazioneDlgs102_2014.vel";

// Costs of the grids: "€ " before the number, and at most two digits after the first ",".
QString TestoMoneta(const QString &numero);
