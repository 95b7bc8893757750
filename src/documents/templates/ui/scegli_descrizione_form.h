#pragma once
// "Scegli descrizione": one item of a fixed list, for the text editor (kind 1: plant types).

#include <QDialog>

class QComboBox;
class QLabel;

// The plant types of kind 1, in list order.
const QStringList &TipologieImpianto();

class TScegliDescrizioneForm : public QDialog {
    Q_OBJECT
public:
    explicit TScegliDescrizioneForm(QWidget *parent = nullptr);

    int nTipo = 1;
    QString cResult;

    QLabel *LabelTITOLO = nullptr;
    QLabel *LabelDESCRIZIONE = nullptr;
    QComboBox *cxComboBoxDESCRIZIONE = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};

// The item chosen, or empty on "Annulla".
QString ApriScegliDescrizione(int tipo, QWidget *parent = nullptr);
