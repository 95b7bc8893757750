#pragma once
// The preferences window "Preferenze": display (scroll bars, colours, cursor, zoom factor, text
// insertion points, regeneration), formats (coordinate format with its sample, axis order,
// precisions), prototype drawings, advanced values (autosave, limits, default height, circle and
// polyline precision) and the exported image. Three fields take effect when left with a valid
// value (zoom factor, hatch and line-type limits); the others on Ok, which writes CAD.INI.

#include "cad/properties/preferenze.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace cad {

class TFinPreferenze : public QDialog {
    Q_OBJECT
public:
    explicit TFinPreferenze(ContestoDisegno &ctx, QWidget *parent = nullptr);

    void FormShow();
    void AggiornaEsempio();
    void AbilitaAutoSaveClick();
    void ChiedereProtCadClick();
    // The exit checks: true when the field holds a valid value (the three fields above are then
    // stored at once); false after the message, with the focus back on the field.
    bool FattoreExit();
    bool LimiteExit();
    bool CBLimiteTLineaExit();
    bool QuotaExit();
    bool PrecisCerchiExit();
    bool ArrotondPolilineeExit();
    // Stores and writes everything; false (the window stays open) when a field no longer converts.
    bool OkButtonClick();
    ValoriPreferenze Valori() const;

    // What Ok does to the drawing window: scroll bars, cursors, autosave timer, the new surface.
    std::function<void(const ValoriPreferenze &)> ApplicaFinestra;

    QTabWidget *Pagine;
    QCheckBox *VisBarreScorrimento, *CurACAD, *PuntoTesti, *CbFastRigen;
    QComboBox *ColoriSfondo, *ColoriPControllo;
    QLineEdit *Fattore;
    QLineEdit *Str1, *Str2, *Str3;
    QLabel *Esempio;
    QComboBox *Ordinamento;
    QSpinBox *Precisione, *PrecisAngoli;
    QLabel *LabelVoce1, *LabelVoce2, *LabelVoce3;
    QLineEdit *Prototipo1, *Prototipo2, *PRototipo3, *ProtCad;
    QPushButton *Voce1Button, *Voce2Button, *Voce3Button, *CadButton;
    QCheckBox *ChiedereProtCad;
    QCheckBox *AbilitaAutoSave, *Progressivo;
    QLabel *SalvareOgni, *MinutiLabel;
    QSpinBox *Minuti;
    QLineEdit *Limite, *CBLimiteTLinea, *Quota, *PrecisCerchi;
    QSpinBox *PrecisPolilinee;
    QComboBox *ArrotondPolilinee;
    QCheckBox *CheckBoxlDDTriangoliImg;
    QSpinBox *SpinEditDDLargImg;
    QPushButton *OkButton, *AnnullaButton;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool controlla(QLineEdit *campo, const EsitoCampo &esito);
    void sfoglia(QLineEdit *campo, const QString &titolo);

    ContestoDisegno &ctx_;
};

}  // namespace cad
