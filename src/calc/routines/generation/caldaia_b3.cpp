/*
 * Finds the monthly efficiency and auxiliary energy of a boiler from its chimney and envelope
 * losses. The generator's data is read once, then two loops describe periods of operation and hand
 * them to the same solver: first the heating days, with the hot water made during them, then the
 * remaining hot-water days. The solver iterates on the burner's load factor and, for a multistage
 * burner that cannot meet the load at minimum power, on the power itself. The second loop adds to
 * the auxiliaries of the first and uses its last condensation recovery, so their order matters.
 */
#include "calc/routines/generation/caldaie.h"

#include "calc/routines/generation/carico_generatore.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "platform/db/table.h"

#include <algorithm>
#include <cmath>

namespace {

double campo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }

constexpr int kMaxIterazioni = 100;
constexpr double kConvergenza = 0.01;

// The data of the generator that the method reads, taken once.
struct Bruciatore {
    // Held by reference, as the condensation recovery reads further fields later: the table must
    // outlive this object and stay on the same row.
    db::Table &g;
    bool condensazione, multistadio, calcolaRitorno;
    int ubicazione;
    double focolare, minima, pon, wPre, phi;
    double camSpento, involucro, camAcceso, camMinima, n, m;
    double auxPrima, auxDopo, auxMinima;
    double tNominale, tMandata, tMedia, tAcs, tRitorno, potenzaTerminali, esponente;

    explicit Bruciatore(db::Table &t) : g(t)
    {
        condensazione = g.field(QStringLiteral("TIPOGENERATORE")).asString() == QStringLiteral("CALDAIA A GAS A CONDENSAZIONE");
        multistadio = g.field(QStringLiteral("B3_NUMEROSTADI")).asInteger() >= 2;
        calcolaRitorno = g.field(QStringLiteral("CALCOLA_TRITORNO")).asBool();
        ubicazione = int(g.field(QStringLiteral("B2_UBICAZIONE")).asInteger());
        focolare = campo(g, "B3_POTENZAFOCOLARE");
        minima = campo(g, "B3_MULTIPOTENZAMINIMA");
        camAcceso = campo(g, "PERDITECAMINOACCESO");
        camMinima = campo(g, "B3_MULTIPCHONMINIMA");
        camSpento = campo(g, "PERDITECAMINOSPENTO");
        involucro = campo(g, "PERDITEINVOLUCRO");
        n = campo(g, "B3_ESPONENTE_N");
        m = campo(g, "B3_ESPONENTE_M");
        auxPrima = campo(g, "B3_AUXPRIMAFOC");
        auxDopo = campo(g, "B3_AUXDOPOFOC");
        auxMinima = campo(g, "B3_MULTIELETTRICAMINIMA");
        // A multistage burner cycles on and off at its minimum power, so the load iteration takes
        // the chimney loss, auxiliaries and power of that stage; a single-stage burner takes the
        // full-power ones.
        pon = multistadio ? camMinima : camAcceso;
        wPre = multistadio ? auxMinima : auxPrima;
        phi = multistadio ? minima : focolare;
        tNominale = campo(g, "B2_TMEDIATESTNOMINALE");
        tMandata = campo(g, "B2_TMANDATAESERCIZIO");
        tMedia = campo(g, "B2_TMEDIAESERCIZIO");
        tAcs = campo(g, "B2_TACSESERCIZIO");
        tRitorno = campo(g, "B2_TRITORNOESERCIZIO");
        potenzaTerminali = campo(g, "POTENZATERMINALIEROGAZIONE");
        esponente = campo(g, "CURVATERMINALIEROGAZIONE");
        // The power divides in the load iteration, so it has to be positive before any period is
        // computed.
        if (phi <= 0)
            throw ErroreCalcolo(QStringLiteral("Generatore [%1]: indicare la potenza minima del bruciatore modulante")
                                    .arg(g.field(QStringLiteral("DESCRIZIONE")).asString()));
    }

    // Condensation recovery, only for condensing boilers.
    double recupero(double energia, int giorni, int tipo, double potenza = 0) const
    {
        // The surroundings are taken at 20 °C here, whatever the location of the generator. The
        // power matters for type 3 alone, which interpolates between minimum and full power.
        return condensazione ? CalcolaRecuperoCondensazione(g, energia, 20, giorni, tipo, potenza) : 0;
    }
};

// One period of burner operation: `ore` hours delivering `carico` kWh with water at `tAcqua`.
struct Periodo {
    double ore, carico, tAcqua;
    double recuperoAcceso;                // condensation recovery in the burner-on loss of the load iteration
    double recuperoModulante;             // and in the full- and minimum-power losses of the modulating path
    UbicazioneGeneratore ubicazione;
    double energiaErogata;
    int giorni;
    bool conRecuperoModulante;            // the modulating path recomputes the recovery at each power
};

struct Esito {
    double rendimento = 0;  // % (0 when not computable)
    double ausiliari = 0;   // MJ
    bool rendimentoValido = false;
};

// Solves the load factor by repeated substitution, since the losses depend on the factor they
// determine. It then closes the period either as on/off operation or, above a factor of 1 with
// several stages, as continuous operation at a modulated power.
Esito calcolaPeriodo(const Bruciatore &b, const Periodo &p, double fp)
{
    // Recovered part, 80 %, of the auxiliaries that run for the whole period: 50 W over 720 h
    // gives 28.8 kWh.
    const double y = b.auxDopo * p.ore * 0.8 / 1000;
    double f = 1, poff = 0, penv = 0, r = 0;
    const bool conRapporto = b.tNominale != 20;
    // Standby and envelope losses scale with the water's excess over the surroundings: water
    // no warmer than them loses nothing and gains nothing.
    if (conRapporto)
        r = std::max(0.0, (p.tAcqua - p.ubicazione.temperatura) / (b.tNominale - 20));
    // Starts from a factor of 1 and stops when a round changes it by less than 0.01; after 100
    // rounds the last value is used as it stands.
    for (int i = 0; i < kMaxIterazioni; ++i) {
        const double precedente = f;
        const double fn = std::pow(f, b.n), fm = std::pow(f, b.m);
        // The chimney loss shifts by 0.045 points per degree from the test temperature: water 10
        // degrees warmer adds 0.45 points.
        const double ponF = ((p.tAcqua - b.tNominale) * 0.045 + b.pon) * fn - p.recuperoAcceso;
        if (conRapporto) {
            poff = b.camSpento * r * fm;
            penv = r * b.involucro * p.ubicazione.k * fm;
        }
        // Restates the losses, given as per cent of furnace power, against the minimum power: 30
        // kW over 10 kW triples them. They are set afresh above in each round, so the scaling does
        // not accumulate; without a ratio they stay 0.
        if (b.multistadio && b.minima > 0) {
            penv *= b.focolare / b.minima;
            poff *= b.focolare / b.minima;
        }
        // Without losses or auxiliaries, 3600 kWh over 720 h at 10 kW is 50 %; with a denominator
        // of 90 the factor becomes about 0.56.
        const double numeratore = (p.carico - y) * 100 / (p.ore * b.phi) + poff + penv;
        const double denominatore = poff + ((b.phi + b.wPre / 1000 * 0.8) / b.phi * 100 - ponF);
        // A zero denominator leaves the factor unchanged, which also ends the loop.
        if (denominatore != 0)
            f = std::max(0.0, numeratore / denominatore);  // a load below the recovered auxiliaries runs no burner
        if (std::abs(f - precedente) < kConvergenza)
            break;
    }

    Esito e;
    // A factor above 1 means that minimum power cannot cover the load even when running for all
    // the hours.
    if (b.multistadio && f > 1) {
        // Taken again without the load-factor exponent and the rescaling to minimum power, because
        // the burner now runs without pause and the balance below applies this loss to the furnace
        // power.
        if (conRapporto)
            penv = r * b.involucro * p.ubicazione.k;
        if (b.focolare == b.minima)
            throw ErroreCalcolo(QStringLiteral("Bruciatore modulante: la potenza minima è uguale a quella del focolare"));
        const double base = (p.tAcqua - b.tNominale) * 0.045;
        const double pMin = b.camMinima + base - (p.conRecuperoModulante ? b.recupero(p.energiaErogata, p.giorni, 2) : p.recuperoModulante);
        const double pMax = base + b.camAcceso - p.recuperoModulante;
        double phi = b.minima, waux = 0;
        for (int i = 0; i < kMaxIterazioni; ++i) {
            // Position between minimum and full power: 20 kW between 10 and 30 gives 0.5. It
            // weights both the chimney loss and the auxiliaries.
            const double s = (phi - b.minima) / (b.focolare - b.minima);
            const double ponPhi = pMin + s * (pMax - pMin) - (p.conRecuperoModulante ? b.recupero(p.energiaErogata, p.giorni, 3, phi) : 0);
            waux = s * (b.auxPrima / 1000 - b.auxMinima / 1000) + b.auxMinima / 1000;
            // At 100 % the divisor of the balance below would be zero, and beyond it negative.
            if (ponPhi >= 100)
                throw ErroreCalcolo(QStringLiteral("Bruciatore modulante: perdite al camino non valide"));
            // Power that covers the load and envelope loss after the chimney has taken its share:
            // 18 kW of load plus 2 % of 30 kW, with a 7 % chimney loss and no auxiliaries, needs
            // 18.6 / 0.93 = 20 kW.
            const double nuova = (b.focolare * penv / 100 + (p.carico - y) / p.ore - waux * 0.8) / (1 - ponPhi / 100);
            const bool fermo = std::abs(nuova - phi) < kConvergenza;
            phi = nuova;
            if (fermo)
                break;
        }
        const double z = p.ore * phi;
        e.ausiliari = (b.auxDopo / 1000 * p.ore + p.ore * waux) * 3.6;
        const double perdite = z - p.carico + e.ausiliari * 0.8 / 3.6;
        // Primary energy of the auxiliaries in kWh, as the losses and the load.
        const double denominatore = p.carico + perdite - fp * e.ausiliari / 3.6;
        if (denominatore > 0) {
            e.rendimento = p.carico / denominatore * 100;
            e.rendimentoValido = true;
        }
        return e;
    }
    const double u = p.ore * f;
    const double yPre = b.wPre * u * 0.8 / 1000;
    // One part runs for the whole period, the other while the burner is on. With 50 W and 100 W,
    // 720 h and a factor of 0.5, each uses 36 kWh, together 259.2 MJ.
    e.ausiliari = (b.auxDopo * p.ore + b.wPre * u) / 1000 * 3.6;
    const double z = p.ore * b.phi * f - (y + yPre) * fp;
    if (z != 0) {
        e.rendimento = p.carico / z * 100;
        e.rendimentoValido = true;
    }
    return e;
}

} // namespace

void CalcolaGenerazioneAppendiceB3(Mensili &rendimentoAcs, const Mensili &energiaAcs, Mensili &rendimentoRiscaldamento,
                                   const Mensili &energiaRiscaldamento, Mensili &ausiliariRiscaldamento,
                                   Mensili &ausiliariAcs, const Mensili &energiaErogata,
                                   const GiorniMensili &giorniRiscaldamento, const GiorniMensili &giorniAcs,
                                   const NomiMesi &mesi, db::Table &g, db::Table &dati, int numeroMesi, bool servizioAcs)
{
    // Has to come before the generator's data is built, which would throw for a single-stage
    // burner without furnace power. Returning here leaves the caller's arrays untouched,
    // auxiliaries included.
    if (g.field(QStringLiteral("B3_POTENZAFOCOLARE")).asDouble() <= 0)
        return;
    // Cleared because the hot-water loop adds to these values and skipped months must read 0.
    ausiliariRiscaldamento.fill(0);
    ausiliariAcs.fill(0);
    const Bruciatore b(g);
    const bool acs = servizioAcs && g.field(QStringLiteral("TIPOGENERAZIONEACS")).asInteger() == 3;
    const double memorizzato = dati.field(QStringLiteral("ELE_FP_NREN")).asDouble();
    // A stored factor of 0 counts as absent and falls back to the one of the chosen method.
    const double fp = memorizzato != 0
        ? memorizzato
        : FattoreElettricoMetodo(int(dati.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).asInteger()),
                                 dati.field(QStringLiteral("FATTORECONVERSIONEELETTRICA")).asDouble());
    const auto esterna = [&](int m) { return dati.field(QStringLiteral("GLASER_TEMPEXT_") + mesi[m]).asDouble(); };

    // Carries the recovery of the last heating month computed into the hot-water loop; it stays 0
    // when no month had heating hours.
    double ultimoRecupero = 0;
    for (int m = 0; m < std::min(numeroMesi, 12); ++m) {
        const int dH = giorniRiscaldamento[m], dW = giorniAcs[m];
        const double ore = dH * 24.0;
        if (ore <= 0)
            continue;  // no heating hours: nothing runs and the month keeps no result
        const UbicazioneGeneratore u = LeggiUbicazioneB3(b.ubicazione, esterna(m), false);
        const double tR = CalcolaTemperaturaRitorno(dH, b.calcolaRitorno, energiaErogata[m], b.potenzaTerminali,
                                                    b.tRitorno, u.temperatura, b.esponente);
        const double tW = CalcolaTemperaturaMediaAcqua(b.calcolaRitorno, tR, b.tMandata, b.tMedia);
        const double c = b.recupero(energiaErogata[m], dH, 1);
        ultimoRecupero = c;
        // Hot water falling within the heating days: 10 of 30 days with 300 MJ gives 100 MJ, and
        // the loop below takes the other 200.
        const double l = acs && dW > 0 ? dH * energiaAcs[m] / dW : 0;
        const double carico = (energiaRiscaldamento[m] + l) / 3.6;
        const Esito e = calcolaPeriodo(b, {ore, carico, tW, c, c, u, energiaErogata[m], dH, true}, fp);
        if (carico != 0) {
            // Auxiliaries are split by each service's share of the energy. The load is in kWh,
            // hence the 3.6, and a zero load would divide by zero.
            ausiliariAcs[m] = l * e.ausiliari / (carico * 3.6);
            ausiliariRiscaldamento[m] = energiaRiscaldamento[m] * e.ausiliari / (carico * 3.6);
        }
        if (e.rendimentoValido)
            rendimentoRiscaldamento[m] = e.rendimento;
    }
    if (!acs)
        return;
    for (int m = 0; m < 12; ++m) {
        const int dH = giorniRiscaldamento[m], dW = giorniAcs[m];
        const int giorni = dW - dH;
        if (dW == dH || giorni <= 0)
            continue;
        const double l = dH < 1 ? energiaAcs[m] : double(giorni) / dW * energiaAcs[m];
        const UbicazioneGeneratore u = LeggiUbicazioneB3(b.ubicazione, esterna(m), true);
        const Esito e = calcolaPeriodo(b, {giorni * 24.0, l / 3.6, b.tAcs, 0, ultimoRecupero, u, energiaErogata[m], giorni, false}, fp);
        // Added to the share already assigned during the heating days.
        ausiliariAcs[m] += e.ausiliari;
        if (e.rendimentoValido)
            rendimentoAcs[m] = e.rendimento;
    }
}
