// The circle commands: by centre and radius (4), by centre and a point (5), through three points
// (6). State, codes 4 and 5: UltimoPunto the centre, PuntoCursore the point on the circle (it
// follows the cursor). Code 6: PrimoPunto and UltimoPunto the first two points, PuntoCursore the
// third.

#include "cad/commands/comandi_disegno.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"

namespace cad {

using namespace codice_comando;

namespace {

// Drawn by inversion, so a second call with the same two points erases the circle. Each change of
// PuntoCursore during the rubber band therefore needs a call with the old value first.
void cerchioElastico(Bersaglio *b, const Punto3D &c, const Punto3D &p)
{
    if (b)
        DisegnaCerchio(*b, PennaInverti, tipo_linea::Continua, 0, c.Est, c.Nord, p.Est, p.Nord);
}

void treElastico(Bersaglio *b, const DatiComando &c)
{
    if (b)
        DisegnaCerchioTrePunti(*b, PennaInverti, tipo_linea::Continua, 0, c.PrimoPunto, c.UltimoPunto, c.PuntoCursore);
}

// Exact comparison in plan: points that differ only in height count as the same, and points a tiny
// distance apart do not.
bool stessoPiano(const Punto3D &a, const Punto3D &b) { return a.Est == b.Est && a.Nord == b.Nord; }

}  // namespace

void ComandiDisegno::centroCerchio(const Punto3D &p, bool digitato, Bersaglio *b)
{
    DatiComando &c = stato();
    // The centre goes into UltimoPunto, unlike the arc commands by centre, which keep it in
    // PrimoPunto. The cursor point starts on it, so the first rubber circle has radius zero.
    c.UltimoPunto = c.PuntoCursore = p;
    c.Passo = 1;
    c.Elastico = true;
    croce(b, p);
    if (digitato)
        ecoDigitato(digitato_);
    else
        ecoMondo(p);
    if (c.Codice == CerchioRaggio)
        richiesta(QStringLiteral("Inserire il raggio del cerchio"), false);
    else
        richiesta(QStringLiteral("Inserire un punto sulla circonferenza"));
}

// Expects the centre in UltimoPunto, the final point in PuntoCursore and the rubber circle already
// erased by the caller. The undo code is a parameter because the same command can file its circle
// under different codes.
void ComandiDisegno::creaCerchio(int codiceUndo, const QString &messaggio, Bersaglio *b)
{
    DatiComando &c = stato();
    const Punto3D p1 = c.UltimoPunto, p2 = c.PuntoCursore;
    croce(b, p2);
    penna(b, ctx_.ColoreCorrente);
    const int tipo = ctx_.TipoLineaCorrente, layer = ctx_.LayerCorrente;
    doppio(b, [&](Bersaglio &t) { DisegnaCerchio(t, PennaCopia, tipo, layer, p1.Est, p1.Nord, p2.Est, p2.Nord); });
    CreaEntitaCerchio(ctx_, layer, tipo, ctx_.ColoreCorrente, p1.Est, p1.Nord, p1.Quota, p2.Est, p2.Nord, p2.Quota, 0, 0,
                      QLatin1Char(' '), 0, codiceUndo, ctx_.ContatoreUndo);
    ctx_.Messaggi.ScriviMessaggio(messaggio);
    richiesta(QStringLiteral("Inserire il centro del cerchio"));
    penna(b, kColoreBianco);
    // Codice is left alone, so the command goes on with the centre of the next circle.
    c.Passo = 0;
    c.Elastico = false;
}

// A second or third point of code 6. `cliccato`: the stricter test of clicks (a third point
// sharing an east or a north value is refused).
void ComandiDisegno::puntoCerchioTre(const Punto3D &p, bool digitato, bool cliccato, Bersaglio *b)
{
    DatiComando &c = stato();
    auto eco = [&] {
        if (digitato)
            ecoDigitato(digitato_);
        else
            ecoMondo(p);
    };
    if (c.Passo == 0) {
        c.PrimoPunto = c.UltimoPunto = c.PuntoCursore = p;
        c.Passo = 1;
        c.Elastico = true;
        croce(b, p);
        eco();
        richiesta(QStringLiteral("Inserire il secondo punto"));
        return;
    }
    if (c.Passo == 1) {
        // Only the plan position matters here. A refusal returns before any field changes, so the
        // second point is asked for again.
        if (stessoPiano(p, c.PrimoPunto)) {
            rifiuta(kPuntoNonValido);
            return;
        }
        c.UltimoPunto = c.PuntoCursore = p;
        c.Passo = 2;
        c.Elastico = true;
        croce(b, p);
        eco();
        richiesta(QStringLiteral("Inserire il terzo punto"));
        return;
    }
    // These refer to the command state itself and are used until the entity is created, so
    // PrimoPunto and UltimoPunto must not be written before then.
    const Punto3D &p1 = c.PrimoPunto, &p2 = c.UltimoPunto;
    // With (0, 0) and (10, 4) as the first points, a click at (10, 8) is refused because it shares
    // the east value 10. The same point when typed passes this test, as it coincides with neither.
    const bool coincide = cliccato ? (p.Est == p1.Est || p.Nord == p1.Nord || p.Est == p2.Est || p.Nord == p2.Nord)
                                   : (stessoPiano(p, p1) || stessoPiano(p, p2));
    // Twice the signed area of the triangle, zero when the three points lie on one line and no
    // circle exists. For (0, 0), (10, 10) and (20, 20) it is 20 * 10 - 20 * 10 = 0. The comparison
    // is exact, so nearly aligned points pass.
    const double d = (p.Est - p1.Est) * (p2.Nord - p1.Nord) - (p.Nord - p1.Nord) * (p2.Est - p1.Est);
    // Refusing before the rubber circle is touched leaves it on the screen, still matching
    // PuntoCursore, and the step stays at 2.
    if (coincide || d == 0) {
        rifiuta(kPuntoNonValido);
        return;
    }
    penna(b, kColoreBianco);
    // Erases the circle through the old cursor point, which the next line overwrites.
    treElastico(b, c);
    c.PuntoCursore = p;
    croce(b, p);
    penna(b, ctx_.ColoreCorrente);
    const int tipo = ctx_.TipoLineaCorrente, layer = ctx_.LayerCorrente;
    doppio(b, [&](Bersaglio &t) { DisegnaCerchioTrePunti(t, PennaCopia, tipo, layer, p1, p2, p); });
    // Two of the points sharing one coordinate give no circle: the command simply goes on.
    CreaEntitaCerchioTrePunti(ctx_, layer, tipo, ctx_.ColoreCorrente, p1, p2, p, 0, 0, QLatin1Char(' '), 0,
                              CerchioTrePunti, ctx_.ContatoreUndo);
    eco();
    richiesta(QStringLiteral("Inserire il primo punto"));
    penna(b, kColoreBianco);
    c.Passo = 0;
    c.Elastico = false;
}

void ComandiDisegno::mouseCerchio(int x, int y, int pulsante, Bersaglio *b)
{
    DatiComando &c = stato();
    if (pulsante == 1) {
        annulla(b);
        return;
    }
    // Code 6 keeps its own steps and checks for all three points, so it branches off before the
    // centre logic below.
    if (c.Codice == CerchioTrePunti) {
        puntoCerchioTre(puntoCliccato(x, y, -1, false), false, true, b);
        return;
    }
    if (c.Passo == 0) {
        centroCerchio(puntoCliccato(x, y, -1, false), false, b);
        return;
    }
    penna(b, kColoreBianco);
    // Takes the rubber circle away while PuntoCursore still holds the point it was drawn with.
    cerchioElastico(b, c.UltimoPunto, c.PuntoCursore);
    c.PuntoCursore = puntoCliccato(x, y, -1, false, c.UltimoPunto.Quota);
    QString messaggio;
    if (c.Codice == CerchioRaggio) {
        // The radius as the user measures it.
        const ImpostazioniCAD &imp = ctx_.Impostazioni;
        const Punto3D &a = c.UltimoPunto, &p = c.PuntoCursore;
        // Both points are turned into user coordinates before measuring, so the length shown
        // follows the user's system, while the circle itself is built from the world points.
        messaggio = testoLunghezza(Distanza2D(
            TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, a.Est, a.Nord), TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, a.Est, a.Nord),
            TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, p.Est, p.Nord), TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, p.Est, p.Nord)));
    } else {
        const ImpostazioniCAD &imp = ctx_.Impostazioni;
        const Punto3D &p = c.PuntoCursore;
        // For the centre-and-point command the message is the clicked point in user coordinates,
        // not a radius.
        messaggio = TestoCoordinate(imp, TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, p.Est, p.Nord),
                                    TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, p.Est, p.Nord),
                                    TrasformaQuotaUcs(imp.Ucs, 0, p.Quota));
    }
    // A clicked circle opens its undo step under the centre-and-point code in both commands.
    creaCerchio(CerchioPunto, messaggio, b);
}

void ComandiDisegno::tastieraCerchio(int tasto, Bersaglio *b)
{
    DatiComando &c = stato();
    if (tasto == 27) {
        annulla(b);
        return;
    }
    const QString testo = RigaComando.trimmed();
    if (c.Codice == CerchioRaggio && c.Passo == 1) {
        // An unreadable radius returns before the rubber circle is erased, so the display and the
        // step stay consistent for another try.
        const auto r = ConvertiReale(testo);
        if (!r) {
            rifiuta("Raggio non valido - Reinserirlo");
            return;
        }
        penna(b, kColoreBianco);
        cerchioElastico(b, c.UltimoPunto, c.PuntoCursore);
        const Punto3D &a = c.UltimoPunto;
        // The typed radius is in user units and is scaled to world units, then laid off due east
        // to obtain a point on the circle. If 10 scales to 20, the centre (100, 50) gives (120,
        // 50). Writing PuntoCursore does not disturb a, which refers to UltimoPunto.
        c.PuntoCursore = {a.Est + ScalaEstUcs(ctx_.Impostazioni.Ucs, 1, *r), a.Nord, a.Quota};
        creaCerchio(CerchioRaggio, testoLunghezza(Distanza2D(a.Est, a.Nord, c.PuntoCursore.Est, c.PuntoCursore.Nord)), b);
        return;
    }
    Punto3D tal;
    const auto p = puntoDigitato(testo, &tal);
    if (!p) {
        rifiuta(kPuntoNonValido);
        return;
    }
    // Stored before the branches because the echo of a typed centre or of a typed point of code 6
    // reads it.
    digitato_ = tal;
    if (c.Codice == CerchioTrePunti) {
        puntoCerchioTre(*p, true, false, b);
        return;
    }
    if (c.Passo == 0) {
        centroCerchio(*p, true, b);
        return;
    }
    // Only code 5 at step 1 gets here: a typed radius and the other steps have returned above. The
    // message uses the point as typed, the circle its world position.
    penna(b, kColoreBianco);
    cerchioElastico(b, c.UltimoPunto, c.PuntoCursore);
    c.PuntoCursore = *p;
    creaCerchio(CerchioPunto, TestoCoordinate(ctx_.Impostazioni, tal.Est, tal.Nord, tal.Quota), b);
}

void ComandiDisegno::elasticoCerchio(int x, int y, Bersaglio *b)
{
    DatiComando &c = stato();
    const bool tre = c.Codice == CerchioTrePunti;
    // Three points define the circle of code 6, so its rubber band waits until two are fixed; the
    // other codes need only the centre.
    if (c.Passo != (tre ? 2 : 1))
        return;
    penna(b, kColoreBianco);
    auto figura = [&] {
        if (tre)
            treElastico(b, c);
        else
            cerchioElastico(b, c.UltimoPunto, c.PuntoCursore);
    };
    // Old figure off, point moved, new figure on. The order matters because figura reads
    // PuntoCursore at the moment it is called.
    if (c.Elastico)
        figura();
    c.Elastico = true;
    c.PuntoCursore = {ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), c.PuntoCursore.Quota};
    figura();
}

}  // namespace cad
