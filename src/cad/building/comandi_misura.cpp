/*
 * Prepares the drawing for a measurement and gathers the points of its simpler outlines. The
 * preparation picks hatch, colour and layer from the measurement state and answers which outline
 * input comes next. The diagonal and midpoint inputs then take one point per call and build an
 * area with the settings current at that moment, so the preparation has to come first. Progress
 * between calls is kept in the shared command state and, for midpoints, also in a structure held
 * by the caller.
 */
#include "cad/building/comandi_misura.h"

#include "cad/base/liste_disegno.h"
#include "cad/base/messaggi.h"
#include "cad/building/contorno_misura.h"
#include "cad/building/rilievo_componenti.h"
#include "cad/commands/comandi_disegno.h"
#include "cad/commands/convenzioni_comandi.h"

namespace cad {

bool StatoMisuraArea(int stato)
{
    return stato == stato_misura::Vani || stato == stato_misura::Strutture || stato == stato_misura::Prospetti;
}

bool StatoMisuraMuri(int stato)
{
    return stato == stato_misura::Pareti || stato == stato_misura::Muri;
}

bool StatoMisura(int stato)
{
    return StatoMisuraArea(stato) || StatoMisuraMuri(stato);
}

QString LayerMisura(int stato)
{
    switch (stato) {
    case stato_misura::Vani: return QStringLiteral("VANI");
    case stato_misura::Strutture: return QStringLiteral("STRUTTURE");
    case stato_misura::Prospetti: return QStringLiteral("PROSPETTI");
    case stato_misura::Pareti: return QStringLiteral("PARETI");
    case stato_misura::Muri: return QStringLiteral("MURI");
    default: return {};
    }
}

bool PrimaVoceMenuMisura(const ContestoDisegno &ctx, int stato)
{
    // The survey state is not one of the five measurement kinds, so its layer name comes from a
    // constant instead of LayerMisura.
    const QString nome = stato == stato_rilievo::StruttureOrizzontali ? kLayerRilievo : LayerMisura(stato);
    if (nome.isEmpty())
        return false;
    const int layer = CercaNomeLayer(nome, ctx.ListaLayer);
    if (layer <= 0)
        return false;
    const bool soloAree = StatoMisuraMuri(stato);
    for (const auto &r : ctx.ListaEntita)
        if (r->testata() && r->Selezionato > 0 && r->Layer == layer &&
            (!soloAree || r->Entita == QChar(entita::Area)))
            return true;
    return false;
}

// The remainder keeps the shade between 0 and 126 for a counter that is not negative, so no colour
// byte spills into the next. A room counter of 29 gives 29 x 256 + 16384 = 23808, which is green
// 93 without red or blue. Structures vary red, elevations red and green together, wall faces and
// walls red and blue.
int ColoreMisura(int stato, int contatore)
{
    const int c = contatore % 127;
    switch (stato) {
    case stato_misura::Vani: return c * 256 + 16384;
    case stato_misura::Strutture: return c + 127;
    case stato_misura::Prospetti: return c * 257 + 32639;
    case stato_misura::Pareti:
    case stato_misura::Muri: return c * 65537 + 8323199;
    default: return -1;
    }
}

InputContorno PreparaMisura(ContestoDisegno &ctx, StatoMisure &misure, int stato)
{
    // An unknown state leaves drawing and counters untouched. Rooms can get the same answer after
    // a full preparation, so Nessuno alone does not mean that nothing was set.
    if (!StatoMisura(stato))
        return InputContorno::Nessuno;
    ctx.Impostazioni.ScalaTratteggio = kScalaTratteggioMisura;
    // A pattern list shorter than usual leaves the areas without a pattern, never on a pattern
    // that is not there.
    ctx.TratteggioCorrente = kTratteggioMisura < int(ctx.ListaTratteggi.size()) ? kTratteggioMisura : -1;
    int *contatore = &misure.ContatoreMuri;
    int passo = 45;
    if (stato == stato_misura::Vani)
        contatore = &misure.ContatoreVani, passo = 29;
    else if (stato == stato_misura::Strutture)
        contatore = &misure.ContatoreStrutture;
    else if (stato == stato_misura::Prospetti)
        contatore = &misure.ContatoreProspetti;
    *contatore += passo;
    ctx.ColoreCorrente = ColoreMisura(stato, *contatore);
    ctx.LayerCorrente = AggiungiLayer(LayerMisura(stato), kColoreLayerMisura, 0, ctx.ListaLayer, 0);
    if (StatoMisuraMuri(stato))
        return InputContorno::Polilinea;
    if (misure.Metodo == int(MetodoArea::PuntoPunto))
        return InputContorno::Area;
    // Structures and elevations have no entity or inside-point input: with those methods they fall
    // through to the diagonal.
    if (stato == stato_misura::Vani && misure.Metodo != int(MetodoArea::Diagonale))
        return InputContorno::Nessuno;  // the window picks the entity or the inside point
    return InputContorno::Diagonale;
}


void AvviaAreaDiagonale(ContestoDisegno &ctx)
{
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("AREA: Inserire il primo punto ")) + AssiCoordinate(ctx));
    ctx.Comando.Codice = codice_comando::Area;
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
    ++ctx.ContatoreUndo;
}

// The second corner uses the layer, colour and hatch current at that moment, then frees the
// command state for the next command.
int PuntoAreaDiagonale(ContestoDisegno &ctx, const Punto3D &punto, bool selezionata)
{
    DatiComando &c = ctx.Comando;
    if (c.Passo == 0) {
        c.PrimoPunto = c.PuntoCursore = c.UltimoPunto = punto;
        EcoPuntoMondo(ctx, punto);
        ctx.Messaggi.AccodaMessaggio(AssegnaTesto(QStringLiteral("- Inserire il secondo punto ")) + AssiCoordinate(ctx));
        c.Passo = 1;
        c.Elastico = true;
        return -1;
    }
    const int testa = CreaAreaDiagonale(ctx, c.PrimoPunto, punto, selezionata);
    ctx.DisegnoModificato = true;
    ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
    c.Passo = 0;
    c.Elastico = false;
    c.Codice = 0;
    return testa;
}

}  // namespace cad

namespace cad {

bool ClicMisuraPunto(ContestoDisegno &ctx, const Punto3D &punto, int pulsante)
{
    DatiComando &c = ctx.Comando;
    if (pulsante != 0) {
        c.Codice = 0;
        c.Passo = 0;
        c.Elastico = false;
        return true;
    }
    EcoPuntoMondo(ctx, punto);
    c.UltimoPunto = c.PuntoCursore = punto;
    if (c.Passo == 0)
        c.PrimoPunto = punto;
    ++c.Passo;
    return false;
}

// Clicks at (0, 0) and (4, 2) give the vertex (2, 1). A button other than the left closes the
// outline: a first click still without its pair is dropped, and fewer than three vertices make no
// area and use no undo number.
int ClicMisuraPuntiMedi(ContestoDisegno &ctx, PuntiMediMisura &misura, const Punto3D &punto, int pulsante)
{
    DatiComando &c = ctx.Comando;
    if (pulsante == 0) {
        if (!misura.PrimoDellaCoppia) {
            misura.PrimoDellaCoppia = punto;
            return -1;
        }
        // This refers into the optional, so the midpoint has to be worked out before the reset
        // below.
        const Punto3D &a = *misura.PrimoDellaCoppia;
        const Punto3D medio{(a.Est + punto.Est) / 2, (a.Nord + punto.Nord) / 2, (a.Quota + punto.Quota) / 2};
        misura.Vertici.push_back(medio);
        misura.PrimoDellaCoppia.reset();
        EcoPuntoMondo(ctx, medio);
        c.Passo = int(misura.Vertici.size());
        return -1;
    }
    int testa = -1;
    if (misura.Vertici.size() >= 3) {
        ++ctx.ContatoreUndo;
        testa = CreaAreaMisura(ctx, misura.Vertici, false);
        ctx.DisegnoModificato = true;
    }
    misura = {};
    c.Codice = 0;
    c.Passo = 0;
    c.Elastico = false;
    return testa;
}

}  // namespace cad
