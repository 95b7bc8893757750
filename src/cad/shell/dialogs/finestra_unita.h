#pragma once
// "Unità del disegno...": the unit the file gave, and the choice of the unit the drawing is in:
// as it is now (what the file gave taken for right), or instead of the unit the file gave (the
// file's unit wrong). Either takes it into metres, and either can be undone.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace cad {

class TFinUnitaDisegno : public QDialog {
public:
    // `letta` the $INSUNITS code of the drawing's file, or the one chosen since (0 none).
    explicit TFinUnitaDisegno(int letta, QWidget *parent = nullptr);
    // The $INSUNITS code chosen, and whether it replaces the file's unit.
    int UnitaScelta() const;
    bool FileSbagliato() const;

    QLabel *Letta;
    QRadioButton *ComeOra, *Sbagliata;
    QComboBox *Unita, *UnitaVera;
    QPushButton *Ok, *Annulla;
};

}  // namespace cad
