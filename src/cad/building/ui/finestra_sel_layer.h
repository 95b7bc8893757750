#pragma once
// The layer picker of the measurements ("Seleziona layer") and the information window of the
// inside-point selection that its help button shows.

#include "cad/base/liste_disegno.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace cad {

class TLabelPanelHelpVel;

class TFinInfoSel : public QDialog {
    Q_OBJECT
public:
    explicit TFinInfoSel(QWidget *parent = nullptr);
    QPlainTextEdit *Memo = nullptr;
    QPushButton *ButtonOK = nullptr;
    // The explanation, line by line.
    static QStringList Righe();
};

class TFinSelLayer : public QDialog {
    Q_OBJECT
public:
    explicit TFinSelLayer(QWidget *parent = nullptr);

    // The index in the layer list of the layer chosen, -1 when the window is closed without "OK".
    int Seleziona(const QString &richiesta, const std::vector<DatiLayer> &layer);
    // The help button of the caption cell: the information window, modal.
    void LabelPanelHelpVel1ButtonClick();

    TLabelPanelHelpVel *LabelPanelHelpVel1 = nullptr;
    QComboBox *CBLayer = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonAnnulla = nullptr;
};

}  // namespace cad
