#pragma once
// The window "Impostazioni generali": the firm's letterhead and logo, the technician's data,
// the word processor, the frequency of the update check, the three folders of the program and
// the installation values of the registry files, with the list of those still missing.

#include "platform/db/table.h"
#include "shell/main_window/impostazioni_generali.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
namespace ui {
class DataSource;
class DbComboBox;
class DbImage;
class DbLineEdit;
} // namespace ui

class TImpostazioniForm : public QDialog {
    Q_OBJECT
public:
    explicit TImpostazioniForm(QWidget *parent = nullptr);
    ~TImpostazioniForm() override;

    db::Table DBISAMTableCHIAVE, DBISAMTableAUTOUPDATE;
    QTabWidget *PageControl = nullptr;
    QComboBox *ComboWP = nullptr;
    ui::DbComboBox *ComboFREQUENZA = nullptr, *ComboSESSO = nullptr;
    QLineEdit *EditDATAPATH = nullptr, *EditSTAMPEPATH = nullptr, *EditPLANIMETRIEPATH = nullptr;
    ui::DbImage *ImageLOGO = nullptr;
    // The page "Esportazioni ": the registry files' settings and what is still missing.
    QLineEdit *EditNUMEROCERTIFICATO = nullptr, *EditDATACERTIFICATO = nullptr, *EditNAMESPACEPIEMONTE = nullptr,
              *EditNAMESPACESACE = nullptr;
    QLabel *LabelMANCANTI = nullptr;
    bool lAmministratore = false;  // the rights to the machine settings, read on show
    bool cartellaDatiCambiata = false;  // DataPath was written at the close
    // The folder browser: the chosen folder, empty when cancelled. Tests put their own.
    std::function<QString(QWidget *padre, const QString &cartella)> ScegliCartella;

    void FormShow();
    void ButtonCHIUDIClick();
    void BrowseClick(QLineEdit *casella);
    void FormClose();
    // A bound edit of the dialog by its field name ("INTESTA2", "TECNICONOME" ...).
    ui::DbLineEdit *Campo(const QString &nome) const;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    void CreaPaginaIntestazione();
    void CreaPaginaTecnico();
    void CreaPaginaOpzioni();
    void CreaPaginaEsportazioni();
    void AggiornaMancanti();
    ImpostazioniEsportazione CaselleEsportazione() const;  // the list of the missing settings, from the boxes as typed
    void MenuLogo(const QPoint &punto);

    ui::DataSource *sorgenteChiave_ = nullptr, *sorgenteAggiornamento_ = nullptr;
    QString ultimaCartella_;
    bool mostrata_ = false, chiusa_ = false;
};

// Shows the dialog; true when the documents folder changed.
bool ApriImpostazioni(QWidget *parent = nullptr);
