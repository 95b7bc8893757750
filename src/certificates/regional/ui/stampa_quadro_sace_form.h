#pragma once
// The window "Esportazione dati SACE (Regione Emilia Romagna)": the project's QUADROSACE record,
// filled again from the project at every opening, completed by the certifier on its pages with
// the enabling rules, the three grids (cadastral data, owners, improvement measures) kept in the
// record when the window closes, and the export of the registry file.

#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/ui/finestra_regionale.h"

#include <QDialog>
#include <QHash>

class Pratica;
class QAction;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace ui {
class DataSource;
class DbLineEdit;
class PopupMenu;
}

class TStampaQuadroSACEForm : public FinestraRegionale {
    Q_OBJECT
public:
    explicit TStampaQuadroSACEForm(Pratica &pratica, qint64 zona = -1, QWidget *parent = nullptr);
    ~TStampaQuadroSACEForm() override;

    // The project (fPraticaForm), the zone (nIDUnicoZona), the record and the grids' rows.
    ContestoSACE contesto;
    ui::DataSource *DataSourceQUADROSACE = nullptr;

    QTabWidget *PageControlSACE = nullptr;
    QTabWidget *PageControlIMPIANTI = nullptr;
    QWidget *TabSheetDATIGENERALI = nullptr;
    QWidget *TabSheetSOGGETTI = nullptr;
    QWidget *TabSheetRACCOMANDAZIONI = nullptr;
    QTableWidget *cxGridDATICATASTALITableView1 = nullptr;
    QTableWidget *cxGridPROPRIETARITableView1 = nullptr;
    QTableWidget *cxGridRACCOMANDAZIONITableView1 = nullptr;
    ui::PopupMenu *PopupMenuOPERAZIONI = nullptr;
    ui::PopupMenu *PopupMenuPROPRIETARI = nullptr;
    QAction *AppendiItem = nullptr;
    QAction *EliminaItem = nullptr;
    QAction *ItemAppendiPROPRIETARI = nullptr;
    QAction *ItemEliminaPROPRIETARI = nullptr;
    ui::DbLineEdit *cxDBButtonEdit1 = nullptr;  // INDIRIZZO, edited in the text editor
    QPushButton *ButtonPRELEVADATI = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;
    QPushButton *btnEsporta = nullptr;

    // The editor of a record field (named "cxDB" + field), or none.
    QWidget *Editore(const QString &campo) const { return editori_.value(campo); }
    // The page "Soggetti" is among the shown pages.
    bool PaginaSoggettiVisibile() const;

    void FormShow() override;
    void ButtonPRELEVADATIClick();
    void ButtonCHIUDIClick();
    void btnEsportaClick();
    void cxDBButtonEdit1PropertiesButtonClick();
    void AppendiItemClick();
    void EliminaItemClick();
    void ItemAppendiPROPRIETARIClick();
    void ItemEliminaPROPRIETARIClick();
    void AggiornaControlliSACE();

protected:
    ContestoRegionale &ContestoFinestra() override { return contesto; }
    void PrimaDellaChiusura() override;

private:
    QWidget *PaginaDatiGenerali();
    QWidget *PaginaFabbricato();
    QWidget *PaginaImpianti();
    QWidget *PaginaPrestazioni();
    QWidget *PaginaSoggetti();
    QWidget *PaginaRaccomandazioni();
    // The grids shown from the context's rows, and the rows taken back from the grids.
    void MostraGriglie();
    void LeggiGriglie();
    // The grids' rows into the record (each posts it).
    void SalvaGriglie();
    void MostraAvvisi(const QStringList &avvisi);
    void EliminaRigheSelezionate(QTableWidget *griglia, const QString &domanda);

    QHash<QString, QWidget *> editori_;
};

// Shows the window modally on the project for the building (zone -1) or one thermal zone.
void ApriStampaQuadroSACE(Pratica &pratica, qint64 zona, QWidget *parent = nullptr);
