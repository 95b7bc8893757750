#pragma once
// "Unità del disegno...": the unit the file gave, and the choice of the unit the drawing is in as
// it stands, which takes it into metres.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace cad {

class TFinUnitaDisegno : public QDialog {
public:
    // `letta` the $INSUNITS code of the file opened (0 none).
    explicit TFinUnitaDisegno(int letta, QWidget *parent = nullptr);
    // The $INSUNITS code chosen.
    int UnitaScelta() const;

    QLabel *Letta;
    QComboBox *Unita;
    QPushButton *Ok, *Annulla;
};

}  // namespace cad
