#pragma once
// The picker of a structure of the project or of the shared archives, in the two forms the
// project window asks for: a main floor structure of the project (answer: the kind digit
// "4", the structure's CODICE, a TAB and its description) or any component for a thermal
// bridge (answer: "A" from the shared archives or "P" from the project, the kind digit of the
// page shown, "3" vertical, "4" horizontal, "5" windows and doors, CODICE, a TAB and the
// description). Empty when cancelled; only a structure, never a group, can be confirmed.
// Also the least picker of a ground heat exchange of the project.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

enum class ModoSelezioneStrutture { SolaioPrincipale, PonteTermico };

class TSelezionaStruttureForm : public QDialog {
    Q_OBJECT
public:
    TSelezionaStruttureForm(const QString &cartellaLavoro, ModoSelezioneStrutture modo, QWidget *parent = nullptr);

    QString cRisultato;  // the answer after OK

    QComboBox *ComboTIPO = nullptr;  // the page: 0 vertical, 1 horizontal, 2 windows and doors
    QCheckBox *CheckBoxARCHIVIO = nullptr;
    QListWidget *ListaSTRUTTURE = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    void Riempi();  // the structures of the page and source chosen
    // Chooses the row of that code on the page shown; false when it is not listed.
    bool Scegli(const QString &codice);
    void ButtonOKClick();

private:
    QString cartellaLavoro_;
    ModoSelezioneStrutture modo_;
};

QString ApriSelezionaStruttureParete(const QString &cartellaLavoro, ModoSelezioneStrutture modo);

// The key of a ground heat exchange (TERRENO) of the project chosen from its list; -1 when
// none is chosen or the project has none.
qint64 ApriScambioTerreno(const QString &cartellaLavoro);
