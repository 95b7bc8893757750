// Walls, fictitious walls, windows, doors and pillars drawn as entities of their own.

#include "cad/building/comandi_elementi.h"

#include "cad/base/messaggi.h"
#include "cad/commands/convenzioni_comandi.h"
#include "cad/building/simboli_elementi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/selection/intercetta.h"
#include "cad/selection/osnap.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// The same thickness goes into real and fictitious walls; the setback is half of it and makes
// consecutive wall pieces overlap at a corner.
constexpr double kSpessoreMuro = 0.5;
constexpr double kArretramentoMuro = 0.25;
constexpr double kAltezzaFinestra = 1.4, kAltezzaPorta = 2.1;
// Half widths along the wall, from the centre of the opening. A clicked door spans 2 x 0.55 = 1.1;
// a typed door, a window and a pillar span 2 x 1.0 = 2.0.
constexpr double kSemilarghezza = 1.0, kSemilarghezzaPortaCliccata = 0.55;
constexpr int kColoreTermodinamica = 8421504;

bool codiceMuro(int codice) { return codice == codice_comando::Muro || codice == codice_comando::MuroFittizio; }

const char *nomeComandoElemento(int codice)
{
    switch (codice) {
    case codice_comando::Muro: return "MURO";
    case codice_comando::MuroFittizio: return "MURO FITTIZIO";
    case codice_comando::FinestraElemento: return "FINESTRA";
    case codice_comando::PortaElemento: return "PORTA";
    case codice_comando::Pilastro: return "PILASTRO";
    default: return "";
    }
}

}  // namespace

// The range test relies on the element codes being consecutive, 40 to 44. The vertex move, 2222,
// lies far from them and is tested apart.
bool ComandiElementi::GestisceCodice(int codice)
{
    return (codice >= codice_comando::Muro && codice <= codice_comando::Pilastro) || codice == codice_comando::SpostaVertice;
}

Punto3D ComandiElementi::puntoSchermo(int x, int y) const
{
    return {ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), QuotaPredefinita(ctx_)};
}

// The search works on copies, so when no snap is found the clicked point and its height stay as
// they were.
bool ComandiElementi::snap(int passo, Punto3D &p)
{
    double e = p.Est, n = p.Nord, q = p.Quota;
    const bool trovato = Osnap ? Osnap(passo, e, n, q, p.Est, p.Nord) : MotoreOsnap(ctx_).CercaPuntoOsnap(passo, e, n, q, p.Est, p.Nord);
    if (trovato)
        p = {e, n, q};
    return trovato;
}

// The pen setting takes the current layer, so a caller that changes layer must do so before
// calling this.
void ComandiElementi::penna(Bersaglio *b, int colore)
{
    if (b)
        ImpostaColoreDisegno(*b, colore, ctx_.LayerCorrente);
}

void ComandiElementi::croce(Bersaglio *b, const Punto3D &p)
{
    if (b)
        DisegnaSimboloPunto(*b, PennaCopia, 2, 3, p.Est, p.Nord);
}

// Enter reads the command line as the next point, so text left from the previous one has to go.
void ComandiElementi::richiestaSecondo()
{
    ctx_.Messaggi.AccodaMessaggio(QStringLiteral("- ") + AssegnaTesto(QStringLiteral("Inserire il secondo punto")) +
                                  QLatin1Char(' ') + AssiCoordinate(ctx_));
    RigaComando.clear();
}

// Puts the shared command state back to idle, so the next event is no longer claimed here. It
// erases no rubber band: a caller with one on the canvas must remove it first, while its end point
// is still known.
void ComandiElementi::fine(bool annullato)
{
    if (annullato)
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
    RigaComando.clear();
    DatiComando &c = stato();
    c.Codice = 0;
    c.Passo = 0;
    c.Elastico = false;
    Cursore = 1;
}

// The drawing and record steps read the layer from the context, so what follows lands here. The
// layer stays current after the command ends.
void ComandiElementi::ImpostaLayerTermodinamica()
{
    ctx_.LayerCorrente = AggiungiLayer(QLatin1String(kLayerTermodinamica), kColoreTermodinamica, 0, ctx_.ListaLayer, 0);
    if (AggiornaElencoLayer)
        AggiornaElencoLayer();
}

// The running command is cancelled before its state is overwritten. The vertex move branches off
// earlier and has its own start; a code not handled here changes nothing.
void ComandiElementi::Avvia(int codice, Bersaglio *b)
{
    if (!GestisceCodice(codice))
        return;
    if (codice == codice_comando::SpostaVertice)
        return avviaSpostaVertice(b);
    AnnullaComandoCorrente(ctx_, b);
    Cursore = 0;
    // With snapping on, search sizes 0, 1 and 2 give cursor slots 1, 2 and 3, and a larger size is
    // held at 3. With no snap mode the slot remains 0.
    if (ctx_.Osnap.Modi != 0)
        Cursore = 1 + std::clamp(ctx_.Osnap.DimensioneRicerca, 0, 2);
    const QString nome = QString::fromUtf8(nomeComandoElemento(codice));
    QString richiesta = QStringLiteral("Inserire il primo punto");
    if (codice == codice_comando::FinestraElemento)
        // The north-first prompt of the window has two blanks before the bracket.
        richiesta = ctx_.Impostazioni.AsseNordPrima != 0 ? QStringLiteral("Inserire il punto di inserimento ")
                                                         : QStringLiteral("Inserire il punto di inserimento");
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(nome) + QStringLiteral(": ") + AssegnaTesto(richiesta) + QLatin1Char(' ') +
                                  AssiCoordinate(ctx_));
    RigaComando.clear();
    ImpostaLayerTermodinamica();
    penna(b, kColoreBianco);
    DatiComando &c = stato();
    c.Codice = codice;
    c.Passo = 0;
    c.Elastico = false;
    // One undo number is taken per start, and the wall pieces made until the command ends carry
    // it, so a chain forms one undo group.
    ++ctx_.ContatoreUndo;
}

// False means that the running code belongs to another handler. True means that the click was
// taken, even if nothing came of it, as with the middle button.
bool ComandiElementi::PassoMouse(int x, int y, int pulsante, Bersaglio *b)
{
    const int codice = stato().Codice;
    if (!GestisceCodice(codice))
        return false;
    Rigenera = false;
    if (pulsante != 0 && pulsante != 1)
        return true;
    if (codiceMuro(codice))
        mouseMuro(x, y, pulsante, b);
    else if (codice == codice_comando::SpostaVertice)
        mouseSpostaVertice(x, y, pulsante, b);
    else
        mouseApertura(x, y, pulsante, b);
    return true;
}

bool ComandiElementi::PassoTastiera(int tasto, Bersaglio *b)
{
    const int codice = stato().Codice;
    if (!GestisceCodice(codice))
        return false;
    if (tasto != 13 && tasto != 27)
        return true;
    if (codiceMuro(codice))
        tastieraMuro(tasto, b);
    else if (codice == codice_comando::FinestraElemento || codice == codice_comando::PortaElemento)
        tastieraApertura(tasto, b);
    return true;
}

// The band is painted in inverting mode, so painting it again at the same place removes it.
// PuntoCursore must therefore hold exactly the end of the band now on the canvas, and changes
// between the two paintings.
bool ComandiElementi::Elastico(int x, int y, Bersaglio *b)
{
    DatiComando &c = stato();
    if (!GestisceCodice(c.Codice))
        return false;
    if (!codiceMuro(c.Codice) || c.Passo == 0)
        return true;
    penna(b, kColoreBianco);
    if (c.Elastico)
        elasticoMuro(b, c.PuntoCursore);
    c.Elastico = true;
    Punto3D p{ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), c.PuntoCursore.Quota};
    if (ctx_.Impostazioni.Orto && VincolaOrtogonale)
        VincolaOrtogonale(p.Est, p.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord);
    c.PuntoCursore = p;
    elasticoMuro(b, c.PuntoCursore);
    return true;
}

// The band from the last point to the point given, inverting and solid.
void ComandiElementi::elasticoMuro(Bersaglio *b, const Punto3D &a)
{
    if (!b)
        return;
    const Punto3D &u = stato().UltimoPunto;
    if (stato().Codice == codice_comando::Muro)
        DisegnaSimboloMuro(*b, PennaInverti, tipo_linea::Continua, ctx_.LayerCorrente, 0, kSpessoreMuro, a.Nord, a.Est,
                           u.Nord, u.Est);
    else
        DisegnaSimboloMuroFittizio(*b, PennaInverti, tipo_linea::Continua, ctx_.LayerCorrente, 0, a.Nord, a.Est, u.Nord,
                                   u.Est);
}

void ComandiElementi::primoPuntoMuro(const Punto3D &p, Bersaglio *b)
{
    DatiComando &c = stato();
    c.UltimoPunto = c.PuntoCursore = c.PrimoPunto = p;
    croce(b, p);
    RigaComando.clear();
    c.Passo = 1;
    // No band is on the canvas until the cursor moves.
    c.Elastico = false;
}

// A piece from the last point to the point: drawn and made; the rubber band is erased first.
void ComandiElementi::pezzoMuro(const Punto3D &p, Bersaglio *b)
{
    DatiComando &c = stato();
    // The old band is removed while UltimoPunto and PuntoCursore still describe it, before the
    // final piece is painted over the same area.
    if (c.Elastico) {
        penna(b, kColoreBianco);
        elasticoMuro(b, c.PuntoCursore);
    }
    croce(b, p);
    penna(b, ctx_.ColoreCorrente);
    const Punto3D u = c.UltimoPunto;
    const int tipo = ctx_.TipoLineaCorrente, layer = ctx_.LayerCorrente;
    const bool muro = c.Codice == codice_comando::Muro;
    // Without a target the picture is skipped, but the record below is made all the same, so a
    // headless run builds the same entities.
    if (b)
        DisegnaERegistra(*b, [&](Bersaglio &t) {
            if (muro)
                DisegnaSimboloMuro(t, PennaCopia, tipo, layer, 0, kSpessoreMuro, p.Nord, p.Est, u.Nord, u.Est);
            else
                DisegnaSimboloMuroFittizio(t, PennaCopia, tipo, layer, 0, p.Nord, p.Est, u.Nord, u.Est);
        });
    if (muro)
        CreaEntitaMuro(ctx_, layer, ctx_.ColoreCorrente, tipo, ctx_.ContatoreUndo, codice_comando::Muro, 0,
                       QLatin1Char(' '), 0, 0, kSpessoreMuro, p.Quota, p.Nord, p.Est, u.Quota, u.Nord, u.Est);
    else
        CreaEntitaMuroFittizio(ctx_, layer, ctx_.ColoreCorrente, tipo, ctx_.ContatoreUndo, codice_comando::MuroFittizio, 0,
                               QLatin1Char(' '), 0, 0, kSpessoreMuro, p.Quota, p.Nord, p.Est, u.Quota, u.Nord, u.Est);
    ++c.Passo;
    c.Elastico = false;
}

// A left click gives the first point or adds a piece, and the chain goes on until the right
// button. Pieces already made stay in the drawing.
void ComandiElementi::mouseMuro(int x, int y, int pulsante, Bersaglio *b)
{
    DatiComando &c = stato();
    if (pulsante == 1) {
        if (c.Passo > 0 && c.Elastico) {
            penna(b, kColoreBianco);
            elasticoMuro(b, c.PuntoCursore);
        }
        fine(true);
        return;
    }
    Punto3D p = puntoSchermo(x, y);
    if (c.Passo == 0) {
        snap(0, p);
        primoPuntoMuro(p, b);
        EcoPuntoMondo(ctx_, p);
        richiestaSecondo();
        return;
    }
    // The constraint comes before the snap, so a snap point that is found wins even when it lies
    // off the orthogonal direction.
    if (ctx_.Impostazioni.Orto && VincolaOrtogonale)
        VincolaOrtogonale(p.Est, p.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord);
    snap(c.Passo, p);
    const Punto3D u = c.UltimoPunto;
    pezzoMuro(p, b);
    if (c.Codice == codice_comando::Muro) {
        // The next piece starts a little back along this one, so that the pieces overlap at the corner.
        const double a = AngoloDirezione(u.Est, u.Nord, p.Est, p.Nord, ctx_.TolleranzaGeometrica);
        p.Est -= kArretramentoMuro * std::cos(a);
        p.Nord -= kArretramentoMuro * std::sin(a);
    }
    EcoPuntoMondo(ctx_, p);
    richiestaSecondo();
    penna(b, kColoreBianco);
    c.UltimoPunto = c.PuntoCursore = p;
}

// Typed points build the same chain as clicks, but without snap, orthogonal constraint or setback:
// the next piece starts exactly at the typed point. Text that is not a point leaves the step
// unchanged for another try.
void ComandiElementi::tastieraMuro(int tasto, Bersaglio *b)
{
    DatiComando &c = stato();
    if (tasto == 27) {
        if (c.Passo > 0 && c.Elastico) {
            penna(b, kColoreBianco);
            elasticoMuro(b, c.PuntoCursore);
        }
        fine(true);
        return;
    }
    Punto3D digitato;
    const auto p = PuntoDigitato(ctx_, RigaComando, &digitato);
    if (!p) {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QString::fromUtf8(kPuntoNonValido)));
        RigaComando.clear();
        return;
    }
    if (c.Passo == 0) {
        primoPuntoMuro(*p, b);
    } else {
        penna(b, kColoreBianco);
        pezzoMuro(*p, b);
        c.UltimoPunto = c.PuntoCursore = *p;
    }
    ScriviCoordinateMessaggio(ctx_, digitato.Est, digitato.Nord, digitato.Quota);
    richiestaSecondo();
}

// The opening (or pillar) centred on the point of the first unfrozen wall whose axis passes
// within 4 pixels; false when no wall is hit.
bool ComandiElementi::collocaApertura(Punto3D p, double semilarghezza, Bersaglio *b)
{
    MotoreOsnap osnap(ctx_);
    double e = p.Est, n = p.Nord, q = p.Quota, migliore = -1;
    if (osnap.CercaOsnapVicino(e, n, q, p.Est, p.Nord, osnap.Apertura(), migliore)) {
        // The height found by the snap is not taken over; the opening keeps that of the point
        // passed in.
        p.Est = e;
        p.Nord = n;
    }
    // A pick window shrunk to a point, whose reach of 4 pixels is turned into drawing units by the
    // view scale, so it feels the same at different zooms.
    const Finestra f{p.Est, p.Nord, p.Est, p.Nord, 4 * ctx_.Vista.ScalaVista};
    const InfoEntita *ospite = nullptr;
    // When several walls are within reach, the first in the list is taken, not the nearest.
    for (const auto &r : ctx_.ListaEntita)
        if (r->testata() && r->Entita == QChar(entita::Muro) && r->Congelato == 0 &&
            IntercettaSegmento(modo_intercetta::Punto, r->Est1, r->Nord1, r->Est2, r->Nord2, f)) {
            ospite = r.get();
            break;
        }
    if (!ospite)
        return false;
    // The ends lie on either side of the point along the wall. With the centre at (5, 2), a wall
    // running east and a half width of 0.55, they are (4.45, 2) and (5.55, 2).
    const double a = AngoloDirezione(ospite->Est1, ospite->Nord1, ospite->Est2, ospite->Nord2, ctx_.TolleranzaGeometrica);
    const double e1 = p.Est - semilarghezza * std::cos(a), n1 = p.Nord - semilarghezza * std::sin(a);
    const double e2 = p.Est + semilarghezza * std::cos(a), n2 = p.Nord + semilarghezza * std::sin(a);
    const double t = ospite->Val1;
    const int codice = stato().Codice;
    // For a pillar the 0 is a mere filler: neither its symbol nor its record receives a height.
    const double altezza = codice == codice_comando::FinestraElemento ? kAltezzaFinestra
                           : codice == codice_comando::PortaElemento  ? kAltezzaPorta
                                                                      : 0;
    penna(b, ctx_.ColoreCorrente);
    const int tipo = ctx_.TipoLineaCorrente, layer = ctx_.LayerCorrente;
    if (b)
        DisegnaERegistra(*b, [&](Bersaglio &tela) {
            if (codice == codice_comando::FinestraElemento)
                DisegnaSimboloFinestra(tela, PennaCopia, tipo, layer, 0, altezza, t, n2, e2, n1, e1);
            else if (codice == codice_comando::PortaElemento)
                DisegnaSimboloPorta(tela, PennaCopia, tipo, layer, 0, altezza, t, n2, e2, n1, e1);
            else
                DisegnaSimboloPilastro(tela, PennaCopia, tipo, layer, 0, t, n2, e2, n1, e1);
        });
    const int colore = ctx_.ColoreCorrente, gruppo = ctx_.ContatoreUndo;
    if (codice == codice_comando::FinestraElemento)
        CreaEntitaFinestra(ctx_, layer, colore, tipo, gruppo, codice, 0, QLatin1Char(' '), 0, 0, t, altezza, p.Quota, n2,
                           e2, p.Quota, n1, e1);
    else if (codice == codice_comando::PortaElemento)
        CreaEntitaPorta(ctx_, layer, colore, tipo, gruppo, codice, 0, QLatin1Char(' '), 0, 0, t, altezza, p.Quota, n2, e2,
                        p.Quota, n1, e1);
    else
        CreaEntitaPilastro(ctx_, layer, colore, tipo, gruppo, codice, 0, QLatin1Char(' '), 0, 0, t, p.Quota, n2, e2,
                           p.Quota, n1, e1);
    return true;
}

// A click that places the opening ends the command; one that hits no wall leaves it waiting for
// another click or the right button.
void ComandiElementi::mouseApertura(int x, int y, int pulsante, Bersaglio *b)
{
    if (pulsante == 1) {
        fine(true);
        return;
    }
    const double h = stato().Codice == codice_comando::PortaElemento ? kSemilarghezzaPortaCliccata : kSemilarghezza;
    if (collocaApertura(puntoSchermo(x, y), h, b))
        fine(false);
}

// Esc ends the command, while a placed opening does not. Openings typed one after another share
// the undo number taken at the start, and doors get the wider half width of 1.0.
void ComandiElementi::tastieraApertura(int tasto, Bersaglio *b)
{
    if (tasto == 27) {
        fine(true);
        return;
    }
    const auto p = PuntoDigitato(ctx_, RigaComando);
    if (!p)
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QString::fromUtf8(kPuntoNonValido)));
    else
        collocaApertura(*p, kSemilarghezza, b);
    // The command stays for a further point.
    RigaComando.clear();
}

}  // namespace cad
