/*
 * Keeps the layer table as fixed-width text rows, which themselves hold each layer's state, colour
 * and line type until ApplicaRigheLayer reads them back into the drawing. Carica builds the rows,
 * and the editing methods cut and rejoin them at fixed positions: name at 0, state at 22, colour
 * at 34, line type at 51. Nomi holds the whole names beside them, as a row may show a shortened
 * one. Righe, Nomi and Selezionate share one index, so an added row must go into all three.
 */
#include "cad/properties/righe_layer.h"

#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/properties/colori.h"
#include "cad/properties/passo_impostazioni.h"

#include <algorithm>

namespace cad {

namespace {

const QString kScongelato = QStringLiteral("Scong."), kCongelato = QStringLiteral("Cong.");

// The padding to 8 plus two brackets makes 10 characters, as in "<Scong.  >"; RigaLayerCongelata
// compares this exact text.
QString campoStato(bool congelato)
{
    return QLatin1Char('<') + RiempiDestra(congelato ? kCongelato : kScongelato, 8, QLatin1Char(' ')) + QLatin1Char('>');
}

// 13 characters plus the brackets fill columns 34 to 48, so the name itself starts at 35.
QString campoColore(std::int64_t colore)
{
    return QLatin1Char('<') + RiempiDestra(NomeColore(colore), 13, QLatin1Char(' ')) + QLatin1Char('>');
}

// An index outside the loaded types gives an empty name rather than a failure.
QString nomeTipoLinea(const std::vector<DefinizioneTipoLinea> &tipi, int indice)
{
    return indice >= 0 && indice < int(tipi.size()) ? tipi[std::size_t(indice)].Nome : QString();
}

void esisteGia(const QString &nome)
{
    MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione: il layer %1 esiste già!")).arg(nome));
}

const QString kDueSpazi = QStringLiteral("  ");

constexpr int kPosizioniNome = 20;

}  // namespace

// The widths 20, 10, 15 and 25 with two spaces between them must match NuovaRigaLayer, or the
// titles would no longer stand over their columns.
QString IntestazioneLayer()
{
    return RiempiDestra(QStringLiteral("Nome"), 20, QLatin1Char(' ')) + kDueSpazi
           + RiempiDestra(QStringLiteral("Stato"), 10, QLatin1Char(' ')) + kDueSpazi
           + RiempiDestra(QStringLiteral("Colore"), 15, QLatin1Char(' ')) + kDueSpazi
           + RiempiDestra(QStringLiteral("TipoLinea"), 25, QLatin1Char(' '));
}

QString NuovaRigaLayer(const QString &nome, bool congelato, std::int64_t colore, const QString &tipoLinea)
{
    return RiempiDestra(nome, 20, QLatin1Char(' ')) + kDueSpazi + campoStato(congelato) + kDueSpazi + campoColore(colore)
           + kDueSpazi + RiempiDestra(tipoLinea, 25, QLatin1Char(' '));
}

QString RigaLayer(const DatiLayer &layer, const std::vector<DefinizioneTipoLinea> &tipi)
{
    return NuovaRigaLayer(layer.Nome, layer.Congelato != 0, layer.Colore, nomeTipoLinea(tipi, layer.TipoLinea));
}

// Gives the name as shown, which may be a shortened form; the whole one is in Nomi.
QString NomeRigaLayer(const QString &riga) { return riga.left(20).trimmed(); }

// Whatever differs from the exact thawed field counts as frozen, a row too short to hold the field
// included.
bool RigaLayerCongelata(const QString &riga) { return riga.mid(22, 10) != campoStato(false); }

std::int64_t ColoreRigaLayer(const QString &riga) { return ColoreDaNome(riga.mid(35, 13)); }

QString TipoLineaRigaLayer(const QString &riga) { return riga.mid(51, 25).trimmed(); }

void RigheLayer::Carica(const ContestoDisegno &ctx)
{
    Righe.clear();
    Nomi.clear();
    for (const DatiLayer &l : ctx.ListaLayer) {
        Righe << RigaLayer(l, ctx.ListaTipiLinea);
        Nomi << l.Nome;
    }
    formeBrevi();
    Selezionate.assign(std::size_t(Righe.size()), false);
    Focale = -1;
    Corrente = ctx.LayerCorrente;
}

// Works in two passes: names that fit claim their form first, and an empty entry in brevi marks a
// row still waiting. Two 24-letter names with the same first 18 letters become those 18 plus "~1"
// and "~2"; from "~10" on only 17 letters remain, so the form keeps to 20.
void RigheLayer::formeBrevi()
{
    // The names that fit stand as they are; a longer one is cut before "~" and the first number
    // that no other row shows, so that two layers never look like one.
    QStringList brevi;
    for (const QString &n : Nomi)
        brevi << (n.size() <= kPosizioniNome ? n : QString());
    const auto mostrato = [&brevi](const QString &forma) {
        return std::any_of(brevi.begin(), brevi.end(), [&forma](const QString &b) { return StessoNome(b, forma); });
    };
    for (int i = 0; i < Nomi.size(); ++i) {
        for (int k = 1; brevi[i].isEmpty(); ++k) {
            const QString coda = QLatin1Char('~') + QString::number(k);
            const QString forma = Nomi[i].left(kPosizioniNome - int(coda.size())) + coda;
            if (!mostrato(forma))
                brevi[i] = forma;
        }
    }
    // Replaces the name column alone, so state, colour and line type already edited in the row
    // survive.
    for (int i = 0; i < Righe.size() && i < brevi.size(); ++i)
        Righe[i] = RiempiDestra(brevi[i], kPosizioniNome, QLatin1Char(' ')) + Righe[i].mid(kPosizioniNome);
}

int RigheLayer::NumeroSelezionate() const { return int(std::count(Selezionate.begin(), Selezionate.end(), true)); }

void RigheLayer::Seleziona(int riga, bool selezionata)
{
    if (riga < 0 || riga >= Righe.size())
        return;
    Selezionate.resize(std::size_t(Righe.size()), false);
    Selezionate[std::size_t(riga)] = selezionata;
    // The focus moves even when the row is being deselected, so it may rest on an unselected row.
    Focale = riga;
}

bool RigheLayer::NomePresente(const QString &nome, int salvo) const
{
    for (int i = 0; i < Nomi.size(); ++i)
        if (i != salvo && StessoNome(Nomi[i], nome))
            return true;
    return false;
}

bool RigheLayer::Nuovo(const QString &nome, const std::vector<DefinizioneTipoLinea> &tipi)
{
    // Cut to the column's width, so a name entered here is shown whole.
    const QString n = nome.trimmed().left(20);
    if (n.isEmpty())
        return false;
    if (NomePresente(n)) {
        esisteGia(n);
        return false;
    }
    // A new layer starts thawed, white and with the first loaded line type.
    Righe << NuovaRigaLayer(n, false, kColoreBianco, nomeTipoLinea(tipi, 0));
    Nomi << n;
    formeBrevi();
    Selezionate.push_back(false);
    return true;
}

int RigheLayer::unicaSelezionata() const
{
    if (NumeroSelezionate() != 1)
        return -1;
    // The one selected row: the focus may have moved to another by a toggle of the selection.
    if (Focale >= 0 && Focale < int(Selezionate.size()) && Selezionate[std::size_t(Focale)])
        return Focale;
    // Reached when the focus is off the selection; the count above guarantees that a selected row
    // is found.
    return int(std::find(Selezionate.begin(), Selezionate.end(), true) - Selezionate.begin());
}

bool RigheLayer::RendiCorrente()
{
    Focale = unicaSelezionata() >= 0 ? unicaSelezionata() : Focale;
    if (NumeroSelezionate() != 1 || Focale < 0 || Focale >= Righe.size()) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione: impossibile rendere corrente più di un layer!")));
        return false;
    }
    // Reads the row, not the drawing, so a freeze made in the table but not yet applied already
    // counts.
    if (RigaLayerCongelata(Righe[Focale])) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione: impossibile rendere corrente un layer congelato!")));
        return false;
    }
    Corrente = Focale;
    return true;
}

// 0 inverts, 1 freezes, 2 thaws every selected row but the current one.
void RigheLayer::statoSelezionate(int modo)
{
    for (int i = 0; i < Righe.size() && i < int(Selezionate.size()); ++i) {
        // Together with the refusal in RendiCorrente, this keeps these commands from freezing the
        // current layer.
        if (!Selezionate[std::size_t(i)] || i == Corrente)
            continue;
        const bool congelato = modo == 0 ? !RigaLayerCongelata(Righe[i]) : modo == 1;
        // Swaps the 10 characters from 22 to 31 and keeps both sides, so the later columns do not
        // shift.
        Righe[i] = Righe[i].left(22) + campoStato(congelato) + Righe[i].mid(32);
    }
}

void RigheLayer::InvertiStato() { statoSelezionate(0); }
void RigheLayer::Congela() { statoSelezionate(1); }
void RigheLayer::Scongela() { statoSelezionate(2); }

void RigheLayer::ImpostaColore(std::int64_t colore)
{
    for (int i = 0; i < Righe.size() && i < int(Selezionate.size()); ++i)
        if (Selezionate[std::size_t(i)])
            Righe[i] = Righe[i].left(34) + campoColore(colore) + Righe[i].mid(49);
}

void RigheLayer::ImpostaTipoLinea(const QString &nome)
{
    for (int i = 0; i < Righe.size() && i < int(Selezionate.size()); ++i)
        if (Selezionate[std::size_t(i)])
            Righe[i] = Righe[i].left(51) + nome.trimmed();
}

bool RigheLayer::Rinomina(const QString &nome)
{
    const QString n = nome.trimmed().left(20);
    if (n.isEmpty() || unicaSelezionata() < 0)
        return false;
    Focale = unicaSelezionata();
    // Another letter case of the row's own name is a rename; the very same name is not.
    if (NomePresente(n, Focale) || Nomi.value(Focale) == n || Focale == Corrente) {
        esisteGia(n);
        return false;
    }
    Nomi[Focale] = n;
    // Every row's form is worked out again, since the new name may take or free a form that
    // another row depends on.
    formeBrevi();
    return true;
}

void RigheLayer::SelezionaTutto() { Selezionate.assign(std::size_t(Righe.size()), true); }

void RigheLayer::DeselezionaTutto() { Selezionate.assign(std::size_t(Righe.size()), false); }

void RigheLayer::InvertiSelezione()
{
    // Evens out the length first, so that a row without a mark counts as unselected and becomes
    // selected.
    Selezionate.resize(std::size_t(Righe.size()), false);
    for (std::size_t i = 0; i < Selezionate.size(); ++i)
        Selezionate[i] = !Selezionate[i];
}

void ApplicaRigheLayer(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, const RigheLayer &righe)
{
    // The undo step is opened while ctx still holds the old layers.
    ApriPassoUndo(ctx, storia, gruppo, codice_impostazioni::Layer, true);
    std::vector<DatiLayer> lista;
    for (int i = 0; i < righe.Righe.size(); ++i) {
        const QString &riga = righe.Righe[i];
        // The row carries the line type's name, so its index is looked up again; a negative answer
        // becomes 0 below, the first type.
        const int tipo = CercaTipoLineaCaricato(TipoLineaRigaLayer(riga), ctx.ListaTipiLinea);
        // The whole name, which the row may show cut.
        AggiungiLayer(i < righe.Nomi.size() ? righe.Nomi[i] : NomeRigaLayer(riga), int(ColoreRigaLayer(riga)),
                      std::max(tipo, 0), lista, RigaLayerCongelata(riga) ? 1 : 0);
    }
    // Keeps the layer list from ending up empty, so that the fallback index 0 below has a layer to
    // name.
    if (lista.empty())
        AggiungiLayer(QStringLiteral("0"), kColoreBianco, 0, lista, 0);
    ctx.ListaLayer = std::move(lista);
    // Corrente is a row number, used as the index into the list just built in row order.
    ctx.LayerCorrente = righe.Corrente >= 0 && righe.Corrente < int(ctx.ListaLayer.size()) ? righe.Corrente : 0;
    // Receives only ctx, so the new layers have to be in place before it runs.
    AggiornaCongelamentoEntita(ctx);
}

}  // namespace cad
