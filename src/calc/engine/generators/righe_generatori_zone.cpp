/*
 * Distributes a generator's monthly quantities among the zones of its plant and adds them to the
 * result rows in RisultatiH. The kQuantita table drives the work: SommaRigheGeneratoriImpianto
 * picks the entries that apply and reads their months under the generator's key, while
 * SommaIntegrazioneElettricaZone derives them from uncovered heat. Both pass them to
 * ScriviQuoteZone, which weighs them by the heat in rows 18 and 22, so these rows must be final
 * beforehand. As the rows accumulate, a second call for the same generator would count it twice.
 */
#include "calc/engine/generators/righe_generatori_zone.h"

#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Decides the weight and the span: heating shares by heating heat within the season, hot water by
// its own heat over twelve months, cogeneration by the two heats together.
enum class Servizio { Riscaldamento, Acs, Cogenerazione };
// Which generators have the quantity at all, tested in SommaRigheGeneratoriImpianto after the
// service flags.
enum class Condizione { Sempre, Rinnovabile, PompaCalore, Cogeneratore };
// Bit flags, combined with |: Z is the zone's row without plant, ZP the zone's row within this
// plant, P the plant's own row.
enum Righe { Z = 1, ZP = 2, P = 4 };

struct Quantita {
    // `ordine` is the row code, used both to read the generator's row and to write the shared
    // ones; `indice` is merely passed on to the writer.
    int ordine, indice;
    const char *simbolo, *descrizione;
    Servizio servizio;
    Condizione condizione;
    bool ripiego;          // a month without plant heat shares by the yearly totals
    int righe;
    int ordineSolare = 0;  // a solar collector's electricity row the quantity comes from
    int fattoreSolare = 0; // 1 non-renewable, 2 renewable, 3 both factors of grid electricity
    bool nulloRiferimento = false;  // zero shares in the standard reference pass
};

constexpr Servizio H = Servizio::Riscaldamento, W = Servizio::Acs, CG = Servizio::Cogenerazione;
constexpr Condizione S = Condizione::Sempre, R = Condizione::Rinnovabile, PDC = Condizione::PompaCalore;

// Each `ordine` must appear once, since SommaIntegrazioneElettricaZone looks entries up by it and
// takes the first match, and a repeated code would add the same row twice.
constexpr Quantita kQuantita[] = {
    {27, 24, "QH,gn,in", "Fabbisogno di energia in ingresso alla generazione", H, S, true, Z | ZP | P},
    {20, 25, "QH,aux,el", "Energia elettrica per gli ausiliari", H, S, true, Z | ZP | P},
    {-21, 25, "QH,aux,gn,el", "Energia elettrica per gli ausiliari di generazione per riscaldamento", H, S, true,
     Z | ZP | P},
    {21, 30, "Ep,H,nren", "Energia primaria non rinnovabile per riscaldamento", H, S, true, Z | P, 20, 1},
    {280, 29, "Ep,H,ren", "Energia primaria rinnovabile per riscaldamento", H, R, false, Z | P, 20, 2},
    {29, 31, "Ep,H,tot", "Energia primaria per riscaldamento", H, S, true, Z, 20, 3},
    {96, 26, "QH,el", "Fabbisogno totale di energia elettrica per riscaldamento", H, S, true, Z | ZP | P, 0, 0, true},
    {282, 28, "E,H,pdc,res", "Energia termica estratta da PdC per riscaldamento", H, PDC, false, Z},
    {28, 35, "QW,gn,in", "Fabbisogno di energia in ingresso alla generazione per ACS", W, S, true, Z | ZP | P},
    {23, 36, "QW,aux,el", "Energia elettrica per gli ausiliari per ACS", W, S, true, Z | P},
    {-23, 36, "QW,aux,gn,el", "Energia elettrica per gli ausiliari di generazione per ACS", W, S, true, Z | P},
    {24, 41, "Ep,W,nren", "Energia primaria non rinnovabile per ACS", W, S, true, Z | P, 23, 1},
    {281, 40, "Ep,W,ren", "Energia primaria rinnovabile per ACS", W, R, false, Z | P, 23, 2},
    {30, 42, "Ep,W,tot", "Energia primaria per ACS", W, S, true, Z, 23, 3},
    {97, 37, "QW,el", "Fabbisogno totale di energia elettrica per ACS", W, S, true, Z | ZP | P},
    {283, 39, "E,W,pdc,res", "Energia termica estratta PdC per ACS", W, PDC, false, Z},
    {252, 50, "Qcg,el,out", "Produzione di energia elettrica da cogeneratore", CG, Condizione::Cogeneratore, false,
     Z | ZP | P},
    {253, 51, "Qc,gin,el", "Energia in ingresso al cogeneratore allocata per uso elettrico", CG,
     Condizione::Cogeneratore, false, Z | ZP},
    {254, 52, "Qc,gin,th", "Energia in ingresso al cogeneratore allocata per uso termico", CG, Condizione::Cogeneratore,
     false, Z | ZP},
};

struct Valore {
    // Points into the constant table above, which outlives the vectors holding these values.
    const Quantita *q;
    Mensili mesi{};
};

// Heat at the generation output, months and year: of the plant or of one zone in it.
struct Peso {
    Mensili mesi{};
    double totale = 0;
};

// `idEdificio` is a zone, or -2 for the plant's own row. The yearly total is the return value of
// the read and serves the fallback for months without heat.
Peso LeggiPeso(StatoCalcolo &s, int ordine, qint64 idEdificio, qint64 impianto)
{
    Peso p;
    p.totale = LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, ordine, p.mesi, idEdificio, false, false,
                                         impianto);
    return p;
}

// The quantities shared among the plant's zones by their heat at the generation output and
// added to the rows of the zones, of the zones in the plant and of the plant.
void ScriviQuoteZone(StatoCalcolo &s, const std::vector<Valore> &valori)
{
    db::Table &links = s.TabImpiantiPerZona;
    const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
    // The plant's weights do not depend on the zone, so they are read once; those of the zones are
    // read inside the loop.
    const Peso PH = LeggiPeso(s, 18, -2, impianto), PW = LeggiPeso(s, 22, -2, impianto);
    for (links.first(); !links.eof(); links.next()) {
        const qint64 zona = links.field(QStringLiteral("IDZONA")).asInteger();
        const Peso ZH = LeggiPeso(s, 18, zona, impianto), ZW = LeggiPeso(s, 22, zona, impianto);
        for (const Valore &v : valori) {
            const Quantita &q = *v.q;
            // A shared scratch array, zeroed for each quantity so that months skipped below are
            // written as 0 and not with the previous quantity's figures.
            Mensili &quota = s.Zona.BufferRiga;
            quota = Mensili{};
            // A zeroed quantity is not left out: its rows are still written, with twelve zeros.
            const bool nullo = q.nulloRiferimento && s.RiferimentoStandard;
            for (int m = 0; m < 12 && !nullo; ++m) {
                const double gm = v.mesi[m];
                switch (q.servizio) {
                case H:
                    // Heating months beyond the season stay 0 even if the generator's row has a
                    // value there.
                    if (m < s.NumMesiH)
                        quota[m] = QuotaZonaGeneratore(gm, ZH.mesi[m], PH.mesi[m], ZH.totale, PH.totale, q.ripiego);
                    break;
                case W:
                    quota[m] = QuotaZonaGeneratore(gm, ZW.mesi[m], PW.mesi[m], ZW.totale, PW.totale, q.ripiego);
                    break;
                case CG: {
                    const double piano = PH.mesi[m] + PW.mesi[m];
                    // The zone's heat for both services over the plant's: 300 + 100 out of 800 is
                    // one half, so 50 becomes 25. A month without plant heat gives 0, with no
                    // fallback on yearly totals.
                    quota[m] = piano > 0 ? gm * (ZH.mesi[m] + ZW.mesi[m]) / piano : 0;
                    break;
                }
                }
            }
            // Captures `quota` and `q` by reference, so it must be called before the next quantity
            // refills the buffer.
            const auto scrivi = [&](qint64 edificio, qint64 chiaveImpianto, int mesiStagione) {
                ScriviRigaRisultatiMensili(*s.RisultatiH, edificio, q.ordine, mesiStagione, QString::fromUtf8(q.simbolo),
                                           QString::fromUtf8(q.descrizione), QStringLiteral("MJ"), s.MesiH, quota, 0,
                                           false, true, q.indice, s.SuffissoCampi, false, chiaveImpianto, true);
            };
            // The zone and plant rows of the electricity produced by a cogenerator span the year.
            const int mesiCogenerazione = q.ordine == 252 ? 12 : s.NumMesiH;
            // Key -1 in place of the plant's: this row is not tied to the plant, and it keeps the
            // season's month count for cogeneration too.
            if (q.righe & Z)
                scrivi(zona, -1, s.NumMesiH);
            if (q.righe & ZP)
                scrivi(zona, impianto, mesiCogenerazione);
            // Runs once per zone, so the plant's row is built from the zones' parts; it reaches
            // the generator's full value only when the zones' weights add up to the plant's.
            if (q.righe & P)
                scrivi(-2, impianto, mesiCogenerazione);
        }
    }
}

} // namespace

// With g = 100, a zone with 30 of the plant's 120 in the month gets 25. In a month where the plant
// has 0, yearly heats of 1000 out of 4000 also give 25 with `ripiego`, and 0 without it.
double QuotaZonaGeneratore(double g, double zonaMese, double impiantoMese, double zona, double impianto, bool ripiego)
{
    if (impiantoMese > 0)
        return g * zonaMese / impiantoMese;
    // Both totals are checked because the plant's is the divisor; a negative `g` has no fallback
    // and becomes 0.
    if (ripiego && impianto > 0 && g > 0)
        return g * zona / impianto;
    return 0;
}

void SommaRigheGeneratoriImpianto(StatoCalcolo &s)
{
    db::Table &g = *s.TabGeneratori;
    db::Table &links = s.TabImpiantiPerZona;
    const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
    // A generator's rows stand under -10 times its id: generator 7 uses -70. A multiple of ten
    // cannot meet the -2 of the plant's row.
    const qint64 chiave = -10 * g.field(QStringLiteral("IDUNICO")).asInteger();
    const QString tipo = g.field(QStringLiteral("TIPOGENERATORE")).asString();
    const bool solare = tipo.toUpper() == QLatin1String("SOLARE TERMICO");
    const double fcEpr = g.field(QStringLiteral("FC_EPR")).asDouble();
    // A positive FC_EPR is enough; at exactly 0 the grid's renewable factor decides, unless there
    // is local production. A negative value yields no renewable part.
    const bool rinnovabile = fcEpr > 0 || (fcEpr == 0 && s.FpEleRen > 0 && !s.ProduzioneLocale);

    // Cogeneration quantities pass the service checks whichever services the generator has, since
    // they depend on its type alone.
    const auto applicabile = [&](const Quantita &q) {
        if (q.servizio == H && !g.field(QStringLiteral("SERVIZIO_RSC")).asBool())
            return false;
        if (q.servizio == W && !g.field(QStringLiteral("SERVIZIO_ACS")).asBool())
            return false;
        switch (q.condizione) {
        case Condizione::Sempre: return true;
        case Condizione::Rinnovabile: return rinnovabile && !s.RiferimentoStandard;
        case Condizione::PompaCalore: return tipo == QLatin1String("POMPA DI CALORE");
        case Condizione::Cogeneratore: return tipo == QLatin1String("COGENERATORE");
        }
        return false;
    };

    // The generator's quantities, read once; a solar collector's primary energy is that of its
    // auxiliaries' electricity.
    std::vector<Valore> valori;
    for (const Quantita &q : kQuantita) {
        if (!applicabile(q))
            continue;
        Valore v{&q};
        // A collector's own primary energy rows are not read: the auxiliary electricity row is
        // multiplied by the grid factors instead. Entries without `ordineSolare` take the ordinary
        // read.
        if (solare && q.ordineSolare != 0) {
            LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, q.ordineSolare, v.mesi, chiave, false, false,
                                      impianto);
            // The field is a bit mask, 3 being 1 | 2: with factors 2 and 0.5 it gives 2.5, so 10
            // of electricity becomes 25.
            const double f = (q.fattoreSolare & 1 ? s.FpEleNren : 0) + (q.fattoreSolare & 2 ? s.FpEleRen : 0);
            for (double &m : v.mesi)
                m *= f;
        } else {
            LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, q.ordine, v.mesi, chiave, false, false, impianto);
        }
        valori.push_back(v);
    }
    // Nothing applies, so the reads of the weights and the walk over the zones are spared.
    if (valori.empty())
        return;

    ScriviQuoteZone(s, valori);
}

void SommaIntegrazioneElettricaZone(StatoCalcolo &s, bool acs, const Mensili &calore)
{
    const bool rinnovabile = s.FpEleRen > 0 && !s.RiferimentoStandard;
    // With 100 of heat and factors 2 and 0.5 the heating rows get 100 in 27, 200 in 21, 50 in 280
    // and 250 in 29. In the standard reference the renewable part drops out, and row 29 gets 200.
    const struct {
        int ordine;
        double fattore;
    } righe[] = {{acs ? 28 : 27, 1.0},
                 {acs ? 24 : 21, s.FpEleNren},
                 {acs ? 281 : 280, rinnovabile ? s.FpEleRen : 0.0},
                 {acs ? 30 : 29, s.FpEleNren + (rinnovabile ? s.FpEleRen : 0.0)}};
    std::vector<Valore> valori;
    for (const auto &r : righe) {
        // Skips quantities with no factor, so no zero row is written for them.
        if (!(r.fattore > 0))
            continue;
        // The table entry supplies the service, labels and set of rows; its `condizione` is not
        // consulted, since the choice was made in `righe`.
        const auto q = std::find_if(std::begin(kQuantita), std::end(kQuantita),
                                    [&](const Quantita &k) { return k.ordine == r.ordine; });
        if (q == std::end(kQuantita))
            continue;
        Valore v{&*q};
        for (int m = 0; m < 12; ++m)
            v.mesi[m] = calore[m] * r.fattore;
        valori.push_back(v);
    }
    // `valori` cannot be empty here: the first entry has factor 1 and its code is in the table.
    ScriviQuoteZone(s, valori);
}
