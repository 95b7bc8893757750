/*
 * Computes the equivalent air flows by which a zone exchanges heat, for natural, mechanical,
 * hybrid and free-cooling ventilation. The mechanical and hybrid flows share one fans' part,
 * weighted by the fraction of the day the fans run, and add their own flow for the remaining time.
 * That part scales the largest flow by a temperature factor, taken from the supply temperature
 * after pre-heating or recovery, and adds infiltration. Free cooling reads its inputs from the
 * zone and project rows and combines the same factor and infiltration with fixed weights.
 */
#include "calc/routines/ventilation/portate_ventilazione.h"

#include "calc/routines/base/codici_errore.h"
#include "calc/routines/ventilation/coefficienti_ventilazione.h"
#include "project/document/errori_calcolo.h"

#include "platform/db/table.h"

#include <algorithm>
#include <optional>

DatiRecuperoVentilazione LeggiDatiRecuperoZona(db::Table &zona)
{
    const auto v = [&zona](const char *campo) { return zona.field(QLatin1String(campo)).asDouble(); };
    DatiRecuperoVentilazione d;
    d.preriscaldamento = zona.field(QStringLiteral("VENT_MEC_PRERISCALDAMENTO")).asBool();
    d.singoleUnita = zona.field(QStringLiteral("VENT_REC_SINGOLE_UUII")).asBool();
    d.recuperatore = zona.field(QStringLiteral("VENTILAZIONE_RECUPERATORE")).asBool();
    d.qmne = v("VENTILAZIONE_QMNE");
    d.qmnext = v("VENTILAZIONE_QMNEXT");
    d.qn = v("VENTILAZIONE_QN");
    d.etaN = v("VENTILAZIONE_ETAHRUN");
    d.eta67 = v("VENTILAZIONE_ETAHRU67");
    d.eta150 = v("VENTILAZIONE_ETAHRU150");
    d.deltaIn = v("VENT_DELTA_IN_REE");
    d.deltaInEx = v("VENT_DELTA_INEX_INTSET");
    d.deltaSup = v("VENT_DELTA_SUP_OUT_RE");
    d.thetaSup = v("VENTILAZIONE_THETASUP");
    return d;
}

// Air changes of 0.3 in 300 m³ give 90 / 3600 = 0.025 m³/s. The result is per second, whereas qnat
// in DatiVentilazioneMeccanica is per hour, so it needs converting before use there.
double CalcolaPortataVentilazioneNaturale(int altitudine, double qos, double qop, double affollamento,
                                          double ricambi, double superficie, double volume, bool bagni,
                                          bool residenziale)
{
    if (residenziale || bagni)
        return ricambi * volume / 3600.0;
    return LeggiFattoreAltitudine(altitudine) * (qop * affollamento + qos) * superficie / 3600.0;
}

// Unbalanced fans reduce the infiltration. With n 4, f 15, volume 300 and e 0.07, x0 is 84; flows
// differing by 120 give an unbalance of 0.1, a divisor of 3.14 and a result of about 26.7. The
// unbalance is squared, so it does not matter which of the two flows is larger.
double CalcolaPortataInfiltrazione(int n, int f, double volume, double e, double qb, double qa)
{
    // without volume, air changes or wind there is nothing to infiltrate (x0 = 0)
    const double ricambio = n * volume;
    // Also protects the divisions by ricambio and by e below.
    if (volume <= 0 || ricambio <= 0 || e <= 0)
        return 0.0;
    const double x0 = ricambio * e;
    const double squilibrio = (qa - qb) / ricambio;
    return x0 / (1.0 + (f / e) * squilibrio * squilibrio);
}

double CalcolaTemperaturaImmissioneRecupero(const DatiRecuperoVentilazione &r, double thetaE, double thetaI)
{
    if (!r.preriscaldamento)
        return thetaE;
    // Without recovery the air is supplied at the design temperature, but no warmer than the
    // set-point.
    if (!r.recuperatore)
        return std::min(thetaI, r.thetaSup);
    const double thetaIn = thetaI + (r.singoleUnita ? 0.0 : r.deltaInEx);
    const double thetaOut = thetaE + (r.singoleUnita ? 0.0 : r.deltaIn);
    const double q = std::max(r.qmne, r.qmnext);
    // The efficiency is interpolated linearly through its values at 0.67, 1 and 1.5 times the
    // nominal flow, and the end segments extend beyond those points. With qn 200, q 250, etaN 0.8
    // and eta150 0.7 it is 0.75. Without a nominal flow it stays 0 and the outdoor-side
    // temperature passes through.
    double eta = 0.0;
    if (r.qn > 0) {
        if (q >= r.qn)
            eta = r.etaN + (r.eta150 - r.etaN) / (1.5 * r.qn - r.qn) * (q - r.qn);
        else
            eta = r.etaN + (r.eta67 - r.etaN) / (0.67 * r.qn - r.qn) * (q - r.qn);
    }
    // With the outdoor side at 0, the indoor side at 20 and an efficiency of 0.75 the air leaves
    // at 15; the supply increment is added only when the units are not single.
    double theta = thetaOut + eta * (thetaIn - thetaOut);
    if (!r.singoleUnita)
        theta += r.deltaSup;
    return theta;
}

namespace {

// Ratio by which the supply air's temperature reduces the fans' load; 1 without pre-heating
// or with extraction only. Nothing when the set-point equals the outdoor temperature.
std::optional<double> FattoreTemperatura(const DatiRecuperoVentilazione &r, const QString &tipoFlusso,
                                         double thetaI, double thetaE)
{
    // Returning 1 before the temperatures are compared keeps the factor defined in these cases
    // even when they are equal.
    if (tipoFlusso == QLatin1String("1") || !r.preriscaldamento)
        return 1.0;
    if (thetaI == thetaE)
        return std::nullopt;
    const double thetaS = CalcolaTemperaturaImmissioneRecupero(r, thetaE, thetaI);
    // Share of the indoor-outdoor difference still left to the zone: set-point 20, outdoors 0 and
    // supply at 15 give 0.25.
    return (thetaI - thetaS) / (thetaI - thetaE);
}

void SegnalaTemperatureUguali(db::Table *errori, const QString &zona, qint64 chiave)
{
    if (!errori)
        return;
    AggiungiErroreCalcolo(*errori,
                          QStringLiteral("Temperatura interna della zona [%1] non superiore alla temperatura esterna: "
                                         "impossibile calcolare il fattore di temperatura della ventilazione")
                              .arg(zona),
                          int(chiave), QLatin1String(kCodiceErroreVentilazione));
}

// The fans' part and the infiltration part of the running time. The extract fan stays in the
// unbalance of kind "3" only when `estrazioneConSupply` (hybrid ventilation).
double QuotaVentilatori(const DatiVentilazioneMeccanica &d, bool estrazioneConSupply, db::Table *errori)
{
    const double qm = std::max({d.qsup, d.qext, d.qnat});
    double b = 0.0;
    // These conditions exclude the one case in which FattoreTemperatura returns nothing, so
    // value() cannot throw. Pre-heated supply with the outdoors at or above the set-point goes to
    // the error list and b stays 0.
    if (d.thetaI - d.thetaE > 0 || d.tipoFlusso == QLatin1String("1") || !d.recupero.preriscaldamento)
        b = FattoreTemperatura(d.recupero, d.tipoFlusso, d.thetaI, d.thetaE).value();
    else
        SegnalaTemperatureUguali(errori, d.descrizioneZona, d.chiaveZona);
    // Only the unbalance uses these adjusted copies; qm above keeps the largest of the flows as
    // given.
    double qs = d.qsup;
    double qx = d.qext;
    if (d.tipoFlusso == QLatin1String("1"))
        qs = 0;
    if (d.tipoFlusso == QLatin1String("2") || (!estrazioneConSupply && d.tipoFlusso == QLatin1String("3")))
        qx = 0;
    const double w = CalcolaPortataInfiltrazione(d.n, d.f, d.volume, d.e, qx, qs);
    return qm * b * d.fcve + w;
}

} // namespace

// While the fans are off only the infiltration x0 counts. With x0 84, a fans' part of 150 and a
// running fraction of 1/3 the flow is 56 + 50 = 106.
double CalcolaPortataVentilazioneMeccanica(const DatiVentilazioneMeccanica &d, db::Table *errori)
{
    const double x0 = d.n * d.volume * d.e;
    const double beta = LeggiFrazioneTempoVentilazione(d.categoriaZona);
    return (1.0 - beta) * x0 + beta * QuotaVentilatori(d, false, errori);
}

// With volume 300, k 0.3, x0 84, a fans' part of 150 and a running fraction of 1/3 the flow is 174
// · 2/3 + 50 = 166. At a fraction of 1 the natural part drops out.
double CalcolaPortataVentilazioneIbrida(const DatiVentilazioneMeccanica &d, double k, db::Table *errori)
{
    // outside the fans' running time the zone is ventilated naturally
    const double x0 = d.n * d.volume * d.e;
    const double beta = LeggiFrazioneTempoVentilazione(d.categoriaZona);
    return (d.volume * k + x0) * (1.0 - beta) + beta * QuotaVentilatori(d, true, errori);
}

double CalcolaPortataVentilazioneFreeCooling(db::Table &zona, db::Table &dati, double volume, double thetaI,
                                             double thetaE, double qsup, double qext, double qnat,
                                             const QString &tipoFlusso, db::Table *errori)
{
    const bool piuFacce = dati.field(QStringLiteral("PIUFACCEALVENTO")).asBool();
    const int n = LeggiRicambiPermeabilita(dati.field(QStringLiteral("PERMEABILITAALVENTO")).asString(),
                                           dati.field(QStringLiteral("RESIDENZIALEMONOFAMILIARE")).asBool());
    const double e = LeggiCoefficienteProtezioneVento(dati.field(QStringLiteral("PROTEZIONEVENTO")).asString(), piuFacce);
    const int f = LeggiCoefficienteFacceEsposte(piuFacce);
    const DatiRecuperoVentilazione recupero = LeggiDatiRecuperoZona(zona);
    const double qfc = zona.field(QStringLiteral("ESCURSIONE_FREECOOLING")).asDouble();
    const double fcve = zona.field(QStringLiteral("VENTILAZIONE_FCVE")).asDouble();

    const double qm = std::max({qnat, qext, qsup});
    double b = 0.0;
    // Only equal temperatures leave the factor undefined here; with the outdoors above the
    // set-point it is still computed, unlike in QuotaVentilatori.
    if (const auto fattore = FattoreTemperatura(recupero, tipoFlusso, thetaI, thetaE))
        b = *fattore;
    else
        SegnalaTemperatureUguali(errori, zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString(),
                                 zona.field(QStringLiteral("IDUNICO")).asInteger());
    const double w = CalcolaPortataInfiltrazione(n, f, volume, e, qext, qsup);
    // With qfc 500, b 1, w 30, fcve 1 and qm 200 the flow is 0.33 · 780 + 0.67 · 700 = 726.4. With
    // b at 0 the infiltration and the unscaled qfc remain, giving 344.9.
    return 0.33 * (qfc * 1.5 * b + w) + 0.67 * (fcve * qm * b + qfc);
}
