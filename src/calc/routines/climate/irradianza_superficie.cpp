#include "calc/routines/climate/irradianza_superficie.h"

#include "calc/routines/base/mensili.h"
#include "platform/db/table.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace {

constexpr double kGradi = std::numbers::pi / 180.0;

double Radianti(double gradi) { return gradi * kGradi; }
double Gradi(double radianti) { return radianti / kGradi; }

// The two hour angles (degrees) at which A + B·cos w + C·sin w = 0: 2·arctan of the roots
// (±√D − C)/(A − B) of the half-angle tangent. The root whose numerator would cancel is
// taken in its equal form (A + B)/(∓√D − C) instead, so that neither A close to B nor A
// equal to B loses it; the other one then goes to midnight (±180) as A − B goes to 0.
std::pair<double, double> RadiciOrarie(double A, double B, double C, double D)
{
    const double r = std::sqrt(D);
    const auto angolo = [](double t) { return Gradi(2.0 * std::atan(t)); };
    const auto lontana = [&](double numeratore) { return A == B ? 180.0 : angolo(numeratore / (A - B)); };
    if (C >= 0)
        return {angolo(-(A + B) / (r + C)), lontana(-r - C)};
    return {lontana(r - C), angolo((A + B) / (r - C))};
}

} // namespace

double RapportoRadiazioneDiretta(double latitudine, double declinazione, double inclinazione, double azimut)
{
    const double phi = Radianti(latitudine), delta = Radianti(declinazione);
    const double beta = Radianti(inclinazione), gamma = Radianti(azimut);
    // beyond the polar circles the day has no sunset; national sites never get there
    const double ws = Gradi(std::acos(std::clamp(-std::tan(phi) * std::tan(delta), -1.0, 1.0)));

    const double A = std::sin(delta) * (std::sin(phi) * std::cos(beta) - std::cos(phi) * std::sin(beta) * std::cos(gamma));
    const double B = std::cos(delta) * (std::cos(phi) * std::cos(beta) + std::sin(phi) * std::sin(beta) * std::cos(gamma));
    const double C = std::sin(beta) * std::sin(gamma) * std::cos(delta);
    const double D = B * B + C * C - A * A;

    double w1 = 0, w2 = 0;
    if (D > 0)
        std::tie(w1, w2) = RadiciOrarie(A, B, C, D);
    // wa: the plane starts to see the sun (the incidence cosine grows), wb: it stops
    double wa = w2, wb = w1;
    if (C * std::cos(Radianti(w1)) - B * std::sin(Radianti(w1)) > 0) {
        wa = w1;
        wb = w2;
    }

    double wsr = 0, wss = 0, w3 = 0, w4 = 0;
    if (wa > wb && wa > ws && wb <= -ws) {
        // never in sight
    } else if (wa > wb && wa <= ws && wb > -ws) {
        wsr = -ws;
        wss = wb;
        w3 = wa;
        w4 = ws;
    } else if (D > 0) {
        wsr = std::abs(wa) <= ws ? wa : -ws;
        wss = std::abs(wb) <= ws ? wb : ws;
    } else if (A + B > 0) {
        wsr = -ws;
        wss = ws;
    }

    const auto s = [](double w) { return std::sin(Radianti(w)); };
    const auto c = [](double w) { return std::cos(Radianti(w)); };
    const double numeratore = B * (s(wss) - s(wsr) + s(w4) - s(w3)) + kGradi * A * (wss - wsr + w4 - w3)
        - C * (c(wss) - c(wsr) + c(w4) - c(w3));
    const double denominatore =
        2.0 * (std::cos(phi) * std::cos(delta) * s(ws) + kGradi * ws * std::sin(phi) * std::sin(delta));
    // a day without sun on the horizontal has no beam to scale
    return denominatore > 0 ? numeratore / denominatore : 0.0;
}

Mensili IrradianzaPiano(const Mensili &diretta, const Mensili &diffusa, int primoMese, double latitudine,
                         const Piano &piano, bool inKWh)
{
    Mensili risultato{};
    const double cosBeta = std::cos(Radianti(piano.inclinazione));
    for (int i = 0; i < 12; ++i) {
        const int mese = ((primoMese - 1 + i) % 12 + 12) % 12;
        const double hb = diretta[size_t(i)] / 3.6, hd = diffusa[size_t(i)] / 3.6;
        const double rb = RapportoRadiazioneDiretta(latitudine, kDeclinazioneMese[size_t(mese)], piano.inclinazione,
                                                    piano.azimut);
        double ht = hb * rb + hd * (1.0 + cosBeta) / 2.0 + piano.riflettanza * (hb + hd) * (1.0 - cosBeta) / 2.0;
        if (piano.ombreggiamento < 1.0)
            ht *= piano.ombreggiamento;
        risultato[size_t(i)] = inKWh ? ht : ht * 3.6;
    }
    return risultato;
}

void InterpolaMesiParziali(Mensili &valori, const GiorniMensili &giorniMese, const GiorniMensili &giorniPeriodo)
{
    for (size_t i = 0; i < 12; ++i) {
        if (giorniPeriodo[i] >= giorniMese[i])
            continue;
        const size_t n = i == 0 ? 1 : i - 1;
        const int giorni = giorniMese[i] + giorniMese[n];
        if (giorni <= 0)
            continue;
        valori[i] = valori[n] + double(giorniPeriodo[i] + giorniPeriodo[n]) / giorni * (valori[i] - valori[n]);
    }
}

bool CalcolaIrradianzaSuperficie(Mensili &risultato, const NomiMesi &mesi, const GiorniMensili &giorniMese,
                                 const GiorniMensili &giorniPeriodo, int primoMese, const Piano &piano, db::Table &sito,
                                 db::Table &stazione, bool inKWh, bool senzaMesiParziali)
{
    risultato.fill(0.0);
    if (!stazione.active() || stazione.isEmpty())
        return false;
    Mensili diretta{}, diffusa{};
    for (size_t i = 0; i < 12; ++i) {
        diretta[i] = stazione.field(QStringLiteral("IRRADIAMENTOORIZDIR") + mesi[i]).asDouble();
        diffusa[i] = stazione.field(QStringLiteral("IRRADIAMENTOORIZDIF") + mesi[i]).asDouble();
    }
    const double latitudine = double(sito.field(QStringLiteral("LATITUDINEGRADI")).asInteger())
        + double(sito.field(QStringLiteral("LATITUDINEPRIMI")).asInteger()) / 60.0;
    risultato = IrradianzaPiano(diretta, diffusa, primoMese, latitudine, piano, inKWh);
    if (!senzaMesiParziali)
        InterpolaMesiParziali(risultato, giorniMese, giorniPeriodo);
    return true;
}

namespace {

// The orientations of the project's monthly irradiation fields: the eight vertical ones by azimuth
// from south, west positive, 45 degrees apart, then the horizontal.
constexpr const char *kOrientamentiIrradiamento[] = {"S", "SW", "W", "NW", "N", "NE", "E", "SE", "ORIZ"};
constexpr size_t kOrizzontale = 8;

// The field of an orientation and a month: for the calendar months (`mese` their index) a name
// made once, so that the calls for every element of every zone neither build the names again
// nor look them up as new names.
QString NomeCampoIrradiamento(size_t orientamento, std::ptrdiff_t mese, const QString &nomeMese)
{
    static const std::vector<std::array<QString, 12>> kNomi = [] {
        std::vector<std::array<QString, 12>> nomi(std::size(kOrientamentiIrradiamento));
        for (size_t o = 0; o < nomi.size(); ++o)
            for (size_t m = 0; m < 12; ++m)
                nomi[o][m] = QStringLiteral("IRRADIAMENTO") + QLatin1String(kOrientamentiIrradiamento[o])
                    + MesiCalendario()[m];
        return nomi;
    }();
    if (mese < 0 || mese >= 12)
        return QStringLiteral("IRRADIAMENTO") + QLatin1String(kOrientamentiIrradiamento[orientamento]) + nomeMese;
    return kNomi[orientamento][size_t(mese)];
}

} // namespace

bool IrradianzaDatiProgetto(Mensili &risultato, const NomiMesi &mesi, const GiorniMensili &giorniMese,
                            const GiorniMensili &giorniPeriodo, const Piano &piano, db::Table &dati, bool inKWh,
                            bool senzaMesiParziali)
{
    risultato.fill(0.0);
    const double azimut = std::fmod(std::fmod(piano.azimut, 360.0) + 360.0, 360.0);
    const int k = int(azimut / 45.0) % 8;
    const double quota = azimut / 45.0 - std::floor(azimut / 45.0);
    const double peso = std::clamp(piano.inclinazione, 0.0, 90.0) / 90.0;
    bool dato = false;
    for (size_t i = 0; i < 12; ++i) {
        if (mesi[i].isEmpty())
            continue;
        const std::ptrdiff_t mese = std::find(MesiCalendario().begin(), MesiCalendario().end(), mesi[i])
            - MesiCalendario().begin();
        const auto valore = [&](size_t orientamento) {
            return dati.field(NomeCampoIrradiamento(orientamento, mese, mesi[i])).asDouble();
        };
        const double verticale = valore(size_t(k)) * (1.0 - quota) + valore(size_t((k + 1) % 8)) * quota;
        double h = valore(kOrizzontale) * (1.0 - peso) + verticale * peso;
        dato = dato || h > 0.0;
        if (piano.ombreggiamento < 1.0)
            h *= piano.ombreggiamento;
        risultato[i] = inKWh ? h / 3.6 : h;
    }
    if (!dato) {
        risultato.fill(0.0);
        return false;
    }
    if (!senzaMesiParziali)
        InterpolaMesiParziali(risultato, giorniMese, giorniPeriodo);
    return true;
}

FonteIrradianza IrradianzaSitoOProgetto(Mensili &risultato, const NomiMesi &mesi, const GiorniMensili &giorniMese,
                                        const GiorniMensili &giorniPeriodo, int primoMese, const Piano &piano,
                                        db::Table &dati, db::Table *stazione, bool inKWh, bool senzaMesiParziali)
{
    if (stazione && stazione->active() && stazione->findField(QStringLiteral("IRRADIAMENTOORIZDIRGEN"))
        && CalcolaIrradianzaSuperficie(risultato, mesi, giorniMese, giorniPeriodo, primoMese, piano, dati, *stazione,
                                       inKWh, senzaMesiParziali))
        return FonteIrradianza::Stazione;
    if (IrradianzaDatiProgetto(risultato, mesi, giorniMese, giorniPeriodo, piano, dati, inKWh, senzaMesiParziali))
        return FonteIrradianza::DatiProgetto;
    return FonteIrradianza::Nessuna;
}
