/*
 * Builds the month and day tables of the heating and cooling seasons and corrects the outdoor
 * temperatures of months that a season covers only in part. Seasons come either from the climate
 * zone's legal period or from the start and end dates of the diagnosis, less the days of
 * exclusion. Their tables run from the season's first month, while the temperatures in DATI are in
 * calendar order, so the correction first turns the day counts back to January first. It reads and
 * overwrites the same DATI fields, so a second run would start from corrected values.
 */
#include "calc/engine/pass/mesi_stagioni.h"

#include "calc/routines/base/errore_calcolo.h"
#include "common/numbers.h"
#include "common/physics/stagione_riscaldamento.h"
#include "common/physics/stagioni.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

namespace {

const QString kTempEsterna = QStringLiteral("GLASER_TEMPEXT_");

// Fills month names and lengths starting from primoMese, which counts from 0 here: 9 puts October
// at position 0 and January at 3. The season's own days are left to the caller.
TabelleStagione Ruota(int primoMese)
{
    TabelleStagione s;
    s.primoMese = primoMese;
    for (int k = 0; k < 12; ++k) {
        const int m = (primoMese + k) % 12;
        s.mesi[k] = MesiCalendario()[m];
        s.giorniMese[k] = GiorniMesiCalendario()[m];
    }
    return s;
}

// February has 28 days in the month table, so a season ending on 29 February counts 28; mese0 is 1
// for February.
int GiornoFebbraio(int mese0, int giorno) { return mese0 == 1 && giorno > 28 ? 28 : giorno; }

// The season between two dates of the header; the exclusion row of the service, when present,
// takes its days off each season month (never below 0).
TabelleStagione StagioneDaDate(db::Table &dati, const char *inizio, const char *fine, const QString &descrizione)
{
    const QDate da = dati.field(QLatin1String(inizio)).asDate();
    const QDate a = dati.field(QLatin1String(fine)).asDate();
    if (!da.isValid() || !a.isValid())
        throw ErroreCalcolo(QStringLiteral("Date di inizio e fine della stagione di %1 della diagnosi mancanti: "
                                           "impossibile determinare la stagione.")
                                .arg(descrizione));
    TabelleStagione s = Ruota(da.month() - 1);
    s.numeroMesi = ContaMesiTraDate(da, a);
    // Whole months first; the two lines after the loop then cut the first and last month to the
    // dates. A start on 15 October leaves 31 - 15 + 1 = 17 days, the starting day included, and an
    // end on 15 April leaves 15.
    for (int k = 0; k < s.numeroMesi; ++k)
        s.giorni[k] = s.giorniMese[k];
    s.giorni[0] = da.month() == 2 && da.day() > 28 ? 28 : s.giorniMese[0] - da.day() + 1;
    s.giorni[s.numeroMesi - 1] = GiornoFebbraio(a.month() - 1, a.day());
    return s;
}

// A hit leaves the cursor on the service's row, and the callers read the month fields from there.
// A closed table counts as no exclusion.
bool TrovaEsclusione(db::Table &esclusioni, const char *servizio)
{
    return esclusioni.active() && esclusioni.locate(QStringLiteral("SERVIZIO"), QString::fromLatin1(servizio));
}

void TogliEsclusione(db::Table &esclusioni, const char *servizio, TabelleStagione &s)
{
    if (!TrovaEsclusione(esclusioni, servizio))
        return;
    // Fields are looked up by month name, so the rotated order of the season does not matter. With
    // 17 season days and 20 excluded the month drops to 0, not to -3.
    for (int k = 0; k < s.numeroMesi; ++k)
        s.giorni[k] = std::max<int>(0, s.giorni[k] - int(esclusioni.field(s.mesi[k]).asInteger()));
}

} // namespace

const GiorniMensili &GiorniMesiCalendario()
{
    static const GiorniMensili giorni{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return giorni;
}

TabelleStagione StagioneRiscaldamentoZonaClimatica(const QString &zonaClimatica)
{
    const ::StagioneRiscaldamentoLegale legale = MesiStagioneRiscaldamentoLegale(zonaClimatica);
    // LeggiNumeroMese counts from 1 and Ruota from 0. The legal month must be spelled as in
    // MesiCalendario, since an unknown name would give -1.
    TabelleStagione s = Ruota(LeggiNumeroMese(legale.mesi[0]) - 1);
    s.numeroMesi = legale.numeroMesi;
    for (int k = 0; k < s.numeroMesi; ++k)
        s.giorni[k] = legale.giorniRiscaldati[k];
    return s;
}

MesiRiscaldamentoProgetto ImpostaMesiRiscaldamentoProgetto(db::Table &dati)
{
    MesiRiscaldamentoProgetto p;
    p.ggRiscaldamento = int(dati.field(QStringLiteral("GGRISCALDAMENTO")).asInteger());
    p.zonaClimatica = dati.field(QStringLiteral("ZONACLIMA")).asString();
    p.riscaldamento = StagioneRiscaldamentoZonaClimatica(p.zonaClimatica);
    return p;
}

MesiRiscaldamentoProgetto ImpostaMesiRiscaldamentoProgetto(const QString &cartella)
{
    db::Table dati(db::Database::openFolder(cartella), QStringLiteral("DATI"));
    dati.open();
    dati.first();
    return ImpostaMesiRiscaldamentoProgetto(dati);
}

MesiStagioniDiagnosi ImpostaMesiStagioniDiagnosi(db::Table &datiDgn, db::Table &esclusioni)
{
    MesiStagioniDiagnosi d;
    d.riscaldamento = StagioneDaDate(datiDgn, "DDINI_RSC", "DDFIN_RSC", QStringLiteral("riscaldamento"));
    TogliEsclusione(esclusioni, "RSC", d.riscaldamento);
    // The ACS days are stored rather than subtracted, for all twelve months and in the heating
    // season's order, so the heating season has to be built first.
    if (TrovaEsclusione(esclusioni, "ACS"))
        for (int k = 0; k < 12; ++k)
            d.esclusioneW[k] = int(esclusioni.field(d.riscaldamento.mesi[k]).asInteger());
    d.raffrescamento = StagioneDaDate(datiDgn, "DDINI_RFC", "DDFIN_RFC", QStringLiteral("raffrescamento"));
    TogliEsclusione(esclusioni, "RFC", d.raffrescamento);
    return d;
}

int ContaMesiRiscaldamentoZonaClimatica(const QString &zona)
{
    if (zona == QLatin1String("A") || zona == QLatin1String("B"))
        return 4;
    if (zona == QLatin1String("C"))
        return 5;
    if (zona == QLatin1String("D"))
        return 6;
    // Whatever is not A, B, C or D ends here, an empty zone included.
    return 7;
}

int PosizioneMese(const QString &mese, const NomiMesi &mesi)
{
    for (int k = 0; k < 12; ++k)
        if (mesi[k] == mese)
            return k;
    // An unknown name gives the same 0 as the first month, so callers cannot tell the two apart.
    return 0;
}

int LeggiNumeroMese(const QString &mese)
{
    for (int k = 0; k < 12; ++k)
        if (MesiCalendario()[k] == mese)
            return k + 1;
    return 0;
}

// Adds all twelve positions, so months outside the season must hold 0.
int SommaGiorniStagione(const GiorniMensili &giorni)
{
    int somma = 0;
    for (int g : giorni)
        somma += g;
    return somma;
}

Mensili LeggiTemperatureEsterneDati(db::Table &dati)
{
    Mensili t{};
    for (int m = 0; m < 12; ++m)
        t[m] = dati.field(kTempEsterna + MesiCalendario()[m]).asDouble();
    return t;
}

// Temperatures are taken in calendar order, January first. A negative day count leaves its field
// untouched, and the post also saves edits already pending on the record.
void ScriviTemperatureEsterneDati(db::Table &dati, const Mensili &temperature, int giorniRiscaldamento,
                                  int giorniRaffrescamento)
{
    if (!dati.editing())
        dati.edit();
    for (int m = 0; m < 12; ++m)
        dati.field(kTempEsterna + MesiCalendario()[m]).setDouble(temperature[m]);
    if (giorniRiscaldamento >= 0)
        dati.field(QStringLiteral("GGRISCALDAMENTO")).setInteger(giorniRiscaldamento);
    if (giorniRaffrescamento >= 0)
        dati.field(QStringLiteral("GGRAFFRESCAMENTO")).setInteger(giorniRaffrescamento);
    dati.post();
}

double TemperaturaMeseParziale(bool fine, double tMese, double tPrecedente, double tSuccessivo, const QDate &data)
{
    // Monthly values are placed on the 15th, and days are counted from the 15th of the previous
    // month. For 15 October r is 30, t is 61 and u is 30. The dates are built in 2015, so data
    // must be in that year too.
    const QDate c(2015, data.month(), 15);
    const QDate p = c.addMonths(-1), s = c.addMonths(1);
    const double r = p.daysTo(c), t = p.daysTo(s), u = p.daysTo(data);
    const double a = InterpolaLineare(u, 1, r, tPrecedente, tMese);
    double b;
    if (!fine)
        b = InterpolaLineare(p.daysTo(QDate(2015, data.month(), c.daysInMonth())), r, t, tMese, tSuccessivo);
    else
        b = InterpolaLineare(p.daysTo(QDate(2015, data.month(), 1)), 1, r, tPrecedente, tMese);
    // Averages the temperature at the season's date with that at the far edge of the covered days:
    // the month's last day when the season starts, its first when it ends.
    return (a + b) / 2;
}

void CorreggiTemperatureMesiParziali(db::Table &dati, bool riscaldamento, int primoMese, const GiorniMensili &giorni,
                                     const GiorniMensili &giorniMese)
{
    // Here primoMese counts from 1: October, 10, gives 3, the position of January in a table that
    // starts with October.
    int inizio = (13 - primoMese) % 12;
    if (!dati.field(QStringLiteral("PRESSIONEIMPUTATA")).asBool())
        for (int k = 0; k < 12 && giorni[k] == 0; ++k)
            ++inizio;
    GiorniMensili d{}, l{};
    for (int i = 0; i < 12; ++i) {
        d[i] = giorni[(inizio + i) % 12];
        l[i] = giorniMese[(inizio + i) % 12];
    }
    const Mensili esterne = LeggiTemperatureEsterneDati(dati);
    Mensili corrette = esterne;
    for (int i = 0; i < 12; ++i) {
        // Months without season days or fully covered keep their temperature.
        if (d[i] <= 0 || d[i] >= l[i])
            continue;
        // A partial month opens the season when the month before it has no days; otherwise it
        // closes it. The + 11 wraps January back to December.
        const bool avvio = d[(i + 11) % 12] == 0;
        const double tMese = riscaldamento
            ? dati.field(avvio ? QStringLiteral("GLASER_TEMPEXT_MM1") : QStringLiteral("GLASER_TEMPEXT_MM2")).asDouble()
            : esterne[i];
        // Neighbours come from the values as read, not from corrette, so one corrected month does
        // not influence the next.
        const double tPrecedente = esterne[(i + 11) % 12], tSuccessivo = esterne[(i + 1) % 12];
        const int lunghezza = QDate(2015, i + 1, 1).daysInMonth();
        // Turns the day count back into a date: 17 days of a 31-day opening month mean the 15th,
        // while 15 days of a closing month end on the 15th.
        int giorno = avvio ? l[i] - d[i] + 1 : d[i];
        if (giorno > lunghezza)
            giorno = avvio ? l[i] - d[i] : d[i] - 1;
        corrette[i] = TemperaturaMeseParziale(!avvio, tMese, tPrecedente, tSuccessivo, QDate(2015, i + 1, giorno));
    }
    ScriviTemperatureEsterneDati(dati, corrette, -1, -1);
}
