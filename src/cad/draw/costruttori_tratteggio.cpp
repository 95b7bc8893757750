/*
 * Makes a hatch by appending its head first, then walking the records before it and adding a
 * boundary record behind the head for every side found. Messages report how many entities were
 * usable. Without a usable one, the head is removed again; otherwise the extents are widened and
 * the undo step begun, both only after the boundary is complete.
 */
#include "cad/draw/costruttori_tratteggio.h"

#include "cad/base/messaggi.h"
#include "cad/draw/estensioni.h"

namespace cad {

namespace {

// A boundary record of the command: the marks, layer and colour of the head.
void lato(ContestoDisegno &ctx, const InfoEntita &h, double e1, double n1, double q1, double e2, double n2, double q2)
{
    // CreaBordoTratteggio answers the index of the new record. h refers to the head record itself,
    // not to its slot in the list, so it stays valid while the list grows.
    InfoEntita &r = *ctx.ListaEntita[std::size_t(CreaBordoTratteggio(ctx, h.Top, h.Gruppo, 0, e1, n1, q1, e2, n2, q2, 0))];
    r.Layer = h.Layer, r.Colore = h.Colore;
    r.Congelato = h.Congelato, r.Selezionato = h.Selezionato, r.Undo = h.Undo, r.Ordine = 0;
}

}  // namespace

int CreaTratteggioDaSelezione(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, int selettore,
                              double scala, double rotazione, double baseEst, double baseNord, std::int16_t Congelato,
                              std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo)
{
    const int testa = CreaTestataTratteggio(ctx, Layer, Colore, selettore, scala, rotazione, baseEst, baseNord,
                                            Congelato, Selezionato, Top, Gruppo, GruppoUndo);
    ListaRecord &l = ctx.ListaEntita;
    int valide = 0, nonValide = 0;
    // Stops before the head, so the boundary records added during the walk are never taken as
    // input.
    for (int i = 0; i < testa; ++i) {
        const InfoEntita &r = *l[i];
        // Records skipped here enter neither tally; only selected, unfrozen heads of other kinds
        // count as not valid.
        if (!r.testata() || r.Congelato != 0 || r.Selezionato <= 0)
            continue;
        const InfoEntita &h = *l[testa];
        if (r.Entita == QChar(entita::Linea)) {
            ++valide;
            lato(ctx, h, r.Est1, r.Nord1, r.Quota1, r.Est2, r.Nord2, r.Quota2);
        } else if (r.Entita == QChar(entita::Polilinea)) {
            ++valide;
            // The vertices are the records i + 1 to ultimo, and each neighbouring pair gives a
            // side: four vertices give three sides. The tally still rises by one, as it counts
            // entities.
            const int ultimo = UltimoRecordEntita(l, i);
            for (int k = i + 1; k < ultimo; ++k)
                lato(ctx, h, l[k]->Est1, l[k]->Nord1, l[k]->Quota1, l[k + 1]->Est1, l[k + 1]->Nord1, l[k + 1]->Quota1);
            // Goes to the last vertex, so the loop's own step lands on the record after the
            // polyline.
            i = ultimo;
        } else {
            ++nonValide;
        }
    }
    if (nonValide == 0)
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("%1 entità valide")).arg(valide));
    else
        ctx.Messaggi.ScriviMessaggio(
            AssegnaTesto(QStringLiteral("%1 entità valide - %2 entità non valide")).arg(valide).arg(nonValide));
    if (valide == 0) {
        // Nothing could bound it (rejected or frozen entities only): the head goes again.
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Impossibile disegnare il tratteggio - Operazione non valida")));
        l.erase(l.begin() + testa, l.end());
        // Takes the head out of the count again; the extents need no undoing, as they are widened
        // only further down.
        if (Selezionato >= 0)
            --ctx.ContatoreEntita;
        ctx.IndiceUltimaTestata = -1;
        return -1;
    }
    if (Selezionato >= 0)
        AggiornaEstensioneTratteggio(ctx, testa, ctx.ContatoreEntita, l);
    if (GruppoUndo != 0 && ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(GruppoUndo, CodiceComando);
    return testa;
}

}  // namespace cad
