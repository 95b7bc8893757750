/*
 * Turns the current generator's heat needs into input energy, then into non-renewable and
 * renewable primary energy and electricity, month by month in MJ, for heating and for hot water.
 * The steps hand their results on through monthly arrays in StatoCalcolo:
 * CalcolaEnergiaPrimariaNrenRsc has to run before the heating steps that read its figures, and
 * CalcolaGenerazioneAcsGeneratore before the hot-water ones. Rows go to the heating results, the
 * yearly renewable sums to the generator record. The table cursor has to stay on the same
 * generator throughout.
 */
#include "calc/engine/generators/energia_primaria_generatore.h"

#include "calc/engine/generators/generatore_corrente.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"
#include "project/document/pratica.h"

#include <QDate>

namespace {

using namespace tipo_generatore;

// Keeps the season loops inside the 12 months whatever NumMesiH holds; a negative count runs no
// month at all.
int MesiStagione(const StatoCalcolo &s) { return std::clamp(s.NumMesiH, 0, 12); }

// A complete edit and post of the row under the cursor on each call, so the cursor has to stand on
// the generator being calculated.
void ImpostaCampoGeneratore(StatoCalcolo &s, const char *campo, double valore)
{
    s.TabGeneratori->edit();
    s.TabGeneratori->field(QLatin1String(campo)).setDouble(valore);
    s.TabGeneratori->post();
}

double Somma(const Mensili &v)
{
    double t = 0;
    for (double x : v)
        t += x;
    return t;
}

// Electricity from its primary energy; a grid factor of 0 cannot give it.
double ElettricitaDaPrimaria(StatoCalcolo &s, double primaria)
{
    if (s.FpEleNren > 0)
        return primaria / s.FpEleNren;
    ErroreGeneratore(s,
                     QStringLiteral("Fattore di conversione in energia primaria non rinnovabile dell'energia elettrica "
                                    "nullo: energia elettrica del generatore [%1] non calcolata")
                         .arg(DescrizioneGeneratore(s)),
                     "13");
    return 0;
}

} // namespace

// The test for exactly 0 matters: a negative FC_EPR gives false even with grid electricity. With
// FC_EPR 0 the renewable part comes only from the auxiliaries' electricity, which is why the
// callers add FpEleRen times the auxiliaries to a term that may be 0.
bool HaQuotaRinnovabile(StatoCalcolo &s)
{
    const double fcEpr = NumeroGeneratore(s, "FC_EPR");
    return fcEpr > 0 || (fcEpr == 0 && s.FpEleRen > 0 && !s.ProduzioneLocale);
}

void CalcolaEnergiaPrimariaNrenRsc(StatoCalcolo &s)
{
    // The heat leaving distribution is needed only for the kind "IMPIANTO RISCALDAMENTO ASSENTE",
    // where it replaces the generator's share as the heat required.
    Mensili uscitaDistribuzione{};
    LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, 15, uscitaDistribuzione, -2, false, false,
                              ImpiantoCorrente(s));
    if (!ServeRiscaldamento(s))
        return;
    const bool assente = ETipo(s, kAssente), pdc = ETipo(s, kPompaCalore), acs = ServeAcs(s);
    const double fcEpnr = NumeroGeneratore(s, "FC_EPNR"), fcEpr = NumeroGeneratore(s, "FC_EPR");
    const bool prima2015 = s.TabDATI->field(QStringLiteral("DATAAPPLICAZIONE")).asDate() < QDate(2015, 10, 1);
    s.QHgnInGeneratore = Mensili{};
    s.EpHnrenGeneratore = Mensili{};
    for (int m = 0; m < MesiStagione(s); ++m) {
        if (assente)
            s.QHRichiesto[m] = uscitaDistribuzione[m];
        const double qh = s.QHRichiesto[m];
        double e = 0;
        // The order of the cases decides the source of the input. A standard reference pass
        // divides by the efficiency for every kind, heat pumps included; elsewhere a heat pump
        // takes the input already worked out for it, and the appendix figure serves only where the
        // month has no positive efficiency.
        if (!s.SuffissoCampi.isEmpty() && s.RiferimentoStandard) {
            e = DividiPerRendimento(qh, s.EtaGnMese[m]);
        } else if (pdc) {
            e = s.EnergiaIngressoPdcRsc[m];
        } else if (s.EtaGnMese[m] > 0) {
            e = DividiPerRendimento(qh, s.EtaGnMese[m]);
        } else if (s.QHgnInAppendice[m] > 0) {
            e = s.QHgnInAppendice[m];
            // The appendix input covers both services, so heating takes its share by heat
            // required: 1200 MJ for 900 of heating and 100 of hot water gives 1080.
            // CalcolaGenerazioneAcsGeneratore takes the other 120 with the mirrored formula, so
            // the two must change together.
            if (acs) {
                const double somma = qh + s.QWRichiesto[m];
                e = somma > 0 ? e * qh / somma : 0;
            }
        }
        s.QHgnInGeneratore[m] = e;
        // The bare input is the starting value, and it stays as it is (a factor of 1) for the
        // absent plant with an application date before 1 October 2015.
        s.EpHnrenGeneratore[m] = e;
        if (s.RiferimentoStandard) {
            s.EpHnrenGeneratore[m] = e * s.FpNrenMetano;
        } else {
            // For an electric heat pump the input row counts both parts of the electricity while
            // the non-renewable energy still starts from the bare input: 100 MJ with FC_EPNR 2 and
            // FC_EPR 0.5 gives 250 in the row and 200 of non-renewable energy.
            if (pdc && VettoreElettrico(s))
                s.QHgnInGeneratore[m] = (fcEpnr + fcEpr) * e;
            if (!(assente && prima2015))
                s.EpHnrenGeneratore[m] = fcEpnr * e;
        }
        // Added in every case, reference passes included, and after the assignments above, which
        // would otherwise overwrite it. ScriviElettricitaRsc relies on the auxiliaries being in
        // this sum.
        s.EpHnrenGeneratore[m] += s.FpEleNren * s.Zona.QHauxEl[m];
    }
    ScriviRigaGeneratore(s, {"Ep,H,nren", "Energia primaria non rinnovabile per riscaldamento", 21, 30},
                         s.EpHnrenGeneratore);
}

// Writes what CalcolaEnergiaPrimariaNrenRsc left in QHgnInGeneratore, under the same condition on
// the heating service.
void ScriviIngressoGenerazioneRsc(StatoCalcolo &s)
{
    if (ServeRiscaldamento(s))
        ScriviRigaGeneratore(s, {"QH,gn,in", "Fabbisogno di energia in ingresso alla generazione", 27, 24},
                             s.QHgnInGeneratore);
}

void CalcolaEnergiaPrimariaRenRsc(StatoCalcolo &s)
{
    const bool rsc = ServeRiscaldamento(s);
    const bool rinnovabile = HaQuotaRinnovabile(s);
    const bool soloRete = s.FpEleRen > 0 && !s.ProduzioneLocale;
    if (!rsc || s.RiferimentoStandard || !(rinnovabile || soloRete)) {
        // The field is set to 0 rather than skipped, so that no figure from an earlier calculation
        // stays on the record.
        ImpostaCampoGeneratore(s, "FABBENERGIALOCALE", 0);
        return;
    }
    const double fcEpr = NumeroGeneratore(s, "FC_EPR");
    const bool pdc = ETipo(s, kPompaCalore);
    s.EpHrenGeneratore = Mensili{};
    for (int m = 0; m < MesiStagione(s); ++m) {
        double r = 0;
        // The factor applies to the generator's input, not to the heat delivered. A month without
        // a positive efficiency keeps only the auxiliaries' part, for a heat pump too.
        if (rinnovabile && s.EtaGnMese[m] > 0)
            r = fcEpr * (pdc ? s.EnergiaIngressoPdcRsc[m] : DividiPerRendimento(s.QHRichiesto[m], s.EtaGnMese[m]));
        s.EpHrenGeneratore[m] = r + s.FpEleRen * s.Zona.QHauxEl[m];
    }
    s.EpHrenTotale = Somma(s.EpHrenGeneratore);
    ScriviRigaGeneratore(s, {"Ep,H,ren", "Energia primaria rinnovabile per riscaldamento", 280, 29}, s.EpHrenGeneratore);
    // The monthly arrays are in MJ and the field takes kWh: 360 MJ becomes 100.
    ImpostaCampoGeneratore(s, "FABBENERGIALOCALE", s.EpHrenTotale / 3.6);
    Mensili &b = s.Zona.BufferRiga;
    // BufferRiga is a scratch row shared by several steps and the loop fills only the season's
    // months, so without this reset the others would keep the values of the row written before.
    b = Mensili{};
    for (int m = 0; m < MesiStagione(s); ++m)
        b[m] = s.EpHnrenGeneratore[m] + s.EpHrenGeneratore[m];
    ScriviRigaGeneratore(s, {"Ep,H,tot", "Energia primaria per riscaldamento", 29, 31}, b);
}

// The last value of the row turns conIndice off: the symbol stays "QW,gn,out" without the
// generator's number.
void ScriviUscitaGenerazioneAcs(StatoCalcolo &s)
{
    ScriviRigaGeneratore(s, {"QW,gn,out", "Fabbisogno di energia termica in uscita alla generazione per ACS", -2, 34,
                             "MJ", false},
                         s.QWRichiesto);
}

void CalcolaGenerazioneAcsGeneratore(StatoCalcolo &s)
{
    const bool riferimentoStandard = !s.SuffissoCampi.isEmpty() && s.RiferimentoStandard;
    const bool pdc = ETipo(s, kPompaCalore), teleriscaldamento = ETipo(s, kTeleriscaldamento);
    const bool cogeneratore = ETipo(s, kCogeneratore), biomassa = ETipo(s, kBiomassa);
    const bool rsc = ServeRiscaldamento(s);
    const int metodo = int(NumeroGeneratore(s, "METODO_ETAGN"));
    // Methods 3 and 4 take monthly hot-water figures outside the heating days; the other methods
    // use the single efficiency of hot water produced alone.
    const bool appendice = metodo == 3 || metodo == 4;
    const double fcEpnr = NumeroGeneratore(s, "FC_EPNR"), fcEpr = NumeroGeneratore(s, "FC_EPR");
    const int prospetto31 = int(NumeroGeneratore(s, "ACSPROSPETTO31INDEX"));
    const bool elettrico = VettoreElettrico(s);
    const QString tipoMemorizzato = s.TabGeneratori->field(QStringLiteral("TIPOGENERATORE")).asString();
    const bool accumuloElettrico = prospetto31 == 7 && elettrico
                                   && (tipoMemorizzato == QLatin1String(kStandard)
                                       || tipoMemorizzato == QLatin1String(kCondensazione)
                                       || tipoMemorizzato == QLatin1String(kBassaTemperatura)
                                       || tipoMemorizzato == QLatin1String(kBollitore));
    const bool rinnovabile = HaQuotaRinnovabile(s) && !s.RiferimentoStandard;

    // Collects the input spent outside the heating days over the whole year, so it has to restart
    // for each generator.
    s.QWFuoriStagione = 0;
    s.QWgnInGeneratore = Mensili{};
    s.EpWnrenGeneratore = Mensili{};
    s.EpWrenGeneratore = Mensili{};
    // Has to exist before the loop reads GiorniMeseH: from here the month's days are those of
    // hot-water production, until the destructor puts the full ones back at the end of the
    // function.
    GiorniRidotti ridotti(s);
    for (int m = 0; m < 12; ++m) {
        const double qw = s.QWRichiesto[m];
        const int dH = s.GiorniH[m], dM = s.GiorniMeseH[m];
        double e = 0;
        if (riferimentoStandard) {
            e = DividiPerRendimento(qw, s.EtaGnMeseAcs[m]);
        } else if (!pdc && !teleriscaldamento && !cogeneratore) {
            // The efficiency of hot water produced alone.
            const bool biomassaEstiva = biomassa && dH == 0 && !rsc;
            if (s.SuffissoCampi.isEmpty())
                s.EtaGnCorrente = NumeroGeneratore(s, biomassaEstiva ? "ETAGN" : "ACSETAGN");
            else if (s.RiferimentoStandard)
                s.EtaGnCorrente = s.EtaGnMeseAcs[m] / 100;
            else  // the reference generator of the generator's own kind (a biomass one is such all year)
                s.EtaGnCorrente = EfficienzaRiferimento(s, 3, biomassa ? 4 : 2);
            // This efficiency is a fraction, while EtaGnMese and EtaGnMeseAcs are per cent and go
            // through DividiPerRendimento; mixing them shifts the result a hundredfold. 80 MJ at
            // 0.8 gives 100; without a positive efficiency the input equals the need, 80.
            const double eW = s.EtaGnCorrente;
            const auto dasola = [&](double q) { return eW > 0 ? q / eW : q; };
            if (!rsc) {
                e = dasola(qw);
                s.QWFuoriStagione += e;
            } else if (!s.SuffissoCampi.isEmpty()) {
                // The reference building makes its hot water at the act's W efficiency (DM
                // 26/06/2015, App. A, Tab. 8) in every month, also while its generator heats:
                // the heating efficiency is not the hot water's.
                e = dasola(qw);
                // Only the share of days without heating counts as out of season: with 15 heating
                // days out of 30, half of the input does.
                if (dM > 0 && dH < dM)
                    s.QWFuoriStagione += e * double(dM - dH) / dM;
            } else if (dH == dM || dM <= 0) {
                // With heating on all the month's production days, or with no such days, hot water
                // takes the heating efficiency; next comes its share of the appendix input, and
                // last the need itself.
                if (s.EtaGnMese[m] > 0) {
                    e = DividiPerRendimento(qw, s.EtaGnMese[m]);
                } else if (s.QHgnInAppendice[m] > 0) {
                    const double somma = qw + s.QHRichiesto[m];
                    e = somma > 0 ? s.QHgnInAppendice[m] * qw / somma : 0;
                } else {
                    e = qw;
                }
            } else if (dH > 0) {
                // The month is split by days. With 12 heating days out of 30 and a need of 90 MJ,
                // 90 per cent in season gives 40, and 0.9 for hot water alone gives 60 for the
                // rest: 100 in all, of which 60 out of season.
                const double inStagione = double(dH) / dM, fuori = double(dM - dH) / dM;
                e = s.EtaGnMese[m] > 0 ? inStagione * DividiPerRendimento(qw, s.EtaGnMese[m])
                                       : inStagione * s.QHgnInAppendice[m];
                if (!appendice) {
                    if (eW > 0) {
                        const double parte = qw / eW * fuori;
                        e += parte;
                        s.QWFuoriStagione += parte;
                    } else {
                        e += qw;
                    }
                } else if (s.EtaGnMeseAcs[m] > 0) {
                    // Only the part of the month outside the heating days counts as out of season.
                    const double parte = DividiPerRendimento(qw * fuori, s.EtaGnMeseAcs[m]);
                    e += parte;
                    s.QWFuoriStagione += parte;
                } else if (s.QWgnInAppendice[m] > 0) {
                    e = s.QWgnInAppendice[m];
                    s.QWFuoriStagione += e;
                } else {
                    e += qw;
                }
            } else {
                // No heating day in this month, so the whole input counts as out of season.
                // Methods 3 and 4 try the monthly efficiency, then the appendix input, then the
                // bare need.
                if (!appendice)
                    e = dasola(qw);
                else if (s.EtaGnMeseAcs[m] > 0)
                    e = DividiPerRendimento(qw, s.EtaGnMeseAcs[m]);
                else
                    e = s.QWgnInAppendice[m] > 0 ? s.QWgnInAppendice[m] : qw;
                s.QWFuoriStagione += e;
            }
        } else if (pdc && s.SuffissoCampi.isEmpty()) {
            // Without a positive efficiency the heat pump's input counts as 0, not as the need,
            // unlike the boilers' last resort above.
            e = s.EtaGnMeseAcs[m] > 0 ? s.EnergiaIngressoPdcAcs[m] : 0;
        } else {
            e = DividiPerRendimento(qw, s.EtaGnMeseAcs[m]);
        }

        s.QWgnInGeneratore[m] = e;
        // A heat pump's input counts both parts of its electricity, as for heating.
        if (!s.RiferimentoStandard && pdc && elettrico)
            s.QWgnInGeneratore[m] = (fcEpnr + fcEpr) * e;
        if (rinnovabile) {
            // With ACSPROSPETTO31INDEX 7 the input is itself taken as non-renewable primary
            // energy, so it goes back to electricity before the renewable factor applies: 200 MJ
            // with FpEleNren 2 is 100 of electricity, and FC_EPR 0.5 gives 50.
            s.EpWrenGeneratore[m] =
                accumuloElettrico ? (s.FpEleNren > 0 ? fcEpr * e / s.FpEleNren : 0) : fcEpr * e;
            s.EpWrenGeneratore[m] += s.FpEleRen * s.Zona.QWauxEl[m];
        }
        // Outside the reference, a missing FC_EPNR counts as a factor of 1, and index 7 takes none
        // because its input is already primary energy.
        if (s.RiferimentoStandard)
            s.EpWnrenGeneratore[m] = e * s.FpNrenMetano;
        else
            s.EpWnrenGeneratore[m] = fcEpnr > 0 && prospetto31 != 7 ? e * fcEpnr : e;
        s.EpWnrenGeneratore[m] += s.FpEleNren * s.Zona.QWauxEl[m];
    }
    ScriviRigaGeneratore(s, {"Ep,W,nren", "Energia primaria non rinnovabile per ACS", 24, 41}, s.EpWnrenGeneratore);
    ScriviRigaGeneratore(s, {"QW,gn,in", "Fabbisogno di energia in ingresso alla generazione per ACS", 28, 35},
                         s.QWgnInGeneratore);
}

// Adds up the two arrays filled by CalcolaGenerazioneAcsGeneratore. Without a renewable part only
// the field is reset, and neither the renewable nor the total row is written.
void CalcolaEnergiaPrimariaRenAcs(StatoCalcolo &s)
{
    if (!HaQuotaRinnovabile(s) || s.RiferimentoStandard) {
        ImpostaCampoGeneratore(s, "FABBENERGIALOCALEACQUA", 0);
        return;
    }
    s.EpWrenTotale = Somma(s.EpWrenGeneratore);
    ScriviRigaGeneratore(s, {"Ep,W,ren", "Energia primaria rinnovabile per ACS", 281, 40}, s.EpWrenGeneratore);
    ImpostaCampoGeneratore(s, "FABBENERGIALOCALEACQUA", s.EpWrenTotale / 3.6);
    Mensili &b = s.Zona.BufferRiga;
    // All 12 months are assigned, so the shared buffer needs no reset here, unlike in the heating
    // step.
    for (int m = 0; m < 12; ++m)
        b[m] = s.EpWrenGeneratore[m] + s.EpWnrenGeneratore[m];
    ScriviRigaGeneratore(s, {"Ep,W,tot", "Energia primaria per ACS", 30, 42}, b);
}

// For an electric generator the primary energy already holds the auxiliaries, so one division
// gives all the electricity: with a factor of 2, 220 MJ is 110, made of 100 for the generator and
// 10 for the auxiliaries. Adding QHauxEl again would count it twice. A standard reference pass
// writes a row of zeros.
void ScriviElettricitaRsc(StatoCalcolo &s)
{
    Mensili &b = s.Zona.BufferRiga;
    b = Mensili{};
    if (!s.RiferimentoStandard)
        for (int m = 0; m < MesiStagione(s); ++m)
            b[m] = VettoreElettrico(s) ? ElettricitaDaPrimaria(s, s.EpHnrenGeneratore[m]) : s.Zona.QHauxEl[m];
    ScriviRigaGeneratore(s, {"QH,el", "Fabbisogno totale di energia elettrica per riscaldamento", 96, 26}, b);
}

// The same division as for heating, over the whole year. It also holds for ACSPROSPETTO31INDEX 7,
// where the input was taken as primary energy without a factor.
void ScriviElettricitaAcs(StatoCalcolo &s)
{
    Mensili &b = s.Zona.BufferRiga;
    b = Mensili{};
    if (!s.RiferimentoStandard)
        for (int m = 0; m < 12; ++m)
            b[m] = VettoreElettrico(s) ? ElettricitaDaPrimaria(s, s.EpWnrenGeneratore[m]) : s.Zona.QWauxEl[m];
    ScriviRigaGeneratore(s, {"QW,el", "Fabbisogno totale di energia elettrica per ACS", 97, 37}, b);
}
