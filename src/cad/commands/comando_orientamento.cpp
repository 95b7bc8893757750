/*
 * Places the north symbol as a block reference and passes it on to the property window. The
 * starting command loads the definition and, if the drawing has no such reference, sets the shared
 * command state; mouse moves then drag a ghost, and a click or a typed point adds the entity.
 * Placing and abandoning both end in concludi, which resets the state before the editing begins.
 * The editing compares the record before and after the window, and stores an undo group when they
 * differ. fantasma_ records whether a ghost is on the screen, so that it is drawn again, and
 * thereby erased, at its old position.
 */
#include "cad/commands/comando_orientamento.h"

#include "cad/commands/convenzioni_comandi.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/libreria_blocchi.h"
#include "cad/draw/rigenerazione.h"
#include "cad/files/caricamento_blocchi.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"
#include "cad/selection/selezione.h"

#include <algorithm>

namespace cad {

namespace {

QString nomeBlocco() { return QLatin1String(kBloccoOrientamento); }

// What the property window may change in a reference.
bool stessoRiferimento(const InfoEntita &a, const InfoEntita &b)
{
    // Selezionato is left out because the command sets it after taking its copy; included, it
    // would make every opening of the window count as an edit. Exact comparison of the doubles is
    // enough, as an untouched value equals its copy.
    return a.Est1 == b.Est1 && a.Nord1 == b.Nord1 && a.Quota1 == b.Quota1 && a.Est2 == b.Est2 && a.Nord2 == b.Nord2
           && a.Quota2 == b.Quota2 && a.Ang1 == b.Ang1 && a.Ang2 == b.Ang2 && a.Layer == b.Layer && a.Colore == b.Colore
           && a.TipoLinea == b.TipoLinea && a.Congelato == b.Congelato && a.Testo == b.Testo && a.Info == b.Info
           && a.Val1 == b.Val1 && a.Val2 == b.Val2 && a.Top == b.Top;
}

}  // namespace

void SimboloOrientamento::fantasma(Bersaglio *b)
{
    if (b)
        DisegnaBlocco(*b, nomeBlocco(), IndiceLayerOrientamento(ctx_), -1, fantasmaEst_, fantasmaNord_, 0, 1, 1, 1, 0, 0,
                      true);
}

int SimboloOrientamento::ComandoSimboloOrientamento(Bersaglio *b)
{
    const int layer = IndiceLayerOrientamento(ctx_);
    CaricaDefinizioneOrientamento(ctx_);
    if (AggiornaElenchi)
        AggiornaElenchi();
    if (BloccoUsatoNelDisegno(ctx_, nomeBlocco()))
        return 0;
    // The running command is ended before the new state is written, so the cancel cannot act on
    // the placing that starts below.
    AnnullaComandoCorrente(ctx_, b);
    // Slot 0 leaves the cursor as it is when no snap mode is on. Otherwise the search size is held
    // to 0..2 and moved up by one: size 1 gives slot 2, size 7 gives slot 3.
    const int cursore = ctx_.Osnap.Modi != 0 ? 1 + std::clamp(ctx_.Osnap.DimensioneRicerca, 0, 2) : 0;
    // The north-first prompt keeps its spelling.
    ctx_.Messaggi.ScriviMessaggio(ctx_.Impostazioni.AsseNordPrima != 0
                                      ? AssegnaTesto(QStringLiteral("SIMBOLO ORIENAMENTO: Inserire il punto (n,e)"))
                                      : AssegnaTesto(QStringLiteral("SIMBOLO ORIENTAMENTO: Inserire il punto (e,n)")));
    RigaComando.clear();
    if (b)
        ImpostaColoreDisegno(*b, kColoreOrientamento, layer);
    ctx_.Comando.Codice = kStatoSimboloOrientamento;
    ctx_.Comando.Passo = 0;
    ctx_.Comando.Elastico = false;
    fantasma_ = false;
    // Opens a new undo group; inserisci later stores this number in the reference it creates.
    ++ctx_.ContatoreUndo;
    return cursore;
}

void SimboloOrientamento::TrascinaSimboloOrientamento(Bersaglio *b, int x, int y, bool soloCancella)
{
    // This must come before the two position fields change, because the ghost is erased by drawing
    // it again at the same place.
    if (fantasma_)
        fantasma(b);
    fantasma_ = !soloCancella;
    if (soloCancella)
        return;
    fantasmaEst_ = ctx_.Vista.SchermoXAEst(x);
    fantasmaNord_ = ctx_.Vista.SchermoYANord(y);
    fantasma(b);
}

int SimboloOrientamento::InserisciSimboloOrientamento(Bersaglio *b, int x, int y, int pulsante)
{
    TrascinaSimboloOrientamento(b, x, y, true);
    // Another button adds no entity but still goes through concludi, so the editing step runs and,
    // with no symbol in the drawing, reports that none was inserted.
    if (pulsante != 0)
        return concludi();
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    double est = ctx_.Vista.SchermoXAEst(x), nord = ctx_.Vista.SchermoYANord(y);
    // The origin height counts only while the UCS is active: default 0.5 and origin 100 give
    // 100.5, or 0.5 with the UCS off.
    double quota = imp.QuotaDefault + (imp.Ucs.Attivo ? imp.Ucs.zOrigine : 0);
    if (Snap)
        Snap(est, nord, quota);
    return inserisci(b, {est, nord, quota});
}

int SimboloOrientamento::TastoSimboloOrientamento(Bersaglio *b, int tasto, const QString &testo)
{
    if (tasto != 13 || testo.trimmed().isEmpty())
        return 0;
    // The text is read before the ghost is touched, so a refused point leaves ghost and command
    // state as they were.
    const std::optional<Punto3D> p = PuntoDigitato(ctx_, testo);
    if (!p) {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QString::fromLatin1(kPuntoNonValido)));
        RigaComando.clear();
        return 0;
    }
    TrascinaSimboloOrientamento(b, 0, 0, true);
    return inserisci(b, *p);
}

int SimboloOrientamento::inserisci(Bersaglio *b, const Punto3D &p)
{
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    const int layer = IndiceLayerOrientamento(ctx_);
    if (b) {
        ImpostaColoreDisegno(*b, kColoreOrientamento, layer);
        DisegnaSimboloPunto(*b, PennaCopia, 2, 3, p.Est, p.Nord);
    }
    const int indice = CreaEntitaBlocco(ctx_, ctx_.ListaEntita, nomeBlocco(), {}, p.Est, p.Nord, p.Quota, 1, 1, 1, 0,
                                        layer, -1, 0, 0, 0, QLatin1Char(' '), 0, kComandoInserisciBlocco,
                                        ctx_.ContatoreUndo);
    AggiornaEstensioneBlocco(ctx_, indice, int(ctx_.ListaEntita.size()));
    if (b)
        DisegnaERegistra(*b, [&](Bersaglio &t) {
            DisegnaBlocco(t, nomeBlocco(), layer, -1, p.Est, p.Nord, p.Quota, 1, 1, 1, 0, 0, false);
        });
    ++ctx_.ContatoreEntita;
    ctx_.DisegnoModificato = true;
    // The entity keeps drawing coordinates; only the echoed ones are converted to the user system.
    ScriviCoordinateMessaggio(ctx_, TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, p.Est, p.Nord),
                              TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, p.Est, p.Nord),
                              TrasformaQuotaUcs(imp.Ucs, 0, p.Quota));
    return concludi();
}

int SimboloOrientamento::concludi()
{
    fantasma_ = false;
    RigaComando.clear();
    // The state is cleared before ModificaOrientamento, which may open a window, so input arriving
    // meanwhile no longer belongs to the placing.
    ctx_.Comando.Codice = 0;
    ctx_.Comando.Passo = 0;
    ModificaOrientamento();
    return 1;
}

int SimboloOrientamento::ComandoImpostaOrientamento(Bersaglio *b)
{
    if (BloccoUsatoNelDisegno(ctx_, nomeBlocco())) {
        ModificaOrientamento();
        return 0;
    }
    return ComandoSimboloOrientamento(b);
}

void SimboloOrientamento::ModificaOrientamento()
{
    if (CercaDefinizioneBlocco(ctx_.ListaBlocchi, nomeBlocco()) < 0) {
        MostraMessaggioApplicazione(AssegnaTesto(QStringLiteral("Il blocco orientamento non è stato caricato!")),
                                    flagMessaggio::Ok, TitoloProgramma);
        return;
    }
    const int simbolo = CercaSimboloOrientamento(ctx_);
    if (simbolo < 0) {
        MostraMessaggioApplicazione(AssegnaTesto(QStringLiteral("Il blocco orientamento non è stato inserito!")),
                                    flagMessaggio::Ok, TitoloProgramma);
        return;
    }
    DeselezionaTutto(ctx_, false);
    InfoEntita &r = *ctx_.ListaEntita[simbolo];
    // A full copy taken before the selection mark is set; it serves both for the comparison and as
    // the undo record.
    InfoEntita prima = r;
    r.Selezionato = 1;
    ctx_.ContatoreSelezione = 1;
    if (ModificaProprietaSelezionate)
        ModificaProprietaSelezionate(0, 0);
    else
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Modifica orientamento: comando non ancora disponibile")));
    // The window edits without an undo step; the edit is one of its own here. Group 0 would be
    // that of every record read with the drawing.
    if (simbolo < int(ctx_.ListaEntita.size()) && ctx_.ListaEntita[simbolo].get() == &r && !stessoRiferimento(prima, r)) {
        const int gruppo = ++ctx_.ContatoreUndo;
        if (ctx_.RegistraEntitaUndo) {
            prima.Selezionato = 0;
            // The undo callback receives an index, not a record, so the old values are put in the
            // list for the call and swapped back after it. If an angle went from 0 to 30, the list
            // shows 0 during the call and 30 afterwards.
            std::swap(prima, r);
            ctx_.RegistraEntitaUndo(gruppo, 121, simbolo);
            std::swap(prima, r);
        }
        // Set after the second swap, so the new group number lands in the edited record and not in
        // the saved copy.
        r.Undo = gruppo;
        ctx_.DisegnoModificato = true;
    }
    DeselezionaTutto(ctx_, false);
    if (Rigenera)
        Rigenera();
}

}  // namespace cad
