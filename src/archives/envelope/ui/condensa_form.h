#pragma once
// "Verifica condensa (UNI EN ISO 13788)": the condensation check of the structure of one
// element of the project, the twelve months of the yearly cycle with their Glaser diagrams
// and the verdicts, and on a second page the conditions and the layer profile of the month
// chosen (December when it opens).

#include "archives/envelope/condensation/finestra_condensa.h"
#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QDialog>
#include <QImage>
#include <QMap>
#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {
class DataSource;
class DbGrid;
class DbLineEdit;
class PopupMenu;
}

class TCondensaForm : public QDialog, public FinestraCondensa {
    Q_OBJECT
public:
    explicit TCondensaForm(QWidget *parent = nullptr);
    ~TCondensaForm() override;

    // set before showing
    QString cCodiceStruttura;
    db::Table *DBISAMTableSTRUTTURE = nullptr;  // the project's STRUTTUREV or STRUTTUREH
    db::Table *DBISAMTableELEMENTI = nullptr;   // standing on the element: its room gives the interior
    db::Table *DBISAMTableDATI = nullptr;
    bool lStrutturaHSuperiore = false;

    // a month button pressed: that month's conditions and profile
    void MostraMeseDettaglio(int mese);
    void Stratigrafia();

    // FinestraCondensa
    void staccaGestoriCondizioni(db::Table &struttura) override;
    void attaccaGestoriCondizioni(db::Table &struttura) override;
    void mostraMese(int ordine, const QString &nomeMese, const QByteArray &diagramma) override;
    void mostraRisultato(const TVerificaCondensa &risultato) override;

    QTabWidget *PageControlMAIN;
    ui::DbGrid *cxGridCONDENSE, *cxGridSTRATI;
    std::array<QLabel *, 12> Panel{}, Image{};
    std::array<QPushButton *, 12> ButtonMESE{};
    QMap<QString, QLabel *> cxLabel;  // the values of the check, by name ("VERIFICAINTERSTIZIALE" ...)
    QLabel *cxLabelCAPTIONLIMITE, *cxLabelOUTOFRANGE;
    QMap<QString, ui::DbLineEdit *> cxDBEdit;  // the month's conditions, by field
    QPushButton *ButtonCHIUDI;
    ui::PopupMenu *PopupMenuSTRATI;
    int nMeseDettaglio = 0;  // the month shown on the second page

    db::TableOwner Proprietario;
    db::Table DBISAMTableSTRATISTRUTTURE{&Proprietario};
    db::Table DBISAMTableCONDENSEANNUALI;
    db::Table DBISAMTableLOOKMATERIALI{&Proprietario}, DBISAMTableLOOKSOLAI{&Proprietario},
        DBISAMTableLOOKMURATURE{&Proprietario};

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QWidget *CreaPaginaCondensazioni();
    QWidget *CreaPaginaDettaglio();
    void FormShow();
    void CambioCondizioni();
    ArchiviStrati Archivi() { return {DBISAMTableLOOKMATERIALI, DBISAMTableLOOKSOLAI, DBISAMTableLOOKMURATURE}; }

    ui::DataSource *dsStruttura_, *dsStrati_, *dsCondense_;
    std::array<QImage, 12> diagrammi_;
    bool mostrata_ = false;
};

// Shows the window on the structure of that code of the structure table, for the element the
// element table stands on; with the upper-floor flag a floor's first layer is outside.
void ApriCondensa(const QString &codiceStruttura, db::Table &strutture, db::Table &elementi, bool strutturaHSuperiore,
                  db::Table &dati, QWidget *parent = nullptr);

// The month's Glaser diagram as the check draws it: the section at 240 pixels with the
// temperature and pressure lines, no hatches (PNG data). The program installs it at start-up.
QByteArray DisegnaDiagrammaGlaser(db::Table &struttura, db::Table &strati, const ArchiviStrati &archivi, bool superiore);
