/*
 * Computes scale and lower-left corner so that the extents fill the canvas with a margin.
 * ZoomEstensioneTutto checks that there is something to show, parks the running command,
 * recalculates the extents, stores the old view, fits the new one and resumes. The fit remembers
 * its result together with the extents used, and RiadattaVista repeats it after a resize as long
 * as the user has not moved the view.
 */
#include "cad/shell/commands/zoom_estensione.h"

#include "cad/base/messaggi.h"
#include "cad/draw/estensioni.h"
#include "cad/shell/commands/stato_comando.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// In drawing units per canvas pixel, like ScalaVista.
constexpr double kScalaMassima = 1e11;

bool haEntita(const ContestoDisegno &ctx)
{
    return std::any_of(ctx.ListaEntita.begin(), ctx.ListaEntita.end(), [](const auto &r) { return r->testata(); });
}

}  // namespace

// The larger of the two ratios wins, so the window fits in both directions. Half-sizes 100 and 50
// on an 800 by 600 canvas give 0.25 and 0.167: the scale is 0.25 and the corner lies 100 west and
// 75 south of the centre. The floors of 1 pixel and of the tolerance avoid a division by zero and
// a zero scale.
void EseguiZoomFinestra(StatoVista &vista, double centroEst, double centroNord, double mezzoEst, double mezzoNord)
{
    const double larghezza = std::max(vista.LarghezzaCanvas, 1);
    const double altezza = std::max(vista.AltezzaCanvas, 1);
    const double scala = std::max({2 * mezzoEst / larghezza, 2 * mezzoNord / altezza, kTolleranzaGeometrica});
    vista.ScalaVista = scala;
    vista.MinimoEstVista = centroEst - larghezza * scala / 2;
    vista.MinimoNordVista = centroNord - altezza * scala / 2;
}

namespace {

// Exact comparison works because adatta stores copies of these same values; a later zoom or pan
// makes them differ.
bool stessaVista(const VistaMemorizzata &a, const StatoVista &v)
{
    return a.ScalaVista == v.ScalaVista && a.MinimoEstVista == v.MinimoEstVista && a.MinimoNordVista == v.MinimoNordVista;
}

}  // namespace

namespace {

void adatta(StatoVista &vista, const Estensione &e)
{
    // 4 % of the size, half on each side. Extents of 1000 by 1000 become 1040, which on 800 by 600
    // pixels gives 1.3 and 1.733, so s is 1.733.
    const double mE = (e.MaxEst - e.MinEst) * 0.04 / 2;
    const double mN = (e.MaxNord - e.MinNord) * 0.04 / 2;
    vista.MinimoQuotaVista = e.MinQuota;
    const double larghezza = std::max(vista.LarghezzaCanvas, 1);
    const double altezza = std::max(vista.AltezzaCanvas, 1);
    const double s = std::max(std::abs((e.MaxEst + mE) - (e.MinEst - mE)) / larghezza,
                              std::abs((e.MaxNord + mN) - (e.MinNord - mN)) / altezza);
    EseguiZoomFinestra(vista, (e.MinEst + e.MaxEst) / 2, (e.MinNord + e.MaxNord) / 2, larghezza * s / 2, altezza * s / 2);
    vista.VistaAdattata = StatoVista::Adattamento{
        {vista.ScalaVista, vista.MinimoEstVista, vista.MinimoNordVista, vista.MinimoQuotaVista}, e};
}

}  // namespace

void AdattaVistaEstensione(StatoVista &vista) { adatta(vista, vista.EstensioneDisegno); }

bool RiadattaVista(StatoVista &vista)
{
    if (!vista.VistaAdattata || !stessaVista(vista.VistaAdattata->Vista, vista) || vista.LarghezzaCanvas <= 0
        || vista.AltezzaCanvas <= 0)
        return false;
    // A copy, because adatta replaces the VistaAdattata this would otherwise refer into.
    const Estensione e = vista.VistaAdattata->Estensioni;
    adatta(vista, e);
    return true;
}

bool ZoomEstensioneTutto(ContestoDisegno &ctx, bool tutto, bool rasterPresenti)
{
    const QString nome = AssegnaTesto(tutto ? QStringLiteral("Zoom tutto") : QStringLiteral("Zoom estensione"));
    Estensione &e = ctx.Vista.EstensioneDisegno;
    if (haEntita(ctx) || rasterPresenti) {
        if (std::abs(e.MaxEst - e.MinEst) < kTolleranzaGeometrica && std::abs(e.MaxNord - e.MinNord) < kTolleranzaGeometrica
            && !rasterPresenti) {
            ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Il disegno non ha estensione")));
            return false;
        }
    } else {
        ctx.Messaggi.ScriviMessaggio(
            AssegnaTesto(QStringLiteral("Nessuna entità nel disegno. Valori di default per lo %1")).arg(nome));
        e.MinEst = e.MinNord = 0;
        e.MaxEst = e.MaxNord = 1000;
    }
    // Parked before the view changes and resumed at the end, so a pending rubber band is redrawn
    // on the new view.
    SospendiComando(ctx);
    ++ctx.ContatoreUndo;
    if (ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(ctx.ContatoreUndo, 101);
    if (tutto)
        CalcolaEstensioneTutte(ctx);
    else
        CalcolaEstensioneVisibili(ctx);
    // Stored before the fit, so the previous zoom returns to the view being left.
    ctx.Vista.MemorizzaVista();

    ctx.Messaggi.ScriviMessaggio(nome);
    AdattaVistaEstensione(ctx.Vista);
    if (ctx.Vista.ScalaVista > kScalaMassima) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Il disegno è troppo esteso per poter effettuare lo zoom "
                                                       "estensione! Lo zoom verrà impostato al massimo valore possibile")));
        ctx.Messaggi.AccodaMessaggio(AssegnaTesto(QStringLiteral(": Disegno troppo esteso! Zoom massimo")));
        ctx.Vista.ScalaVista = kScalaMassima;
        // The capped view is no longer a fit, so RiadattaVista must not repeat it.
        ctx.Vista.VistaAdattata.reset();
    }
    RiprendiComandoSospeso(ctx);
    return true;
}

}  // namespace cad
