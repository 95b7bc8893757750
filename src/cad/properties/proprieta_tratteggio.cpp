/*
 * Shows a hatch's head settings with one boundary side at a time and writes both back. Each side
 * is a continuation record reached through Cammino: moving stores the shown side first, while
 * ApplicaTratteggio writes only the head's settings and the frozen flag, so the last side edited
 * needs its own SalvaLatoTratteggio.
 */
#include "cad/properties/proprieta_tratteggio.h"

namespace cad {

namespace {

void mostraLato(const ContestoDisegno &ctx, ProprietaTratteggio &p)
{
    // With no valid current record the points already in p stay as they are.
    if (!p.Cammino.Contiene(p.Cammino.Corrente, int(ctx.ListaEntita.size())))
        return;
    const InfoEntita &r = *ctx.ListaEntita[std::size_t(p.Cammino.Corrente)];
    p.Punto1 = PuntoInUcs(ctx, r.Est1, r.Nord1, r.Quota1);
    p.Punto2 = PuntoInUcs(ctx, r.Est2, r.Nord2, r.Quota2);
    p.GestoreLato = ComuniDa(r).Gestore;
}

}  // namespace

ProprietaTratteggio RiempiTratteggio(const ContestoDisegno &ctx, int testa)
{
    const InfoEntita &h = *ctx.ListaEntita[std::size_t(testa)];
    ProprietaTratteggio p;
    p.Comuni = ComuniDa(h);
    p.Riempimento = RiempimentoDa(ctx, h, false);
    p.Cammino = CamminoVertici::Da(testa, UltimoRecordEntita(ctx.ListaEntita, testa));
    mostraLato(ctx, p);
    return p;
}

void SalvaLatoTratteggio(ContestoDisegno &ctx, const ProprietaTratteggio &p)
{
    if (!p.Cammino.Contiene(p.Cammino.Corrente, int(ctx.ListaEntita.size())))
        return;
    InfoEntita &r = *ctx.ListaEntita[std::size_t(p.Cammino.Corrente)];
    PuntoDaUcs(ctx, p.Punto1, r.Est1, r.Nord1, r.Quota1);
    PuntoDaUcs(ctx, p.Punto2, r.Est2, r.Nord2, r.Quota2);
}

void MuoviLatoTratteggio(ContestoDisegno &ctx, ProprietaTratteggio &p, MossaVertice mossa)
{
    // Stores while Corrente still names the side being left; after the move its points would land
    // on another side.
    SalvaLatoTratteggio(ctx, p);
    p.Cammino.Corrente = p.Cammino.Destinazione(mossa);
    mostraLato(ctx, p);
}

void ApplicaTratteggio(ContestoDisegno &ctx, const ProprietaTratteggio &p, int testa)
{
    InfoEntita &h = *ctx.ListaEntita[std::size_t(testa)];
    ApplicaComuni(p.Comuni, h, false);
    ApplicaRiempimento(ctx, p.Riempimento, h);
    // Comes last because it spreads the flag found in the head.
    CongelatoAiRecord(ctx, testa);
}

}  // namespace cad
