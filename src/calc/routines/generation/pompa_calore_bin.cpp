/*
 * Computes a heat pump's monthly efficiency, consumption, auxiliaries and back-up with temperature
 * bins. PompaCaloreBin reads the generator and its maps once; for each month with a need,
 * CalcolaPompaCaloreMetodoBin builds the bins and passes them to ValutaMese. That spreads the need
 * over the bins, lets ValutaBin work out what the machine delivers in each, and adds up the rows.
 * Hot water goes before heating, because with outdoor air the hours it takes are no longer
 * available for heating. Needs arrive in MJ, the bins work in kWh, and the energy totals return to
 * MJ.
 */
#include "calc/routines/generation/pompa_calore_bin.h"

#include "calc/routines/climate/bin_temperatura.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/generation/mappe_pompa_calore.h"
#include "calc/routines/base/punto_fisso.h"
#include "calc/routines/climate/mezzo_mese_stagione.h"
#include "common/numbers.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <cmath>

namespace {

// One bin of one service, with every quantity at the precision its work field keeps.
struct RigaCarico {
    // The service, 1 hot water or 2 heating; a row fills the energy fields of its own service and
    // leaves the other's at 0.
    int tipo = 0;
    int gradi = 0;
    // For an outdoor-air machine the frequency is in hours, less those of hot water in a heating
    // row; for any other source the single bin has frequency 1. `oreW` is the time spent on hot
    // water.
    double frequenza = 0, oreW = 0;
    // Degree-hours below 20 °C, the weight by which heating is shared among the bins.
    int gradiOra = 0;
    double qH = 0, qW = 0, pH = 0;
    double carico = 0;  // the bin's load per hour of its frequency, unrounded: the balance works on it
    // For electric and absorption machines `copPrimo` is `nII` times `copId`; for engine-driven
    // ones it comes straight from the map and those two stay 0. `cop` is `copPrimo` after the
    // part-load factor `fCrCop`.
    double nII = 0, copId = 0, copPrimo = 0, cr = 0, fCrCop = 0, cop = 0;
    double pMax = 0, pEl = 0;
    // Energies in kWh: Out is delivered by the machine, In is consumed by it, Aux goes to
    // auxiliaries and pumps, and Int is left to back-up.
    double qHOut = 0, qWOut = 0, qHIn = 0, qWIn = 0, qHAux = 0, qWAux = 0, qHInt = 0, qWInt = 0;
    // The interpolated value is set for engine-driven machines alone, so `pres` stays 0 for the
    // others.
    double presInterpolato = 0, fCorrPres = 0, pres = 0;
};

// Sums the rounded values of the rows, so the totals agree with the rows; both services can be
// added together because their fields do not overlap.
struct SommeMese {
    double qHAux = 0, qHOut = 0, qHIn = 0, qHInt = 0, qWAux = 0, qWOut = 0, qWIn = 0, qWInt = 0, pres = 0;
    void aggiungi(const RigaCarico &r)
    {
        qWAux += r.qWAux; qWOut += r.qWOut; qWIn += r.qWIn; qWInt += r.qWInt;
        qHAux += r.qHAux; qHOut += r.qHOut; qHIn += r.qHIn; qHInt += r.qHInt;
        pres += r.pres;
    }
};

// Results are brought to two decimals before the next step uses them, so moving or merging these
// calls changes the final figures.
double fp2(double v) { return PuntoFisso(v, 2); }

// Degradation points of prospetti 27 and 28 (load ratio, factor) in index order.
struct PuntiDegrado {
    // Parallel vectors: the factor at a position belongs to the load ratio at the same position,
    // and the ratios must ascend for the bracket search.
    std::vector<double> cr, cd;
};

} // namespace

// The generator's fields and maps read by the method.
struct PompaCaloreBin::Dati {
    QString descrizione;
    TipoPompaCalore tipo = TipoPompaCalore::Elettrica;
    // The burner temperature matters for absorption machines only. The two off temperatures bound
    // the bins that can be served, and `pAux` is in W.
    double tBruciatore = 0, tOffMin = 0, tOffMax = 0, pAux = 0;
    bool aria = false;  // outdoor-air cold source: the bins carry the hours
    bool acs = false, riscaldamento = false;
    // `funzionamento` decides when an electric machine's COP is degraded and which prospetto an
    // absorption machine uses; `fluido` is kept in upper case for the comparisons.
    QString funzionamento, fluido;
    double caricoMinimo = 0, cd = 0, cc = 0;
    // Factors at 70 %, 50 % and minimum load for engine-driven machines: the `cd` group corrects
    // the COP, the `cp` group the value from the `residue` map.
    double cd70 = 0, cd50 = 0, cdMinimo = 0, cp70 = 0, cp50 = 0, cpMinimo = 0;
    bool ausiliariSempreAccesi = false, circuitoProprio = false, pompaRiscaldamento = false, pompaACS = false;
    double potenzaPompa = 0, potenzaPompaACS = 0, velocitaPompa = 0;
    // `efficienza` holds the declared COP for engine-driven machines and the second-law efficiency
    // for the others, so ValutaBin must read it according to the type.
    Mappa efficienza, potenze, residue;
    std::vector<int> fredde;
    PuntiDegrado degrado;
};

namespace {

PuntiDegrado LeggiPuntiDegrado(Pratica &pratica, qint64 idGeneratore, int prospetto)
{
    // No database or no rows gives empty points without an error; ValutaBin raises one if a bin at
    // part load needs them.
    PuntiDegrado punti;
    db::Table &tabella = pratica.DBISAMTablePDCPROSPETTO2728;
    if (!tabella.database())
        return punti;
    db::Table righe(tabella.database(), tabella.tableName());
    righe.open();
    righe.setRange({idGeneratore, prospetto}, {idGeneratore, prospetto});
    for (righe.first(); !righe.eof(); righe.next()) {
        punti.cr.push_back(righe.field(QStringLiteral("CR")).asDouble());
        punti.cd.push_back(righe.field(QStringLiteral("CD")).asDouble());
    }
    return punti;
}

double FattoreProspetto(const PuntiDegrado &punti, double cr)
{
    std::optional<double> c1, c2;
    CercaIntervalloColonna(c1, c2, punti.cr, cr);
    const auto valore = [&punti](double c) {
        for (std::size_t i = 0; i < punti.cr.size(); ++i)
            if (punti.cr[i] == c)
                return punti.cd[i];
        return 0.0;
    };
    // The points must not be empty, or the bounds are unset and must not be dereferenced; the
    // caller checks this first. Between points (0.5, 0.9) and (1, 1), a ratio of 0.75 gives 0.95.
    return InterpolaLineare(cr, *c1, *c2, valore(*c1), valore(*c2));
}

// Piecewise-linear part-load factor of engine-driven machines: (minimum load, vMinimo) to
// (0.5, v50) to (0.7, v70) to (1, 1); below the minimum load the minimum's value.
double FattoreSegmenti(double x, double caricoMinimo, double vMinimo, double v50, double v70)
{
    // This test comes first, so the minimum's value holds even when the minimum load lies above
    // 0.5 or 0.7.
    if (caricoMinimo > x)
        return vMinimo;
    if (x >= 0.7)
        return InterpolaLineare(x, 0.7, 1, v70, 1);
    if (x >= 0.5)
        return InterpolaLineare(x, 0.5, 0.7, v50, v70);
    // Reached only with a minimum load below 0.5, so the segment has a width. With 0.8 at a
    // minimum load of 0.3 and 0.9 at 0.5, a ratio of 0.4 gives 0.85.
    return InterpolaLineare(x, caricoMinimo, 0.5, vMinimo, v50);
}

double CopIdeale(TipoPompaCalore tipo, double tBruciatore, double tCaldo, double t)
{
    // A source as warm as the hot well or warmer has no ideal COP; the 0 makes `copPrimo` 0 and
    // the bin goes to back-up, and the division below never sees a zero or negative difference.
    if (tCaldo - t <= 0)
        return 0;
    if (tipo == TipoPompaCalore::Assorbimento)
        return (tBruciatore - t) * (tCaldo + 273.15) / ((tBruciatore + 273.15) * (tCaldo - t));
    return (tCaldo + 273.15) / (tCaldo - t);
}

} // namespace

TipoPompaCalore LeggiTipoPompaCalore(db::Table &generatore)
{
    const QString tipologia = generatore.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).asString();
    // For a compression pump the fuel name tells the electric machine from the engine-driven one;
    // a type that is neither compression nor absorption stops the calculation, since each type has
    // its own formulas.
    if (tipologia == QLatin1String("1"))
        return generatore.field(QStringLiteral("COMBUSTIBILE")).asString().toUpper().contains(QStringLiteral("ELETTRICIT"))
                   ? TipoPompaCalore::Elettrica
                   : TipoPompaCalore::Endotermica;
    if (tipologia == QLatin1String("2"))
        return TipoPompaCalore::Assorbimento;
    throw ErroreCalcolo(QStringLiteral("Pompa di calore [%1]: tipologia della pompa (a compressione o ad "
                                       "assorbimento) non indicata")
                            .arg(generatore.field(QStringLiteral("DESCRIZIONE")).asString()));
}

PompaCaloreBin::PompaCaloreBin(db::Table &generatore, Pratica &pratica) : d_(std::make_unique<Dati>())
{
    const auto numero = [&generatore](const char *campo) { return generatore.field(QLatin1String(campo)).asDouble(); };
    const auto testo = [&generatore](const char *campo) { return generatore.field(QLatin1String(campo)).asString(); };
    const auto vero = [&generatore](const char *campo) { return generatore.field(QLatin1String(campo)).asBool(); };

    // All the data the evaluation needs is copied here, so ValutaMese works without the database
    // and can be called for many months.
    Dati &d = *d_;
    d.descrizione = testo("DESCRIZIONE");
    d.tipo = LeggiTipoPompaCalore(generatore);
    d.tBruciatore = numero("PDC_T_NOMINALE_BRUCIATORE");
    d.tOffMin = numero("PDC_T_FREDDA_OFF");
    d.tOffMax = numero("PDC_T_CALDA_OFF");
    d.pAux = numero("PDC_PN_AUX_ESTERNI");
    // Source "2" makes AriaEsterna true, which changes both how the bins are built and how the
    // hours are counted.
    d.aria = testo("PDC_FONTESORGFREDDA") == QLatin1String("2");
    d.acs = vero("SERVIZIO_ACS");
    d.riscaldamento = vero("SERVIZIO_RSC");
    d.funzionamento = testo("PDC_TIPOFUNZIONAMENTO");
    d.fluido = testo("FLUIDOTERMOVETTORE").toUpper();
    d.caricoMinimo = numero("PDC_CARICOMINIMO");
    d.cd = numero("PDC_FATTORECD");
    d.cc = numero("PDC_FATTORECC");
    d.cd70 = numero("PDC_FATTORECD_70");
    d.cd50 = numero("PDC_FATTORECD_50");
    d.cdMinimo = numero("PDC_FATTORECD_MINIMO");
    d.cp70 = numero("PDC_FATTORECP_70");
    d.cp50 = numero("PDC_FATTORECP_50");
    d.cpMinimo = numero("PDC_FATTORECP");
    d.ausiliariSempreAccesi = vero("AUXSEMPREACCESI");
    d.circuitoProprio = vero("DISTRIB_INERZ");
    d.pompaRiscaldamento = vero("SERVIZIO_RSC_POMPA");
    d.pompaACS = vero("SERVIZIO_ACS_POMPA");
    d.potenzaPompa = numero("ENERGIAPOMPE");
    d.potenzaPompaACS = numero("ACSENERGIAPOMPE");
    d.velocitaPompa = numero("VELOCITAPOMPA");

    // The part-load factor of an electric machine depends on its heat-transfer fluid: with
    // any other fluid its bins would deliver heat for no energy.
    if (d.tipo == TipoPompaCalore::Elettrica && d.riscaldamento
        && (d.funzionamento == QLatin1String("1") || d.funzionamento == QLatin1String("2"))
        && d.fluido != QLatin1String("ARIA") && d.fluido != QLatin1String("ACQUA"))
        throw ErroreCalcolo(QStringLiteral("Pompa di calore [%1]: fluido termovettore non valido (\"ARIA\" o "
                                           "\"ACQUA\"), impossibile calcolare il COP a carico parziale")
                                .arg(d.descrizione));

    const qint64 id = generatore.field(QStringLiteral("IDUNICO")).asInteger();
    const Mappa cop = LeggiMappaGeneratore(pratica.DBISAMTablePDCCOP, id);
    d.potenze = LeggiMappaGeneratore(pratica.DBISAMTablePDCPOTENZETERMICHE, id);
    d.residue = LeggiMappaGeneratore(pratica.DBISAMTablePDCPOTENZERESIDUE, id);
    // An engine-driven machine interpolates its declared COP directly and takes its columns from
    // the power map. For the others the efficiency is interpolated, and ValutaBin turns it back
    // into a COP with the ideal COP at the bin's own temperatures.
    if (d.tipo == TipoPompaCalore::Endotermica) {
        d.efficienza = cop;
        d.fredde = ElencoTemperatureFredde(d.potenze);
    } else {
        const Mappa ideale = CalcolaMappaCOPIdeale(cop, d.tipo == TipoPompaCalore::Assorbimento, d.tBruciatore);
        d.efficienza = CalcolaMappaRendimentoSecondoPrincipio(cop, ideale);
        d.fredde = ElencoTemperatureFredde(d.efficienza);
    }
    // The part-load points are looked up under number 27 for operation "1" and under 28 for any
    // other value.
    if (d.tipo == TipoPompaCalore::Assorbimento)
        d.degrado = LeggiPuntiDegrado(pratica, id, d.funzionamento == QLatin1String("1") ? 27 : 28);
}

// Defined here because the unique_ptr must see the complete Dati to delete it.
PompaCaloreBin::~PompaCaloreBin() = default;

bool PompaCaloreBin::AriaEsterna() const { return d_->aria; }

namespace {

// Evaluates one bin of service s (1 hot water, 2 heating) with the service's interpolated maps.
void ValutaBin(const PompaCaloreBin::Dati &d, RigaCarico &r, int s, double ore, double tCaldo,
               const TabellaInterpolata &righeN, const TabellaInterpolata &righeP,
               const TabellaInterpolata &righePres)
{
    const double t = r.gradi;
    // A bin the machine cannot serve (outside its range, no power, no efficiency,
    // no hours) hands its whole load to back-up.
    const auto integrazione = [&r, s] {
        // Delivered and consumed energy stay 0 on this path, so the bin adds only to back-up; a
        // negative load counts as none.
        if (s == 2)
            r.qHInt = std::max(r.qH, 0.0);
        else
            r.qWInt = std::max(r.qW, 0.0);
    };
    // The cut-off holds for both services, while InterpolaMappaBin applies it to heating alone; a
    // bin exactly on a limit is served.
    if (t < d.tOffMin || t > d.tOffMax) {
        integrazione();
        return;
    }
    r.pMax = fp2(InterpolaMappaBin(t, righeP, d.tOffMin, d.tOffMax, s));
    const double p = r.pMax;
    if (d.tipo == TipoPompaCalore::Endotermica) {
        r.copPrimo = fp2(InterpolaMappaDiretta(t, righeN));
        r.presInterpolato = fp2(InterpolaMappaDiretta(t, righePres));
    } else {
        r.nII = PuntoFisso(InterpolaMappaBin(t, righeN, d.tOffMin, d.tOffMax, s), 3);
        // Without an efficiency the COP stays 0, and the check below hands the bin to back-up.
        if (r.nII > 0) {
            r.copId = fp2(CopIdeale(d.tipo, d.tBruciatore, tCaldo, t));
            r.copPrimo = fp2(r.nII * r.copId);
        }
    }
    // Power, COP and hours are divisors further on, so none of them may be zero past this point.
    if (p <= 0 || r.copPrimo <= 0 || ore <= 0) {
        integrazione();
        return;
    }
    if (s == 1) {
        // Runs for the hours the load needs, up to those available. A load of 10 kWh at 4 kW needs
        // 2.5 hours; with 2 available the machine delivers 8 kWh and back-up takes 2.
        r.oreW = fp2(r.qW / p > r.frequenza * ore ? r.frequenza * ore : r.qW / p);
        r.qWOut = fp2(p * r.oreW);
        if (r.qWOut > 0) {
            r.qWIn = fp2(r.qWOut / r.copPrimo);
            double aux = r.oreW * d.pAux / 1000;
            // With a circuit of its own the hot-water pump is added for the same hours, at the
            // heating pump's power if there is one.
            if (d.circuitoProprio && d.pompaACS)
                aux += r.oreW * (d.pompaRiscaldamento ? d.potenzaPompa : d.potenzaPompaACS) / 1000;
            r.qWAux = fp2(aux);
            // Rounding can bring the delivered heat slightly above the load; back-up is then 0,
            // not negative.
            r.qWInt = r.qW >= r.qWOut ? fp2(r.qW - r.qWOut) : 0;
        }
    } else {
        // the ratio is shown rounded, but the heat it sends to the machine must be the bin's load
        const double cr = std::min(r.carico / (p * ore), 1.0);
        r.cr = fp2(cr);
        // At full load no factor is looked up, so an absorption machine without part-load points
        // still works in such bins.
        if (cr >= 1) {
            r.fCrCop = 1;
            r.fCorrPres = 1;
        } else if (d.tipo == TipoPompaCalore::Elettrica) {
            // Operation "1" degrades the COP at every part load, "2" only at or below the minimum
            // load; otherwise the factor stays 1.
            if (d.funzionamento == QLatin1String("1")
                || (d.funzionamento == QLatin1String("2") && d.caricoMinimo >= cr)) {
                if (d.fluido == QLatin1String("ARIA")) {
                    // With `cd` 0.25 and a ratio of 0.6 the factor is 1 - 0.25 × 0.4 = 0.9.
                    r.fCrCop = fp2(1 - d.cd * (1 - cr));
                } else {
                    // With `cc` 0.5 and a ratio of 0.6 the denominator is 0.3 + 0.5 = 0.8 and the
                    // factor 0.75; a zero denominator gives 0, which sends the bin to back-up.
                    const double denominatore = d.cc * cr + 1 - d.cc;
                    r.fCrCop = denominatore != 0 ? fp2(cr / denominatore) : 0;
                }
            } else {
                r.fCrCop = 1;
            }
        } else if (d.tipo == TipoPompaCalore::Assorbimento) {
            if (d.degrado.cr.empty())
                throw ErroreCalcolo(QStringLiteral("Pompa di calore [%1]: mancano i fattori di "
                                                   "degrado a carico parziale (prospetto %2)")
                                        .arg(d.descrizione)
                                        .arg(d.funzionamento == QLatin1String("1") ? 27 : 28));
            r.fCrCop = fp2(FattoreProspetto(d.degrado, cr));
        } else {
            r.fCrCop = fp2(FattoreSegmenti(cr, d.caricoMinimo, d.cdMinimo, d.cd50, d.cd70));
            r.fCorrPres = fp2(FattoreSegmenti(cr, d.caricoMinimo, d.cpMinimo, d.cp50, d.cp70));
        }
        r.cop = fp2(r.copPrimo * r.fCrCop);
        // A factor of 0, or one so small that the COP rounds to 0, would make the divisions below
        // fail.
        if (r.cop <= 0) {
            integrazione();
            return;
        }
        r.pEl = fp2(p / r.cop);
        // Below full load this gives back the load of the bin; at the cap of 1 it is the most the
        // machine can deliver, and the rest becomes back-up. A ratio of 0.5 at 8 kW over 10 hours
        // gives 40 kWh.
        r.qHOut = fp2(cr * p * r.frequenza * ore);
        r.pres = fp2(cr * r.presInterpolato * r.fCorrPres * ore / 1000);
        if (r.qHOut > 0) {
            r.qHIn = fp2(r.qHOut / r.cop);
            // W over 1000 times hours gives kWh. Auxiliaries follow the load ratio unless they are
            // always on: 200 W for 10 hours at a ratio of 0.5 count 1 kWh instead of 2.
            double aux = r.frequenza * d.pAux / 1000 * ore;
            if (!d.ausiliariSempreAccesi && cr < 1)
                aux *= cr;
            if (d.circuitoProprio && d.pompaRiscaldamento) {
                double pompa = r.frequenza * d.potenzaPompa / 1000 * ore;
                // The pump follows the load ratio only with speed setting 1, independently of how
                // the other auxiliaries are treated.
                if (d.velocitaPompa == 1 && cr < 1)
                    pompa *= cr;
                aux += pompa;
            }
            r.qHAux = fp2(aux);
        }
        // A heating shortfall below 1 kWh counts as none, while hot water keeps any positive
        // difference: 40.5 against 40 delivered gives 0, 42 against 40 gives 2.
        r.qHInt = r.qH >= r.qHOut && r.qH - r.qHOut >= 1 ? fp2(r.qH - r.qHOut) : 0;
    }
}

} // namespace

EsitoMeseBin PompaCaloreBin::ValutaMese(const TabellaBin &bin, double tCaldo, double qNeedH, double qNeedW,
                                        int giorniRiscaldamento, int giorniACS) const
{
    const Dati &d = *d_;
    // The order matters: hot water must come first, because the heating pass looks up its hours in
    // the rows already evaluated.
    std::vector<int> servizi;
    if (d.acs)
        servizi.push_back(1);
    if (d.riscaldamento && qNeedH > 0)
        servizi.push_back(2);

    std::vector<RigaCarico> carico;
    SommeMese somme;
    TabellaInterpolata interpolaN, interpolaP, interpolaPres;
    for (const int s : servizi) {
        // The bins of outdoor air already carry hours, so the multiplier is 1; the single bin of
        // any other source has frequency 1 and needs the hours of the service's days, 720 for 30
        // days.
        const double ore = d.aria ? 1.0 : 24.0 * (s == 2 ? giorniRiscaldamento : giorniACS);
        std::vector<int> chiavi;
        if (s == 2) {
            for (const RigaBin &b : bin) {
                // Bins that fall on the same whole degree share one key, so the interpolated rows
                // are not duplicated.
                const int k = int(PuntoFisso(b.gradi, 0));
                if (std::find(chiavi.begin(), chiavi.end(), k) == chiavi.end())
                    chiavi.push_back(k);
            }
        } else {
            chiavi.push_back(1);
        }
        // The three tables grow from one service to the next, which is why the rows of the current
        // service are picked out again afterwards.
        InterpolaMappaPozzoCaldo(interpolaN, s, chiavi, d.fredde, tCaldo, d.efficienza, d.efficienza);
        InterpolaMappaPozzoCaldo(interpolaP, s, chiavi, d.fredde, tCaldo, d.efficienza, d.potenze);
        InterpolaMappaPozzoCaldo(interpolaPres, s, chiavi, d.fredde, tCaldo, d.efficienza, d.residue);
        const TabellaInterpolata righeN = RigheServizio(interpolaN, s);
        const TabellaInterpolata righeP = RigheServizio(interpolaP, s);
        const TabellaInterpolata righePres = RigheServizio(interpolaPres, s);

        std::vector<RigaCarico> righe;
        for (const RigaBin &b : bin) {
            RigaCarico r;
            r.tipo = s;
            r.gradi = int(PuntoFisso(b.gradi, 0));
            r.frequenza = b.frequenza.value_or(0);
            if (s == 2) {
                if (d.aria) {
                    // Hot water has already used part of the hours at this temperature. A bin of
                    // 50 hours strictly inside the limits with 12.5 hours of hot water keeps 37.5
                    // for heating.
                    for (const RigaCarico &w : carico) {
                        if (w.tipo == 1 && w.gradi == r.gradi && w.oreW > 0) {
                            r.frequenza = d.tOffMin < r.gradi && r.gradi < d.tOffMax ? fp2(r.frequenza - w.oreW) : 0;
                            break;
                        }
                    }
                }
                // At 5 °C, 37.5 hours give 15 × 37.5 = 562.5, rounded to 563. A bin at or above
                // the upper limit has weight 0 and receives no heating load.
                r.gradiOra = r.gradi >= d.tOffMax ? 0 : int(std::lround((20 - r.gradi) * r.frequenza));
            }
            righe.push_back(r);
        }
        // The total is taken once the frequencies of all the bins are final, so the shares add up
        // to the whole need.
        double sommaH = 0;
        for (const RigaCarico &r : righe)
            sommaH += s == 1 ? r.frequenza : r.gradiOra;
        for (RigaCarico &r : righe) {
            if (s == 1) {
                // Hot water is shared by hours and turned from MJ to kWh: 100 of 500 hours with a
                // need of 900 MJ get 0.2 × 900 / 3.6 = 50 kWh.
                r.qW = sommaH * qNeedW > 0 ? fp2(r.frequenza / sommaH * qNeedW / 3.6) : 0;
            } else if (r.frequenza > 0 && sommaH > 0) {
                // If no bin has weight this is skipped and the heating load stays 0; the month
                // then reports its whole need as back-up below.
                r.qH = fp2(r.gradiOra / sommaH * qNeedH / 3.6);
                // Dividing by the frequency gives the load per hour for outdoor air, and the whole
                // load for the single bin, where ValutaBin multiplies the power by the hours
                // instead.
                r.carico = r.qH / r.frequenza;
                r.pH = fp2(r.carico);
            }
        }

        for (RigaCarico &r : righe) {
            ValutaBin(d, r, s, ore, tCaldo, righeN, righeP, righePres);
            somme.aggiungi(r);
            // Kept after evaluation, since the heating pass needs the `oreW` that ValutaBin has
            // just set.
            carico.push_back(r);
        }
    }

    EsitoMeseBin e;
    e.eAuxH = 3.6 * somme.qHAux;
    e.eInH = 3.6 * somme.qHIn;
    // A percentage of the energy consumed, so it can exceed 100: 350 kWh from 100 kWh gives 350.
    e.etaH = somme.qHIn > 0 ? somme.qHOut / somme.qHIn * 100 : 0;
    // When the machine consumed nothing, the original need is returned instead of the sum of
    // rounded bins; this also covers a service it does not provide.
    e.qIntH = somme.qHIn == 0 ? qNeedH : 3.6 * somme.qHInt;
    e.eAuxW = 3.6 * somme.qWAux;
    e.eInW = 3.6 * somme.qWIn;
    e.etaW = somme.qWIn > 0 ? somme.qWOut / somme.qWIn * 100 : 0;
    e.qIntW = somme.qWIn == 0 ? qNeedW : 3.6 * somme.qWInt;
    e.qRes = somme.pres;
    return e;
}

void CalcolaPompaCaloreMetodoBin(Mensili &etaH, Mensili &eAuxH, Mensili &etaW, Mensili &eAuxW,
                                 const Mensili &qNeedH, const Mensili &qNeedW, Mensili &qIntH, Mensili &qIntW,
                                 Mensili &eInH, Mensili &eInW, Mensili &qRes, const NomiMesi &mesi,
                                 const GiorniMensili &giorniACS, const GiorniMensili &giorniRiscaldamento,
                                 db::Table &generatore, Pratica &pratica)
{
    // Built once for the twelve months, and before any result is written, so invalid generator
    // data throws with the output arrays untouched.
    const PompaCaloreBin pompa(generatore, pratica);
    db::Table &dati = pratica.DBISAMTableDATI;
    const auto climatico = [&dati](const QString &campo) { return dati.field(campo).asDouble(); };
    const auto numero = [&generatore](const QString &campo) { return generatore.field(campo).asDouble(); };
    const bool mensileCaldo = generatore.field(QStringLiteral("TEMPMENSILI_POZZO_CALDO")).asBool();
    const bool mensileFreddo = generatore.field(QStringLiteral("TEMPMENSILI_SORGENTE_FREDDA")).asBool();
    const bool soloRiscaldamento = generatore.field(QStringLiteral("SERVIZIO_RSC")).asBool()
                                   && !generatore.field(QStringLiteral("SERVIZIO_ACS")).asBool();

    for (std::size_t m = 0; m < 12; ++m) {
        const QString &mese = mesi[m];
        if (qNeedH[m] <= 0 && qNeedW[m] <= 0) {
            etaH[m] = eAuxH[m] = etaW[m] = eAuxW[m] = qIntH[m] = qIntW[m] = 0;
            continue;
        }
        const double tCaldo = mensileCaldo ? numero(QStringLiteral("PDC_T_POZZOCALDO_H_") + mese)
                                           : numero(QStringLiteral("PDC_T_POZZOCALDO_H"));
        TabellaBin bin;
        if (pompa.AriaEsterna()) {
            // A value of 1 or more selects the numbered half-month irradiation column in place of
            // the month's own.
            const int mezzo = LeggiMezzoMeseStagione(dati, mese);
            const double hMese = mezzo >= 1 ? climatico(QStringLiteral("IRRADIAMENTOORIZMM%1").arg(mezzo))
                                            : climatico(QStringLiteral("IRRADIAMENTOORIZ") + mese);
            // The bins cover the heating days if the machine serves heating alone, otherwise the
            // hot-water days.
            CalcolaBinMese(bin, mese, soloRiscaldamento ? giorniRiscaldamento[m] : giorniACS[m],
                           climatico(QStringLiteral("IRRADIAMENTOORIZGEN")),
                           climatico(QStringLiteral("GLASER_TEMPEXT_GEN")), hMese,
                           climatico(QStringLiteral("TEMPERATURA")), climatico(QStringLiteral("GLASER_TEMPEXT_") + mese));
        } else {
            // A source other than outdoor air has one temperature for the whole month. Frequency 1
            // makes this bin carry the entire need, and ValutaMese supplies the hours from the
            // days.
            RigaBin unico;
            unico.gradi = PuntoFisso(mensileFreddo ? numero(QStringLiteral("PDC_T_SORGFREDDA_") + mese)
                                                   : numero(QStringLiteral("PDC_T_SORGFREDDA")),
                                     2);
            unico.oreTeoriche = 1;
            unico.frequenza = 1;
            bin.push_back(unico);
        }
        const EsitoMeseBin e = pompa.ValutaMese(bin, tCaldo, qNeedH[m], qNeedW[m], giorniRiscaldamento[m], giorniACS[m]);
        etaH[m] = e.etaH;
        eAuxH[m] = e.eAuxH;
        etaW[m] = e.etaW;
        eAuxW[m] = e.eAuxW;
        qIntH[m] = e.qIntH;
        qIntW[m] = e.qIntW;
        eInH[m] = e.eInH;
        eInW[m] = e.eInW;
        qRes[m] = e.qRes;
    }
}
