#pragma once
// The legal check rows: the only writer of the check table and the frame that every regime's
// verification pass follows around its own checks.

#include "calc/verification/finestra_verifiche.h"

#include <QString>
#include <QStringList>

class Pratica;
namespace db { class Table; }

// Kinds of the summary rows of the transmittance checks (0 for ordinary rows).
enum TipoVerificaRiga { RigaOrdinaria = 0, RigaULim = 1, RigaULim30 = 2, RigaULimDivisori = 3, RigaGglSh = 4 };

// 1 when the outcome text holds "VERIFICAT", 0 when it holds "NON VERIFICAT" (in any case), else -1.
int ImmagineEsito(const QString &esito);

// Appends and posts one row; CALCOLATO stays empty for a computed 0, LIMITE is always written.
void AggiungiRigaVerificaLegge(db::Table &tabella, int ordine, const QString &tipoCalcolo, const QString &descrizione,
                               const QString &unita, double calcolato, double limite, const QString &esito,
                               int tipoVerifica, bool visibile);

// The outcome of a check whose limit or reference value the archives lack: neither a pass nor a
// fail (no picture), and it stops nothing.
inline constexpr char kEsitoNonVerificabile[] = "non verificabile";

// Appends the row of a check with its verdict: failed when `nonVerificata`, else "non
// verificabile" when the archives lack values the check needs, else passed (EsitoVerifica with
// `nome`). Each text of `mancanti` (what to fill, and where) follows as note rows of the same
// ORDINE, without outcome (a text longer than a row keeps goes on in the next, cut at a space).
void AggiungiRigaVerdetto(db::Table &tabella, int ordine, const QString &tipoCalcolo, const QString &descrizione,
                          const QString &unita, double calcolato, double limite, bool nonVerificata,
                          const QStringList &mancanti, int tipoVerifica, bool visibile, const QString &nome = {});

// A note under a row, of the same ORDINE and without outcome: a text longer than a row keeps
// goes on in the next, cut at a space.
void AggiungiRigheNota(db::Table &tabella, int ordine, const QString &nota, bool visibile);

// The outcome of a line under the blocking headline that stops the calculation and has no code:
// a message of the verification itself (what it names is missing).
inline constexpr char kEsitoBloccante[] = "BLOCCANTE";

// What the user does about a calculation error of the code, as the headline's line says it.
QString RimedioErroreCalcolo(const QString &codice);

// The hint of the kinds of works 1 to 8 of DATI TIPOINTERVENTO; empty for any other.
QString SuggerimentoTipoIntervento(int tipoIntervento);

// While one lives, the verification passes of its project write their rows into `tabella` (a
// table of MEMORY that each pass makes again under the table's name) instead of the project's own
// check table: for the gatherings that read check values and must leave the rows the project
// window shows, and every print after it reads, as they were.
class TabellaVerifichePrivata {
public:
    TabellaVerifichePrivata(Pratica &pratica, db::Table &tabella);
    ~TabellaVerifichePrivata();
    TabellaVerifichePrivata(const TabellaVerifichePrivata &) = delete;
    TabellaVerifichePrivata &operator=(const TabellaVerifichePrivata &) = delete;

private:
    Pratica &pratica_;
    db::Table *precedente_;
};

// One verification pass on the project's check table. Construction empties the table (made
// again in MEMORY) and sets the panel caption; the regime adds its missing-data messages to
// DatiMancanti and its rows to Tabella(); Concludi() writes the error rows when data are missing,
// shows or hides the outcome columns and sets the hint of the kind of works.
class PassaggioVerificheLegge {
public:
    PassaggioVerificheLegge(Pratica &pratica, FinestraVerifiche &finestra);
    ~PassaggioVerificheLegge();
    PassaggioVerificheLegge(const PassaggioVerificheLegge &) = delete;
    PassaggioVerificheLegge &operator=(const PassaggioVerificheLegge &) = delete;

    db::Table &Tabella();
    QStringList DatiMancanti;

    // `risultatiLetti`: the monthly result table that the pass read, whose controls it enables.
    // `erroriCalcolo`: the calculation error list, whose rows then also give error rows (code in
    // ESITO, each error's IDERRORE set to its row's ORDINE) and count as missing data.
    void Concludi(db::Table *risultatiLetti = nullptr, db::Table *erroriCalcolo = nullptr);

private:
    Pratica &pratica_;
    FinestraVerifiche &finestra_;
    bool concluso_ = false;
};

// True when the project's last checks could not be made: their table opens with the heading of
// the blocking errors. False when no check was run.
bool VerificheConErroriBloccanti(Pratica &pratica);

// "VERIFICATO" or "NON Verificato", followed by " [" + name + "]" when a name is given.
QString EsitoVerifica(bool verificato, const QString &nome = {});
