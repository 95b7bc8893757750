/*
 * Turns two picked points and a typed distance into the scale of the current raster image.
 * PassoMouseCalibrazione keeps the step and P1 in the context's command state between clicks, then
 * hands both points to CalibraRaster with zero factors. Factors other than 0 skip the question and
 * the table and go straight to the image. On the measured path the image is rescaled before the
 * table is written, so it keeps the new scale even when ErroreTavola is returned.
 */
#include "cad/properties/calibrazione_raster.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/base/tavola_pianta.h"
#include "cad/draw/testo.h"

#include <cmath>

namespace cad {

namespace {

// One threshold serves the measured distance, the typed distance and the per-axis comparison of
// the two picks.
constexpr double kTolleranzaCalibrazione = 1e-7;

const QString kCoincidono = QStringLiteral("Attenzione: i 2 punti coincidono");
const QString kDistanzaNulla = QStringLiteral("Attenzione: la distanza deve essere maggiore di zero");

// Draws nothing without a canvas, so the command's steps also run without one. The colour of the
// target is left red.
void segnaPunto(Bersaglio &b, double est, double nord, const QString &nome)
{
    if (!b.Canvas)
        return;
    const ImpostazioniCAD &imp = b.Ctx.Impostazioni;
    b.Colore = 0x0000FF;  // red
    DisegnaSimboloPunto(b, PennaCopia, imp.TipoPunto, imp.ScalaPunto, est, nord);
    // World units per pixel, so the label keeps its offset on screen at any zoom: at 0.5 units per
    // pixel, 4 * s is 2 units.
    const double s = b.Ctx.Vista.ScalaVista;
    DisegnaTesto(b, nome, 0, false, est + 4 * s, nord + 4 * s, est + 4 * s, nord + 20 * s, 0, 1, 1);
}

}  // namespace

EsitoCalibrazione CalibraRaster(ContestoDisegno &ctx, ImmaginiRaster &immagini, double p1Est, double p1Nord,
                                double p2Est, double p2Nord, double fattoreEst, double fattoreNord,
                                const ServiziCalibrazione &servizi)
{
    const auto zoom = [&] {
        if (servizi.ZoomEstensione)
            servizi.ZoomEstensione();
    };
    // One factor other than 0 is enough to enter here, and both are copied as given, so the caller
    // supplies the pair.
    if (fattoreEst != 0 || fattoreNord != 0) {
        InfoImmagini *i = immagini.Corrente();
        if (!i)
            return EsitoCalibrazione::SenzaImmagine;
        i->OrigEst = i->OrigNord = 0;
        i->MoltEst = fattoreEst;
        i->MoltNord = fattoreNord;
        zoom();
        return EsitoCalibrazione::Applicata;
    }
    const double d = std::hypot(p2Est - p1Est, p2Nord - p1Nord);
    if (!servizi.ChiediDistanza)
        return EsitoCalibrazione::Annullata;
    const std::optional<QString> risposta = servizi.ChiediDistanza(d);
    if (!risposta)
        return EsitoCalibrazione::Annullata;
    const double D = StringaAReale(risposta->trimmed());
    // Guards the division by d below. It comes after the question, so a cancelled box answers
    // Annullata even for coinciding points.
    if (d < kTolleranzaCalibrazione) {
        MostraInformazione(AssegnaTesto(kCoincidono));
        return EsitoCalibrazione::PuntiCoincidenti;
    }
    if (D < kTolleranzaCalibrazione) {
        MostraInformazione(AssegnaTesto(kDistanzaNulla));
        return EsitoCalibrazione::DistanzaNulla;
    }
    // Looked up only after the distance callback has returned, so the pointer is not held across
    // it.
    InfoImmagini *i = immagini.Corrente();
    if (!i)
        return EsitoCalibrazione::SenzaImmagine;
    // Points 200 apart with a typed distance of 50 give k = 0.25.
    const double k = D / d;
    i->OrigEst = i->OrigNord = 0;
    i->MoltEst = i->MoltNord = k;
    QString errore;
    const std::optional<double> angolo = ScriviCalibrazioneTavola(servizi.CartellaLavoro, servizi.NomeDisegno, k, errore);
    if (angolo)
        i->AngRot = -*angolo;  // the row keeps the image's angle negated
    else
        ctx.Messaggi.ScriviMessaggio(errore);
    // Runs after scale and angle are set, and also when the table failed, because the image has
    // changed by then.
    zoom();
    return angolo ? EsitoCalibrazione::Applicata : EsitoCalibrazione::ErroreTavola;
}

// Applies the same lower limit as CalibraRaster, so a negative number gets the zero-distance
// message and only text that does not parse gets the other one.
QString ControllaDistanzaCalibrazione(const QString &testo)
{
    const std::optional<double> v = ConvertiReale(testo);
    if (!v)
        return AssegnaTesto(QStringLiteral("Attenzione: la distanza non è corretta"));
    if (*v < kTolleranzaCalibrazione)
        return AssegnaTesto(kDistanzaNulla);
    return {};
}

QString RichiestaPuntoCalibrazione(const ContestoDisegno &ctx, int punto)
{
    const QString ordine = ctx.Impostazioni.AsseNordPrima ? QStringLiteral("(n,e,q)") : QStringLiteral("(e,n,q)");
    if (punto == 1)
        return AssegnaTesto(QStringLiteral("CALIBRAZIONE CON PARAMETRI: Inserire il punto P1")) + QLatin1Char(' ') + ordine;
    return AssegnaTesto(QStringLiteral("Inserire il punto P2 ")) + ordine;
}

bool PassoMouseCalibrazione(Bersaglio &b, ImmaginiRaster &immagini, double est, double nord, int tipoClic,
                            const ServiziCalibrazione &servizi)
{
    ContestoDisegno &ctx = b.Ctx;
    StatoComando &s = ctx.Comando;
    // Puts the command back to idle; PrimoPunto is left as it is.
    const auto fine = [&] {
        s.Codice = 0;
        s.Passo = 0;
    };
    if (tipoClic == 1) {
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Annullato -")));
        fine();
        return true;
    }
    const double quota = ctx.Impostazioni.QuotaDefault;
    const QString coordinate = QStringLiteral("(%1,%2,%3)")
                                   .arg(est, 0, 'f', ctx.Impostazioni.DecimaliCoordinate)
                                   .arg(nord, 0, 'f', ctx.Impostazioni.DecimaliCoordinate)
                                   .arg(quota, 0, 'f', ctx.Impostazioni.DecimaliCoordinate);
    if (s.Passo == 0) {
        s.PrimoPunto = {est, nord, quota};
        segnaPunto(b, est, nord, QStringLiteral("P1"));
        ctx.Messaggi.ScriviMessaggio(coordinate);
        ctx.Messaggi.ScriviMessaggio(RichiestaPuntoCalibrazione(ctx, 2));
        s.Passo = 1;
        return false;
    }
    // The step stays 1, so the next click is again taken as P2. A pair that passes differs by at
    // least the tolerance on one axis, hence in distance too.
    if (std::abs(est - s.PrimoPunto.Est) < kTolleranzaCalibrazione && std::abs(nord - s.PrimoPunto.Nord) < kTolleranzaCalibrazione) {
        MostraInformazione(AssegnaTesto(kCoincidono));
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Reinserire il secondo punto:")));
        return false;
    }
    segnaPunto(b, est, nord, QStringLiteral("P2"));
    ctx.Messaggi.ScriviMessaggio(coordinate);
    // P1 is copied and the command closed before CalibraRaster runs, so its callbacks find the
    // command idle and cannot alter the point in use.
    const Punto3D p1 = s.PrimoPunto;
    fine();
    // Zero factors select the measured path. The result is not passed on: the command ends even
    // when the distance box is cancelled.
    CalibraRaster(ctx, immagini, p1.Est, p1.Nord, est, nord, 0, 0, servizi);
    return true;
}

}  // namespace cad
