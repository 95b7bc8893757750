// The entries of the modify commands, the dispatch of their steps by state, and the commands that
// run on the selection at once: delete, explode, join and curve-fit.

#include "cad/commands/comandi_modifica.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/griglia.h"
#include "cad/draw/rigenerazione.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/selection/selezione.h"

#include <algorithm>

namespace cad {

using namespace codice_modifica;
using namespace stato_modifica;

namespace {

constexpr int kCursoreCroceModifica = 1, kCursoreSceltaModifica = 4;

}  // namespace

bool ComandiModifica::AvviaCodice(int codice)
{
    switch (codice) {
    case Cancella: case Sposta: case Duplica: case Ruota: case Esplodi: case Unisci: case Dividi: case Arrotonda:
    case Scala:
        return true;
    default: return false;
    }
}

// The states that wait for a selection, such as 202 for the move, are left out because
// ChiudiSelezione closes them. Curve-fit is here since it picks its polylines with its own clicks.
bool ComandiModifica::GestisceStato(int stato)
{
    switch (stato) {
    case Sposta: case Duplica: case Ruota: case Scala: case Dividi: case Arrotonda: case Coordinate: case Distanza:
    case AreaPunti:
        return true;
    default: return false;
    }
}

void ComandiModifica::scrivi(const QString &testo) { ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(testo)); }

void ComandiModifica::accoda(const QString &testo) { ctx_.Messaggi.AccodaMessaggio(AssegnaTesto(testo)); }

// The window's own regeneration has precedence over the target's; with neither of them nothing is
// redrawn.
void ComandiModifica::rigenera(Bersaglio *b)
{
    if (Rigenera)
        Rigenera();
    else if (b)
        RigeneraDisegno(*b, true);
}

int ComandiModifica::cursoreSnap() const { return CursoreSnapComando(ctx_); }

// Code 0 matches no case of PassoMouse or PassoTastiera, so later clicks and keys are ignored
// until another command starts.
int ComandiModifica::fine()
{
    stato().Codice = 0;
    stato().Passo = 0;
    stato().Elastico = false;
    return kCursoreCroceModifica;
}

// With entities already selected the command runs at once or asks for its points; with none it
// writes a prompt and leaves a state for the selection to close. A code that AvviaCodice does not
// know changes nothing and returns 0.
int ComandiModifica::Avvia(int codice, Bersaglio *b)
{
    if (!AvviaCodice(codice))
        return 0;
    // The running command is ended first, because all commands share one state and the lines below
    // overwrite it.
    AnnullaComandoCorrente(ctx_, b);
    if (b)
        ImpostaColoreDisegno(*b, kColoreBianco, codice == Dividi ? 0 : ctx_.LayerCorrente);
    // Divide picks its own entity, so it starts the same way whether or not something is selected.
    if (codice == Dividi) {
        scrivi(QStringLiteral("DIVIDI: Selezionare l'entità da dividere"));
        stato().Codice = Dividi;
        stato().Passo = 0;
        return kCursoreSceltaModifica;
    }
    if (ctx_.ContatoreSelezione <= 0) {
        const char *richiesta = nullptr;
        // Move, copy, rotate and scale wait under a separate code, since their own code already
        // means that points are being taken: move is 201 but waits as 202. The others wait under
        // their own code.
        int attesa = codice;
        switch (codice) {
        case Cancella: richiesta = "CANCELLA: Selezionare le entità"; break;
        case Sposta: richiesta = "SPOSTA: Selezionare le entità", attesa = AttesaSposta; break;
        case Duplica: richiesta = "DUPLICA: Selezionare le entità", attesa = AttesaDuplica; break;
        case Ruota: richiesta = "RUOTA: Selezionare le entità", attesa = AttesaRuota; break;
        case Scala: richiesta = "SCALA: Selezionare le entità", attesa = AttesaScala; break;
        case Esplodi: richiesta = "ESPLODI: Selezionare le entità"; break;
        case Unisci: richiesta = "UNISCI: Selezionare le entità"; break;
        default: richiesta = "ARROTONDA: Selezionare le polilinee"; break;
        }
        scrivi(QString::fromUtf8(richiesta));
        stato().Codice = attesa;
        stato().Passo = 0;
        stato().Elastico = false;
        return kCursoreSceltaModifica;
    }
    switch (codice) {
    case Cancella: cancella(b); break;
    case Esplodi: esplodi(b); break;
    case Unisci: unisci(b); break;
    case Arrotonda:
        // The count is written before the call, because arrotonda() lowers the selection counter.
        scrivi(QStringLiteral("ARROTONDA: Trovati %1").arg(ctx_.ContatoreSelezione));
        arrotonda(b);
        break;
    // These commands still need their points, so they must not reach fine(), which would clear the
    // state.
    default: return sceltaTrasforma(codice, b);
    }
    return fine();
}

// Goes on only if the command is still in the state that was closed and something was selected;
// otherwise the state is left as it is and the cursor does not change. The commands that need no
// points finish here, while the four transforms move from their waiting code to their own.
int ComandiModifica::ChiudiSelezione(int stato, int selezionate, Bersaglio *b)
{
    if (selezionate <= 0 || ctx_.Comando.Codice != stato)
        return 0;
    switch (stato) {
    case Cancella: cancella(b); break;
    case Esplodi: esplodi(b); break;
    case Unisci: unisci(b); break;
    case AttesaSposta: return sceltaTrasforma(Sposta, b);
    case AttesaDuplica: return sceltaTrasforma(Duplica, b);
    case AttesaRuota: return sceltaTrasforma(Ruota, b);
    case AttesaScala: return sceltaTrasforma(Scala, b);
    default: return 0;
    }
    return fine();
}

int ComandiModifica::PassoMouse(int x, int y, int pulsante, Bersaglio *b)
{
    if (pulsante != 0 && pulsante != 1)
        return 0;
    switch (stato().Codice) {
    case Sposta: case Duplica: case Ruota: case Scala: return mouseTrasforma(x, y, pulsante, b);
    case Dividi: return mouseDividi(x, y, pulsante, b);
    case Arrotonda: return mouseArrotonda(x, y, pulsante, b);
    case Coordinate: case Distanza: case AreaPunti:
        if (pulsante == 1)
            return annullaPassi(b);
        return puntoInterrogazione(PuntoCliccato(ctx_, x, y, stato().Passo, Osnap), b);
    default: return 0;
    }
}

// Typed points end in the same routines as the clicked ones. A text that is not a point gives a
// message and leaves the step unchanged, so it can be typed again.
int ComandiModifica::PassoTastiera(int tasto, const QString &testo, Bersaglio *b)
{
    if (tasto != 13 && tasto != 27)
        return 0;
    const int codice = stato().Codice;
    switch (codice) {
    case Sposta: case Duplica: case Ruota: case Scala: return tastieraTrasforma(tasto, testo, b);
    case Dividi: return tastieraDividi(tasto, testo, b);
    case Arrotonda: {
        // Esc takes the path of the right button, so the curve-fit is applied to the polylines
        // picked so far. The coordinates 0, 0 are not read on that path.
        if (tasto == 27)
            return mouseArrotonda(0, 0, 1, b);
        const auto p = PuntoDigitato(ctx_, testo);
        if (!p) {
            scrivi(QString::fromUtf8(kPuntoNonValido));
            return 0;
        }
        return selezionaArrotonda(*p, true, b);
    }
    case Coordinate: case Distanza: case AreaPunti: {
        // Esc ends the inquiry as the right button does, but keeps the selection.
        if (tasto == 27)
            return annullaPassi(b, codice == AreaPunti);
        const auto p = PuntoDigitato(ctx_, testo);
        if (!p) {
            scrivi(QString::fromUtf8(kPuntoNonValido));
            return 0;
        }
        return puntoInterrogazione(*p, b);
    }
    default: return 0;
    }
}

// The shape is drawn a second time at the old cursor position to take it off, then at the new one.
// PuntoCursore must therefore change between the two calls, and the Elastico flag tells whether
// there is a shape to take off. Before the first point there is nothing to stretch.
void ComandiModifica::Elastico(int x, int y, Bersaglio *b)
{
    DatiComando &c = stato();
    if (c.Passo <= 0)
        return;
    if (c.Codice == Sposta || c.Codice == Duplica || c.Codice == Ruota || c.Codice == Scala) {
        if (c.Elastico)
            elasticoTrasforma(b);
        c.PuntoCursore.Est = ctx_.Vista.SchermoXAEst(x);
        c.PuntoCursore.Nord = ctx_.Vista.SchermoYANord(y);
        elasticoTrasforma(b);
        c.Elastico = true;
    } else if (c.Codice == Arrotonda) {
        if (c.Elastico)
            rettangoloArrotonda(b);
        c.PuntoCursore.Est = ctx_.Vista.SchermoXAEst(x);
        c.PuntoCursore.Nord = ctx_.Vista.SchermoYANord(y);
        rettangoloArrotonda(b);
        c.Elastico = true;
    }
}

void ComandiModifica::cancella(Bersaglio *b)
{
    // The new undo number comes before the deletion, so that the deleted entities do not fall
    // under the previous step.
    ++ctx_.ContatoreUndo;
    const int n = EliminaEntitaSelezionate(ctx_, 1, Cancella);
    // The counters first: the window's regeneration counts them again.
    ctx_.ContatoreEntita -= n;
    ctx_.ContatoreSelezione = 0;
    rigenera(b);
    scrivi(QStringLiteral("CANCELLA: %1 entità cancellate").arg(n));
}

void ComandiModifica::esplodi(Bersaglio *b)
{
    // Kept because the counter is cleared before the messages need it: with 5 selected and 3
    // exploded, 2 are reported as ignored.
    const int selezionate = ctx_.ContatoreSelezione;
    const int n = EsplodiEntitaSelezionate(ctx_, Esplodi, ++ctx_.ContatoreUndo);
    ctx_.ContatoreEntita -= n;
    ctx_.ContatoreSelezione = 0;
    rigenera(b);
    if (n == 0)
        scrivi(QStringLiteral("Impossibile esplodere le entità selezionate!"));
    else if (n < selezionate)
        scrivi(QStringLiteral("%1 entità esplose - %2 entità ignorate").arg(n).arg(selezionate - n));
    else
        scrivi(QStringLiteral("%1 entità esplose").arg(n));
}

void ComandiModifica::unisci(Bersaglio *b)
{
    const int n = UnisciEntitaSelezionate(ctx_, Unisci, ++ctx_.ContatoreUndo);
    ctx_.ContatoreSelezione = 0;
    rigenera(b);
    scrivi(QStringLiteral("UNISCI: %1 entità unite").arg(n));
}

// Fits the selected polylines under a new undo number. The old selection count is read before it
// is replaced, as the messages below still compare with it.
void ComandiModifica::arrotonda(Bersaglio *b)
{
    const int c = ArrotondaPolilinee(ctx_, Arrotonda, ++ctx_.ContatoreUndo);
    const int selezionate = ctx_.ContatoreSelezione;
    // The entities that are not polylines stay selected: they are the ignored ones.
    ctx_.ContatoreSelezione = std::max(selezionate - c, 0);
    rigenera(b);
    if (c == 0)
        scrivi(QStringLiteral("Impossibile arrotondare le entità selezionate!"));
    else if (c < selezionate)
        scrivi(QStringLiteral("%1 entità arrotondate - %2 entità ignorate").arg(c).arg(selezionate - c));
    else
        scrivi(QStringLiteral("%1 entità arrotondate").arg(c));
}

void ComandiModifica::rettangoloArrotonda(Bersaglio *b)
{
    if (b)
        ElasticoRettangoloComando(*b);
}

// A point on a polyline selects it at once. A point that finds none becomes the first corner of a
// window, and the next point closes it. In every case the state stays open for more picks and 0
// keeps the cursor; mouseArrotonda then applies the command.
int ComandiModifica::selezionaArrotonda(const Punto3D &p, bool digitato, Bersaglio *b)
{
    DatiComando &c = stato();
    const QString polilinee = QStringLiteral("O");
    (void)digitato;
    if (c.Passo == 0) {
        c.PrimoPunto = p;
        if (SelezionaEntitaPerModo(ctx_, 1, 1, 1, p.Est, p.Nord, 0, 0, polilinee, QString(), false) > 0) {
            scrivi(QStringLiteral("Trovato: 1"));
            ++ctx_.ContatoreSelezione;
            c.Elastico = false;
            return 0;
        }
        c.PuntoCursore = p;
        c.Passo = 1;
        // No rectangle has been drawn yet, so the first mouse move must draw one without taking
        // off an old one.
        c.Elastico = false;
        if (b)
            ImpostaColoreDisegno(*b, kColoreBianco, 0);
        scrivi(QStringLiteral("Inserire il secondo punto"));
        return 0;
    }
    // The rectangle is taken off while PuntoCursore still holds the corner it was drawn with.
    if (c.Elastico)
        rettangoloArrotonda(b);
    c.PuntoCursore = p;
    const int n = SelezionaEntitaPerModo(ctx_, 2, 1, 1, c.PrimoPunto.Est, c.PrimoPunto.Nord, p.Est, p.Nord, polilinee,
                                         QString(), false);
    scrivi(QStringLiteral("Trovati: %1").arg(n));
    // Windows add to the earlier picks, and going back to step 0 lets the next point be a pick or
    // a new corner.
    ctx_.ContatoreSelezione += n;
    c.Passo = 0;
    c.Elastico = false;
    return 0;
}

int ComandiModifica::mouseArrotonda(int x, int y, int pulsante, Bersaglio *b)
{
    // The screen gives only east and north, so the height is the default one.
    if (pulsante == 0)
        return selezionaArrotonda({ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), QuotaPredefinita(ctx_)}, false,
                                  b);
    // A window left half open is taken off and not used for selecting; only the polylines already
    // taken are fitted.
    if (stato().Passo > 0 && stato().Elastico)
        rettangoloArrotonda(b);
    arrotonda(b);
    return fine();
}

}  // namespace cad
