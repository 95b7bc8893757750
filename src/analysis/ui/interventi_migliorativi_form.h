#pragma once
// "Interventi migliorativi": the measures of the open project as a tree under "Impianto" and
// "Edificio", the general data of the current measure (kind, plant, cost and deductions, the
// results of its last recalculation), one detail page per kind below it, the state of fact with
// the energy carriers' unit costs, and "Stampa", which recalculates every measure and prints.
//
// The data and verbs are those of InterventiMigliorativi (no window); this form binds them. The
// detail pages of the kinds live in PageControlTIPOINTERVENTIMIGLIOR, one page per
// PaginaIntervento, each with a vertical layout: CreaPagineDettaglio builds their contents and
// AggiornaPaginaDettaglio refreshes the page shown after each move of the measure table
// (interventi_migliorativi_pagine.cpp).

#include "analysis/measures/interventi_migliorativi.h"

#include <QDialog>
#include <functional>
#include <map>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace ui {
class DataSource;
class DbComboBox;
class DbGrid;
class DbLineEdit;
class DbSpinEdit;
class DbTreeList;
class PageStack;
class PopupMenu;
}

class TInterventiMigliorativiForm : public QDialog {
    Q_OBJECT
public:
    TInterventiMigliorativiForm(Pratica &pratica, bool residenziale, bool apeNazionale, qint64 zona,
                                QWidget *parent = nullptr);
    ~TInterventiMigliorativiForm() override;

    // What "Stampa" prints after the recalculation; when unset, the summary report in the print
    // folder, shown in the viewer.
    static inline std::function<void(TInterventiMigliorativiForm &)> StampaRiepilogo;

    InterventiMigliorativi dati;
    QString cIMSelezionati;  // kinds appended when the window shows

    // Opens the measures and the copies (before the window shows): an error leaves nothing open.
    void Apri();
    // What showing the window does: the kinds of cIMSelezionati appended, the first measure current.
    void FormShow();

    // The verbs of the tree's menu and of the buttons.
    void ItemAPPENDIClick();
    void ItemELIMINAClick();
    void ButtonSTAMPAClick();
    void ButtonCOSTICOMBUSTIBILIClick();
    // The measure table moved: the copy and detail of the new row, its page and the buttons.
    void DBISAMTableRACCOMANDAZIONIAfterScroll();
    void MostraPaginaIntervento();
    QWidget *Pagina(PaginaIntervento pagina) const;
    PaginaIntervento PaginaCorrente() const;

    // "kWh/m²·anno": every index is per m² of the net floor area, residential or not.
    QString UnitaIndice() const;

    ui::DataSource *DataSourceRACCOMANDAZIONI, *DataSourceDATIIM, *DataSourceDATI, *DataSourceRIEPILOGOCOMBUSTIBILI;
    ui::DbTreeList *cxDBTreeListIM;
    ui::PopupMenu *PopupMenuIM;
    QWidget *PanelIMDATIGENERALI;
    QLabel *LabelIMPIANTO;
    QWidget *cxTextEditIMPIANTO;
    ui::DbComboBox *cxDBComboBoxTIPOINTERVENTO;
    ui::DbLineEdit *cxDBEditCOSTOINTERVENTO, *cxDBEditDETRAZIONI;
    ui::DbSpinEdit *cxDBSpinANNIDETRAZIONI;
    ui::DbLineEdit *cxDBEditEPGLRAGG, *cxDBEditCLASSERAGG, *cxDBEditCOSTOCOMBUSTIBILE, *cxDBEditTEMPORITORNO;
    ui::PageStack *PageControlTIPOINTERVENTIMIGLIOR, *PageControlSTRUTTURE, *PageControlGENERATORE;
    QScrollArea *ScrollBoxDETTAGLIO;  // the detail pages, scrolled where the screen is small
    QGroupBox *GroupBoxSTATODIFATTO, *GroupBoxTOTALE;
    ui::DbLineEdit *cxDBEditEPGLPREC;
    QLabel *LabelCLASSE;
    QLineEdit *cxTextEditCOSTOSTATODIFATTO, *cxTextEditCLASSESTATODIFATTO;
    ui::DbLineEdit *cxDBEditEPGLTOTALE, *cxDBEditCLASSETOTALE, *cxDBEditCOSTOTOTALE;
    QLineEdit *cxTextEditTEMPOTOTALE;
    ui::DbGrid *cxGridCOMBUSTIBILI;
    QPushButton *ButtonCOSTICOMBUSTIBILI, *ButtonSTAMPA, *ButtonCHIUDI;

    // --- the detail pages (interventi_migliorativi_pagine.cpp) ---
    // Structures and windows (kinds 1 to 6).
    QPushButton *ButtonPRELEVAPRATICA, *ButtonPRELEVAARCHIVIO, *ButtonMODIFICASTRUTTURA, *ButtonMODIFICAINFISSO;
    QWidget *TabSheetSTRUTTUREVUOTA, *TabSheetOPACHE, *TabSheetINFISSI;
    void ButtonPRELEVAPRATICAClick();
    void ButtonPRELEVAARCHIVIOClick();
    void ButtonMODIFICASTRUTTURAClick();
    // Generators (kinds 7 to 9, 8 without local hot water).
    QPushButton *ButtonGENERATOREARCHIVIO, *ButtonGENERATOREPERSONALIZZATO, *ButtonMODIFICAVALORI;
    QWidget *PanelDATIGENERATORE;
    QWidget *TabSheetGENVUOTA, *TabSheetCALDAIAELETTRICA, *TabSheetPOMPADICALORE, *TabSheetSOLARELOOP, *TabSheetCALDAIE;
    QWidget *PanelRISCALDAMENTO, *PanelACS;
    ui::DbComboBox *cxDBComboBoxCOMBUSTIBILE;
    QLineEdit *cxTextEditCOSTOCOMBUSTIBILE;
    void ButtonGENERATOREARCHIVIOClick();
    void ButtonGENERATOREPERSONALIZZATOClick();
    void MostraPaginaGeneratore();
    void ButtonCALCOLAPDCClick();
    // The detail table's change handlers attached, or detached around an edit made by code.
    void AgganciaEventiDatiIntervento(bool aggancia);
    // The dialog "Nuovo generatore" of a personalised generator (a seam for the tests): true
    // when confirmed, with the description, kind and services given back.
    std::function<bool(QString &descrizione, QString &tipo, bool &riscaldamento, bool &acs)> NuovoGeneratore;
    // A page button: the detail row posted with its handlers and the second project's detached,
    // `azione`, then both attached again.
    void ComandoPagina(const std::function<void()> &azione);

protected:
    void done(int risultato) override;

private:
    void CreaPagineDettaglio();
    void AggiornaPaginaDettaglio(PaginaIntervento pagina);
    QWidget *PaginaStrutture();
    QWidget *PaginaGeneratore();
    QWidget *PaginaAcsLocale();
    QWidget *PaginaSolare(bool fotovoltaico);
    QWidget *PaginaMacchinaFrigorifera();
    QWidget *PaginaRegolazione();
    void ScegliValore(const char *campo, int tabella, const char *campoIndice = nullptr);
    bool eventiDettaglio_ = false;
    QWidget *PannelloAlbero();
    QWidget *PannelloDatiGenerali();
    QWidget *PannelloStatoDiFatto();
    void AggiornaStatoDiFatto();
    void AggiornaTotale();  // the payback of all measures
    // Runs a verb with the after-scroll handler detached and the tree quiet, then the handler once.
    void Verbo(const std::function<void()> &azione);

    std::map<PaginaIntervento, QWidget *> pagine_;
    bool inScorrimento_ = false;
    bool chiuso_ = false;
};

// The entry of the project window's command: the window over the project, modal, with the kinds
// chosen beforehand appended when it shows.
void ApriInterventiMigliorativi(Pratica &pratica, QWidget *parent, bool residenziale, bool apeNazionale, qint64 zona,
                                const QString &selezione);
