/*
 * Works out the monthly electricity of the current generator's burner and pumps, in MJ, and
 * divides it between heating and hot water. CalcolaAusiliariGeneratore reads the generator's data
 * once into Ausiliari, then runs the heating block and after it the hot-water block. That order
 * matters: when the generator serves both, the heating block also fills the hot-water months and
 * the second block leaves them alone. Results pass through the zone arrays QHauxEl and QWauxEl,
 * which are then written as rows and copied to the state. TabGeneratori must stay on the same
 * generator throughout.
 */
#include "calc/engine/generators/ausiliari_generatore.h"

#include "calc/engine/zones/acs_zona.h"
#include "calc/engine/generators/generatore_corrente.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/generation/carico_generatore.h"
#include "calc/routines/results/fattori_elettrici.h"

namespace {

using namespace tipo_generatore;

// W over d days in MJ.
double Energia(double potenza, int giorni) { return potenza * 60 * 60 * 24 * giorni / 1000000.0; }

struct Ausiliari {
    // Must remain the first member: the initialisers below read the generator through it, and
    // members are initialised in order of declaration.
    StatoCalcolo &s;
    double pieno = NumeroGeneratore(s, "ENERGIABRUCIATORE"), intermedio = NumeroGeneratore(s, "ENERGIABRUCIATOREINT"),
           zero = NumeroGeneratore(s, "ENERGIABRUCIATOREZERO");
    double potenza = NumeroGeneratore(s, "POTENZANOMINALE"), potenzaInt = NumeroGeneratore(s, "POTENZANOMINALEINT");
    double pompe = NumeroGeneratore(s, "ENERGIAPOMPE"), velocita = NumeroGeneratore(s, "VELOCITAPOMPA");
    bool oreEffettive = s.TabDATI->field(QStringLiteral("AUXWORE")).asBool();

    // The burner's auxiliary energy of x MJ over d days.
    double Bruciatore(double x, int d) const
    {
        // The three powers lose their decimals before the interpolation, so 45.9 W counts as 45.
        // The interpolated power is then taken as running all day: 100 W over 30 days make 259.2
        // MJ.
        return Energia(InterpolaPerditaCaricoParziale(int(pieno), int(intermedio), int(zero), d, potenza, potenzaInt, x), d);
    }
    // The circuit pump's whole energy for x MJ over d days.
    double Pompa(double x, int d) const { return CalcolaEnergiaAusiliari(d, true, pompe, velocita, potenza, x, 0, true); }
    // The energy of a pump of `p` W over d days, by the exchanger's load when its power is known.
    double PompaAcs(double p, int d, double x, double scambiatore) const
    {
        // Leaves before a load factor is computed over zero hours.
        if (d <= 0)
            return 0;
        double k = Energia(p, d);
        // 3.6 turns the exchanger's kW into MJ per hour, the unit that matches the load x over 24
        // * d hours. Without a known power the pump counts for the full days.
        if (scambiatore > 0)
            k *= CalcolaFattoreCarico(24 * d, false, 3.6 * scambiatore, x);
        return k;
    }
    // The share of the day the generator runs for x MJ of hot water, when the hours are counted.
    bool ContaOre(double scambiatore) const { return scambiatore == 0 && oreEffettive && potenza > 0; }
};

void BloccoRiscaldamento(StatoCalcolo &s, const Ausiliari &a, bool acs)
{
    // Only the season's heating months are cleared; the hot-water months are left to BloccoAcqua.
    if (ETipo(s, kAssente) || !s.SuffissoCampi.isEmpty()) {
        for (int m = 0; m < std::clamp(s.NumMesiH, 0, 12); ++m)
            s.Zona.QHauxEl[m] = 0;
        return;
    }
    // Where this is false the months keep what an earlier calculation stored, and the pumps below
    // are added on top of it.
    const bool bruciatore = !ETipo(s, kPompaCalore) && !ETipo(s, kTeleriscaldamento) && !ETipo(s, kCogeneratore)
                            && NumeroGeneratore(s, "METODO_ETAGN") != 4
                            && (!ETipo(s, kBiomassa) || NumeroGeneratore(s, "METODO_BM") == 3);
    const bool circuito = !ETipo(s, kPompaCalore) && s.TabGeneratori->field(QStringLiteral("DISTRIB_INERZ")).asBool();
    const bool pompaRsc = s.TabGeneratori->field(QStringLiteral("SERVIZIO_RSC_POMPA")).asBool();
    const bool pompaAcs = s.TabGeneratori->field(QStringLiteral("SERVIZIO_ACS_POMPA")).asBool();
    const qint64 impianto = s.TabGeneratori->field(QStringLiteral("IDIMPIANTO")).asInteger();
    Mensili &h = s.Zona.QHauxEl, &w = s.Zona.QWauxEl;

    // From here to the end of the function GiorniMeseH, and so dM, lacks the excluded hot-water
    // days, while GiorniH, and so dH, is untouched.
    GiorniRidotti ridotti(s);
    for (int m = 0; m < 12; ++m) {
        const int dH = s.GiorniH[m], dM = s.GiorniMeseH[m];
        const double qh = s.QHRichiesto[m];
        // The appendix figure steps in only when the month has no positive hot-water request of
        // its own.
        const double qw = acs ? (s.QWRichiesto[m] > 0 ? s.QWRichiesto[m] : s.QWgnInAppendice[m]) : 0;
        if (bruciatore) {
            // Heating runs on all the counted days, so one burner energy is split by heat: 300 MJ
            // of heating and 100 MJ of water give heating three quarters. The test on the sum
            // avoids 0/0.
            if (dM == dH) {
                const double i = a.Bruciatore(qh + qw, dH);
                if (qh + qw > 0) {
                    h[m] = qh / (qh + qw) * i;
                    if (acs)
                        w[m] = qw / (qh + qw) * i;
                }
            } else if (dH == 0) {
                if (acs && qw > 0)
                    w[m] = a.Bruciatore(qw, dM);
            } else if (dM > 0) {
                // Heating days carry their part of the hot water; the rest of the month runs for water alone.
                const double x = double(dH) / dM * qw;
                // With 15 heating days out of 30 and 200 MJ of water, 100 MJ join the heating load
                // over 15 days, and the other 100 MJ run the burner alone over the remaining 15.
                const double i = a.Bruciatore(x + qh, dH);
                if (qh + x > 0) {
                    h[m] = qh / (qh + x) * i;
                    if (acs)
                        w[m] = x / (x + qh) * i;
                }
                if (acs && qw > 0 && dM > dH)
                    w[m] += a.Bruciatore(double(dM - dH) / dM * qw, dM - dH);
            }
        }
        // The burner assigns and the pumps add, so this part has to follow the burner's.
        if (!circuito)
            continue;
        if (pompaRsc && pompaAcs) {
            s.PotenzaScambiatoreAcs = LeggiPotenzaScambiatoreAcs(s.TabEdificioB, true, impianto);
            const double ps = s.PotenzaScambiatoreAcs;
            // Pump energy of days that serve water alone. The argument ore is the running time at
            // nominal power, 360 MJ at 20 kW being 5 h; it is used only after ContaOre has
            // established that the power is positive.
            const auto soloAcqua = [&](int d, double ore) {
                double k = a.PompaAcs(a.pompe, d, qw, ps);
                if (a.ContaOre(ps) && d > 0)
                    k *= ore / (24.0 * d);
                w[m] += k;
            };
            // The pump follows the same split by days and heat as the burner.
            if (dH == dM) {
                const double y = a.Pompa(qw + qh, dH);
                if (qh + qw > 0) {
                    h[m] += qh / (qh + qw) * y;
                    if (acs)
                        w[m] += qw / (qw + qh) * y;
                }
            } else if (dH != 0) {
                const double x = dM > 0 ? double(dH) / dM * qw : 0;
                const double y = a.Pompa(x + qh, dH);
                if (qh + x > 0) {
                    h[m] += qh / (qh + x) * y;
                    if (acs)
                        w[m] += x / (x + qh) * y;
                }
                if (acs && qw > 0 && dM > dH)
                    soloAcqua(dM - dH, double(dM - dH) / dM * qw / (3.6 * a.potenza));
            } else if (acs && qw > 0) {
                soloAcqua(dM, qw / (3.6 * a.potenza));
            }
        } else if (pompaRsc) {
            h[m] += a.Pompa(qh, dH);
        } else if (pompaAcs && dM > 0) {
            // A cogenerator has its hot-water pump under the general pump field, the other types
            // under a field of their own.
            const double p = ETipo(s, kCogeneratore) ? a.pompe : NumeroGeneratore(s, "ACSENERGIAPOMPE");
            s.PotenzaScambiatoreAcs = LeggiPotenzaScambiatoreAcs(s.TabEdificioB, true, impianto);
            w[m] += a.PompaAcs(p, dM, s.QWRichiesto[m], s.PotenzaScambiatoreAcs);
            if (a.ContaOre(s.PotenzaScambiatoreAcs))
                w[m] = s.QWRichiesto[m] / (3.6 * a.potenza) / (24.0 * dM) * w[m];
        }
    }
}

void BloccoAcqua(StatoCalcolo &s, const Ausiliari &a, bool rsc)
{
    Mensili &w = s.Zona.QWauxEl;
    if (!s.SuffissoCampi.isEmpty()) {
        w = Mensili{};
        return;
    }
    // With rsc set, the heating block has already put the water's share into w, and recalculating
    // here would overwrite it.
    if (ETipo(s, kPompaCalore) || ETipo(s, kTeleriscaldamento) || rsc)
        return;
    GiorniRidotti ridotti(s);
    const double p = ETipo(s, kCogeneratore) ? a.pompe : NumeroGeneratore(s, "ACSENERGIAPOMPE");
    const double annua = NumeroGeneratore(s, "KWH_AUX_ACS");
    s.PotenzaScambiatoreAcs =
        LeggiPotenzaScambiatoreAcs(s.TabEdificioB, true, s.TabGeneratori->field(QStringLiteral("IDIMPIANTO")).asInteger());
    for (int m = 0; m < 12; ++m) {
        const int dM = s.GiorniMeseH[m];
        // The yearly kWh are spread evenly by day and turned into MJ: 365 kWh a year give 30 * 3.6
        // = 108 MJ in a month of 30 days.
        w[m] = annua / 365 * dM * 3.6 + a.PompaAcs(p, dM, s.QWRichiesto[m], s.PotenzaScambiatoreAcs);
        if (a.ContaOre(s.PotenzaScambiatoreAcs))
            w[m] = dM > 0 ? s.QWRichiesto[m] / (3.6 * a.potenza) / (24.0 * dM) * w[m] : 0;
    }
}

} // namespace

void CalcolaAusiliariGeneratore(StatoCalcolo &s)
{
    const Ausiliari a{s};
    const bool rsc = ServeRiscaldamento(s), acs = ServeAcs(s);
    if (rsc) {
        BloccoRiscaldamento(s, a, acs);
        ScriviRigaGeneratore(s, {"QH,aux,el", "Energia elettrica per gli ausiliari per riscaldamento", 20, 25},
                             s.Zona.QHauxEl);
        // Generation rows -21 and -23 repeat the values of rows 20 and 23, kept in the state apart
        // from the zone's arrays.
        s.QHauxGnEl = s.Zona.QHauxEl;
        ScriviRigaGeneratore(s, {"QH,aux,gn,el", "Energia elettrica per gli ausiliari di generazione per riscaldamento",
                                 -21, 25},
                             s.QHauxGnEl);
    }
    if (acs) {
        BloccoAcqua(s, a, rsc);
        ScriviRigaGeneratore(s, {"QW,aux,el", "Energia elettrica per gli ausiliari per ACS", 23, 36}, s.Zona.QWauxEl);
        s.QWauxGnEl = s.Zona.QWauxEl;
        ScriviRigaGeneratore(s, {"QW,aux,gn,el", "Energia elettrica per gli ausiliari di generazione per ACS", -23, 36},
                             s.QWauxGnEl);
    }
}
