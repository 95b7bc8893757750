// The text command: insertion point, height (unless the style fixes it), rotation, then the
// lines of the text, an empty line ending it. State: PrimoPunto the insertion point, UltimoPunto
// the height point, PuntiExtra[0] the angle point.

#include "cad/commands/comandi_disegno.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/draw/testo.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"

#include <cmath>

namespace cad {

using namespace codice_comando;

namespace {

double distanzaUtente(const ImpostazioniCAD &imp, const Punto3D &a, const Punto3D &b)
{
    return Distanza2D(TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, a.Est, a.Nord),
                      TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, a.Est, a.Nord),
                      TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, b.Est, b.Nord),
                      TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, b.Est, b.Nord));
}

}  // namespace

void ComandiDisegno::puntoInserimentoTesto(const Punto3D &p, bool digitato, Bersaglio *b)
{
    DatiComando &c = stato();
    c.PrimoPunto = c.UltimoPunto = p;
    croce(b, p);
    if (digitato)
        ecoDigitato(digitato_);
    else
        ecoMondo(p);
    const InfoStile stile = StileTesto(ctx_, ctx_.StileTestoCorrente);
    if (stile.HTesto != 0) {
        c.UltimoPunto = PuntoLungoNordUtente(ctx_.Impostazioni, p, stile.HTesto);
        angoloTesto(std::nan(""), 0);
        return;
    }
    ctx_.Messaggi.AccodaMessaggio(QStringLiteral("- ") + AssegnaTesto(QStringLiteral("Inserire l'altezza del testo (in metri)")));
    RigaComando = testoLunghezza(AltezzaProposta);
    RigaSelezionata = true;
    c.Passo = 1;
}

void ComandiDisegno::altezzaTesto(const Punto3D &p, Bersaglio *b)
{
    DatiComando &c = stato();
    c.UltimoPunto = p;
    croce(b, p);
    ctx_.Messaggi.ScriviMessaggio(testoLunghezza(distanzaUtente(ctx_.Impostazioni, c.PrimoPunto, p)));
    angoloTesto(std::nan(""), 0);
}

// NaN: the angle is asked for (step 2 begins); otherwise it was given.
void ComandiDisegno::angoloTesto(double radianti, double mostrato)
{
    DatiComando &c = stato();
    if (std::isnan(radianti)) {
        ctx_.Messaggi.AccodaMessaggio(QStringLiteral("- ") + AssegnaTesto(QStringLiteral("Inserire l'angolo di rotazione"))
                                      + QLatin1Char(':'));
        RigaComando = testoAngolo(AngoloProposto);
        RigaSelezionata = true;
        c.Passo = 2;
        return;
    }
    angoloTesto_ = radianti;
    AngoloProposto = mostrato;
    ctx_.Messaggi.ScriviMessaggio(testoAngolo(mostrato));
    ctx_.Messaggi.AccodaMessaggio(QStringLiteral("- ") + AssegnaTesto(QStringLiteral("Inserire il testo")) + QLatin1Char(':'));
    bufferTesto_.clear();
    RigaComando.clear();
    RigaSelezionata = false;
    c.Passo = 3;
}

void ComandiDisegno::fineTesto(Bersaglio *b)
{
    DatiComando &c = stato();
    if (bufferTesto_.endsWith(QLatin1Char('\n')))
        bufferTesto_.chop(1);
    const Punto3D p = c.PrimoPunto, h = c.UltimoPunto;
    const int stile = ctx_.StileTestoCorrente;
    penna(b, ctx_.ColoreCorrente);
    doppio(b, [&](Bersaglio &t) {
        DisegnaTesto(t, bufferTesto_, stile, false, p.Est, p.Nord, h.Est, h.Nord, angoloTesto_, 1, 1);
    });
    CreaEntitaTesto(ctx_, bufferTesto_, stile, ctx_.LayerCorrente, p.Est, p.Nord, p.Quota, h.Est, h.Nord, h.Quota,
                    angoloTesto_, 1, ctx_.ColoreCorrente, 0, 0, QLatin1Char(' '), 0, Testo, ctx_.ContatoreUndo);
    AltezzaProposta = distanzaUtente(ctx_.Impostazioni, p, h);
    penna(b, kColoreBianco);
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Inserire il punto iniziale")) + QLatin1Char(' ')
                                  + (ctx_.Impostazioni.AsseNordPrima != 0 ? QStringLiteral("(y,x,z)")
                                                                          : QStringLiteral("(x,y,z)")));
    bufferTesto_.clear();
    RigaComando.clear();
    c.Passo = 0;
}

void ComandiDisegno::mouseTesto(int x, int y, int pulsante, Bersaglio *b)
{
    DatiComando &c = stato();
    if (pulsante == 1) {
        annulla(b);
        return;
    }
    switch (c.Passo) {
    case 0: puntoInserimentoTesto(puntoCliccato(x, y, -1, false), false, b); break;
    case 1: altezzaTesto(puntoCliccato(x, y, -1, false, c.PrimoPunto.Quota), b); break;
    case 2: {
        const Punto3D p = puntoCliccato(x, y, -1, false, c.PrimoPunto.Quota);
        c.PuntiExtra[0] = p;
        const double a = AngoloDirezione(c.PrimoPunto.Est, c.PrimoPunto.Nord, p.Est, p.Nord, ctx_.TolleranzaGeometrica);
        angoloTesto(a, angoloMostrato(a));
        break;
    }
    default: break;
    }
}

void ComandiDisegno::tastieraTesto(int tasto, Bersaglio *b)
{
    DatiComando &c = stato();
    if (tasto == 27) {
        annulla(b);
        return;
    }
    const QString testo = RigaComando.trimmed();
    switch (c.Passo) {
    case 0: {
        Punto3D tal;
        const auto p = puntoDigitato(testo, &tal);
        if (!p) {
            rifiuta(kPuntoNonValido);
            return;
        }
        digitato_ = tal;
        puntoInserimentoTesto(*p, true, b);
        break;
    }
    case 1: {
        const auto v = ConvertiReale(testo);
        if (!v) {
            rifiuta("Altezza non valida - Reinserirla");
            return;
        }
        altezzaTesto(PuntoLungoNordUtente(ctx_.Impostazioni, c.PrimoPunto, *v), b);
        break;
    }
    case 2: {
        const auto v = ConvertiReale(testo);
        const auto a = angoloDigitato(testo);
        if (!v || !a) {
            rifiuta("Angolo non valido - Reinserirlo");
            return;
        }
        angoloTesto(*a, *v);
        break;
    }
    default:
        // The line is taken as typed: only an empty line ends the text.
        if (RigaComando.isEmpty()) {
            fineTesto(b);
            return;
        }
        bufferTesto_ += RigaComando + QLatin1Char('\n');
        ctx_.Messaggi.ScriviMessaggio(RigaComando);
        RigaComando.clear();
        break;
    }
}

}  // namespace cad
