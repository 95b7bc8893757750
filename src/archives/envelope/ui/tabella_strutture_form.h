#pragma once
// The structures archive (" Strutture complesse verticali" / " ... orizzontali"): walls or
// floors as a tree of the archive editors, the layers of the chosen structure in a grid with
// its values computed again at every change, its section drawn, its data sheet, the
// condensation check of a project's structure and, in selection mode, the chosen structures
// appended to the project. Opened on the project's own copy of one structure it shows only
// that structure's detail.

#include "archives/envelope/common/copia_in_progetto.h"
#include "archives/envelope/condensation/finestra_condensa.h"
#include "archives/envelope/structures/strutture_chiamante.h"
#include "archives/envelope/ui/archivio_form.h"

#include <QImage>
#include <QMap>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace ui {
class DbCheckBox;
class DbComboBox;
class DbGrid;
class DbMemo;
}

class TTabellaStruttureForm : public TArchivioForm, public StruttureChiamante {
    Q_OBJECT
public:
    explicit TTabellaStruttureForm(QWidget *parent = nullptr);
    ~TTabellaStruttureForm() override;

    // set by the opening routine
    int nTipoArchivio = 1;           // 1 vertical, 2 horizontal structures
    double nTemperaturaINT = 20;     // design temperatures given to structures copied into the project
    double nTemperaturaEXT = 0;
    bool lSostituisci = false;       // replace mode: "OK -" / "NO -" and the code
    bool lRitornaResistenza = false; // return mode: the resistance, "+" and the code
    QString cCodiceStruttura;        // the structure to show in a project copy
    bool lStrutturaHSuperiore = false;  // a floor above the zone (upper side outside)

    // StruttureChiamante: the layers and the lookups of the materials archive
    db::Table &TabellaStrati() override { return DBISAMTableSTRATI; }
    db::Table &TabellaMateriali(int tipo) override;
    void RicalcolaStruttura() override;
    void RicalcolaStrutture() override;

    // the verbs of the layer menu
    void AppendiStrato();
    void EliminaStrato();
    void DuplicaStrato();
    void SpostaStrato(bool su);
    void DettaglioMateriale();
    void Stratigrafia();
    void StampaScheda();
    void VerificaCondensa();
    void ButtonAPPENDIClick();

    QWidget *PanelALBERO, *PanelDETTAGLIO, *PanelARCHIVIO, *PanelVALORI, *PanelSPESSORE;
    ui::DbTreeList *cxDBTreeListSTRUTTURE;
    QLabel *ImageSEZIONE, *LabelPIEDE;
    QLabel *LabelUPROGETTO;  // the U an element of a project takes, by its position
    QPushButton *ButtonOPERAZIONI, *ButtonOPERAZIONISTRATI, *ButtonAPPENDI, *ButtonCHIUDI;
    ui::DbLineEdit *cxDBTextEditCODICE;
    ui::DbComboBox *cxDBComboBoxTIPOLOGIA;
    QLabel *LabelTIPOLOGIA, *LabelDESCRIZIONEESTESA;
    ui::DbMemo *cxDBMemoDESCRIZIONEBREVE, *cxDBMemoDESCRIZIONEESTESA;
    ui::DbComboBox *cxDBComboBoxADDUTTANZAINTERNA, *cxDBComboBoxADDUTTANZAESTERNA;
    QLabel *LabelADDUTTANZAINTERNA, *LabelADDUTTANZAESTERNA;
    QMap<QString, ui::DbLineEdit *> cxDBEdit;  // the value editors, by field
    ui::DbCheckBox *cxDBCheckBoxSTRUTTURACALCOLATA;
    ui::DbGrid *cxGridSTRATI = nullptr;
    ui::PopupMenu *PopupMenuSTRATI;
    QImage Sezione;                  // the small section picture

    db::Table DBISAMTableSTRUTTURE{&Proprietario};
    db::Table DBISAMTableSTRATI{&Proprietario};
    db::Table DBISAMTableMATERIALI{&Proprietario}, DBISAMTableSOLAI{&Proprietario}, DBISAMTableMURATURE{&Proprietario};
    ui::DataSource *wwDataSourceSTRUTTURE, *wwDataSourceSTRATI;

protected:
    AlberoArchivio *AlberoCorrente() override { return albero_.get(); }
    void FormShow() override;
    void DopoVerbo() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void CreaDettaglio(QWidget *pannello);
    void CreaGrigliaStrati(QWidget *pannello, QLayout *layout);
    void CreaColonneStrati(bool verticale);
    void CreaMenuStrati();
    void StaccaAttaccaMetodi(bool attacca);
    void DBISAMTableSTRUTTUREAfterScroll();
    void AbilitaCampiStrutturaCalcolata();
    void AbilitaMenuStrati();
    void DisegnaSezione();
    void AggiornaPiede();
    void AggiornaTrasmittanzeProgetto();
    void Ricalcola();
    QString CartellaPratica() const;
    ArchiviStrati Archivi() { return {DBISAMTableMATERIALI, DBISAMTableSOLAI, DBISAMTableMURATURE}; }
    bool VoceCorrente() const;
    bool Calcolata();
    bool ModoScelta() const { return lSostituisci || lRitornaResistenza; }

    std::unique_ptr<AlberoArchivio> albero_;
    std::unique_ptr<db::Table> pattern_;
    QMap<QString, QAction *> vociStrati_;
    bool ricalcoloPendente_ = false, statoPendente_ = false, stratoPendente_ = false;
    bool attaccati_ = false;
    bool ricalcolando_ = false;
};

// Shows the dialog modally and gives back its result: after editing "VERO" when anything was
// posted; in replace mode "OK -" or "NO -" and the code; in return mode the resistance, "+"
// and the code. The project or none, selection mode, the kind (1 vertical, 2 horizontal), the
// inside and outside design temperatures, the shared archives or the project's copy, replace
// mode, return mode, the structure to show.
QString ApriTabellaStrutture(Pratica *pratica, bool selezione, int tipoArchivio, double temperaturaInterna,
                             double temperaturaEsterna, bool archivioSistema, bool sostituisci, bool ritornaResistenza,
                             const QString &codiceStruttura, QWidget *parent = nullptr);
