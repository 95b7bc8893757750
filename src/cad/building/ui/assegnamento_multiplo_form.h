#pragma once
// "Assegnamento multiplo proprietà": one value for every room, or for every element of a kind,
// of the plan in the export window. Each field has a box that ticks itself when the field is
// changed; OK hands back, slot by slot, the ticked fields' values and "~" for the others.

#include "cad/building/ui/selezione_strutture.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QStackedWidget;

namespace cad {

// A boundary choice: its code and its text.
struct VoceConfine {
    int Valore = 0;
    QString Testo;
};

class TAssegnamentoMultiploForm : public QDialog {
    Q_OBJECT
public:
    TAssegnamentoMultiploForm(const CartelleStrutture &cartelle, QWidget *parent = nullptr);

    int nTipo = 0;
    QStringList *sListaValori = nullptr;
    std::vector<VoceConfine> cbiConfiniSup, cbiConfiniInf;
    bool lResult = false;

    // The boxes by number (1 to 15) and the fields they go with.
    std::array<QCheckBox *, 16> cxCheckBox{};
    QDoubleSpinBox *cxSpinEditALTEZZA1 = nullptr, *cxSpinEditALTEZZAPARA = nullptr, *cxSpinEditALTEZZACASSO = nullptr;
    QLineEdit *cxButtonEditSOLAIOSUP = nullptr, *cxButtonEditSOLAIOINF = nullptr;
    QComboBox *cxImageComboBoxCONFINESUP = nullptr, *cxImageComboBoxCONFINEINF = nullptr;
    QLineEdit *cxButtonEditMURIEXT = nullptr, *cxButtonEditDIVISORI = nullptr, *cxButtonEditTRAMEZZATURE = nullptr,
              *cxButtonEditPORTE = nullptr, *cxButtonEditFINESTRE = nullptr, *cxButtonEditPARAPETTI = nullptr,
              *cxButtonEditCASSONETTI = nullptr, *cxButtonEditPONTITERMICI = nullptr;

    void FormShow();
    // The ellipsis of a code field: the picker of its kind, the code before the first tab.
    void ButtonClick(QLineEdit *campo, int tipoScelta);
    void BtOKClick();
    void BtEsciClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    QWidget *costruisciVani();
    QWidget *costruisciElementi();
    void aggancia();

    CartelleStrutture cartelle_;
    QStackedWidget *pagine_ = nullptr;
    bool agganciato_ = false, mostrato_ = false;
};

inline constexpr const char *kDomandaAssegnamento =
    "Procedere con l'operazione? Attenzione i dati indicati verrano sovrascritti";

// Opens the dialog on the rooms page (tipo 6) or the elements page: true when the user
// confirmed, the slots then holding the values to write. Tests replace the dialog through the
// hook (none: the dialog).
bool ApriAssegnamentoMultiplo(const CartelleStrutture &cartelle, int tipo, QStringList &valori,
                              const std::vector<VoceConfine> &confiniSup, const std::vector<VoceConfine> &confiniInf,
                              QWidget *parent = nullptr);
extern std::function<bool(int tipo, QStringList &valori)> ApriAssegnamentoMultiploProva;

}  // namespace cad
