/*
 * Computes what solar thermal collectors give to heating and hot water each month, and the
 * electricity their pumps use. Needs arrive in MJ, are worked on in kWh and leave in MJ again. One
 * of three methods runs: a reference efficiency when there is a pass suffix, an annual yield table
 * spread over the months by irradiance, or the f-chart correlation. In each of them a service's
 * contribution is held between 0 and its need in that month. The monthly arrays must share one
 * month order, the one given by `mesi`.
 */
#include "calc/routines/solar_pv/solare_termico.h"

#include "calc/routines/generation/efficienza_generazione_riferimento.h"
#include "calc/routines/base/errore_calcolo.h"
#include "common/numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The polynomial is not bounded: for system type 1, X = 2 and Y = 1 give 0.6827, while X = 2 and Y
// = 0 give -0.1228. The caller therefore clamps the result to 0..1.
double FrazioneFChart(int tipoSistema, double X, double Y)
{
    if (tipoSistema == 1)
        return 1.029 * Y - 0.065 * X - 0.245 * Y * Y + 0.0018 * X * X + 0.0215 * Y * Y * Y;
    return 0.863 * Y - 0.147 * X - 0.263 * Y * Y + 0.008 * X * X + 0.029 * Y * Y * Y + 0.025 * X * X * X;
}

namespace {

double Campo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }

struct Quote {
    double riscaldamento = 0, acs = 0;
};

// Splits the production by need when both services are on: 300 and 100 kWh give 0.75 and 0.25.
// With no need at all both shares are 0, which avoids 0 / 0. A lone service gets the full share
// whatever its need.
Quote QuoteServizi(bool riscaldamento, bool acs, double qh, double qw)
{
    if (riscaldamento && acs) {
        const double somma = qh + qw;
        return somma == 0 ? Quote{} : Quote{qh / somma, qw / somma};
    }
    if (riscaldamento)
        return {1, 0};
    if (acs)
        return {0, 1};
    return {};
}

// Annual yield and parasitic energy (kWh) of the table method at the annual need.
struct ResaAnnua {
    double resa = 0, parassita = 0;
};

// The rows must come in ascending order of need, since the first and last are taken as the ends of
// the table and the search between them stops at the first larger need.
ResaAnnua ResaTabella(db::Table &generatore, double fabbisogno)
{
    struct Riga {
        double fabbisogno, fsol, qpar;
    };
    std::vector<Riga> righe;
    db::Table tabella(generatore.database(), QStringLiteral("SOLAREMETODOA"));
    tabella.setFilter(QStringLiteral("IDGENERATORE=") + QString::number(generatore.field(QStringLiteral("IDUNICO")).asInteger()));
    tabella.setFiltered(true);
    tabella.open();
    for (tabella.first(); !tabella.eof(); tabella.next())
        righe.push_back({Campo(tabella, "FABBISOGNOAPPLICATO"), Campo(tabella, "FSOL"), Campo(tabella, "QPAR")});
    if (righe.empty())
        return {};
    // Below the first row its fraction applies to the project's own need: the row's whole
    // yield could be more than the need itself.
    if (fabbisogno < righe.front().fabbisogno)
        return {fabbisogno * righe.front().fsol, righe.front().qpar};
    // Beyond the table the yield stays at that of the last row: with 3000 kWh at a fraction of
    // 0.5, a need of 4000 kWh still gets 1500 kWh.
    if (righe.back().fabbisogno <= fabbisogno)
        return {righe.back().fabbisogno * righe.back().fsol, righe.back().qpar};
    size_t sopra = 0;
    // The two checks above ensure that the first row is not above the need and the last one is, so
    // the loop stops inside the table and `sopra` is at least 1.
    while (righe[sopra].fabbisogno <= fabbisogno)
        ++sopra;
    const Riga &a = righe[sopra - 1], &b = righe[sopra];
    if (a.fabbisogno == b.fabbisogno)
        return {a.fabbisogno * a.fsol, a.qpar};
    // The fraction is interpolated, not the yield: between 2000 kWh at 0.6 and 3000 kWh at 0.5, a
    // need of 2500 kWh gets 0.55, or 1375 kWh.
    const double fsol = InterpolaLineare(fabbisogno, a.fabbisogno, b.fabbisogno, a.fsol, b.fsol);
    return {fabbisogno * fsol, InterpolaLineare(fabbisogno, a.fabbisogno, b.fabbisogno, a.qpar, b.qpar)};
}

} // namespace

void CalcolaSolareTermico(const NomiMesi &mesi, const GiorniMensili &giorni, Mensili &contributoRiscaldamento,
                          Mensili &contributoACS, Mensili &ausiliariRiscaldamento, Mensili &ausiliariACS,
                          const Mensili &energiaRiscaldamento, const Mensili &energiaACS, db::Table &generatore,
                          db::Table &dati, const QString &suffisso, const SoleCollettori &sole)
{
    // Cleared before the type check, so a generator of another kind returns zeros.
    contributoRiscaldamento.fill(0);
    contributoACS.fill(0);
    ausiliariRiscaldamento.fill(0);
    ausiliariACS.fill(0);
    if (generatore.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper() != QLatin1String("SOLARE TERMICO"))
        return;

    Mensili irradianza{}, qh{}, qw{};  // W/m2 and kWh
    Quote quote[12];
    const bool servizioRiscaldamento = generatore.field(QStringLiteral("SERVIZIO_RSC")).asBool();
    const bool servizioACS = generatore.field(QStringLiteral("SERVIZIO_ACS")).asBool();
    for (int m = 0; m < 12; ++m) {
        // Daily kWh/m² become the mean power over 24 hours: 4.8 gives 200 W/m².
        irradianza[m] = sole.irradiazione[m] * 1000 / 24;
        qh[m] = energiaRiscaldamento[m] / 3.6;
        qw[m] = energiaACS[m] / 3.6;
        quote[m] = QuoteServizi(servizioRiscaldamento, servizioACS, qh[m], qw[m]);
    }
    const double A = Campo(generatore, "ST_SUPERFICIE");
    // The collectors never give a service more than it needs in the month.
    const auto ripartisci = [&](int m, double produzione) {
        contributoRiscaldamento[m] = std::clamp(quote[m].riscaldamento * produzione, 0.0, qh[m]);
        contributoACS[m] = std::clamp(quote[m].acs * produzione, 0.0, qw[m]);
    };

    // The suffix is tested first, so a reference pass ignores the method chosen for the generator.
    if (!suffisso.isEmpty()) {
        double inSitu = 0;
        // Here the returned efficiency is used and the in-situ value is ignored. No auxiliary
        // energy is set on this path.
        const double eta = LeggiEfficienzaGenerazioneRiferimento(inSitu, 1, 16, generatore);
        for (int m = 0; m < 12; ++m)
            ripartisci(m, eta * A * irradianza[m] * giorni[m] * 24 / 1000);
    } else if (generatore.field(QStringLiteral("METODO_SOLARE")).asInteger() == 1) {
        double somma = 0, fabbisogno = 0;
        for (int m = 0; m < 12; ++m) {
            somma += irradianza[m];
            fabbisogno += qh[m] + qw[m];
        }
        const ResaAnnua resa = ResaTabella(generatore, fabbisogno);
        // A generator without table rows yields two zeros and skips the irradiation check, so it
        // gives no contribution instead of an error.
        if (resa.resa != 0 || resa.parassita != 0) {
            if (somma == 0)
                throw ErroreCalcolo(QStringLiteral("Irradiazione nulla sui collettori del generatore solare termico: "
                                                   "impossibile ripartire la resa annua sui mesi"));
            const double media = somma / 12;
            for (int m = 0; m < 12; ++m) {
                // The weight is the month's share of the year's irradiation. A 31-day month at 100
                // W/m² against a mean of 150 gets 100 * 744 / 150 / 8760 = 0.057. Under constant
                // irradiance the weights of a 365-day year add up to 1.
                const double peso = irradianza[m] * giorni[m] * 24 / media / 8760;
                ripartisci(m, resa.resa * peso);
                // The table's parasitic energy is booked entirely under heating; `ausiliariACS`
                // stays 0 with this method.
                ausiliariRiscaldamento[m] = std::max(0.0, resa.parassita * peso);
            }
        }
    } else if (A > 0) {
        // The branch condition A > 0 makes this division possible. For A = 5 the first term is 7.5
        // / 5 = 1.5; with ST_A1 = 3.5 and ST_A2 = 0.01 the sum is 5.4.
        const double uLoop = (5 + 0.5 * A) / A + Campo(generatore, "ST_A1") + 40 * Campo(generatore, "ST_A2");
        const double eta0 = Campo(generatore, "ST_ETAPERDITEZERO");
        double etaLoop = Campo(generatore, "ST_ETALOOP");
        if (generatore.field(QStringLiteral("ST_ETALOOP_CALCOLATO")).asBool()) {
            const double ust = Campo(generatore, "ST_UST");
            if (ust == 0)
                throw ErroreCalcolo(QStringLiteral("Generatore solare termico: il divisore del rendimento del "
                                                   "circuito (UST) è nullo"));
            etaLoop = 1 - A * eta0 * Campo(generatore, "ST_A1") / ust;
        }
        const double volume = Campo(generatore, "ST_VOLUMEACCUMULO");
        // The part of the store taken by the backup: coefficient 0.5 with 100 of 300 gives 0.167,
        // leaving a useful volume of 250.
        const double k = volume > 0 ? Campo(generatore, "ST_COEFFCONTROLLO") * Campo(generatore, "ST_VOLUMEBACKUP") / volume : 0;
        const double volumeUtile = k != 1 ? volume * (1 - k) : volume;
        // The correction is 1 when the useful volume is 75 per unit of collector area, and falls
        // as the store grows. For A = 4 and 250 it is 1.2^0.25 = 1.047.
        const double fS = volumeUtile > 0 ? std::pow(75 * A / volumeUtile, 0.25) : 0;
        double sommaIrradianza = 0;
        for (double i : irradianza)
            sommaIrradianza += i;
        const double oreAnnue = Campo(generatore, "ST_TAUX");
        const double potenzaPompe = Campo(generatore, "ST_WAUX");
        const double giorniStagione = dati.field(QStringLiteral("GGRISCALDAMENTO")).asInteger();
        const int tipoSistema = int(generatore.field(QStringLiteral("ST_TIPOSISTEMA")).asInteger());
        const double tC = sole.temperaturaAcquaFredda;
        for (int m = 0; m < 12; ++m) {
            const double ore = giorni[m] * 24.0;
            const double tE = dati.field(QStringLiteral("GLASER_TEMPEXT_") + mesi[m]).asDouble();
            // The loop loses heat to the outdoors: a difference below zero would be a gain the
            // collectors never make.
            const double dTH = std::max(0.0, 100 - tE);
            // Cold water at 12 and outdoor air at 10 give 58.8 + 46.32 - 23.2 = 81.92. In hot
            // months the expression can go negative and is held at 0.
            const double dTW = std::max(0.0, 58.8 + 3.86 * tC - 2.32 * tE);
            const Quote &s = quote[m];
            // X is worked out per service, with its own share and temperature difference; a
            // service without need gets 0, which avoids dividing by it.
            const double XH = qh[m] > 0 ? A * s.riscaldamento * uLoop * etaLoop * dTH * fS * ore / qh[m] / 1000 : 0;
            const double XW = qw[m] > 0 ? A * s.acs * uLoop * etaLoop * dTW * fS * ore / qw[m] / 1000 : 0;
            const double somma = qh[m] + qw[m];
            // Y is common to both services, since it compares the month's solar gain with the sum
            // of their needs.
            const double Y = somma != 0 ? eta0 * Campo(generatore, "ST_IAM") * A * etaLoop * irradianza[m] * ore / somma / 1000 : 0;
            // Without sun or need both contributions keep the 0 they were given at the start.
            if (Y > 0) {
                // a fraction is a share of the need: between none and all of it
                contributoRiscaldamento[m] = std::clamp(FrazioneFChart(tipoSistema, XH, Y), 0.0, 1.0) * qh[m];
                contributoACS[m] = std::clamp(FrazioneFChart(tipoSistema, XW, Y), 0.0, 1.0) * qw[m];
            }
            if (sommaIrradianza != 0) {
                // The yearly pump hours are spread by irradiance and service share, and for
                // heating also cut to the season's part of the year. 2000 h, a tenth of the
                // irradiance, a share of 0.75 and 183 days give 150 * 183 / 365 = 75.2 h.
                const double oreRiscaldamento = giorniStagione * (oreAnnue * irradianza[m] * s.riscaldamento / sommaIrradianza) / 365;
                const double oreACS = oreAnnue * irradianza[m] * s.acs / sommaIrradianza;
                ausiliariRiscaldamento[m] = std::max(0.0, potenzaPompe * oreRiscaldamento / 1000);
                ausiliariACS[m] = std::max(0.0, potenzaPompe * oreACS / 1000);
            }
        }
    }
    // The three methods meet here, so each has to leave its results in kWh.
    for (int m = 0; m < 12; ++m) {
        contributoRiscaldamento[m] *= 3.6;
        contributoACS[m] *= 3.6;
        ausiliariRiscaldamento[m] *= 3.6;
        ausiliariACS[m] *= 3.6;
    }
}
