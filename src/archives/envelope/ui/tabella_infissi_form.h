#pragma once
// The window archive ("Archivio componenti finestrati (UNI EN ISO 10077-1)"): window types as
// a tree of the archive editors, the chosen type on detail pages (general data, structure,
// frame, glazing, opaque panel, additional elements, solar gains, drawing, daylight) whose Uw
// is computed again as the user types. The same dialog edits the shared archive, appends the
// chosen types to a project's room, picks one type to replace another, and shows the project's
// own copy of one type from an element.

#include "archives/envelope/windows/aspetto_infisso.h"
#include "archives/envelope/windows/gestori_infisso.h"
#include "archives/envelope/windows/infissi_archivio.h"
#include "archives/envelope/ui/archivio_form.h"
#include "common/drawing/patterns.h"

#include <QMap>
#include <array>
#include <functional>
#include <memory>

class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QTabWidget;

namespace ui {
class DbCheckBox;
class DbComboBox;
class DbMemo;
class DbSpinEdit;
}

class TTabellaInfissiForm : public TArchivioForm {
    Q_OBJECT
public:
    explicit TTabellaInfissiForm(QWidget *parent = nullptr);
    ~TTabellaInfissiForm() override;

    // set by the opening routine (TArchivioForm holds the project, the folder and selection mode)
    bool lSostituisci = false;            // replace mode: one type chosen, "OK -" / "NO -" and its code
    QString cCodiceInfisso;               // the type shown in project mode
    qint64 nIDUnicoElemento = -1;         // the element that uses it, -1 for the project's current one
    bool lInterventiMigliorativi = false; // the dialog serves an improvement measure
    // The variable buttons of the bridge wizard opened on a bridge the append brought (the
    // project window's routine).
    std::function<void(db::Table &riga, const QString &variabile)> AggiornaVariabilePonte;

    // The verbs and the buttons, as the menus and the user run them.
    void NuovoInfisso();
    void Rinomina();
    void StampaScheda();
    void VediInfisso(bool esterno);
    void ScegliUg(int finestra);
    void ScegliUf(int finestra);
    void ScegliTrasmissioneSolare();
    void EmissivitaDefault();
    void ButtonAPPENDIClick();

    // The detail pages follow the current row (the layout, frame, glazing and central rules).
    void AggiornaAspettoInfisso();
    void StaccaAttaccaMetodi(bool attacca) { gestori_->StaccaAttaccaMetodi(attacca); }
    bool ModoProgetto() const { return fPraticaForm && !lArchivioSistema; }
    int Ricalcoli() const { return ricalcoli_; }  // recalculations made since the dialog showed
    const QStringList &MessaggiCalcolo() const { return messaggi_; }

    QWidget *PanelALBERO, *PanelDETTAGLIO;
    ui::DbTreeList *cxDBTreeListINFISSI;
    QPushButton *ButtonOPERAZIONI, *ButtonOPERAZIONIDETTAGLIO, *ButtonAPPENDI, *ButtonCHIUDI;
    QTabWidget *PageControlDETTAGLIO;
    QWidget *TabSheetGENERALI, *TabSheetSTRUTTURA, *TabSheetTELAIO, *TabSheetVETRO, *TabSheetPANNELLO,
        *TabSheetAGGIUNTIVI, *TabSheetSOLARI, *TabSheetDISEGNO, *TabSheetILLUMINAZIONE;
    QStackedWidget *PageControlSTRUTTURA, *PageControlTELAIO, *PageControlVETRO, *PageControlILLUMINAZIONE;
    ui::DbLineEdit *cxDBTextEditCODICE;
    ui::DbMemo *cxDBMemoDESCRIZIONEBREVE, *cxDBMemoDESCRIZIONEESTESA;
    ui::DbCheckBox *cxDBCheckBoxINFISSOCALCOLATO, *cxDBCheckBoxINFISSODOPPIO, *cxDBCheckBoxLUCERNARIO;
    QWidget *PanelADDUTTANZE, *PanelDIMENSIONI, *PanelINTERCAPEDINE, *PanelAPERTURA, *PanelTETTOIA;
    QGroupBox *GroupBoxUW, *GroupBoxMURETTO, *GroupBoxCASSONETTO, *GroupBoxPONTETERMICO, *GroupBoxTAPPARELLE;
    // Per window (0 inner, 1 outer): the titled panels that say which window they describe.
    std::array<QGroupBox *, 2> GroupBoxSTRUTTURA{}, GroupBoxDICHIARATO{}, GroupBoxTELAIO{}, GroupBoxTELAIOAPPENDICE{},
        GroupBoxVETRO{}, GroupBoxVETROAPPENDICE{}, GroupBoxVETRODICHIARATO{}, GroupBoxPANNELLO{}, GroupBoxDOPPIOVETRO{},
        GroupBoxTRIPLOVETRO{};
    std::array<ui::DbComboBox *, 2> cxDBComboBoxSEZIONILEGNO{}, cxDBComboBoxSEZIONIMETALLO{};
    std::array<QLabel *, 2> LabelGEOMETRIA{};
    QGroupBox *GroupBoxTELAIODICHIARATO, *GroupBoxTELAIODICHIARATOEXT;
    QLabel *LabelSIMBOLODICHIARATO, *LabelDICHIARATO;
    QLabel *LabelNOTAVETRO;  // why Ug does not enter Uw, when it does not
    ui::DbLineEdit *cxDBEditDICHIARATO;  // bound to Uw or to Uf by the layout rules
    QLabel *LabelMESSAGGI;               // what the last recalculation could not find
    QMap<QString, ui::DbLineEdit *> cxDBEdit;    // by field
    QMap<QString, ui::DbComboBox *> cxDBCombo;   // by field
    QMap<QString, ui::DbSpinEdit *> cxDBSpin;    // by field
    QMap<QString, QWidget *> Etichette;          // the label in front of a field's control
    ui::PopupMenu *PopupMenuDETTAGLIO;
    QAction *ItemSTAMPASCHEDA, *ItemVEDIINFISSO, *ItemVEDIESTERNO;

    db::Table DBISAMTableINFISSI{&Proprietario};
    db::Table DBISAMTableSTRUTTURE{&Proprietario};            // the shutter boxes; the structures of the append
    db::Table DBISAMTableSTRUTTUREPARAPETTI{&Proprietario};   // the under-window walls
    db::Table DBISAMTablePANNELLOOPACO{&Proprietario};        // the opaque panels, of the shared archive
    db::Table DBISAMTableSTRATISTRUTTURE{&Proprietario};
    db::Table DBISAMTablePONTITERMICI{&Proprietario};
    ui::DataSource *wwDataSourceINFISSI, *wwDataSourceSTRUTTURE, *wwDataSourcePARAPETTI, *wwDataSourcePANNELLI,
        *wwDataSourcePONTI;

protected:
    AlberoArchivio *AlberoCorrente() override { return albero_.get(); }
    void FormShow() override;
    void DopoVerbo() override;

private:
    // the pages (tabella_infissi_pagine.cpp)
    void CreaPagine(QTabWidget *pagine);
    QWidget *CreaGenerali();
    QWidget *CreaStruttura();
    QWidget *CreaTelaio();
    QWidget *CreaVetro();
    QWidget *CreaPannello();
    QWidget *CreaAggiuntivi();
    QWidget *CreaSolari();
    QWidget *CreaDisegno();
    QWidget *CreaIlluminazione();
    QGroupBox *CreaAnte(QWidget *padre, int finestra);
    QGroupBox *CreaTelaioNorma(QWidget *padre, int finestra);
    QGroupBox *CreaVetroNorma(QWidget *padre, int finestra);
    ui::DbLineEdit *Numero(QWidget *padre, QGridLayout *griglia, int riga, int colonna, const QString &campo,
                           const QString &didascalia, const QString &unita = {}, bool calcolato = false);
    ui::DbComboBox *Scelta(QWidget *padre, QGridLayout *griglia, int riga, int colonna, const QString &campo,
                           const QString &didascalia, const QList<std::pair<QVariant, QString>> &voci,
                           const QString &unita = {});
    ui::DbSpinEdit *Intero(QWidget *padre, QGridLayout *griglia, int riga, int colonna, const QString &campo,
                           const QString &didascalia, int minimo, int massimo);
    QWidget *ImmagineAreeTelaio(QWidget *padre, bool esterno);

    void ScegliDaProspetto(int finestra, bool vetro);
    void CreaMenuDettaglio();
    void CollegaPulsanti();
    void DBISAMTableINFISSIAfterScroll();
    void ApplicaTelaio(int finestra);
    void ApplicaVetro(int finestra);
    void ApplicaTelaioCentrale(int finestra);
    void Ricalcola();
    void RicalcolaElementoProgetto();
    void CaricaPattern();
    void PostaEAggiorna();
    bool VoceCorrente() const { return albero_ && albero_->VoceCorrente(); }
    ModoAspettoInfisso Modo() const;

    std::unique_ptr<AlberoArchivio> albero_;
    std::unique_ptr<GestoriInfisso> gestori_;
    std::unique_ptr<ArchiviCalcoloCondivisi> condivisi_;
    ElencoPattern pattern_;
    QMap<QString, QWidget *> unita_;  // the unit after a field's control
    QMap<QString, QHBoxLayout *> righe_;  // a number's control, its unit and what goes beside them
    QStringList messaggi_;
    int ricalcoli_ = 0;
};

// Shows the dialog modally and gives back its result: after editing "VERO" when anything was
// posted; in replace mode "OK -" or "NO -" and the code, empty when nothing was chosen. The
// project or none, selection mode, the shared archives or the project's copy, replace mode,
// the type to show and the element using it (-1), the improvement-measure mode, the bridge
// wizard's variable buttons for the bridges an append brings.
QString ApriTabellaInfissi(Pratica *pratica, bool selezione, bool archivioSistema, bool sostituisci,
                           const QString &codiceInfisso, qint64 idElemento, bool interventiMigliorativi,
                           QWidget *parent = nullptr,
                           std::function<void(db::Table &, const QString &)> aggiornaVariabilePonte = {});
