/*
 * Works out the monthly efficiency of a boiler from its test efficiencies, corrected for the water
 * temperature. For each month it finds the mean power and water temperature, derives the losses at
 * zero, intermediate and nominal load, and interpolates between them at the actual power. The
 * resulting loss and its recoverable part are then shared between heating and hot water and turned
 * into an efficiency or a net loss. The loss figures live outside the month loop, so the order of
 * the months can affect the result.
 */
#include "calc/routines/generation/caldaie.h"

#include "calc/routines/generation/carico_generatore.h"
#include "calc/routines/base/servizi_motore.h"
#include "platform/db/table.h"

#include <cmath>

namespace {

double campo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }

bool aCondensazione(db::Table &g)
{
    return g.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper() == QStringLiteral("CALDAIA A GAS A CONDENSAZIONE");
}

// A month's loss and recovery shared between heating and hot water.
struct Ripartizione {
    double perditaH = 0, perditaW = 0, recuperoH = 0, recuperoW = 0;
};

// Shares in proportion to energy when there is some: with 300 MJ of heating and 100 of hot water,
// a loss of 100 splits 75 to 25. Without energy the days decide.
Ripartizione ripartisci(double perdite, double recupero, double qh, double qw, int giorniH, int giorniW, bool acs)
{
    Ripartizione r;
    const double q = qh + qw;
    if (q > 0) {
        r = {qh / q * perdite, qw / q * perdite, qh / q * recupero, qw / q * recupero};
    } else if (giorniH >= 1) {
        if (!acs) {
            r.perditaH = perdite;
            r.recuperoH = recupero;
        } else if (giorniW > 0) {
            // With 10 heating days out of 30 hot-water days, heating takes a third and hot water
            // two thirds. With no hot-water days the caller's hours are 0, so there is no loss to
            // share.
            const double quotaH = double(giorniH) / giorniW, quotaW = double(giorniW - giorniH) / giorniW;
            r = {quotaH * perdite, quotaW * perdite, quotaH * recupero, quotaW * recupero};
        }
    } else if (acs) {
        r.perditaW = perdite;
        r.recuperoW = recupero;
    }
    return r;
}

// Writes one of the two outputs: the efficiency when energy was delivered, otherwise the net loss.
// Energy 180, loss 30 and recovery 10 give 180 / 200 = 90 %. When the sum is not positive, both
// keep the caller's values.
void uscita(double perdita, double recupero, double energia, double &rendimento, double &perditaNetta)
{
    if (perdita - recupero + energia <= 0)
        return;
    if (energia > 0)
        rendimento = energia / (perdita - recupero + energia) * 100;
    else
        perditaNetta = perdita - recupero;
}

} // namespace

UbicazioneGeneratore LeggiUbicazioneB2(int codice, double temperaturaEsterna)
{
    // The second value is the share of losses that is not recovered: the caller multiplies
    // recovery by 1 − k, so the default location recovers nothing and codes 3 and 4 recover in
    // full.
    switch (codice) {
    case 2: return {15, 0.3};
    case 3:
    case 4: return {20, 0};
    default: return {temperaturaEsterna, 1};
    }
}

UbicazioneGeneratore LeggiUbicazioneB3(int codice, double temperaturaEsterna, bool soloAcs)
{
    switch (codice) {
    case 2: return {15, 0.7};
    case 3: return {20, 0.1};
    case 4: return {20, soloAcs ? 0.1 : 0.2};
    default: return {temperaturaEsterna, 1};
    }
}

void CalcolaGenerazioneAppendiceB2(Pratica &pratica, const Mensili &energiaErogata, Mensili &rendimentoAcs,
                                   const Mensili &energiaAcs, Mensili &rendimentoRiscaldamento,
                                   const Mensili &energiaRiscaldamento, Mensili &perditaNettaRiscaldamento,
                                   Mensili &perditaNettaAcs, const GiorniMensili &giorniRiscaldamento,
                                   const GiorniMensili &giorniAcs, const NomiMesi &mesi, db::Table &g,
                                   db::Table &dati, bool servizioAcs)
{
    const bool acs = servizioAcs && g.field(QStringLiteral("SERVIZIO_ACS")).asBool();
    const bool calcolaRitorno = g.field(QStringLiteral("CALCOLA_TRITORNO")).asBool();
    const bool condensazione = aCondensazione(g);
    const int ubicazione = int(g.field(QStringLiteral("B2_UBICAZIONE")).asInteger());
    const qint64 impianto = g.field(QStringLiteral("IDIMPIANTO")).asInteger();
    const double potenzaTerminali = campo(g, "POTENZATERMINALIEROGAZIONE"), esponente = campo(g, "CURVATERMINALIEROGAZIONE");
    const double tRitornoEsercizio = campo(g, "B2_TRITORNOESERCIZIO"), tMandataEsercizio = campo(g, "B2_TMANDATAESERCIZIO");
    const double tProvaNominale = campo(g, "B2_TMEDIATESTNOMINALE"), tProvaIntermedia = campo(g, "B2_TMEDIATESTINT");
    const double pn = campo(g, "POTENZANOMINALE"), pint = campo(g, "POTENZANOMINALEINT");
    // Rounded to whole watts because the interpolation takes integers.
    const int auxPieno = int(std::lround(campo(g, "ENERGIABRUCIATORE")));
    const int auxIntermedio = int(std::lround(campo(g, "ENERGIABRUCIATOREINT")));
    const int auxNullo = int(std::lround(campo(g, "ENERGIABRUCIATOREZERO")));

    double p0 = 0, lInt = 0, lNom = 0, l = 0;  // kept from the month before when not computable
    for (int m = 0; m < 12; ++m) {
        const double qh = energiaRiscaldamento[m], qw = acs ? energiaAcs[m] : 0;
        // With hot water its days set the length of the whole month's operation, heating included.
        const int giorni = acs ? giorniAcs[m] : giorniRiscaldamento[m];
        const double q = qh + qw;
        const double ore = giorni * 24.0;
        const double p = CalcolaPotenzaMedia(giorni, q);
        const UbicazioneGeneratore u = LeggiUbicazioneB2(ubicazione, dati.field(QStringLiteral("GLASER_TEMPEXT_") + mesi[m]).asDouble());

        const double tRitorno = CalcolaTemperaturaRitorno(giorni, calcolaRitorno, energiaErogata[m], potenzaTerminali,
                                                          tRitornoEsercizio, u.temperatura, esponente);
        const double tMedia = calcolaRitorno
            ? ServiziMotoreRegistrati().CalcolaTemperaturaMediaAcquaCaricoParziale(
                  pratica, 1, giorni, false, -1, impianto, 3, tRitornoEsercizio, tMandataEsercizio, esponente, energiaErogata[m])
            : campo(g, "B2_TMEDIAESERCIZIO");
        // Condensing boilers are corrected on the return temperature, the others on the mean water
        // temperature.
        const double tx = condensazione ? tRitorno : tMedia;
        // Water cooler than in the test raises the efficiency when the factor is positive: 20
        // degrees less at 0.04 per degree adds 0.8 points.
        const double etaInt = campo(g, "RENDIMENTOUTILE30") + (tProvaIntermedia - tx) * campo(g, "B2_FATTORERENDIMENTOINT");
        const double etaNom = campo(g, "RENDIMENTOUTILE100") + (tProvaNominale - tx) * campo(g, "B2_FATTORERENDIMENTONOMINALE");

        // A test temperature of 20 would divide by zero. The ratio must also be positive, since a
        // negative base raised to 1.25 is not a number.
        if (tProvaNominale != 20) {
            const double rapporto = (tx - u.temperatura) / (tProvaNominale - 20);
            if (rapporto > 0)
                p0 = campo(g, "B2_POTENZACARICONULLO") * std::pow(rapporto, 1.25);
        }
        if (etaInt != 0)
            lInt = pint * (100 - etaInt) / etaInt * 1000;
        if (etaNom != 0)
            lNom = pn * (100 - etaNom) / etaNom * 1000;
        // Two straight segments that meet at the intermediate power. With 200 W lost at no load
        // and 1000 W at 10 kW, a mean power of 5 kW loses 600 W. Above nominal power the second
        // segment is extended.
        if (pint >= p) {
            if (pint != 0)
                l = p / pint * (lInt - p0) + p0;
        } else if (pn != pint) {
            l = (p - pint) / (pn - pint) * (lNom - lInt) + lInt;
        }
        // Watts over hours become MJ: 500 W for 744 h is 372 kWh, or 1339.2 MJ.
        const double perdite = ore * l / 1000 * 3.6;
        const double waux = InterpolaPerditaCaricoParziale(auxPieno, auxIntermedio, auxNullo, giorni, pn, pint, q);
        // Recovery adds a quarter of the auxiliary power to the set fraction of the no-load loss,
        // both reduced by the location's k.
        const double recupero = ((1 - u.k) * 0.25 * waux * ore / 1000
                                 + campo(g, "B2_PERDITECARICONULLO") * (1 - u.k) * p0 * ore / 1000) * 3.6;

        const Ripartizione r = ripartisci(perdite, recupero, qh, qw, giorniRiscaldamento[m], giorniAcs[m], acs);
        uscita(r.perditaH, r.recuperoH, qh, rendimentoRiscaldamento[m], perditaNettaRiscaldamento[m]);
        uscita(r.perditaW, r.recuperoW, qw, rendimentoAcs[m], perditaNettaAcs[m]);
    }
}
