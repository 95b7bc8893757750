#pragma once
// The result pages of the project window: the monthly results with the legal checks, and the
// energy balance with its zone selector. They only show what the headless calculation wrote.

#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/finestra_verifiche.h"
#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QObject>
#include <QString>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class TPraticaForm;
class TTitoloPanelVel;

namespace ui {
class DbGrid;
}

class PagineRisultati : public QObject, public FinestraVerifiche, public FinestraBilancio {
    Q_OBJECT
public:
    explicit PagineRisultati(TPraticaForm &finestra);

    QWidget *CreaPaginaCalcoli();
    QWidget *CreaPaginaBilancio();

    // Around a calculation: the grids let go of the tables the calculation makes again, and
    // bind them again afterwards.
    void InizioCalcolo();
    void FineCalcolo();
    // The building buttons after a calculation (the suffix of its second pass, empty for one
    // pass): the real building chosen.
    void SceltaEdificio(const QString &suffissoRiferimento, bool diagnosi);
    // The columns of the four monthly grids for a pass suffix.
    void VisualizzaColonneCalcoli(bool illuminazione, bool trasporto, const QString &suffisso);
    // The energy balance of the zone chosen in the selector (the whole building first).
    void RiepilogaBilancio();
    // The jump of a link cell of the legal-check grid (its row `riga`).
    void ClicVerifica(int riga);
    bool RigaCollegata(int riga);  // the row of a calculation error, whose outcome is a link

    FinestraVerifiche &Verifiche() { return *this; }

    // FinestraVerifiche
    void ImpostaTitoloPannello(const QString &titolo) override;
    void ImpostaSuggerimentoPannello(const QString &suggerimento) override;
    void MostraColonneEsito(bool visibili) override;
    void ImpostaUscitaGriglia(bool) override {}
    // FinestraBilancio
    void MostraColonneServiziBilancio(bool raffrescamento, bool illuminazione, bool ventilazione, bool trasporto) override;

    // Controls the tests reach.
    ui::DbGrid *cxGridVERIFICHEMENSILI = nullptr, *cxGridVERIFICHEMENSILIRFC = nullptr,
               *cxGridVERIFICHEMENSILIILL = nullptr, *cxGridVERIFICHEMENSILITRA = nullptr,
               *cxGridVERIFICHELEGGE = nullptr;
    ui::DbGrid *cxGridINDICI = nullptr, *cxGridENERGIAPRIMARIA = nullptr, *cxGridBILANCIO = nullptr,
               *cxGridCOMBUSTIBILI = nullptr;
    QPushButton *cxBtnEDIFICIOREALE = nullptr, *cxBtnEDIFICIORIF2015 = nullptr, *cxBtnEDIFICIORIF2021 = nullptr;
    QPushButton *cxButtonMESEPRIOR = nullptr, *cxButtonMESENEXT = nullptr;
    void cxButtonMESEPRIORClick(int pixel);  // the grid shown scrolls by that many pixels
    QPushButton *BtnRiscaldamento = nullptr, *BtnRaffrescamento = nullptr, *BtnIlluminazione = nullptr,
                *BtnTrasporto = nullptr;
    QWidget *PanelSceltaEdificioR = nullptr;
    QLabel *PanelRapportoSV = nullptr;
    TTitoloPanelVel *TitoloVerifiche = nullptr;
    QComboBox *cxImageComboBoxZONABILANCIO = nullptr;
    // The energy class of the building and the indices it comes from.
    QLabel *LabelClasseEnergetica = nullptr, *LabelIndiciClasse = nullptr;
    void AggiornaClasseEnergetica();
    QStackedWidget *PaginaMensili = nullptr;

    // The legal-check rows the grid shows (VISIBILE), on a cursor of the page's own.
    db::Table &RigheVerifiche() { return verifiche_; }

private:
    void cxBtnEDIFICIOREALEClick(QPushButton *pulsante);
    // The whole text of the error a row of the legal checks begins (its first 150 characters are
    // the row's); empty for any other row.
    QString TestoInteroErrore(int riga);
    void NascondiSeguitiErrori();
    void RiempiZoneBilancio();
    void AggiornaRapportoSV();

    TPraticaForm &f_;
    db::Table verifiche_;
    ui::DataSource dsH_, dsC_, dsL_, dsT_, dsVerifiche_, dsIndici_, dsEnergia_, dsBilancio_, dsCombustibili_;
    QButtonGroup *mesi_ = nullptr;
};
