/*
 * Computes two envelope figures straight from the ELEMENTI rows of a project folder. The periodic
 * transmittance is gathered in one pass that collects elements and group areas, and averaged in a
 * second, because a group's weight needs the total of all groups. The transmission coefficient is
 * a single pass that looks up the neighbouring space of internal elements in EDIFICIO.
 */
#include "calc/routines/envelope/indicatori_involucro.h"

#include "calc/routines/climate/chiave_orientamento.h"
#include "calc/routines/envelope/fattore_riduzione_confine.h"
#include "common/numbers.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

#include <array>

namespace {

// Returned when no group has area, and also when the mean rounds to zero.
constexpr double kTrasmittanzaPeriodicaPredefinita = 0.14;

// Exposure group of an orientation key; the last one gathers the horizontal elements.
int GruppoEsposizione(const QString &chiave)
{
    // The position in this list is the index into the area and weight arrays, so the list and
    // their size of 8 must change together. Any key not listed, the empty one included, gets 7.
    static const std::array<const char *, 7> kGruppi = {"SUD", "EST", "OVEST", "SUDEST", "SUDOVEST", "NORDEST", "NORDOVEST"};
    for (size_t i = 0; i < kGruppi.size(); ++i)
        if (chiave == QLatin1String(kGruppi[i]))
            return int(i);
    return int(kGruppi.size());
}

}  // namespace

double CalcolaTrasmittanzaPeriodicaMediaZona(const QString &cartellaLavoro, qint64 idZona)
{
    const auto database = db::Database::openFolder(cartellaLavoro);
    QString sql = QStringLiteral("SELECT ORIENTAMENTO, PARETEINTERNA, UPERIODICA, DIMENSIONE, ALTEZZA FROM ELEMENTI "
                                 "WHERE (TIPO = 3 OR TIPO = 4)");
    // Takes only rooms directly under the zone. The parameter exists only in this branch, so the
    // binding below repeats the same test.
    if (idZona >= 0)
        sql += QStringLiteral(" AND IDVANO IN (SELECT IDUNICO FROM EDIFICIO WHERE TIPO = 2 AND PADRE = :ZONA)");
    db::Query q(database, sql);
    if (idZona >= 0)
        q.bind(QStringLiteral("ZONA"), idZona);
    q.open();

    struct Elemento {
        int gruppo;
        double area, u;
    };
    std::vector<Elemento> elementi;
    std::array<double, 8> aree{};
    for (; !q.eof(); q.next()) {
        const QString orientamento = q.field(QStringLiteral("ORIENTAMENTO")).asString();
        const QString chiave = ChiaveOrientamento(orientamento);
        const double u = q.field(QStringLiteral("UPERIODICA")).asDouble();
        if (chiave == QLatin1String("PARETEINTERNA") || q.field(QStringLiteral("PARETEINTERNA")).asBool() || u == 0
            || chiave == QLatin1String("NORD"))
            continue;
        const int gruppo = GruppoEsposizione(chiave);
        const double dimensione = q.field(QStringLiteral("DIMENSIONE")).asDouble();
        // For the last group DIMENSIONE is already an area, while for walls it is a length to be
        // multiplied by the height.
        aree[size_t(gruppo)] += gruppo < 7 ? q.field(QStringLiteral("ALTEZZA")).asDouble() * dimensione : dimensione;
        // the weighted area follows the orientation text, as the groups' areas do not
        const double area = chiave.isEmpty() ? dimensione : q.field(QStringLiteral("ALTEZZA")).asDouble() * dimensione;
        elementi.push_back({gruppo, area, u});
    }
    double totale = 0;
    bool qualcuna = false;
    for (double a : aree) {
        totale += a;
        qualcuna = qualcuna || a > 0;
    }
    if (!qualcuna)
        return kTrasmittanzaPeriodicaPredefinita;
    std::array<double, 8> pesi{};
    for (size_t g = 0; g < aree.size(); ++g) {
        const double altre = totale - aree[g];
        // South 30 m² and east 10 m² weigh 30 / 10 = 3 and 10 / 30 = 0.33. With U 0.10 and 0.20
        // the mean is 9.67 / 93.33 = 0.104. A single group has no others to divide by and weighs
        // 1.
        pesi[g] = altre > 0 ? aree[g] / altre : 1.0;
    }
    double n = 0, d = 0;
    for (const Elemento &e : elementi) {
        n += e.u * e.area * pesi[size_t(e.gruppo)];
        d += e.area * pesi[size_t(e.gruppo)];
    }
    // Rounding only decides whether the mean counts: 0.004 gives the default, while 0.104 is
    // returned unrounded.
    if (d > 0 && ArrotondaDecimali(2, n / d) > 0)
        return n / d;
    return kTrasmittanzaPeriodicaPredefinita;
}

double CalcolaCoefficienteHT(const QString &cartellaLavoro, bool includiEsclusi, double &superficie)
{
    const auto database = db::Database::openFolder(cartellaLavoro);
    db::Table elementi(database, QStringLiteral("ELEMENTI"));
    db::Table confini(database, QStringLiteral("EDIFICIO"));
    confini.setFilter(QStringLiteral("TIPO = 1 OR TIPO = 9"));
    confini.setFiltered(true);
    elementi.open();
    confini.open();
    double ht = 0;
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        if (!includiEsclusi && elementi.field(QStringLiteral("ESCLUDIDAVERIFICHE")).asBool())
            continue;
        const double h = elementi.field(QStringLiteral("DISPERSIONE_PER_K")).asDouble();
        double b = 1;
        // The order matters: locate places `confini` on the row whose type is then tested and
        // which FattoreRiduzioneConfine reads. Towards another zone (1), or when no row is found,
        // b stays 1.
        if (elementi.field(QStringLiteral("PARETEINTERNA")).asBool()
            && confini.locate(QStringLiteral("IDUNICO"), elementi.field(QStringLiteral("CONFINE")).asInteger())
            && confini.field(QStringLiteral("TIPO")).asInteger() == 9)
            b = FattoreRiduzioneConfine(confini);
        ht += h * b;
        const qint64 tipo = elementi.field(QStringLiteral("TIPO")).asInteger();
        // Thermal bridges (6) have already entered the coefficient above; only their area is
        // skipped.
        if (h > 0 && tipo != 6) {
            const double dimensione = elementi.field(QStringLiteral("DIMENSIONE")).asDouble();
            superficie += tipo == 4 ? dimensione : dimensione * elementi.field(QStringLiteral("ALTEZZA")).asDouble();
        }
    }
    return ht;
}
