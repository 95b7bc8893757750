#pragma once
// The dialog "Nuovo vano": a room of a thermal zone in one step, with its area (also by
// formula), mean height and volume, the structures of its upper and lower floors (or the
// ground heat exchange of a floor on the ground) and the number of composite walls still to
// define. On OK it writes the room, its lighting row and its floor elements, bringing a
// floor structure in from the shared archives when the project lacks it.

#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TPraticaForm;
namespace ui {
class DbComboBox;
class DbLineEdit;
class DbSpinEdit;
}

class TNuovoVanoForm : public QDialog {
    Q_OBJECT
public:
    explicit TNuovoVanoForm(QWidget *parent = nullptr);
    ~TNuovoVanoForm() override;

    TPraticaForm *fPraticaForm = nullptr;
    qint64 nPadre = 0;                   // the zone that receives the room
    qint64 nIdUnico = 0;                 // the new room, after OK
    int nResult = -1;                    // walls to define; -1 when cancelled
    qint64 nIDUnicoScambioTerreno = -1;  // the ground heat exchange chosen, -1 none

    db::Table VANOTEMP;  // the one row being filled, in MEMORY

    ui::DbLineEdit *cxDBTextEditDESCRIZIONE = nullptr, *cxDBButtonEditSUPERFICIE = nullptr,
                   *cxDBTextEditALTEZZA = nullptr, *cxDBTextEditVOLUME = nullptr;
    ui::DbComboBox *cxDBComboTIPOSOLAIOSUP = nullptr, *cxDBComboTIPOSOLAIOINF = nullptr;
    ui::DbLineEdit *cxButtonEditSOLAIOSUP = nullptr, *cxButtonEditSOLAIOINF = nullptr;  // the descriptions
    ui::DbLineEdit *cxDBTextEditCODICESUP = nullptr, *cxDBTextEditCODICEINF = nullptr;
    ui::DbSpinEdit *cxDBSpinEditNUMEROPARETI = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;
    QWidget *PanelPULSANTI = nullptr;

    void FormShow();
    void CalcolaVolume();
    void SuperficieButtonClick();               // the formula of the area
    void SolaioButtonClick(bool superiore);     // the structure (or the ground) of a floor
    void TipoSolaioInferioreChange();
    // The description of the ground heat exchange chosen; empty while none is.
    QString DescrizioneScambioTerreno() const;
    void ButtonOKClick();
    // Adds the floor element of the room and, when the project lacks the structure, brings
    // it in from the shared archives with its layers.
    void AggiungiSolaioVano(const QString &codice, bool superiore);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;  // every way out closes and drops the work table
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    bool SuTerreno() const;  // the lower floor is on the ground: its code is hidden
    ui::DataSource dsVANOTEMP{&VANOTEMP};
};

// A result of 0 or more: the room was created (its key in `vano`) and that many composite
// walls remain to define.
int MostraNuovoVano(TPraticaForm *pratica, qint64 zona, qint64 &vano);
