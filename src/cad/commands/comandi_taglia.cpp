/*
 * Turns clicks and typed points into world points and applies trim, extend, break or fillet to the
 * entities found there. The progress lives in the drawing's command state: Codice says which pick
 * is awaited, and Passo tells the first fillet line from the second. Avvia writes that state, and
 * PassoMouse and PassoTastiera act on it by calling scelta or sceltaRaccorda. Trim and extend need
 * ChiudiSelezione in between, unless entities were already selected at the start. Trim, extend and
 * break stay in their state for further picks until cancelled, while a fillet clears it after its
 * second line.
 */
#include "cad/commands/comandi_taglia.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/rigenerazione.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"

namespace cad {

using namespace codice_taglia;

namespace {

constexpr int kCursoreCroceTaglia = 1, kCursoreSceltaTaglia = 4;
const QString kTutteLeEntita = QStringLiteral("*");
const char *const kLineaNonCorretta = "L'entità selezionata non è corretta - Selezionare la prima linea";

}  // namespace

// Taglia and Estendi start a command but are absent from GestisceStato, because the clicks and
// keys of their reference selection are not handled here. Spezza and Raccorda serve both as start
// code and as pick state.
bool ComandiTaglia::AvviaCodice(int codice)
{
    return codice == Taglia || codice == Estendi || codice == Spezza || codice == Raccorda;
}

bool ComandiTaglia::GestisceStato(int stato)
{
    return stato == SceltaTaglia || stato == SceltaEstendi || stato == Spezza || stato == Raccorda;
}

void ComandiTaglia::scrivi(const QString &testo) { ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(testo)); }

void ComandiTaglia::penna(Bersaglio *b)
{
    if (b)
        ImpostaColoreDisegno(*b, kColoreBianco, 0);
}

// When Rigenera is set it replaces the direct path and b is ignored. With neither, the drawing
// data stay changed but nothing is redrawn here.
void ComandiTaglia::rigenera(Bersaglio *b)
{
    if (Rigenera)
        Rigenera();
    else if (b)
        RigeneraDisegno(*b, true);
}

ServiziSelezione ComandiTaglia::servizi() const { return Servizi ? Servizi() : ServiziSelezione{}; }

// Clearing Codice makes GestisceStato false, so later clicks and keys are refused until a new
// start.
int ComandiTaglia::annulla()
{
    // The references keep their marks for the next trim or extend.
    scrivi(QStringLiteral("- Annullato -"));
    stato().Codice = 0;
    stato().Passo = 0;
    stato().Elastico = false;
    return kCursoreCroceTaglia;
}

int ComandiTaglia::Avvia(int codice, Bersaglio *b)
{
    if (!AvviaCodice(codice))
        return 0;
    // This comes before the new state is written and before ContatoreSelezione is read, so the
    // count tested below is the one left after the cancellation.
    AnnullaComandoCorrente(ctx_, b);
    int cursore = kCursoreSceltaTaglia;
    int passo = codice;
    switch (codice) {
    case Taglia:
    case Estendi: {
        const bool taglia = codice == Taglia;
        // With nothing selected, passo stays at Taglia (209), which the pick routines refuse until
        // ChiudiSelezione moves it on. With 3 entities selected, a trim goes straight to
        // SceltaTaglia (210).
        if (ctx_.ContatoreSelezione <= 0) {
            scrivi(taglia ? QStringLiteral("TAGLIA: Selezionare le entità di riferimento")
                          : QStringLiteral("ESTENDI: Selezionare le entità di riferimento"));
        } else {
            // The entities selected before are the references.
            passo = taglia ? SceltaTaglia : SceltaEstendi;
            scrivi(taglia ? QStringLiteral("TAGLIA: Selezionare l'entità da tagliare")
                          : QStringLiteral("ESTENDI: Selezionare l'entità da estendere"));
        }
        break;
    }
    case Spezza:
        scrivi(QStringLiteral("SPEZZA: Selezionare l'entità da spezzare"));
        if (ctx_.Osnap.Modi != 0) {
            // With snap modes on, the search size picks the cursor: 0 gives slot 1, 1 gives slot
            // 2, 2 gives slot 3. Any other size gives 0, which keeps the cursor already shown.
            const int s = ctx_.Osnap.DimensioneRicerca;
            cursore = s >= 0 && s <= 2 ? kCursoreCroceTaglia + s : 0;
        }
        break;
    default:
        // The fillet marks its two lines itself, so an earlier selection is dropped before the
        // first pick.
        if (ctx_.ContatoreSelezione > 0)
            DeselezionaTutto(ctx_, false, servizi());
        scrivi(QStringLiteral("RACCORDA: Selezionare la prima linea"));
        break;
    }
    stato().Codice = passo;
    stato().Passo = 0;
    stato().Elastico = false;
    penna(b);
    return cursore;
}

// Codice must still equal the code whose selection is closing. A mismatch, an empty selection or
// another command answers 0 and leaves the state alone; otherwise 209 becomes 210 and 211 becomes
// 212, and picks are accepted from then on.
int ComandiTaglia::ChiudiSelezione(int codice, int selezionate, Bersaglio *b)
{
    if (selezionate <= 0 || stato().Codice != codice || (codice != Taglia && codice != Estendi))
        return 0;
    scrivi(codice == Taglia ? QStringLiteral("TAGLIA: selezionare l'entità da tagliare")
                            : QStringLiteral("ESTENDI: selezionare l'entità da estendere"));
    stato().Codice = codice == Taglia ? SceltaTaglia : SceltaEstendi;
    stato().Passo = 0;
    stato().Elastico = false;
    penna(b);
    return kCursoreSceltaTaglia;
}

int ComandiTaglia::PassoMouse(int x, int y, int pulsante, Bersaglio *b)
{
    if ((pulsante != 0 && pulsante != 1) || !GestisceStato(stato().Codice))
        return 0;
    if (pulsante == 1)
        return annulla();
    // A screen position carries no height, so the point gets the default one.
    const Punto3D p{ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), QuotaPredefinita(ctx_)};
    if (stato().Codice == Raccorda)
        return sceltaRaccorda(p, b);
    scelta(p, true, b);
    return 0;
}

int ComandiTaglia::PassoTastiera(int tasto, const QString &testo, Bersaglio *b)
{
    if ((tasto != 13 && tasto != 27) || !GestisceStato(stato().Codice))
        return 0;
    if (tasto == 27)
        return annulla();
    if (stato().Codice == Raccorda) {
        const auto p = PuntoDigitato(ctx_, testo);
        if (!p) {
            scrivi(QString::fromUtf8(kPuntoNonValido));
            return 0;
        }
        return sceltaRaccorda(*p, b);
    }
    // East and north only: a third field is not read.
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    // Both fields must be readable, otherwise the state stays as it is and the point can be typed
    // again. The values are in user coordinates and are turned into world ones before the pick.
    const QString t = testo.trimmed();
    const auto e = LeggiEstDigitato(imp, t), n = LeggiNordDigitato(imp, t);
    if (!e || !n) {
        scrivi(QString::fromUtf8(kPuntoNonValido));
        return 0;
    }
    scelta({TrasformaEstUcs(imp.Ucs, imp.Angoli, 1, *e, *n), TrasformaNordUcs(imp.Ucs, imp.Angoli, 1, *e, *n),
            QuotaPredefinita(ctx_)},
           false, b);
    return 0;
}

void ComandiTaglia::richiesta()
{
    switch (stato().Codice) {
    case SceltaTaglia: scrivi(QStringLiteral("TAGLIA: Selezionare l'entità da tagliare")); break;
    case SceltaEstendi: scrivi(QStringLiteral("ESTENDI: Selezionare l'entità da estendere")); break;
    default: scrivi(QStringLiteral("SPEZZA: Selezionare l'entità da spezzare")); break;
    }
}

void ComandiTaglia::scelta(const Punto3D &p, bool cliccato, Bersaglio *b)
{
    DatiComando &c = stato();
    c.PrimoPunto = p;
    const ServiziSelezione s = servizi();
    // The search uses the point as given, before any snap, so a snapped break point does not
    // change which entity is chosen. A miss opens no undo group and regenerates nothing.
    if (SelezionaEntitaPerModo(ctx_, 1, 2, 2, p.Est, p.Nord, 0, 0, kTutteLeEntita, QString(), false, s) == 0) {
        scrivi(QStringLiteral("Entità non trovata o non valida"));
    } else {
        // The clicked break point goes onto the snap point of the modes on, if any.
        if (c.Codice == Spezza && cliccato && Osnap) {
            double e = p.Est, n = p.Nord, q = p.Quota;
            if (Osnap(c.Passo, e, n, q, p.Est, p.Nord))
                c.PrimoPunto = {e, n, q};
        }
        // The counter advances before the geometry routine runs, so its changes go under a new
        // group. The number is used up even when the routine answers 0. The coordinates are read
        // only now, after the snap may have moved them.
        const int gruppo = ++ctx_.ContatoreUndo;
        const double e = c.PrimoPunto.Est, n = c.PrimoPunto.Nord;
        switch (c.Codice) {
        case SceltaTaglia:
            scrivi(TagliaEntita(ctx_, Taglia, gruppo, e, n, s.Indice) > 0
                       ? QStringLiteral("Entità tagliata")
                       : QStringLiteral("Impossibile tagliare l'entità selezionata"));
            break;
        case SceltaEstendi:
            scrivi(EstendiEntita(ctx_, Estendi, gruppo, e, n, s.Indice) > 0
                       ? QStringLiteral("Entità estesa")
                       : QStringLiteral("Impossibile estendere l'entità selezionata"));
            break;
        default:
            scrivi(SpezzaEntita(ctx_, Spezza, gruppo, e, n, s.Indice) > 0
                       ? QStringLiteral("Entità spezzata")
                       : QStringLiteral("Impossibile spezzare l'entità selezionata"));
            break;
        }
        rigenera(b);
    }
    richiesta();
    penna(b);
}

int ComandiTaglia::sceltaRaccorda(const Punto3D &p, Bersaglio *b)
{
    DatiComando &c = stato();
    // Kept in a variable because Passo changes below. The lines get different marks, 2 and 3, and
    // a miss leaves Passo alone, so the next point is tried for the same line.
    const bool seconda = c.Passo == 1;
    (seconda ? c.PuntoCursore : c.PrimoPunto) = p;
    const int marca = seconda ? 3 : 2;
    const ServiziSelezione s = servizi();
    if (SelezionaEntitaPerModo(ctx_, 1, marca, marca, p.Est, p.Nord, 0, 0, QStringLiteral("L"), QString(), false, s) == 0) {
        scrivi(QString::fromUtf8(kLineaNonCorretta));
        penna(b);
        return 0;
    }
    if (!seconda) {
        c.Passo = 1;
        scrivi(QStringLiteral("RACCORDA: Selezionare la seconda linea"));
        penna(b);
        return 0;
    }
    const int gruppo = ++ctx_.ContatoreUndo;
    const bool fatto = RaccordaLinee(ctx_, Raccorda, gruppo, c.PrimoPunto.Est, c.PrimoPunto.Nord, p.Est, p.Nord, s.Indice);
    scrivi(fatto ? QStringLiteral("Linee raccordate") : QStringLiteral("Impossibile raccordare le linee selezionate"));
    // The marks are removed before the redraw, and the command ends whether or not the corner
    // could be made.
    DeselezionaTutto(ctx_, false, s);
    // The lines changed: the regeneration rebuilds the display list.
    rigenera(b);
    c.Codice = 0;
    c.Passo = 0;
    c.Elastico = false;
    return kCursoreCroceTaglia;
}

}  // namespace cad
