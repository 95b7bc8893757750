// The commands that work on a selection made before them or collected by the selection step:
// the hatch of the selected lines and polylines with the current pattern, and a point at every
// vertex of the selected polylines.

#include "cad/commands/comandi_disegno.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/draw/costruttori_tratteggio.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/tratteggio.h"
#include "cad/geometry/ucs.h"
#include "cad/selection/selezione.h"

namespace cad {

using namespace codice_comando;

namespace {

constexpr int kCursoreSelezione = 4;

}  // namespace

int PuntiSuVerticiPolilinee(ContestoDisegno &ctx, int gruppoUndo)
{
    int aggiunti = 0;
    const int n = int(ctx.ListaEntita.size());
    for (int i = 0; i < n; ++i) {
        const InfoEntita &h = *ctx.ListaEntita[i];
        if (!h.testata() || h.Entita != QChar(entita::Polilinea) || h.Selezionato <= 0)
            continue;
        const int ultimo = UltimoRecordEntita(ctx.ListaEntita, i);
        for (int k = i + 1; k <= ultimo; ++k) {
            const InfoEntita &v = *ctx.ListaEntita[k];
            CreaEntitaPunto(ctx, ctx.LayerCorrente, ctx.ColoreCorrente, 0, v.Est1, v.Nord1, v.Quota1, 0, QLatin1Char(' '),
                            0, PuntiSuVertici, gruppoUndo);
            ++aggiunti;
        }
        i = ultimo;
    }
    return aggiunti;
}

bool ComandiDisegno::attendiSelezione(int codice, const char *richiesta, Bersaglio *b)
{
    AnnullaComandoCorrente(ctx_, b);
    RigaComando.clear();
    if (ctx_.ContatoreSelezione > 0)
        return false;
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QString::fromUtf8(richiesta)));
    Cursore = kCursoreSelezione;
    stato().Codice = codice;
    stato().Passo = 0;
    return true;
}

void ComandiDisegno::comandoTratteggio(Bersaglio *b)
{
    const int t = ctx_.TratteggioCorrente;
    // A pattern beyond the loaded list is no pattern: a hatch of it would draw nothing.
    if (t != kTratteggioPieno && (t < 0 || t >= int(ctx_.ListaTratteggi.size()))) {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Nessun tratteggio selezionato")));
        return;
    }
    const bool attesa = attendiSelezione(Tratteggio, "TRATTEGGIO: Selezionare le entità", b);
    ++ctx_.ContatoreUndo;
    if (attesa)
        return;
    ctx_.Messaggi.ScriviMessaggio(
        AssegnaTesto(QStringLiteral("TRATTEGGIO: %1 entità selezionate")).arg(ctx_.ContatoreSelezione));
    completaTratteggio(b);
}

void ComandiDisegno::completaTratteggio(Bersaglio *b)
{
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    // The pattern turned with the user coordinate system.
    const double rotazione = TrasformaAngoloUcs(imp.Ucs, imp.Angoli, 1, 0);
    const int testa = CreaTratteggioDaSelezione(ctx_, ctx_.LayerCorrente, ctx_.ColoreCorrente, ctx_.TratteggioCorrente,
                                                imp.ScalaTratteggio, rotazione, 0, 0, 0, 0, QLatin1Char(' '), 0,
                                                Tratteggio, ctx_.ContatoreUndo);
    if (testa >= 0) {
        penna(b, ctx_.ColoreCorrente);
        // Into the cache as well, however the selection was closed.
        doppio(b, [&](Bersaglio &t) { CalcolaTratteggio(t, testa, false, QChar(entita::Tratteggio), ctx_.ListaEntita); });
    }
    stato().Codice = 0;
    stato().Passo = 0;
    stato().Elastico = false;
    RigaComando.clear();
}

void ComandiDisegno::comandoPuntiSuVertici(Bersaglio *b)
{
    if (!attendiSelezione(PuntiSuVertici, "PUNTI SU VERTICE DI POLILINEA: Selezionare le polilinee", b))
        completaPuntiSuVertici(b);
}

void ComandiDisegno::completaPuntiSuVertici(Bersaglio *b)
{
    // The points of one run are one undo step.
    const int n = PuntiSuVerticiPolilinee(ctx_, ++ctx_.ContatoreUndo);
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("PUNTI SU POLILINEA: %1 punti aggiunti")).arg(n));
    ctx_.ContatoreSelezione = 0;
    stato().Codice = 0;
    stato().Passo = 0;
    DeselezionaTutto(ctx_, false);
    // The new points are in no cache yet: it is recorded again.
    if (b)
        RigeneraDisegno(*b, true);
}

}  // namespace cad
