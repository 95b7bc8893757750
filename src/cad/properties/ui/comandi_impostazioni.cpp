/*
 * Runs the settings commands: each opens its modal window over the drawing context and then
 * refreshes the lists or regenerates the drawing where the change calls for it. Avvia maps the
 * codes 500 to 506 to the commands, while freezing, thawing and deleting empty layers are called
 * directly. Undo is split in two ways: some commands raise ContatoreUndo and hand the history to
 * the window, others record the step here around the change. The windows are local objects, so
 * their callbacks on this object last no longer than the command.
 */
#include "cad/properties/ui/comandi_impostazioni.h"

#include "cad/properties/congelamento.h"
#include "cad/properties/layer.h"
#include "cad/properties/passo_impostazioni.h"
#include "cad/properties/stili.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/finestra_layer.h"
#include "cad/properties/ui/finestra_tipo_linea.h"
#include "cad/properties/ui/finestre_stile_testo.h"
#include "cad/properties/ui/finestre_stili.h"
#include "cad/properties/ui/modale.h"
#include "platform/ui/hourglass.h"

#include <QLabel>
#include <QPushButton>

namespace cad {

using namespace codice_impostazioni;

// The range has to match the cases of Avvia; a new code needs both.
bool ComandiImpostazioni::AvviaCodice(int codice) { return codice >= 500 && codice <= 506; }

bool ComandiImpostazioni::Avvia(int codice)
{
    switch (codice) {
    case 500: ComandoImpostaLayer(); return true;
    case 501: ComandoImpostaColore(); return true;
    case 502: ComandoImpostaTipoLinea(); return true;
    case 503: ComandoStilePunto(); return true;
    case 504: ComandoUnitaMisura(); return true;
    case 505: ComandoImpostaStileTesto(); return true;
    case 506: ComandoStileTratteggio(); return true;
    default: return false;
    }
}

void ComandiImpostazioni::ComandoImpostaLayer()
{
    // A command in progress is cancelled before the undo group is raised, so whatever the
    // cancelling records still falls under the earlier group.
    if (AnnullaComando)
        AnnullaComando();
    ++ctx_.ContatoreUndo;
    // Declared before the layer window, which receives its address, so it is destroyed after it.
    TFinTipoLinea tipoLinea(ctx_, parent_);
    TFinImpostaLayer finestra(ctx_, storia_, &tipoLinea, parent_);
    finestra.AggiornaElencoLayer = [this] { elenchi(); };
    finestra.Rigenera = [this] { rigenera(true); };
    EseguiModale(finestra);
}

void ComandiImpostazioni::ComandoImpostaColore()
{
    // The dialog works on a copy, so a cancelled choice leaves the current colour alone and
    // records no step. On confirmation the step comes before the assignment, while the context
    // still holds the old colour.
    std::int64_t colore = ctx_.ColoreCorrente;
    if (!ScegliColore(colore, true, false, parent_))
        return;
    NuovoPassoUndo(ctx_, storia_, Colore);
    ctx_.ColoreCorrente = int(colore);
    if (AggiornaPulsanteColore)
        AggiornaPulsanteColore();
}

void ComandiImpostazioni::ComandoImpostaTipoLinea()
{
    TFinTipoLinea finestra(ctx_, parent_);
    finestra.AggiornaElencoTipiLinea = [this] { elenchi(); };
    const QStringList voci = ctx_.VociElencoTipiLinea();
    // The entries sit one place after the type indexes: -1 is entry 0 and type 2 is entry 3. An
    // index beyond the list shows the first entry, or an empty text when there are no entries.
    const int voce = ctx_.TipoLineaCorrente + 1;
    finestra.TipoLineaSelezionato->setText(voce >= 0 && voce < voci.size() ? voci[voce] : voci.value(0));
    finestra.Tag = ctx_.TipoLineaCorrente;
    finestra.DaLayerButton->setEnabled(true);
    finestra.FormShow();
    if (EseguiModale(finestra) == kModaleOk) {
        // The group is raised on Ok alone, so cancelling uses up no undo number. The lists are
        // refreshed in both cases.
        ImpostaTipoLineaCorrente(ctx_, storia_, ++ctx_.ContatoreUndo, finestra.Tag, finestra.FattoreAccettato());
        rigenera(true);
    }
    elenchi();
}

void ComandiImpostazioni::ComandoStilePunto()
{
    ++ctx_.ContatoreUndo;
    TFinStilePunto finestra(ctx_, storia_, parent_);
    finestra.Rigenera = [this] { rigenera(true); };
    EseguiModale(finestra);
}

void ComandiImpostazioni::ComandoUnitaMisura()
{
    ++ctx_.ContatoreUndo;
    TFinUnitaMisura finestra(ctx_, storia_, parent_);
    EseguiModale(finestra);
}

void ComandiImpostazioni::ComandoStileTratteggio()
{
    ++ctx_.ContatoreUndo;
    TFinStileTratteggio finestra(ctx_, storia_, parent_);
    EseguiModale(finestra);
}

void ComandiImpostazioni::ComandoImpostaStileTesto()
{
    // The step keeps the styles as they were: the dialog changes the list itself.
    NuovoPassoUndo(ctx_, storia_, StileTesto, false, true);
    // An empty result keeps the current style and skips the regeneration; the step above has been
    // recorded either way.
    if (const std::optional<int> stile = ScegliStileTesto(ctx_, ctx_.StileTestoCorrente, parent_)) {
        ctx_.StileTestoCorrente = *stile;
        rigenera(true);
    }
}

void ComandiImpostazioni::CongelaScongela()
{
    TFinCongelaScongela finestra(parent_);
    if (EseguiModale(finestra) != kModaleOk)
        return;
    if (finestra.Scelta == TFinCongelaScongela::Esito::Congela)
        CongelaPerTipo(ctx_, finestra.Spunte());
    else if (finestra.Scelta == TFinCongelaScongela::Esito::Scongela)
        ScongelaPerTipo(ctx_, MaschereScongela(finestra.Spunte()));
    rigenera(true);
}

void ComandiImpostazioni::ScongelaTutto()
{
    {
        // The inner block ends the hourglass before the lists and the drawing are refreshed. The
        // cad:: prefix is needed because the member of the same name hides the free function.
        ui::Hourglass attesa;
        cad::ScongelaTutto(ctx_);
    }
    elenchi();
    rigenera(true);
}

void ComandiImpostazioni::EliminaLayerVuoti()
{
    // Passed to the free function, which can ask through it which of the empty layers to delete.
    // Nothing comes back on cancel, as distinct from an empty choice.
    const auto chiedi = [this](const QStringList &vuoti) -> std::optional<QStringList> {
        TFinEliminaLayer finestra(vuoti, parent_);
        if (EseguiModale(finestra) != kModaleOk)
            return std::nullopt;
        return finestra.Scelti();
    };
    // The drawing is regenerated when the result is above 0, whereas the lists are refreshed in
    // any case.
    if (cad::EliminaLayerVuoti(ctx_, storia_, chiedi, LayerVuoti, ++ctx_.ContatoreUndo) > 0)
        rigenera(true);
    elenchi();
}

}  // namespace cad
