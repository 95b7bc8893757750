#pragma once
// The project window: one per open document, inside the main window. It owns the data of the
// project (`pratica`), shows the navigation bar with the project tree on the left and the page
// of the chosen item on the right, and runs its 70 actions, which the main window reaches by
// number (Trafficator).

#include "shell/commands/condensa_ricordata.h"
#include "platform/ui/data_source.h"
#include "project/document/pratica.h"
#include "project/document/uscite_pratica.h"

#include <QHash>
#include <QStringList>
#include <QList>
#include <array>
#include <memory>
#include <vector>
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
class PaginaTrasmittanze;
struct EsitoDatiClimatici;
enum class MittenteCalcolo;
struct SeguitiDatiClimatici;

namespace ui {
class DbCheckBox;
class DbComboBox;
class DbGrid;
class DbLineEdit;
class DbTreeList;
class NavBar;
class NavGroup;
class PageStack;
class PopupMenu;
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
    // `riempi` writes a new document's items in place of the first zone and generator.
    // A document whose tables cannot be brought to the current schema is refused: the error
    // (std::runtime_error) says why, the document on disk is untouched.
    void InizializzaDocumento(const std::function<void()> &riempi = {});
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

    // The Liguria registry (comandi_regionali.cpp): the certificate command of action 33 and the
    // window of the building's external obstructions, which no control of the window opens.
    void ActionStampaCertificatoLiguriaExecute();
    void SpeedButtonOSTRUZIONILIGURIAClick();
    // The energy-diagnosis view inside TabSheetDIAGNOSI while the diagnosis is open (comandi_stampe.cpp).
    std::unique_ptr<VistaDiagnosi> fDiagnosiForm;

    // After-scroll of the project tree and of the elements: the page of the item.
    void DBISAMTableEDIFICIOAfterScroll();
    void DBISAMTableELEMENTIAfterScroll();
    // The general data are complete (province and application date): the rest opens up.
    void cxDBLookupComboBoxCOMUNEExit();
    // Entering the tree: the page of its current item.
    void cxDBTreeListSTRUCTEnter();

    // --- editing commands (pratica_form_comandi.cpp): actions 1 to 9 by page and focus, the
    // tree's menu and the new items ---
    void ActionTagliaExecute(int azione);  // in the text editor that has the focus: 1 cut, 2 copy, 3 paste
    void ActionAppendiExecute(bool appendi);
    void ActionSpostaExecute(bool su);
    // Asks (kind 0) or takes the kind of the new item and adds it.
    void InserisciNuovaVoce(int tipo, bool pontiDaTabella = false, bool archivioPersonale = false);
    void ItemNUOVAZONAClick();
    void ItemNUOVOVANOClick();
    void RinominaProgetto1Click();
    void ItemNUOVOGENERATOREClick(bool daMenuAlbero);
    // Generators from the archive (pratica_form_generatori_archivio.cpp): a new one on the
    // tree, the current one from the page ("Preleva da archivio", put on the page by
    // CreaPulsantiArchivioGeneratore), and the performance dialog of the current heat pump.
    void ItemNUOVOGENERATOREARCHIVIOClick();
    void SpeedButtonPRELEVAGENERATOREClick();
    bool PrelevaGeneratoreDaArchivio();
    void CreaPulsantiArchivioGeneratore();
    void ApriPrestazioniPompaDiCaloreCorrente();
    void PopupMenuSTRUTTURAEDIFICIOPopup();
    ui::PopupMenu *PopupMenuSTRUTTURAEDIFICIO = nullptr;
    // The subjects page (pratica_form_soggetti.cpp).
    ui::DbGrid *cxGridSOGGETTI = nullptr;
    QWidget *PanelDETTAGLIOSOGGETTI = nullptr;
    void AbilitaDettaglioSoggetti();
    // General data and bridge formula (pratica_form_dati_generali.cpp).
    ui::DbCheckBox *cxDBCheckBoxLEGGIREGIONALI = nullptr, *cxDBCheckBoxOMETTI_FR_ACS_PIE = nullptr;
    QWidget *PanelCONVERSIONEELETTRICA = nullptr;
    void AggiornaOpzioniRegionali();
    ui::DbLineEdit *EditFormulaPonte = nullptr, *EditValiditaPonte = nullptr, *EditVariabilePonte[3] = {};
    QAction *PulsanteVariabilePonte[3] = {};
    std::array<QWidget *, 3> RigaVariabilePonte[3] = {};
    QLabel *LabelFuoriLimitePonte = nullptr;
    void AggiornaFormulaPonteTermico();
    ui::DbLineEdit *cxDBButtonEditCALCOLADISPERSIONETERRENO = nullptr;  // filled only through its button
    void cxDBButtonEditCALCOLADISPERSIONETERRENOPropertiesButtonClick();

    bool lDeleteFullDirectory = false;  // the window was shown: its end releases the work folder

    // --- controls the rules of the window and the tests reach ---
    ui::NavBar *dxNavBar1 = nullptr;
    ui::DbTreeList *cxDBTreeListSTRUCT = nullptr;
    ui::PageStack *PageControlDATI = nullptr;
    QWidget *TabSheetDATIOPERA = nullptr, *TabSheetDATICLIMATICI = nullptr, *TabSheetPARAMETRI = nullptr,
            *TabSheetANAGRAFICA = nullptr, *TabSheetEDIFICIO = nullptr, *TabSheetZONA = nullptr,
            *TabSheetVANO = nullptr, *TabSheetCALCOLI = nullptr, *TabSheetZONANONSERVITA = nullptr,
            *TabSheetTRASMITTANZE = nullptr, *TabSheetFABBISOGNICOMBUSTIBILE = nullptr,
            *TabSheetDETRAZIONI = nullptr, *TabSheetREGIONALI = nullptr, *TabSheetIMPIANTO = nullptr,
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
    // The transmittance of the structure or window of the element (read only).
    QLabel *LabelTrasmittanzaParete = nullptr, *LabelTrasmittanzaFinestra = nullptr, *LabelTrasmittanzaSolaio = nullptr;

    // Generator page: its tabs by kind, and the handler that sets it up for the current
    // generator (the field that changed, or none after a move).
    QTabWidget *PageControlGENERATORE = nullptr;
    void DBISAMTableTIPOGENERATOREChange(const QString &campo = {});
    void AgganciaEventiGeneratore(bool aggancia);
    QStringList SchedeGeneratoreVisibili() const;
    // Zone page: its ventilation, hot-water and heating tabs follow the zone's data.
    QTabWidget *PageControlZONA = nullptr;
    void AggiornaPannelliZona();
    void RichiediPannelliZona();  // once, when the events in hand are done
    bool ControlloZonaAbilitato(const QString &nome) const;
    void AggiornaPannelloZonaNonRiscaldata();  // the unserved-zone page
    // Plant page: its hot-water, air-distribution and transport tabs follow the plant's data.
    void AggiornaPannelliImpianto();
    bool ControlloImpiantoAbilitato(const QString &nome) const;
    // Plants, unserved zones, solar and photovoltaic generators, and a priority by hand.
    void ItemNUOVOIMPIANTOClick();
    void ItemZONANONSERVITAClick();
    void ItemNUOVOSOLAREClick();
    void ItemNUOVOFOTOVOLTAICOClick();
    void Impostaprioritmanualmente1Click();
    // The electricity-factor switches of DATI; a handler's work runs with them unhooked.
    void AgganciaInterruttoriDati(bool aggancia);
    void ConInterruttoriStaccati(const std::function<void()> &lavoro);
    // The factors of grid electricity after a change of method or of site.
    void CambiaMetodoConversioneElettrica();
    // The handlers that follow a new climate of DATI (the site's municipality or coordinates).
    SeguitiDatiClimatici SeguitiClima();
    // --- default-value and calculator buttons of the generator page
    // (pratica_form_pulsanti_generatore.cpp) ---
    void btnSolareTermicoWauxDefaultClick(const QString &pulsante);  // every default-value button, by name
    void SpeedButtonCalcolaETADClick(const QString &mittente);       // heating distribution of the three pages
    void SpeedButtonCalcolaETADWClick();                             // hot-water distribution of the generator
    void SpeedButtonCalcolaEtaGNClick();                             // generation efficiency of the generator
    void btnCalcolaAuxProspettoB4Click();
    void SpeedButtonPOTENZAMINIMAClick();
    void SpeedButtonCalcolaEtaGNPdCClick();
    std::function<void()> ApriPrestazioniPompaDiCalore;  // the performance dialog of the current heat pump
    void DBISAMTableCOMBUSTIBILEChange();                // the carrier's primary-energy factors
    void cxDBTextEditFC_EPNRDblClick(const QString &mittente);
    void btnCaricaCurveStandardClick();
    void btnSvuotaCurvaClick();
    void btnDelCoGenCurvaClick();
    void AppendiSOLAREMETODOAClick();
    void EliminaSOLAREMETODOAClick();
    // --- the buttons of the zone, room and plant pages (pratica_form_pulsanti_zona.cpp) ---
    void btnEtaWerZONADefaultClick();
    void SpeedButton7Click(bool impianto);  // hot-water distribution losses of the zone or of the plant
    void btnProspetto8Click(bool zona);
    void btnProspetto9Click(bool zona);
    void btnAppendiceDClick(bool zona);
    void btnAuxEmisioneP36Click();
    void btnCalcolaPOTENZATERMICA_PRGClick();
    void cxDBButtonEditFATTCORREMISSIONEClick();
    void cxDBTextEditETAE__FEMBClick(bool interno);
    void btnVENTILAZIONE_NATURALEClick();
    void btnVENTILAZIONE_FCVEClick();
    void btnRicalcolaCapacitaTermicaClick();
    void FormulaMisuraClick(ui::DbLineEdit *edit);  // the formula dialog of a measure
    // --- the dialogs of rooms, zones, plants and generators, the heat-loss chart and the
    // plant's report texts (pratica_form_dialoghi.cpp) ---
    void SpeedButtonIlluminazioneInternaClick();  // the room's, or the zone not conditioned's
    void SpeedButtonOmbreggiaturaClick();         // the shading of the element of the room's grid
    void SpeedButtonVENTILAZIONEPERVANOClick();
    void AggiornaPulsantiVano();  // the room's lighting and ventilation buttons by its zone
    void btnCalcolaAeraulicaClick();
    void btnRecuperatoreUTAClick(bool zona);  // appendix F of the zone's or of the plant's recovery
    void Associaallazona1Click();
    void ActionVisualizzaGraficoDispersioniExecute();
    void cxDBButtonEditDescrizionePropertiesButtonClick(const QString &edit, int pulsante);
    // --- the transport services of the plant (pratica_form_trasporto.cpp) ---
    ui::DbGrid *cxGridIMPIANTITRASPORTO = nullptr;
    QTabWidget *PageControlTRASPORTO = nullptr;  // its tabs hidden: the page of each kind, or none
    void DBISAMTableTRASPORTOAfterScroll();
    void AggiornaPannelliTrasporto();
    void AppendiTrasportoClick();
    void Eliminatrasporto1Click();
    void Rinominatrasporto1Click();
    void SpeedButtonProspetto6_113006Click(int prospetto);  // 6, 9 or 11
    bool ControlloTrasportoAbilitato(const QString &nome) const;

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
    // The kind of works and its options on the general data page (pratica_form_tipo_intervento.cpp).
    ui::DbComboBox *cxDBImageComboBoxTIPOINTERVENTO = nullptr;
    QWidget *GroupBoxOPZIONIINTERVENTO = nullptr;
    ui::DbCheckBox *cxDBCheckBoxISOLAMENTOINTERNO = nullptr, *cxDBCheckBoxINTERVENTO_SU_RSC = nullptr,
                   *cxDBCheckBoxINTERVENTO_SU_ACS = nullptr, *cxDBCheckBoxINTERVENTO_SU_RFC = nullptr;
    QWidget *CreaTipoIntervento();
    // The kinds of the regime of the application date; `correggi` (the user left the date or
    // the site) also rewrites a stored kind of another regime, which opening a document does not.
    void AggiornaTipiIntervento(bool correggi);
    void CambiaTipoIntervento();    // the options of the kind chosen

    // --- the climate, parameters, transmittance-check, tax-deduction and regional pages
    // (pratica_form_clima.cpp, pratica_form_parametri.cpp, pagina_trasmittanze.cpp,
    // pratica_form_detrazioni.cpp) ---
    // A navigation link by its caption, and its click (the page, and the work of the link).
    QToolButton *CollegamentoNavigazione(const QString &testo) const;
    void dxNavBar1LinkClick(QToolButton *link);
    ui::NavGroup *GruppoNavigazione(const QString &testo) const;
    // Climate page: the station named in the title, the half-month captions starred by climate
    // zone (only when half months are computed) with their note, the data released for editing
    // and the coordinates of the municipality.
    TTitoloPanelVel *TitoloPanelVelDATICLIMATICI = nullptr;
    std::array<QLabel *, 5> LabelMezziMesi{};
    QLabel *LabelTemperaturaMezziMesi = nullptr;
    QPushButton *btnCoordAltDaComune = nullptr;
    void MostraMezziMesi();
    void MostraEsitoDatiClimatici(const EsitoDatiClimatici &esito);
    // Without a climate station of the site: the monthly values the calculation needs, the
    // empty ones framed in red.
    QLabel *LabelCLIMAMANCANTE = nullptr;
    void AggiornaClimaMancante();
    // A value of the climate page typed into the cell of `campo`: what follows from it, then the note.
    void ClimaDigitato(const QString &campo);
    // The condensation verdict of the last calculation of this window that ran the check; none
    // after opening, so that the first calculation runs it.
    std::optional<CondensaRicordata> condensaRicordata;
    // The reference municipality and the climate zone of the page take only what the archive and
    // the standard know; a zone typed recomputes the partial months.
    void ControllaSitoDigitato(ui::DbLineEdit *comune, ui::DbLineEdit *zona);
    void Consentimodificadeivalori1Click();
    void btnCoordAltDaComuneClick();
    // Parameters page: the factor of grid electricity typed in only for method 0, the factors
    // in use read only; the option panels of the regime and kind of works; the automatic S/V,
    // which locks the surface and volume editors of DATI and of the zone page.
    ui::DbLineEdit *cxDBTextEditFATTORECONVERSIONEELETTRICA = nullptr, *cxDBTextEditELE_FP_NREN = nullptr,
                   *cxDBTextEditELE_FP_REN = nullptr;
    ui::DbLineEdit *cxDBTextEditSUPERFICIEINVOLUCRO = nullptr, *cxDBTextEditVOLUMELORDO = nullptr,
                   *cxDBTextEditVOLUMELORDOZONA = nullptr, *cxDBTextEditSUPERFICIEINVOLUCROZONA = nullptr;
    ui::DbCheckBox *cxDBCheckBoxSV_AUTOMATICO = nullptr;
    QWidget *PanelDISPOSTOART11 = nullptr, *PanelCOMMA6_311 = nullptr, *PanelCOMMA9_311 = nullptr;
    void MostraParametri();
    void TabSheetPARAMETRIEnter();
    bool cxDBCheckBoxSV_AUTOMATICOPropertiesValidate(bool spuntata);
    void CambiaSVAutomatico(const QString &campo);
    // Transmittance checks.
    PaginaTrasmittanze *trasmittanze = nullptr;
    // Tax deductions: EPi and its limit of the deduction rules, the clauses and their savings.
    QTabWidget *PageControlDETRAZIONI = nullptr;
    ui::DbGrid *cxGridDETRAZIONI = nullptr;
    QLabel *cxLabelUnitaMisEPI = nullptr, *cxLabelUnitaMisEPILim = nullptr;
    void MostraDetrazioni();
    void MenuItemDETRAZIONIInsTuttiClick();
    void EliminaRigaDetrazioni();  // on the clause-345 tab
    // The element's structure or window copied into the shared archive (action 65).
    void ActionCopiaStrutturaInArchivioExecute();
    // The elements grid: its menu ("Visualizza dettaglio ...", "Verifica condensa ..."), the
    // detail of the element's structure (also a double click) and its condensation check.
    ui::PopupMenu *PopupMenuELEMENTI = nullptr;
    void CreaMenuElementi();
    void PopupMenuELEMENTIPopup();
    void cxGridELEMENTIDBTableView1DblClick();
    void VerificaCondensa1Click();
    // Structures of the shared archive appended to the current room (kind 3 walls, 4 floors).
    void AppendiStruttureDaArchivio(int tipo);
    // The window types chosen in the shared archive appended to the current room; true when
    // the archive answered.
    bool AppendiInfissiDaArchivio();
    // Actions 19, 20, 21: the replace dialog of walls (3), floors (4) or windows (5).
    void SostituisciElementi(int tipo);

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
    QWidget *CreaPaginaSoggetti();
    QWidget *CreaOpzioniDatiGenerali();
    QWidget *CreaFormulaPonteTermico();
    QWidget *CreaCampoTerreno();
    void CreaComandiModifica();
    // The diagnosis's page: its title strip, and below it the view the diagnosis action places.
    QWidget *CreaPaginaDiagnosi();
    QWidget *CreaPaginaDatiClimatici();
    QWidget *CreaPaginaParametri();
    QWidget *CreaPaginaDetrazioni();
    QWidget *CreaPaginaRegionali();
    QList<QWidget *> climaBloccato_;  // the climate data, read only until "Modifica dati"
    QHash<QString, ui::DbLineEdit *> celleClima_;  // the monthly cells and the wind, by field
    bool climaSenzaStazione_ = false;              // as the last climate derivation found
    void FormDestroy();
    QString NomeDocumento() const;  // the file name without folder and extension

    QPointer<TMainForm> principale_;
    QList<QAction *> azioni_;
    QList<QToolButton *> collegamenti_;  // the navigation links, in order
    bool caricamento_ = false;           // tables opening: the page handlers wait
    bool inScorrimento_ = false;         // the tree handler is running: it does not run again
    void AggiornaIconaGeneratore();
    QHash<QString, QWidget *> controlliGeneratore_;  // rows of the generator page by field
    bool aggiornaGeneratore_ = false;                // its handler is running
    QWidget *CreaSchedeZona();
    QWidget *CreaPannelloZonaNonRiscaldata();
    QHash<QString, QWidget *> controlliZona_;
    void CreaSchedeImpianto();
    void CreaSchedaRaffrescamento(QTabWidget *tabs, QHash<QString, QWidget *> &controlli, bool zona);
    void CreaPulsantiGeneratore();
    void CreaPulsantiZona();
    void CreaPulsantiImpianto();
    void CreaPulsantiFormula();
    void CreaPulsantiDialoghi();
    void CreaSchedaTrasporto();
    void CreaSchedaDescrizioni();
    QHash<QString, QWidget *> controlliTrasporto_;
    QList<ui::DbLineEdit *> fattoriProtetti_;  // FC_EPNR, FC_EPR, PERCENTUALE_FR
    void AggiornaRaffrescamento(QHash<QString, QWidget *> &controlli, bool zona);
    QHash<QString, QWidget *> controlliImpianto_;
    std::vector<std::shared_ptr<db::TableObserver>> osservatoriZona_;
    bool pannelliZonaInAttesa_ = false;

    // Data sources of the bound controls: after `pratica`, so they go first.
    ui::DataSource dsDATI{&pratica.DBISAMTableDATI};
    ui::DataSource dsEDIFICIO{&pratica.DBISAMTableEDIFICIO};
    ui::DataSource dsELEMENTI{&pratica.DBISAMTableELEMENTI};
    ui::DataSource dsELENCOZONE{&pratica.DBISAMTableELENCOZONE};
    ui::DataSource dsGENERATORE{&pratica.DBISAMTableGENERATORE};
    ui::DataSource dsIMPIANTIPERZONA{&pratica.DBISAMTableIMPIANTIPERZONA};
    ui::DataSource dsORIENTAMENTO{&pratica.DBISAMTableORIENTAMENTO};
    ui::DataSource dsSOGGETTI{&pratica.DBISAMTableSOGGETTI};
    ui::DataSource dsDETRAZIONI{&pratica.DBISAMTableDETRAZIONI};
    ui::DataSource dsQUALIFICAZIONE{&pratica.DBISAMTableQUALIFICAZIONE};
};
