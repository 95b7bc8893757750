#pragma once
// The improvement measures of an open project, without a window: the measure rows of
// RACCOMANDAZIONI (two groups, "Impianto" and "Edificio", a measure per kind at most), each with
// its copy of the project in the work folder, the second project that opens one copy at a time,
// the verbs that append and delete measures, the recalculation of every copy and of the copy
// with all measures, and the state of fact they are compared with. The measures window shows it;
// the tests drive it directly.
//
// While it lives the project's real-time recalculation is off; it comes back, as it was, when it
// ends, on every way out.

#include "analysis/measures/interventi_contesto.h"
#include "analysis/measures/interventi_tipi.h"
#include "analysis/common/sospendi_calcolo_real_time.h"
#include "archives/envelope/common/copia_in_progetto.h"
#include "platform/db/table.h"

#include <QString>
#include <functional>
#include <optional>

class Pratica;

class InterventiMigliorativi {
public:
    // `zona`: the IDUNICO of the zone the measures are about, -1 for the whole building.
    InterventiMigliorativi(Pratica &pratica, qint64 zona, bool residenziale, bool apeNazionale);
    ~InterventiMigliorativi();
    InterventiMigliorativi(const InterventiMigliorativi &) = delete;
    InterventiMigliorativi &operator=(const InterventiMigliorativi &) = delete;

    // --- opening and closing ---
    // Real time off; the copy of all measures made when it is missing or has no database; the
    // second project opened on it; RACCOMANDAZIONI opened on its first row, with the copy folders
    // re-based on this work folder; the area, volume, local hot water and state of fact read.
    void Apri();
    // Appends the measures of the kinds listed (";"-separated codes), then makes the first measure
    // current. Returns how many were appended.
    int AggiungiSelezionati(const QString &selezione);
    // Posts the measures and the project's DATI, closes the copies' tables and gives the real-time
    // switch back. Nothing of the copies is deleted. The destructor does it when not done.
    void Chiudi();

    // --- the verbs ---
    enum class Aggiunta { Aggiunta, GiaPresente, ImpiantoNonScelto, Nessuna };
    // Appends the measure of kind `tipo` (1 to 15) with its copy folder and the changes of its
    // kind in the copy; -1 appends nothing. A kind already present is refused with a message;
    // with two or more plants kinds 7 to 15 ask for the plant (ScegliImpianto).
    Aggiunta AggiungiInterventoMigliorativo(int tipo);
    // Deletes the current measure with its copy folder (also when the folder is missing); the
    // last measure left becomes current. False when nothing was deleted.
    bool EliminaInterventoMigliorativo();
    // The current row shown: for a measure, the second project opened on its copy (without the
    // climate again) and the detail table on the copy's table of its kind, positioned on what it
    // introduces; for a group row nothing.
    void ApriDettaglioCorrente();
    // The copy of all measures made again: the project's files, then, for every active measure in
    // table order, what it introduced in its own copy (a copy that lacks it adds nothing).
    void CostruisciCopiaTotale();
    // Builds the copy of all measures and recalculates every active measure and it, storing the
    // results in the rows and in the project's DATI. The measure table comes back to its row.
    void CalcolaInterventiMigliorativi();
    // The measure recalculation of "Stampa": asks about measures without cost first (No: false,
    // nothing recalculated).
    bool RicalcolaPerStampa();

    // --- the detail of the current measure (the verbs of its page) ---
    // Kinds 1 to 6: `codice` given to the elements of the kind's class in the copy; with `sorella`
    // (a structure taken from the project) a sister of it made in the copy first. When no element
    // is of that class the user is told and the measure deleted without question: false.
    bool AssegnaStruttura(QString codice, bool sorella);
    // Kinds 1 to 6: the archive dialog's answer ("OK -" or "NO -" and the code it brought into
    // the copy) given to the elements as AssegnaStruttura does. "NO -" means the copy held that
    // code already, so that its own item would stand in for the archive's: the archive's enters
    // under a sister code of its own (a structure with `condizioni`), and the user is told.
    bool AssegnaStrutturaArchivio(const QString &risposta, const CondizioniStrutturaProgetto &condizioni);
    // Kinds 1 to 6: the copy's tree and elements put on an element of the measure's structure or
    // window, as its editor reads them; its key, nothing when no element of the copy has it.
    std::optional<qint64> PosizionaElementoIntervento();
    // Kinds 7 to 9: the services the kind's generator gives.
    void ServiziGeneratore(bool &riscaldamento, bool &acs);
    // Appends the measure's generator to its plant in the copy (order 0, no cooling) and makes it
    // the measure's; the detail and the copy's generators stand on it.
    qint64 AppendiGeneratore(const QString &tipo, const QString &descrizione, bool riscaldamento, bool acs);
    // The copy's generator of the measure deleted (with nothing else), the measure left without.
    void EliminaGeneratore();
    // The measure's generator given the kind's services and its fuel's conversion factors.
    void ImpostaServiziGeneratore();

    // --- the state of fact ---
    void AggiornaStatoDiFatto();
    // After the carriers' unit costs changed: the project's energy summary again, then the state
    // of fact.
    void AggiornaCostiCombustibili();

    // --- reading ---
    bool RigaIntervento();        // the current row is a measure (not a group row)
    int TipoCorrente();           // kind of the current row, 0 for a group row
    qint64 IdCorrente();
    QString TipiPresenti();       // the kinds of every row, ";"-separated
    int NumeroInterventi();       // measure rows
    bool StampaAbilitata() { return NumeroInterventi() > 0; }
    // The copy folder of the measure row, made from the work folder and its key.
    QString CartellaIntervento(qint64 idUnico) const;
    bool Attivo(db::Table &riga);  // the row has something to calculate
    bool lCalcolaRealTime() const { return tempoReale_ ? tempoReale_->lCalcolaRealTime() : false; }
    // The plant row (EDIFICIO TIPO 10) descriptions of the work folder, in table order.
    int NumeroImpianti();

    // --- state, as the window reads it ---
    Pratica &fPraticaForm;
    ContestoInterventi fPFRaccomandazioniForm;
    db::Table DBISAMTableRACCOMANDAZIONI;
    db::Table DBISAMTableDATIIM;  // the detail of the current measure, in its copy
    bool lResidenziale = false;
    bool lAPENazionale = true;
    bool lACSLocale = false;
    bool lMultiImpianto = false;
    qint64 nIDUnicoZona = -1;
    double nSuperficie = 0;
    double nVolume = 0;
    double nCostoCombustibileAttuale = 0;
    // The state-of-fact boxes: " Costo totale combustibili: " and " Classe energetica: ".
    QString cCostoStatoDiFatto, cClasseStatoDiFatto;

    // The plant of a measure of kinds 7 to 15 when the project has two or more: its IDUNICO,
    // nothing when the user chose none. The caption is the kind's description.
    std::function<std::optional<qint64>(const QString &didascalia)> ScegliImpianto;

private:
    void ApriRaccomandazioni();
    qint64 Gruppo(bool impianto);
    void ApriCopia(const QString &cartella, bool climatici);
    void ChiudiDettaglio();
    void MemorizzaRisultato(db::Table &riga, bool riuscito);
    void MemorizzaRisultatoTotale();

    std::optional<SospendiCalcoloRealTime> tempoReale_;
    bool chiuso_ = false;
};
