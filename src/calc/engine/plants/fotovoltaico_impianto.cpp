/*
 * For each photovoltaic generator of the plant, computes twelve monthly values of electricity and
 * of primary energy and writes them twice: under a key of the generator's own and, accumulated,
 * under the key -2. A second loop then reads the generator rows back and adds to each linked zone
 * its thousandths of them, so it depends on the first loop having finished. The result rows are
 * the only hand-over between the two loops. Both move the cursors of tables shared through the
 * state, and the filters last only for the block that declares them.
 */
#include "calc/engine/plants/fotovoltaico_impianto.h"

#include "calc/engine/pass/accesso_righe.h"
#include "calc/engine/pass/irradiazione_passaggio.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/solar_pv/fotovoltaico.h"
#include "common/numbers.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <vector>

namespace {

constexpr char kElettrica[] = "Energia elettrica prodotta da fotovoltaico";
constexpr char kPrimaria[] = "Energia primaria prodotta da fotovoltaico";

// The codes 250 (electricity) and 251 (primary energy) are also what the zone loop searches for,
// so a change here must be repeated there. `accumula` is false for a generator's own row and true
// for rows that several generators add to.
void Riga(StatoCalcolo &s, qint64 edificio, qint64 impianto, bool primaria, const Mensili &valori, bool accumula)
{
    ScriviRigaRisultatiMensili(*s.RisultatiH, edificio, primaria ? 251 : 250, s.NumMesiH,
                               primaria ? QStringLiteral("Ep,pv,out") : QStringLiteral("E,el,pv,out"),
                               QString::fromUtf8(primaria ? kPrimaria : kElettrica),
                               primaria ? QStringLiteral("kWh") : QStringLiteral("kWh,el"), s.MesiH, valori, 0, false,
                               true, primaria ? 49 : 48, s.SuffissoCampi, false, impianto, accumula);
}

// More than a test: on success it leaves TabZone on the zone found, and callers read that zone's
// fields straight afterwards.
bool ZonaPresente(StatoCalcolo &s, qint64 zona) { return s.TabZone.locate(QStringLiteral("IDUNICO"), zona); }

qint64 Intero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asInteger(); }

// FV_MILLESIMI of the generator's links from the net floor areas of the plant's zones. Zones
// without area leave the shares as they are, and the list says why.
void QuoteAutomatiche(StatoCalcolo &s, qint64 generatore)
{
    // The denominator of the shares is the total net area of the zones on the current links. A
    // link whose zone is not found adds nothing.
    double area = 0;
    db::Table &links = s.TabImpiantiPerZona;
    for (links.first(); !links.eof(); links.next())
        if (ZonaPresente(s, Intero(links, "IDZONA")))
            area += s.TabZone.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
    // Leaving here also keeps the division by `area` below from meeting a zero.
    if (area <= 0) {
        AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                              QStringLiteral("Superficie netta nulla nelle zone dell'impianto: impossibile ripartire "
                                             "automaticamente la produzione fotovoltaica in millesimi."),
                              int(generatore), QLatin1String(kCodiceErroreDatiMancanti));
        return;
    }
    db::Table &gpz = s.TabGeneratoriPerZona;
    {
        FiltroPasso filtro(gpz, QStringLiteral("IDGENERATORE=%1").arg(generatore));
        for (gpz.first(); !gpz.eof(); gpz.next()) {
            // A link whose zone cannot be found keeps the share it already has, since there is no
            // area to derive one from.
            if (!ZonaPresente(s, Intero(gpz, "IDZONA")))
                continue;
            gpz.edit();
            // With zones of 80 and 40 m², the total is 120 and the shares become 666.67 and
            // 333.33.
            gpz.field(QStringLiteral("FV_MILLESIMI"))
                .setDouble(ArrotondaDecimali(2, s.TabZone.field(QStringLiteral("SUPERFICIENETTA")).asDouble() / area * 1000));
            gpz.post();
        }
    }
    // The pages show the new shares.
    for (db::Table *t : {&s.pratica.DBISAMTableGENERATORIPERZONA, &s.pratica.DBISAMTableGPZ_FV_MILLESIMI})
        if (t->active())
            t->refresh();
}

// Adds up the stored shares over all the generator's links, without checking that their zones
// exist. A generator without links gives 0, which the caller treats as production in full.
double SommaMillesimi(StatoCalcolo &s, qint64 generatore)
{
    db::Table &gpz = s.TabGeneratoriPerZona;
    FiltroPasso filtro(gpz, QStringLiteral("IDGENERATORE=%1").arg(generatore));
    double somma = 0;
    for (gpz.first(); !gpz.eof(); gpz.next())
        somma += gpz.field(QStringLiteral("FV_MILLESIMI")).asDouble();
    return somma;
}

} // namespace

void CalcolaProduzioneFotovoltaicaImpianto(StatoCalcolo &s, qint64 idImpianto)
{
    db::Table &g = *s.TabGeneratori;
    {
        FiltroPasso filtro(g, QStringLiteral("IDIMPIANTO=%1").arg(idImpianto));
        for (g.first(); !g.eof(); g.next()) {
            if (g.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper() != QLatin1String("FOTOVOLTAICO"))
                continue;
            const qint64 id = Intero(g, "IDUNICO");
            // Must come before the sum below, which reads the shares back from the table and would
            // otherwise use the old ones.
            if (g.field(QStringLiteral("QUOTE_FV_AUTOMATICHE")).asBool())
                QuoteAutomatiche(s, id);
            const double millesimi = SommaMillesimi(s, id);
            const Mensili irradiazione =
                IrradiazioneGeneratore(s, g, QStringLiteral("la produzione dei generatori fotovoltaici"));
            Mensili E{}, Ep{};
            CalcolaProduzioneFotovoltaicaMensile(s.GiorniMeseH, E, Ep, irradiazione, g, s.pratica, s.SuffissoCampi);
            // Shares short of the whole give the zones only that part; none, or all of it, counts in full.
            const double m0 = ArrotondaDecimali(0, millesimi);
            // The test uses the sum rounded to a whole number because shares kept to two decimals
            // may miss 1000 slightly: three equal zones get 333.33 each, 999.99 together, which
            // rounds to 1000 and leaves the months unscaled.
            if (m0 > 0 && m0 < 1000)
                for (int m = 0; m < 12; ++m) {
                    E[m] *= millesimi / 1000;
                    Ep[m] *= millesimi / 1000;
                }
            // A generator with id 7 gets the key -70. The key -2 is not a multiple of ten, so it
            // can't coincide with a generator's. That row accumulates because every photovoltaic
            // generator of the plant adds to it.
            Riga(s, -10 * id, idImpianto, false, E, false);
            Riga(s, -2, idImpianto, false, E, true);
            Riga(s, -10 * id, idImpianto, true, Ep, false);
            Riga(s, -2, idImpianto, true, Ep, true);
            double annua = 0;
            for (double e : E)
                annua += e;
            // The stored yearly figure is the sum of the months after any scaling by the shares,
            // so it agrees with the rows just written.
            g.edit();
            g.field(QStringLiteral("ENERGIA_ELE_FOTOVOLTAICO")).setDouble(annua);
            g.post();
        }
    }

    // Each zone takes its thousandths of the photovoltaic generators of this plant linked to it.
    db::Table &links = s.TabImpiantiPerZona;
    db::Table &gpz = s.TabGeneratoriPerZona;
    for (links.first(); !links.eof(); links.next()) {
        const qint64 zona = Intero(links, "IDZONA");
        if (!ZonaPresente(s, zona))
            continue;
        struct Quota {
            qint64 generatore;
            double millesimi;
        };
        // The shares are copied out first, so the filter on the links has ended before any result
        // row is read or written.
        std::vector<Quota> quote;
        {
            FiltroPasso filtro(gpz, QStringLiteral("IDZONA=%1").arg(zona));
            for (gpz.first(); !gpz.eof(); gpz.next())
                quote.push_back({Intero(gpz, "IDGENERATORE"), gpz.field(QStringLiteral("FV_MILLESIMI")).asDouble()});
        }
        for (const Quota &q : quote) {
            db::Table &r = *s.RisultatiH;
            // This lookup also selects the generators: a link to one that got no electricity row
            // for this plant in the first loop is skipped here.
            if (!TrovaRigaRisultati(r, -10 * q.generatore, 250, idImpianto))
                continue;
            // The months are taken before the next lookup, which moves the cursor to another row.
            // If no primary energy row is found, `Ep` stays at zero.
            Mensili E = MesiRigaCorrente(r, s.SuffissoCampi), Ep{};
            if (TrovaRigaRisultati(r, -10 * q.generatore, 251, idImpianto))
                Ep = MesiRigaCorrente(r, s.SuffissoCampi);
            for (int m = 0; m < 12; ++m) {
                // A zone with 250 thousandths of a generator row holding 300 in a month takes 250
                // * 300 / 1000 = 75.
                E[m] = q.millesimi * E[m] / 1000;
                Ep[m] = q.millesimi * Ep[m] / 1000;
            }
            // These rows accumulate so that a zone linked to several generators ends up with the
            // sum of its portions.
            Riga(s, zona, -1, false, E, true);
            Riga(s, zona, idImpianto, false, E, true);
            Riga(s, zona, -1, true, Ep, true);
        }
    }
}
