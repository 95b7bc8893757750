#pragma once
// The thermal-bridge archive ("Tabella ponti termici"): the abacus of system bridges with
// their drawings and formulas, the personal archive of bridges with a fixed linear
// transmittance, and a project's custom bridges. By how it is opened it browses the abacus,
// edits the personal archive, picks personal bridges for a project or an editor, returns
// the abacus bridge chosen by the thermal-bridge wizard, enters one custom bridge, or edits
// the custom bridge of a project element.

#include "archives/envelope/structures/ponti_termici_archivio.h"
#include "archives/envelope/ui/archivio_form.h"

#include <memory>

class QGroupBox;
class QLabel;

namespace ui {
class DbImage;
class DbMemo;
}

class TTabellaPontiTermiciForm : public TArchivioForm {
    Q_OBJECT
public:
    explicit TTabellaPontiTermiciForm(QWidget *parent = nullptr);
    ~TTabellaPontiTermiciForm() override;

    // set by the opening routine
    bool lPontePersonale = false;  // personal bridges, or a project's custom ones
    bool lWizardPT = false;        // the thermal-bridge wizard chooses an abacus bridge
    const EditorPontiTermici *fEditor = nullptr;  // the composite wall or unheated-zone editor

    void ButtonAPPENDIClick();

    QGroupBox *PanelALBERO, *PanelDETTAGLIO, *cxGroupBoxIMMAGINE, *PanelNOTE;
    ui::DbTreeList *cxDBTreeListPONTITERMICI;
    QPushButton *ButtonOPERAZIONI, *ButtonOPERAZIONIIMMAGINE, *ButtonAPPENDI, *ButtonCHIUDI;
    ui::DbLineEdit *cxDBTextEditCODICE, *cxDBTextEditFORMULAPTDESC, *cxDBTextEditVALIDITAPTDESC,
        *cxDBTextEditCOEFFICIENTELINEICO;
    ui::DbMemo *cxDBMemoDESCRIZIONEBREVE, *cxDBMemoDESCRIZIONEESTESA, *cxDBMemoNOTE;
    QLabel *LabelDESCRIZIONEESTESA;
    ui::DbImage *cxDBImageDISEGNO;
    QWidget *PanelLEGENDA, *PanelVALORI, *PanelFORMULA, *PanelTRASMITTANZA;

    db::Table DBISAMTablePONTITERMICI{&Proprietario};
    ui::DataSource *wwDataSourcePONTITERMICI;

protected:
    AlberoArchivio *AlberoCorrente() override { return albero_.get(); }
    void FormShow() override;
    void DopoVerbo() override;
    void done(int result) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void CreaDettaglio(QWidget *pannello);
    void CreaMenuImmagine();
    void DBISAMTablePONTITERMICIAfterScroll();
    void StampaScheda();  // the data sheet of the bridge, of the archive alone
    void StaccaAttaccaMetodi(bool attacca);
    void RicalcolaPonte();
    bool InserimentoPersonalizzato() const;  // one custom bridge being entered
    void Restringi(int larghezza);

    std::unique_ptr<AlberoArchivio> albero_;
    std::function<void()> visualizzaImmagine_;
    bool chiuso_ = false;
};

// Shows the dialog modally (project data or none; selection mode; the shared archives or the
// project's own table; the wizard's choice; the editor that asks, or none; personal bridges)
// and returns its result: "VERO" after a post, followed by a line break (CR LF) and the code
// of each personal bridge picked; in the wizard the chosen bridge's code alone.
QString ApriTabellaPontiTermici(Pratica *pratica, bool selezione, bool archivioSistema, bool wizard,
                                const EditorPontiTermici *editor, bool personale, QWidget *parent = nullptr);
