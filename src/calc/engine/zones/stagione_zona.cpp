/*
 * Decides in which months, and for how many days of each, a zone is heated and cooled. A monthly
 * balance of losses and gains, at 20 °C for heating and 26 °C for cooling, gives a ratio that is
 * compared with a limit drawn from the zone's thermal inertia; a month that crosses the limit
 * counts in part. Heating is settled first, since cooling may use only the months it leaves free.
 * The days are then shifted onto the extent shared through EstensioneStagioni, and the counts of
 * months from 0 become counts from 1 on the way out.
 */
#include "calc/engine/zones/stagione_zona.h"

#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/routines/climate/calcola_flusso_verso_cielo_mese.h"
#include "calc/routines/base/errore_calcolo.h"
#include "platform/db/table.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The order is tied to columns 0 to 8 of the area tables: the same index picks the irradiation
// field and the area it multiplies.
const char *const kOrientamenti[] = {"N", "NW", "W", "SW", "S", "SE", "E", "NE", "ORIZ"};
constexpr double kSecondiGiorno = 60 * 60 * 24;

// The first three are in W/K, the last two in W.
struct Coefficienti {
    double htr = 0, hve = 0, hg = 0, phiInt = 0, infrarossa = 0;
};

// The zone's monthly balance at a set-point, by calendar month.
class Bilancio {
public:
    // The area tables and the unheated spaces' flux are kept by reference, so they must outlive
    // the balance. The sky flux is worked out here once for the 12 months, scaled on January; a
    // null January is an error only if the zone has a sky flux to spread.
    Bilancio(db::Table &dati, const Coefficienti &c, const aOrientamentiConfini &vetrate,
             const aOrientamentiConfini &opache, const Mensili &cieloNonRisc)
        : dati_(dati), c_(c), vetrate_(vetrate), opache_(opache), cieloNonRisc_(cieloNonRisc)
    {
        const double fGen = CalcolaFlussoVersoCieloMese(dati, MesiCalendario()[0]);
        for (int m = 0; m < 12; ++m) {
            if (c.infrarossa == 0)
                cielo_[m] = 0;
            else if (fGen == 0)
                throw ErroreCalcolo(QStringLiteral("Flusso verso la volta celeste di gennaio nullo: impossibile "
                                                   "ripartire l'extraflusso della zona nei mesi."));
            else
                cielo_[m] = c.infrarossa * CalcolaFlussoVersoCieloMese(dati, MesiCalendario()[m]) / fGen;
        }
    }

    // Gains over losses (heating) or losses over gains (cooling); none when the divisor is 0.
    std::optional<double> rapporto(int m, double ti, bool riscaldamento) const
    {
        // Example for a 30-day month at 20 °C inside and 5 °C outside, with 250 W/K in all and no
        // sky or opaque terms: 15 × 250 = 3750 W, or 9720 MJ of losses. Gains of 2430 MJ then give
        // a heating ratio of 0.25.
        const Clima &clima = climaDelMese(m);
        const double te = clima.te;
        const double n = GiorniMesiCalendario()[m];
        const double qtr = (cielo_[m] + (ti - te) * c_.htr + cieloNonRisc_[m] + (ti - te) * c_.hg) * kSecondiGiorno * n / 1e6;
        const double qve = (ti - te) * c_.hve * n * kSecondiGiorno / 1e6;
        const double qint = n * c_.phiInt * kSecondiGiorno / 1e6;
        double qsol = 0, qop = 0;
        for (int o = 0; o < 9; ++o) {
            const double irr = clima.irradiamento[size_t(o)];
            qsol += vetrate_[m][o] * irr * n;
            qop += opache_[m][o] * irr * n;
        }
        // Column 9 of the opaque table enters as it is, with no irradiation or number of days
        // applied. The ratio can be negative, and the callers deal with that.
        const double perdite = qtr - qop - opache_[m][9] + qve, apporti = qint + qsol;
        const double divisore = riscaldamento ? perdite : apporti;
        if (divisore == 0)
            return std::nullopt;
        return riscaldamento ? apporti / perdite : perdite / apporti;
    }

private:
    // The outdoor temperature and the irradiation by orientation of a month, read once: each
    // month's ratio is asked again as the month before and after another.
    struct Clima {
        double te = 0;
        std::array<double, 9> irradiamento{};
    };
    // Filled at the first request and kept for the life of the balance, so the climate record must
    // not change meanwhile.
    const Clima &climaDelMese(int m) const
    {
        std::optional<Clima> &c = clima_[size_t(m)];
        if (!c) {
            const QString &nome = MesiCalendario()[m];
            // A month flagged 1 or 2 takes its temperature from one of two dedicated fields; its
            // irradiation still comes from the month's own fields.
            const int mezzo = LeggiMezzoMeseStagione(dati_, nome);
            Clima letto;
            letto.te = dati_.field(mezzo == 1 ? QStringLiteral("GLASER_TEMPEXT_MM1")
                                   : mezzo == 2 ? QStringLiteral("GLASER_TEMPEXT_MM2")
                                                : QStringLiteral("GLASER_TEMPEXT_") + nome)
                           .asDouble();
            for (int o = 0; o < 9; ++o)
                letto.irradiamento[size_t(o)] =
                    dati_.field(QStringLiteral("IRRADIAMENTO") + QLatin1String(kOrientamenti[o]) + nome).asDouble();
            c = letto;
        }
        return *c;
    }

    db::Table &dati_;
    mutable std::array<std::optional<Clima>, 12> clima_;
    Coefficienti c_;
    const aOrientamentiConfini &vetrate_, &opache_;
    const Mensili &cieloNonRisc_;
    Mensili cielo_{};
};

// The ratios of the months before, of and after the month; a ratio that cannot be computed
// keeps the value of its role at the month before.
struct Terna {
    // The -1 marks a central ratio that has not been computed yet; the cooling loop treats it like
    // any other negative value.
    double prima = 0, mese = -1, dopo = 0;
    void aggiorna(const Bilancio &b, int m, double ti, bool riscaldamento)
    {
        // The neighbours wrap round the year: for January (m = 0) the month before is 11,
        // December.
        if (auto r = b.rapporto((m + 11) % 12, ti, riscaldamento))
            prima = *r;
        if (auto r = b.rapporto(m, ti, riscaldamento))
            mese = *r;
        if (auto r = b.rapporto((m + 1) % 12, ti, riscaldamento))
            dopo = *r;
    }
};

// Share of the month below the limit, taking the ratio as a straight line from one edge to the
// centre and from there to the other edge. With limit 1.5, lower edge 1 and centre 2, it is 0.5 ×
// 0.5 / 1 = 0.25. With centre 1.25 and divisor 0.5, it is 0.5 + 0.5 × 0.25 / 0.5 = 0.75. The
// caller must have checked that the limit lies between the two edges.
double Parziale(double limite, double minimo, double centro, double divisoreFine)
{
    if (centro > limite)
        return 0.5 * (limite - minimo) / (centro - minimo);
    // The centre sits at the limit and at the top: half the month.
    return divisoreFine == 0 ? 0.5 : 0.5 + 0.5 * (limite - centro) / divisoreFine;
}

// Calendar-indexed copy of a table computed for the months of an order.
aOrientamentiConfini PerCalendario(const aOrientamentiConfini &t, const NomiMesi &mesi)
{
    // Row 0 of a table that starts in October ends up in row 9. Rows whose month name is not
    // recognised are dropped, and months not covered stay at zero.
    aOrientamentiConfini c{};
    for (int k = 0; k < 12; ++k)
        if (const int n = LeggiNumeroMese(mesi[k]); n > 0)
            c[n - 1] = t[k];
    return c;
}

// With inizio 2, element 2 comes first and elements 0 and 1 go to the end.
template <typename T>
std::array<T, 12> RuotaDa(const std::array<T, 12> &a, int inizio)
{
    std::array<T, 12> r{};
    for (int k = 0; k < 12; ++k)
        r[k] = a[(inizio + k) % 12];
    return r;
}

// Whether the order holds the twelve months of the calendar in turn, from any of them.
bool TuttiIMesiInOrdine(const NomiMesi &mesi)
{
    const int primo = LeggiNumeroMese(mesi[0]) - 1;
    if (primo < 0)
        return false;
    for (int k = 0; k < 12; ++k)
        if (mesi[k] != MesiCalendario()[(primo + k) % 12])
            return false;
    return true;
}

} // namespace

void CalcolaStagioneZona(StagioniZona &stagioni, EstensioneStagioni &estensione, db::Table &zona, db::Table &dati,
                         const ApportiStagioneZona &apporti, bool senzaVentilazione, const QString &suffisso)
{
    auto campo = [&](const char *nome) { return zona.field(QLatin1String(nome)).asDouble(); };
    // The design losses are turned into W/K over this difference, always from 20 °C whatever the
    // zone's own set-point.
    const double deltaT = 20 - dati.field(QStringLiteral("TEMPERATURA")).asDouble();
    if (deltaT == 0)
        throw ErroreCalcolo(QStringLiteral("Zona \"%1\": la temperatura esterna di progetto è uguale a 20 °C, impossibile "
                                           "calcolare la stagione di riscaldamento e raffrescamento.")
                                .arg(zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString()));

    StagioniZona s = stagioni;  // the outputs change only when the whole calculation succeeds
    EstensioneStagioni e = estensione;
    s.numMesiH = s.numMesiC = 0;

    Coefficienti c;
    c.infrarossa = campo("DISPERSIONETOTINFRAROSSA");
    c.htr = (campo("DISPERSIONETRASMISSIONE") - c.infrarossa) / deltaT;
    c.hve = senzaVentilazione ? 0 : campo("DISPERSIONEVENTILAZIONE") / deltaT;
    c.hg = campo("DISPERSIONETERRENO") > 0 ? campo("DISPERSIONETERRENO") / deltaT : 0;
    c.phiInt = zona.field(QStringLiteral("CONSIDERA_QINT")).asBool() ? campo("APPORTIINTERNI") : 0;

    // The time constant is in hours: 36000 kJ/K is 10000 Wh/K, which over 250 W/K gives 40. Then
    // aH = 1 + 40 / 15 = 3.67 and the heating limit is 4.67 / 3.67 = 1.27. A null h or floor area
    // leads to a null limit, which the loops read as no season.
    const double h = c.htr + c.hve + c.hg;
    const double tau = h != 0 ? campo("CAPACITATERMICAZONA") * 1000 / 3600 / h : 0;
    const double aH = h != 0 ? 1 + tau / 15 : 0;
    const double superficie = campo("SUPERFICIENETTA");
    const double aC = superficie > 0 ? 8.1 - 13 * campo("AREAVETRATA") / superficie + tau / 17 : 0;
    const double limiteH = aH > 0 ? (aH + 1) / aH : 0;
    const double limiteC = aC != 0 ? (aC + 1) / aC : 0;

    const Mensili cieloNonRisc = apporti.flussoCieloNonRiscaldati ? apporti.flussoCieloNonRiscaldati() : Mensili{};
    // Areas are asked for in the order of the given months but handed on by calendar month, as the
    // balance indexes them. A missing provider counts as no areas.
    auto aree = [&](const NomiMesi &mesi) {
        AreeSolariZona a = apporti.areeSolari ? apporti.areeSolari(mesi, suffisso) : AreeSolariZona{};
        a.vetrate = PerCalendario(a.vetrate, mesi);
        a.opache = PerCalendario(a.opache, mesi);
        return a;
    };

    // Heating, in the order of the legal season. A month's areas do not depend on the order
    // asked: when that order holds every month, its areas serve cooling too, and the zone's
    // elements are walked once.
    const AreeSolariZona areeH = aree(s.mesiH);
    {
        const AreeSolariZona &a = areeH;
        const Bilancio bilancio(dati, c, a.vetrate, a.opache, cieloNonRisc);
        Terna g;
        bool avviata = false;
        // Saved because s.primoMeseH moves inside the loop, while m must keep counting from the
        // legal start.
        const int primoLegale = s.primoMeseH;
        for (int k = 0; k < 12; ++k) {
            const int m = (primoLegale + k) % 12;
            g.aggiorna(bilancio, m, 20, true);
            // The ratio at each edge of the month is the mean with its neighbour, so adjoining
            // months agree on their common edge.
            const double inizio = (g.prima + g.mese) / 2, fine = (g.dopo + g.mese) / 2;
            const double minimo = std::min(inizio, fine), massimo = std::max(inizio, fine);
            double f = 0;
            if (limiteH <= 0) {
                f = 0;
            } else if (massimo < limiteH) {
                f = 1;
                avviata = true;
            } else if (minimo > limiteH || minimo < 0) {
                f = 0;
                // Only the idle months before the first heated one push the start forward. With a
                // legal start in October and heating needed from November, it goes from 9 to 10;
                // idle months later on do not move it.
                if (!avviata)
                    s.primoMeseH = (s.primoMeseH + 1) % 12;
            } else {
                f = Parziale(limiteH, minimo, g.mese, massimo - g.mese);
                avviata = true;
            }
            // The balance can shorten the legal days but not extend them. In a 31-day month with
            // 17 legal days, f = 0.75 gives 23 and the 17 stay, while f = 0.25 gives 7, which
            // replaces them. A share too small for a whole day still counts as one.
            const int d = int(s.giorniMeseH[k] * f);
            if (d < s.giorniH[k])
                s.giorniH[k] = d == 0 && f > 0 ? 1 : d;
        }
    }

    // Cooling, in calendar order, outside the zone's heating months.
    {
        // The check relies on s.mesiH being still in legal order, as are the days read below; both
        // are rotated only after this block.
        const AreeSolariZona a = TuttiIMesiInOrdine(s.mesiH) ? areeH : aree(MesiCalendario());
        const Bilancio bilancio(dati, c, a.vetrate, a.opache, cieloNonRisc);
        const bool conGammaC1 = dati.field(QStringLiteral("FCCONGAMMAC1")).asBool();
        Terna g;
        double ultimoValido = 0;
        bool primoTrovato = false;
        for (int m = 0; m < 12; ++m) {
            const int posizione = PosizioneMese(MesiCalendario()[m], s.mesiH);
            // One heating day is enough to exclude the whole month from cooling. The ratios are
            // not refreshed for such a month.
            if (s.giorniH[posizione] >= 1) {
                s.giorniC[m] = 0;
                continue;
            }
            g.aggiorna(bilancio, m, 26, false);
            double prima = g.prima, centro = g.mese, dopo = g.dopo;
            // Negative ratios are replaced before averaging, as they would pull the edges down.
            // The last valid centre stands in for them, except that a valid centre also serves for
            // the month after. If the centres run 0.8, -0.1, 0.6, the middle month is treated as
            // 0.8, 0.8, 0.6, with edges at 0.8 and 0.7.
            if (centro >= 0) {
                if (dopo < 0)
                    dopo = centro;
                if (prima < 0)
                    prima = ultimoValido;
                ultimoValido = centro;
            } else {
                centro = ultimoValido;
                if (dopo < 0)
                    dopo = ultimoValido;
                if (prima < 0)
                    prima = ultimoValido;
            }
            const double inizio = (prima + centro) / 2, fine = (dopo + centro) / 2;
            const double minimo = std::min(inizio, fine), massimo = std::max(inizio, fine);
            double f = 0;
            bool inStagione = false;
            if (limiteC <= 0) {
                f = 0;
            } else if (massimo < limiteC) {
                f = 1;
                inStagione = true;
            } else if (minimo > limiteC) {
                f = 0;
            } else {
                // The flag changes the slope of the second half only. With edges 1 and 1.75,
                // centre 1.25 and limit 1.5, the share is 0.75 without it and 0.5 + 0.5 × 0.25 /
                // 0.75 = 0.67 with it.
                f = Parziale(limiteC, minimo, centro, conGammaC1 ? massimo - minimo : massimo - centro);
                inStagione = true;
            }
            if (inStagione && !primoTrovato) {
                s.primoMeseCZona = m;
                primoTrovato = true;
            }
            const int d = int(GiorniMesiCalendario()[m] * f);
            s.giorniC[m] = d == 0 && f > 0 ? 1 : d;
        }
    }

    // The building's extent, then both tables laid out on it.
    for (int k = 0; k < 12; ++k)
        if (s.giorniH[k] >= 1) {
            // The extent comes in from the caller and can only widen here. Heating is measured in
            // positions of the legal order, cooling in calendar months.
            e.primoIndiceH = std::min(e.primoIndiceH, k);
            e.ultimoIndiceH = std::max(e.ultimoIndiceH, k);
        }
    for (int m = 0; m < 12; ++m)
        if (s.giorniC[m] >= 1) {
            e.primoMeseC = std::min(e.primoMeseC, m);
            e.ultimoMeseC = std::max(e.ultimoMeseC, m);
        }

    GiorniMensili giorniH{};
    // An extent from 1 to 6 gives 6 months, and the days at position 1 move to 0. Months inside
    // the extent where this zone is idle stay in the table with 0 days. If the extent is empty the
    // count is 0 and the month tables are not rotated.
    s.numMesiH = std::max(0, e.ultimoIndiceH - e.primoIndiceH + 1);
    for (int k = 0; k < s.numMesiH; ++k)
        giorniH[k] = s.giorniH[e.primoIndiceH + k];
    s.giorniH = giorniH;
    if (s.numMesiH > 0) {
        s.mesiH = RuotaDa(s.mesiH, e.primoIndiceH);
        s.giorniMeseH = RuotaDa(s.giorniMeseH, e.primoIndiceH);
    }

    GiorniMensili giorniC{};
    s.numMesiC = std::max(0, e.ultimoMeseC - e.primoMeseC + 1);
    for (int k = 0; k < s.numMesiC; ++k)
        giorniC[k] = s.giorniC[e.primoMeseC + k];
    // Summed while the table still covers the whole calendar, so the figure is this zone's own
    // number of cooling days.
    const int giorniRaffrescamento = SommaGiorniStagione(s.giorniC);
    s.giorniC = giorniC;
    s.mesiC = RuotaDa(MesiCalendario(), e.primoMeseC % 12);
    s.giorniMeseC = RuotaDa(GiorniMesiCalendario(), e.primoMeseC % 12);

    // From here on both first months run from 1 to 12, the form IndiceCalendario expects.
    s.primoMeseH += 1;
    s.primoMeseCZona += 1;

    // An edit already open on the climate record is reused, and the post below closes it along
    // with whatever else it held.
    if (!dati.editing())
        dati.edit();
    dati.field(QStringLiteral("GGRAFFRESCAMENTO")).setInteger(giorniRaffrescamento);
    dati.post();
    zona.edit();
    zona.field(QStringLiteral("RFC_PRIMOMESE")).setInteger(s.primoMeseCZona);
    zona.post();

    stagioni = s;
    estensione = e;
}
