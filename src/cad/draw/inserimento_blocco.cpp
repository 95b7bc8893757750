/*
 * Handles the placing of a block with the mouse. TrascinaBloccoGrafico moves a ghost of the block;
 * InserisciBloccoGrafico removes it, stores the reference, widens the extents and paints the
 * result. Both share stato, which remembers where the ghost was last drawn.
 */
#include "cad/draw/inserimento_blocco.h"

#include "cad/base/messaggi.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/rigenerazione.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"

namespace cad {

namespace {

void fantasma(ContestoDisegno &ctx, Bersaglio &b, const InserimentoBlocco &s)
{
    DisegnaBlocco(b, s.Nome, ctx.LayerCorrente, -1, s.FantasmaEst, s.FantasmaNord, s.FantasmaQuota, s.ScalaX, s.ScalaY,
                  s.ScalaZ, s.Rotazione, 0, true);
}

}  // namespace

void TrascinaBloccoGrafico(ContestoDisegno &ctx, Bersaglio &b, InserimentoBlocco &stato, int x, int y, bool soloCancella)
{
    // Drawing the ghost a second time with unchanged values removes it, so this must come before
    // the new position is stored; scale and rotation must not change either while it is visible.
    if (stato.Fantasma)
        fantasma(ctx, b, stato);
    stato.Fantasma = !soloCancella;
    if (soloCancella)
        return;
    stato.FantasmaEst = ctx.Vista.SchermoXAEst(x);
    stato.FantasmaNord = ctx.Vista.SchermoYANord(y);
    fantasma(ctx, b, stato);
}

// Button 2 is ignored and leaves the ghost; 1 cancels and answers 1; any other value places the
// block and answers 0.
int InserisciBloccoGrafico(ContestoDisegno &ctx, Bersaglio &b, InserimentoBlocco &stato, int x, int y, int pulsante)
{
    if (pulsante == 2)
        return 0;
    TrascinaBloccoGrafico(ctx, b, stato, x, y, true);
    if (pulsante == 1) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
        ctx.Comando.Codice = 0;
        return 1;
    }
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    double est = ctx.Vista.SchermoXAEst(x), nord = ctx.Vista.SchermoYANord(y);
    // A default of 2 with an active user system whose origin is at height 10 gives 12.
    double quota = imp.QuotaDefault + (imp.Ucs.Attivo ? imp.Ucs.zOrigine : 0);
    // Runs before the symbol, the record and the message, so they share one point.
    if (stato.Snap)
        stato.Snap(est, nord, quota);
    ImpostaColoreDisegno(b, ctx.ColoreCorrente, ctx.LayerCorrente);
    DisegnaSimboloPunto(b, PennaCopia, 2, 3, est, nord);

    const int indice = CreaEntitaBlocco(ctx, ctx.ListaEntita, stato.Nome, {}, est, nord, quota, stato.ScalaX, stato.ScalaY,
                                        stato.ScalaZ, stato.Rotazione, ctx.LayerCorrente, -1, 0, 0, 0, QLatin1Char(' '),
                                        0, kStatoInserimentoBlocco, stato.Undo);
    AggiornaEstensioneBlocco(ctx, indice, 2);
    if (b.Rigenerazione && b.Rigenerazione->Modo == rigenerazione::DaCache) {
        // The cache learns the new reference's strokes and texts.
        b.Rigenerazione->Modo = rigenerazione::Registrazione;
        DisegnaBlocco(b, stato.Nome, ctx.LayerCorrente, -1, est, nord, quota, stato.ScalaX, stato.ScalaY, stato.ScalaZ,
                      stato.Rotazione, 0, false);
        // Restored before the drawing below, which is the one for the canvas; otherwise that one
        // would be recorded as well.
        b.Rigenerazione->Modo = rigenerazione::DaCache;
    }
    DisegnaBlocco(b, stato.Nome, ctx.LayerCorrente, -1, est, nord, quota, stato.ScalaX, stato.ScalaY, stato.ScalaZ,
                  stato.Rotazione, 0, false);

    stato.Fantasma = false;
    ctx.DisegnoModificato = true;
    // The record keeps world coordinates; the message shows them in the user system.
    ScriviCoordinateMessaggio(ctx, TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, est, nord),
                              TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, est, nord), TrasformaQuotaUcs(imp.Ucs, 0, quota));
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Inserire altro blocco")) + QLatin1Char(' ')
                                 + (imp.AsseNordPrima != 0 ? QStringLiteral("(n,e,q)") : QStringLiteral("(e,n,q)")));
    return 0;
}

}  // namespace cad
