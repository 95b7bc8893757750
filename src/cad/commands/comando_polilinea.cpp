// The line command (a chain of lines) and the polyline command (one entity per chain, straight
// or tangent-arc sides, "C" closes). State: UltimoPunto the last accepted point, PuntoCursore
// the point being placed, PrimoPunto the first point of the chain.

#include "cad/commands/comandi_disegno.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/arco.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/tratteggio.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"

#include <array>

namespace cad {

using namespace codice_comando;

// ElementoTracciato is the index into this table, and portaOFinestra relies on positions 4 and 5
// being the door and the window. Inserting or reordering names means changing that test too.
const std::array<const char *, 7> NomiElementiTracciati = {"MURO ESTERNO",
                                                           "MURO VERSO AMBIENTI NON RISCALDATI",
                                                           "MURO PARETE INTERNA",
                                                           "MURO DIVISORIO VERSO ALTRA ZONA RISCALDATA",
                                                           "PORTA",
                                                           "FINESTRA",
                                                           "VANO"};

namespace {

// Every code other than Area answers the face letter, so callers check first that the command is
// an area or a face.
QChar letteraContorno(int codice) { return QChar(codice == Area ? entita::Area : entita::Faccia3D); }

bool portaOFinestra(int elemento) { return elemento == 4 || elemento == 5; }

void lineaElastica(Bersaglio *b, const Punto3D &da, const Punto3D &a, int layer)
{
    // Drawn with the inverting pen: the same two points a second time erase the line, which is how
    // the callers remove it.
    if (b)
        DisegnaSegmento(*b, PennaInverti, tipo_linea::Continua, layer, 0, a.Est, a.Nord, da.Est, da.Nord);
}

// The tangent arc drawn counter-clockwise: from the start when the bulge is positive.
void arcoTangente(Bersaglio &b, int modo, int tipoLinea, int layer, const ArcoTangente &a, const Punto3D &p1,
                  const Punto3D &p2)
{
    // A negative bulge turns clockwise, so its ends are exchanged. Leaving (0,0) eastwards for
    // (1,1) turns left about (0,1) and is drawn from p1 to p2; for (1,-1) it turns right about
    // (0,-1) and is drawn from p2 to p1.
    const Punto3D &da = a.Bulge > 0 ? p1 : p2, &verso = a.Bulge > 0 ? p2 : p1;
    DisegnaArco(b, modo, tipoLinea, layer, a.CentroEst, a.CentroNord, a.Raggio, a.Raggio, 0, da.Est, da.Nord, verso.Est,
                verso.Nord);
}

}  // namespace

QString ComandiDisegno::nomePolilinea() const
{
    // An index outside the table, such as the -1 of a free polyline, falls through to the general
    // name.
    if (ElementoTracciato >= 0 && ElementoTracciato < int(NomiElementiTracciati.size()))
        return QString::fromUtf8(NomiElementiTracciati[std::size_t(ElementoTracciato)]);
    return QStringLiteral("POLILINEA");
}

void ComandiDisegno::suggerimento()
{
    if (stato().Codice == Polilinea && ElementoTracciato == -1)
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(
            QStringLiteral("  oppure digitare:  \"A\"=Arco(Auto)\\\"AD\"=Direzione arco\\\"L\"=Linea\\\"C\"=Chiude")));
}

// Common start for clicked and typed points. An area, a face or a polyline gets its head entity
// here, before any side exists; the line command creates nothing until its second point, since
// each of its sides is an entity of its own.
void ComandiDisegno::primoPuntoPolilinea(const Punto3D &p, Bersaglio *b)
{
    DatiComando &c = stato();
    // PrimoPunto stays fixed from here on, because closing a polyline or a face needs it again.
    c.UltimoPunto = c.PuntoCursore = c.PrimoPunto = p;
    croce(b, p);
    richiesta(QStringLiteral("Inserire il secondo punto"));
    suggerimento();
    RigaComando.clear();
    if (c.Codice == Area || c.Codice == Faccia3D) {
        const ParametriUcs &u = ctx_.Impostazioni.Ucs;
        // The rotation given to the new entity follows the user system while that is active, and
        // is 0 otherwise.
        const double rotazione =
            u.Attivo ? ConvertiAngoloUtente(ctx_.Impostazioni.Angoli, 0, u.Rotazione, ctx_.TolleranzaGeometrica) : 0;
        CreaEntitaGenerica(ctx_, letteraContorno(c.Codice), ctx_.LayerCorrente, ctx_.ColoreCorrente, ctx_.ColoreCorrente,
                           ctx_.TipoLineaCorrente, ctx_.TratteggioCorrente, ctx_.Impostazioni.ScalaTratteggio, rotazione,
                           0, 0, 0, 0, QLatin1Char(' '), 0, ctx_.ContatoreUndo);
    }
    if (c.Codice == Polilinea) {
        // The head too carries the command's group: undone, the polyline goes whole.
        CreaTestataPolilinea(ctx_, 0, 0, QLatin1Char(' '), 0, ctx_.ContatoreUndo);
        CreaVerticePolilinea(ctx_, ctx_.LayerCorrente, ctx_.TipoLineaCorrente, ctx_.ColoreCorrente, p.Est, p.Nord, p.Quota,
                             0, 0, 0, int(ctx_.ListaEntita.size()), QLatin1Char(' '), 0, Polilinea, ctx_.ContatoreUndo);
    }
    // Passo counts the accepted points of the chain: 1 here, 2 after the first side, and so on.
    // chiudiFaccia and verticeTracciato depend on this count.
    c.Passo = 1;
    c.Elastico = true;
    if (ElementoTracciato != -1)
        aggiornaTracciamento();
}

void ComandiDisegno::aggiornaTracciamento()
{
    if (AggiornaTracciamento)
        AggiornaTracciamento();
}

// Answers true when the new point completes a traced element. Callers raise Passo first and move
// UltimoPunto afterwards, so p1 is the start of the side and PuntoCursore its end.
bool ComandiDisegno::verticeTracciato(const Punto3D &p1)
{
    DatiComando &c = stato();
    if (c.Codice != Polilinea || ElementoTracciato < 0)
        return false;
    // Runs for each side of a traced element, also for walls that go on, hence before the test for
    // completion.
    if (ScriviAttributiUltimoLato)
        ScriviAttributiUltimoLato();
    // Doors and windows are finished by their second point, when Passo is 2; the other elements
    // keep taking points.
    if (!portaOFinestra(ElementoTracciato) || c.Passo <= 1)
        return false;
    const double l = Distanza2D(p1.Est, p1.Nord, c.PuntoCursore.Est, c.PuntoCursore.Nord);
    // The fixed width pads the number on the left and trimmed() removes the padding: from (0,0) to
    // (3,4) the text is "5.000".
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Entità %1 inserita. Lunghezza %2 m."))
                                      .arg(nomePolilinea(), QString::asprintf("%13.3f", l).trimmed()));
    return true;
}

// Steps 4 to 6 of a new point: the mark, the side painted and the entity extended.
void ComandiDisegno::latoPolilinea(Bersaglio *b)
{
    // Works from UltimoPunto to PuntoCursore and moves neither, nor does it change Passo. The
    // callers advance them afterwards, because closing a face and measuring a door still need the
    // old values.
    DatiComando &c = stato();
    const Punto3D p1 = c.UltimoPunto, p2 = c.PuntoCursore;
    croce(b, p2);
    const bool contorno = c.Codice == Area || c.Codice == Faccia3D;
    // The sides of an area or face take colour and layer from their head, not from the current
    // settings; the index is checked before it is used.
    const int testa = ctx_.IndiceUltimaTestata;
    if (contorno && b && testa >= 0 && testa < int(ctx_.ListaEntita.size()))
        ImpostaColoreDisegno(*b, int(ctx_.ListaEntita[testa]->Colore), int(ctx_.ListaEntita[testa]->Layer));
    else
        penna(b, ctx_.ColoreCorrente);
    // ModoArco is 0 for straight sides, 1 for tangent arcs and 2 while a direction is awaited, so
    // mode 2 paints a straight side here.
    const bool arco = c.Codice == Polilinea && ModoArco == 1;
    ArcoTangente a;
    // A negative DirezioneTangente means that no direction is known yet; the arc then starts with
    // direction 0.
    if (arco)
        a = ArcoTangenteDaDuePunti(DirezioneTangente < 0 ? 0 : DirezioneTangente, p1.Est, p1.Nord, p2.Est, p2.Nord,
                                   ctx_.Impostazioni.DivisionBy0, ctx_.TolleranzaGeometrica);
    const int tipo = ctx_.TipoLineaCorrente, layer = ctx_.LayerCorrente;
    doppio(b, [&](Bersaglio &t) {
        if (arco)
            arcoTangente(t, PennaCopia, tipo, layer, a, p1, p2);
        else
            DisegnaSegmento(t, PennaCopia, tipo, layer, 0, p2.Est, p2.Nord, p1.Est, p1.Nord);
    });
    if (contorno) {
        // Areas and faces store a record with both ends for each side, so a shared corner appears
        // in two records.
        CreaRecordSecondario(ctx_, letteraContorno(c.Codice), QLatin1Char(' '), 0, p1.Est, p1.Nord, p1.Quota, p2.Est,
                             p2.Nord, p2.Quota, c.Codice, ctx_.ContatoreUndo);
        return;
    }
    if (c.Codice == Linea) {
        CreaEntitaLinea(ctx_, layer, ctx_.ColoreCorrente, tipo, p1.Est, p1.Nord, p1.Quota, p2.Est, p2.Nord, p2.Quota, 0, 0,
                        QLatin1Char(' '), 0, Linea, ctx_.ContatoreUndo);
        return;
    }
    // The last entity is still the starting vertex at this point. The bulge has to be written
    // before CreaVerticePolilinea below appends the next vertex, or it would land on the wrong end
    // of the side.
    if (arco) {
        // The bulge belongs to the vertex where the side starts.
        ctx_.ListaEntita.back()->Val1 = a.Bulge;
        DirezioneTangente = a.DirezioneFinale;
    } else {
        // Straight sides update the direction too, so an arc begun after typing "A" leaves tangent
        // to the line before it.
        DirezioneTangente = AngoloDirezione(p1.Est, p1.Nord, p2.Est, p2.Nord, ctx_.TolleranzaGeometrica);
    }
    // The new vertex starts with bulge 0 and keeps it unless the side leaving it turns out to be
    // an arc.
    CreaVerticePolilinea(ctx_, layer, tipo, ctx_.ColoreCorrente, p2.Est, p2.Nord, p2.Quota, 0, 0, 0,
                         int(ctx_.ListaEntita.size()), QLatin1Char(' '), 0, Polilinea, ctx_.ContatoreUndo);
}

void ComandiDisegno::mousePolilinea(int x, int y, int pulsante, Bersaglio *b)
{
    DatiComando &c = stato();
    if (pulsante == 1) {
        annullaPolilinea(b, true);
        return;
    }
    if (c.Passo == 0) {
        const Punto3D p = puntoCliccato(x, y, c.Passo, false);
        ecoMondo(p);
        primoPuntoPolilinea(p, b);
        return;
    }
    penna(b, kColoreBianco);
    // The old rubber line, and the arc if one is shown, are inverted away while PuntoCursore still
    // holds the position they were drawn to.
    lineaElastica(b, c.UltimoPunto, c.PuntoCursore, ctx_.LayerCorrente);
    if (ArcoElasticoAttivo) {
        arcoElastico(b);
        ArcoElasticoAttivo = false;
    }
    c.PuntoCursore = puntoCliccato(x, y, c.Passo, true);
    // While a direction is awaited the click adds no vertex; it only sets the tangent. From (0,0)
    // a click at (0,5) makes the next arc leave northwards, still from (0,0). The rubber line is
    // drawn again so the next move has one to erase.
    if (c.Codice == Polilinea && ModoArco == 2) {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Direzione inserita")));
        DirezioneTangente = AngoloDirezione(c.UltimoPunto.Est, c.UltimoPunto.Nord, c.PuntoCursore.Est,
                                            c.PuntoCursore.Nord, ctx_.TolleranzaGeometrica);
        ModoArco = 1;
        RigaComando.clear();
        lineaElastica(b, c.UltimoPunto, c.PuntoCursore, ctx_.LayerCorrente);
        return;
    }
    const Punto3D p1 = c.UltimoPunto;
    latoPolilinea(b);
    // Tested before Passo goes up, since the closing test counts the points accepted before this
    // one.
    if (chiudiFaccia(false, b))
        return;
    ++c.Passo;
    c.Elastico = true;
    ecoMondo(c.PuntoCursore);
    const bool fineElemento = verticeTracciato(p1);
    // A finished door or window gets no new prompt, which leaves its length message as the last
    // one written.
    if (!fineElemento) {
        richiesta(QStringLiteral("Inserire il secondo punto"));
        suggerimento();
    }
    RigaComando.clear();
    penna(b, kColoreBianco);
    // Moved only now: the side, the face test and the length above all needed the previous point.
    c.UltimoPunto = c.PuntoCursore;
    concludiElementoTracciato(fineElemento);
}

void ComandiDisegno::concludiElementoTracciato(bool fineElemento)
{
    DatiComando &c = stato();
    if (fineElemento) {
        // A finished door or window takes no further vertices, so the extents of its polyline are
        // brought up to date here.
        AggiornaEstensionePolilinea(ctx_, ctx_.IndiceUltimaTestata, ctx_.ContatoreEntita, QChar(entita::Polilinea),
                                    ctx_.ListaEntita);
        ElementoTracciato = -1;
        c.Codice = 0;
        c.Passo = 0;
        c.Elastico = false;
        Cursore = 1;
    }
    // ElementoTracciato is already -1 for a finished element, so fineElemento is tested as well;
    // otherwise the end would go unreported.
    if (fineElemento || ElementoTracciato != -1)
        aggiornaTracciamento();
}

void ComandiDisegno::tastieraPolilinea(int tasto, Bersaglio *b)
{
    DatiComando &c = stato();
    const QString testo = RigaComando.trimmed();
    // Esc, or Enter on an empty line once points are given, ends the command with what it has
    // made: the polyline of the points given, the lines drawn, the area or face closed.
    if (tasto == 27 || (testo.isEmpty() && c.Passo > 0)) {
        annullaPolilinea(b, true);
        return;
    }
    if (c.Passo == 0) {
        Punto3D tal;
        const auto p = puntoDigitato(testo, &tal);
        if (!p) {
            rifiuta(kPuntoNonValido);
            return;
        }
        // The typed form is kept beside the converted point, because the echo shows what was typed
        // while the entities use *p.
        digitato_ = primoDigitato_ = tal;
        ecoDigitato(tal);
        primoPuntoPolilinea(*p, b);
        return;
    }
    // The option letters are compared before the text is read as a point, in either case: "ad"
    // works like "AD". For the other commands the same text goes straight to the point reading.
    const QString opzione = testo.toUpper();
    if (c.Codice == Polilinea) {
        if (opzione == QLatin1String("AD")) {
            if (ArcoElasticoAttivo) {
                arcoElastico(b);
                ArcoElasticoAttivo = false;
            }
            ModoArco = 2;
            ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Specificare la direzione per l'arco di polilinea")));
            RigaComando.clear();
            return;
        }
        if (opzione == QLatin1String("A")) {
            c.Elastico = true;
            ArcoElasticoAttivo = false;
            ModoArco = 1;
            ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Polilinea in arco automatico")));
            RigaComando.clear();
            return;
        }
        if (opzione == QLatin1String("L")) {
            // Mouse moves in straight mode no longer touch the arc preview, so one still on the
            // screen has to be erased here.
            if (ArcoElasticoAttivo) {
                arcoElastico(b);
                ArcoElasticoAttivo = false;
            }
            ModoArco = 0;
            ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Polilinea in linea")));
            RigaComando.clear();
            return;
        }
        if (opzione == QLatin1String("C")) {
            chiudiPolilinea(b);
            return;
        }
    }
    Punto3D tal;
    const auto p = puntoDigitato(testo, &tal);
    // Refused before anything is erased or changed, so the rubber line stays and the same point
    // can be typed again.
    if (!p) {
        rifiuta(kPuntoNonValido);
        return;
    }
    penna(b, kColoreBianco);
    lineaElastica(b, c.UltimoPunto, c.PuntoCursore, ctx_.LayerCorrente);
    if (ArcoElasticoAttivo) {
        arcoElastico(b);
        ArcoElasticoAttivo = false;
    }
    digitatoPrecedente_ = digitato_;
    digitato_ = tal;
    c.PuntoCursore = *p;
    // A direction still awaited makes a straight side and stays awaited.
    const int modo = ModoArco;
    if (ModoArco == 2)
        ModoArco = 0;
    latoPolilinea(b);
    ModoArco = modo;
    if (chiudiFaccia(true, b))
        return;
    // latoPolilinea leaves UltimoPunto alone, so this is still the start of the side just made.
    const Punto3D p1 = c.UltimoPunto;
    ++c.Passo;
    c.Elastico = true;
    ecoDigitato(tal);
    // A typed point of a traced element is one of its vertices as a clicked one is.
    const bool fineElemento = verticeTracciato(p1);
    c.UltimoPunto = c.PuntoCursore;
    if (!fineElemento) {
        richiesta(QStringLiteral("Inserire il secondo punto"));
        suggerimento();
    }
    RigaComando.clear();
    concludiElementoTracciato(fineElemento);
}

// The fourth point of a 3D face closes it and ends the command.
bool ComandiDisegno::chiudiFaccia(bool digitato, Bersaglio *b)
{
    DatiComando &c = stato();
    // Three points accepted and the fourth in PuntoCursore. For A, B, C, D the caller has just
    // made side C-D, and the record below adds D-A.
    if (c.Codice != Faccia3D || c.Passo != 3)
        return false;
    const Punto3D p2 = c.PuntoCursore, p3 = c.PrimoPunto;
    if (digitato)
        ecoDigitato(digitato_);
    else
        ecoMondo(p2);
    CreaRecordSecondario(ctx_, QChar(entita::Faccia3D), QLatin1Char(' '), 0, p2.Est, p2.Nord, p2.Quota, p3.Est, p3.Nord,
                         p3.Quota, Faccia3D, ctx_.ContatoreUndo);
    const int testa = ctx_.IndiceUltimaTestata;
    if (b && testa >= 0 && testa < int(ctx_.ListaEntita.size())) {
        const InfoEntita &h = *ctx_.ListaEntita[testa];
        ImpostaColoreDisegno(*b, int(h.Colore), int(h.Layer));
        const int tipo = ctx_.TipoLineaCorrente, layer = ctx_.LayerCorrente;
        doppio(b, [&](Bersaglio &t) { DisegnaSegmento(t, PennaCopia, tipo, layer, 0, p3.Est, p3.Nord, p2.Est, p2.Nord); });
        // In the head of a face TipoLinea is compared with the hatch constant and Ang2 serves as
        // the hatch colour, while Colore paints the sides.
        if (h.TipoLinea != kNessunTratteggio) {
            ImpostaColoreDisegno(*b, int(h.Ang2), int(h.Layer));
            doppio(b, [&](Bersaglio &t) { CalcolaTratteggio(t, testa, false, QChar(entita::Faccia3D), ctx_.ListaEntita); });
        }
    }
    // Kept apart from the drawing block, so the extents are updated also when there is no target
    // to paint on.
    if (testa >= 0 && testa < int(ctx_.ListaEntita.size()))
        AggiornaEstensionePolilinea(ctx_, testa, ctx_.ContatoreEntita, QChar(entita::Faccia3D), ctx_.ListaEntita);
    c.Codice = 0;
    c.Passo = 0;
    c.Elastico = false;
    Cursore = 1;
    RigaComando.clear();
    return true;
}

void ComandiDisegno::chiudiPolilinea(Bersaglio *b)
{
    DatiComando &c = stato();
    penna(b, kColoreBianco);
    lineaElastica(b, c.UltimoPunto, c.PuntoCursore, ctx_.LayerCorrente);
    if (ArcoElasticoAttivo) {
        arcoElastico(b);
        ArcoElasticoAttivo = false;
    }
    const int testa = ctx_.IndiceUltimaTestata;
    // Val1 of the head is set to 1 when the chain is closed with "C"; on a vertex the same field
    // holds the bulge.
    if (testa >= 0 && testa < int(ctx_.ListaEntita.size()))
        ctx_.ListaEntita[testa]->Val1 = 1;
    // Putting the cursor on the first point lets latoPolilinea make the closing side like any
    // other. It also appends a vertex there, so a triangle closed with "C" holds four vertices,
    // the last on the first.
    c.PuntoCursore = c.PrimoPunto;
    const int modo = ModoArco;
    if (ModoArco == 2)
        ModoArco = 0;
    latoPolilinea(b);
    ModoArco = modo;
    c.UltimoPunto = c.PuntoCursore;
    ecoMondo(c.PrimoPunto);
    richiesta(QStringLiteral("Inserire il primo punto"));
    // Codice stays as it is, so the next point starts a new polyline with a head of its own.
    c.Passo = 0;
    c.Elastico = false;
    RigaComando.clear();
}

void ComandiDisegno::annullaPolilinea(Bersaglio *b, bool concluso)
{
    // The arc preview is removed before the shared cancel, while the points it was drawn with are
    // still in the state.
    if (ArcoElasticoAttivo) {
        penna(b, kColoreBianco);
        arcoElastico(b);
        ArcoElasticoAttivo = false;
    }
    // The shared cancel erases the rubber line and removes or completes the polyline.
    annulla(b, concluso);
    if (ElementoTracciato != -1) {
        ElementoTracciato = -1;
        aggiornaTracciamento();
    }
}

void ComandiDisegno::elasticoPolilinea(int x, int y, Bersaglio *b)
{
    DatiComando &c = stato();
    if (c.Passo == 0)
        return;
    Punto3D cursore{ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), c.PuntoCursore.Quota};
    // The constraint is relative to the last accepted point and comes before any drawing, so line
    // and arc preview both follow the constrained position.
    if (ctx_.Impostazioni.Orto && VincolaOrtogonale)
        VincolaOrtogonale(cursore.Est, cursore.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord);
    penna(b, kColoreBianco);
    if (c.Codice == Polilinea && ModoArco == 1) {
        if (ArcoElasticoAttivo)
            arcoElastico(b);
        ArcoElasticoAttivo = true;
        // The new arc needs the new cursor position, but the rubber line on the screen still ends
        // at the old one. The old point is therefore put back until that line has been erased
        // below.
        const Punto3D salvato = c.PuntoCursore;
        c.PuntoCursore = cursore;
        arcoElastico(b);
        c.PuntoCursore = salvato;
    }
    if (c.Elastico)
        lineaElastica(b, c.UltimoPunto, c.PuntoCursore, ctx_.LayerCorrente);
    c.Elastico = true;
    c.PuntoCursore = cursore;
    lineaElastica(b, c.UltimoPunto, c.PuntoCursore, ctx_.LayerCorrente);
}

// Draws the preview arc, or erases it when repeated with unchanged points. It may also fix
// DirezioneTangente, which the next side then uses.
void ComandiDisegno::arcoElastico(Bersaglio *b)
{
    DatiComando &c = stato();
    if (DirezioneTangente < 0) {
        // A first side drawn as an arc leaves towards the previous vertex's direction (east at the start).
        Punto3D prima = c.UltimoPunto;
        const int n = int(ctx_.ListaEntita.size());
        // From the second point on, the last two entities are vertices and the one before last
        // gives the incoming direction. At step 1 that place holds the head, so prima stays equal
        // to UltimoPunto.
        if (c.Passo > 1 && n >= 2)
            prima = {ctx_.ListaEntita[n - 2]->Est1, ctx_.ListaEntita[n - 2]->Nord1, 0};
        DirezioneTangente =
            AngoloDirezione(prima.Est, prima.Nord, c.UltimoPunto.Est, c.UltimoPunto.Nord, ctx_.TolleranzaGeometrica);
    }
    // Checked only after the direction is settled, so DirezioneTangente is set even without a
    // target to draw on.
    if (!b)
        return;
    // Uses the same calculation and tolerances as latoPolilinea, so the preview matches the side a
    // click at that position would make.
    const ArcoTangente a = ArcoTangenteDaDuePunti(DirezioneTangente, c.UltimoPunto.Est, c.UltimoPunto.Nord,
                                                  c.PuntoCursore.Est, c.PuntoCursore.Nord, ctx_.Impostazioni.DivisionBy0,
                                                  ctx_.TolleranzaGeometrica);
    arcoTangente(*b, PennaInverti, tipo_linea::DaLayer, ctx_.LayerCorrente, a, c.UltimoPunto, c.PuntoCursore);
}

}  // namespace cad
