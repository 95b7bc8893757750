/*
 * Ends the command in progress by erasing its rubber band, settling the records it left half-built
 * and resetting the state. Codice selects the shape on the canvas and Passo tells how far the
 * command had got, so both are read before they are cleared. Drawing the same shape again with the
 * exclusive-or pen restores the pixels beneath, which needs the same points, line type and colour
 * as before. While ComandoSospeso holds a command, the records are left alone and no message is
 * written.
 */
#include "cad/draw/annulla_comando.h"

#include "cad/base/messaggi.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/tratteggio.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// Codes whose band is a rectangle between PrimoPunto and the cursor. A code found neither here,
// nor in statoPuntoBase, nor in the main switch has nothing erased.
bool statoRettangolo(int c)
{
    switch (c) {
    case 101: case 111: case 121: case 202: case 204: case 206: case 209: case 210: case 211: case 212:
    case 217: case 219: case 226: case 296: case 298: case 299: return true;
    default: return false;
    }
}

// Codes whose band is a straight line from PrimoPunto to the cursor.
bool statoPuntoBase(int c)
{
    return c == 123 || c == 201 || c == 203 || c == 205 || c == 216 || c == 218 || c == 220 || c == 225;
}

// Does nothing without a target, so callers that only draw through it, such as rettangolo, need no
// test of their own.
void segmento(Bersaglio *b, int tipoLinea, const Punto3D &da, const Punto3D &a)
{
    if (b)
        DisegnaSegmento(*b, PennaXor, tipoLinea, 0, 0, a.Est, a.Nord, da.Est, da.Nord);
}

void rettangolo(Bersaglio *b, const Punto3D &p, const Punto3D &q)
{
    const Punto3D v[4] = {{p.Est, p.Nord}, {q.Est, p.Nord}, {q.Est, q.Nord}, {p.Est, q.Nord}};
    for (int i = 0; i < 4; ++i)
        segmento(b, tipo_linea::Continua, v[i], v[(i + 1) % 4]);
}

// The point p lies on the circumference and sets the radius.
void cerchio(Bersaglio *b, double ce, double cn, const Punto3D &p)
{
    if (b)
        DisegnaCerchio(*b, PennaXor, tipo_linea::Continua, 0, ce, cn, p.Est, p.Nord);
}

// Removes up to the given number of records but takes one off the entity count, so the records
// removed must all belong to a single entity, such as a header and its first vertex.
void togliUltimi(ContestoDisegno &ctx, int quanti)
{
    for (int i = 0; i < quanti && !ctx.ListaEntita.empty(); ++i)
        ctx.ListaEntita.pop_back();
    --ctx.ContatoreEntita;
}

// With one point given there is no side yet, so the header and its vertex are removed. From the
// second point on, the polyline is kept even when the command is cancelled: its closure is set
// from the last and first vertices, then its extents are refreshed.
void polilinea(ContestoDisegno &ctx)
{
    const DatiComando &c = ctx.Comando;
    if (c.Passo == 1) {
        togliUltimi(ctx, 2);
        return;
    }
    const int testa = ctx.IndiceUltimaTestata;
    if (testa < 0 || testa >= int(ctx.ListaEntita.size()))
        return;
    const int ultimo = UltimoRecordEntita(ctx.ListaEntita, testa);
    if (ultimo > testa) {
        const InfoEntita &p = *ctx.ListaEntita[testa + 1], &u = *ctx.ListaEntita[ultimo];
        ImpostaChiusuraPolilinea(ctx, testa, u.Est1, u.Nord1, u.Quota1, p.Est1, p.Nord1, p.Quota1);
    }
    AggiornaEstensionePolilinea(ctx, testa, ctx.ContatoreEntita, QChar(entita::Polilinea), ctx.ListaEntita);
}

// One point leaves a lone header and two points a header with one side; neither encloses anything,
// so both are removed. From three points the outline is closed and kept: after A, B and C the side
// from C back to A is added.
void areaFaccia(ContestoDisegno &ctx, Bersaglio *b)
{
    const DatiComando &c = ctx.Comando;
    const QChar lettera(c.Codice == 11 ? entita::Area : entita::Faccia3D);
    if (c.Passo == 1) {
        togliUltimi(ctx, 1);
        return;
    }
    if (c.Passo == 2) {
        // This side was drawn in plain copy mode, so it is painted over in the background colour.
        // It has to be read before togliUltimi drops its record.
        if (b && !ctx.ListaEntita.empty()) {
            const InfoEntita &lato = *ctx.ListaEntita.back();
            b->Colore = ctx.Impostazioni.ColoreSfondo;
            DisegnaSegmento(*b, PennaCopia, ctx.TipoLineaCorrente, ctx.LayerCorrente, 0, c.UltimoPunto.Est,
                            c.UltimoPunto.Nord, lato.Est1, lato.Nord1);
        }
        togliUltimi(ctx, 2);
        return;
    }
    CreaRecordSecondario(ctx, lettera, QLatin1Char(' '), 0, c.UltimoPunto.Est, c.UltimoPunto.Nord, c.UltimoPunto.Quota,
                         c.PrimoPunto.Est, c.PrimoPunto.Nord, c.PrimoPunto.Quota, c.Codice, ctx.ContatoreUndo);
    const int testa = ctx.IndiceUltimaTestata;
    // The closing side and the fill enter the cache as the other sides did, however the
    // outline was closed.
    if (b) {
        ImpostaColoreDisegno(*b, ctx.ColoreCorrente, ctx.LayerCorrente);
        DisegnaERegistra(*b, [&](Bersaglio &t) {
            DisegnaSegmento(t, PennaCopia, ctx.TipoLineaCorrente, ctx.LayerCorrente, 0, c.PrimoPunto.Est,
                            c.PrimoPunto.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord);
        });
    }
    if (testa < 0 || testa >= int(ctx.ListaEntita.size()))
        return;
    // Extents and fill come after the closing side is recorded, so that both work on the complete
    // outline.
    AggiornaEstensionePolilinea(ctx, testa, ctx.ContatoreEntita, lettera, ctx.ListaEntita);
    const InfoEntita &h = *ctx.ListaEntita[testa];
    // On this header TipoLinea tells whether there is a fill and Ang2 holds the fill's colour.
    if (b && h.TipoLinea != kNessunTratteggio) {
        ImpostaColoreDisegno(*b, int(h.Ang2), int(h.Layer));
        DisegnaERegistra(*b, [&](Bersaglio &t) { CalcolaTratteggio(t, testa, false, lettera, ctx.ListaEntita); });
    }
}

}  // namespace

void AnnullaComandoCorrente(ContestoDisegno &ctx, Bersaglio *b, bool concluso)
{
    DatiComando &c = ctx.Comando;
    const bool sospeso = ctx.Comando.ComandoSospeso.has_value();
    if (b)
        b->Colore = kColoreBianco;
    // With no command running, a step above 0 still means a rectangle is open on the canvas. It is
    // erased without any message.
    if (c.Codice == 0) {
        if (c.Passo > 0)
            rettangolo(b, c.PrimoPunto, c.PuntoCursore);
        c.Passo = 0;
        c.Elastico = false;
        return;
    }
    const int n = c.Passo;
    switch (c.Codice) {
    case 1:
        if (n > 0)
            segmento(b, tipo_linea::Continua, c.UltimoPunto, c.PuntoCursore);
        break;
    case 3:
        if (n > 0) {
            segmento(b, tipo_linea::Continua, c.UltimoPunto, c.PuntoCursore);
            if (!sospeso)
                polilinea(ctx);
        }
        break;
    case 4:
    case 5:
        // These circles are erased in the current entity colour instead of the white set above.
        if (n > 0) {
            if (b)
                ImpostaColoreDisegno(*b, ctx.ColoreCorrente, ctx.LayerCorrente);
            cerchio(b, c.UltimoPunto.Est, c.UltimoPunto.Nord, c.PuntoCursore);
        }
        break;
    case 6: {
        double ce, cn;
        // Two points and the cursor are needed. When no circle passes through them the call
        // answers false, and ce and cn are not used.
        if (n > 1 && CentroCerchioTrePunti(c.PrimoPunto.Est, c.PrimoPunto.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord,
                                              c.PuntoCursore.Est, c.PuntoCursore.Nord, ce, cn))
            cerchio(b, ce, cn, c.UltimoPunto);
        break;
    }
    case 7:
    case 8:
        // In steps 1 and 2 the band is a circle around PrimoPunto through the cursor. In step 3 it
        // is an arc whose radius was fixed by UltimoPunto and which starts towards PuntiExtra[0].
        if (n == 3 && b) {
            const double r = Distanza2D(c.PrimoPunto.Est, c.PrimoPunto.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord);
            DisegnaArco(*b, PennaXor, tipo_linea::Continua, 0, c.PrimoPunto.Est, c.PrimoPunto.Nord, r, r, 0,
                        c.PuntiExtra[0].Est, c.PuntiExtra[0].Nord, c.PuntoCursore.Est, c.PuntoCursore.Nord);
        } else if (n == 1 || n == 2) {
            cerchio(b, c.PrimoPunto.Est, c.PrimoPunto.Nord, c.PuntoCursore);
        }
        break;
    case 9:
        // Here the centre is UltimoPunto and the arc starts at PrimoPunto, the reverse of the
        // roles above.
        if (n > 1 && b) {
            const double r = Distanza2D(c.UltimoPunto.Est, c.UltimoPunto.Nord, c.PrimoPunto.Est, c.PrimoPunto.Nord);
            DisegnaArco(*b, PennaXor, tipo_linea::Continua, 0, c.UltimoPunto.Est, c.UltimoPunto.Nord, r, r, 0,
                        c.PrimoPunto.Est, c.PrimoPunto.Nord, c.PuntoCursore.Est, c.PuntoCursore.Nord);
        }
        break;
    case 11:
    case 16:
        if (n >= 1) {
            // The band goes first, because areaFaccia changes the target's colour and the
            // exclusive-or would then no longer cancel out.
            segmento(b, ctx.TipoLineaCorrente, c.UltimoPunto, c.PuntoCursore);
            if (!sospeso)
                areaFaccia(ctx, b);
        }
        break;
    default:
        if (n > 0 && statoRettangolo(c.Codice))
            rettangolo(b, c.PrimoPunto, c.PuntoCursore);
        else if (n > 0 && statoPuntoBase(c.Codice))
            segmento(b, tipo_linea::Continua, c.PrimoPunto, c.PuntoCursore);
        break;
    }
    // The reset waits until here because polilinea and areaFaccia still read the code and the
    // step.
    c.Codice = 0;
    c.Passo = 0;
    c.Elastico = false;
    if (sospeso)
        return;
    const int gruppo = ctx.ContatoreUndo;
    // Group 0 is ruled out, since any header with 0 in Undo would match it.
    const bool fatto = concluso && gruppo != 0
                       && std::any_of(ctx.ListaEntita.begin(), ctx.ListaEntita.end(),
                                      [gruppo](const auto &r) { return r->testata() && r->Undo == gruppo; });
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(fatto ? QStringLiteral("- Terminato -") : QStringLiteral("- Annullato -")));
}

}  // namespace cad
