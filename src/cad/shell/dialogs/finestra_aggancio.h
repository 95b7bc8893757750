#pragma once
// The window "Collega": the outside CAD program to hand the drawing to, chosen in the fixed list
// or in the user list (F10 on the file list switches), its folder and file, the DXF preset, the
// prototype or parameters; "Ok" stores the choice and links.

#include "cad/base/ini_file.h"
#include "cad/commands/aggancio_cad.h"

#include <QDialog>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace cad {

class TFinAggancioCAD : public QDialog {
    Q_OBJECT
public:
    // `cartellaProgramma`: the program folder, where a program without settings is looked for.
    TFinAggancioCAD(AggancioCAD &aggancio, const QString &percorsoIni, const QString &cartellaProgramma,
                    QWidget *parent = nullptr);

    QGroupBox *ElencoApplicazioni;
    std::vector<QRadioButton *> Voci;  // the fixed list, by kind
    QListWidget *ListaApp;
    QLineEdit *CodeApp;
    QPushButton *Nuovo, *Elimina;
    QLabel *CartellaCorrente;
    QListWidget *ElencoDirectory, *ElencoEseguibili;
    QLineEdit *StringaAggancio;
    QComboBox *ElencoFormati;
    QLabel *EtichettaNome, *EtichettaParametri;
    QLineEdit *NomeApplicazione, *Parametri;
    QCheckBox *UsaPrototipo, *Verifica;
    QPushButton *SfogliaButton, *OkButton, *AnnullaButton;
    int Tag = 0;  // 1: closed to be shown again in the other mode

    // Run when the quick link's program may have changed.
    std::function<void()> AggiornaVoceUltimoCAD;
    // The prototype's open dialog (start folder); none: the real one.
    std::function<QString(const QString &)> ScegliPrototipo;

    // The fixed program selected; -1 in the user list.
    int Selezionato() const;
    bool ModoUtente() const;
    // The folder the pickers show.
    QString Cartella() const { return cartella_; }
    // Shows the folder in the pickers with the file selected (none: the folder alone).
    void ImpostaCartella(const QString &cartella, const QString &file);

    void ElencoApplicazioniClick(int n);
    void ListaAppClick(int riga);
    void OkButtonClick();
    void NuovoClick();
    void CodeAppExit();
    void EliminaClick();
    void NomeApplicazioneChange();
    void UsaPrototipoClick();
    void SfogliaButtonClick();
    // F10 on the file list: the other mode next time.
    void CommutaModo();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void FormShow();
    void mostraProgramma(const CampiApplicazione &campi);
    void caricaProgramma(int n);
    void elencaUtente(bool usaScelta);
    void caricaUtente();
    void salvaUtente(bool rendiCorrente);
    void aggiornaStringa();
    CampiApplicazione campi() const;
    void salvaIni();

    AggancioCAD &aggancio_;
    IniFile ini_;
    QString bin_;
    QString cartella_;
    int modificato_ = -1;      // the fixed program being edited
    QString codiceRicordato_;  // the user code before "Nuovo"
    bool riempimento_ = false;  // the fields are being filled: their change handlers wait
};

// Shows the window, again each time it closed to switch its mode.
void ApriCollegamentoCAD(AggancioCAD &aggancio, const QString &percorsoIni, const QString &cartellaProgramma,
                         const std::function<void()> &aggiornaVoce, QWidget *parent);

}  // namespace cad
