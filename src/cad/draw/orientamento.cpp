/*
 * Finds the first entity head that refers to the orientation block and turns its stored angle into
 * the direction of north, keeping the matching sector in the drawing context for others to read.
 */
#include "cad/draw/orientamento.h"

#include "cad/draw/blocchi.h"
#include "cad/geometry/geometria_piana.h"

#include <numbers>

namespace cad {

int IndiceLayerOrientamento(ContestoDisegno &ctx)
{
    return AggiungiLayer(QLatin1String(kLayerOrientamento), kColoreOrientamento, 0, ctx.ListaLayer, 0);
}

int CercaSimboloOrientamento(const ContestoDisegno &ctx)
{
    const QString nome = QLatin1String(kBloccoOrientamento);
    for (int i = 0; i < int(ctx.ListaEntita.size()); ++i) {
        const InfoEntita &r = *ctx.ListaEntita[i];
        if (r.testata() && r.Entita == QChar(entita::Blocco) && StessoNome(r.Testo, nome))
            return i;
    }
    return -1;
}

double DirezioneNord(ContestoDisegno &ctx)
{
    // Reset first, so that both early returns leave no sector.
    ctx.SettoreNordCorrente = -1;
    if (CercaDefinizioneBlocco(ctx.ListaBlocchi, QLatin1String(kBloccoOrientamento)) < 0)
        return 0;
    const int simbolo = CercaSimboloOrientamento(ctx);
    if (simbolo < 0)
        return 0;
    // A symbol with rotation 0 gives π/2, north straight up.
    const double direzione = ctx.ListaEntita[simbolo]->Ang1 + std::numbers::pi / 2;
    ctx.SettoreNordCorrente = SettoreOrientamento(direzione);
    return direzione;
}

}  // namespace cad
