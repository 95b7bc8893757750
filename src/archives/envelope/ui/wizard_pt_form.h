#pragma once
// The thermal-bridge wizard ("Wizard Ponti Termici"): an abacus bridge chosen in the archive,
// its drawing and descriptions, the values of its formula's variables typed or fetched from a
// component, its length, and the linear transmittance the formula gives. For the project it
// edits the element the archive appended (or the bridge element being changed); for an
// editor it fills a one-row scratch table and hands the bridge to the editor's list.

#include "archives/envelope/structures/ponti_termici_archivio.h"
#include "archives/envelope/common/tabella_lavoro.h"
#include "platform/db/owner.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class Pratica;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class DataSource;
class DbImage;
class DbLineEdit;
}

class TWizardPTForm : public QDialog {
    Q_OBJECT
public:
    explicit TWizardPTForm(QWidget *parent = nullptr);
    ~TWizardPTForm() override;

    Pratica *fPraticaForm = nullptr;
    const EditorPontiTermici *fEditor = nullptr;  // the composite wall or unheated-zone editor
    bool lModifica = false;                       // change the bridge, not choose one
    QString cResult;                              // "VERO" after OK
    // The button of variable "1" to "3": its value fetched from a component into the row
    // (the project window's routine).
    std::function<void(db::Table &riga, const QString &variabile)> AggiornaVariabile;

    void ScegliPonte();        // the description's button
    void ButtonOKClick();
    void ButtonANNULLAClick();
    void PulsanteVariabile(int n);
    db::Table &RigaPonte();    // the element row, or the scratch row

    QLineEdit *cxButtonEditDESCRIZIONE, *cxTextEditCODICE;
    QAction *PulsanteDESCRIZIONE;
    QGroupBox *cxGroupBoxIMMAGINE;
    ui::DbImage *cxDBImagePT;
    QWidget *PanelDATIPT;
    QPlainTextEdit *cxMemoDESCRIZIONEESTESA;
    ui::DbLineEdit *cxDBTextEditFORMULAPTDESC, *cxDBTextEditTRASMITTANZALINEICA, *cxDBTextEditLUNGHEZZAPONTE;
    std::array<ui::DbLineEdit *, 3> cxDBButtonEditVAR, cxDBTextEditDESCVAR, cxDBTextEditUMVAR;
    QPushButton *ButtonOK, *ButtonANNULLA;

    db::TableOwner Proprietario;
    db::Table DBISAMTablePONTITERMICISYS{&Proprietario};
    ui::DataSource *DataSourcePONTITERMICI, *DataSourceELEMENTI;

    void reject() override;  // "Annulla" and the window closed

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void FormShow();
    void MostraPonte(db::Table &ponte, const QString &codice);
    void AbilitaVariabili();
    void CollegaFormula(bool attacca);
    bool Editore() const { return fEditor != nullptr; }
    void Esegui(const std::function<void()> &azione);

    std::unique_ptr<TabellaLavoro> wizardPT_;
    qint64 elementoNuovo_ = 0;  // the element the archive appended for this choice
    bool mostrata_ = false;
};

// Shows the wizard modally and hands back cResult (also when an error escapes).
QString ApriWizardPT(Pratica *pratica, const EditorPontiTermici *editor, bool modifica,
                     std::function<void(db::Table &, const QString &)> aggiornaVariabile = {}, QWidget *parent = nullptr);
