/*
 * Lets a view command borrow the single command state and give it back. Parking copies the data
 * into ctx.Comando.ComandoSospeso and then cancels the running command; resuming restores the
 * copy, redraws the rubber band of some circle and arc steps, writes the resume message and
 * empties the copy. The copy has to be made before the cancel, which zeroes code and step. The
 * inquiry start and the status bar counter work on the same context.
 */
#include "cad/shell/commands/stato_comando.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/shell/window/vista_disegno.h"

#include <algorithm>

namespace cad {

namespace {

// The circle and arc steps whose rubber band survives a transparent command.
bool elasticoInSospensione(const DatiComando &c)
{
    return ((c.Codice == 7 || c.Codice == 8) && c.Passo == 2) || ((c.Codice == 4 || c.Codice == 5) && c.Passo == 1)
           || (c.Codice == 6 && c.Passo == 2);
}

// Wider than the test used for parking: code 4 at step 2 is cancelled when parked, yet its band is
// put back here.
bool elasticoInRipresa(const DatiComando &c)
{
    return ((c.Codice == 7 || c.Codice == 8) && c.Passo == 2) || ((c.Codice == 4 || c.Codice == 5) && c.Passo > 0)
           || (c.Codice == 6 && c.Passo >= 2);
}

// The states resumed with the pick cursor, whatever the snap modes are.
bool statoDiSelezione(int stato)
{
    return stato == 12 || stato == 111 || stato == 121 || stato == 122 || stato == 202 || stato == 204
           || (stato >= 206 && stato <= 215) || stato == 226 || stato == 230;
}

}  // namespace

// The result stays between 1 and 3, so it cannot run into the pick slot 4: a DimensioneRicerca of
// 5 is cut to 2 and gives slot 3.
int CursoreSnap(const ContestoDisegno &ctx)
{
    if (ctx.Osnap.Modi == 0)
        return kCursoreCroce;
    return kCursoreCroce + std::clamp(ctx.Osnap.DimensioneRicerca, 0, 2);
}

void AnnullaComandoCorrente(ContestoDisegno &ctx)
{
    // The rubber band is erased on the window's canvas when there is one.
    if (VistaDisegno *vista = VistaDisegno::Attiva())
        vista->Disegna([&ctx](Bersaglio &b) { AnnullaComandoCorrente(ctx, &b); });
    else
        AnnullaComandoCorrente(ctx, nullptr);
}

int SospendiComando(ContestoDisegno &ctx)
{
    // The cast copies the plain command data without the optional that holds it. With the copy in
    // place the cancel below writes no "- Annullato -".
    ctx.Comando.ComandoSospeso = static_cast<const DatiComando &>(ctx.Comando);
    if (!elasticoInSospensione(ctx.Comando))
        AnnullaComandoCorrente(ctx);
    return CursoreSnap(ctx);
}

int RiprendiComandoSospeso(ContestoDisegno &ctx)
{
    // With nothing parked this is a default DatiComando, whose assignment ends the view command's
    // own state.
    const DatiComando sospeso = ctx.Comando.ComandoSospeso.value_or(DatiComando());
    static_cast<DatiComando &>(ctx.Comando) = sospeso;
    ctx.Comando.Elastico = false;
    if (elasticoInRipresa(sospeso)) {
        // Cancelling redraws the pending rubber band on the new view; the command goes on.
        AnnullaComandoCorrente(ctx);
        // The cancel has just zeroed code and step, so they are taken again from the local copy.
        ctx.Comando.Codice = sospeso.Codice;
        ctx.Comando.Passo = sospeso.Passo;
        ctx.Comando.Elastico = true;
    }
    // Emptied after the cancel above, which stays silent while a copy is parked.
    ctx.Comando.ComandoSospeso.reset();
    const QString messaggio = MessaggioRipresa(sospeso.Codice);
    if (!messaggio.isEmpty())
        ctx.Messaggi.ScriviMessaggio(messaggio);
    if (ctx.Comando.Codice == 0)
        return kCursoreCroce;
    return statoDiSelezione(ctx.Comando.Codice) ? kCursoreSelezione : CursoreSnap(ctx);
}

QString MessaggioRipresa(int stato)
{
    const char *nome = nullptr;
    switch (stato) {
    case 1: nome = "LINEA"; break;
    case 2: nome = "PUNTO"; break;
    case 3: nome = "POLILINEA"; break;
    case 4: nome = "CERCHIO CENTRO-RAGGIO"; break;
    case 5: nome = "CERCHIO CENTRO-PUNTO"; break;
    case 6: nome = "CERCHIO 3 PUNTI"; break;
    case 7: nome = "ARCO CENTRO-RAGGIO-ANG.INIZ.-ANG.FIN."; break;
    case 8: nome = "ARCO CENTRO-PUNTO-ANG.INIZ.-ANG.FIN."; break;
    case 9: nome = "ARCO PUNTO INIZ.-CENTRO-PUNTO FIN."; break;
    case 10: nome = "TESTO"; break;
    case 11: nome = "AREA"; break;
    case 12: nome = "TRATTEGGIO"; break;
    case 16: nome = "FACCIA 3D"; break;
    default: return {};
    }
    return AssegnaTesto(QStringLiteral("Ripreso comando %1")).arg(QLatin1String(nome));
}

int AvviaComandoPunti(ContestoDisegno &ctx, int codice, const QString &richiesta)
{
    // Cancelling comes before the prompt and the new state, since it writes a message of its own
    // and resets the code.
    AnnullaComandoCorrente(ctx);
    DeselezionaTutto(ctx, false);
    const int cursore = ctx.Osnap.Modi != 0 ? CursoreSnap(ctx) : kCursoreSelezione;
    const QString assi = ctx.Impostazioni.AsseNordPrima != 0 ? QStringLiteral("(n,e,q)") : QStringLiteral("(e,n,q)");
    ctx.Messaggi.ScriviMessaggio(richiesta + QLatin1Char(' ') + assi + QLatin1Char(' ')
                                 + AssegnaTesto(QStringLiteral("\"ESC\" o mouse dx per terminare")));
    // A codice of 400 is stored as 1399, outside the table's own command codes.
    ctx.Comando.Codice = codice + 999;
    ctx.Comando.Passo = 0;
    return cursore;
}

// Records whose testata() is false are passed over, so they add to neither count even when
// selected.
int AggiornaContatoreOggetti(const ContestoDisegno &ctx, int &selezionati)
{
    int oggetti = 0;
    selezionati = 0;
    for (const auto &r : ctx.ListaEntita) {
        if (!r->testata())
            continue;
        ++oggetti;
        if (r->Selezionato != 0)
            ++selezionati;
    }
    return oggetti;
}

QString TestoContatoreOggetti(int oggetti, int selezionati)
{
    return AssegnaTesto(QStringLiteral("Ogg.:%1/Sel.:%2")).arg(oggetti).arg(selezionati);
}

}  // namespace cad
