/*
 * Turns clicks, typed points and drags into marks on the drawing's entities, with its state kept
 * in ctx_.Comando.Passo: 1 means a window is open and 0 that the next point is a first corner.
 * Mouse and keyboard both fill PrimoAngolo, try a pick there and open a window when the pick finds
 * nothing; the next point fills SecondoAngolo and runs the window selection. ContatoreSelezione
 * adds up the marks over these steps, until chiudi hands the total to the command waiting for it.
 */
#include "cad/selection/passo_selezione.h"

#include "cad/base/messaggi.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/ucs.h"

namespace cad {

namespace {
const QString kTutti = QStringLiteral("*");
}

bool PassoSelezione::StatoDiSelezione(int codice)
{
    switch (codice) {
    case 0: case 12: case 111: case 121: case 122: case 124: case 202: case 204: case 206: case 207: case 209:
    case 211: case 214: case 226: case 230: case 296: case 298: case 299: return true;
    default: return false;
    }
}

void PassoSelezione::scrivi(const QString &testo) { ctx_.Messaggi.ScriviMessaggio(testo); }

bool PassoSelezione::selezionaPunto()
{
    // A pick marks at most one entity, because mode 1 stops at the first hit and group selection
    // is off, so the message and the counter can both take the result as 1.
    const int n = SelezionaEntitaPerModo(ctx_, 1, 1, 1, PrimoAngolo.Est, PrimoAngolo.Nord, 0, 0, kTutti, QString(),
                                         false, Servizi);
    if (n == 0)
        return false;
    scrivi(AssegnaTesto(QStringLiteral("Trovato: %1")).arg(QStringLiteral("1")));
    ++ctx_.ContatoreSelezione;
    return true;
}

void PassoSelezione::selezionaFinestra()
{
    // The corners go in as drawn, not sorted: the engine recognises a crossing window by a first
    // corner lying east of the second.
    const int n = SelezionaEntitaPerModo(ctx_, 2, 1, 1, PrimoAngolo.Est, PrimoAngolo.Nord, SecondoAngolo.Est,
                                         SecondoAngolo.Nord, kTutti, QString(), false, Servizi);
    scrivi(AssegnaTesto(QStringLiteral("Trovati: %1")).arg(n));
    ctx_.ContatoreSelezione += n;
    ctx_.Comando.Passo = 0;
    ctx_.Comando.Elastico = false;
    if (Rigenera)
        Rigenera();
}

void PassoSelezione::SelezioneConMouse(double est, double nord, int pulsante)
{
    if (pulsante == 1) {
        chiudi(true);
        if (PulisciComando)
            PulisciComando();
        return;
    }
    if (!FinestraAperta()) {
        PrimoAngolo = {est, nord};
        // "Seleziona finestra" takes its first point as a corner; elsewhere a click on nothing does.
        if (ctx_.Comando.Codice != 111 && selezionaPunto()) {
            ctx_.Comando.Passo = 0;
            ctx_.Comando.Elastico = false;
            if (Rigenera)
                Rigenera();
        } else {
            apriFinestra();
        }
    } else {
        // The band is erased while SecondoAngolo still holds the last dragged corner, before the
        // click overwrites it.
        if (CancellaRettangolo)
            CancellaRettangolo();
        SecondoAngolo = {est, nord};
        selezionaFinestra();
    }
    if (PulisciComando)
        PulisciComando();
}

void PassoSelezione::apriFinestra()
{
    SecondoAngolo = PrimoAngolo;
    ctx_.Comando.Passo = 1;
    ctx_.Comando.Elastico = true;
    scrivi(AssegnaTesto(QStringLiteral("Inserire il secondo punto")));
}

void PassoSelezione::SelezioneDaTastiera(int tasto, const QString &testo)
{
    if (tasto == 27) {
        chiudi(false);
        return;
    }
    if (tasto != 13)
        return;
    const ImpostazioniCAD &imp = ctx_.Impostazioni;
    const QString t = testo.trimmed();
    const std::optional<double> e = LeggiEstDigitato(imp, t), n = LeggiNordDigitato(imp, t);
    if (PulisciComando)
        PulisciComando();
    if (!e || !n) {
        scrivi(AssegnaTesto(QString::fromUtf8(kPuntoNonValido)));
        return;
    }
    // Typed coordinates are converted from the user's system, so that a window may mix a clicked
    // corner and a typed one and still have both in world coordinates.
    const PuntoPiano p{TrasformaEstUcs(imp.Ucs, imp.Angoli, 1, *e, *n), TrasformaNordUcs(imp.Ucs, imp.Angoli, 1, *e, *n)};
    if (FinestraAperta()) {
        if (CancellaRettangolo)
            CancellaRettangolo();
        SecondoAngolo = p;
        selezionaFinestra();
        return;
    }
    PrimoAngolo = p;
    if (ctx_.Comando.Codice != 111 && selezionaPunto()) {
        if (Rigenera)
            Rigenera();
        return;
    }
    apriFinestra();
}

void PassoSelezione::TrascinaFinestraSelezione(double est, double nord)
{
    if (!FinestraAperta())
        return;
    if (ctx_.Comando.Elastico && CancellaRettangolo)
        CancellaRettangolo();
    ctx_.Comando.Elastico = true;
    SecondoAngolo = {est, nord};
}

void PassoSelezione::chiudi(bool destro)
{
    // Read before Passo is reset below, since FinestraAperta() depends on it. With code 0 an open
    // window does not count as idle: it goes on to ChiudiSelezione instead of the quick menu or
    // the deselection.
    const bool aperta = FinestraAperta();
    if (aperta && CancellaRettangolo)
        CancellaRettangolo();
    const int codice = ctx_.Comando.Codice;
    ctx_.Comando.Passo = 0;
    ctx_.Comando.Elastico = false;
    if (codice == 0 && !aperta) {
        // With no command the right button opens the quick menu and Esc clears the selection.
        if (destro) {
            if (MenuRapido)
                MenuRapido();
        } else {
            DeselezionaTutto(ctx_, false, Servizi);
            if (Rigenera)
                Rigenera();
        }
        return;
    }
    if (!(ChiudiSelezione && ChiudiSelezione(codice, ctx_.ContatoreSelezione))) {
        scrivi(AssegnaTesto(QStringLiteral("- Annullato -")));
        ctx_.Comando.Codice = 0;
    }
}

}  // namespace cad
