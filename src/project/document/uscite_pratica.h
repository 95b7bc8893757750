#pragma once
// The print and export windows of an open project that the project window's commands hand the
// project to once their checks passed. They live in the subsystems of the certificates, the
// regional registries and the analyses, built after the project window's own folder: each
// subsystem fills its entries at start-up. An entry left empty is an output this program does
// not have yet.

#include <QString>
#include <functional>
#include <memory>

class Pratica;
class QWidget;

// The energy-diagnosis view that the project window holds inside its diagnosis page.
class VistaDiagnosi {
public:
    virtual ~VistaDiagnosi() = default;
    virtual QWidget *Widget() = 0;
    // The report of the energy diagnosis and that of the energy audit (D.Lgs. 102/2014).
    // The document composed; empty when none was (the reason was shown).
    virtual QString ComponiRelazioneDiagnosi() = 0;
    virtual QString ComponiRelazioneDLGS102() = 0;
    // The view shows its results, charts or measures: they are those of its last calculation.
    virtual bool MostraRisultati() const = 0;
    // True when the diagnosis was calculated.
    virtual bool EseguiCalcoli() = 0;
    // The view's tables closed before the document is written, and opened again after.
    virtual void ApriTuttoDGN() = 0;
    virtual void ChiudiTuttoDGN() = 0;
    // The view shows the energy bills: the project window's append, insert and delete act on them.
    virtual bool MostraConsumi() const = 0;
    virtual void MenuItemAppendiConsumoClick() = 0;
    virtual void MenuItemEliminaConsumoClick() = 0;
};

struct UscitePratica {
    // Regional registries. Zones are a zone's IDUNICO or -1 for the whole building.
    std::function<void(Pratica &, QWidget *proprietario, int tipoStampa, qint64 zona)> ApriStampaQuadroSICEE;
    std::function<void(Pratica &, QWidget *proprietario, qint64 zona)> ApriStampaQuadroSACE;
    std::function<void(Pratica &, QWidget *proprietario)> ApriEsportaVENET;
    std::function<void(Pratica &, const QString &file)> EseguiEsportaCSVAbruzzo;
    // The always-on-top phase window of the Piemonte summary: shown with its two lines.
    std::function<void(const QString &fase, const QString &localizzazione)> MostraInfoSicee;
    // Certificates: the summary of the tax deductions for ENEA.
    std::function<void(Pratica &, QWidget *proprietario)> ApriStampaProspettoENEA;
    // Analyses: the scoring sheets, the improvement measures, the balances and the exports.
    std::function<void(Pratica &, QWidget *proprietario)> ApriStampaProtocolloITACA;
    std::function<void(Pratica &, QWidget *proprietario)> ApriStampaProtocolloVEAITACA;
    std::function<void(Pratica &, QWidget *proprietario, qint64 zona)> ApriStampaRaccomandazioni;
    // The information sheet of the tax deductions, on the project's posted tables.
    std::function<void(Pratica &, QWidget *proprietario)> ApriSchedaInformativa;
    // The measures chosen (text, empty when none or cancelled) from `selezione`.
    std::function<QString(const QString &selezione, QWidget *proprietario)> ApriSelezioneInterventiMigliorativi;
    std::function<void(Pratica &, QWidget *proprietario, bool residenziale, bool attestatoNazionale, qint64 zona,
                       const QString &selezione)>
        ApriInterventiMigliorativi;
    std::function<void(Pratica &, QWidget *proprietario, bool dettaglioZone)> EseguiStampaBilancioEnergetico;
    // Kind 1 fuel needs, 2 real building, 3 reference building 2021; print kind 2, or 3 with lighting.
    std::function<void(Pratica &, QWidget *proprietario, int tipo, int tipoStampa)> EseguiExportXLS;
    std::function<void(Pratica &, QWidget *proprietario, bool diagnosi)> EseguiExportUNI10200;
    // Builds the diagnosis view inside `pagina`; `calcolo` is the project window's calculation in
    // diagnosis mode (false when nothing was calculated).
    std::function<std::unique_ptr<VistaDiagnosi>(Pratica &, QWidget *pagina, std::function<bool()> calcolo)>
        IncorporaDiagnosi;
};

// The registered windows, to read and to fill; tests put their own and take them away with
// RipristinaUscitePratica.
UscitePratica &UsciteRegistrate();
void RipristinaUscitePratica();
