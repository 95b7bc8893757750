/*
 * Leads the selected entities through their property windows and holds the commands that start
 * this walk or change the selection. Apart from clearing the selection, each command first cancels
 * the running one; it then works at once or leaves a code and a step in ctx.Comando for the input
 * to come. Command 121 can do either, and both ways end in ChiudiSelezioneProprieta, which takes
 * an undo group and runs the walk. An entity may span several consecutive records, so the walk
 * stops only at head records.
 */
#include "cad/properties/percorso_proprieta.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/estensioni.h"
#include "cad/geometry/costruttori.h"
#include "cad/selection/selezione.h"

namespace cad {

// The empty answer matters beyond captions: HaFinestra tests it by default, so adding a kind here
// also brings it into the walk.
QString ParolaProprieta(QChar entita)
{
    switch (entita.unicode()) {
    case entita::Arco: return QStringLiteral("Arco");
    case entita::Cerchio: return QStringLiteral("Cerchio");
    case entita::Ellisse: return QStringLiteral("Ellisse");
    case entita::Linea: return QStringLiteral("Linea");
    case entita::Muro: return QStringLiteral("Muro");
    case entita::Punto: return QStringLiteral("Punto");
    case entita::Testo: return QStringLiteral("Testo");
    case entita::MuroFittizio: return QStringLiteral("Muro Fittizio");
    case entita::Polilinea: return QStringLiteral("Polilinea");
    case entita::Area: return QStringLiteral("Area");
    case entita::Faccia3D: return QStringLiteral("Faccia 3D");
    case entita::Tratteggio: return QStringLiteral("Tratteggio");
    case entita::Blocco: return QStringLiteral("Blocco");
    default: return {};
    }
}

namespace {

// Brings the extents of an entity up to date after its window has changed it. Kinds without a case
// of their own, such as polylines and hatches, take the general function.
void estendi(ContestoDisegno &ctx, int i)
{
    const ListaRecord &l = ctx.ListaEntita;
    const int modo = ctx.ContatoreEntita;
    switch (l[std::size_t(i)]->Entita.unicode()) {
    case entita::Punto: AggiornaEstensionePunto(ctx, i, modo, l); break;
    case entita::Linea:
    case entita::Muro:
    case entita::MuroFittizio: AggiornaEstensioneLinea(ctx, i, modo, l); break;
    case entita::Cerchio: AggiornaEstensioneCerchio(ctx, i, modo, l); break;
    case entita::Arco: AggiornaEstensioneArco(ctx, i, modo, l); break;
    case entita::Ellisse: AggiornaEstensioneEllisse(ctx, i, modo, l); break;
    case entita::Testo: AggiornaEstensioneTesto(ctx, i, modo, l); break;
    case entita::Blocco: AggiornaEstensioneBlocco(ctx, i, int(l.size())); break;
    default: AggiornaEstensioneEntita(ctx, i, modo, l, false); break;
    }
}

// Kinds whose vertices or parts follow the head as further records, up to UltimoRecordEntita.
bool multiRecord(QChar e)
{
    return e == QChar(entita::Polilinea) || e == QChar(entita::Area) || e == QChar(entita::Faccia3D) ||
           e == QChar(entita::Tratteggio);
}

}  // namespace

int ModificaProprietaSelezionate(ContestoDisegno &ctx, FinestreProprieta &finestre, int codice, int gruppo)
{
    using namespace esito_proprieta;
    // `passo` is the direction, 1 or -1, and `posizione` follows it: after windows 1 and 2,
    // "Prec." shows position 1 again. Going back from the first entity or forward from the last
    // runs out of the list and ends the walk.
    int indice = 0, passo = 1, posizione = 0, applicate = 0;
    bool fine = false;
    while (!fine && indice >= 0 && indice < int(ctx.ListaEntita.size())) {
        InfoEntita *r = ctx.ListaEntita[std::size_t(indice)].get();
        if (r->testata() && r->Selezionato > 0 && finestre.HaFinestra(r->Entita)) {
            posizione += passo;
            // The records after the head too: the window moves vertices and may add or remove
            // the closing one, and undoing puts the entity back whole.
            const int ultimo = multiRecord(r->Entita) ? UltimoRecordEntita(ctx.ListaEntita, indice) : indice;
            for (int k = indice; gruppo != 0 && k <= ultimo; ++k) {
                InfoEntita &x = *ctx.ListaEntita[std::size_t(k)];
                // An entity reached again with "Prec." is not recorded twice, so undo returns to
                // its state before the first window.
                if (x.Undo == gruppo)
                    continue;
                if (ctx.RegistraEntitaUndo)
                    ctx.RegistraEntitaUndo(gruppo, codice, k);
                x.Undo = gruppo;
            }
            const int esito = finestre.Mostra(ctx, indice, posizione, ctx.ContatoreSelezione);
            // The window may have added or removed records, so the index is tested again and the
            // record is read anew from the list; `r` must not be used after the call.
            if (indice >= int(ctx.ListaEntita.size()))
                break;
            // Moving on with "Succ." or "Prec." counts as applied just like "Chiudi"; only
            // Annullato leaves the extents and the count alone.
            if (esito != Annullato) {
                estendi(ctx, indice);
                ++applicate;
            }
            if (esito == Successivo)
                passo = 1;
            else if (esito == Precedente)
                passo = -1;
            else if (esito == Chiudi || esito == Annullato)
                fine = true;
            // The end is computed again because the window may have changed the number of records.
            // With the head at 4 and the last record at 9, the step below lands on 10. Going back
            // needs no jump: the records in between fail the head test one by one.
            if (multiRecord(ctx.ListaEntita[std::size_t(indice)]->Entita) && passo > 0)
                indice = UltimoRecordEntita(ctx.ListaEntita, indice);
        }
        indice += passo;
    }
    return applicate;
}

bool ComandoModificaProprieta(ContestoDisegno &ctx, FinestreProprieta &finestre, Bersaglio *b)
{
    AnnullaComandoCorrente(ctx, b);
    if (ctx.ContatoreSelezione > 0) {
        ChiudiSelezioneProprieta(ctx, finestre);
        return true;
    }
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("LISTA: Selezionare le entità")));
    // Set after the cancel above, so that they describe the command now waiting.
    ctx.Comando.Codice = 121;
    ctx.Comando.Passo = 0;
    return false;
}

int ChiudiSelezioneProprieta(ContestoDisegno &ctx, FinestreProprieta &finestre)
{
    ctx.Messaggi.ScriviMessaggio(
        AssegnaTesto(QStringLiteral("LISTA: %1 entità selezionate")).arg(ctx.ContatoreSelezione));
    // The group is needed before the walk, as its number marks the records already saved; it is
    // used up even if the first window is cancelled.
    const int gruppo = ++ctx.ContatoreUndo;
    const int applicate = ModificaProprietaSelezionate(ctx, finestre, 121, gruppo);
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
    return applicate;
}

void ComandoSelezionaFinestra(ContestoDisegno &ctx, Bersaglio *b)
{
    AnnullaComandoCorrente(ctx, b);
    // The prompt names the coordinates in the order they are to be typed: north first when
    // AsseNordPrima is 1.
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(ctx.Impostazioni.AsseNordPrima == 1
                                                  ? QStringLiteral("SELEZIONE FINESTRA: Inserire il primo punto (n,e)")
                                                  : QStringLiteral("SELEZIONE FINESTRA: Inserire il primo punto (e,n)")));
    ctx.Comando.Codice = 111;
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = true;
}

void ComandoSelezionaTutto(ContestoDisegno &ctx, Bersaglio *b)
{
    AnnullaComandoCorrente(ctx, b);
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Seleziona tutto:")));
    // Records hold a layer index, not a name, so the background layer is looked up once before the
    // loop.
    const int sfondo = CercaNomeLayer(QStringLiteral("SFONDO_CAD"), ctx.ListaLayer);
    int oggetti = 0, selezionati = 0;
    for (const auto &r : ctx.ListaEntita) {
        if (r->Selezionato <= 0 && r->Congelato == 0 && r->Layer != sfondo)
            r->Selezionato = 1;
        // Selection is set on every eligible record, but only heads are counted, so a polyline of
        // ten records counts as one. The total includes frozen and background entities.
        if (r->testata()) {
            ++oggetti;
            if (r->Selezionato != 0)
                ++selezionati;
        }
    }
    ctx.ContatoreEntita = oggetti;
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("trovati %1")).arg(oggetti));
    ctx.ContatoreSelezione = selezionati;
}

void ComandoDeselezionaTutto(ContestoDisegno &ctx) { DeselezionaTutto(ctx, true); }

}  // namespace cad
