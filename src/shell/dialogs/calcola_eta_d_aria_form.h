#pragma once
// " Calcolo perdite della distribuzione ad ARIA": the tree of the air ducts of a plant, from
// its air-handling unit, and the detail of the current duct (UNI 11300-2:2014 appendices A
// and C), in the project table CONDOTTEARIA.

#include "platform/db/table.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QWidget;
class TPraticaForm;
namespace ui {
class DataSource;
class DbComboBox;
class DbLineEdit;
class DbTreeList;
class PopupMenu;
}

class TCalcolaEtaDAriaForm : public QDialog {
    Q_OBJECT
public:
    TCalcolaEtaDAriaForm(TPraticaForm &finestra, int metodo, qint64 impianto, qint64 zona, QWidget *parent = nullptr);
    ~TCalcolaEtaDAriaForm() override;

    int nMetodo = 0;
    qint64 nIDImpianto = 0, nIDZona = -1;
    db::Table DBISAMTableCONDOTTEARIA;

    ui::DbTreeList *cxDBTreeListCONDOTTE = nullptr;
    QWidget *PanelDETTAGLIO = nullptr;
    ui::DbLineEdit *cxDBTextEditPORTATAARIA = nullptr, *cxDBTextEditT_ZONASERVITA = nullptr;
    ui::DbComboBox *cxDBComboBoxUBICAZIONE = nullptr, *cxDBLookupComboBoxZONAUBICAZIONE = nullptr;
    ui::PopupMenu *PopupMenuCONDOTTE = nullptr;
    QAction *ItemELIMINA = nullptr, *ItemDUPLICA = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;

    // The menu of the tree.
    void InserisciCondottaClick(bool collegataUTA);
    void EliminaCondottaClick();
    void DuplicaCondottaClick();
    void SpostaCondottaClick(bool su);
    // The " Calcola " buttons: 1 external diameter, 2 internal diameter, 3 velocity.
    void CalcolaClick(int pulsante);
    void RegolaDettaglio();
    void RiempiZone();

private:
    bool CondottaCorrente(bool ancheRadice);  // a pending edit posted first
    void CambiaAlbero(const std::function<void()> &cambio);
    TPraticaForm &finestra_;
    ui::DataSource *ds_ = nullptr;
    bool caricamento_ = false;
};

// Shows the ducts of the plant (and zone, -1 for the plant's own); returns -1.
int ApriCalcolaEtaDAria(TPraticaForm &finestra, int metodo, qint64 impianto, qint64 zona);
