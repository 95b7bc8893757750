/*
 * Turns the use and size of a zone into daily litres, litres into an energy need, and the need
 * into monthly losses of emission, distribution and storage, with the part that heating regains
 * kept apart. The steps are linked only through their arguments: the volume goes into the need,
 * and the monthly need into the losses. The node's row supplies the method and the tank's data,
 * and the tank helpers serve both the monthly total and the separate storage calculation. The
 * monthly functions clear their result arrays before they fill them.
 */
#include "calc/routines/hot_water/acs.h"

#include "calc/routines/hot_water/ambiente_ubicazione.h"
#include "calc/routines/base/servizi_motore.h"
#include "calc/routines/distribution_emission/tubazioni.h"
#include "common/numbers.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QDate>

#include <numeric>

namespace {

double campo(db::Table &t, const QString &nome) { return t.field(nome).asDouble(); }
bool vero(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asBool(); }

// Litres per unit of the uses that do not depend on the dwelling's area.
double litriPerUnita(const QString &codice)
{
    // Codes not listed give 0 litres, and so no need. Uses sized by floor area are handled by the
    // caller before it gets here.
    static const QHash<QString, double> tabella{
        {"2", 40}, {"3", 60}, {"4", 80}, {"B", 15}, {"C", 80}, {"D", 0.2}, {"E", 8}, {"F", 50}, {"M", 10},
        {"I", 65}, {"L", 25}, {"O", 50}, {"P", 200}, {"Q", 1},
    };
    return tabella.value(codice, 0);
}

// Delivery temperature of the node: the data-suffixed field only on zone and plant rows of an
// ordinary project (one DHW plant for the project takes the plain field in a diagnosis too).
double temperaturaErogazione(db::Table &nodo, const QString &suffissoDati)
{
    const QString campoBase = QStringLiteral("ACSTEMPERATURACALDA");
    // With an empty suffix both choices name the same field, so the distinction matters only when
    // a suffix is passed.
    const bool semplice = nodo.tableName() != QStringLiteral("EDIFICIO")
        || (vero(nodo, "ACS_PRATICA") && !suffissoDati.isEmpty());
    return campo(nodo, semplice ? campoBase : campoBase + suffissoDati);
}

// Where a tank stands: the temperature around it, the factor that reduces its loss and
// whether the heating regains it.
struct Ambiente {
    double temperatura = 20, riduzione = 1;
    bool recuperabile = false;
};

// The surroundings of the node's tank in a month, the zones looked up on a handle of its own
// on the project tree (the node's own row when it is a tree row).
Ambiente ambienteAccumulo(db::Table &nodo, db::Table &dati, const QString &mese, qint64 zona, int ubicazione,
                          const QString &suffisso)
{
    Ambiente a;
    if (nodo.tableName().toUpper() == QStringLiteral("EDIFICIO")) {
        LeggiAmbienteUbicazione(a.temperatura, a.riduzione, a.recuperabile, nodo, dati, mese, zona, ubicazione, suffisso);
        return a;
    }
    // For a row outside the project tree, a hot-water tank marked as internal takes the node's own
    // indoor temperature, with no reduction and its loss regainable; no zone lookup is needed.
    if (ubicazione == kUbicazioneAccumuloAcs && nodo.field(QStringLiteral("ACCUMULATOREACSINTERNO")).asBool())
        return {nodo.field(QStringLiteral("TEMPERATURAINTERNA") + suffisso).asDouble(), 1, true};
    db::Table albero(nodo.database(), QStringLiteral("EDIFICIO"));
    albero.open();
    LeggiAmbienteUbicazione(a.temperatura, a.riduzione, a.recuperabile, albero, dati, mese, zona,
                            kUbicazioneAccumuloRiscaldamento, suffisso);
    return a;
}

// Loss power (W) of a tank from its insulation or its given coefficient.
double potenzaDispersa(db::Table &nodo, const QString &prefisso, double temperatura, const Ambiente &a)
{
    const double dt = temperatura - a.temperatura;
    // Conduction through a flat layer, surface / thickness * conductivity * difference: 2 / 0.05 *
    // 0.04 = 1.6 W/K, or 64 W over 40 K. A thickness of zero or less yields no loss instead of a
    // division by zero.
    if (nodo.field(prefisso + QStringLiteral("CALCOLATO")).asBool()) {
        const double spessore = campo(nodo, prefisso + QStringLiteral("ISOLANTE"));
        if (spessore <= 0)
            return 0;
        return campo(nodo, prefisso + QStringLiteral("SUPERFICIE")) / spessore
            * campo(nodo, prefisso + QStringLiteral("CONDUTTIVITA")) * dt * a.riduzione;
    }
    return campo(nodo, prefisso + QStringLiteral("KBOLL")) * dt * a.riduzione;
}

// The share of a month's loss that falls in heating days; 0 in a month without days of use.
double quotaRiscaldamento(int giorniRiscaldamento, int giorniUtilizzo)
{
    // 15 heating days out of 30 days of use give 0.5; without the cast the integer division would
    // give 0.
    return giorniUtilizzo > 0 ? double(giorniRiscaldamento) / giorniUtilizzo : 0;
}

} // namespace

double CalcolaVolumeACSGiornaliero(const QString &destinazione, int unita, double superficieZona, double superficieRiferimento)
{
    // Comes before the choice of use, so a missing reference area gives 0 even for uses counted by
    // units.
    if (superficieRiferimento <= 0)
        return 0;
    // A unit count left at 0 stands for one unit; it matters only for the uses in the litres
    // table.
    const int n = unita == 0 ? 1 : unita;
    if (destinazione == QStringLiteral("1")) {
        const double s = superficieRiferimento;
        double a = 0, b = 250;
        // The pieces meet at their limits, about 50 litres at 35 m², 90 at 50 and 250 at 200,
        // above which the volume stays at 250. Changing one coefficient alone opens a step between
        // them.
        if (s <= 35) {
            a = 0;
            b = 50;
        } else if (s <= 50) {
            a = 2.667;
            b = -43.33;
        } else if (s <= 200) {
            a = 1.067;
            b = 36.67;
        }
        // The litres belong to the reference area and the zone takes its share by floor area: 80
        // m² need 122 litres, so a zone of 40 m² gets 61.
        return (a * s + b) * superficieZona / s;
    }
    if (destinazione == QStringLiteral("G") || destinazione == QStringLiteral("N"))
        return 0.2 * superficieZona;
    return litriPerUnita(destinazione) * n;
}

double CalcolaFabbisognoACS(double volume, double giorni, double temperaturaIngresso, double temperaturaErogazione)
{
    // The volume is rounded to whole litres for this test only; the product below uses it
    // unrounded.
    if (ArrotondaDecimali(0, volume) == 0 || giorni == 0)
        return 0;
    // The constant is the heat capacity of water in MJ per litre and kelvin: 122 litres for 30
    // days, heated by 25 K, need about 383 MJ.
    const double q = volume * giorni * 0.0041832 * (temperaturaErogazione - temperaturaIngresso);
    // Inlet water warmer than the delivery temperature counts as no need, not as a gain.
    return q < 0 ? 0 : q;
}

bool PerditeAcsDaTubazioni(db::Table &nodo)
{
    // Without recirculation the pipe list is consulted whatever the method; with it, only under
    // method 1.
    return !vero(nodo, "ACSCONRICIRCOLO") || nodo.field(QStringLiteral("METODO_ETADW")).asInteger() == 1;
}

// The monthly total is need plus emission, distribution and storage losses. The order of the steps
// matters: the pipe calculation comes before the loop, which under method 1 moves its result to
// the regained part; the generator's pipe calculation follows the loop; the reference efficiency
// comes last because it replaces the results.
void CalcolaPerditeDistribuzioneACS(Pratica &pratica, const Mensili &fabbisogno, db::Table &nodo, db::Table &dati,
                                    db::Table &tubazioni, const NomiMesi &mesi, const GiorniMensili &giorniUtilizzo,
                                    Mensili &totale, Mensili &recuperate, Mensili &distribuzione,
                                    const GiorniMensili &giorniRiscaldamento, qint64 impianto, bool semplificato,
                                    double escludiAccumulo, double rendimentoEmissione, qint64 zona,
                                    const QString &suffissoCalcolo, bool rendimentoRiferimento2015,
                                    const QString &suffissoDati)
{
    totale.fill(0);
    recuperate.fill(0);
    distribuzione.fill(0);
    double etaE = rendimentoEmissione;
    // Zero means that the caller gives no emission efficiency: the node's own value is used, or 1,
    // meaning no emission loss, if that is not positive.
    if (etaE == 0) {
        const double etawer = campo(nodo, QStringLiteral("ETAWER"));
        etaE = etawer > 0 ? etawer : 1;
    }
    const int metodo = int(nodo.field(QStringLiteral("METODO_ETADW")).asInteger());
    const bool perTubazioni = PerditeAcsDaTubazioni(nodo);
    if (perTubazioni)
        CalcolaPerditeTubazioni(pratica, tubazioni, dati, nodo, fabbisogno, giorniRiscaldamento, mesi, distribuzione, 0,
                                impianto, true, zona, false);

    const bool prima76 = vero(nodo, "ACSPRECEDENTE76");
    const double frazionePerdita = prima76 ? 0.12 : 0.08;
    const double frazioneRecupero = prima76 ? 0.5 : (vero(nodo, "ACSAMBIENTECLIMA") ? 0.9 : 0.5);
    const double thetaW = temperaturaErogazione(nodo, suffissoDati);
    const double rendimentoDato = campo(nodo, QStringLiteral("RENDIMENTODISTRIBW"));
    // The exclusion is a number used as a switch: any value other than 0 leaves the tank out.
    const bool conAccumulo = vero(nodo, "ACCUMULATOREACS") && escludiAccumulo == 0;

    for (int m = 0; m < 12; ++m) {
        const double qw = fabbisogno[m];
        // Loss relative to the heat supplied to the taps: a need of 950 at an efficiency of 0.95
        // requires 1000, so 50 is lost.
        const double emissione = (1 - etaE) / etaE * qw;
        // The simplified total has no distribution or tank loss, and skipping the rest leaves in
        // distribuzione whatever the pipe calculation put there.
        if (semplificato) {
            totale[m] = qw + emissione;
            continue;
        }
        // Only the analytic method takes its losses from the pipe list (the plant step adds them):
        // the pipe value is then the part regained. Any other method keeps its own losses, with
        // or without recirculation, never a silent zero.
        if (metodo == 1) {
            // Copy before clearing: the next line zeroes the only other place that holds the pipe
            // result.
            recuperate[m] = distribuzione[m];
            distribuzione[m] = 0;
        } else if (metodo == 3 && rendimentoDato > 0) {
            // A supply of 1000 at a distribution efficiency of 0.8 needs 1250, so 250 is lost and
            // nothing is counted as regained. A given efficiency of zero or less falls through to
            // the fixed fractions.
            distribuzione[m] = (qw / etaE) / rendimentoDato - qw / etaE;
        } else {
            distribuzione[m] = qw / etaE * frazionePerdita;
            // With a supply of 1000, the 8% loss is 80; regaining half of it over 15 heating days
            // out of 30 gives 20.
            recuperate[m] = distribuzione[m] * frazioneRecupero * quotaRiscaldamento(giorniRiscaldamento[m], giorniUtilizzo[m]);
        }
        double accumulo = 0;
        if (conAccumulo) {
            // A negative zone means the caller names none, so the node's own tank zone is read.
            const qint64 zonaAccumulo = zona >= 0 ? zona : nodo.field(QStringLiteral("ACCUMULO_ACS_ZONA")).asInteger();
            const Ambiente a = ambienteAccumulo(nodo, dati, mesi[m], zonaAccumulo, kUbicazioneAccumuloAcs, suffissoCalcolo);
            const double p = potenzaDispersa(nodo, QStringLiteral("ACCUMULATOREACS"), thetaW, a);
            // Watts times seconds give joules, and 1e6 brings them to MJ: 50 W over 30 days is
            // 129.6 MJ.
            accumulo = giorniUtilizzo[m] * p * 60 * 60 * 24 / 1e6;
            if (a.recuperabile)
                recuperate[m] += accumulo * quotaRiscaldamento(giorniRiscaldamento[m], giorniUtilizzo[m]);
        }
        totale[m] = qw + emissione + distribuzione[m] + accumulo;
    }

    // Has to follow the loop, which overwrites distribuzione. Here the days of use replace the
    // heating days and no zone is named; totale is already summed and does not take in this
    // result.
    if (nodo.tableName().toUpper() == QStringLiteral("GENERATORE") && perTubazioni)
        CalcolaPerditeTubazioni(pratica, tubazioni, dati, nodo, fabbisogno, giorniUtilizzo, mesi, distribuzione, 0,
                                impianto, true, -1, false);

    const bool riferimento = !suffissoCalcolo.isEmpty()
        || (rendimentoRiferimento2015 && dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() >= QDate(2015, 10, 1));
    if (riferimento) {
        // The reference efficiency covers all losses at once: at 0.7 a need of 700 gives a total
        // of 1000 and a loss of 300. Zero or less leaves the calculated values in place, and
        // recuperate is not changed in either case.
        const double eta = ServiziMotoreRegistrati().LeggiEfficienzaUtilizzazioneRiferimento(3, pratica);
        if (eta > 0)
            for (int m = 0; m < 12; ++m) {
                distribuzione[m] = (1 - eta) / eta * fabbisogno[m];
                totale[m] = fabbisogno[m] / eta;
            }
    }
}

// Serves both kinds of tank: the flag accumuloRiscaldamento selects the fields, the temperature
// and the way days are counted. A node without the chosen tank returns zeros throughout.
void CalcolaPerditeAccumuloACS(Pratica & /*pratica*/, double &perditaAnnua, double &recuperoAnnuo, Mensili &perdite,
                               Mensili &recuperi, db::Table &nodo, db::Table &dati, const NomiMesi &mesi,
                               const GiorniMensili &giorniUtilizzo, const GiorniMensili &giorniRiscaldamento,
                               bool accumuloRiscaldamento, bool giorniUtilizzoScelti, const QString &suffissoDati)
{
    perdite.fill(0);
    recuperi.fill(0);
    const bool presente = vero(nodo, accumuloRiscaldamento ? "ACCUMULATORERSC" : "ACCUMULATOREACS");
    if (presente) {
        const QString prefisso = accumuloRiscaldamento ? QStringLiteral("ACCUMULATORERSC") : QStringLiteral("ACCUMULATOREACS");
        const qint64 zona = nodo.field(accumuloRiscaldamento ? QStringLiteral("ACCUMULO_RSC_ZONA") : QStringLiteral("ACCUMULO_ACS_ZONA"))
                                .asInteger();
        const double temperatura = accumuloRiscaldamento ? campo(nodo, QStringLiteral("RSCTEMPERATURACALDA"))
                                                         : temperaturaErogazione(nodo, suffissoDati);
        for (int m = 0; m < 12; ++m) {
            const Ambiente a = ambienteAccumulo(nodo, dati, mesi[m], zona, kUbicazioneAccumuloRiscaldamento, QString());
            const double p = potenzaDispersa(nodo, prefisso, temperatura, a);
            if (accumuloRiscaldamento) {
                // The caller chooses whether a heating tank loses heat on its days of use or on
                // the heating days.
                const int giorni = giorniUtilizzoScelti ? giorniUtilizzo[m] : giorniRiscaldamento[m];
                perdite[m] = p * giorni * 86400 / 1e6;
                // A heating tank's loss is regained in full for the days counted, while a
                // hot-water tank's is reduced below to the share of heating days.
                if (a.recuperabile)
                    recuperi[m] = perdite[m];
            } else {
                perdite[m] = p * giorniUtilizzo[m] * 86400 / 1e6;
                if (a.recuperabile)
                    recuperi[m] = perdite[m] * quotaRiscaldamento(giorniRiscaldamento[m], giorniUtilizzo[m]);
            }
        }
    }
    // Outside the condition, so the yearly results are set to 0 when there is no tank. The start
    // value must be 0.0: an integer 0 would make the sum drop decimals at every step.
    perditaAnnua = std::accumulate(perdite.begin(), perdite.end(), 0.0);
    recuperoAnnuo = std::accumulate(recuperi.begin(), recuperi.end(), 0.0);
}
