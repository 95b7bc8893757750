#include "cad/shell/commands/comando_pan.h"

#include "cad/base/messaggi.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"
#include "cad/shell/commands/comandi_vista.h"
#include "cad/shell/commands/stato_comando.h"

namespace cad {

namespace {

QString assi(const ContestoDisegno &ctx)
{
    return ctx.Impostazioni.AsseNordPrima != 0 ? QStringLiteral("(n,e)") : QStringLiteral("(e,n)");
}

// Draws the segment from the first point to the cursor, or erases it when it is on screen.
void segmento(ContestoDisegno &ctx, Bersaglio *b, bool disegna)
{
    if (disegna == ctx.Comando.Elastico)
        return;
    ctx.Comando.Elastico = disegna;
    if (!b)
        return;
    const Punto3D &p = ctx.Comando.PrimoPunto, &q = ctx.Comando.PuntoCursore;
    b->Colore = kColoreBianco;
    DisegnaSegmento(*b, PennaInverti, tipo_linea::Continua, 0, 0, q.Est, q.Nord, p.Est, p.Nord);
}

void marcatore(Bersaglio *b, const Punto3D &p)
{
    if (b)
        DisegnaSimboloPunto(*b, PennaCopia, 2, 10, p.Est, p.Nord);
}

void ecoUtente(ContestoDisegno &ctx, const Punto3D &p)
{
    const ImpostazioniCAD &i = ctx.Impostazioni;
    ScriviCoordinateMessaggio(ctx, TrasformaEstUcs(i.Ucs, i.Angoli, 0, p.Est, p.Nord),
                              TrasformaNordUcs(i.Ucs, i.Angoli, 0, p.Est, p.Nord), p.Quota);
}

int primoPunto(ContestoDisegno &ctx, Bersaglio *b, const Punto3D &p)
{
    ctx.Comando.PrimoPunto = p;
    ctx.Comando.PuntoCursore = p;
    ctx.Comando.Elastico = false;
    marcatore(b, p);
    ctx.Messaggi.AccodaMessaggio(QStringLiteral("- ") + AssegnaTesto(QStringLiteral("Inserire il secondo punto"))
                                 + QLatin1Char(' ') + assi(ctx));
    ctx.Comando.Passo = 1;
    return 0;
}

int secondoPunto(ContestoDisegno &ctx, Bersaglio *b, const Punto3D &q)
{
    ctx.Comando.PuntoCursore = q;
    marcatore(b, q);
    ++ctx.ContatoreUndo;
    if (ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(ctx.ContatoreUndo, kCodicePan);
    const Punto3D p = ctx.Comando.PrimoPunto;
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
    SpostaVistaTraPunti(ctx, b, q.Nord, q.Est, p.Nord, p.Est);
    RiprendiComandoSospeso(ctx);
    return kCursoreCroce;
}

int annulla(ContestoDisegno &ctx, Bersaglio *b)
{
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
    if (ctx.Comando.Passo > 0)
        segmento(ctx, b, false);
    ctx.Comando.Codice = 0;
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
    RiprendiComandoSospeso(ctx);
    return kCursoreCroce;
}

}  // namespace

int ComandoPan(ContestoDisegno &ctx, Bersaglio *b)
{
    int cursore = ctx.Comando.Codice != 0 ? SospendiComando(ctx) : 0;
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("PAN: Inserire il primo punto")) + QLatin1Char(' ')
                                 + assi(ctx));
    if (ctx.Osnap.Modi != 0)
        cursore = CursoreSnap(ctx);
    if (b)
        ImpostaColoreDisegno(*b, kColoreBianco, ctx.LayerCorrente);
    ctx.Comando.Codice = kCodicePan;
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
    return cursore;
}

int ClicPan(ContestoDisegno &ctx, Bersaglio *b, int x, int y, int pulsante, const AgganciaPunto &aggancia)
{
    if (pulsante == 1)
        return annulla(ctx, b);
    if (pulsante != 0)
        return 0;
    Punto3D p{ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y), 0};
    if (aggancia)
        aggancia(p);
    if (ctx.Comando.Passo == 0) {
        ecoUtente(ctx, p);
        return primoPunto(ctx, b, p);
    }
    segmento(ctx, b, false);
    ecoUtente(ctx, p);
    return secondoPunto(ctx, b, p);
}

int TastoPan(ContestoDisegno &ctx, Bersaglio *b, int tasto, const QString &testo)
{
    if (tasto == 27)
        return annulla(ctx, b);
    if (tasto != 13)
        return 0;
    const ImpostazioniCAD &i = ctx.Impostazioni;
    const auto e = LeggiEstDigitato(i, testo.trimmed()), n = LeggiNordDigitato(i, testo.trimmed());
    if (!e || !n) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QString::fromLatin1(kPuntoNonValido)));
        return 0;
    }
    ctx.Comando.UltimoPunto = {*e, *n, 0};
    const Punto3D p{TrasformaEstUcs(i.Ucs, i.Angoli, 1, *e, *n), TrasformaNordUcs(i.Ucs, i.Angoli, 1, *e, *n), 0};
    ScriviCoordinateMessaggio(ctx, *e, *n, 0);
    if (ctx.Comando.Passo == 0)
        return primoPunto(ctx, b, p);
    if (b)
        ImpostaColoreDisegno(*b, kColoreBianco, ctx.LayerCorrente);
    segmento(ctx, b, false);
    return secondoPunto(ctx, b, p);
}

void ElasticoPan(ContestoDisegno &ctx, Bersaglio *b, int x, int y)
{
    if (ctx.Comando.Passo < 1)
        return;
    segmento(ctx, b, false);
    ctx.Comando.PuntoCursore = {ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y), 0};
    segmento(ctx, b, true);
}

}  // namespace cad
