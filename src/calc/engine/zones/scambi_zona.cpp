/*
 * Computes, for one zone and for each season, the monthly heat lost by transmission and
 * ventilation and the solar and internal gains, and writes them as result rows. Within a season
 * transmission comes first, because it also fetches the solar gains: it deducts the opaque ones at
 * once and leaves the glazed ones in s.Zona for their own row. The total then needs both
 * exchanges. Season arrays are indexed from the first month of the season, while the sky flux of
 * the unheated spaces is indexed by calendar month, so IndiceCalendario converts between them.
 */
#include "calc/engine/zones/scambi_zona.h"

#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/plants/servizi_impianto.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/climate/calcola_flusso_verso_cielo_mese.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/ventilation/portate_ventilazione.h"
#include "common/numbers.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

namespace {

double Campo(db::Table &t, const QString &nome) { return t.field(nome).asDouble(); }

double ThetaI(StatoCalcolo &s) { return Campo(s.TabZone, QStringLiteral("TEMPERATURAINTERNA") + s.SuffissoZona); }
double ThetaIC(StatoCalcolo &s) { return Campo(s.TabZone, QStringLiteral("TEMPERATURAINTERNA_RFC") + s.SuffissoZona); }
double ThetaEProgetto(StatoCalcolo &s) { return Campo(*s.TabDATI, QStringLiteral("TEMPERATURA")); }

QString TipoVentilazione(StatoCalcolo &s) { return s.TabZone.field(QStringLiteral("TIPOVENTILAZIONE")).asString().trimmed(); }
// Types 2 and 3 read a ventilation coefficient for each month from the zone record; the others use
// the single HveZona.
bool VentilazioneMeccanica(StatoCalcolo &s)
{
    const QString t = TipoVentilazione(s);
    return t == QLatin1String("2") || t == QLatin1String("3");
}

qint64 IdZona(StatoCalcolo &s) { return s.TabZone.field(QStringLiteral("IDUNICO")).asInteger(); }

// The season flag picks the table, the month count and the month names together, so that a row
// cannot mix the two seasons. The texts are read as UTF-8 because the unit "m²" is not plain
// ASCII.
void Riga(StatoCalcolo &s, bool raffrescamento, int ordine, int indice, const char *simbolo, const char *descrizione,
          const char *unita, const Mensili &valori, double totale, bool accoda, bool somma)
{
    ScriviRigaRisultatiMensili(raffrescamento ? *s.RisultatiC : *s.RisultatiH, IdZona(s), ordine,
                               raffrescamento ? s.NumMesiC : s.NumMesiH, QString::fromUtf8(simbolo),
                               QString::fromUtf8(descrizione), QString::fromUtf8(unita),
                               raffrescamento ? s.MesiC : s.MesiH, valori, totale, accoda, somma, indice,
                               s.SuffissoCampi, false, -1, false);
}

// Transmission of a season: the sky terms and Htr·(θset − θe), to two decimals, less the
// opaque solar gains.
void Trasmissione(StatoCalcolo &s, bool raffrescamento)
{
    AccumulatoriZona &z = s.Zona;
    // Must precede the loop, which subtracts the opaque gains from each month.
    if (raffrescamento)
        ApportiSolariZona(s, true, z.QsolC, z.QsolOpC, &z.QsolCStagione);
    else
        ApportiSolariZona(s, false, z.QsolH, z.QsolOpH, &z.QsolHStagione);
    const double htr = CoefficienteTrasmissioneZona(s);
    // Only the set-point changes with the season: Htr is derived from the heating temperature in
    // both cases.
    const double thetaSet = raffrescamento ? ThetaIC(s) : ThetaI(s);
    const int mesi = raffrescamento ? s.NumMesiC : s.NumMesiH;
    // IndiceCalendario wants a first month from 1 to 12. PrimoMeseH is already counted that way,
    // PrimoMeseC starts from 0.
    const int primo = raffrescamento ? s.PrimoMeseC + 1 : s.PrimoMeseH;
    Mensili &qtr = raffrescamento ? z.QCtr : z.QHtr;
    Mensili &sky = raffrescamento ? z.QtrSkyC : z.QtrSkyH;
    const Mensili &opachi = raffrescamento ? z.QsolOpC : z.QsolOpH;
    for (int i = 0; i < mesi && i < 12; ++i) {
        const QString &n = raffrescamento ? s.MesiC[i] : s.MesiH[i];
        const int d = raffrescamento ? s.GiorniC[i] : s.GiorniH[i];
        const double thetaE = TemperaturaEsternaMese(s, n);
        const double phiSky = FlussoCieloMese(s, n);
        const double nonRisc = z.FlussoCieloNonRisc[IndiceCalendario(i, primo)];
        const double scambio = htr * (thetaSet - thetaE);
        // The sum of sky, transmission and ground flux is rounded as one energy and the opaque
        // gains come off afterwards, so the result itself may carry more than two decimals. It
        // turns negative when those gains exceed the losses.
        qtr[i] = ArrotondaDecimali(2, EnergiaMese(phiSky + scambio + nonRisc + FlussoTerrenoMese(s, thetaSet, thetaE), d))
            - opachi[i];
        sky[i] = ArrotondaDecimali(2, EnergiaMese(phiSky + nonRisc, d));
        if (raffrescamento) {
            // Overwritten at each pass: after the loop these two fields describe the last cooling
            // month.
            z.TempEsternaMese = thetaE;
            z.ScambioTrasmMese = scambio;
        }
    }
    if (raffrescamento) {
        Riga(s, true, 1, 1, "QC,tr", "Scambio termico per trasmissione", "MJ", qtr, 0, false, true);
        Riga(s, true, -201, -1, "Qtr,sky", "Dispersioni extra flusso verso la volta celeste", "MJ", sky, 0, true, true);
    } else {
        Riga(s, false, 1, 1, "QH,tr", "Scambio termico per trasmissione", "MJ", qtr, 0, false, true);
        Riga(s, false, -201, -1, "Qtr,sky", "Dispersioni extra flusso verso la volta celeste", "MJ", sky, 0, true, true);
    }
}

void Totale(StatoCalcolo &s, bool raffrescamento)
{
    AccumulatoriZona &z = s.Zona;
    // Type 4 makes the array and the written row differ. With 900 MJ of transmission and 300 of
    // ventilation, ht keeps 1200 for the later steps and the row shows 900.
    const bool daImpianto = TipoVentilazione(s) == QLatin1String("4");
    const Mensili &tr = raffrescamento ? z.QCtr : z.QHtr;
    const Mensili &ve = raffrescamento ? z.QCve : z.QHve;
    Mensili &ht = raffrescamento ? z.QCht : z.QHht;
    Mensili &riga = raffrescamento ? z.QChtRiga : z.QHhtRiga;
    const int mesi = raffrescamento ? s.NumMesiC : s.NumMesiH;
    for (int i = 0; i < mesi && i < 12; ++i) {
        ht[i] = tr[i] + ve[i];
        // The air-handling plant covers the ventilation of such a zone.
        riga[i] = daImpianto ? tr[i] : ht[i];
    }
    Riga(s, raffrescamento, 3, 3, raffrescamento ? "QC,ht" : "QH,ht", "Scambio termico totale", "MJ", riga, 0, false,
         true);
}

void Interni(StatoCalcolo &s, bool raffrescamento)
{
    AccumulatoriZona &z = s.Zona;
    // Set even when the zone ignores internal gains; in that case q is not touched here and the
    // row shows it as it stands.
    z.PhiInt = PotenzaApportiInterni(s);
    Mensili &q = raffrescamento ? z.QintC : z.QintH;
    if (s.TabZone.field(QStringLiteral("CONSIDERA_QINT")).asBool()) {
        // A copy, so that clearing the days beyond the season leaves the shared day table intact.
        // Without the clearing, leftover days there would receive gains too.
        GiorniMensili giorni = raffrescamento ? s.GiorniC : s.GiorniH;
        const int mesi = raffrescamento ? s.NumMesiC : s.NumMesiH;
        for (int i = mesi; i < 12; ++i)
            giorni[i] = 0;
        DistribuisciPotenzaMensile(q, giorni, z.SommaApportiInterni, z.PhiInt);
    }
    Riga(s, raffrescamento, 5, 5, "Qint", "Apporti interni", "MJ", q, 0, false, true);
}

} // namespace

// Watts held for whole days, turned into MJ: 100 W over 30 days is 100 × 86400 × 30 / 1000000 =
// 259.2.
double EnergiaMese(double potenza, int giorni) { return potenza * 60 * 60 * 24 * giorni / 1000000; }

// For a season starting in October (primoMese 10), index 0 gives 9, October, and index 3 gives 12
// % 12 = 0, January.
int IndiceCalendario(int indiceStagione, int primoMese) { return (indiceStagione + primoMese - 1) % 12; }

double TemperaturaEsternaMese(StatoCalcolo &s, const QString &mese)
{
    return Campo(*s.TabDATI, QStringLiteral("GLASER_TEMPEXT_") + mese);
}

// The design loss includes the sky term, which the monthly balance adds on its own, so it is
// removed before dividing. A loss of 5000 W with 500 W of sky flux over 25 K gives 180 W/K. Equal
// indoor and design temperatures give 0 instead of a division by zero.
double CoefficienteTrasmissioneZona(StatoCalcolo &s)
{
    const double delta = ThetaI(s) - ThetaEProgetto(s);
    if (delta == 0)
        return 0;
    return (Campo(s.TabZone, QStringLiteral("DISPERSIONETRASMISSIONE"))
            - Campo(s.TabZone, QStringLiteral("DISPERSIONETOTINFRAROSSA")))
        / delta;
}

// Spreads the design sky flux over the months in proportion to January, which therefore gets the
// design value itself. With 300 W of design, 60 for January and 50 for the month, the result is
// 250 W.
double FlussoCieloMese(StatoCalcolo &s, const QString &mese)
{
    const double progetto = Campo(s.TabZone, QStringLiteral("DISPERSIONETOTINFRAROSSA"));
    // A zone without sky flux leaves before January is read, so a null January stops the
    // calculation only where the ratio is needed.
    if (progetto == 0)
        return 0;
    const double gennaio = CalcolaFlussoVersoCieloMese(*s.TabDATI, QStringLiteral("GEN"));
    if (gennaio == 0)
        throw ErroreCalcolo(QStringLiteral("Flusso verso la volta celeste di gennaio nullo: impossibile ripartire "
                                           "l'extra flusso di progetto della zona sui mesi."));
    return progetto / gennaio * CalcolaFlussoVersoCieloMese(*s.TabDATI, mese);
}

// Rescales the design ground loss to the month's temperature difference: 500 W over 25 K is 20
// W/K, which at 20 °C inside and 8 °C outside gives 240 W. A negative design loss counts as none.
double FlussoTerrenoMese(StatoCalcolo &s, double thetaSet, double thetaE)
{
    const double terreno = Campo(s.TabZone, QStringLiteral("DISPERSIONETERRENO"));
    const double delta = ThetaI(s) - ThetaEProgetto(s);
    if (terreno <= 0 || delta == 0)
        return 0;
    return terreno / delta * (thetaSet - thetaE);
}

void ApportiSolariZona(StatoCalcolo &s, bool raffrescamento, Mensili &vetrati, Mensili &opachi, double *totale)
{
    // With no provider set, the arrays and the total keep what they held before the call.
    if (!s.ApportiSolariZona)
        return;
    const ApportiSolariStagione a = s.ApportiSolariZona(raffrescamento, raffrescamento ? s.MesiC : s.MesiH);
    vetrati = a.vetrati;
    opachi = a.opachi;
    if (totale)
        *totale = a.totaleStagione;
    // The summer area belongs to the cooling call alone; a heating call leaves it alone.
    if (raffrescamento)
        s.Zona.AsolEst = a.areaEstiva;
}

// The result is a power for the whole zone. In a diagnosis the suffixed field is per square metre,
// so 4 over 100 m² gives 400 W, while the value entered for the project is taken without
// multiplying by the area. Outside a diagnosis the suffixed field is used as it is.
double PotenzaApportiInterni(StatoCalcolo &s)
{
    if (s.TabZone.field(QStringLiteral("APPORTI_PRATICA")).asBool() && s.Diagnosi)
        return Campo(s.TabZone, QStringLiteral("APPORTIINTERNI"));
    const double apporti = Campo(s.TabZone, QStringLiteral("APPORTIINTERNI") + s.SuffissoZona);
    return s.Diagnosi ? apporti * Campo(s.TabZone, QStringLiteral("SUPERFICIENETTA")) : apporti;
}

void CalcolaScambioTrasmissioneH(StatoCalcolo &s) { Trasmissione(s, false); }
void CalcolaScambioTrasmissioneC(StatoCalcolo &s) { Trasmissione(s, true); }

void CalcolaScambioVentilazioneH(StatoCalcolo &s)
{
    const bool meccanica = VentilazioneMeccanica(s);
    const double thetaI = ThetaI(s);
    for (int i = 0; i < s.NumMesiH && i < 12; ++i) {
        const QString &n = s.MesiH[i];
        const double h = meccanica ? Campo(s.TabZone, QStringLiteral("VENT_MEC_ZONA_") + n) : s.HveZona;
        // Unlike transmission, this energy is not rounded. It is negative in a month warmer
        // outside than the set-point.
        s.Zona.QHve[i] = EnergiaMese((thetaI - TemperaturaEsternaMese(s, n)) * h, s.GiorniH[i]);
    }
    Riga(s, false, 2, 2, "QH,ve", "Scambio termico per ventilazione", "MJ", s.Zona.QHve, 0, false, true);
}

void CalcolaScambioVentilazioneC(StatoCalcolo &s)
{
    db::Table &z = s.TabZone;
    const bool meccanica = VentilazioneMeccanica(s);
    // Free cooling is considered only with mechanical ventilation; the flag has no effect on the
    // other types.
    const bool freeCooling = meccanica && z.field(QStringLiteral("USA_FREECOOLING")).asBool();
    const double thetaIC = ThetaIC(s);
    for (int i = 0; i < s.NumMesiC && i < 12; ++i) {
        const QString &n = s.MesiC[i];
        const double thetaE = TemperaturaEsternaMese(s, n);
        double p;
        // Tested first, because a zone with free cooling is also mechanical and would otherwise
        // take the fixed monthly coefficient. Here the flow depends on the month's indoor and
        // outdoor temperatures.
        if (freeCooling)
            p = (thetaIC - thetaE)
                * CalcolaPortataVentilazioneFreeCooling(
                      z, *s.TabDATI, Campo(z, QStringLiteral("VOLUMENETTO")), thetaIC, thetaE,
                      Campo(z, QStringLiteral("VENTILAZIONE_QVE_SUP")), Campo(z, QStringLiteral("VENTILAZIONE_QVE_EXT")),
                      Campo(z, QStringLiteral("VENTILAZIONENATURALE")), z.field(QStringLiteral("VENT_TIPOFLUSSO")).asString(),
                      &s.pratica.DBISAMTableERRORI)
                / 3600;
        else if (!meccanica)
            p = (thetaIC - thetaE) * s.HveZona;
        else
            p = (thetaIC - thetaE) * Campo(z, QStringLiteral("VENT_MEC_ZONA_") + n);
        s.Zona.QCve[i] = EnergiaMese(p, s.GiorniC[i]);
    }
    Riga(s, true, 2, 2, "QC,ve", "Scambio termico per ventilazione", "MJ", s.Zona.QCve, 0, false, true);
}

void CalcolaScambioTotaleH(StatoCalcolo &s) { Totale(s, false); }
void CalcolaScambioTotaleC(StatoCalcolo &s) { Totale(s, true); }

void ScriviApportiSolariH(StatoCalcolo &s)
{
    // The array and its season total were filled by the transmission step, so this must follow it.
    // The total is handed over ready-made, with somma off.
    Riga(s, false, 4, 4, "Qsol,w", "Apporti solari su elementi vetrati", "MJ", s.Zona.QsolH, s.Zona.QsolHStagione,
         false, false);
}

void ScriviApportiSolariC(StatoCalcolo &s)
{
    Riga(s, true, 4, 4, "Qsol,w", "Apporti solari su elementi vetrati", "MJ", s.Zona.QsolC, s.Zona.QsolCStagione,
         false, false);
}

void ScriviAreaSolareEstiva(StatoCalcolo &s)
{
    Riga(s, true, 7, 7, "Asol,est", "Area solare equivalente estiva", "m²", s.Zona.AsolEst, 0, false, false);
}

void CalcolaApportiInterniH(StatoCalcolo &s) { Interni(s, false); }
void CalcolaApportiInterniC(StatoCalcolo &s) { Interni(s, true); }

// The order matters inside each season: transmission, ventilation, total, then the rows that rely
// on the solar gains already fetched. PhiInt is shared by both seasons and is simply set again by
// the second.
void CalcolaScambiZona(StatoCalcolo &s)
{
    CalcolaScambioTrasmissioneH(s);
    CalcolaScambioVentilazioneH(s);
    CalcolaScambioTotaleH(s);
    ScriviApportiSolariH(s);
    CalcolaApportiInterniH(s);
    CalcolaScambioTrasmissioneC(s);
    CalcolaScambioVentilazioneC(s);
    CalcolaScambioTotaleC(s);
    ScriviApportiSolariC(s);
    ScriviAreaSolareEstiva(s);
    CalcolaApportiInterniC(s);
}
