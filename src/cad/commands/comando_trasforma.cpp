// The point steps of move, copy, rotate and scale (a reference point, then a second point, an
// angle or a factor) and those of divide (the entity, then the number of parts).

#include "cad/commands/comandi_modifica.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/selection/selezione.h"

#include <algorithm>

namespace cad {

using namespace codice_modifica;

namespace {

constexpr int kCursoreFineTrasforma = 1;

const char *nomeTrasforma(int codice)
{
    switch (codice) {
    case Sposta: return "SPOSTA";
    case Duplica: return "DUPLICA";
    case Scala: return "SCALA";
    default: return "RUOTA";
    }
}

// A user angle in radians: the unit's factor, the sign of the sense (zero direction not added).
double rotazioneUtente(const UnitaAngoli &u, double valore) { return valore * u.Fattore * (u.Senso == 1 ? -1 : 1); }

}  // namespace

int ComandiModifica::sceltaTrasforma(int codice, Bersaglio *b)
{
    scrivi(QStringLiteral("%1: %2 entità selezionate").arg(QLatin1String(nomeTrasforma(codice))).arg(ctx_.ContatoreSelezione));
    scrivi(QStringLiteral("Inserire il punto di riferimento ") + AssiCoordinate(ctx_));
    DatiComando &c = stato();
    c.Codice = codice;
    c.Passo = 0;
    c.Elastico = false;
    if (b)
        ImpostaColoreDisegno(*b, kColoreBianco, ctx_.LayerCorrente);
    return cursoreSnap();
}

void ComandiModifica::elasticoTrasforma(Bersaglio *b)
{
    if (b)
        ElasticoLineaComando(*b);
}

void ComandiModifica::primoPuntoTrasforma(const Punto3D &p, const Punto3D &eco, Bersaglio *b)
{
    DatiComando &c = stato();
    c.PrimoPunto = p;
    c.PuntoCursore = p;
    if (b)
        DisegnaSimboloPunto(*b, PennaCopia, 2, 3, p.Est, p.Nord);
    ScriviCoordinateMessaggio(ctx_, eco.Est, eco.Nord, eco.Quota);
    accoda(c.Codice == Ruota   ? QStringLiteral("- Inserire l'angolo")
           : c.Codice == Scala ? QStringLiteral("- Inserire il fattore di scala")
                               : QStringLiteral("- Inserire il secondo punto"));
    c.Passo = 1;
    c.Elastico = false;
}

int ComandiModifica::eseguiTrasforma(double valore, Bersaglio *b)
{
    DatiComando &c = stato();
    if (b)
        DisegnaSimboloPunto(*b, PennaCopia, 2, 3, c.PuntoCursore.Est, c.PuntoCursore.Nord);
    const int gruppo = ++ctx_.ContatoreUndo;
    switch (c.Codice) {
    case Sposta:
        SpostaEntitaSelezionate(ctx_, Sposta, gruppo, c.PrimoPunto, c.PuntoCursore);
        // The background tools moved the background's entities: they go back unselected.
        if (StatoSfondo == 10) {
            DeselezionaTutto(ctx_, false);
            StatoSfondo = 1;
        }
        break;
    case Duplica: DuplicaEntitaSelezionate(ctx_, Duplica, gruppo, c.PrimoPunto, c.PuntoCursore); break;
    case Scala: ScalaEntitaSelezionate(ctx_, Scala, gruppo, c.PrimoPunto, valore); break;
    default: RuotaEntitaSelezionate(ctx_, Ruota, gruppo, c.PrimoPunto, valore); break;
    }
    rigenera(b);
    fine();
    return kCursoreFineTrasforma;
}

int ComandiModifica::mouseTrasforma(int x, int y, int pulsante, Bersaglio *b)
{
    DatiComando &c = stato();
    if (pulsante == 1) {
        scrivi(QStringLiteral("- Annullato -"));
        if (c.Passo > 0 && c.Elastico)
            elasticoTrasforma(b);
        return fine();
    }
    const Punto3D p = PuntoCliccato(ctx_, x, y, c.Passo, Osnap);
    if (c.Passo == 0) {
        primoPuntoTrasforma(p, PuntoUtente(ctx_, p), b);
        return 0;
    }
    // The factor is typed: a click could only give a length in drawing units.
    if (c.Codice == Scala) {
        scrivi(QStringLiteral("Digitare il fattore di scala"));
        return 0;
    }
    if (c.Elastico)
        elasticoTrasforma(b);
    c.Elastico = false;
    c.PuntoCursore = p;
    if (c.Codice != Ruota) {
        EcoPuntoMondo(ctx_, p);
        return eseguiTrasforma(0, b);
    }
    // The direction picked read as the angle the user would type for it.
    const UnitaAngoli &u = ctx_.Impostazioni.Angoli;
    const double mostrato = ConvertiAngoloUtente(
        u, 1, AngoloDirezione(c.PrimoPunto.Est, c.PrimoPunto.Nord, p.Est, p.Nord, ctx_.TolleranzaGeometrica),
        ctx_.TolleranzaGeometrica);
    ctx_.Messaggi.ScriviMessaggio(TestoFisso(mostrato, ctx_.Impostazioni.DecimaliAngoli));
    return eseguiTrasforma(rotazioneUtente(u, mostrato), b);
}

int ComandiModifica::tastieraTrasforma(int tasto, const QString &testo, Bersaglio *b)
{
    DatiComando &c = stato();
    if (tasto == 27)
        return mouseTrasforma(0, 0, 1, b);
    if (c.Passo == 0) {
        Punto3D digitato;
        const auto p = PuntoDigitato(ctx_, testo, &digitato);
        if (!p) {
            scrivi(QString::fromUtf8(kPuntoNonValido));
            return 0;
        }
        primoPuntoTrasforma(*p, digitato, b);
        return 0;
    }
    if (b)
        ImpostaColoreDisegno(*b, kColoreBianco, ctx_.LayerCorrente);
    // A rotation takes an angle, a scale a factor above zero.
    if (c.Codice == Ruota || c.Codice == Scala) {
        const bool scala = c.Codice == Scala;
        const QString t = testo.trimmed();
        const auto v = ConvertiReale(t);
        if (!v || (scala && !(*v > 0))) {
            scrivi(scala ? QStringLiteral("Fattore di scala non valido (deve essere maggiore di zero) - Reinserirlo")
                         : QStringLiteral("Angolo non valido - Reinserirlo"));
            return 0;
        }
        if (c.Elastico)
            elasticoTrasforma(b);
        c.Elastico = false;
        ctx_.Messaggi.ScriviMessaggio(t);
        return eseguiTrasforma(scala ? *v : rotazioneUtente(ctx_.Impostazioni.Angoli, *v), b);
    }
    Punto3D digitato;
    const auto p = PuntoDigitato(ctx_, testo, &digitato);
    if (!p) {
        scrivi(QString::fromUtf8(kPuntoNonValido));
        return 0;
    }
    if (c.Elastico)
        elasticoTrasforma(b);
    c.Elastico = false;
    c.PuntoCursore = *p;
    ScriviCoordinateMessaggio(ctx_, digitato.Est, digitato.Nord, digitato.Quota);
    return eseguiTrasforma(0, b);
}

void ComandiModifica::sceltaDividi(const Punto3D &p)
{
    if (SelezionaEntitaPerModo(ctx_, 1, 2, 2, p.Est, p.Nord, 0, 0, QStringLiteral("*"), QString(), false) == 0) {
        scrivi(QStringLiteral("Entità non trovata o non valida"));
        return;
    }
    stato().Passo = 1;
    scrivi(QStringLiteral("Inserire il numero di tratti"));
}

int ComandiModifica::mouseDividi(int x, int y, int pulsante, Bersaglio *b)
{
    (void)b;
    if (pulsante == 1)
        return tastieraDividi(27, QString(), b);
    if (stato().Passo == 0)
        sceltaDividi({ctx_.Vista.SchermoXAEst(x), ctx_.Vista.SchermoYANord(y), QuotaPredefinita(ctx_)});
    return 0;
}

int ComandiModifica::tastieraDividi(int tasto, const QString &testo, Bersaglio *b)
{
    if (tasto == 27) {
        scrivi(QStringLiteral("- Annullato -"));
        // The entity picked loses its reference mark.
        for (const auto &r : ctx_.ListaEntita)
            if (r->Selezionato == 2)
                r->Selezionato = 0;
        return fine();
    }
    if (stato().Passo == 0) {
        const auto p = PuntoDigitato(ctx_, testo);
        if (!p)
            scrivi(QString::fromUtf8(kPuntoNonValido));
        else
            sceltaDividi(*p);
        return 0;
    }
    const auto n = ConvertiIntero(testo.trimmed());
    if (!n) {
        scrivi(QString::fromUtf8(kPuntoNonValido));
        return 0;
    }
    if (*n < 2) {
        scrivi(QStringLiteral("Il numero di tratti deve essere maggiore di 1"));
        return 0;
    }
    const bool divisa = DividiEntita(ctx_, *n, Dividi, ++ctx_.ContatoreUndo);
    rigenera(b);
    scrivi(divisa ? QStringLiteral("Entità divisa") : QStringLiteral("Impossibile dividere l'entità selezionata"));
    return fine();
}

}  // namespace cad
