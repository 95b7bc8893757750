/*
 * Layers are addressed by their position in ListaLayer, so removing one shifts those after it: the
 * code removes the entries and then renumbers the records of the drawing and of the block
 * definitions. Both deletions mark the layers in one flag per position, pass the flags to
 * rimuoviLayer, make sure the list is not left empty and set LayerCorrente again. The purge opens
 * its undo step before any of this, because the step must hold the old list and the old indices.
 */
#include "cad/properties/layer.h"

#include "cad/base/messaggi.h"

#include <algorithm>

namespace cad {

namespace {

// Only sets flags and never clears them, so results of several lists can be accumulated; an index
// outside the layer list marks nothing.
void usati(const ListaRecord &lista, std::vector<bool> &flag)
{
    for (const auto &r : lista)
        if (r->Layer >= 0 && r->Layer < std::int64_t(flag.size()))
            flag[std::size_t(r->Layer)] = true;
}

// Removes the layers marked and gives every entity the new index of its layer; entities of a
// removed layer go to `perRimossi`, those with an index outside the list keep it.
void rimuoviLayer(ContestoDisegno &ctx, const std::vector<bool> &togli, int perRimossi, StoriaUndo *storia, int gruppo,
                  int codice, bool registra)
{
    // Table from old index to new. Removed layers keep perRimossi, which counts in the new
    // numbering: removing 1 from layers 0 to 3 with perRimossi 0 gives 0, 0, 1, 2.
    std::vector<std::int64_t> nuovo(togli.size(), perRimossi);
    std::int64_t conta = 0;
    for (std::size_t i = 0; i < togli.size(); ++i)
        if (!togli[i])
            nuovo[i] = conta++;
    std::vector<DatiLayer> restano;
    for (std::size_t i = 0; i < togli.size(); ++i)
        if (!togli[i])
            restano.push_back(ctx.ListaLayer[i]);
    ctx.ListaLayer = std::move(restano);
    const auto indice = [&](std::int64_t layer) {
        return layer >= 0 && layer < std::int64_t(nuovo.size()) ? nuovo[std::size_t(layer)] : layer;
    };
    for (int i = 0; i < int(ctx.ListaEntita.size()); ++i) {
        InfoEntita &r = *ctx.ListaEntita[std::size_t(i)];
        // The copy must be taken before Layer is overwritten below, otherwise undo would bring
        // back the new index. Undo then marks the record as recorded in this group.
        if (registra) {
            if (storia)
                RegistraEntitaUndo(ctx, *storia, gruppo, codice, i);
            else if (ctx.RegistraEntitaUndo)
                ctx.RegistraEntitaUndo(gruppo, codice, i);
            r.Undo = gruppo;
        }
        r.Layer = indice(r.Layer);
    }
    for (auto &r : ctx.ListaBlocchi)
        r->Layer = indice(r->Layer);
}

void almenoUnLayer(ContestoDisegno &ctx)
{
    if (ctx.ListaLayer.empty())
        AggiungiLayer(QStringLiteral("0"), kColoreBianco, 0, ctx.ListaLayer, 0);
}

}  // namespace

int PrimoLayerScongelato(const ContestoDisegno &ctx)
{
    for (int i = 0; i < int(ctx.ListaLayer.size()); ++i)
        if (ctx.ListaLayer[std::size_t(i)].Congelato == 0)
            return i;
    return 0;
}

std::vector<bool> LayerUsati(const ContestoDisegno &ctx)
{
    std::vector<bool> flag(ctx.ListaLayer.size(), false);
    usati(ctx.ListaEntita, flag);
    usati(ctx.ListaBlocchi, flag);
    return flag;
}

int EliminaLayerVuoti(ContestoDisegno &ctx, StoriaUndo *storia, const SceltaLayerVuoti &chiedi, int codice, int gruppo)
{
    std::vector<bool> usato = LayerUsati(ctx);
    // From here on `usato` means "keep": empty layers the user did not choose are flagged too. A
    // window closed without an answer keeps them all, so nothing is deleted and no step is opened.
    if (chiedi) {
        QStringList vuoti;
        for (std::size_t i = 0; i < usato.size(); ++i)
            if (!usato[i])
                vuoti << ctx.ListaLayer[i].Nome;
        const std::optional<QStringList> scelti = chiedi(vuoti);
        // What the user did not choose is kept as if it were used.
        for (const QString &nome : vuoti)
            if (!scelti || !scelti->contains(nome)) {
                const int i = CercaNomeLayer(nome, ctx.ListaLayer);
                if (i >= 0)
                    usato[std::size_t(i)] = true;
            }
    }
    std::vector<bool> togli(usato.size());
    int eliminati = 0;
    for (std::size_t i = 0; i < usato.size(); ++i) {
        togli[i] = !usato[i];
        eliminati += togli[i] ? 1 : 0;
    }
    if (eliminati > 0) {
        if (storia) {
            IniziaPassoUndo(ctx, *storia, gruppo, codice, true);
            // Block definitions have no entity copies in the history: their layers are kept here.
            const auto passo = std::find_if(storia->Passi.rbegin(), storia->Passi.rend(),
                                            [&](const PassoUndo &p) { return p.Gruppo == gruppo && p.Codice == codice; });
            if (passo != storia->Passi.rend() && !passo->LayerBlocchi) {
                passo->LayerBlocchi.emplace();
                for (const auto &r : ctx.ListaBlocchi)
                    passo->LayerBlocchi->push_back(r->Layer);
            }
        } else if (ctx.IniziaPassoUndo) {
            ctx.IniziaPassoUndo(gruppo, codice);
        }
        rimuoviLayer(ctx, togli, 0, storia, gruppo, codice, true);
    }
    // Done even when nothing was deleted, so that the current index has a layer to designate.
    almenoUnLayer(ctx);
    ctx.LayerCorrente = PrimoLayerScongelato(ctx);
    return eliminati;
}

int EliminaLayer(ContestoDisegno &ctx, int indice, bool controlla)
{
    if (indice < 0 || indice >= int(ctx.ListaLayer.size()))
        return 1;
    // The range test has to come first, since the index is used here as a subscript.
    if (controlla && LayerUsati(ctx)[std::size_t(indice)])
        return 2;
    std::vector<bool> togli(ctx.ListaLayer.size(), false);
    togli[std::size_t(indice)] = true;
    const int corrente = ctx.LayerCorrente;
    // Index 0 refers to the list after the removal: when layer 0 itself is deleted, its entities
    // land on the former layer 1, or on the new "0" if the list became empty.
    rimuoviLayer(ctx, togli, 0, nullptr, 0, 0, false);
    almenoUnLayer(ctx);
    // Layers after the deleted one move down by one: with 3 current, deleting 1 makes it 2, while
    // deleting 5 leaves it at 3.
    if (corrente > indice)
        ctx.LayerCorrente = corrente - 1;
    if (corrente == indice || ctx.LayerCorrente < 0 || ctx.LayerCorrente >= int(ctx.ListaLayer.size()))
        ctx.LayerCorrente = PrimoLayerScongelato(ctx);
    return 0;
}

void ScongelaTutto(ContestoDisegno &ctx)
{
    for (DatiLayer &l : ctx.ListaLayer)
        l.Congelato = 0;
    // Entities carry a frozen flag of their own, so thawing the layers alone would leave some
    // frozen.
    for (auto &r : ctx.ListaEntita)
        r->Congelato = 0;
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Tutti i layer e tutte le entità sono scongelati")));
}

bool ScegliLayerCorrente(ContestoDisegno &ctx, int indice, const QString &voce)
{
    // The first character of the item's text decides, not the Congelato of the layer, so the box
    // must show the present state.
    if (!voce.startsWith(QLatin1Char('+')) || indice < 0 || indice >= int(ctx.ListaLayer.size()))
        return false;
    if (indice == ctx.LayerCorrente)
        return false;
    ctx.LayerCorrente = indice;
    return true;
}

}  // namespace cad
