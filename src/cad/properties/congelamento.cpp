#include "cad/properties/congelamento.h"

#include <cmath>
#include <optional>

namespace cad {

namespace {

bool multiRecord(QChar k)
{
    return k == QChar(entita::Faccia3D) || k == QChar(entita::Area) || k == QChar(entita::Tratteggio)
           || k == QChar(entita::Polilinea);
}

bool trattato(QChar k)
{
    switch (k.unicode()) {
    case entita::Arco: case entita::Cerchio: case entita::Ellisse: case entita::Blocco: case entita::Linea:
    case entita::Punto: case entita::Testo: case entita::Faccia3D: case entita::Area: case entita::Tratteggio:
    case entita::Polilinea: return true;
    default: return false;
    }
}

std::optional<std::uint8_t> flagDi(const TipiCongelamento &f, const InfoEntita &testa)
{
    switch (testa.Entita.unicode()) {
    case entita::Punto: return f.Punti;
    case entita::Linea: return f.Linee;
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
        i = ultimo;
    }
}

// The first record marked as reference; every reference mark is cleared.
std::optional<InfoEntita> riferimento(ContestoDisegno &ctx)
{
    std::optional<InfoEntita> trovato;
    for (auto &r : ctx.ListaEntita)
        if (r->Selezionato == 2) {
            if (!trovato)
                trovato = *r;
            r->Selezionato = 0;
        }
    return trovato;
}

void registra(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int codice, int indice)
{
    if (storia)
        RegistraEntitaUndo(ctx, *storia, gruppo, codice, indice);
    else if (ctx.RegistraEntitaUndo)
        ctx.RegistraEntitaUndo(gruppo, codice, indice);
}

DatiLayer *layerDi(ContestoDisegno &ctx, std::int64_t indice)
{
    return indice >= 0 && indice < std::int64_t(ctx.ListaLayer.size()) ? &ctx.ListaLayer[std::size_t(indice)] : nullptr;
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
    const std::int64_t destinazione = rif->Layer;
    ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        if (!l[std::size_t(i)]->testata() || l[std::size_t(i)]->Selezionato != 1 || !trattato(l[std::size_t(i)]->Entita))
            continue;
        const QChar kind = l[std::size_t(i)]->Entita;
        const int ultimo = multiRecord(kind) ? UltimoRecordEntita(l, i) : i;
        for (int k = i; k <= ultimo; ++k) {
            registra(ctx, storia, gruppo, codice, k);
            InfoEntita &r = *l[std::size_t(k)];
            // Sides of areas, faces and hatches follow their head when drawn; vertices of a
            // polyline carry the layer themselves.
            if (k == i || kind == QChar(entita::Polilinea))
                r.Layer = destinazione;
            r.Undo = gruppo;
            r.Selezionato = 0;
        }
        i = ultimo;
    }
    AggiornaCongelamentoEntita(ctx);
    ctx.ContatoreSelezione = ContaSelezionate(ctx);
    return true;
}

bool CambiaColoreLayerDaRiferimento(ContestoDisegno &ctx)
{
    const std::optional<InfoEntita> rif = riferimento(ctx);
    if (!rif)
        return false;
    std::int64_t colore = rif->Colore;
    if (colore < 0) {
        // By layer (or by block, which a layer cannot be): the reference's layer colour.
        const DatiLayer *layer = layerDi(ctx, rif->Layer);
        colore = layer ? layer->Colore : kColoreBianco;
    }
    ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        if (!l[std::size_t(i)]->testata() || l[std::size_t(i)]->Selezionato != 1 || !trattato(l[std::size_t(i)]->Entita))
            continue;
        const QChar kind = l[std::size_t(i)]->Entita;
        const int ultimo = multiRecord(kind) ? UltimoRecordEntita(l, i) : i;
        for (int k = i; k <= ultimo; ++k) {
            InfoEntita &r = *l[std::size_t(k)];
            if (k == i || kind == QChar(entita::Polilinea))
                if (DatiLayer *layer = layerDi(ctx, r.Layer))
                    layer->Colore = int(colore);
            r.Selezionato = 0;
        }
        i = ultimo;
    }
    AggiornaCongelamentoEntita(ctx);
    ctx.ContatoreSelezione = ContaSelezionate(ctx);
    return true;
}

int ContaSelezionate(const ContestoDisegno &ctx)
{
    return int(std::count_if(ctx.ListaEntita.begin(), ctx.ListaEntita.end(),
                             [](const auto &r) { return r->testata() && r->Selezionato > 0; }));
}

}  // namespace cad
