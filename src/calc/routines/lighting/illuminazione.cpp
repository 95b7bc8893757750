/*
 * Computes lighting energy from installed power, yearly operating hours and reduction factors,
 * then spreads it over the months by their days. For a zone, each room with a lighting row gets an
 * occupancy and a daylight factor, and the daylight factor is written back to that row. Night
 * hours take the occupancy factor alone, since daylight saves nothing then. Exterior lighting
 * needs no rooms and works from fixed yearly hours.
 */
#include "calc/routines/lighting/illuminazione.h"

#include "calc/routines/lighting/luce_diurna.h"
#include "platform/db/restore_on_exit.h"

namespace {

bool SenzaIlluminazione(const QString &categoria)
{
    return categoria == QLatin1String("E1 (1)") || categoria == QLatin1String("E1 (2)");
}

} // namespace

void LeggiOreFunzionamentoIlluminazione(const QString &categoria, double &ore, double &oreNotturne)
{
    static const struct {
        const char *categoria;
        double giorno, notte;
    } tabella[] = {{"E1 (3)", 3000, 2000}, {"E1 (A)", 3000, 2000}, {"E3", 3000, 2000}, {"E5", 3000, 2000},
                   {"E2", 2250, 250},      {"E4 (1)", 1250, 1250}, {"E4 (3)", 1250, 1250}, {"E4 (2)", 1250, 250},
                   {"E6 (1)", 2000, 2000}, {"E6 (2)", 2000, 2000}, {"E6 (3)", 2000, 2000}, {"E7", 1800, 200},
                   {"E8", 2500, 1500}};
    ore = oreNotturne = 0;
    for (const auto &r : tabella)
        if (categoria == QLatin1String(r.categoria)) {
            ore = r.giorno;
            oreNotturne = r.notte;
        }
}

double CalcolaFattoreOccupazione(db::Table &illuminazione, const QString &suffisso)
{
    double fOC = illuminazione.field(QStringLiteral("VALOREFOC")).asDouble();
    // Without a suffix, a stored 0 counts as not filled in and becomes 1.
    if (!suffisso.isEmpty())
        fOC = 0.95;
    else if (fOC == 0)
        fOC = 1;
    const auto vero = [&](const char *campo) { return illuminazione.field(QLatin1String(campo)).asBool(); };
    if (vero("ATTIVAMENTOCENTRALE") || (vero("AREAMAGGIORE30M") && !vero("SALARIUNIONI")))
        return 1;
    const double fA = illuminazione.field(QStringLiteral("VALOREFA")).asDouble();
    if (fA == 0)
        return 1;
    // The three pieces join at their limits. With fOC 0.95, an fA of 0.1 gives 0.975, 0.2 gives
    // 0.95 from either side, 0.9 gives 0.25 and 1 gives 0.
    if (fA < 0.2)
        return 1 - (1 - fOC) * fA / 0.2;
    if (fA < 0.9)
        return fOC + 0.2 - fA;
    if (fA <= 1)
        return (fA - 1) * (7 - 10 * fOC);
    return 0;
}

double CalcolaEnergiaParassitaIlluminazione(db::Table &vano)
{
    return 6 * vano.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
}

void CalcolaEnergiaIlluminazioneZona(Mensili &energia, const GiorniMensili &giorni, Pratica &pratica, db::Table &zona,
                                     db::Table &vani, db::Table &illuminazione, const QString &suffisso)
{
    const QString categoria = zona.field(QStringLiteral("CATEGORIAZONA")).asString();
    if (SenzaIlluminazione(categoria))
        return;
    double ore = 0, oreNotturne = 0;
    LeggiOreFunzionamentoIlluminazione(categoria, ore, oreNotturne);
    const bool nonRiscaldata = zona.field(QStringLiteral("TIPO")).asInteger() == 9;
    const qint64 chiave = zona.field(QStringLiteral("IDUNICO")).asInteger();

    const QString indice = vani.indexName();
    struct Ripristino {  // the rooms cursor gets its index back on every exit path
        db::Table &t;
        QString indice;
        ~Ripristino()
        {
            db::restoreOnExit([&] {
                t.cancelRange();
                if (t.indexName() != indice)
                    t.setIndexName(indice);
            });
        }
    } ripristino{vani, indice};
    // The range below applies to the current index, so the switch has to come first. In the other
    // zones the index set by the caller must already be the one keyed by zone.
    if (nonRiscaldata)
        vani.setIndexName(QStringLiteral("CodIndex"));
    vani.setRange({chiave}, {chiave});
    for (vani.first(); !vani.eof(); vani.next()) {
        if (!illuminazione.locate(QStringLiteral("IDVANO"), vani.field(QStringLiteral("IDUNICO")).asInteger()))
            continue;
        const double fC = (1 + illuminazione.field(QStringLiteral("FATTOREMANUTENZIONE")).asDouble()) / 2;
        const double fO = CalcolaFattoreOccupazione(illuminazione, suffisso);
        const double fD = CalcolaFattoreLuceDiurna(vani, illuminazione, pratica, nonRiscaldata);
        // Example for "E8" with 100 W, fC 0.9, fO 1 and fD 0.8: 100 × 0.9 × (2500 × 0.8 + 1500) /
        // 1000 = 315 kWh a year.
        const double W = illuminazione.field(QStringLiteral("POTENZAAPPARECCHI")).asDouble() * fC *
                         (ore * fO * fD + oreNotturne * fO) / 1000;
        if (W > 0) {
            const double Wp = CalcolaEnergiaParassitaIlluminazione(vani);
            // A year has 8760 hours, so a month of 31 days takes 744/8760 of the total. A room
            // without lamp energy gets no parasitic share either.
            for (int m = 0; m < 12; ++m)
                energia[m] += (W + Wp) * giorni[m] * 24 / 8760;
        }
        // The factor is stored even when W is 0.
        illuminazione.edit();
        illuminazione.field(QStringLiteral("FATTORELUCEDIURNA")).setDouble(fD);
        illuminazione.post();
    }
}

void CalcolaEnergiaIlluminazioneEsterna(Mensili &energia, const GiorniMensili &giorni, db::Table &zona)
{
    // Cleared before the category test, so that a zone without lighting returns zeros; the
    // interior routine adds to what it receives.
    energia.fill(0);
    if (SenzaIlluminazione(zona.field(QStringLiteral("CATEGORIAZONA")).asString()))
        return;
    const double W = zona.field(QStringLiteral("POTENZAAPPARECCHIEXT_ILL")).asDouble() *
                     (zona.field(QStringLiteral("RIDUZIONEFLUSSO_ILL")).asBool() ? 2100 : 4200);
    // With W 420, a month of 31 days gets 420 / 365 × 31 = 35.7.
    if (W > 0)
        for (int m = 0; m < 12; ++m)
            energia[m] = W / 365 * giorni[m];
}
