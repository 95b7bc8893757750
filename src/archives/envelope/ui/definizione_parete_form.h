#pragma once
// The composite wall and floor editor ("Definizione parete composta"): the main structure of
// a wall (length, height, orientation or adjacent zone) or of a floor (area, kind, tilt), and
// the list of the other elements that sit in it, picked from the project or the archives.
// OK writes the composite into the project (scrivi_elemento_composto.h).

#include "archives/envelope/structures/elemento_composto.h"
#include "archives/envelope/structures/ponti_termici_archivio.h"
#include "archives/envelope/common/tabella_lavoro.h"

#include <QDialog>
#include <functional>
#include <memory>

class Pratica;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace ui {
class DataSource;
class DbGrid;
class PopupMenu;
}

class TDefinizionePareteForm : public QDialog {
    Q_OBJECT
public:
    explicit TDefinizionePareteForm(Pratica *pratica, QWidget *parent = nullptr);
    ~TDefinizionePareteForm() override;

    Pratica *fPraticaForm = nullptr;
    double nAltezzaMedia = 0;
    qint64 nIdPareteDaModificare = 0;
    qint64 nIdVano = 0;
    int nStruttureInPiu = 0;
    qint64 nOrdineMainStru = -1;
    bool lResult = false;
    bool lOrizzontale = false;
    // The button of a bridge variable in the wizard (the project window's routine).
    std::function<void(db::Table &riga, const QString &variabile)> AggiornaVariabile;

    QStackedWidget *PageControlELEMENTICOMPOSTI = nullptr;  // 0 wall, 1 floor
    // wall page
    QLineEdit *cxButtonEditSTRUTTURAMAINTEXT = nullptr, *cxTextEditSTRUTTURAMAINCODICE = nullptr;
    QComboBox *cxComboBoxORIENTAMENTO = nullptr, *cxImageComboBoxZONA = nullptr;
    QCheckBox *cxCheckBoxCONFINACONZONA = nullptr, *cxCheckBoxESCLUDIDAVERIFICHE = nullptr, *cxCheckBoxFACCIATAVENTILATA = nullptr;
    QDoubleSpinBox *cxSpinEditLUNGHEZZA = nullptr, *cxSpinEditALTEZZA = nullptr, *cxSpinEditSUPERFICIE = nullptr;
    QLabel *LabelORIENTAMENTO = nullptr, *LabelZONA = nullptr;
    QLabel *LabelSUPERFICIENETTA = nullptr;  // gross area less the openings, both pages
    // floor page
    QLineEdit *cxButtonEditSOLAIOSTRUTTURAMAINTEXT = nullptr, *cxTextEditSOLAIOSTRUTTURAMAINCODICE = nullptr;
    QDoubleSpinBox *cxSpinEditSOLAIOSUPERFICIE = nullptr;
    QCheckBox *cxCheckBoxSOLAIOCONFINACONZONA = nullptr, *cxCheckBoxSOLAIOESCLUDIDAVERIFICHE = nullptr,
              *cxCheckBoxSOLAIOFACCIATAVENTILATA = nullptr;
    QComboBox *cxImageComboBoxSOLAIOZONA = nullptr, *cxImageComboBoxSOLAIOTIPO = nullptr;
    QSpinBox *cxSpinEditTILT = nullptr;
    QLabel *LabelSOLAIOZONA = nullptr, *LabelTILT = nullptr;
    // the other elements
    ui::DbGrid *cxGridALTRESTRUTTURE = nullptr;
    ui::PopupMenu *PopupMenuGRID = nullptr;
    QAction *Inseriscistrutture1 = nullptr, *InserisciPTDaAbaco = nullptr, *InserisciPTArchivioPersonalizzato = nullptr,
            *InserisciPTPersonalizzato = nullptr, *Eliminastruttura1 = nullptr, *Duplicastruttura1 = nullptr,
            *Duplicastruttura2 = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    db::Table &AltreStrutture();
    ElementoComposto Elemento() const;      // the editor's values as OK writes them
    void AbilitaControlli();                // the enabling rule
    void ScegliStrutturaPrincipale();       // the ellipsis of the main structure
    void InserisciStrutture(bool daDoppioClick);
    void InserisciPontiPersonali();
    void EliminaStruttura();
    void DuplicaElemento();
    void DuplicaStruttura();
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int r) override;

private:
    void FormShow();
    void RiempiZone();
    void MostraStrutturaPrincipale(const QString &codice, const QString &descrizione);
    void AggiornaMenu();
    void MostraSuperficieNetta();
    void Esegui(const std::function<void()> &azione);

    std::unique_ptr<TabellaLavoro> altre_;
    ui::DataSource *sorgente_ = nullptr;
    EditorPontiTermici editor_;
    ElementoComposto letto_;      // the main row's values carried unchanged
    bool mostrata_ = false;
};

// The editor for a new composite (idParete 0) or the one of that number of room `idVano`; the
// caption replaces the form's own when given. True when OK wrote it.
bool ApriDefinizioneParete(Pratica *pratica, qint64 idParete, qint64 idVano, double altezzaMedia, const QString &titolo,
                           bool orizzontale,
                           std::function<void(db::Table &, const QString &)> aggiornaVariabile = {},
                           QWidget *parent = nullptr);
