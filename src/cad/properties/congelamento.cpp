/*
 * Changes the frozen field, layer or layer colour of entities kept in one flat list, where an
 * entity is a head record, followed for some kinds by continuation records. The loops look for
 * heads, act on the run up to the entity's last record and resume after it. Apart from freezing by
 * kind, the routines are driven by the selection marks: 1 for an entity to change, 2 for the
 * reference. Marks are cleared as they are used; the layers' flags are then copied into the
 * entities and the selection counter is recomputed.
 */
#include "cad/properties/congelamento.h"

#include <cmath>
#include <optional>

namespace cad {

namespace {

// Kinds whose entity can span several records; for the others the head is the whole entity and the
// walk stays on it.
bool multiRecord(QChar k)
{
    return k == QChar(entita::Faccia3D) || k == QChar(entita::Area) || k == QChar(entita::Tratteggio)
           || k == QChar(entita::Polilinea);
}

// Lists the same kinds as flagDi. A kind added to only one of them would be frozen by kind yet
// passed over in a selection, or the reverse.
bool trattato(QChar k)
{
    switch (k.unicode()) {
    case entita::Arco: case entita::Cerchio: case entita::Ellisse: case entita::Blocco: case entita::Linea:
    case entita::Punto: case entita::Testo: case entita::Faccia3D: case entita::Area: case entita::Tratteggio:
    case entita::Polilinea: return true;
    default: return false;
    }
}

// An unhandled kind gives no value rather than 0, because 0 is a working mask: ANDed into the
// field it would thaw the record.
std::optional<std::uint8_t> flagDi(const TipiCongelamento &f, const InfoEntita &testa)
{
    switch (testa.Entita.unicode()) {
    case entita::Punto: return f.Punti;
    case entita::Linea: return f.Linee;
    // The closed flag is stored as a real and rounded: 1 is closed, 0.4 rounds to 0 and counts as
    // open.
    case entita::Polilinea: return std::lround(testa.Val1) != 0 ? f.PoliChiuse : f.PoliAperte;
    case entita::Ellisse: return f.Ellissi;
    case entita::Blocco: return f.Blocchi;
    case entita::Faccia3D: return f.Facce3D;
    case entita::Area: return f.Aree;
    case entita::Tratteggio: return f.Tratteggi;
    case entita::Testo: return f.Testi;
    case entita::Arco: return f.Archi;
    case entita::Cerchio: return f.Cerchi;
    default: return std::nullopt;
    }
}

// Calls `azione` on the flag of every head of a kind handled, over the head and, for the kinds
// with continuation records, each of them.
template <class Azione>
void perTipo(ContestoDisegno &ctx, const TipiCongelamento &f, Azione azione)
{
    ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        if (!l[std::size_t(i)]->testata())
            continue;
        const InfoEntita &testa = *l[std::size_t(i)];
        const int ultimo = multiRecord(testa.Entita) ? UltimoRecordEntita(l, i) : i;
        if (const auto valore = flagDi(f, testa))
            for (int k = i; k <= ultimo; ++k)
                azione(*l[std::size_t(k)], *valore);
        // Skips the continuation records just handled: with a head at 4 and its last record at 7,
        // the loop goes on at 8.
        i = ultimo;
    }
}

// The first record marked as reference; every reference mark is cleared.
std::optional<InfoEntita> riferimento(ContestoDisegno &ctx)
{
    // A copy, so the reference's values hold while the list is altered. With its mark back at 0,
    // the reference is not taken for a selected entity by the walk that follows.
    std::optional<InfoEntita> trovato;
    for (auto &r : ctx.ListaEntita)
        if (r->Selezionato == 2) {
            if (!trovato)
                trovato = *r;
            r->Selezionato = 0;
        }
    return trovato;
}

// An explicit history takes precedence over the context's own hook; with neither, the change goes
// unrecorded.
void registra(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int codice, int indice)
{
    if (storia)
        RegistraEntitaUndo(ctx, *storia, gruppo, codice, indice);
    else if (ctx.RegistraEntitaUndo)
        ctx.RegistraEntitaUndo(gruppo, codice, indice);
}

DatiLayer *layerDi(ContestoDisegno &ctx, std::int64_t indice)
{
    // The range is checked in 64 bits before the cast, so a negative index gives null instead of
    // wrapping to a huge one. With three layers, 0 to 2 are valid.
    return indice >= 0 && indice < std::int64_t(ctx.ListaLayer.size()) ? &ctx.ListaLayer[std::size_t(indice)] : nullptr;
}

// Walks the selected entities of the kinds handled: `azione`(index, record, carries the layer)
// on the head and each continuation record, whose marks it then clears; the layers' flags go into
// the entities and the count is what is still marked. Sides of areas, faces and hatches follow
// their head when drawn; the vertices of a polyline carry the layer themselves.
template <class Azione>
void perSelezionate(ContestoDisegno &ctx, Azione azione)
{
    ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &testa = *l[std::size_t(i)];
        if (!testa.testata() || testa.Selezionato != 1 || !trattato(testa.Entita))
            continue;
        const QChar kind = testa.Entita;
        const int ultimo = multiRecord(kind) ? UltimoRecordEntita(l, i) : i;
        for (int k = i; k <= ultimo; ++k) {
            InfoEntita &r = *l[std::size_t(k)];
            // For a hatch with head 10 and sides 11 to 13 the last argument is true at 10 alone;
            // for a polyline it is true on all four records.
            azione(k, r, k == i || kind == QChar(entita::Polilinea));
            r.Selezionato = 0;
        }
        i = ultimo;
    }
    AggiornaCongelamentoEntita(ctx);
    ctx.ContatoreSelezione = ContaSelezionate(ctx);
}

}  // namespace

void CongelaPerTipo(ContestoDisegno &ctx, const TipiCongelamento &flag)
{
    perTipo(ctx, flag, [](InfoEntita &r, std::uint8_t v) { r.Congelato = std::int16_t(r.Congelato | v); });
}

void ScongelaPerTipo(ContestoDisegno &ctx, const TipiCongelamento &maschere)
{
    perTipo(ctx, maschere, [](InfoEntita &r, std::uint8_t v) { r.Congelato = std::int16_t(r.Congelato & v); });
}

TipiCongelamento MaschereScongela(const TipiCongelamento &s)
{
    // Turns a tick into an AND mask: 1 becomes 0, which clears, and 0 becomes 1. The values below
    // follow the field order of the struct, closed polylines last.
    const auto n = [](std::uint8_t v) { return std::uint8_t(v ? 0 : 1); };
    return {n(s.Punti), n(s.Linee), n(s.PoliAperte), n(s.Ellissi), n(s.Blocchi), n(s.Facce3D), n(s.Aree),
            n(s.Tratteggi), n(s.Testi), n(s.Archi), n(s.Cerchi), n(s.PoliChiuse)};
}

void CongelaLayerSelezionati(ContestoDisegno &ctx)
{
    ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        InfoEntita &testa = *l[std::size_t(i)];
        if (!testa.testata() || testa.Selezionato <= 0 || !trattato(testa.Entita))
            continue;
        // Entities on the current layer, or with an index outside the list, freeze nothing but
        // still lose their marks below.
        if (DatiLayer *layer = layerDi(ctx, testa.Layer); layer && testa.Layer != ctx.LayerCorrente)
            layer->Congelato = 1;
        const int ultimo = multiRecord(testa.Entita) ? UltimoRecordEntita(l, i) : i;
        for (int k = i; k <= ultimo; ++k)
            l[std::size_t(k)]->Selezionato = 0;
        i = ultimo;
    }
    AggiornaCongelamentoEntita(ctx);
    ctx.ContatoreSelezione = ContaSelezionate(ctx);
}

bool CambiaLayerDaRiferimento(ContestoDisegno &ctx, StoriaUndo *storia, int codice, int gruppo)
{
    const std::optional<InfoEntita> rif = riferimento(ctx);
    if (!rif)
        return false;
    perSelezionate(ctx, [&](int k, InfoEntita &r, bool porta) {
        // Recorded before the layer and undo group are overwritten, so that the step holds the
        // earlier values.
        registra(ctx, storia, gruppo, codice, k);
        if (porta)
            r.Layer = rif->Layer;
        r.Undo = gruppo;
    });
    return true;
}

bool CambiaColoreLayerDaRiferimento(ContestoDisegno &ctx)
{
    const std::optional<InfoEntita> rif = riferimento(ctx);
    if (!rif)
        return false;
    // A reference with colour -1 on a layer coloured 255 gives 255; if its layer index is out of
    // range, white is used.
    std::int64_t colore = rif->Colore;
    if (colore < 0) {
        // By layer (or by block, which a layer cannot be): the reference's layer colour.
        const DatiLayer *layer = layerDi(ctx, rif->Layer);
        colore = layer ? layer->Colore : kColoreBianco;
    }
    perSelezionate(ctx, [&](int, InfoEntita &r, bool porta) {
        if (DatiLayer *layer = porta ? layerDi(ctx, r.Layer) : nullptr)
            layer->Colore = int(colore);
    });
    return true;
}

int ContaSelezionate(const ContestoDisegno &ctx)
{
    return int(std::count_if(ctx.ListaEntita.begin(), ctx.ListaEntita.end(),
                             [](const auto &r) { return r->testata() && r->Selezionato > 0; }));
}

}  // namespace cad
