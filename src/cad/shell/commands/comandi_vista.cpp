#include "cad/shell/commands/comandi_vista.h"

#include "cad/base/messaggi.h"
#include "cad/draw/rigenerazione.h"
#include "cad/shell/commands/stato_comando.h"

#include <cmath>

namespace cad {

namespace {

void rigenera(Bersaglio *b)
{
    if (b)
        RigeneraDisegno(*b, false);
}

void passoUndoVista(ContestoDisegno &ctx, int codice)
{
    ++ctx.ContatoreUndo;
    if (ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(ctx.ContatoreUndo, codice);
}

double larghezzaVisibile(const StatoVista &v)
{
    return std::abs(v.SchermoXAEst(v.LarghezzaCanvas - 1) - v.MinimoEstVista);
}

double altezzaVisibile(const StatoVista &v) { return std::abs(v.SchermoYANord(0) - v.MinimoNordVista); }

void zoomImpossibile(ContestoDisegno &ctx)
{
    MostraInformazione(AssegnaTesto(QStringLiteral("Impossibile effettuare lo zoom")));
    ctx.Messaggi.AccodaMessaggio(AssegnaTesto(QStringLiteral("Impossibile")));
}

int zoomCentrato(ContestoDisegno &ctx, Bersaglio *b, bool avvicina)
{
    SospendiComando(ctx);
    passoUndoVista(ctx, 101);
    StatoVista &v = ctx.Vista;
    const double vecchia = v.ScalaVista, k = ctx.Impostazioni.IncrementoZoom;
    ctx.Messaggi.ScriviMessaggio(
        AssegnaTesto(avvicina ? QStringLiteral("Zoom avanti") : QStringLiteral("Zoom indietro")));
    v.MemorizzaVista();
    const double w = larghezzaVisibile(v), h = altezzaVisibile(v);
    const double nuova = avvicina ? vecchia / k : vecchia * k;
    if (avvicina ? nuova >= kScalaVistaMinima : nuova <= kScalaVistaMassima) {
        const double fw = avvicina ? w / k : k * w, fh = avvicina ? h / k : k * h;
        v.ScalaVista = nuova;
        v.MinimoEstVista -= (fw - w) / 2;
        v.MinimoNordVista -= (fh - h) / 2;
    } else {
        zoomImpossibile(ctx);
    }
    rigenera(b);
    return RiprendiComandoSospeso(ctx);
}

}  // namespace

void SpostaVistaTraPunti(ContestoDisegno &ctx, Bersaglio *b, double qNord, double qEst, double pNord, double pEst)
{
    ctx.Vista.MemorizzaVista();
    ctx.Vista.MinimoEstVista -= qEst - pEst;
    ctx.Vista.MinimoNordVista -= qNord - pNord;
    rigenera(b);
}

int ComandoZoomIn(ContestoDisegno &ctx, Bersaglio *b) { return zoomCentrato(ctx, b, true); }

int ComandoZoomOut(ContestoDisegno &ctx, Bersaglio *b) { return zoomCentrato(ctx, b, false); }

int ComandoZoomPrecedente(ContestoDisegno &ctx, Bersaglio *b)
{
    StatoVista &v = ctx.Vista;
    if (v.StoriaViste.empty()) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Nessuna vista memorizzata")));
        return 0;
    }
    SospendiComando(ctx);
    passoUndoVista(ctx, -12);
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Zoom Precedente")));
    const VistaMemorizzata m = v.StoriaViste.back();
    v.StoriaViste.pop_back();
    v.ScalaVista = m.ScalaVista;
    v.MinimoEstVista = m.MinimoEstVista;
    v.MinimoNordVista = m.MinimoNordVista;
    v.MinimoQuotaVista = m.MinimoQuotaVista;
    rigenera(b);
    return RiprendiComandoSospeso(ctx);
}

bool ZoomRotella(ContestoDisegno &ctx, Bersaglio *b, int delta, int x, int y)
{
    SospendiComando(ctx);
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Zoom con la rotella")));
    StatoVista &v = ctx.Vista;
    v.MemorizzaVista();
    const double k = ctx.Impostazioni.IncrementoZoom;
    const double nuova = delta > 0 ? v.ScalaVista * (1 / k) : v.ScalaVista * k;
    const bool ammessa = nuova >= kScalaVistaMinima && nuova <= kScalaVistaMassima;
    if (ammessa) {
        // The corner moves towards or away from the point under the cursor by the ratio of the
        // scales, so that point stays where it is for any zoom increment.
        const double pe = v.SchermoXAEst(x), pn = v.SchermoYANord(y);
        const double rapporto = nuova / v.ScalaVista;
        v.MinimoEstVista = pe - (pe - v.MinimoEstVista) * rapporto;
        v.MinimoNordVista = pn - (pn - v.MinimoNordVista) * rapporto;
        v.ScalaVista = nuova;
    } else {
        zoomImpossibile(ctx);
    }
    rigenera(b);
    RiprendiComandoSospeso(ctx);
    return ammessa;
}

void ScorriVista(ContestoDisegno &ctx, Bersaglio *b, bool orizzontale, Scorrimento passo)
{
    SospendiComando(ctx);
    StatoVista &v = ctx.Vista;
    const double dimensione = orizzontale ? larghezzaVisibile(v) : altezzaVisibile(v);
    const bool pagina = passo == Scorrimento::PaginaMeno || passo == Scorrimento::PaginaPiu;
    const bool meno = passo == Scorrimento::LineaMeno || passo == Scorrimento::PaginaMeno;
    const double spostamento = pagina ? dimensione / 2.5 : dimensione / 10;
    if (orizzontale)
        v.MinimoEstVista += meno ? -spostamento : spostamento;
    else  // upwards is towards the north
        v.MinimoNordVista += meno ? spostamento : -spostamento;
    rigenera(b);
    RiprendiComandoSospeso(ctx);
}

int PosizioneScorrimento(const ContestoDisegno &ctx, bool orizzontale)
{
    const StatoVista &v = ctx.Vista;
    const Estensione &e = v.EstensioneDisegno;
    const double s = v.ScalaVista;
    if (orizzontale) {
        const double estensione = e.MaxEst - e.MinEst;
        if (estensione == 0)
            return 50;
        const double vis = larghezzaVisibile(v);
        return int(std::lround((((v.MinimoEstVista - e.MinEst) / s) / 2 + vis / 2 / s) * 100 / (estensione / s)));
    }
    const double estensione = e.MaxNord - e.MinNord;
    if (estensione == 0)
        return 50;
    const double vis = altezzaVisibile(v);
    return int(std::lround((estensione / s - ((v.MinimoNordVista - e.MinNord) / s) / 2 - vis / 2 / s) * 100
                           / (estensione / s)));
}

}  // namespace cad
