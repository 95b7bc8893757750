#pragma once
// The generator archive ("Tabella generatori di calore"): the tree of categories and
// generators of GENERATORI on the left, the data of the generator on the right, one page by
// kind (combustion, heat pump of type A or B, cogeneration by method A or B, electric boiler),
// with the calculators of the generation efficiency and of the heat-pump performance and the
// cogeneration units and curves. Opened from a project, "Seleziona" copies the generator
// into the project's current generator.

#include "archives/envelope/ui/archivio_form.h"
#include "archives/generators/ui/righe_dialogo.h"

#include <QMap>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QStackedWidget;

namespace ui {
class DbComboBox;
class DbGrid;
class DbMemo;
}

class TTabellaGeneratoriForm : public TArchivioForm {
    Q_OBJECT
public:
    explicit TTabellaGeneratoriForm(QWidget *parent = nullptr);
    ~TTabellaGeneratoriForm() override;

    // set by the opening routine (fPraticaForm too)
    bool lNuovoGeneratore = true;
    // The project window's recalculation handlers off (false) and on (true) around the copy.
    std::function<void(bool aggancia)> AgganciaEventiPratica;
    bool lCopiato = false;  // "Seleziona" copied a generator into the project
    // Opened from the guided composition: its current generator receives the copy.
    db::Table *fComposizione = nullptr;

    // The page shown, by the names of the original pages ("TabSheetCOMBUSTIONE", ...).
    QString PaginaCorrente() const;
    QString Titolo() const;

    void DBISAMTableGENERATORIAfterScroll();
    void DBISAMTableTIPOGENERATOREChange();
    void ItemNUOVOGENERATOREClick();
    void ItemNUOVACATEGORIAClick();
    void ItemELIMINAClick();
    void ItemDUPLICAClick();
    void SpostaClick(bool su);
    void ButtonCALCOLAETAGNClick();
    void ButtonCALCOLAPDCClick();
    void CaricaCurveStandardClick();
    void SvuotaCurvaClick();
    void ButtonSELEZIONAClick();             // into the project
    void ButtonSELEZIONACOMPOSIZIONEClick(); // into the guided composition

    ui::DbTreeList *cxDBTreeListGENERATORI;
    ui::PopupMenu *PopupMenuALBERO;
    QPushButton *ButtonOPERAZIONI, *ButtonSELEZIONA, *ButtonSELEZIONACOMPOSIZIONE, *ButtonCHIUDI;
    ui::DbMemo *cxDBMemoDESCRIZIONE;
    ui::DbComboBox *cxDBComboBoxTIPOGENERATORE, *cxDBComboBoxCOMBUSTIBILE;
    QMap<QString, RigaDialogo> righe;  // by field: the rows of the header and of the pages
    QGroupBox *GroupBoxSERVIZI;
    QLabel *LabelTITOLO;
    QStackedWidget *PageControlGENERATORE;
    QPushButton *ButtonCALCOLAETAGN, *ButtonCALCOLAPDC;
    ui::DbGrid *cxGridUNITA_A, *cxGridUNITA_B, *cxGridCURVA;
    ui::PopupMenu *PopupMenuCURVA;

    db::Table DBISAMTableGENERATORI{&Proprietario};
    db::Table DBISAMTableCOMBUSTIBILI{&Proprietario};
    db::Table DBISAMTablePDCPOTENZETERMICHE{&Proprietario}, DBISAMTablePDCPOTENZEAUX{&Proprietario},
        DBISAMTablePDCCOP{&Proprietario}, DBISAMTablePDCPOTENZERESIDUE{&Proprietario},
        DBISAMTablePDCPROSPETTO2728{&Proprietario};
    db::Table DBISAMTableCOGENERATORI{&Proprietario}, DBISAMTableCOGENCURVE{&Proprietario};
    ui::DataSource *dsGENERATORI, *dsCOMBUSTIBILI, *dsCOGENERATORI, *dsCOGENCURVE;

protected:
    AlberoArchivio *AlberoCorrente() override { return albero_.get(); }
    ArchivioRicerca ArchivioDaCercare() override;
    void FormShow() override;

private:
    QWidget *CreaDettaglio();
    QWidget *CreaPaginaCombustione();
    QWidget *CreaPaginaPompaA();
    QWidget *CreaPaginaPompaB();
    QWidget *CreaPaginaCogeneratore(bool metodoB);
    QWidget *CreaPaginaCaldaiaElettrica();
    ui::DbGrid *CreaGrigliaUnita(QWidget *genitore);
    void CreaMenu();
    void StaccaAttaccaMetodi(bool attacca);
    void SenzaScorrimento(const std::function<void()> &lavoro);  // the handlers off meanwhile
    void Verbo(const std::function<void()> &verbo, bool scorri);

    std::unique_ptr<AlberoArchivio> albero_;
    QMap<QString, QWidget *> pagine_;
    bool scorrimento_ = true;  // the scroll and kind handlers attached
    bool inScorrimento_ = false;
};

// Shows the archive modally: the project's data (or none, from the main window), whether the
// project generator is new (no replacement question), and the handlers of the project window
// to quiet during a copy. True when "Seleziona" copied a generator into the project.
bool ApriTabellaGeneratori(Pratica *pratica, bool nuovoGeneratore,
                           std::function<void(bool aggancia)> agganciaEventi = {}, QWidget *parent = nullptr);
// The same for the guided composition: "Seleziona" copies into its current generator.
bool ApriTabellaGeneratoriComposizione(db::Table &generatore, QWidget *parent = nullptr);
