#pragma once
// The save-as window "Salva": file name, entities, decimals, the compatibility presets and the
// fourteen format codes, over the choices of SalvataggioConNome. It closes accepted once a file
// was written (or its writing failed and was reported), rejected by "Annulla".

#include "cad/commands/comandi_file.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace cad {

class TFinSalva : public QDialog {
    Q_OBJECT
public:
    TFinSalva(SalvataggioConNome &scelte, QWidget *parent = nullptr);

    // The browse dialog (title, filter, proposed name); none: the platform's own.
    std::function<QString(const QString &, const QString &, const QString &)> ScegliFile;

    void FormShow();
    void NomeFChange();
    void SfogliaButtonClick();
    void SalvaButtonClick();
    void RegistraButtonClick();
    void ElencoCompatibiliChange();
    void EspandiClick();

    QLineEdit *NomeF;
    QPushButton *SfogliaButton, *Salva, *Annulla, *Registra, *Espandi;
    std::array<QRadioButton *, 3> Entita;
    QSpinBox *NumDecimali;
    QCheckBox *SoloEntita;
    QComboBox *ElencoCompatibili;
    std::array<QComboBox *, 14> Codici;  // in the order of a preset line
    QGroupBox *Compatibilita;
    QFrame *Tratto;

private:
    void scelteDaControlli();
    void codiciNeiControlli();
    SalvataggioConNome &scelte_;
    std::vector<QWidget *> righeFormato_;
    bool espanso_ = true;
};

}  // namespace cad
