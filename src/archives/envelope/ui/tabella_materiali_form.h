#pragma once
// The materials archive ("Tabella dei materiali da costruzione"): homogeneous materials,
// floor blocks and masonry blocks, one page each over one table cursor, as trees of the
// archive editors with the thermal and hygrometric values of the chosen item. Opened to edit
// one kind, to pick layers for the structures dialog (all three pages, selection mode), or to
// show the item of one layer (read only unless the caller allows changes, which then reach
// every layer using the item).

#include "archives/envelope/structures/strutture_chiamante.h"
#include "archives/envelope/ui/archivio_form.h"
#include "common/drawing/patterns.h"

#include <QMap>
#include <array>
#include <memory>

class QLabel;
class QTabBar;
class QTabWidget;

namespace ui {
class DbComboBox;
class DbImage;
class DbMemo;
}

class TTabellaMaterialiForm : public TArchivioForm {
    Q_OBJECT
public:
    explicit TTabellaMaterialiForm(QWidget *parent = nullptr);
    ~TTabellaMaterialiForm() override;

    // set by the opening routine
    int nTipoArchivio = 1;                           // 0 the three pages in selection mode; 1, 2, 3 one kind
    StruttureChiamante *fTabellaStruttureForm = nullptr;
    QString cCodiceStrato;                           // the layer's item to show, or empty
    QString cPraticaPath;                            // the project's work folder, for a project copy
    bool lModificabile = true;                       // the layer view offers "Modifica"

    int TipoPagina() const { return tipoPagina_; }   // the kind of the page shown, 1 to 3
    void CambiaPagina(int tipo);

    void ButtonAPPENDIClick();
    void ButtonMODIFICAClick();
    void ButtonCHIUDIClick();

    QTabBar *cxPageControlMATERIALI;
    QWidget *PanelALBERO, *PanelDETTAGLIO;
    ui::DbTreeList *cxDBTreeListMATERIALI;
    QPushButton *ButtonOPERAZIONI, *ButtonAPPENDI, *ButtonMODIFICA, *ButtonCHIUDI;
    ui::DbLineEdit *cxDBTextEditCODICE;
    ui::DbMemo *cxDBMemoDESCRIZIONEBREVE, *cxDBMemoDESCRIZIONEESTESA;
    QLabel *LabelDESCRIZIONEESTESA;
    QWidget *PanelPROPRIETA;
    QTabWidget *cxPageControlPROPRIETA;
    QMap<QString, ui::DbLineEdit *> cxDBEdit;        // the value editors, by field
    ui::DbComboBox *cxDBImageComboBoxFORMULACONDENSA, *cxDBImageComboBoxPATTERN;
    ui::DbImage *cxDBImageDISEGNO;
    QLabel *LabelSOLALETTURA;

    db::Table DBISAMTableMATERIALI{&Proprietario};
    ui::DataSource *wwDataSourceMATERIALI;

protected:
    AlberoArchivio *AlberoCorrente() override;
    void FormShow() override;
    void DopoVerbo() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void CreaDettaglio(QWidget *pagina);
    void CreaMenuImmagine();
    void DBISAMTableMATERIALIAfterScroll();
    void StaccaAttaccaMetodi(bool attacca);
    void MostraCampiPagina();
    void MostraVistaStrato();
    void AggiornaAppendi();
    void ApriCalcolatore(bool permeabilita);

    std::array<std::unique_ptr<AlberoArchivio>, 3> alberi_;
    QMap<QString, QWidget *> righe_;                  // the label, editor and unit of each field, by field
    QMap<QString, QLabel *> etichette_;
    ElencoPattern pattern_;
    int tipoPagina_ = 1;
    bool inConferma_ = false;                         // "Modifica" pressed: "Chiudi" reads "Conferma"
    bool cambiando_ = false;
    std::function<void()> visualizzaImmagine_;
};

// Shows the dialog modally: the caller's structures dialog (or none), the kind (0 to pick
// layers, 1 materials, 2 floor blocks, 3 masonry blocks), the layer code to show (or empty),
// the shared archives or the project copy in the work folder, whether changes are allowed.
void ApriTabellaMateriali(StruttureChiamante *strutture, int tipoArchivio, const QString &codiceStrato,
                          bool archivioSistema, const QString &cartellaPratica, bool modificabile,
                          QWidget *parent = nullptr);
