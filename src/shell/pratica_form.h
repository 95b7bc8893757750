#pragma once
// The project window: one per open document, inside the main window. It owns the data of the
// project (`pratica`), shows the navigation bar with the project tree on the left and the page
// of the chosen item on the right, and runs its 70 actions, which the main window reaches by
// number (Trafficator).

#include "platform/ui/data_source.h"
#include "project/pratica.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class TMainForm;
class TTitoloPanelVel;
class PagineRisultati;
enum class MittenteCalcolo;

namespace ui {
class DbComboBox;
class DbGrid;
class DbLineEdit;
class DbTreeList;
class NavBar;
class NavGroup;
class PageStack;
}

class TPraticaForm : public QWidget {
    Q_OBJECT
public:
    TPraticaForm(TMainForm *principale, const QString &nomeComponente, QWidget *parent = nullptr);
    ~TPraticaForm() override;

    Pratica pratica;  // the data of the open project, handed to every calculation and print

    // The caller has set cArchivioPath, cNomeFileQuovara and the caption: registers the
    // window, upgrades and opens the tables, gives a new document its first generator and
    // zone, and shows the first page.
    void InizializzaDocumento();
    void AggiornaTutto();
    void ApriTutto();
    void ChiudiTutto();
    // Runs action n (1 to 70) of the action list, when it is enabled.
    void Trafficator(int nAction);

    const QList<QAction *> &ActionList1() const { return azioni_; }
    QAction *Azione(const QString &nome) const;

    // The shown page and, on the plant page, its inner page (their object names).
    QString PaginaAttiva() const;
    QString PaginaImpianto() const;
    void MostraPagina(QWidget *pagina);  // not while the energy-diagnosis page is shown
    void MostraPaginaNumero(int indice);

    // After-scroll of the project tree and of the elements: the page of the item.
    void DBISAMTableEDIFICIOAfterScroll();
    void DBISAMTableELEMENTIAfterScroll();
    // The general data are complete (province and application date): the rest opens up.
    void cxDBLookupComboBoxCOMUNEExit();
    // Entering the tree: the page of its current item.
    void cxDBTreeListSTRUCTEnter();

    bool lDeleteFullDirectory = false;  // the window was shown: its end releases the work folder

    // --- controls the rules of the window and the tests reach ---
    ui::NavBar *dxNavBar1 = nullptr;
    ui::DbTreeList *cxDBTreeListSTRUCT = nullptr;
    ui::PageStack *PageControlDATI = nullptr;
    QWidget *TabSheetDATIOPERA = nullptr, *TabSheetDATICLIMATICI = nullptr, *TabSheetPARAMETRI = nullptr,
            *TabSheetANAGRAFICA = nullptr, *TabSheetEDIFICIO = nullptr, *TabSheetZONA = nullptr,
            *TabSheetVANO = nullptr, *TabSheetCALCOLI = nullptr, *TabSheetZONANONSERVITA = nullptr,
            *TabSheetTRASMITTANZE = nullptr, *TabSheetFABBISOGNICOMBUSTIBILE = nullptr,
            *TabSheetINTERVENTI = nullptr, *TabSheetREGIONALI = nullptr, *TabSheetIMPIANTO = nullptr,
            *TabSheetGENERATORE = nullptr, *TabSheetDIAGNOSI = nullptr;
    QTabWidget *PageControlIMPIANTO = nullptr;
    QStackedWidget *PageControlELEMENTI = nullptr;  // 0 none, 1 wall, 2 window, 3 bridge, 4 floor
    ui::DbGrid *cxGridELEMENTI = nullptr;
    TTitoloPanelVel *TitoloZONA = nullptr, *TitoloIMPIANTO = nullptr;
    QLabel *LabelDistribuzione = nullptr, *LabelNormaGeneratore = nullptr;
    QPushButton *BtnDistribuzione = nullptr;
    // Wall page: size (length, or surface of a composite wall), height, orientation, boundary.
    QLabel *LabelDimensioneParete = nullptr, *LabelUnitaParete = nullptr, *LabelAltezzaParete = nullptr,
           *LabelUnitaAltezzaParete = nullptr, *LabelOrientamentoParete = nullptr, *LabelConfineParete = nullptr;
    ui::DbLineEdit *EditDimensioneParete = nullptr, *EditAltezzaParete = nullptr;
    ui::DbComboBox *ComboOrientamentoParete = nullptr, *ComboConfineParete = nullptr;
    QPushButton *BtnComposta = nullptr;
    // Window, floor and bridge pages.
    ui::DbLineEdit *EditLarghezzaFinestra = nullptr, *EditAltezzaFinestra = nullptr, *EditTiltFinestra = nullptr,
                   *EditDimensioneSolaio = nullptr, *EditTiltSolaio = nullptr;
    ui::DbComboBox *ComboOrientamentoFinestra = nullptr, *ComboConfineFinestra = nullptr,
                   *ComboConfineSolaio = nullptr, *ComboConfinePonte = nullptr;
    QPushButton *BtnCompostaFinestra = nullptr, *BtnCompostaSolaio = nullptr;

    // --- calculation, result pages and real-time hooks (comando_calcolo, pagine_risultati,
    // agganci_tempo_reale) ---
    // The calculation command; false when it was refused or stopped before the passes.
    bool cxBtnVerificaClick(MittenteCalcolo mittente);
    bool cxBtnVerificaClick();
    void VisualizzaColonneCalcoli(bool lIlluminazione, bool lTrasporto, const QString &cSuffissoCampo);
    PagineRisultati *risultati = nullptr;
    QPushButton *cxBtnVerifica = nullptr;
    // The losses of the whole project recalculated, as real-time mode does it.
    std::function<void()> CalcolaElementiDisperdenti;
    // A field of the generator page's kind changed (the generator page redraws itself).
    std::function<void()> GeneratoreCambiato;

signals:
    void statoCambiato();  // page or current item changed: the main window refreshes its commands

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void CreaAzioni();
    void CreaNavigazione();
    void CreaAlbero();
    void CreaPagine();
    QWidget *CreaPaginaDatiOpera();
    QWidget *CreaPaginaEdificio();
    QWidget *CreaPaginaZona();
    QWidget *CreaPaginaVano();
    QWidget *CreaPaginaZonaNonServita();
    QWidget *CreaPaginaImpianto();
    QWidget *CreaPaginaGeneratore();
    QWidget *CreaPaginaElementi();
    QWidget *CreaPaginaNonDisponibile(const QString &nome, const QString &titolo);
    void dxNavBar1LinkClick(QToolButton *link);
    void FormDestroy();
    QString NomeDocumento() const;  // the file name without folder and extension

    QPointer<TMainForm> principale_;
    QList<QAction *> azioni_;
    QList<QToolButton *> collegamenti_;  // the navigation links, in order
    bool caricamento_ = false;           // tables opening: the page handlers wait
    bool inScorrimento_ = false;         // the tree handler is running: it does not run again

    // Data sources of the bound controls: after `pratica`, so they go first.
    ui::DataSource dsDATI{&pratica.DBISAMTableDATI};
    ui::DataSource dsEDIFICIO{&pratica.DBISAMTableEDIFICIO};
    ui::DataSource dsELEMENTI{&pratica.DBISAMTableELEMENTI};
    ui::DataSource dsELENCOZONE{&pratica.DBISAMTableELENCOZONE};
    ui::DataSource dsGENERATORE{&pratica.DBISAMTableGENERATORE};
    ui::DataSource dsIMPIANTIPERZONA{&pratica.DBISAMTableIMPIANTIPERZONA};
    ui::DataSource dsORIENTAMENTO{&pratica.DBISAMTableORIENTAMENTO};
};
