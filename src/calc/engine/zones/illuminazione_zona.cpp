/*
 * Works out a zone's lighting electricity month by month and writes it, with its total and primary
 * energy, as rows of the lighting results. Steps pass their results on through s.Zona: the total
 * needs both the indoor and the outdoor array, while the primary-energy rows need the indoor one
 * alone. The rows take their key from the current record of TabZone, so that cursor must stay put
 * from the first step to the last. BufferRiga is shared scratch space, refilled by each step that
 * uses it.
 */
#include "calc/engine/zones/illuminazione_zona.h"

#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/lighting/illuminazione.h"
#include "platform/db/table.h"

namespace {

struct RigaL {
    int ordine, indice;
    const char *simbolo, *descrizione, *unita;
};

constexpr RigaL kInterna{1, 1, "QL,int,el", "Fabbisogno di energia elettrica per illuminazione d'interni", "kWh"};
constexpr RigaL kEsterna{2, 2, "QL,est,el", "Fabbisogno di energia elettrica per illuminazione zone esterne", "kWh"};
constexpr RigaL kTotale{3, 3, "QL,el", "Fabbisogno di energia elettrica per illuminazione edificio", "kWh,el"};
// Has the same indice as the total, 3; ordine (8 against 3) is what tells the two rows apart.
constexpr RigaL kResidua{8, 3, "QL,el,res", "Fabbisogno di energia elettrica residua per illuminazione edificio",
                         "kWh,el"};
constexpr RigaL kNren{4, 6, "Ep,L,nren", "Energia primaria non rinnovabile per illuminazione", "kWh"};
constexpr RigaL kRen{5, 5, "Ep,L,ren", "Energia primaria rinnovabile per illuminazione", "kWh"};
constexpr RigaL kTot{6, 7, "Ep,L,tot", "Energia primaria per illuminazione", "kWh"};

qint64 Zona(StatoCalcolo &s) { return s.TabZone.field(QStringLiteral("IDUNICO")).asInteger(); }

// Lighting has no season: the row spans 12 months in calendar order, so valori[0] belongs to
// January. The accumula flag is for a row that several zones share.
void Scrivi(StatoCalcolo &s, const RigaL &r, qint64 id, const Mensili &valori, bool accumula = false)
{
    ScriviRigaRisultatiMensili(*s.RisultatiL, id, r.ordine, 12, QLatin1String(r.simbolo), QLatin1String(r.descrizione),
                               QLatin1String(r.unita), s.MesiCalendario, valori, 0, false, true, r.indice,
                               s.SuffissoCampi, false, -1, accumula);
}

// The indoor lighting times a primary-energy factor; the outdoor lighting takes none.
void ScriviPrimaria(StatoCalcolo &s, const RigaL &r, double fattore)
{
    Mensili &b = s.Zona.BufferRiga;
    for (int m = 0; m < 12; ++m)
        b[m] = fattore * s.Zona.QLintEl[m];
    Scrivi(s, r, Zona(s), b);
}

} // namespace

void CalcolaIlluminazioneInterna(StatoCalcolo &s, bool nonRiscaldata)
{
    // An unheated space is its own room: a separate cursor finds it, so that the loop over the
    // spaces keeps its place.
    db::Table &vani = nonRiscaldata ? s.TabEdificioC : s.TabEdificioA;
    // Cleared first, so that nothing of the zone handled before can remain in the array.
    s.Zona.QLintEl = Mensili{};
    CalcolaEnergiaIlluminazioneZona(s.Zona.QLintEl, s.GiorniCalendario, s.pratica, s.TabZone, vani,
                                    s.TabIlluminazione, s.SuffissoCampi);
    Scrivi(s, kInterna, Zona(s), s.Zona.QLintEl);
}

void CalcolaIlluminazioneEsterna(StatoCalcolo &s)
{
    CalcolaEnergiaIlluminazioneEsterna(s.Zona.QLestEl, s.GiorniCalendario, s.TabZone);
    Scrivi(s, kEsterna, Zona(s), s.Zona.QLestEl);
}

void ScriviIlluminazioneTotale(StatoCalcolo &s, bool nonRiscaldata)
{
    Mensili &b = s.Zona.BufferRiga;
    for (int m = 0; m < 12; ++m)
        b[m] = s.Zona.QLintEl[m] + s.Zona.QLestEl[m];
    Scrivi(s, kTotale, Zona(s), b);
    if (nonRiscaldata)
        return;
    // Key -2 is shared by the thermal zones, hence accumula: 50 kWh from one zone and 30 from
    // another make 80 for that month. Unheated spaces have returned above and stay out of it.
    Scrivi(s, kTotale, -2, b, true);
    Scrivi(s, kResidua, Zona(s), b);
}

void ScriviEnergiaPrimariaIlluminazioneNren(StatoCalcolo &s) { ScriviPrimaria(s, kNren, s.FpEleNren); }
void ScriviEnergiaPrimariaIlluminazioneRen(StatoCalcolo &s) { ScriviPrimaria(s, kRen, s.FpEleRen); }
// With factors 2 and 0.5, a month of 100 kWh indoors gives 200 and 50 in the two rows above and
// 250 here.
void ScriviEnergiaPrimariaIlluminazioneTot(StatoCalcolo &s) { ScriviPrimaria(s, kTot, s.FpEleNren + s.FpEleRen); }

void CalcolaIlluminazioneZona(StatoCalcolo &s)
{
    CalcolaIlluminazioneInterna(s, false);
    CalcolaIlluminazioneEsterna(s);
    ScriviIlluminazioneTotale(s, false);
    ScriviEnergiaPrimariaIlluminazioneNren(s);
    ScriviEnergiaPrimariaIlluminazioneRen(s);
    ScriviEnergiaPrimariaIlluminazioneTot(s);
}

void CalcolaIlluminazioneZonaNonRiscaldata(StatoCalcolo &s)
{
    CalcolaIlluminazioneInterna(s, true);
    ScriviIlluminazioneTotale(s, true);
    ScriviEnergiaPrimariaIlluminazioneNren(s);
    ScriviEnergiaPrimariaIlluminazioneRen(s);
    ScriviEnergiaPrimariaIlluminazioneTot(s);
}
