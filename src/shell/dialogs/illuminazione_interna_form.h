#pragma once
// "Dati illuminazione interna vano": the lighting data of a room, or of a zone not
// conditioned, for the lighting calculation after UNI EN 15193 (occupancy and daylight
// dependency factors, installed power), in the project table ILLUMINAZIONE.

#include "platform/db/table.h"
#include "shell/dialogs/dialogo_annullabile.h"

class QGroupBox;
class QPushButton;
class TPraticaForm;
namespace ui {
class DataSource;
class DbCheckBox;
class DbComboBox;
class DbLineEdit;
}

class TIlluminazioneInternaForm : public DialogoAnnullabile {
    Q_OBJECT
public:
    // `categoria` chooses the lists of the kinds of building or room; `vano` is the EDIFICIO key
    // whose row is edited (made with the defaults when missing).
    TIlluminazioneInternaForm(TPraticaForm &finestra, const QString &categoria, qint64 vano, QWidget *parent = nullptr);
    ~TIlluminazioneInternaForm() override;

    db::Table DBISAMTableILLUMINAZIONE;

    ui::DbLineEdit *cxDBTextEditPOTENZAAPPARECCHI = nullptr, *cxDBTextEditILLUMINAMENTOMANTENUTO = nullptr;
    ui::DbCheckBox *cxDBCheckBoxATTIVAMENTOCENTRALE = nullptr, *cxDBCheckBoxAREAMAGGIORE30M = nullptr,
                   *cxDBCheckBoxSALARIUNIONI = nullptr, *cxDBCheckBoxACCESSOLUCEDIURNA = nullptr,
                   *cxDBCheckBoxCONTROLLOAUTOILLUMIN = nullptr, *cxDBCheckBoxORARIOOPERATIVO817 = nullptr;
    ui::DbComboBox *cxDBImageComboBoxVALOREFOC = nullptr, *cxDBImageComboBoxTIPOCALCOLO = nullptr,
                   *cxDBImageComboBoxVALOREFA = nullptr, *cxDBComboBoxPENETRAZIONELUCE = nullptr;
    QGroupBox *PanelLUCEDIURNADETTAGLIATO = nullptr, *PanelLUCEDIURNASEMPLIFICATO = nullptr;
    QPushButton *btnUNI12464 = nullptr, *ButtonOK = nullptr, *ButtonANNULLA = nullptr;
    // The daylight inputs of the detailed method, by field (aD, hTa, bR and the five angles).
    ui::DbLineEdit *EditLuceDiurna(const QString &campo) const;

    void RegolaFo();     // occupancy: which switches and lists take input
    void RegolaLista();  // the kinds of building or room of the calculation type
    void RegolaFd();     // daylight: its inputs follow ACCESSOLUCEDIURNA
    void PulsanteAngoloClick(const QString &campo, int tipo);
    void btnUNI12464Click();

private:
    TPraticaForm &finestra_;
    QString categoria_;
    ui::DataSource *ds_ = nullptr;
    QList<ui::DbLineEdit *> luceDiurna_;
};

// Shows the dialog for the EDIFICIO key and the zone category (see above).
void ApriIlluminazioneInterna(TPraticaForm &finestra, const QString &categoria, qint64 vano);
