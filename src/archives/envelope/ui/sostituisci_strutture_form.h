#pragma once
// The replace dialog of a project's structures or windows (" Sostituisci Strutture",
// " Sostituisci Infissi"): every element of one kind that uses a code takes another, chosen
// among the project's own or picked from the shared archive; the replaced record leaves the
// project. "Annulla" takes away again what the archive picks brought into the project.

#include <QDialog>
#include <QStringList>
#include <functional>

class Pratica;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TSostituisciStruttureForm : public QDialog {
    Q_OBJECT
public:
    TSostituisciStruttureForm(Pratica &pratica, int tipo, const QString &codiceDaSostituire, QWidget *parent = nullptr);

    Pratica &fPraticaForm;
    int nTipo;                           // 3 walls, 4 floors and roofs, 5 windows
    QString cElementoSorg;               // the code proposed to replace
    QString cCodiceStrutturaDaArchivio;  // the last archive pick: "OK -" or "NO -" and the code
    bool lPremutoOk = false;             // the replacement was carried out

    void AbilitaOk();
    void PrelevaDaArchivio();  // the archive box's "..."
    void ButtonOKClick();
    void reject() override;    // "Annulla" and the close box

    QLabel *LabelSORGENTE, *LabelDESTINAZIONE;
    QComboBox *cxComboBoxSORGENTE, *cxComboBoxDESTINAZIONE;
    QRadioButton *RadioButtonPRATICA, *RadioButtonARCHIVIO;
    QLineEdit *cxButtonEditARCHIVIO;
    QPushButton *ButtonOK, *ButtonANNULLA;
    // The archive picks: the dialog's own dialogs by default (replace mode of the structures
    // or window archive), the tests' own in theirs. The kind, the result text.
    std::function<QString(int tipo)> ScegliDaArchivio;

private:
    void Riempi(QComboBox *elenco);
    QString CodiceScelto(const QComboBox *elenco) const;
    void RicalcolaSeTempoReale();

    QStringList copiati_;  // codes the archive picks brought into the project now
};

// Shows the dialog modally; true when the replacement was confirmed and carried out.
bool ApriSostituisciStrutture(Pratica &pratica, int tipo, const QString &codiceDaSostituire, QWidget *parent = nullptr);
