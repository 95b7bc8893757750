/*
 * Reads the declared points of a heat pump, derives the ideal COP and the second-law efficiency
 * from them, and interpolates in two stages. The first stage fixes the hot-well temperature and
 * writes one row per key and cold-source temperature; the second moves along the cold-source
 * column to the temperature of a bin. Both find their bounds with CercaIntervalloColonna, which
 * walks the column as it comes, so points and rows must stay in ascending order. A point or row
 * that is not found counts as 0 in the interpolation.
 */
#include "calc/routines/generation/mappe_pompa_calore.h"

#include "calc/routines/base/punto_fisso.h"
#include "common/numbers.h"
#include "platform/db/table.h"

#include <algorithm>
#include <map>

Mappa LeggiMappaGeneratore(db::Table &mappa, qint64 idGeneratore)
{
    Mappa punti;
    if (!mappa.database())
        return punti;
    // The second cursor keeps the range and the movement away from the caller's own position in
    // the table.
    db::Table righe(mappa.database(), mappa.tableName());
    righe.open();
    righe.setRange({idGeneratore}, {idGeneratore});
    const db::Field caldo = righe.field(QStringLiteral("TSORGENTECALDA"));
    const db::Field freddo = righe.field(QStringLiteral("TSORGENTEFREDDA"));
    const db::Field valore = righe.field(QStringLiteral("VALORE"));
    for (righe.first(); !righe.eof(); righe.next()) {
        PuntoMappa p;
        p.caldo = int(caldo.asInteger());
        p.freddo = int(freddo.asInteger());
        // An empty cell stays without a value here; the later steps turn it into 0.
        if (!valore.isNull())
            p.valore = valore.asDouble();
        punti.push_back(p);
    }
    return punti;
}

Mappa CalcolaMappaCOPIdeale(const Mappa &cop, bool assorbimento, double tBruciatore)
{
    Mappa ideale;
    for (const PuntoMappa &p : cop) {
        PuntoMappa i{p.caldo, p.freddo, std::nullopt};
        if (p.caldo != p.freddo) {
            const double th = p.caldo, tc = p.freddo;
            // With 45 °C hot and 7 °C cold the compression formula gives 318.15 / 38 = 8.372. An
            // absorption machine with a 120 °C burner gives 113 × 318.15 / 393.15 / 38 = 2.406.
            // The 273.15 appears only where an absolute temperature is needed, since it cancels in
            // differences.
            const double v = assorbimento ? (tBruciatore - tc) * (th + 273.15) / (tBruciatore + 273.15) / (th - tc)
                                          : (th + 273.15) / (th - tc);
            i.valore = PuntoFisso(v, 3);
        }
        ideale.push_back(i);
    }
    return ideale;
}

Mappa CalcolaMappaRendimentoSecondoPrincipio(const Mappa &cop, const Mappa &copIdeale)
{
    Mappa rendimento;
    // The maps are paired by position, not by temperature, so the ideal map must come from the
    // same COP map in the same order.
    for (std::size_t i = 0; i < cop.size() && i < copIdeale.size(); ++i) {
        PuntoMappa r{cop[i].caldo, cop[i].freddo, std::nullopt};
        const double ideale = copIdeale[i].valore.value_or(0);
        if (ideale != 0)
            r.valore = PuntoFisso(cop[i].valore.value_or(0) / ideale, 3);
        rendimento.push_back(r);
    }
    return rendimento;
}

std::vector<int> ElencoTemperatureFredde(const Mappa &mappa)
{
    std::vector<int> fredde;
    for (const PuntoMappa &p : mappa)
        if (std::find(fredde.begin(), fredde.end(), p.freddo) == fredde.end())
            fredde.push_back(p.freddo);
    return fredde;
}

void CercaIntervalloColonna(std::optional<double> &inferiore, std::optional<double> &superiore,
                            const std::vector<double> &colonna, double obiettivo)
{
    inferiore.reset();
    superiore.reset();
    for (std::size_t i = 0; i < colonna.size(); ++i) {
        // In a column 35, 45, 55 a target of 40 gives 35 and 45, a target of 30 gives 35 twice,
        // and 60 leaves the loop and gives 55 twice.
        if (colonna[i] >= obiettivo) {
            superiore = colonna[i];
            inferiore = colonna[i == 0 ? 0 : i - 1];
            return;
        }
    }
    if (!colonna.empty())
        inferiore = superiore = colonna.back();
}

namespace {

// The first value of a point; 0 when the map lacks it.
double ValorePunto(const Mappa &mappa, double caldo, int freddo)
{
    // Exact comparison works because the bounds passed in are copies of whole-degree temperatures,
    // never computed values.
    for (const PuntoMappa &p : mappa)
        if (p.caldo == caldo && p.freddo == freddo)
            return p.valore.value_or(0);
    return 0;
}

// The first row of a column (and key, when given).
const RigaInterpolata *TrovaRiga(const TabellaInterpolata &righe, std::optional<int> chiave, double freddo)
{
    // Without a key the first row of that cold-source temperature wins, which is what the
    // engine-driven lookup uses.
    for (const RigaInterpolata &r : righe)
        if ((!chiave || r.chiave == *chiave) && r.freddo == freddo)
            return &r;
    return nullptr;
}

double ValoreRiga(const TabellaInterpolata &righe, std::optional<int> chiave, std::optional<double> freddo)
{
    if (!freddo)
        return 0;
    const RigaInterpolata *r = TrovaRiga(righe, chiave, *freddo);
    return r ? r->valore : 0;
}

std::vector<double> ColonnaFredda(const TabellaInterpolata &righe)
{
    std::vector<double> colonna;
    colonna.reserve(righe.size());
    for (const RigaInterpolata &r : righe)
        colonna.push_back(r.freddo);
    return colonna;
}

} // namespace

void InterpolaMappaPozzoCaldo(TabellaInterpolata &tabella, int tipo, const std::vector<int> &chiavi,
                              const std::vector<int> &fredde, double tCaldo, const Mappa &efficienza,
                              const Mappa &mappa)
{
    // The bounds come from the efficiency map even when another map is interpolated, so that map
    // needs points at the same hot-well temperatures; a point it lacks enters as 0.
    std::vector<double> colonnaCalda;
    for (const PuntoMappa &p : efficienza)
        colonnaCalda.push_back(p.caldo);
    std::optional<double> t1, t2;
    CercaIntervalloColonna(t1, t2, colonnaCalda, tCaldo);
    for (int chiave : chiavi) {
        for (int freddo : fredde) {
            RigaInterpolata r;
            r.tipo = tipo;
            r.chiave = chiave;
            r.caldo = PuntoFisso(tCaldo, 2);
            r.freddo = freddo;
            if (t1 && t2)
                r.valore = InterpolaLineare(tCaldo, *t1, *t2, ValorePunto(mappa, *t1, freddo),
                                            ValorePunto(mappa, *t2, freddo));
            tabella.push_back(r);
        }
    }
    // The table may already hold rows of another service, so all of it is sorted again after the
    // append. The lookups need ascending cold temperatures within a key, and the stable sort keeps
    // equal rows in entry order.
    std::stable_sort(tabella.begin(), tabella.end(), [](const RigaInterpolata &a, const RigaInterpolata &b) {
        if (a.tipo != b.tipo)
            return a.tipo < b.tipo;
        if (a.chiave != b.chiave)
            return a.chiave < b.chiave;
        return a.freddo < b.freddo;
    });
}

TabellaInterpolata RigheServizio(const TabellaInterpolata &tabella, int tipo)
{
    TabellaInterpolata righe;
    for (const RigaInterpolata &r : tabella)
        if (r.tipo == tipo)
            righe.push_back(r);
    return righe;
}

double InterpolaMappaBin(double t, const TabellaInterpolata &righeServizio, double tOffMin, double tOffMax, int tipo)
{
    if (tipo == 2 && !(tOffMin <= t && t <= tOffMax))
        return 0;
    // The key must be formed just as ValutaMese forms its list of keys, otherwise no row matches
    // and the value is 0.
    const int chiave = tipo == 1 ? 1 : int(PuntoFisso(t, 0));
    std::optional<double> c1, c2;
    // The column repeats the same cold temperatures for every key, so the first block is enough to
    // find the bounds; the key then selects the values.
    CercaIntervalloColonna(c1, c2, ColonnaFredda(righeServizio), t);
    if (!c1 || !c2)
        return 0;
    if (*c1 <= t && t <= *c2)
        return InterpolaLineare(t, *c1, *c2, ValoreRiga(righeServizio, chiave, c1), ValoreRiga(righeServizio, chiave, c2));
    // Outside the columns both bounds coincide: with columns -7, 2 and 7, a bin at -10 takes the
    // value at -7 and one at 12 the value at 7.
    return ValoreRiga(righeServizio, chiave, t < *c1 ? c1 : c2);
}

double InterpolaMappaDiretta(double t, const TabellaInterpolata &righe)
{
    std::optional<double> c1, c2;
    CercaIntervalloColonna(c1, c2, ColonnaFredda(righe), t);
    if (!c1 || !c2)
        return 0;
    return InterpolaLineare(t, *c1, *c2, ValoreRiga(righe, std::nullopt, c1), ValoreRiga(righe, std::nullopt, c2));
}
