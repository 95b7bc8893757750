#pragma once
// The whole calculation of a project, as the project window's calculation command runs it and
// headless: the passes that the project's dates and kind of rating ask for, from the last to
// the real building's, each with its heat-loss elements and the climate of the site again.
// The legal verifications are the caller's, after it.

#include <QString>
#include <QStringList>
#include <vector>

class Pratica;
class FinestraProgetto;
namespace db {
class Table;
}

struct OpzioniCalcoloPratica {
    bool diagnosi = false;         // energy diagnosis: DATI_DGN, passes "" and "_2021"
    bool soloEdificioReale = false;  // the diagnosis window's own run: one pass
    bool miglioramento = false;    // started by the improvement measures (board or report)
    bool mostraProgresso = false;  // the shared progress window follows the passes
};

struct PassaggioCalcolo {
    QString suffisso;              // "", "_2015" or "_2021"
    bool riferimentoStandard = false;
    QString descrizione;           // of the pass, for the progress window
};

// The passes in the order they are listed (the real building first); they run backwards.
std::vector<PassaggioCalcolo> PianificaPassaggiCalcolo(db::Table &dati, const OpzioniCalcoloPratica &opzioni);

struct EsitoCalcoloPratica {
    bool eseguito = false;
    QString messaggio;             // why nothing was calculated
    QString pagina;                // object name of the window's page where the missing data are typed
    explicit operator bool() const { return eseguito; }
};

// The entries of the calculation error list that stop the legal checks and the certificate,
// each as "[code] description"; empty when there is none.
QStringList ErroriBloccantiCalcolo(db::Table &errori);

// The refusal of a project that names no municipality.
QString MessaggioComuneMancante();

// Posts the project, links every generator to every heated zone, empties the error list,
// derives the site from the municipality archive (refusing a project without municipality,
// climate zone or monthly climate, with the page to fill) and runs the passes. Real-time recalculation is off while several passes run and comes back on
// every way out; a database error ends the run after that and reaches the caller.
EsitoCalcoloPratica EseguiCalcoloPratica(Pratica &pratica, FinestraProgetto &finestra,
                                         const OpzioniCalcoloPratica &opzioni = {});
