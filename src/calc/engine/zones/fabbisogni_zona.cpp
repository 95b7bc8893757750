/*
 * Turns a zone's monthly gains and exchanges into its ideal heating and cooling needs and writes
 * them as result rows. Two sets of figures run side by side in s.Zona: those ending in Imp, which
 * feed the plant's need, and the plain ones, which feed the envelope's need. CalcolaFabbisogniZona
 * sets the order: the Imp exchanges and gains are filled first, then each season gets its
 * utilisation factors and after them the two needs that multiply by those factors. Nothing is
 * returned, so a step run out of turn works on whatever the accumulators held before.
 */
#include "calc/engine/zones/fabbisogni_zona.h"

#include "calc/engine/zones/apporti_solari_zona.h"
#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/zones/scambi_zona.h"
#include "calc/engine/plants/servizi_impianto.h"
#include "calc/engine/pass/stagione_passaggio.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/errore_calcolo.h"
#include "common/numbers.h"
#include "platform/db/table.h"

#include <algorithm>
#include <cmath>

namespace {

double Campo(db::Table &t, const QString &nome) { return t.field(nome).asDouble(); }
// Reads the record s.TabZone is standing on, so the table must stay on the zone being calculated
// throughout.
qint64 IdZona(StatoCalcolo &s) { return s.TabZone.field(QStringLiteral("IDUNICO")).asInteger(); }

// The season flag picks the table, the month count and the month names together, so `valori` must
// be indexed by month of that same season, from 0.
void Riga(StatoCalcolo &s, bool raffrescamento, int ordine, int indice, const char *simbolo, const char *descrizione,
          const char *unita, const Mensili &valori, bool somma, bool grassetto)
{
    ScriviRigaRisultatiMensili(raffrescamento ? *s.RisultatiC : *s.RisultatiH, IdZona(s), ordine,
                               raffrescamento ? s.NumMesiC : s.NumMesiH, QString::fromUtf8(simbolo),
                               QString::fromUtf8(descrizione), QString::fromUtf8(unita),
                               raffrescamento ? s.MesiC : s.MesiH, valori, 0, false, somma, indice, s.SuffissoCampi,
                               grassetto, -1, false);
}

// The exchange of a season without ventilation: the envelope's monthly transmission flow for
// heating, Htr·(θi,C − θe) for cooling, with the sky and ground terms.
void ScambioSenzaVentilazione(StatoCalcolo &s, bool raffrescamento)
{
    AccumulatoriZona &z = s.Zona;
    Mensili &sol = raffrescamento ? z.QsolCImp : z.QsolHImp;
    Mensili &opachi = raffrescamento ? z.QsolOpCImp : z.QsolOpHImp;
    ApportiSolariZona(s, raffrescamento, sol, opachi, nullptr);
    const int mesi = raffrescamento ? s.NumMesiC : s.NumMesiH;
    if (s.TabZone.field(QStringLiteral("CONSIDERA_QINT")).asBool()) {
        // A copy, so that clearing the months past the season's end leaves the pass's own day
        // counts intact while no internal gain is spread over them.
        GiorniMensili giorni = raffrescamento ? s.GiorniC : s.GiorniH;
        for (int i = mesi; i < 12; ++i)
            giorni[i] = 0;
        double somma = 0;
        DistribuisciPotenzaMensile(raffrescamento ? z.QintCImp : z.QintHImp, giorni, somma, z.PhiInt);
    }
    const QString set = QStringLiteral("TEMPERATURAINTERNA") + (raffrescamento ? QStringLiteral("_RFC") : QString())
        + s.SuffissoZona;
    const double thetaSet = Campo(s.TabZone, set);
    const double htr = CoefficienteTrasmissioneZona(s);
    // The two first-month fields have different bases; adding 1 to the cooling one brings it to
    // the base of the heating one before IndiceCalendario uses it.
    const int primo = raffrescamento ? s.PrimoMeseC + 1 : s.PrimoMeseH;
    Mensili &ht = raffrescamento ? z.QChtImp : z.QHhtImp;
    for (int i = 0; i < mesi && i < 12; ++i) {
        const QString &n = raffrescamento ? s.MesiC[i] : s.MesiH[i];
        const int d = raffrescamento ? s.GiorniC[i] : s.GiorniH[i];
        const double thetaE = TemperaturaEsternaMese(s, n);
        double trasmissione;
        if (raffrescamento) {
            // The sign is kept: with 26 °C inside and a coefficient of 200 W/K, 24 °C outside
            // gives 400 W, while 28 °C gives -400 W, a flow into the zone.
            z.ScambioTrasmMese = (thetaSet - thetaE) * htr;
            trasmissione = z.ScambioTrasmMese;
        } else {
            trasmissione = Campo(s.TabZone, QStringLiteral("DISP_TRASMISSIONE_") + n);
        }
        // The sky flow of the unheated spaces is stored in calendar order, unlike the other arrays
        // here, hence the index conversion. Opaque solar gains lower the exchange instead of
        // joining the gains, and are taken off after the energy has been rounded to two decimals.
        ht[i] = ArrotondaDecimali(2, EnergiaMese(FlussoCieloMese(s, n) + trasmissione
                                                     + z.FlussoCieloNonRisc[IndiceCalendario(i, primo)]
                                                     + FlussoTerrenoMese(s, thetaSet, thetaE),
                                                 d))
            - opachi[i];
    }
}

// The seasons of the zone's envelope alone, on the unchanged outdoor temperatures; they become
// the pass's tables for this zone and the later ones.
void StagioniInvolucro(StatoCalcolo &s)
{
    ScriviTemperatureEsterneDati(*s.TabDATI, s.TempEsterneDati, -1, -1);
    if (!s.Diagnosi)
        CalcolaStagionePassaggio(s, ImpostaMesiRiscaldamentoProgetto(*s.TabDATI).riscaldamento, true);
    // Written a second time so that what follows reads the unchanged temperatures, whatever the
    // season calculation left in the table.
    ScriviTemperatureEsterneDati(*s.TabDATI, s.TempEsterneDati, -1, -1);
    LeggiGiorniStagioneZona(s.GiorniH, QStringLiteral("RSC"), IdZona(s), s);
    LeggiGiorniStagioneZona(s.GiorniC, QStringLiteral("RFC"), IdZona(s), s);
    // Cleared first because the next call adds to the array; otherwise an earlier zone's flow
    // would be carried over.
    s.Zona.FlussoCieloNonRisc = Mensili{};
    CalcolaFlussoCieloNonRisc(s.Zona.FlussoCieloNonRisc, s.MesiCalendario, s, s.SuffissoCampi);
}

// Computes two factors for each month, one from the Imp figures and one from the plain ones. Only
// the first goes into the result row, as a percentage.
void Utilizzazione(StatoCalcolo &s, bool raffrescamento)
{
    AccumulatoriZona &z = s.Zona;
    db::Table &zona = s.TabZone;
    const double cm = Campo(zona, QStringLiteral("CAPACITATERMICAZONA"));
    const double h = Campo(zona, QStringLiteral("COEFFICIENTEH"));
    const double aw = raffrescamento ? Campo(zona, QStringLiteral("AREAVETRATA")) : 0;
    const double af = raffrescamento ? Campo(zona, QStringLiteral("SUPERFICIENETTA")) : 0;
    const double thetaSet = Campo(zona, QStringLiteral("TEMPERATURAINTERNA")
                                          + (raffrescamento ? QStringLiteral("_RFC") : QString()) + s.SuffissoZona);
    const int mesi = raffrescamento ? s.NumMesiC : s.NumMesiH;
    z.BufferRiga = Mensili{};
    for (int i = 0; i < mesi && i < 12; ++i) {
        const QString &n = raffrescamento ? s.MesiC[i] : s.MesiH[i];
        const double deltaT = thetaSet - TemperaturaEsternaMese(s, n);
        // An exact comparison: when the two exchanges are equal, hveProgetto stays 0 and both
        // factors use the full coefficient h. The design temperature is then not read, so it
        // cannot raise the error below.
        const bool senzaVentilazione = raffrescamento ? z.QChtRiga[i] != z.QCht[i] : z.QHhtRiga[i] != z.QHht[i];
        double hveProgetto = 0;
        if (senzaVentilazione) {
            // The design ventilation loss is stated at 20 °C indoors.
            const double delta = 20 - Campo(*s.TabDATI, QStringLiteral("TEMPERATURA"));
            if (delta == 0)
                throw ErroreCalcolo(QStringLiteral("Temperatura esterna di progetto di 20 °C: impossibile ricavare il "
                                                   "coefficiente di ventilazione di progetto della zona."));
            // A loss of 1000 W with -5 °C outdoors gives 1000 / 25 = 40 W/K, which is then removed
            // from h for the Imp factor alone.
            hveProgetto = Campo(zona, QStringLiteral("DISPERSIONEVENTILAZIONE")) / delta;
        }
        if (raffrescamento) {
            z.EtaUCImp[i] = CalcolaFattoreUtilizzazione(true, aw, af, z.QsolCImp[i], z.QintCImp[i], z.QChtImp[i],
                                                        h - hveProgetto, cm, deltaT);
            z.EtaUC[i] = CalcolaFattoreUtilizzazione(true, aw, af, z.QsolC[i], z.QintC[i], z.QCht[i], h, cm, deltaT);
            z.BufferRiga[i] = 100 * z.EtaUCImp[i];
        } else {
            z.EtaUHImp[i] = CalcolaFattoreUtilizzazione(false, 0, 0, z.QsolHImp[i], z.QintHImp[i], z.QHhtImp[i],
                                                        h - hveProgetto, cm, deltaT);
            z.EtaUH[i] = CalcolaFattoreUtilizzazione(false, 0, 0, z.QsolH[i], z.QintH[i], z.QHht[i], h, cm, deltaT);
            z.BufferRiga[i] = 100 * z.EtaUHImp[i];
        }
    }
    if (raffrescamento)
        Riga(s, true, 6, 6, "etaU,C", "Fattore di utilizzazione degli scambi termici", "%", z.BufferRiga, false, false);
    else
        Riga(s, false, 6, 6, "etaU,H", "Fattore di utilizzazione degli apporti termici", "%", z.BufferRiga, false,
             false);
}

} // namespace

// Relates gains to exchange (gamma) and derives the exponent a from the time constant tau in
// hours. For heating with cm 36000 kJ/K and h 200 W/K, tau is 50 and a is 4.33; gains at half the
// exchange then give a factor of about 0.97.
double CalcolaFattoreUtilizzazione(bool raffrescamento, double aw, double af, double apporto1, double apporto2,
                                   double scambio, double h, double cm, double deltaT)
{
    // A zero exchange is treated as gamma 1, which avoids the division and leads to the a / (a +
    // 1) branch.
    const double gamma = scambio == 0 ? 1 : (apporto1 + apporto2) / scambio;
    const double hdt = h * deltaT;
    // deltaT cancels out of the ratio, so it matters only when it is zero, where tau becomes 0.
    double tau = hdt == 0 ? 0 : cm * deltaT * 1000 / 3600 / hdt;
    double a;
    if (!raffrescamento) {
        tau = std::abs(tau);
        a = 1 + tau / 15;
    } else {
        // Much glazing for the floor area can push a below zero: aw equal to af with tau 17 gives
        // 8.1 - 13 + 1 = -3.9, which is then raised to 0. With a at 0 and a positive gamma the
        // factor is 0, so no exchange is credited against the gains.
        a = af != 0 ? 8.1 - 13 * aw / af + tau / 17 : 0;
    }
    if (a < 0)
        a = 0;
    double eta;
    // At gamma 1 the general formula would be 0 / 0; this is its limit. The last branch keeps zero
    // or negative gamma away from the powers.
    if (gamma == 1)
        eta = a / (a + 1);
    else if (gamma > 0)
        eta = raffrescamento ? (1 - std::pow(gamma, -a)) / (1 - std::pow(gamma, -(a + 1)))
                             : (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
    else
        eta = 1;
    return eta > 1 ? 1 : eta;
}

void PreparaGrandezzeImpianto(StatoCalcolo &s)
{
    AccumulatoriZona &z = s.Zona;
    // Outside type 4 the Imp figures are plain copies. For type 4 they are recalculated, and the
    // seasons must come first because both exchanges read their months, days and sky flow.
    if (s.TabZone.field(QStringLiteral("TIPOVENTILAZIONE")).asString().trimmed() != QLatin1String("4")) {
        for (int i = 0; i < s.NumMesiH && i < 12; ++i) {
            z.QHhtImp[i] = z.QHhtRiga[i];
            z.QsolHImp[i] = z.QsolH[i];
            z.QintHImp[i] = z.QintH[i];
        }
        for (int i = 0; i < s.NumMesiC && i < 12; ++i) {
            z.QChtImp[i] = z.QChtRiga[i];
            z.QsolCImp[i] = z.QsolC[i];
            z.QintCImp[i] = z.QintC[i];
        }
        return;
    }
    StagioniInvolucro(s);
    ScambioSenzaVentilazione(s, false);
    ScambioSenzaVentilazione(s, true);
}

void CalcolaUtilizzazioneH(StatoCalcolo &s) { Utilizzazione(s, false); }
void CalcolaUtilizzazioneC(StatoCalcolo &s) { Utilizzazione(s, true); }

// An exchange of 1000 MJ with gains of 500 MJ and a factor of 0.97 leaves 515 MJ. Unlike cooling,
// the result has no floor at zero.
void CalcolaFabbisognoIdealeH(StatoCalcolo &s)
{
    AccumulatoriZona &z = s.Zona;
    for (int i = 0; i < s.NumMesiH && i < 12; ++i)
        z.QHnd[i] = z.QHhtImp[i] - (z.QintHImp[i] + z.QsolHImp[i]) * z.EtaUHImp[i];
    Riga(s, false, 7, 8, "QH,nd", "Fabbisogno di energia termica utile ideale per riscaldamento", "MJ", z.QHnd, true,
         false);
}

void CalcolaFabbisognoInvolucroH(StatoCalcolo &s)
{
    AccumulatoriZona &z = s.Zona;
    for (int i = 0; i < s.NumMesiH && i < 12; ++i)
        z.QHndInv[i] = z.QHht[i] - (z.QintH[i] + z.QsolH[i]) * z.EtaUH[i];
    Riga(s, false, 70, 7, "QH,nd,inv", "Fabbisogno termico utile ideale dell'involucro per riscaldamento", "MJ",
         z.QHndInv, true, true);
}

// A month whose losses outweigh its gains needs no cooling: QC,nd = max(0, Qgn - eta Qht).
void CalcolaFabbisognoIdealeC(StatoCalcolo &s)
{
    AccumulatoriZona &z = s.Zona;
    // Gains of 800 MJ against an exchange of 1000 MJ used at 0.75 leave 50 MJ; at 0.85 the
    // difference is negative and the month counts as 0.
    for (int i = 0; i < s.NumMesiC && i < 12; ++i)
        z.QCnd[i] = std::max(0.0, (z.QintCImp[i] + z.QsolCImp[i]) - z.EtaUCImp[i] * z.QChtImp[i]);
    Riga(s, true, 11, 9, "QC,nd", "Fabbisogno di energia termica utile ideale per raffrescamento", "MJ", z.QCnd, true,
         false);
    // The plant's emission step writes the residual again.
    Riga(s, true, 32, 9, "QC,nd,res", "Fabbisogno di energia termica utile ideale per raffrescamento residuo", "MJ",
         z.QCnd, true, false);
}

void CalcolaFabbisognoInvolucroC(StatoCalcolo &s)
{
    AccumulatoriZona &z = s.Zona;
    for (int i = 0; i < s.NumMesiC && i < 12; ++i)
        z.QCndInv[i] = std::max(0.0, (z.QintC[i] + z.QsolC[i]) - z.EtaUC[i] * z.QCht[i]);
    Riga(s, true, 70, 8, "QCnd,inv", "Fabbisogno termico utile ideale dell'involucro per raffrescamento", "MJ",
         z.QCndInv, true, true);
}

// CalcolaFabbisogniZona does not call this. It writes QHnd as it stands at the time, so the ideal
// heating need must already have been calculated.
void ScriviFabbisognoResiduoH(StatoCalcolo &s)
{
    Riga(s, false, 35, 12, "Q'Hres", "Fabbisogno ideale netto per riscaldamento residuo", "MJ", s.Zona.QHnd, true,
         false);
}

void CalcolaFabbisogniZona(StatoCalcolo &s)
{
    PreparaGrandezzeImpianto(s);
    CalcolaUtilizzazioneH(s);
    CalcolaFabbisognoIdealeH(s);
    CalcolaFabbisognoInvolucroH(s);
    CalcolaUtilizzazioneC(s);
    CalcolaFabbisognoIdealeC(s);
    CalcolaFabbisognoInvolucroC(s);
}
