/*
 * Adds the non-renewable and renewable rows of each service month by month, for the building and
 * for each zone, and writes the sum as a row of the same result table. The list of services is a
 * table of row codes that one routine works through. That routine first collects the sums in
 * memory under a filter, then writes once the filter is gone. The part rows must therefore exist,
 * in the table or among the deferred rows, before this step runs.
 */
#include "calc/engine/results/energia_primaria_totale.h"

#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "common/months.h"
#include "platform/db/restore_on_exit.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

enum class Mesi { Riscaldamento, Raffrescamento, Anno };

// nren and ren are the ORDINE codes of the two parts, ordine that of the row written: 21 + 280
// gives 29 for heating. The initialisers below are positional, so the field order matters.
struct Totale {
    int nren, ren, ordine, indice;
    const char *simbolo, *descrizione, *unita;
    Mesi mesi;
    bool soloMesiNrenPositivi;  // a month of credit shows only its renewable part
};

struct Somme {
    Mensili nren{}, ren{};
    double totaleNren = 0, totaleRen = 0;
    bool trovata = false;  // the group has a row of either kind
};

// Sums are rebuilt from the month columns; the parts' own TOTALE is not read. No unit is
// converted, so `unita` has to be the unit the parts are stored in.
void Totali(StatoCalcolo &s, db::Table &t, std::initializer_list<Totale> righe)
{
    // The groups of one building or zone, in the table's order.
    std::vector<qint64> ordine;
    // Each vector runs parallel to `righe`, so the counter i must advance for every entry, also
    // for those that are skipped.
    std::map<qint64, std::vector<Somme>> somme;
    const auto mesiDi = [&](Mesi m) { return m == Mesi::Riscaldamento ? s.NumMesiH : m == Mesi::Raffrescamento ? s.NumMesiC : 12; };
    const bool riferimento = !s.SuffissoCampi.isEmpty();
    {
        struct Spegni {
            db::Table &t;
            ~Spegni()
            {
                // Runs on every way out of the block, exceptions included, so that the writing
                // below and later users see the whole table.
                db::restoreOnExit([&] {
                    if (!t.active())
                        return;
                    t.setFiltered(false);
                    t.setFilter(QString());
                });
            }
        } spegni{t};
        // -1 is the building and higher ids are zones; IDIMPIANTO -1 keeps the rows over all
        // plants and leaves out those of single plants, which would count twice.
        const QString gruppi = QStringLiteral("IDUNICOEDIFICIO>=-1 AND IDIMPIANTO=-1");
        const auto gruppo = [&](qint64 id) {
            auto it = somme.find(id);
            if (it == somme.end()) {
                ordine.push_back(id);
                it = somme.emplace(id, std::vector<Somme>(righe.size())).first;
            }
            return it;
        };
        t.setFiltered(true);
        // A reference pass writes a total for every group; the real one only where there are parts.
        if (riferimento) {
            // This pass reads without the ORDINE condition, so a group with neither part still
            // gets an entry, and later a total of zero.
            t.setFilter(gruppi);
            for (t.first(); !t.eof(); t.next())
                gruppo(t.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger());
        }
        QStringList codici;
        for (const Totale &r : righe)
            codici << QString::number(r.nren) << QString::number(r.ren);
        t.setFilter(gruppi + QStringLiteral(" AND ORDINE IN (%1)").arg(codici.join(QLatin1Char(','))));
        for (t.first(); !t.eof(); t.next()) {
            const qint64 id = t.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger();
            const int codice = int(t.field(QStringLiteral("ORDINE")).asInteger());
            const auto it = gruppo(id);
            size_t i = 0;
            for (const Totale &r : righe) {
                Somme &g = it->second[i++];
                if (codice != r.nren && codice != r.ren)
                    continue;
                Mensili &mesi = codice == r.nren ? g.nren : g.ren;
                double &anno = codice == r.nren ? g.totaleNren : g.totaleRen;
                g.trovata = true;
                // Only the service's own months count: NumMesiH columns for heating, all twelve
                // for hot water. The yearly figure is the sum of these same months.
                for (int m = 0; m < mesiDi(r.mesi); ++m) {
                    const double v = t.field(ColonnaMese(m + 1, s.SuffissoCampi)).asDouble();
                    mesi[m] += v;
                    anno += v;
                }
            }
        }
        // The empty rows not yet written are parts too; they add nothing.
        const size_t gruppiLetti = ordine.size();
        for (const RigaRinviata &z : RigheRinviate(t)) {
            if (z.idImpianto != -1 || z.idEdificio < -1)  // the groups' own rows, as the filter reads them
                continue;
            size_t i = 0;
            for (const Totale &r : righe) {
                // Marking the group as found is enough to have its total written, with zeros if no
                // other part adds to it.
                if (z.ordine == r.nren || z.ordine == r.ren)
                    gruppo(z.idEdificio)->second[i].trovata = true;
                ++i;
            }
            if (riferimento)
                gruppo(z.idEdificio);
        }
        if (ordine.size() != gruppiLetti)
            std::sort(ordine.begin(), ordine.end());  // the table's order: by building or zone
    }
    for (qint64 id : ordine) {
        size_t i = 0;
        for (const Totale &r : righe) {
            const Somme &g = somme[id][i++];
            // Whenever its parts are there, the total is rewritten: a total left by an earlier step
            // (the generators' sum, before local production and the renewable share) would no
            // longer be nren + ren.
            if (!riferimento && !g.trovata)
                continue;
            const int mesi = mesiDi(r.mesi);
            Mensili v{};
            // With nren -5 and ren 8 a hot water month shows 8, where the other services would
            // show 3. The yearly total passed below still contains the -5.
            for (int m = 0; m < mesi; ++m)
                v[m] = r.soloMesiNrenPositivi && g.nren[m] <= 0 ? g.ren[m] : g.nren[m] + g.ren[m];
            // The month count and names of the row follow the table it goes into, not the service:
            // hot water is summed over twelve months but written with the heating table's layout.
            const int mesiRiga = &t == s.RisultatiH ? s.NumMesiH : &t == s.RisultatiC ? s.NumMesiC : 12;
            const NomiMesi &nomiRiga = &t == s.RisultatiH ? s.MesiH : &t == s.RisultatiC ? s.MesiC : s.MesiCalendario;
            ScriviRigaRisultatiMensili(t, id, r.ordine, mesiRiga, QString::fromUtf8(r.simbolo),
                                       QString::fromUtf8(r.descrizione), QString::fromUtf8(r.unita), nomiRiga, v,
                                       g.totaleNren + g.totaleRen, false, false, r.indice, s.SuffissoCampi, false, -1,
                                       false);
        }
    }
}

} // namespace

void CalcolaEnergiaPrimariaTotale(StatoCalcolo &s)
{
    constexpr Mesi H = Mesi::Riscaldamento, C = Mesi::Raffrescamento, A = Mesi::Anno;
    Totali(s, *s.RisultatiH,
           {{21, 280, 29, 31, "Ep,H,tot", "Energia primaria per riscaldamento", "MJ", H, false},
            {24, 281, 30, 42, "Ep,W,tot", "Energia primaria per ACS", "MJ", A, true},
            {151, 152, 153, 47, "Ep,V,tot", "Energia primaria per ventilazione", "MJ", A, false}});
    Totali(s, *s.RisultatiC, {{23, 284, 27, 24, "Ep,C,tot", "Energia primaria per raffrescamento", "kWh", C, false}});
    Totali(s, *s.RisultatiL,
           {{4, 5, 6, 7, "Ep,L,tot", "Energia primaria per illuminazione", "kWh", A, false}});
    // Here the non-renewable code is the higher one (9, with 8 renewable), the reverse of
    // lighting's 4 and 5.
    Totali(s, *s.RisultatiT, {{9, 8, 10, 11, "Ep,T,tot", "Energia primaria per trasporto", "kWh", A, false}});
}
