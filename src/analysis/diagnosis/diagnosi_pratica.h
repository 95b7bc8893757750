#pragma once
// The data of the energy-diagnosis view of one open project: its own cursors on the diagnosis
// tables of the work folder, its in-memory tables (named after the project's component name),
// whether the diagnosis must be calculated again, and the evaluation kind it forced while it
// lives. The view of src/analysis/ui shows it; everything here runs without a window.

#include "analysis/diagnosis/validazione_modello.h"
#include "common/drawing/colonna_grafico.h"
#include "platform/db/owner.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Pratica;

// A walk over a cursor without its after-scroll handler: the position and the handler come back
// however the walk ends.
class ScorrimentoSospeso {
public:
    explicit ScorrimentoSospeso(db::Table &t) : t_(t), evento_(t.afterScroll), posizione_(t.bookmark())
    {
        t.afterScroll = {};
    }
    ~ScorrimentoSospeso()
    {
        db::restoreOnExit([&] {
            t_.gotoBookmark(posizione_);
            t_.afterScroll = evento_;
        });
    }
    ScorrimentoSospeso(const ScorrimentoSospeso &) = delete;
    ScorrimentoSospeso &operator=(const ScorrimentoSospeso &) = delete;

private:
    db::Table &t_;
    db::Table::Event evento_;
    db::Bookmark posizione_;
};

class DiagnosiPratica {
public:
    explicit DiagnosiPratica(Pratica &pratica);
    // Rilascia, when it was not called.
    ~DiagnosiPratica();
    DiagnosiPratica(const DiagnosiPratica &) = delete;
    DiagnosiPratica &operator=(const DiagnosiPratica &) = delete;

    Pratica &pratica;

    // Declared before the cursors: they register with it.
    db::TableOwner Proprietario;
    // Cursors on the work folder.
    db::Table DBISAMTableDATI_DGN{&Proprietario};
    db::Table DBISAMTableEDIFICIO_DGN{&Proprietario};         // the thermal zones (TIPO=1)
    db::Table DBISAMTableCONSUMI_DGN{&Proprietario};          // the energy bills
    db::Table DBISAMTableRACCOMANDAZIONI_DGN{&Proprietario};  // the measures (PADRE>0)
    // The diagnosis's own energy summary ("ENERGIAPRIMARIA_" + N + "_TM" and the others), filled
    // by the diagnosis calculation.
    db::Table DBISAMTableENERGIAPRIMARIA_TM{&Proprietario};
    db::Table DBISAMTableBILANCIOENERGETICO_TM{&Proprietario};
    db::Table DBISAMTableRIEPILOGOCOMBUSTIBILI_TM{&Proprietario};
    db::Table DBISAMTableINDICIPRESTAZIONE_TM{&Proprietario};
    // Made by CreaTabelleMemoriaDGN.
    db::Table DBISAMTableRAFFRONTO{&Proprietario};
    db::Table DBISAMTableANALISIECONOMICA{&Proprietario};
    db::Table DBISAMTableFABBISOGNI{&Proprietario};
    db::Table DBISAMTableEPREN{&Proprietario};
    db::Table DBISAMTableEPNREN{&Proprietario};
    db::Table DBISAMTableEPTOT{&Proprietario};
    // Query results, made by the calculation: "VALIDAZIONE_" + N and "GRAFICODISP_" + N.
    db::Table DBISAMTableVALIDAZIONE{&Proprietario};
    db::Table DBISAMTableGRAFICODISP{&Proprietario};

    // The diagnosis data changed since its last calculation (true after every opening).
    bool RicalcoloRichiesto = false;

    // Prefix + component name ("RAFFRONTO" + "PraticaForm1").
    QString NomeTabella(const QString &prefisso) const;

    // The six tables of the view, empty, opened.
    void CreaTabelleMemoriaDGN();

    // The diagnosis works on an existing building: TIPOVALUTAZIONE 2 without its change handler
    // running, the former TIPOINTERVENTO kept. Nothing when it is 2 already.
    void ImpostaEdificioEsistente();
    bool ValutazioneDaRipristinare() const { return ripristina_; }
    const QString &TipoInterventoSalvato() const { return tipoIntervento_; }
    // TIPOVALUTAZIONE 1 (its change handler running) and the kept TIPOINTERVENTO, when forced.
    void RipristinaTipoValutazione();

    // Opens the diagnosis tables: the DATI_DGN row (made with its defaults when missing) with the
    // fields it shares with DATI copied from the project, the services the results allow, the
    // zones' ventilation data and hot water completed from the project's, the bills and the
    // measures, their handlers; RicalcoloRichiesto true.
    void ApriTuttoDGN();
    // Posts and closes them (before the document is written).
    void ChiudiTuttoDGN();
    bool Aperta() const { return DBISAMTableDATI_DGN.active(); }
    // The view goes: the evaluation kind restored, the tables closed, the in-memory ones dropped,
    // the report's pictures deleted.
    void Rilascia();

    // Cooling may be included: a cooling generation (kind above 1) and the building's cooling
    // need row in the results; hot water: the building's hot-water need row. Read at opening.
    bool RaffrescamentoDisponibile() const { return raffrescamento_; }
    bool AcsDisponibile() const { return acs_; }
    bool ServizioRaffrescamento() { return Vero(DBISAMTableDATI_DGN, "SERVIZIO_RFC_DGN"); }
    bool ServizioAcs() { return Vero(DBISAMTableDATI_DGN, "SERVIZIO_ACS_DGN"); }

    // The recalculation handler: a value really changed marks the diagnosis for calculation.
    void SegnaRicalcolo(db::Field campo);
    // The value assigned differs from the one stored before the edit (a new row's always does).
    static bool ValoreCambiato(db::Field campo);

    // The fields of DATI_DGN that the general page edits and that mark a recalculation.
    static const QStringList &CampiClimatici();     // the 132 monthly climate fields
    static const QStringList &CampiZonaRicalcolo();  // the zone fields watched

    // The bills (consumi_diagnosi.cpp).
    // A new bill: use 100 %, this year, its fuel's unit and heating value.
    void AppendiConsumo();
    // Deletes the current bill after the question; false when nothing was deleted.
    bool EliminaConsumo();
    // The current bill takes its fuel's unit and heating value; the unit for the unit-cost label
    // (empty when the fuel is not in the archive).
    QString ApplicaCombustibile();
    // The current bill's unit cost and consumption in kWh (consumption above 0 only).
    void ApplicaConsumo();
    void CollegaGestoriConsumi(bool attacca);
    // The bill detail is editable: a bill is current.
    bool ConsumoCorrente();
    // The comparison of the diagnosis's fuel summary with the bills (RAFFRONTO + N) and the
    // model's consumption in kWh; the validation of the model against it ("VALIDAZIONE_" + N)
    // with the thresholds of DATI_DGN, kept as the last one.
    ServiziDiagnosi Servizi();
    double CalcolaRaffrontoConsumi();
    EsitoValidazione CalcolaValidazioneModello(double consumoModello);
    EsitoValidazione UltimaValidazione;

    // The diagnosis calculation (calcolo_diagnosi.cpp).
    // The project window's calculation in diagnosis mode, filled by the shell; false when
    // nothing was calculated (it said why).
    std::function<bool()> CalcoloPratica;
    // Empty when the diagnosis may be calculated, else the list of what stops it.
    QString VerificaDatiDiagnosi();
    // The checks, the project's calculation in diagnosis mode, the rated building, the summary
    // into the "_TM" tables, the comparison with the bills and the validation, the spread of
    // the zones' needs and the results into both DATI_DGN rows. False, with `errori` when the
    // input stopped it, when nothing was calculated; RicalcoloRichiesto false only after a run.
    bool CalcolaDiagnosi(QString &errori);
    // DIFFERENZAFT of the view's row from the zones' FTMQ_ZONA (kept when no zone is above 0).
    void CalcolaDifferenzaFabbisogni();
    // The model's yearly cost (€) over the comparison rows, and its CO2 (kg) over the carriers
    // delivered of the diagnosis's balance, with the services included.
    double SommaCostoDiagnosi();
    double CalcolaEmissioniCO2Diagnosi();
    // The heat accounting the spread admits (art. 9, comma 5, lettera d), D.Lgs. 102/2014).
    static QString TestoContabilizzazione(double differenzaFt);

    // The charts' data (grafici_diagnosi.cpp): the losses of the building's elements and
    // ground exchanges ("GRAFICODISP_" + N), the yearly needs of the services included
    // (FABBISOGNI) and the primary-energy indices of the summary by service (EPREN, EPNREN,
    // EPTOT), from the last calculation.
    void AggiornaGraficiDiagnosi();
    // The pictures the diagnosis report places, in the temporary folder: the five charts, the
    // hourly profiles of every zone (heating and cooling) and the four charts of every measure.
    static QStringList FileGraficiDiagnosi();
    static QStringList FileGraficiIntervento(qint64 intervento);
    static QString FileGraficoTemperature(qint64 zona, const QString &servizio);
    QStringList FileGraficiRelazione();
    // Deletes those that exist (after a report, and when the view goes).
    void CancellaGraficiRelazione();
    // The rows of a chart table in their order: CATEGORIA and the value field.
    static QList<ColonnaGrafico> ColonneTabella(db::Table &t, const char *campoValore);

    // The economics of the measures (economia_diagnosi.cpp).
    // The current measure's VAN, TIR, IP and payback and its yearly rows in ANALISIECONOMICA.
    void CalcolaAnalisiEconomica();
    // Every measure from the first, the current one kept (an economic parameter changed).
    void RicalcolaInterventi();
    // After a calculation: every measure's saving against the diagnosis's cost, then its economics.
    void AggiornaRisparmiInterventi();
    // Takes the rated results of an improvement project (a document whose own diagnosis was
    // calculated and saved) as a new measure; the message that refuses it, empty when taken or
    // when the document holds no project. The document's work folder goes in every case.
    QString PrelevaIntervento(const QString &documento);
    // The caption of the payback: says when the investment does not pay.
    static QString EtichettaTempoRitorno(bool conveniente);

    // The general and zone pages (diagnosi_pagine.cpp).
    // After the question, the eleven monthly climate fields of every month take the project's
    // values; false when cancelled.
    bool RipristinaDatiClimatici();
    // Days of use of hot water: the year less the switch-off days (written when they differ).
    void ImpostaGiorniUtilizzoAcs(int giorniEsclusione);
    // A mean of the hourly profile above 0 becomes the zone's indoor temperature of the service.
    void ImpostaTemperaturaZona(const QString &servizio, double media);
    // The real-use data and the hourly profiles of another zone (its IDUNICO) into the current
    // zone; RicalcoloRichiesto true even when the zone is gone.
    void CopiaDatiZona(qint64 sorgente);

    // The zones' handlers: switches and watched fields (and the cursor's after scroll).
    void AgganciaGestoriZona(bool attacca);

    // What the view does on the data's events; each may stay empty.
    std::function<void()> AbilitaServizi;            // SERVIZIO_RFC_DGN or SERVIZIO_ACS_DGN changed
    std::function<void()> AbilitaZona;               // a zone switch changed
    std::function<void()> ZonaSpostata;              // the zone cursor moved
    std::function<void(const QString &unita)> UnitaConsumo;  // the current bill's fuel unit
    std::function<void()> AbilitaConsumi;            // a bill was posted or deleted
    // The economics of the measures: a parameter of DATI_DGN (TASSOSCONTO, TASSOINFLAZIONE,
    // AUMENTOENERGIA, VITAIMPIANTI) or a measure's cost data changed, the measure cursor moved.
    std::function<void(db::Field)> CambioParametroEconomico;
    std::function<void(db::Field)> CambioCostiIntervento;
    std::function<void()> InterventoSpostato;

private:
    static bool Vero(db::Table &t, const char *campo);
    bool CondizioneRaffrescamento();
    bool CondizioneAcs();
    void CreaRigaDati();
    void CopiaCampiDati();
    void CompletaVentilazioneZone();
    // A zone with hot water whose real-use volume was never given takes the project's and
    // uses the project's standard values.
    void CompletaAcsZone();
    void AgganciaGestoriDati();
    void Segna(db::Table &t);

    bool ripristina_ = false;
    QString tipoIntervento_;
    bool raffrescamento_ = false, acs_ = false;
    bool rilasciata_ = false;
    bool inConsumo_ = false;  // the bill handlers write the bill they answer
    bool inEconomia_ = false;  // the economics write the measures whose changes start them
};
