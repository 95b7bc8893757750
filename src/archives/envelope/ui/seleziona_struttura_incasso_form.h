#pragma once
// "Selezione della muratura o solaio di incasso": a wall or floor of the project around an
// embedded pipe or panel, answered as its thermal resistance, or with one of its layers.

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

class TSelezionaStrutturaIncassoForm : public QDialog {
    Q_OBJECT
public:
    // `conStrato`: a structure and one of its layers; else the structure's resistance.
    TSelezionaStrutturaIncassoForm(const QString &cartellaLavoro, bool conStrato, QWidget *parent = nullptr);

    QString cResult;  // empty when cancelled

    QComboBox *ComboPAGINA = nullptr;  // 0 "Strutture Verticali", 1 "Strutture Orizzontali"
    QListWidget *ListaSTRUTTURE = nullptr, *ListaSTRATI = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    void RiempiStrutture();
    void RiempiStrati();
    bool Scegli(const QString &codice, qint64 strato = -1);  // false when not listed
    void ButtonOKClick();

private:
    QString cartella_;
    bool conStrato_;
};

// The resistance of the chosen structure as text ("0,85"), or with `conStrato` the kind digit
// ("3" vertical, "5" horizontal), CODICE, a tab, DESCRIZIONEBREVE, a tab and the layer's
// IDUNICO; empty when cancelled.
QString ApriSelezionaStrutturaIncasso(const QString &cartellaLavoro, bool conStrato);
