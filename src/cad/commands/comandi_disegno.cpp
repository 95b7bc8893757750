// The conventions every drawing command follows: the entry, the dispatch by code, the clicked
// and typed points, the echo and prompts, the cross marks, the fast-regeneration double and the
// cancel.

#include "cad/commands/comandi_disegno.h"

#include "cad/commands/convenzioni_comandi.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"

#include <algorithm>

namespace cad {

using namespace codice_comando;

// Codes with click and key steps of their own. Tratteggio and PuntiSuVertici stay out because they
// work on a selection, so PassoMouse, PassoTastiera and Elastico answer false while one of them is
// running.
bool ComandiDisegno::GestisceCodice(int codice)
{
    switch (codice) {
    case Linea: case Punto: case Polilinea: case CerchioRaggio: case CerchioPunto: case CerchioTrePunti: case ArcoCentroRaggio:
    case ArcoCentroPunto: case ArcoTrePunti: case Testo: case Area: case Faccia3D: case codice_comando::Ellisse: return true;
    default: return false;
    }
}

QString ComandiDisegno::assi() const { return AssiCoordinate(ctx_); }

// Clears the command line after queuing the prompt, so the text typed for one step is not still
// there when the next one reads it.
void ComandiDisegno::richiesta(const QString &testo, bool conAssi)
{
    ctx_.Messaggi.AccodaMessaggio(QStringLiteral("- ") + AssegnaTesto(testo) + (conAssi ? QLatin1Char(' ') + assi() : QString()));
    RigaComando.clear();
}

// Unlike richiesta, leaves the command line alone: Avvia clears it once the code has proved valid.
void ComandiDisegno::primaRiga(const QString &nome, const QString &testo)
{
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(nome) + QStringLiteral(": ") + AssegnaTesto(testo) + QLatin1Char(' ') + assi());
}

bool ComandiDisegno::AvviaCodice(int codice)
{
    return GestisceCodice(codice) || codice == Tratteggio || codice == PuntiSuVertici;
}

bool ComandiDisegno::ChiudiSelezione(int codice, int selezionate, Bersaglio *b)
{
    // The command must still be the running one: a selection closed after another command has
    // taken over is refused here, before anything is written or changed.
    if (selezionate <= 0 || (codice != Tratteggio && codice != PuntiSuVertici) || stato().Codice != codice)
        return false;
    if (codice == Tratteggio) {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("TRATTEGGIO: %1 entità selezionate")).arg(selezionate));
        completaTratteggio(b);
    } else {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("PUNTI SU POLILINEA: %1 entità selezionate")).arg(selezionate));
        completaPuntiSuVertici(b);
    }
    Cursore = 1;
    return true;
}

// Order matters here: the old command is cancelled first, then the prompt is written, and only
// then is the shared state filled for the new one.
void ComandiDisegno::Avvia(int codice, Bersaglio *b)
{
    // The two selection commands branch off before the cancel, the state reset and the new undo
    // group below, so none of these is done for them here.
    if (codice == Tratteggio)
        return comandoTratteggio(b);
    if (codice == PuntiSuVertici)
        return comandoPuntiSuVertici(b);
    // Must come before the state is rewritten, since it acts on the command still recorded there.
    // It also runs for a code that the switch then turns away.
    AnnullaComandoCorrente(ctx_, b);
    Cursore = 0;
    // With some snap mode on, the slot follows the search size: 0, 1 and 2 give 1, 2 and 3, and a
    // size of 5 is clamped to 2 and gives 3. With none on, 0 keeps the cursor.
    if (ctx_.Osnap.Modi != 0)
        Cursore = 1 + std::clamp(ctx_.Osnap.DimensioneRicerca, 0, 2);
    switch (codice) {
    case Linea: primaRiga(QStringLiteral("LINEA"), QStringLiteral("Inserire il primo punto")); break;
    case Punto: primaRiga(QStringLiteral("PUNTO"), QStringLiteral("Inserire il punto")); break;
    case Polilinea: primaRiga(nomePolilinea(), QStringLiteral("Inserire il primo punto")); break;
    case CerchioRaggio:
    case CerchioPunto: primaRiga(QStringLiteral("CERCHIO"), QStringLiteral("Inserire il centro del cerchio")); break;
    case CerchioTrePunti: primaRiga(QStringLiteral("CERCHIO"), QStringLiteral("Inserire il primo punto")); break;
    case ArcoCentroRaggio:
    case ArcoCentroPunto: primaRiga(QStringLiteral("ARCO"), QStringLiteral("Inserire il centro dell'arco")); break;
    case ArcoTrePunti: primaRiga(QStringLiteral("ARCO"), QStringLiteral("Inserire il punto iniziale")); break;
    case Testo: primaRiga(QStringLiteral("TESTO"), QStringLiteral("Inserire il punto iniziale")); break;
    case codice_comando::Ellisse: primaRiga(QStringLiteral("ELLISSE"), QStringLiteral("Inserire il centro dell'ellisse")); break;
    case Area: primaRiga(QStringLiteral("AREA"), QStringLiteral("Inserire il primo punto")); break;
    case Faccia3D: primaRiga(QStringLiteral("FACCIA 3D"), QStringLiteral("Inserire il primo punto")); break;
    default: return;
    }
    RigaComando.clear();
    RigaSelezionata = false;
    if (b)
        ImpostaColoreDisegno(*b, kColoreBianco, ctx_.LayerCorrente);
    DatiComando &c = stato();
    c.Codice = codice;
    c.Passo = 0;
    c.Elastico = false;
    // A polyline starts with straight sides, whatever arc mode the last one ended in. Other codes
    // leave these fields as they are.
    if (codice == Polilinea) {
        ArcoElasticoAttivo = false;
        ModoArco = 0;
        DirezioneTangente = -1;
    }
    // Opens a fresh group, so what this command makes is undone apart from what came before.
    ++ctx_.ContatoreUndo;
}

// The answer says whether the running command is one of these, not whether the click did
// something: other buttons are swallowed with true.
bool ComandiDisegno::PassoMouse(int x, int y, int pulsante, Bersaglio *b)
{
    const int codice = stato().Codice;
    if (!GestisceCodice(codice))
        return false;
    if (pulsante != 0 && pulsante != 1)
        return true;
    // No default is needed after the check above. A code added to GestisceCodice needs a case here
    // and in PassoTastiera too, or its input is taken and silently dropped.
    switch (codice) {
    case Punto: mousePunto(x, y, pulsante, b); break;
    case Linea: case Polilinea: case Area: case Faccia3D: mousePolilinea(x, y, pulsante, b); break;
    case CerchioRaggio: case CerchioPunto: case CerchioTrePunti: mouseCerchio(x, y, pulsante, b); break;
    case ArcoCentroRaggio: case ArcoCentroPunto: case ArcoTrePunti: mouseArco(x, y, pulsante, b); break;
    case Testo: mouseTesto(x, y, pulsante, b); break;
    case codice_comando::Ellisse: mouseEllisse(x, y, pulsante, b); break;
    }
    return true;
}

bool ComandiDisegno::PassoTastiera(int tasto, Bersaglio *b)
{
    const int codice = stato().Codice;
    if (!GestisceCodice(codice))
        return false;
    // Other keys change nothing but still count as handled.
    if (tasto != 13 && tasto != 27)
        return true;
    switch (codice) {
    case Punto: tastieraPunto(tasto, b); break;
    case Linea: case Polilinea: case Area: case Faccia3D: tastieraPolilinea(tasto, b); break;
    case CerchioRaggio: case CerchioPunto: case CerchioTrePunti: tastieraCerchio(tasto, b); break;
    case ArcoCentroRaggio: case ArcoCentroPunto: case ArcoTrePunti: tastieraArco(tasto, b); break;
    case Testo: tastieraTesto(tasto, b); break;
    case codice_comando::Ellisse: tastieraEllisse(tasto, b); break;
    }
    return true;
}

bool ComandiDisegno::Elastico(int x, int y, Bersaglio *b)
{
    const int codice = stato().Codice;
    if (!GestisceCodice(codice))
        return false;
    switch (codice) {
    case Linea: case Polilinea: case Area: case Faccia3D: elasticoPolilinea(x, y, b); break;
    case CerchioRaggio: case CerchioPunto: case CerchioTrePunti: elasticoCerchio(x, y, b); break;
    case ArcoCentroRaggio: case ArcoCentroPunto: case ArcoTrePunti: elasticoArco(x, y, b); break;
    case codice_comando::Ellisse: elasticoEllisse(x, y, b); break;
    // Punto and Testo have no rubber band, yet the move is still reported as handled.
    default: break;
    }
    return true;
}

double ComandiDisegno::quotaPredefinita() const { return QuotaPredefinita(ctx_); }

// The ortho constraint moves the raw cursor point in place, and the object snap then works on the
// result, so the snap has the last word.
Punto3D ComandiDisegno::puntoCliccato(int x, int y, int passoSnap, bool orto, std::optional<double> quotaSenzaSnap)
{
    Punto3D p{ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), quotaPredefinita()};
    // At step 0 there is no earlier point to align with, so UltimoPunto is not used as a base.
    if (orto && stato().Passo > 0 && ctx_.Impostazioni.Orto && VincolaOrtogonale)
        VincolaOrtogonale(p.Est, p.Nord, stato().UltimoPunto.Est, stato().UltimoPunto.Nord);
    return AgganciaPuntoCliccato(ctx_, p, passoSnap, Osnap, quotaSenzaSnap);
}

std::optional<Punto3D> ComandiDisegno::puntoDigitato(const QString &testo, Punto3D *comeDigitato) const
{
    return PuntoDigitato(ctx_, testo, comeDigitato);
}

void ComandiDisegno::ecoMondo(const Punto3D &p) { EcoPuntoMondo(ctx_, p); }

void ComandiDisegno::ecoDigitato(const Punto3D &p) { ScriviCoordinateMessaggio(ctx_, p.Est, p.Nord, p.Quota); }

void ComandiDisegno::croce(Bersaglio *b, const Punto3D &p)
{
    if (b)
        DisegnaSimboloPunto(*b, PennaCopia, 2, 3, p.Est, p.Nord);
}

// Without a target the callback is not run at all, so it should only paint: a state change placed
// inside would be lost in headless use.
void ComandiDisegno::doppio(Bersaglio *b, const std::function<void(Bersaglio &)> &disegna)
{
    if (b)
        DisegnaERegistra(*b, disegna);
}

void ComandiDisegno::penna(Bersaglio *b, int colore)
{
    if (b)
        ImpostaColoreDisegno(*b, colore, ctx_.LayerCorrente);
}

// Besides cancelling, puts the command line and the cursor back to rest, so the step functions
// need not do it themselves.
void ComandiDisegno::annulla(Bersaglio *b, bool concluso)
{
    AnnullaComandoCorrente(ctx_, b, concluso);
    RigaComando.clear();
    RigaSelezionata = false;
    Cursore = 1;
}

// Leaves the command code and step untouched, so the same step waits for a new value.
void ComandiDisegno::rifiuta(const char *testo)
{
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QString::fromUtf8(testo)));
    RigaComando.clear();
    RigaSelezionata = false;
}

QString ComandiDisegno::testoLunghezza(double v) const { return TestoFisso(v, ctx_.Impostazioni.DecimaliCoordinate); }

QString ComandiDisegno::testoAngolo(double v) const { return TestoFisso(v, ctx_.Impostazioni.DecimaliAngoli); }

// Radians go first to the user's angle unit and then into the UCS. angoloDigitato undoes the two
// in reverse order with the opposite flags, so a change to one must be mirrored in the other.
double ComandiDisegno::angoloMostrato(double radianti) const
{
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    return TrasformaAngoloGonUcs(imp.Ucs, 0, ConvertiAngoloUtente(imp.Angoli, 1, radianti, ctx_.TolleranzaGeometrica));
}

std::optional<double> ComandiDisegno::angoloDigitato(const QString &testo) const
{
    const auto v = ConvertiReale(testo.trimmed());
    // An empty result marks text that is not a number, which keeps it distinct from a typed angle
    // of 0.
    if (!v)
        return std::nullopt;
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    return ConvertiAngoloUtente(imp.Angoli, 0, TrasformaAngoloGonUcs(imp.Ucs, 1, *v), ctx_.TolleranzaGeometrica);
}

}  // namespace cad
