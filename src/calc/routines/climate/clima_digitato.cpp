/*
 * Completes the monthly climate typed on the DATI row and lists what it still lacks. Each month
 * has two temperatures: the whole-month mean in TEMPERATUREMESIINTERI_, and in GLASER_TEMPEXT_ the
 * calculation value, which for a partly heated month can be interpolated from two means.
 * CompletaClimaDigitato settles the temperatures first, then derives vapour pressures from
 * humidities or the reverse, and copies the irradiation of the season's end months. The completing
 * functions write and post the row, while ValoriClimaMancanti just reads it.
 */
#include "calc/routines/climate/clima_digitato.h"

#include "calc/routines/base/campi_calcolo.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/routines/climate/mesi_stagione_riscaldamento.h"
#include "common/months.h"
#include "common/numbers.h"
#include "common/physics/numero_mese.h"
#include "common/physics/vapore.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <cmath>

namespace {

QString SuffissoMese(int m) { return QLatin1String(MesiAbbreviati[size_t(m)]); }

const QString kCampoTemperatura = QStringLiteral("GLASER_TEMPEXT_");
const QString kCampoIntero = QStringLiteral("TEMPERATUREMESIINTERI_");
const QString kCampoUmidita = QStringLiteral("GLASER_UMIDITAEXT_");
const QString kCampoPressione = QStringLiteral("PRESSIONE");

// Keeps an empty field apart from a stored 0, which is a valid temperature.
std::optional<double> ValoreDati(db::Table &t, const QString &campo)
{
    const db::Field f = t.field(campo);
    if (f.isNull())
        return std::nullopt;
    return f.asDouble();
}

// A missing value is written as null, so an empty month stays empty instead of turning into 0 °C.
void ScriviDati(db::Table &t, const QString &campo, std::optional<double> v)
{
    AggiornaCampo(t.field(campo), v ? QVariant(*v) : QVariant());
}

// The interpolation of a partial month by the climate zone: between the whole-month means of two
// calendar months, at day x of a span of x2 days (UNI/TS 11300-1 partial months, as the climate
// routine has always computed them).
struct Interpolazione {
    int primo, secondo;
    double x, x2;
};
// The zone must match exactly, in upper case; B and unknown texts have no interpolation. E and F
// have two cases, chosen by the month's place in the season: in E, index 1 blends October and
// November at day 9 of 31, any other index March and April at day 24 of 31.
std::optional<Interpolazione> InterpolazioneZona(const QString &zona, int indice)
{
    constexpr int kFeb = 1, kMar = 2, kApr = 3, kOtt = 9, kNov = 10, kDic = 11;
    if (zona == QLatin1String("A"))
        return Interpolazione{kFeb, kMar, 21, 28};
    if (zona == QLatin1String("C"))
        return Interpolazione{kNov, kDic, 9, 30};
    if (zona == QLatin1String("D"))
        return Interpolazione{kMar, kApr, 24, 31};
    if (zona == QLatin1String("E"))
        return indice == 1 ? Interpolazione{kOtt, kNov, 9, 31} : Interpolazione{kMar, kApr, 24, 31};
    if (zona == QLatin1String("F"))
        return indice == 1 ? Interpolazione{kOtt, kNov, 4, 31} : Interpolazione{kMar, kApr, 28, 31};
    return std::nullopt;
}

struct MeseParziale {
    int mese;    // calendar index
    int indice;  // in the season, from 1
    int giorni, riscaldati;
};
// Walks the zone's season and keeps the months heated for fewer days than they have, provided the
// zone has an interpolation for that place in the season. Corretta relies on this second
// condition.
std::vector<MeseParziale> Parziali(const QString &zona)
{
    std::vector<MeseParziale> p;
    NomiMesi nomi;
    GiorniMensili riscaldati{}, giorniMese{};
    const int n = ImpostaMesiStagioneRiscaldamento(zona, nomi, riscaldati, giorniMese);
    for (int i = 0; i < n && i < 12; ++i)
        if (riscaldati[size_t(i)] < giorniMese[size_t(i)] && InterpolazioneZona(zona, i + 1))
            p.push_back({NumeroMeseAbbreviato(nomi[size_t(i)]) - 1, i + 1, giorniMese[size_t(i)], riscaldati[size_t(i)]});
    return p;
}

// The calculation temperature of a partial month, when the whole months it reads are known.
std::optional<double> Corretta(const QString &zona, const MeseParziale &p, const TemperatureMesiInteri &interi)
{
    // Dereferenced below without a test: p must come from Parziali for the same zone.
    const std::optional<Interpolazione> i = InterpolazioneZona(zona, p.indice);
    if (!interi[size_t(p.mese)] || !interi[size_t(i->primo)] || !interi[size_t(i->secondo)])
        return std::nullopt;
    Mensili t{};
    // Months without a mean go in as 0. This does not reach the result, because the two months
    // that are blended were checked above.
    for (size_t m = 0; m < 12; ++m)
        t[m] = interi[m].value_or(0.0);
    return TemperaturaMezzoMese(zona, p.giorni, p.riscaldati, *interi[size_t(p.mese)], p.indice, t);
}

// Whether the heating season of some climate zone takes the month (calendar index) only in part.
bool ParzialeInUnaZona(int mese)
{
    for (const char *zona : {"A", "B", "C", "D", "E", "F"})
        for (const MeseParziale &p : Parziali(QLatin1String(zona)))
            if (p.mese == mese)
                return true;
    return false;
}

// The first and last month of the zone's heating season (calendar indices).
std::pair<int, int> EstremiStagione(const QString &zona, NomiMesi &nomi)
{
    GiorniMensili riscaldati{}, giorniMese{};
    // The floor of 1 keeps the index n - 1 from going below zero when the season comes back
    // without months.
    const int n = std::max(1, ImpostaMesiStagioneRiscaldamento(zona, nomi, riscaldati, giorniMese));
    return {NumeroMeseAbbreviato(nomi[0]) - 1, NumeroMeseAbbreviato(nomi[size_t(n - 1)]) - 1};
}

// An edit that the caller had already begun is posted here as well, with its pending changes.
void PostaDati(db::Table &t)
{
    if (t.editing())
        t.post();
}

} // namespace

// Returns valore unchanged in three cases: the month is heated in full, the zone has no
// interpolation for this index, or the interpolated temperature is not above zero. The array
// interi is in calendar order, while indice counts from 1 within the season.
double TemperaturaMezzoMese(const QString &zonaClima, int giorniMese, int giorniRiscaldati, double valore, int indice,
                            const Mensili &interi)
{
    if (giorniRiscaldati >= giorniMese)
        return valore;
    const std::optional<Interpolazione> i = InterpolazioneZona(zonaClima, indice);
    if (!i)
        return valore;
    const double calcolato = InterpolaLineare(i->x, 1, i->x2, interi[size_t(i->primo)], interi[size_t(i->secondo)]);
    return calcolato > 0.0 ? calcolato : valore;
}

std::vector<int> MesiParzialiStagione(const QString &zonaClima)
{
    std::vector<int> mesi;
    for (const MeseParziale &p : Parziali(zonaClima))
        mesi.push_back(p.mese);
    return mesi;
}

// Can be run again on its own output: the derived temperature goes to GLASER_TEMPEXT_ alone, and
// the whole-month mean it came from stays in its own field to start from the next time.
void CompletaTemperatureMensili(db::Table &dati)
{
    if (!dati.active() || dati.isEmpty())
        return;
    const QString zona = dati.field(QStringLiteral("ZONACLIMA")).asString();
    const bool mezziMesi = dati.field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).asBool();
    const std::vector<MeseParziale> parziali = Parziali(zona);
    const auto parziale = [&](int m) {
        if (!mezziMesi)
            return false;
        for (const MeseParziale &p : parziali)
            if (p.mese == m)
                return true;
        return false;
    };

    // The whole-month means: the month's own value, except for the months that a season takes
    // only in part, in this zone or in another: their own value may be the one derived for the
    // partial month (of the zone before a change, or before the box was cleared), so the
    // whole-month mean they keep is what they are.
    TemperatureMesiInteri interi;
    // All twelve means are gathered before anything is written, because the writes below replace
    // the very fields read here.
    for (int m = 0; m < 12; ++m) {
        const std::optional<double> t = ValoreDati(dati, kCampoTemperatura + SuffissoMese(m)),
                                    intero = ValoreDati(dati, kCampoIntero + SuffissoMese(m));
        // For a month that some zone takes in part, the stored whole-month mean wins, so a new
        // value for it has to go in TEMPERATUREMESIINTERI_; one put in GLASER_TEMPEXT_ counts only
        // while that mean is empty. For the other months the order is reversed, and the typed
        // temperature refreshes the mean.
        interi[size_t(m)] = ParzialeInUnaZona(m) ? (intero ? intero : t) : (t ? t : intero);
    }

    for (int m = 0; m < 12; ++m) {
        ScriviDati(dati, kCampoIntero + SuffissoMese(m), interi[size_t(m)]);
        // With T_MEZZIMESI_CALCOLATE off no month is partial, so each gets its whole mean back and
        // a temperature derived earlier is undone.
        if (!parziale(m))
            ScriviDati(dati, kCampoTemperatura + SuffissoMese(m), interi[size_t(m)]);
    }
    if (mezziMesi)
        for (const MeseParziale &p : parziali) {
            const std::optional<double> &intero = interi[size_t(p.mese)];
            // If a month needed for the blend is empty, the month's own mean is used; if that is
            // empty too, the field is cleared.
            ScriviDati(dati, kCampoTemperatura + SuffissoMese(p.mese), intero ? Corretta(zona, p, interi).value_or(*intero) : intero);
        }

    // The two season-end fields take whole-month means even when those months are partial.
    NomiMesi nomi;
    const auto [primo, ultimo] = EstremiStagione(zona, nomi);
    ScriviDati(dati, QStringLiteral("GLASER_TEMPEXT_MM1"), interi[size_t(primo)]);
    ScriviDati(dati, QStringLiteral("GLASER_TEMPEXT_MM2"), interi[size_t(ultimo)]);
    PostaDati(dati);
}

// Fills just the whole-month means that are null, from the month's temperature, and leaves
// existing ones and GLASER_TEMPEXT_ as they are.
void CompletaMesiInteri(db::Table &dati)
{
    if (!dati.active() || dati.isEmpty())
        return;
    for (int m = 0; m < 12; ++m)
        if (dati.field(kCampoIntero + SuffissoMese(m)).isNull())
            ScriviDati(dati, kCampoIntero + SuffissoMese(m), ValoreDati(dati, kCampoTemperatura + SuffissoMese(m)));
    PostaDati(dati);
}

// Gives a whole number, from a humidity in per cent. Rounding to two decimals before cutting keeps
// a product a hair below an integer from losing a unit: 1199.998 gives 1200, while 1199.98 gives
// 1199.
double PressioneVaporeMensile(double temperatura, double umidita)
{
    return std::trunc(ArrotondaDecimali(2, PressioneSaturazione(temperatura) * umidita / 100.0));
}

void CompletaClimaDigitato(db::Table &dati)
{
    if (!dati.active() || dati.isEmpty())
        return;
    // Has to come first: the conversions below use the whole-month means that this call settles.
    CompletaTemperatureMensili(dati);
    const bool pressioniImputate = dati.field(QStringLiteral("PRESSIONEIMPUTATA")).asBool();
    for (int m = 0; m < 12; ++m) {
        const std::optional<double> t = ValoreDati(dati, kCampoIntero + SuffissoMese(m));
        const std::optional<double> u = ValoreDati(dati, kCampoUmidita + SuffissoMese(m)), p = ValoreDati(dati, kCampoPressione + SuffissoMese(m));
        if (!t)
            continue;
        // Fills gaps only. A pressure already stored is kept even if the temperature or humidity
        // has changed since, so it must be cleared to be derived anew; the same holds for
        // humidities in the other branch.
        if (!pressioniImputate && u && !p)
            ScriviDati(dati, kCampoPressione + SuffissoMese(m), PressioneVaporeMensile(*t, *u));
        else if (pressioniImputate && p && !u && PressioneSaturazione(*t) > 0)
            ScriviDati(dati, kCampoUmidita + SuffissoMese(m), *p / PressioneSaturazione(*t) * 100.0);
    }
    NomiMesi nomi;
    const auto [primo, ultimo] = EstremiStagione(dati.field(QStringLiteral("ZONACLIMA")).asString(), nomi);
    // An empty month is copied as empty, which clears a value left from an earlier zone.
    for (const auto &[campo, mese] : {std::pair{"IRRADIAMENTOORIZMM1", primo}, std::pair{"IRRADIAMENTOORIZMM2", ultimo}})
        ScriviDati(dati, QLatin1String(campo), ValoreDati(dati, QStringLiteral("IRRADIAMENTOORIZ") + SuffissoMese(mese)));
    // The first call posted its own changes; this posts those made after it.
    PostaDati(dati);
}

// Collects the field names in campi and one readable line per incomplete row in righe. A table
// that is closed or empty gives the same empty result as complete data, so the caller has to know
// that the row exists.
ClimaMancante ValoriClimaMancanti(db::Table &dati, bool conVento)
{
    ClimaMancante m;
    if (!dati.active() || dati.isEmpty())
        return m;
    const bool pressioniImputate = dati.field(QStringLiteral("PRESSIONEIMPUTATA")).asBool();
    for (const RigaClimaMensile &r : kRigheClimaMensili) {
        const QString prefisso = QLatin1String(r.prefisso);
        const bool temperature = prefisso == kCampoTemperatura;
        // the pressures follow from the humidities unless the user types them, and the other way round
        if ((prefisso == kCampoPressione && !pressioniImputate) || (prefisso == kCampoUmidita && pressioniImputate))
            continue;
        const bool irradiazione = prefisso.startsWith(QLatin1String("IRRADIAMENTO"));
        // 0 °C is a temperature: a row of temperatures is empty only when never typed
        bool digitata = false;
        // One month other than 0 is enough to make the zeros of the row count as typed. Twelve
        // zeros, or a mix of zeros and empty fields, report all twelve months as missing.
        if (temperature)
            for (int k = 0; k < 12; ++k)
                digitata = digitata || ValoreDati(dati, prefisso + SuffissoMese(k)).value_or(0.0) != 0.0;
        QStringList campi, mesi;
        for (int k = 0; k < 12; ++k) {
            const QString campo = prefisso + SuffissoMese(k);
            const std::optional<double> v = ValoreDati(dati, campo);
            // Irradiations must be above zero; in the remaining rows a stored 0 is accepted and
            // just an empty field is missing.
            if (!v || (temperature && !digitata) || (irradiazione && *v <= 0)) {
                campi << campo;
                mesi << SuffissoMese(k).toLower();
            }
        }
        if (campi.isEmpty())
            continue;
        m.campi << campi;
        m.righe << QString::fromUtf8(r.didascalia).trimmed() + QStringLiteral(": ")
                       + (campi.size() == 12 ? QStringLiteral("tutti i mesi") : mesi.join(QStringLiteral(", ")));
    }
    // the design temperature of the losses: 0 °C is one, an empty field is none
    if (dati.field(QStringLiteral("TEMPERATURA")).isNull()) {
        m.campi << QStringLiteral("TEMPERATURA");
        m.righe << QStringLiteral("Temperatura min");
    }
    if (dati.field(QStringLiteral("GRADIGIORNO")).asInteger() <= 0) {
        m.campi << QStringLiteral("GRADIGIORNO");
        m.righe << QStringLiteral("Gradi giorno");
    }
    if (conVento && dati.field(QStringLiteral("VELOCITAVENTO")).asDouble() <= 0) {
        m.campi << QStringLiteral("VELOCITAVENTO");
        m.righe << QStringLiteral("Velocità Vento");
    }
    return m;
}

// True when the project's TERRENO table has a row with TIPO 3. An empty path or a folder without
// that table answers false before anything is opened.
bool ClimaRichiedeVento(const QString &cartellaPratica)
{
    if (cartellaPratica.isEmpty() || !db::Database::folderHasTable(cartellaPratica, QStringLiteral("TERRENO")))
        return false;
    db::Table terreno(db::Database::openFolder(cartellaPratica), QStringLiteral("TERRENO"));
    terreno.open();
    return terreno.locate(QStringLiteral("TIPO"), 3);
}
