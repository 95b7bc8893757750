#pragma once
// The outdoor air flows and occupancy indices by building use, grouped by the categories E1
// to E8 of D.P.R. 412/1993 (VENTILAZIONEMINIMA of the shared archives): browsed and edited from
// the main window, or a use chosen for a zone, whose indices go back in a record.

#include "calc/routines/ventilation/minimo_aria_ventilazione.h"
#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QPushButton;

namespace ui {
class DataSource;
class DbLineEdit;
class DbTreeList;
}

class TTabellaVentilazioneMinimaForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaVentilazioneMinimaForm(QWidget *parent = nullptr);
    ~TTabellaVentilazioneMinimaForm() override;

    bool lArchivio = true;      // browse mode
    QString cClasseEdificio;    // the caller's building category ("E1" ...)
    int nIDUnico = -1;          // the use to show
    DatiVentilazioneRec rDatiVentilazione;
    bool lPremutoOK = false;    // "Seleziona" was pressed

    void CambiaCategoria(int indice);  // the uses of category "E" + (indice + 1)

    QComboBox *cxComboBoxCATEGORIA;
    ui::DbTreeList *cxDBTreeListVENTILAZIONE;
    QMap<QString, ui::DbLineEdit *> cxDBEdit;  // the four indices, by field
    QPushButton *ButtonSELEZIONA, *ButtonCHIUDI;

    db::TableOwner Proprietario;
    db::Table DBISAMTableVENTILAZIONEMINIMA{&Proprietario};

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void FormShow();
    void AfterScroll();

    ui::DataSource *dsVENTILAZIONEMINIMA;
    bool mostrata_ = false;
};

// Shows the table (browse flag, the zone's building category, the use's key or -1) and fills
// the record: the chosen use's indices, or -1 in the four indices and the key.
void ApriTabellaVentilazioneMinima(bool archivio, const QString &categoria, int chiave, DatiVentilazioneRec &dati,
                                   QWidget *parent = nullptr);
