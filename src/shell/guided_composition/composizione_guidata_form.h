#pragma once
// The window of the guided composition "Composizione guidata Attestato di Prestazione
// Energetica": seven pages over the working tables of ComposizioneGuidata, whose Next and
// Back it follows; Finish hands the data to the caller, which makes the project.

#include "shell/guided_composition/composizione_guidata.h"

#include <QDialog>
#include <functional>

class QLabel;
class QGroupBox;
class QPushButton;
class QStackedWidget;

namespace ui {
enum class WizardButton;
class DataSource;
class DbComboBox;
class DbGrid;
class DbLineEdit;
class WizardFrame;
}

class TComposizioneGuidataAPEForm : public QDialog {
    Q_OBJECT
public:
    explicit TComposizioneGuidataAPEForm(QWidget *parent = nullptr);
    ~TComposizioneGuidataAPEForm() override;

    ComposizioneGuidata dati;
    // Run by Finish before the window closes.
    std::function<void(ComposizioneGuidata &)> CreaPraticaDaComposizione;

    ui::WizardFrame *mago = nullptr;
    ui::DataSource *dsDATI, *dsZONE, *dsZONENNRSC, *dsGENERATORE, *dsCOMUNI, *dsCOMBUSTIBILI;
    ui::DbComboBox *cxDistribuzione = nullptr, *cxIsolamento = nullptr, *cxAltezza = nullptr,
                   *cxVelocitaPompa = nullptr, *cxCombustibileRFC = nullptr;
    QLabel *LabelIsolamento = nullptr, *LabelDettaglioZona = nullptr;
    QWidget *FiammaDiretta = nullptr, *DeltaT = nullptr, *PotenzaPompa = nullptr;
    ui::DbGrid *GrigliaNonServite = nullptr, *RiepilogoGeneratori = nullptr, *RiepilogoNonServite = nullptr;
    QStackedWidget *SottoPagineGeneratore = nullptr;
    QGroupBox *SezioneRiscaldamento = nullptr, *SezioneACS = nullptr;
    QPushButton *ButtonPotenzaMinima = nullptr;

    // The rules that show and enable controls by the data.
    void RegolaTipoImpianto();
    void AggiornaPaginaGeneratore();
    void RegolaRaffrescamento();
    void Pulsante(ui::WizardButton b, bool *gestito);
    // The kind of a zone not served applies (row 0-based) only to a zone marked not conditioned.
    bool TipoZonaApplicabile(int riga);

private:
    QWidget *PaginaDatiGenerali();
    QWidget *PaginaEdificio();
    QWidget *PaginaEmissione();
    QWidget *PaginaDistribuzione();
    QWidget *PaginaGeneratore();
    QWidget *PaginaRaffrescamento();
    QWidget *PaginaRiepilogo();
    void MostraPagina(int pagina);
};

// Shows the wizard modally; `crea` makes the project on Finish.
void ApriComposizioneGuidataAPE(QWidget *parent, std::function<void(ComposizioneGuidata &)> crea);
