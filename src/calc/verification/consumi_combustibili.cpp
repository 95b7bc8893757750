// Each carrier's consumption in the unit of the energy-carrier archive, per service and per
// calendar month, and its cost: the fuel-summary table of the summary.

#include "calc/verification/stato_riepilogo.h"
#include "common/months.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include <vector>

namespace {

// The stem stops before the final letter, so the name matches with or without its accent and in
// any case.
bool Elettrico(const QString &vettore)
{
    return vettore.toUpper().contains(QLatin1String("ELETTRICIT"));
}

// Collects monthly energy in kWh by service and carrier, then converts it to archive units and
// writes the summary. Meant for a single run: a second Esegui on the same object would add every
// month again.
class Consumi {
public:
    explicit Consumi(StatoRiepilogo &s) : s_(s)
    {
        // A carrier's position in s_.vettori is its index in mesi_, so those lists must not grow
        // or change order while this object is in use.
        for (size_t sv = 0; sv < kNumServizi; ++sv)
            mesi_[sv].assign(size_t(s_.vettori[sv].size()), Mensili{});
    }

    void Esegui()
    {
        // The months must be complete first, because Riepilogo only reads them.
        VettoriMensili();
        Riepilogo();
    }

private:
    // Adds the months of row (chiave, ordine) to the carrier of the service, divided by
    // `divisore` when it is given (0 when it is not positive); a carrier not in the service's
    // list adds nothing.
    void Aggiungi(db::Table &risultati, qint64 chiave, int ordine, int servizio, const QString &vettore,
                  std::optional<double> divisore = std::nullopt)
    {
        const qsizetype i = s_.vettori[size_t(servizio)].indexOf(vettore);
        if (i < 0)
            return;
        const std::optional<VoceRisultato> v = LeggiVoceRisultato(risultati, chiave, ordine);
        if (!v)
            return;
        // Brings MJ to kWh, so 360 MJ count as 100; a value in any other unit is taken as it
        // stands.
        const double k = v->unita == QLatin1String("MJ") ? 1 / 3.6 : 1.0;
        Mensili &m = mesi_[size_t(servizio)][size_t(i)];
        for (size_t j = 0; j < 12; ++j) {
            double x = v->mesi[j] * k;
            // With a factor of 2.5, 100 kWh of primary energy become 40 kWh of electricity. A zero
            // or negative factor contributes nothing instead of an infinite month.
            if (divisore)
                x = *divisore > 0 ? x / *divisore : 0.0;
            m[j] += x;
        }
    }

    void VettoriMensili()
    {
        // Solar and photovoltaic generators are left out of the carrier count. With local
        // production the electric generators are left out too, since their electricity arrives
        // through EelMesi at the end and would be counted twice.
        QString sql = QStringLiteral("SELECT IDUNICO, COMBUSTIBILE, FC_EPNR, TIPOGENERATORE FROM GENERATORE "
                                     "WHERE TIPOGENERATORE <> :SOLARE AND TIPOGENERATORE <> :FOTOVOLTAICO");
        if (s_.Locale())
            sql += QStringLiteral(" AND UPPER(COMBUSTIBILE) NOT LIKE :ELETTRICO");
        sql += QStringLiteral(" GROUP BY IDUNICO");
        db::Query q(s_.progetto);
        q.setSql(sql);
        q.bind(QStringLiteral("SOLARE"), QStringLiteral("SOLARE TERMICO"));
        q.bind(QStringLiteral("FOTOVOLTAICO"), QStringLiteral("FOTOVOLTAICO"));
        // The parameter exists only when the clause above was added, so both tests must stay the
        // same.
        if (s_.Locale())
            q.bind(QStringLiteral("ELETTRICO"), QStringLiteral("%ELETTRICIT%"));
        q.selectInto(s_.tabellaVettoriMensili);
        db::Table generatori(db::Database::memory(), s_.tabellaVettoriMensili);
        generatori.open();
        for (generatori.first(); !generatori.eof(); generatori.next()) {
            // Generator results are keyed by -10 times the identifier, so generator 3 is read at
            // -30. This keeps them apart from the zones, read at their own identifier, and from
            // the totals at -1.
            const qint64 g = -10 * generatori.field(QStringLiteral("IDUNICO")).asInteger();
            const QString vettore = generatori.field(QStringLiteral("COMBUSTIBILE")).asString();
            // An electric generator's input is primary energy: its factor gives back the electricity.
            std::optional<double> divisore;
            if (Elettrico(vettore))
                divisore = generatori.field(QStringLiteral("FC_EPNR")).asDouble();
            Aggiungi(s_.risH, g, 27, kRSC, vettore, divisore);
            // When hot water is calculated by zone, the zone loop adds it; adding it here as well
            // would count it twice.
            if (!s_.acsPerZona)
                Aggiungi(s_.risH, g, 28, kACS, vettore, divisore);
        }

        const bool perZona = s_.tipoRaffrescamento == 3;
        // One scan serves both services, so either one is enough to start it and each repeats its
        // own condition inside.
        if (s_.acsPerZona || perZona) {
            ZoneRiepilogo zone(s_);
            db::Table &z = zone.tabella();
            for (z.first(); !z.eof(); z.next()) {
                const qint64 id = z.field(QStringLiteral("IDUNICO")).asInteger();
                // With local production the electric zones are counted through the electricity rows;
                // each service leaves out only the zones electric for that service.
                const QString vettoreAcs = z.field(QStringLiteral("COMBUSTIBILEACS")).asString();
                if (s_.acsPerZona && !(s_.Locale() && Elettrico(vettoreAcs)))
                    Aggiungi(s_.risH, id, 28, kACS, vettoreAcs);
                const bool raffrescamentoElettrico = z.field(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger() == 1;
                // Cooling also requires that the zone is connected to it; the hot-water test has
                // no such condition.
                if (perZona && !(s_.Locale() && raffrescamentoElettrico) && s_.CollegataAlRaffrescamento(id))
                    Aggiungi(s_.risC, id, 31, kRFC,
                             raffrescamentoElettrico ? kElettricita : z.field(QStringLiteral("COMBUSTIBILERFC")).asString());
            }
        }
        // Type 2 has a single cooling node, so its consumption is read once from the totals at -1.
        // Without a node nothing is added.
        if (s_.tipoRaffrescamento == 2) {
            if (const std::unique_ptr<db::Table> nodo = s_.NodoRaffrescamento()) {
                const QString vettore = nodo->field(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger() == 1
                                            ? kElettricita
                                            : nodo->field(QStringLiteral("COMBUSTIBILERFC")).asString();
                if (!(s_.Locale() && vettore == kElettricita))
                    Aggiungi(s_.risC, -1, 31, kRFC, vettore);
            }
        }

        // Without local production the electricity totals are added on top of what electric
        // generators and zones have already put in the same slots. The return keeps the net
        // calculation below from adding them again.
        if (!s_.Locale()) {
            Aggiungi(s_.risH, -1, 20, kRSC, kElettricita);
            Aggiungi(s_.risH, -1, 23, kACS, kElettricita);
            Aggiungi(s_.risC, -1, 22, kRFC, kElettricita);
            Aggiungi(s_.risH, -1, 150, kVEN, kElettricita);
            Aggiungi(s_.risL, -1, 3, kILL, kElettricita);
            Aggiungi(s_.risT, -1, 7, kTRA, kElettricita);
            return;
        }
        // With local production each month gets the difference of the two series: 300 in EelMesi
        // and 120 in EuMesi add 180. A service whose yearly Eel is not positive, or which does not
        // list electricity, is skipped.
        for (size_t sv = 0; sv < kNumServizi; ++sv) {
            const qsizetype i = s_.vettori[sv].indexOf(kElettricita);
            if (s_.Eel[sv] <= 0 || i < 0)
                continue;
            for (size_t j = 0; j < 12; ++j)
                mesi_[sv][size_t(i)][j] += s_.EelMesi[sv][j] - s_.EuMesi[sv][j];
        }
    }

    struct ValoriArchivio {
        QString unita;
        double pci = 0, prezzo = 0;
    };

    // Unit, heating value and price of a carrier, read afresh for every row; nothing (and an
    // error-list entry) when no quantity can be computed.
    std::optional<ValoriArchivio> LeggiArchivio(const QString &vettore)
    {
        db::Table &archivio = s_.pratica.DBISAMTableCOMBUSTIBILI;
        const bool attivo = archivio.active();
        if (vettore.toUpper() == QLatin1String("TELERISCALDAMENTO")) {
            // District heating is billed in kWh; only its price comes from the archive.
            ValoriArchivio v{QStringLiteral("kWh"), 3.6, 0};
            // A missing archive row costs only the price: the quantities are still written, with a
            // cost of zero and an error entry.
            if (attivo && archivio.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Teleriscaldamento")))
                v.prezzo = archivio.field(QStringLiteral("COSTOUNITARIO")).asDouble();
            else
                s_.SegnalaErrore(QStringLiteral("Il vettore energetico \"Teleriscaldamento\" non è nell'archivio dei "
                                                "combustibili: costo non calcolato"));
            return v;
        }
        // The lookup ignores case, so a carrier spelt with different capitals still finds its row.
        if (!attivo || !archivio.locate(QStringLiteral("DESCRIZIONE"), vettore, {.caseInsensitive = true})) {
            s_.SegnalaVettoreMancante(vettore);
            return std::nullopt;
        }
        ValoriArchivio v{archivio.field(QStringLiteral("UNITAMISURA")).asString(),
                         archivio.field(QStringLiteral("PCI")).asDouble(),
                         archivio.field(QStringLiteral("COSTOUNITARIO")).asDouble()};
        // The heating value is the divisor in ScriviVettore, so zero or less must stop here.
        if (v.pci <= 0) {
            s_.SegnalaPotereCalorificoNullo(vettore);
            return std::nullopt;
        }
        return v;
    }

    void Riepilogo()
    {
        db::Table &t = s_.combustibili;
        db::Table &bilancio = s_.bilancio;
        // The table is rebuilt before the loop, so a row found later by ScriviVettore belongs to
        // this run and can be added to.
        s_.RicreaTabella(t, schema::CreaMemoriaRiepilogoCombustibili);
        // Column names are the service prefix plus a tail such as CONSUMO or COSTO, with the month
        // appended for monthly values.
        const auto campo = [](int sv, const char *coda) {
            return QLatin1String(kPrefissiServizi[size_t(sv)]) + QLatin1String(coda);
        };
        for (bilancio.first(); !bilancio.eof(); bilancio.next()) {
            const QString vettore = bilancio.field(QStringLiteral("COMBUSTIBILE")).asString();
            if (vettore.isEmpty())
                continue;
            std::array<double, kNumServizi> energia{};
            double somma = 0;
            for (int sv = 0; sv < kNumServizi; ++sv) {
                energia[size_t(sv)] = bilancio.field(QLatin1String(kPrefissiServizi[size_t(sv)])).asDouble();
                somma += energia[size_t(sv)];
            }
            // A carrier without archive values gets no summary row, yet its balance total below is
            // still filled.
            if (const std::optional<ValoriArchivio> a = LeggiArchivio(vettore))
                ScriviVettore(t, vettore, *a, energia, campo);
            // Only a zero total is filled in; one already present is kept even if it differs from
            // the sum of the services.
            if (bilancio.field(QStringLiteral("TOTALE")).asDouble() == 0) {
                bilancio.edit();
                bilancio.field(QStringLiteral("TOTALE")).setDouble(somma);
                bilancio.post();
            }
        }
    }

    template <typename Campo>
    void ScriviVettore(db::Table &t, const QString &vettore, const ValoriArchivio &a,
                       const std::array<double, kNumServizi> &energia, const Campo &campo)
    {
        // Converts kWh to archive units through 3.6 MJ per kWh: with a heating value of 36 the
        // factor is 0.1, and 1000 kWh become 100 units.
        const double k = 3.6 / a.pci;
        // If the balance lists a carrier twice, the second row adds its yearly energy to the first
        // instead of making a new row.
        if (t.locate(QStringLiteral("COMBUSTIBILE"), vettore)) {
            t.edit();
            for (int sv = 0; sv < kNumServizi; ++sv) {
                db::Field f = t.field(campo(sv, "CONSUMO"));
                f.setDouble(f.asDouble() + energia[size_t(sv)] * k);
            }
        } else {
            t.append();
            t.field(QStringLiteral("COMBUSTIBILE")).setString(vettore);
            t.field(QStringLiteral("UMCONSUMO")).setString(a.unita);
            for (int sv = 0; sv < kNumServizi; ++sv)
                t.field(campo(sv, "CONSUMO")).setDouble(energia[size_t(sv)] * k);
        }
        for (size_t m = 0; m < 12; ++m) {
            const QLatin1String mese(MesiAbbreviati[m]);
            double totaleMese = 0;
            for (int sv = 0; sv < kNumServizi; ++sv) {
                db::Field f = t.field(campo(sv, "CONSUMO") + mese);
                const qsizetype i = s_.vettori[size_t(sv)].indexOf(vettore);
                // Months are assigned, not added, because mesi_ already holds the carrier's full
                // amount and a second balance row would double it. Where the service does not list
                // the carrier, the field keeps its value and still enters the month's total.
                if (!mesi_[size_t(sv)].empty() && i >= 0)
                    f.setDouble(mesi_[size_t(sv)][size_t(i)][m] * k);
                totaleMese += f.asDouble();
            }
            t.field(QStringLiteral("TOTALECONSUMO") + mese).setDouble(totaleMese);
        }
        t.field(QStringLiteral("COSTOUNITARIO")).setDouble(a.prezzo);
        // The price is read back from the table, so the costs use it as stored; the total likewise
        // adds the stored costs.
        const double prezzo = t.field(QStringLiteral("COSTOUNITARIO")).asDouble();
        double consumo = 0, costo = 0;
        for (int sv = 0; sv < kNumServizi; ++sv) {
            const double q = t.field(campo(sv, "CONSUMO")).asDouble();
            consumo += q;
            db::Field c = t.field(campo(sv, "COSTO"));
            c.setDouble(q * prezzo);
            costo += c.asDouble();
        }
        // The yearly total comes from the balance energy and not from the twelve months, so the
        // two can differ.
        t.field(QStringLiteral("TOTALECONSUMO")).setDouble(consumo);
        t.field(QStringLiteral("TOTALECOSTO")).setDouble(costo);
        t.post();
    }

    // Borrowed, not owned: the state must outlive this object.
    StatoRiepilogo &s_;
    // Indexed by service, then by the carrier's position in s_.vettori, then by month.
    std::array<std::vector<Mensili>, kNumServizi> mesi_;
};

} // namespace

void CalcolaConsumiCombustibili(StatoRiepilogo &s)
{
    // A new object for each call makes the months start from zero.
    Consumi(s).Esegui();
}
