/*
 * Runs a small state machine on ctx.Comando: the start sets code 101 and step 0, the first point
 * moves to step 1, the second zooms and resumes the parked command. Clicks and typed points share
 * primoPunto and secondoPunto, and differ in how the point is obtained. Comando.Elastico records
 * whether the rectangle is on screen. Since the pen inverts, the rectangle has to be erased with
 * the old cursor point before that point changes.
 */
#include "cad/shell/commands/zoom_finestra.h"

#include "cad/base/messaggi.h"
#include "cad/commands/convenzioni_comandi.h"
#include "cad/draw/rigenerazione.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"
#include "cad/shell/commands/stato_comando.h"

namespace cad {

// Draws the rubber rectangle, or erases it when it is on screen (the inverting pen either way).
void RettangoloAngoli(ContestoDisegno &ctx, Bersaglio *b, bool disegna)
{
    // Drawing twice with the inverting pen would erase, so a request that matches the screen is
    // dropped.
    if (disegna == ctx.Comando.Elastico)
        return;
    ctx.Comando.Elastico = disegna;
    if (!b)
        return;
    const Punto3D &p = ctx.Comando.PrimoPunto, &q = ctx.Comando.PuntoCursore;
    // The first corner is repeated at the end, so four segments between neighbours close the
    // rectangle.
    const double v[5][2] = {{p.Est, p.Nord}, {q.Est, p.Nord}, {q.Est, q.Nord}, {p.Est, q.Nord}, {p.Est, p.Nord}};
    b->Colore = kColoreBianco;
    for (int i = 0; i < 4; ++i)
        DisegnaSegmento(*b, PennaInverti, tipo_linea::Continua, 0, 0, v[i + 1][0], v[i + 1][1], v[i][0], v[i][1]);
}

// Direction 0 of the transforms goes from world to user coordinates; PuntoDigitato uses 1 for the
// way back.
void EcoPunto(ContestoDisegno &ctx, const Punto3D &p)
{
    const ImpostazioniCAD &i = ctx.Impostazioni;
    ScriviCoordinateMessaggio(ctx, TrasformaEstUcs(i.Ucs, i.Angoli, 0, p.Est, p.Nord),
                              TrasformaNordUcs(i.Ucs, i.Angoli, 0, p.Est, p.Nord), TrasformaQuotaUcs(i.Ucs, 0, p.Quota));
}

std::optional<Punto3D> PuntoDigitato(ContestoDisegno &ctx, const QString &testo)
{
    const ImpostazioniCAD &i = ctx.Impostazioni;
    const auto e = LeggiEstDigitato(i, testo.trimmed()), n = LeggiNordDigitato(i, testo.trimmed());
    const auto q = LeggiQuotaDigitata(i, testo.trimmed());
    if (!e || !n || !q) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QString::fromLatin1(kPuntoNonValido)));
        return std::nullopt;
    }
    // Echoed as typed, in user coordinates, before the conversion to world.
    ScriviCoordinateMessaggio(ctx, *e, *n, *q);
    return Punto3D{TrasformaEstUcs(i.Ucs, i.Angoli, 1, *e, *n), TrasformaNordUcs(i.Ucs, i.Angoli, 1, *e, *n),
                   TrasformaQuotaUcs(i.Ucs, 1, *q)};
}

namespace {

// A click carries no elevation: it gets the default one, raised by the UCS origin when a UCS is
// active.
double quotaPredefinita(const ContestoDisegno &ctx)
{
    return ctx.Impostazioni.QuotaDefault + (ctx.Impostazioni.Ucs.Attivo ? ctx.Impostazioni.Ucs.zOrigine : 0);
}

// The message goes out first, since the resume may write its own after it. With nothing parked the
// state stays 0.
int annulla(ContestoDisegno &ctx, Bersaglio *b)
{
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
    RettangoloAngoli(ctx, b, false);
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
    return RiprendiComandoSospeso(ctx);
}

int primoPunto(ContestoDisegno &ctx)
{
    // The rectangle starts as a single point, with nothing on screen yet; the first cursor move
    // draws it.
    ctx.Comando.PuntoCursore = ctx.Comando.PrimoPunto;
    ctx.Comando.Passo = 1;
    ctx.Comando.Elastico = false;
    ctx.Messaggi.AccodaMessaggio(QStringLiteral("- ") + AssegnaTesto(QStringLiteral("Inserire il secondo punto"))
                                 + QLatin1Char(' ') + AssiCoordinate(ctx));
    return 0;
}

int secondoPunto(ContestoDisegno &ctx, Bersaglio *b)
{
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
    ++ctx.ContatoreUndo;
    if (ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(ctx.ContatoreUndo, kCodiceZoomFinestra);
    // Both corners are taken before the resume puts the parked command's data back.
    const Punto3D p = ctx.Comando.PrimoPunto, q = ctx.Comando.PuntoCursore;
    // Stands in when there is no canvas, so the zoom is still carried out.
    Bersaglio vuoto{ctx};
    EseguiZoomFinestra(b ? *b : vuoto, p.Est, p.Nord, q.Est, q.Nord);
    return RiprendiComandoSospeso(ctx);
}

}  // namespace

int AvviaZoomFinestra(ContestoDisegno &ctx, Bersaglio *b)
{
    int cursore = kCursoreCroce;
    // Parking reads the running command, so it comes before code 101 overwrites it.
    if (ctx.Comando.Codice != 0)
        cursore = SospendiComando(ctx);
    ctx.Vista.MemorizzaVista();
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("ZOOM FINESTRA: Inserire il primo punto")) + QLatin1Char(' ')
                                 + AssiCoordinate(ctx));
    if (b)
        ImpostaColoreDisegno(*b, kColoreBianco, ctx.LayerCorrente);
    ctx.Comando.Codice = kCodiceZoomFinestra;
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
    return cursore;
}

int GestisciPuntoZoomFinestra(ContestoDisegno &ctx, Bersaglio *b, int x, int y, int pulsante)
{
    if (pulsante == 1)
        return annulla(ctx, b);
    if (pulsante != 0)
        return 0;
    const Punto3D p{ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y), quotaPredefinita(ctx)};
    EcoPunto(ctx, p);
    if (ctx.Comando.Passo == 0) {
        ctx.Comando.PrimoPunto = p;
        return primoPunto(ctx);
    }
    // Erased while PuntoCursore still holds the corner it was drawn with.
    RettangoloAngoli(ctx, b, false);
    ctx.Comando.PuntoCursore = p;
    return secondoPunto(ctx, b);
}

int GestisciDigitazioneZoomFinestra(ContestoDisegno &ctx, Bersaglio *b, int tasto, const QString &testo)
{
    if (tasto == 27)
        return annulla(ctx, b);
    if (tasto != 13)
        return 0;
    const std::optional<Punto3D> letto = PuntoDigitato(ctx, testo);
    // Code and step are untouched, so the user can type the point again.
    if (!letto)
        return 0;
    const Punto3D p = *letto;
    if (ctx.Comando.Passo == 0) {
        ctx.Comando.PrimoPunto = p;
        return primoPunto(ctx);
    }
    RettangoloAngoli(ctx, b, false);
    ctx.Comando.PuntoCursore = p;
    return secondoPunto(ctx, b);
}

void ElasticoZoomFinestra(ContestoDisegno &ctx, Bersaglio *b, int x, int y)
{
    if (ctx.Comando.Passo != 1)
        return;
    RettangoloAngoli(ctx, b, false);
    // The elevation is kept from the previous cursor point, as the mouse gives just east and
    // north.
    ctx.Comando.PuntoCursore = {ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y), ctx.Comando.PuntoCursore.Quota};
    RettangoloAngoli(ctx, b, true);
}

}  // namespace cad
