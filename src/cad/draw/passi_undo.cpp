/*
 * Keeps the undo history and takes its newest steps back. Commands reach it through the hooks that
 * CollegaUndo sets in the drawing context: beginning a step snapshots the settings, recording an
 * entity copies its record, and the records a command creates carry the group number in Undo.
 * ComandoAnnulla picks the last step, PartiAnnullamento tells from its code which parts return,
 * and AnnullaPassoUndo removes the step, restores those parts and brings the group's copies back.
 * The group number ties steps, copies and records together, and what is to be saved must be
 * recorded before it changes.
 */
#include "cad/draw/passi_undo.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// Limits for a view scale given back by a step; a scale outside them is replaced by a value well
// within, not by the limit itself.
constexpr double kScalaMinima = 1e-7, kScalaMassima = 1e11;

QString didascalia(const ContestoDisegno &ctx, const StoriaUndo &storia, int codice)
{
    return AssegnaTesto(QStringLiteral("Annulla")) + QStringLiteral(" (") + DescrizioneUndo(ctx, codice, &storia)
           + QLatin1Char(')');
}

// Has to run after Passi changes, since the caption names its last step. The callback is optional.
void aggiornaPulsante(const ContestoDisegno &ctx, const StoriaUndo &storia)
{
    if (!storia.AggiornaPulsante)
        return;
    if (storia.Passi.empty())
        storia.AggiornaPulsante(false, AssegnaTesto(QStringLiteral("Annulla")));
    else
        storia.AggiornaPulsante(true, didascalia(ctx, storia, storia.Passi.back().Codice));
}

// The steps that no single command of the table names.
const char *descrizionePasso(int codice)
{
    // A null result sends DescrizioneUndo on to the command table. The accented literals are UTF-8
    // and are decoded as such there.
    switch (codice) {
    case -1: return "Importazione disegno";
    case -3: return "Layer";
    case -4: return "Colore corrente";
    case -5: return "Tipo linea corrente";
    case -6: return "Stile dei punti";
    case -7: return "Unità di misura";
    case -8: return "Stile di testo";
    case -9: return "Stile di tratteggio";
    case -10: return "Impostazioni osnap";
    case -11: return "Cancellazione layer vuoti";
    case -12: return "Zoom precedente";
    case -13: return "Unità del disegno";
    case 101: return "Zoom";
    default: return nullptr;
    }
}

// Usi, the layer and style copies and Ripristino keep their defaults here. A setting added to this
// snapshot comes back only if ripristinaImpostazioni writes it too.
PassoUndo istantanea(const ContestoDisegno &ctx, int gruppo, int codice)
{
    PassoUndo p;
    p.Gruppo = gruppo;
    p.Codice = codice;
    p.LayerCorrente = ctx.LayerCorrente;
    p.ColoreCorrente = ctx.ColoreCorrente;
    p.TipoPunto = ctx.Impostazioni.TipoPunto;
    p.ScalaPunto = ctx.Impostazioni.ScalaPunto;
    p.TipoLineaCorrente = ctx.TipoLineaCorrente;
    p.ScalaTipoLinea = ctx.Impostazioni.ScalaTipoLinea;
    p.Angoli = ctx.Impostazioni.Angoli;
    p.DecimaliAngoli = ctx.Impostazioni.DecimaliAngoli;
    p.Estensioni = ctx.Vista.EstensioneDisegno;
    p.MinimoEstVista = ctx.Vista.MinimoEstVista;
    p.MinimoNordVista = ctx.Vista.MinimoNordVista;
    p.ScalaVista = ctx.Vista.ScalaVista;
    p.StileTestoCorrente = ctx.StileTestoCorrente;
    p.TratteggioCorrente = ctx.TratteggioCorrente;
    p.ScalaTratteggio = ctx.Impostazioni.ScalaTratteggio;
    p.ModiOsnap = ctx.Osnap.Modi;
    p.DimensioneRicerca = ctx.Osnap.DimensioneRicerca;
    p.ConPointer = ctx.Osnap.ConPointer;
    return p;
}

// An index that no longer fits its list falls back to the default.
int indiceValido(int indice, std::size_t dimensione, int predefinito)
{
    // In a list of three, index 2 stays and 3 gives the default. A negative index passes
    // unchanged, as -1 is itself the default for line type and hatch.
    return indice >= int(dimensione) ? predefinito : indice;
}

void ripristinaImpostazioni(ContestoDisegno &ctx, const PassoUndo &p)
{
    ImpostazioniCAD &imp = ctx.Impostazioni;
    ctx.LayerCorrente = indiceValido(p.LayerCorrente, ctx.ListaLayer.size(), 0);
    ctx.ColoreCorrente = p.ColoreCorrente;
    imp.TipoPunto = p.TipoPunto;
    // A negative size is kept; only one close to zero becomes 10.
    imp.ScalaPunto = std::abs(p.ScalaPunto) > kTolleranzaGeometrica ? p.ScalaPunto : 10;
    ctx.TipoLineaCorrente = indiceValido(p.TipoLineaCorrente, ctx.ListaTipiLinea.size(), -1);
    imp.ScalaTipoLinea = p.ScalaTipoLinea > 0 ? p.ScalaTipoLinea : 1;
    imp.Angoli = p.Angoli;
    imp.DecimaliAngoli = p.DecimaliAngoli;
    ctx.Vista.EstensioneDisegno = p.Estensioni;
    ctx.Vista.MinimoEstVista = p.MinimoEstVista;
    ctx.Vista.MinimoNordVista = p.MinimoNordVista;
    // Below the lower limit the scale becomes 1e-5, above the upper one 1e9. The screen
    // conversions divide by it, so a zero must not come back.
    ctx.Vista.ScalaVista = p.ScalaVista < kScalaMinima ? kScalaMinima * 100
                           : p.ScalaVista > kScalaMassima ? 1e9
                                                          : p.ScalaVista;
    ctx.StileTestoCorrente = indiceValido(p.StileTestoCorrente, ctx.ListaStiliTesto.size(), 0);
    ctx.TratteggioCorrente = indiceValido(p.TratteggioCorrente, ctx.ListaTratteggi.size(), -1);
    // -1 is kept, and any other value not above zero turns into it: 0.5 stays, 0 and -3 give -1.
    imp.ScalaTratteggio = p.ScalaTratteggio == -1 || p.ScalaTratteggio > 0 ? p.ScalaTratteggio : -1;
    ctx.Osnap.Modi = p.ModiOsnap;
    ctx.Osnap.DimensioneRicerca = p.DimensioneRicerca;
    ctx.Osnap.ConPointer = p.ConPointer;
}


// Kinds stored as a head with continuation records behind it; togliCreate and
// AggiornaCongelamentoEntita handle those records together with their head.
bool haContinuazioni(QChar entita)
{
    return entita == QChar(entita::Polilinea) || entita == QChar(entita::Area) || entita == QChar(entita::Faccia3D)
           || entita == QChar(entita::Tratteggio);
}

// The records the group made go, and with them what would be left half: the continuation
// records of a head that goes, and a head whose continuation records all go.
void togliCreate(ListaRecord &lista, int gruppo)
{
    // Marks first and erases afterwards, so that the indexes found along the way hold during the
    // whole walk.
    std::vector<bool> togli(lista.size(), false);
    for (int i = 0; i < int(lista.size()); ++i) {
        if (!lista[i]->testata()) {
            togli[i] = lista[i]->Undo == gruppo;  // no head leads it
            continue;
        }
        const int ultimo = UltimoRecordEntita(lista, i);
        const bool testa = lista[i]->Undo == gruppo;
        bool restano = false;
        for (int k = i + 1; k <= ultimo; ++k) {
            togli[k] = testa || lista[k]->Undo == gruppo;
            restano = restano || !togli[k];
        }
        // The head of another group goes too when both of its two vertices belong to this group;
        // with one of them left, it stays. The test ultimo > i spares a head that had no
        // continuation records to begin with.
        togli[i] = testa || (ultimo > i && !restano && haContinuazioni(lista[i]->Entita));
        i = ultimo;
    }
    // The counter is captured by reference, so it moves in step with the records even if the
    // predicate is copied.
    std::size_t k = 0;
    std::erase_if(lista, [&](const std::unique_ptr<InfoEntita> &) { return togli[k++]; });
}

// Only the newest unbroken run of the group's copies comes back, at the end of the drawing.
void ripristinaCopie(ContestoDisegno &ctx, StoriaUndo &storia, int gruppo)
{
    // Searching from the back, fine is the newest copy of the group and inizio moves to the oldest
    // of its run. With recorded groups 5, 4, 5, 5, undoing 5 takes the last two and leaves the
    // first in Copie.
    const auto fine = std::find_if(storia.Copie.rbegin(), storia.Copie.rend(),
                                   [gruppo](const InfoUndoEnt &c) { return c.Gruppo == gruppo; });
    if (fine == storia.Copie.rend())
        return;
    auto inizio = fine;
    while (std::next(inizio) != storia.Copie.rend() && std::next(inizio)->Gruppo == gruppo)
        ++inizio;
    // base() of a reverse iterator points one past its element in forward order, so primo steps
    // back by one while oltre already is the end of the range.
    const auto primo = std::prev(inizio.base()), oltre = fine.base();
    // Forward order again: a head recorded before its continuation records also comes back before
    // them.
    for (auto c = primo; c != oltre; ++c) {
        auto r = std::make_unique<InfoEntita>(c->Entita);
        r->Selezionato = 0;
        ctx.ListaEntita.push_back(std::move(r));
    }
    storia.Copie.erase(primo, oltre);
}

}  // namespace

// Leaves the button as it is; the SvuotaUndo hook refreshes it afterwards.
void StoriaUndo::Svuota()
{
    Passi.clear();
    Copie.clear();
}

void CollegaUndo(ContestoDisegno &ctx, StoriaUndo &storia)
{
    // The hooks hold references, so ctx and storia must both outlive their use. A step begun
    // through this one copies neither layers nor styles, because the two flags keep their
    // defaults.
    ctx.IniziaPassoUndo = [&ctx, &storia](int gruppo, int codice) { IniziaPassoUndo(ctx, storia, gruppo, codice); };
    ctx.RegistraEntitaUndo = [&ctx, &storia](int gruppo, int codice, int indice) {
        RegistraEntitaUndo(ctx, storia, gruppo, codice, indice);
    };
    ctx.RegistraRipristinoUndo = [&ctx, &storia](int gruppo, int codice, std::function<void(ContestoDisegno &)> r) {
        RegistraRipristinoUndo(ctx, storia, gruppo, codice, std::move(r));
    };
    ctx.SvuotaUndo = [&ctx, &storia] {
        storia.Svuota();
        aggiornaPulsante(ctx, storia);
    };
}

QString DescrizioneUndo(const ContestoDisegno &ctx, int codice, const StoriaUndo *storia)
{
    QString predefinita;
    if (const char *passo = descrizionePasso(codice))
        predefinita = AssegnaTesto(QString::fromUtf8(passo));
    else if (storia && storia->NomeComando)
        predefinita = storia->NomeComando(codice);
    if (predefinita.isEmpty())
        predefinita = AssegnaTesto(QStringLiteral("Sconosciuto"));
    const IniFile ini(ctx.Cartelle.BinPath + QStringLiteral("Undo.ini"));
    // Read last with the built-in name as fallback, so an entry of the file wins; step -3 looks
    // for the key Codice-3.
    return ini.readString(QStringLiteral("UNDO"), QStringLiteral("Codice%1").arg(codice), predefinita);
}

void IniziaPassoUndo(ContestoDisegno &ctx, StoriaUndo &storia, int gruppo, int codice, bool copiaLayer, bool copiaStili)
{
    // A group may hold several steps with different codes, so both numbers must match. A step
    // found again keeps its first snapshot, and the copy flags of the later call have no effect.
    const auto trovato = std::find_if(storia.Passi.rbegin(), storia.Passi.rend(),
                                      [&](const PassoUndo &p) { return p.Gruppo == gruppo && p.Codice == codice; });
    if (trovato != storia.Passi.rend()) {
        // Every entity a command makes comes here; the button names the newest step already.
        ++trovato->Usi;
        return;
    }
    PassoUndo p = istantanea(ctx, gruppo, codice);
    if (copiaLayer) {
        p.CopiaLayer.emplace();
        for (const DatiLayer &l : ctx.ListaLayer)
            AggiungiLayer(l.Nome, l.Colore, l.TipoLinea, *p.CopiaLayer, l.Congelato);
    }
    if (copiaStili) {
        p.CopiaStili.emplace();
        for (const InfoStile &s : ctx.ListaStiliTesto)
            AggiungiStileTesto(s.Nome, s.Fonte, *p.CopiaStili, s.HTesto, s.LTesto);
    }
    storia.Passi.push_back(std::move(p));
    aggiornaPulsante(ctx, storia);
}

void RegistraRipristinoUndo(ContestoDisegno &ctx, StoriaUndo &storia, int gruppo, int codice,
                            std::function<void(ContestoDisegno &)> ripristino)
{
    IniziaPassoUndo(ctx, storia, gruppo, codice);
    // Looked up again because beginning the step may have added it at the end of Passi.
    const auto passo = std::find_if(storia.Passi.rbegin(), storia.Passi.rend(),
                                    [&](const PassoUndo &p) { return p.Gruppo == gruppo && p.Codice == codice; });
    // Begun again, the step keeps what it gives back from its first beginning.
    if (passo != storia.Passi.rend() && !passo->Ripristino)
        passo->Ripristino = std::make_shared<const std::function<void(ContestoDisegno &)>>(std::move(ripristino));
}

namespace {

// The shared pointer lets the closure that holds it be copied without duplicating every record of
// the drawing.
std::shared_ptr<const std::vector<InfoEntita>> copiaRecord(const ListaRecord &lista)
{
    auto copia = std::make_shared<std::vector<InfoEntita>>();
    copia->reserve(lista.size());
    for (const auto &r : lista)
        copia->push_back(*r);
    return copia;
}

// Builds new records and leaves the copy whole. Pointers to the old records are dead after
// clear().
void rimettiRecord(ListaRecord &lista, const std::vector<InfoEntita> &copia)
{
    lista.clear();
    lista.reserve(copia.size());
    for (const InfoEntita &r : copia)
        lista.push_back(std::make_unique<InfoEntita>(r));
}

}  // namespace

std::function<void(ContestoDisegno &)> RipristinoUnita(const ContestoDisegno &ctx)
{
    // To be called before the unit changes, since everything given back is read here. The closure
    // captures by value and keeps no reference to ctx.
    const auto entita = copiaRecord(ctx.ListaEntita), blocchi = copiaRecord(ctx.ListaBlocchi);
    const auto variabili = ctx.Conservati.VariabiliHeader;
    // The file's line types, which a change of unit scales; those loaded since stay as they are.
    const std::size_t n = ctx.ListaTipiLinea.size(), letto = std::size_t(ctx.Conservati.PrimoTipoLineaLetto);
    // A negative index sets primo to n and leaves the copy empty. With 12 types and the first read
    // one at 5, types 5 to 11 are copied.
    const std::size_t primo = ctx.Conservati.PrimoTipoLineaLetto >= 0 ? std::min(letto, n) : n;
    const std::vector<DefinizioneTipoLinea> tipiLinea(ctx.ListaTipiLinea.begin() + std::ptrdiff_t(primo),
                                                      ctx.ListaTipiLinea.end());
    const auto stiliQuota = ctx.Conservati.StiliQuota;
    const auto finestre = ctx.Conservati.FinestreVista, viste = ctx.Conservati.VisteNominate,
               sistemi = ctx.Conservati.SistemiUtente;  // the view tables, which it scales too
    const int unita = ctx.Conservati.UnitaLetta;
    const double quota = ctx.Impostazioni.QuotaDefault, punto = ctx.Impostazioni.ScalaPunto;
    return [=](ContestoDisegno &c) {
        rimettiRecord(c.ListaEntita, *entita);
        rimettiRecord(c.ListaBlocchi, *blocchi);
        c.Conservati.VariabiliHeader = variabili;
        // Back to the same positions, as far as the list still reaches.
        for (std::size_t i = 0; i < tipiLinea.size() && primo + i < c.ListaTipiLinea.size(); ++i)
            c.ListaTipiLinea[primo + i] = tipiLinea[i];
        c.Conservati.StiliQuota = stiliQuota;
        c.Conservati.FinestreVista = finestre;
        c.Conservati.VisteNominate = viste;
        c.Conservati.SistemiUtente = sistemi;
        c.Conservati.UnitaLetta = unita;
        c.Impostazioni.QuotaDefault = quota;
        c.Impostazioni.ScalaPunto = punto;
    };
}

void RegistraEntitaUndo(ContestoDisegno &ctx, StoriaUndo &storia, int gruppo, int codice, int indice)
{
    // Copies a single record, so continuation records need a call of their own. An index outside
    // the list copies nothing, yet the step is begun.
    if (indice >= 0 && indice < int(ctx.ListaEntita.size()))
        // The whole record, attribute lines, description and group included: a wall brought
        // back keeps its structures.
        storia.Copie.push_back({*ctx.ListaEntita[indice], gruppo});
    IniziaPassoUndo(ctx, storia, gruppo, codice);
}

PartiUndo PartiAnnullamento(int codice)
{
    // The braces follow the field order of PartiUndo: settings, layers, created records, styles. A
    // code not listed only has its creations removed; copies and Ripristino come back whatever the
    // parts.
    switch (codice) {
    case 101: case 123: case -13: case -12: case -10: case -9: case -7: case -6: case -5: case -4:
        return {true, false, false, false};
    case 122: return {};
    case 296: case 299: return {true, true, false, false};
    case -11: return {true, true, true, false};
    case -8: return {true, false, false, true};
    case -3: return {true, true, false, true};
    case -1: return {true, true, true, true};
    default: return {false, false, true, false};
    }
}

void AnnullaPassoUndo(ContestoDisegno &ctx, StoriaUndo &storia, int gruppo, const PartiUndo &parti)
{
    const auto trovato = std::find_if(storia.Passi.rbegin(), storia.Passi.rend(),
                                      [&](const PassoUndo &p) { return p.Gruppo == gruppo; });
    if (trovato != storia.Passi.rend()) {
        // Moved out before the erase, because its contents are needed below.
        // std::next(trovato).base() is the forward iterator to the same element.
        PassoUndo passo = std::move(*trovato);
        storia.Passi.erase(std::next(trovato).base());
        // Runs first because it may replace whole lists, and the parts after it work on what it
        // leaves.
        if (passo.Ripristino)
            (*passo.Ripristino)(ctx);
        if (parti.Impostazioni)
            ripristinaImpostazioni(ctx, passo);
        if (parti.Layer && passo.CopiaLayer)
            ctx.ListaLayer = std::move(*passo.CopiaLayer);
        // Layers are given back by position, so a different number of block records leaves them
        // untouched.
        if (parti.Layer && passo.LayerBlocchi && passo.LayerBlocchi->size() == ctx.ListaBlocchi.size())
            for (std::size_t i = 0; i < ctx.ListaBlocchi.size(); ++i)
                ctx.ListaBlocchi[i]->Layer = (*passo.LayerBlocchi)[i];
        if (parti.Stili && passo.CopiaStili)
            ctx.ListaStiliTesto = std::move(*passo.CopiaStili);
        // Removal comes before the copies return: a copy can carry this same group in Undo and
        // would be deleted with the created records.
        if (parti.RimuoviCreate) {
            togliCreate(ctx.ListaEntita, gruppo);
            std::erase_if(ctx.ListaBlocchi, [gruppo](const std::unique_ptr<InfoEntita> &r) { return r->Undo == gruppo; });
        }
        ripristinaCopie(ctx, storia, gruppo);
        // Runs once the copies are back, so that they too take the frozen flags of the restored
        // layers.
        if (parti.Layer)
            AggiornaCongelamentoEntita(ctx);
        // The counters are those of the list.
        ctx.ContatoreEntita = int(std::count_if(ctx.ListaEntita.begin(), ctx.ListaEntita.end(),
                                                [](const auto &r) { return r->testata(); }));
        ctx.ContatoreSelezione = int(std::count_if(ctx.ListaEntita.begin(), ctx.ListaEntita.end(),
                                                   [](const auto &r) { return r->testata() && r->Selezionato > 0; }));
        // Erasing and appending shift the records, so an index kept from before no longer holds.
        ctx.IndiceUltimaTestata = -1;
    }
    // Falls back to the group of the newest step left.
    ctx.ContatoreUndo = storia.Passi.empty() ? 0 : storia.Passi.back().Gruppo;
    aggiornaPulsante(ctx, storia);
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Operazione annullata correttamente")));
}

bool ComandoAnnulla(ContestoDisegno &ctx, StoriaUndo &storia, Bersaglio *b)
{
    // An empty history returns before the running command is touched.
    if (storia.Passi.empty())
        return false;
    AnnullaComandoCorrente(ctx, b);
    const PassoUndo &ultimo = storia.Passi.back();
    // Copied out of the reference, because AnnullaPassoUndo erases that element.
    const int gruppo = ultimo.Gruppo, codice = ultimo.Codice;
    ctx.Messaggi.ScriviMessaggio(didascalia(ctx, storia, codice) + QStringLiteral("..."));
    ctx.ContatoreUndo = gruppo;
    AnnullaPassoUndo(ctx, storia, gruppo, PartiAnnullamento(codice));
    // For these two codes the newest entry of the view history goes with the step.
    if ((codice == 101 || codice == 123) && !ctx.Vista.StoriaViste.empty())
        ctx.Vista.StoriaViste.pop_back();
    return true;
}

void AggiornaCongelamentoEntita(ContestoDisegno &ctx)
{
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Aggiornamento entità ...")));
    // With 3 layers, a layer of -1 reads layer 0, while 3 lies past the list and counts as not
    // frozen.
    const auto congelato = [&ctx](std::int64_t layer) -> std::int16_t {
        const std::size_t i = layer < 0 ? 0 : std::size_t(layer);
        return i < ctx.ListaLayer.size() ? std::int16_t(ctx.ListaLayer[i].Congelato) : 0;
    };
    ListaRecord &lista = ctx.ListaEntita;
    for (int i = 0; i < int(lista.size()); ++i) {
        InfoEntita &r = *lista[i];
        if (!r.testata())
            continue;
        r.Congelato = congelato(r.Layer);
        if (!haContinuazioni(r.Entita))
            continue;
        // Moves i past the continuation records, so the outer loop goes on behind them. A record
        // of another kind ends the run.
        while (i + 1 < int(lista.size()) && lista[i + 1]->continuazione() && lista[i + 1]->Entita == r.Entita)
            lista[++i]->Congelato = r.Congelato;
    }
    ctx.Messaggi.AccodaMessaggio(AssegnaTesto(QStringLiteral("Ok")));
}

}  // namespace cad
