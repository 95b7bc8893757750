/*
 * Fills the season's TOTALE of the efficiency rows as a mean of the months weighted by the energy
 * each month was divided by. A constant table pairs each efficiency row with its divisor rows, and
 * both the lookup functions and the writer work from it. ScriviTotaliRendimenti first scans the
 * table to collect months and bookmarks, then goes back to write the totals. The energy rows and
 * the monthly efficiencies must therefore be in the table before it runs.
 */
#include "calc/engine/results/totali_rendimenti.h"

#include "calc/engine/pass/filtro_temporaneo.h"
#include "calc/routines/base/mensili.h"
#include "common/months.h"
#include "platform/db/table.h"

#include <QStringList>

#include <map>
#include <tuple>
#include <vector>

namespace {

// An entry here is enough for a row to be read and totalled. Its divisors must be the energies its
// months were divided by, otherwise the weighted mean is no longer the ratio of the season's
// totals.
constexpr RendimentoRisultati kRiscaldamento[] = {
    {13, {11, 12, 0}},
    {14, {11, 12, 32}},
    {17, {15, 16, 0}},
    {19, {27, 0, 0}},
};
constexpr RendimentoRisultati kRaffrescamento[] = {
    {21, {31, 0, 0}},
};

using Chiave = std::tuple<qint64, qint64, int>;  // item, plant, ORDINE

} // namespace

std::span<const RendimentoRisultati> RendimentiRisultati(bool raffrescamento)
{
    if (raffrescamento)
        return kRaffrescamento;
    return kRiscaldamento;
}

// The pointer refers to the constant tables, so it stays valid. A null result also serves below to
// tell energy rows from efficiency rows.
const RendimentoRisultati *RendimentoRisultatiDi(int ordine, bool raffrescamento)
{
    for (const RendimentoRisultati &r : RendimentiRisultati(raffrescamento))
        if (r.ordine == ordine)
            return &r;
    return nullptr;
}

void ScriviTotaliRendimenti(db::Table &risultati, bool raffrescamento, const QString &suffisso)
{
    QStringList codici;
    for (const RendimentoRisultati &r : RendimentiRisultati(raffrescamento)) {
        codici << QString::number(r.ordine);
        for (const int d : r.divisore)
            if (d != 0)
                codici << QString::number(d);
    }
    codici.removeDuplicates();

    // the months of every row concerned, energies in kWh, and where each efficiency row is
    std::map<Chiave, Mensili> mesi;
    // Totals wait for the end of the scan because a divisor row may come after the efficiency row
    // that needs it.
    std::vector<std::pair<Chiave, db::Bookmark>> rendimenti;
    {
        FiltroTemporaneo filtro(risultati, QStringLiteral("ORDINE IN (%1)").arg(codici.join(QLatin1Char(','))));
        for (risultati.first(); !risultati.eof(); risultati.next()) {
            const int ordine = int(risultati.field(QStringLiteral("ORDINE")).asInteger());
            const Chiave chiave{risultati.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger(),
                                risultati.field(QStringLiteral("IDIMPIANTO")).asInteger(), ordine};
            const bool rendimento = RendimentoRisultatiDi(ordine, raffrescamento) != nullptr;
            // Units can differ between rows, since ConvertiRigheEdificioInKWh changes only some
            // building rows. At 3.6 MJ per kWh, 360 MJ count as 100; efficiencies are never
            // converted.
            const bool mj = !rendimento && risultati.field(QStringLiteral("UNITAMISURA")).asString() == QLatin1String("MJ");
            Mensili &m = mesi[chiave];
            for (int k = 0; k < 12; ++k) {
                const double v = risultati.field(ColonnaMese(k + 1, suffisso)).asDouble();
                m[size_t(k)] += mj ? v / 3.6 : v;
            }
            if (rendimento)
                rendimenti.emplace_back(chiave, risultati.bookmark());
        }
    }

    for (const auto &[chiave, segno] : rendimenti) {
        const auto &[voce, impianto, ordine] = chiave;
        // Never null: only rows for which this lookup succeeded were put in the list.
        const RendimentoRisultati &r = *RendimentoRisultatiDi(ordine, raffrescamento);
        const Mensili &eta = mesi[chiave];
        double pesato = 0, divisore = 0;
        for (size_t k = 0; k < 12; ++k) {
            double d = 0;
            for (const int codice : r.divisore)
                if (codice != 0)
                    if (const auto it = mesi.find(Chiave{voce, impianto, codice}); it != mesi.end())
                        d += it->second[k];
            // With 90% on 100 kWh and 80% on 300 kWh the total is (9000 + 24000) / 400 = 82.5,
            // where a plain mean would give 85. A missing divisor row adds nothing to the weight.
            pesato += eta[k] * d;
            divisore += d;
        }
        // A row that can no longer be reached is skipped and the others still get their totals.
        if (!risultati.gotoBookmark(segno))
            continue;
        risultati.edit();
        risultati.field(ColonnaTotale(suffisso)).setDouble(divisore > 0 ? pesato / divisore : 0.0);
        risultati.post();
    }
}
