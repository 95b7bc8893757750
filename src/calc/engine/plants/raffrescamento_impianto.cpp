/*
 * Works out the monthly cooling energy of one plant and writes each quantity as result rows keyed
 * by zone, by link and by plant. The steps hand values on through those rows: a step reads what
 * earlier ones wrote for its link, computes month by month and writes its own row, so their order
 * is part of the calculation. The entry point first gives all links their need, then runs the
 * losses of all links, then their generation, because shares and pumps are split over plant rows
 * that must be complete. Steps find their link, plant and zone from the current rows of the tables
 * in the state, so the cursors must be in place before a call.
 */
#include "calc/engine/plants/raffrescamento_impianto.h"

#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/engine/pass/progresso_passaggio.h"
#include "calc/engine/results/riferimento_edificio.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/plants/servizi_impianto.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/cooling/eer_carico_parziale.h"
#include "calc/engine/generators/generatore_corrente.h"
#include "calc/routines/generation/efficienza_generazione_riferimento.h"
#include "calc/routines/results/energia_primaria.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "calc/routines/cooling/raffrescamento.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/routines/climate/temperature_medie.h"
#include "calc/routines/distribution_emission/tubazioni.h"
#include "calc/routines/ventilation/unita_trattamento_aria.h"
#include "calc/routines/ventilation/ventilazione_impianto.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// A row is written with both numbers, but steps read it back by `ordine` alone. `indice` may
// repeat: the need and the residual share 9, the three auxiliary rows share 19. A new row
// therefore needs an `ordine` of its own.
struct RigaRfc {
    int ordine, indice;
    const char *simbolo, *descrizione, *unita;
};

constexpr RigaRfc kFabbisogno{11, 9, "QC,nd", "Fabbisogno di energia termica utile ideale per raffrescamento", "MJ"};
// Kept on the zone alone, with no plant: it is what the links of a zone hand on to one another.
constexpr RigaRfc kResiduo{32, 9, "QC,nd,res",
                           "Fabbisogno di energia termica utile ideale per raffrescamento residuo", "MJ"};
constexpr RigaRfc kEmissione{13, 10, "QC,l,e", "Perdite di emissione per raffrescamento", "kWh"};
constexpr RigaRfc kRegolazione{14, 11, "QC,l,rg", "Perdite di regolazione per raffrescamento", "kWh"};
constexpr RigaRfc kCanali{15, 12, "QC,l,da", "Perdite di distribuzione nelle canalizzazioni d'aria", "kWh"};
constexpr RigaRfc kRete{16, 13, "QC,l,dw", "Perdite di distribuzione nelle tubazioni d'acqua", "kWh"};
constexpr RigaRfc kAccumulo{17, 14, "QC,l,ds", "Perdite di accumulo per raffrescamento", "kWh"};
constexpr RigaRfc kUscita{19, 16, "QC,gn,out", "Fabbisogno di energia termica in uscita alla generazione", "kWh"};
constexpr RigaRfc kTrattamento{20, 15, "QC,v", "Fabbisogno di energia termica per trattamenti dell'aria", "kWh"};
constexpr RigaRfc kCoefficiente{21, 17, "eta,mm", "Coefficiente medio mensile di generazione", "%"};
constexpr RigaRfc kAusiliari{22, 19, "QC,aux,el", "Energia elettrica per gli ausiliari per raffrescamento", "MJ"};
constexpr RigaRfc kAusiliariEmissione{-24, 19, "QC,aux,e,el",
                                      "Energia elettrica per gli ausiliari di emissione per raffrescamento", "MJ"};
// The sign is part of the key: -25 is this row, while 25 is the total electricity.
constexpr RigaRfc kAusiliariGenerazione{-25, 19, "QC,aux,gn,el",
                                        "Energia elettrica per gli ausiliari di generazione per raffrescamento", "MJ"};
constexpr RigaRfc kPrimariaNren{23, 23, "Ep,C,nren", "Energia primaria non rinnovabile per raffrescamento", "kWh"};
constexpr RigaRfc kPrimariaRen{284, 22, "Ep,C,ren", "Energia primaria rinnovabile per raffrescamento", "kWh"};
constexpr RigaRfc kIngresso{31, 18, "QC,gn,in", "Fabbisogno di energia in ingresso alla generazione", "kWh"};
constexpr RigaRfc kElettricita{25, 20, "QC,el", "Fabbisogno totale di energia elettrica per il raffrescamento", "kWh"};

// These three read the row the table stands on, so the result changes with the cursor.
qint64 Intero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asInteger(); }
double Reale(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }
bool Vero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asBool(); }

// The link being calculated: its zone and plant, and how the plant generates cooling.
struct Legame {
    qint64 zona, impianto;
    int tipoGenerazione;
    // True when one cooling generation serves all the plant's links. Its data then describe the
    // whole plant, and a link must take only its share of them.
    bool unicaGenerazione() const { return tipoGenerazione == 2; }
};

// Built afresh at the start of each step from the current rows, so a step called on its own needs
// both tables already positioned.
Legame LegameCorrente(StatoCalcolo &s)
{
    return {Intero(s.TabImpiantiPerZona, "IDZONA"), Intero(s.TabImpiantiPerZona, "IDIMPIANTO"),
            int(Intero(s.TabImpianti, "TIPOGENERAZIONERFC"))};
}

// Bounds the month loops to twelve whatever the state holds. The index is a position in the
// cooling season, not a calendar month: `MesiC[k]` gives the month's name.
int MesiStagione(const StatoCalcolo &s) { return std::clamp(s.NumMesiC, 0, 12); }

// `accumula` adds to the row already there instead of replacing it. `sommaMesi` is switched off
// for percentages, whose sum over the months would mean nothing.
void Scrivi(StatoCalcolo &s, const RigaRfc &r, qint64 id, qint64 impianto, const Mensili &valori, bool accumula,
            bool sommaMesi = true)
{
    ScriviRigaRisultatiMensili(*s.RisultatiC, id, r.ordine, s.NumMesiC, QLatin1String(r.simbolo),
                               QLatin1String(r.descrizione), QLatin1String(r.unita), s.MesiC, valori, 0, false,
                               sommaMesi, r.indice, s.SuffissoCampi, false, impianto, accumula);
}

// Zone row replaced, link row and plant row accumulated.
void ScriviTreChiavi(StatoCalcolo &s, const RigaRfc &r, const Legame &l, const Mensili &valori)
{
    // The keys are zone with plant -1, zone with its plant, and -2 with the plant. As the last two
    // accumulate, running a step twice over the same rows counts the link twice.
    Scrivi(s, r, l.zona, -1, valori, false);
    Scrivi(s, r, l.zona, l.impianto, valori, true);
    Scrivi(s, r, -2, l.impianto, valori, true);
}

// Starts from zeros, which later steps count on when an earlier one wrote no row, as with a plant
// that has no cold storage.
Mensili Leggi(StatoCalcolo &s, int ordine, qint64 id, qint64 impianto)
{
    Mensili v{};
    LeggiRigaRisultatiMensili(*s.RisultatiC, s.SuffissoCampi, ordine, v, id, false, false, impianto);
    return v;
}
Mensili LeggiLegame(StatoCalcolo &s, const Legame &l, int ordine) { return Leggi(s, ordine, l.zona, l.impianto); }

// Fills a copy of the pass's days, so a step can use the season of a zone or of the building
// without replacing `s.GiorniC` for the steps after it.
GiorniMensili GiorniStagione(StatoCalcolo &s, qint64 idStagione)
{
    GiorniMensili g = s.GiorniC;
    LeggiGiorniStagioneZona(g, QStringLiteral("RFC"), idStagione, s);
    return g;
}

// The field suffix tells the reference pass from the real one. It is a separate test from
// `RiferimentoStandard`, which the renewable energy and electricity steps look at.
bool Riferimento(const StatoCalcolo &s) { return !s.SuffissoCampi.isEmpty(); }

// The month's name completes the field name, so the season position `k` is turned into the right
// column here.
double TemperaturaEsterna(StatoCalcolo &s, int k)
{
    return s.TabDATI->field(QStringLiteral("GLASER_TEMPEXT_") + s.MesiC[k]).asDouble();
}
double TemperaturaInterna(StatoCalcolo &s, db::Table &datiRfc)
{
    return datiRfc.field(QStringLiteral("TEMPERATURAINTERNA_RFC") + s.SuffissoZona).asDouble();
}

// The link's part of a quantity of the whole plant, for a plant with one cooling generation.
struct QuotaLegame {
    // `q` is the link's need and `p` the plant's: 300 MJ out of 1200 give a share of 0.25. The
    // share is 1 when each zone has its own generation, since the data are then already the
    // link's, and also in a month without plant need, which avoids a division by zero.
    Mensili q{}, p{};
    bool attiva = false;
    double operator()(int k) const { return attiva && p[k] > 0 ? q[k] / p[k] : 1; }
};
// Reads the plant's accumulated need, so the need of every link must be written before the first
// share is asked for. With part of the links missing, the shares would come out too large.
QuotaLegame Quota(StatoCalcolo &s, const Legame &l)
{
    return {LeggiLegame(s, l, kFabbisogno.ordine), Leggi(s, kFabbisogno.ordine, -2, l.impianto), l.unicaGenerazione()};
}

// Losses of an efficiency on the energy it serves; none for an efficiency of 0.
double Perdita(double eta, double energia) { return eta > 0 ? (1 - eta) / eta * energia : 0; }

// The grid's non-renewable factor, which the electricity of the chiller is taken back from.
bool FattoreElettricoUtile(StatoCalcolo &s)
{
    if (s.FpEleNren > 0)
        return true;
    // The problem is listed and the caller goes on with its months at zero, rather than dividing
    // by a factor of zero.
    AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                          QStringLiteral("Fattore di energia primaria non rinnovabile dell'energia elettrica nullo: "
                                         "impossibile ricavare l'energia elettrica del raffrescamento"),
                          -1, QLatin1String(kCodiceErroreDatiMancanti));
    return false;
}

} // namespace

// A type outside 1 to 6 gives 1, which the loss formula turns into no loss at all.
double LeggiRendimentoEmissioneRaffrescamento(int tipo)
{
    switch (tipo) {
    case 1:
    case 6: return 0.98;
    case 2:
    case 3:
    case 4:
    case 5: return 0.97;
    default: return 1;
    }
}

double LeggiRendimentoRegolazioneRaffrescamento(int sistema, int regolatore)
{
    // Besides meaning no loss, this return keeps the column index below within the table.
    if (regolatore < 1 || regolatore > 3)
        return 1;
    static constexpr double kTabella[3][3] = {{0.84, 0.90, 0.90}, {0.93, 0.97, 0.95}, {0.94, 0.98, 0.96}};
    // Systems other than 1 and 2 all take the third row. System 2 with regulator 3 reads row 1,
    // column 2: 0.95.
    const int riga = sistema == 1 ? 0 : sistema == 2 ? 1 : 2;
    return kTabella[riga][regolatore - 1];
}

double LeggiRendimentoDistribuzioneRaffrescamento(int tipoRete, int numeroPiani)
{
    // One value per number of floors, from 1 to 5: network type 2 with two floors gives 0.98, type
    // 3 with four floors gives 0.99.
    static constexpr double kAnello[5] = {0.975, 0.98, 0.985, 0.99, 0.99};
    static constexpr double kPiano[5] = {0.98, 0.98, 0.98, 0.99, 0.99};
    if (tipoRete != 2 && tipoRete != 3)
        return 1;
    // Buildings outside the table take 0.99, the same value as its last column.
    if (numeroPiani < 1 || numeroPiani > 5)
        return 0.99;
    return (tipoRete == 2 ? kAnello : kPiano)[numeroPiani - 1];
}

// Takes the link's part out of the zone's residual and writes back what is left, so the result
// depends on the order in which the plants serving a zone are run.
void CalcolaFabbisognoRaffrescamentoLink(StatoCalcolo &s)
{
    const Legame l = LegameCorrente(s);
    const qint64 zona = Intero(s.TabZone, "IDUNICO");
    // A second table object on the same data counts the zone's links across all plants. The
    // state's own table is being stepped through by the caller, and a filter set on it would break
    // that loop.
    db::Table legamiZona(s.TabImpiantiPerZona.database(), QStringLiteral("IMPIANTIPERZONA"));
    legamiZona.setFilter(QStringLiteral("IDZONA=%1").arg(zona));
    legamiZona.setFiltered(true);
    legamiZona.open();
    // The power limit applies only when another link can take the rest. Otherwise the link takes
    // the whole need and the residual becomes zero.
    const bool limitato = legamiZona.recordCount() > 1 && l.unicaGenerazione();

    const GiorniMensili d = GiorniStagione(s, l.zona);
    Mensili q = Leggi(s, kResiduo.ordine, zona, -1), residuo{};
    const double potenza = Reale(s.TabImpiantiPerZona, "POTENZATERMICA_PRG");
    for (int k = 0; k < MesiStagione(s) && limitato; ++k) {
        // Power in kW over the hours of the month, in MJ: 10 kW for 30 days give 10 × 3.6 × 30 ×
        // 24 = 25920 MJ. Of a need of 30000 MJ the link takes 25920 and leaves 4080.
        const double limite = potenza * 3.6 * d[k] * 24;
        if (q[k] > limite) {
            residuo[k] = q[k] - limite;
            q[k] = limite;
        }
    }
    // The zone's own need row, the one with plant -1, is not written here: only the link's row and
    // the plant's total are.
    Scrivi(s, kFabbisogno, zona, l.impianto, q, false);
    Scrivi(s, kFabbisogno, -2, l.impianto, q, true);
    // Replaced and not accumulated, so that the next link of the zone starts from what remains.
    Scrivi(s, kResiduo, zona, -1, residuo, false);
}

void CalcolaPerditeEmissioneRaffrescamento(StatoCalcolo &s, db::Table &datiRfc)
{
    const Legame l = LegameCorrente(s);
    // In the reference pass this one efficiency carries the losses of the whole distribution
    // chain: regulation is then 1, the ducts are zero and the network step writes nothing.
    s.EtaEC = Riferimento(s) ? EfficienzaUtilizzazioneRiferimentoPassaggio(2, s)
                             : LeggiRendimentoEmissioneRaffrescamento(int(Intero(datiRfc, "TIPOEMISSIONERFC")));
    // With an efficiency of 0.97, a need of 3600 MJ is 1000 kWh and loses 0.03 / 0.97 × 1000,
    // about 30.9 kWh.
    const Mensili q = LeggiLegame(s, l, kFabbisogno.ordine);
    Mensili e{};
    for (int k = 0; k < MesiStagione(s); ++k)
        e[k] = Perdita(s.EtaEC, q[k] / 3.6);
    ScriviTreChiavi(s, kEmissione, l, e);
}

void CalcolaPerditeRegolazioneRaffrescamento(StatoCalcolo &s, db::Table &datiRfc)
{
    const Legame l = LegameCorrente(s);
    s.EtaRgC = Riferimento(s) ? 1
                              : LeggiRendimentoRegolazioneRaffrescamento(int(Intero(datiRfc, "SISTEMAREGOLAZIONERFC")),
                                                                         int(Intero(datiRfc, "TIPOREGOLAZIONERFC")));
    // The regulation also has to cover the emission losses, so that row must exist first. With
    // 1000 kWh of need, 30.9 of emission losses and an efficiency of 0.95, the loss is about 54.3
    // kWh.
    const Mensili q = LeggiLegame(s, l, kFabbisogno.ordine), e = LeggiLegame(s, l, kEmissione.ordine);
    Mensili g{};
    for (int k = 0; k < MesiStagione(s); ++k)
        g[k] = Perdita(s.EtaRgC, e[k] + q[k] / 3.6);
    ScriviTreChiavi(s, kRegolazione, l, g);
}

void CalcolaPerditeCanaliRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione)
{
    const Legame l = LegameCorrente(s);
    // Stays at zero in the reference pass, where the rows are still written.
    Mensili perdite{};
    if (!Riferimento(s)) {
        const GiorniMensili d = GiorniStagione(s, idStagione);
        // With a single generation the duct data belong to the plant, so the loss they give is
        // divided among its links.
        const QuotaLegame quota = Quota(s, l);
        const double ti = TemperaturaInterna(s, datiRfc);
        for (int k = 0; k < MesiStagione(s); ++k)
            perdite[k] = CalcolaPerditeCanalizzazioniAria(
                             Vero(datiRfc, "QCLDA_ESPOSTOALSOLE"), int(Intero(datiRfc, "QCLDA_TIPOLOCALI")), ti,
                             TemperaturaEsterna(s, k), Reale(datiRfc, "QCLDA_LUNGHEZZAINT"),
                             Reale(datiRfc, "QCLDA_LUNGHEZZAEXT"), Reale(datiRfc, "QCLDA_DIAMETROCANALI"),
                             int(Intero(datiRfc, "QCLDA_ALTEZZALOCALI")), d[k], s.MesiC[k])
                * quota(k);
    }
    ScriviTreChiavi(s, kCanali, l, perdite);
}

void CalcolaPerditeReteAccumuloRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione)
{
    // No row is written in the reference pass, so the heat out of generation finds zeros for
    // network and storage.
    if (Riferimento(s))
        return;
    const Legame l = LegameCorrente(s);
    const GiorniMensili d = GiorniStagione(s, idStagione);
    const int n = MesiStagione(s);
    const Mensili q = LeggiLegame(s, l, kFabbisogno.ordine), e = LeggiLegame(s, l, kEmissione.ordine),
                  g = LeggiLegame(s, l, kRegolazione.ordine);
    const QuotaLegame quota = Quota(s, l);

    Mensili rete{};
    // The detailed pipe calculation needs a single generation and the plant's flag. Failing that,
    // the tabulated efficiency is used for network types 2 and above, and any other type leaves
    // the loss at zero.
    if (l.unicaGenerazione() && Vero(s.TabImpianti, "RFC_QLD_APPENDICEA")) {
        // The pipes of the plant, carrying the link's heat with its losses so far.
        Mensili trasportata{}, perdite{};
        // Summed in kWh and turned back into MJ for the pipe routine, whose result is again
        // divided by 3.6 below.
        for (int k = 0; k < n; ++k)
            trasportata[k] = (q[k] / 3.6 + e[k] + g[k]) * 3.6;
        // Must come before the pipe losses, which take this mean temperature. The spans stop at
        // the months of the season, so the unused tail of the arrays is not averaged.
        s.TempMediaRaffrescamento = CalcolaTemperaturaMediaRaffrescamento(
            *s.TabDATI, std::span<const QString>(s.MesiC.data(), size_t(n)), std::span<const int>(d.data(), size_t(n)));
        CalcolaPerditeTubazioni(s.pratica, *s.TabTubazioni, *s.TabDATI, s.TabImpianti, trasportata, d, s.MesiC, perdite,
                                s.TempMediaRaffrescamento, l.impianto, false, -1, true);
        // The absolute value makes the result add to the heat to be generated, whichever sign the
        // pipe routine gives it.
        for (int k = 0; k < n; ++k)
            rete[k] = std::fabs(perdite[k] / 3.6 * quota(k));
    } else if (Intero(datiRfc, "TIPOQLDWRFC") > 1) {
        // The efficiency acts on the need plus the emission and regulation losses, all in kWh.
        s.EtaDwC = LeggiRendimentoDistribuzioneRaffrescamento(int(Intero(datiRfc, "TIPOQLDWRFC")),
                                                               int(Intero(datiRfc, "NUMEROPIANIQLDW")));
        for (int k = 0; k < n; ++k)
            rete[k] = Perdita(s.EtaDwC, g[k] + q[k] / 3.6 + e[k]);
    }
    ScriviTreChiavi(s, kRete, l, rete);

    if (!Vero(datiRfc, "ACCUMULATORERFC"))
        return;
    // Computed over all the hours of the month from the tank's data, then shared like the other
    // quantities of a common plant.
    Mensili accumulo{};
    for (int k = 0; k < n; ++k)
        accumulo[k] = CalcolaPerditeAccumuloRaffrescamento(
                          d[k] * 24.0, Reale(datiRfc, "ACCUMULATORERFCSUPERFICIE"),
                          Reale(datiRfc, "ACCUMULATORERFCISOLANTE"),
                          Reale(datiRfc, "ACCUMULATORERFCCONDUTTIVITA"), Reale(datiRfc, "RFC_TMEDIA_ACCUMULO"),
                          Reale(datiRfc, "RFCTEMPERATURAAMBIENTEACC"))
            * quota(k);
    Scrivi(s, kAccumulo, l.zona, -1, accumulo, false);
    Scrivi(s, kAccumulo, -2, l.impianto, accumulo, true);
    Scrivi(s, kAccumulo, l.zona, l.impianto, accumulo, true);
}

void CalcolaUscitaGenerazioneRaffrescamento(StatoCalcolo &s)
{
    const Legame l = LegameCorrente(s);
    // All six rows are those of the link. Only the need is in MJ, so it alone is divided by 3.6;
    // the others add up as they are.
    const Mensili q = LeggiLegame(s, l, kFabbisogno.ordine), e = LeggiLegame(s, l, kEmissione.ordine),
                  g = LeggiLegame(s, l, kRegolazione.ordine), da = LeggiLegame(s, l, kCanali.ordine),
                  dw = LeggiLegame(s, l, kRete.ordine), ds = LeggiLegame(s, l, kAccumulo.ordine);
    Mensili o{};
    for (int k = 0; k < MesiStagione(s); ++k)
        o[k] = ds[k] + (q[k] / 3.6 + e[k] + g[k] + da[k] + dw[k]);
    ScriviTreChiavi(s, kUscita, l, o);
}

void CalcolaTrattamentoAriaRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione)
{
    db::Table &p = s.TabImpianti;
    // All three flags are needed. When one is off no row is written, and the generation steps read
    // the air treatment as zero.
    if (!Vero(datiRfc, "RFC_UTA") || !Vero(p, "DIST_ARIA_PRESENTE") || !Vero(p, "RSC_UTA"))
        return;
    const Legame l = LegameCorrente(s);
    // A common generation takes a factor worked out for the whole plant, while generation zone by
    // zone reads it from the zone's record.
    const double fattore = l.unicaGenerazione()
        ? CalcolaVentilazioneImpianto(s.TabEdificioB, *s.TabDATI, l.impianto, s.PortataUTA)
        : Reale(datiRfc, "VENTILAZIONE_FCVE");
    // Evaluated from left to right in floating point. Putting `1200 / 1005` in parentheses would
    // make it an integer division with result 1. A flow of 1000 with factor 1 gives about 0.332.
    const double portataMassica = SommaPortataCondotte(s.pratica) * fattore * 1200 / 1005 / 3600;
    const GiorniMensili d = GiorniStagione(s, idStagione);
    const QuotaLegame quota = Quota(s, l);
    Mensili v{};
    for (int k = 0; k < MesiStagione(s); ++k)
        v[k] = CalcolaFabbisognoTrattamentoAria(&p, d[k], TemperaturaEsterna(s, k),
                                                s.TabDATI->field(QStringLiteral("PRESSIONE") + s.MesiC[k]).asDouble(),
                                                portataMassica)
            * quota(k);
    ScriviTreChiavi(s, kTrattamento, l, v);
}

void CalcolaCoefficienteGenerazioneRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione)
{
    const Legame l = LegameCorrente(s);
    const GiorniMensili d = GiorniStagione(s, idStagione);
    const QuotaLegame quota = Quota(s, l);
    // The chiller's load is the heat out of generation plus the air treatment, so both steps must
    // have run before this one.
    const Mensili o = LeggiLegame(s, l, kUscita.ordine), v = LeggiLegame(s, l, kTrattamento.ordine);
    const double ti = TemperaturaInterna(s, datiRfc);
    Mensili eta{};
    QStringList correzioniMancanti;
    for (int k = 0; k < MesiStagione(s); ++k) {
        if (Riferimento(s)) {
            // The reference efficiency replaces the part-load calculation, so neither load factor
            // nor EER corrections are looked at in that pass.
            eta[k] = 100 * EfficienzaRiferimentoDi(s, 2, 7, datiRfc, s.RiferimentoStandard);
            continue;
        }
        // The link's heat is set against the link's part of the power: a 100 kW chiller with a
        // share of 0.25 counts as 25 kW, otherwise the load factor would come out too low.
        const double potenza = Reale(datiRfc, "POTENZANOMINALE_RFC") * quota(k);
        const double fc = CalcolaFattoreCaricoRaffrescamento(d[k], s.MesiC[k], o[k], v[k], potenza);
        // Stored as a percentage, so an EER of 3.5 is written as 350 and readers divide by 100.
        // Missing corrections are gathered over the months and reported in one message after the
        // loop.
        eta[k] = 100 * CalcolaEERCaricoParziale(datiRfc, ti, TemperaturaEsterna(s, k), fc, &correzioniMancanti);
    }
    if (!correzioniMancanti.isEmpty())
        AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                              TestoCorrezioniEERMancanti(datiRfc, correzioniMancanti),
                              int(Intero(datiRfc, "IDUNICO")), QLatin1String(kCodiceErroreDatiMancanti));
    if (!Riferimento(s)) {
        bool mancanti = false;
        // A single zero among the four part-load EER values is enough for the message. The rows
        // are written all the same.
        for (int i = 1; i <= 4; ++i)
            mancanti |= datiRfc.field(QStringLiteral("EER%1_RFC").arg(i)).asDouble() == 0;
        if (mancanti)
            AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                                  QStringLiteral("Non sono stati indicati i coefficienti di prestazione EER alle varie "
                                                 "percentuali per l'impianto  [")
                                      + datiRfc.field(QStringLiteral("DESCRIZIONEBREVE")).asString() + QLatin1Char(']'),
                                  int(Intero(datiRfc, "IDUNICO")), QStringLiteral("09"));
    }
    // A coefficient cannot be added up, so all three rows are replaced and the months are not
    // totalled.
    Scrivi(s, kCoefficiente, l.zona, -1, eta, false, false);
    Scrivi(s, kCoefficiente, l.zona, l.impianto, eta, false, false);
    Scrivi(s, kCoefficiente, -2, l.impianto, eta, false, false);
}

void CalcolaAusiliariRaffrescamentoLink(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione)
{
    if (Riferimento(s))
        return;
    const Legame l = LegameCorrente(s);
    db::Table &p = s.TabImpianti, &legame = s.TabImpiantiPerZona;
    const GiorniMensili d = GiorniStagione(s, idStagione);
    const int n = MesiStagione(s);
    const Mensili q = LeggiLegame(s, l, kFabbisogno.ordine), o = LeggiLegame(s, l, kUscita.ordine);
    Mensili a{}, generazione{};
    // Both arrays belong to the state and the emission one is added to below, so without this
    // reset the previous link's energy would stay in it.
    s.QCauxEEl = Mensili{};
    s.FattoreCaricoAusC = Mensili{};

    if (Vero(p, "RFC_AUXEMISSIONE_113002"))
        for (int k = 0; k < n; ++k) {
            // Counted twice on purpose: in the link's total and in the emission part, which has
            // its own row.
            const double e = CalcolaEnergiaAusiliari(d[k], Vero(legame, "AUXEMISSIONESEMPREACCESA"),
                                                     Reale(legame, "ENERGIAEMISSIONE"), 1,
                                                     Reale(legame, "POTENZATERMICA_PRG"), q[k], 0, true);
            a[k] += e;
            s.QCauxEEl[k] += e;
        }
    if (l.unicaGenerazione() && Vero(p, "RFC_QLD_APPENDICEA")) {
        // The plant's pumps serve the heat of all its links: each link takes its share of them.
        const Mensili op = Leggi(s, kUscita.ordine, -2, l.impianto);
        const double terminali = SommaPotenzaTerminali(s.pratica, -1, l.impianto);
        for (int k = 0; k < n; ++k) {
            double pompe = CalcolaEnergiaAusiliari(d[k], true, Reale(p, "ENERGIAPOMPE"), Reale(p, "VELOCITAPOMPA"),
                                                   terminali, op[k] * 3.6, 0, true);
            // A link with 250 of the plant's 1000 kWh takes a quarter of the pump energy. The test
            // avoids dividing by a month without heat.
            if (op[k] > 0)
                pompe *= o[k] / op[k];
            a[k] += pompe;
        }
    }
    // Powers in W over the hours give kWh: 3.6 MJ each, like the terms above.
    for (int k = 0; k < n; ++k) {
        s.FattoreCaricoAusC[k] =
            CalcolaFattoreCaricoRaffrescamento(d[k], s.MesiC[k], 0, o[k], Reale(datiRfc, "POTENZANOMINALE_RFC"));
        a[k] += CalcolaAusiliariRaffrescamento(p, d[k], s.MesiC[k], s.FattoreCaricoAusC[k], 1) * 3.6;
        generazione[k] = CalcolaAusiliariGenerazioneRaffrescamento(p, d[k], s.FattoreCaricoAusC[k], 1) * 3.6;
        // 50 W over 30 days are 0.05 × 30 × 24 = 36 kWh, that is 129.6 MJ.
        s.QCauxEEl[k] += Reale(p, "W_AUX_EMISSIONE_RFC") / 1000 * d[k] * 24 * 3.6;
    }
    // Primary energy and electricity read only this total. The emission and generation rows are
    // breakdowns that no later step of the chain adds to it.
    Scrivi(s, kAusiliari, l.zona, -1, a, false);
    Scrivi(s, kAusiliariEmissione, l.zona, -1, s.QCauxEEl, false);
    Scrivi(s, kAusiliari, l.zona, l.impianto, a, true);
    Scrivi(s, kAusiliariEmissione, l.zona, l.impianto, s.QCauxEEl, true);
    Scrivi(s, kAusiliari, -2, l.impianto, a, true);
    Scrivi(s, kAusiliariEmissione, -2, l.impianto, s.QCauxEEl, true);
    // the part of the generation, which the certificate files report apart
    Scrivi(s, kAusiliariGenerazione, l.zona, -1, generazione, false);
    Scrivi(s, kAusiliariGenerazione, l.zona, l.impianto, generazione, true);
    Scrivi(s, kAusiliariGenerazione, -2, l.impianto, generazione, true);
}

namespace {

// Carrier 1 means electricity; every other value is treated as a fuel looked up by name.
bool Elettrico(db::Table &datiRfc) { return Intero(datiRfc, "VETTOREENERGETICO_RFC") == 1; }
QString Combustibile(db::Table &datiRfc) { return datiRfc.field(QStringLiteral("COMBUSTIBILERFC")).asString(); }

// The factor of the chiller's fuel; a fuel the archive lacks is listed (and read as fP,nren 1, fP,ren 0).
double FattoreCombustibile(StatoCalcolo &s, db::Table &datiRfc, bool nonRinnovabile)
{
    bool trovato = false;
    const double f = LeggiFattoreEnergiaPrimariaCombustibile(Combustibile(datiRfc), nonRinnovabile, &trovato);
    if (!trovato)
        AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                              QStringLiteral("Il combustibile \"%1\" del raffrescamento [%2] non è nell'archivio dei "
                                             "vettori energetici (COMBUSTIBILI): energia primaria calcolata con "
                                             "fP,nren 1 e fP,ren 0")
                                  .arg(Combustibile(datiRfc), datiRfc.field(QStringLiteral("DESCRIZIONEBREVE")).asString()),
                              int(Intero(datiRfc, "IDUNICO")), QLatin1String(kCodiceErroreDatiMancanti));
    return f;
}

} // namespace

void CalcolaEnergiaPrimariaNrenRaffrescamento(StatoCalcolo &s, db::Table &datiRfc)
{
    const Legame l = LegameCorrente(s);
    const Mensili o = LeggiLegame(s, l, kUscita.ordine), v = LeggiLegame(s, l, kTrattamento.ordine),
                  eta = LeggiLegame(s, l, kCoefficiente.ordine), a = LeggiLegame(s, l, kAusiliari.ordine);
    bool energia = false;  // a fuel is looked up only when it has energy to convert
    for (int k = 0; k < MesiStagione(s); ++k)
        energia = energia || o[k] + v[k] > 0;
    // The 1.0 has no effect on the result: it is chosen only when there is no heat to convert in
    // any month, and it spares an idle plant the message about an unknown fuel.
    const double f = Elettrico(datiRfc) ? s.FpEleNren : energia ? FattoreCombustibile(s, datiRfc, true) : 1.0;
    Mensili ep{};
    // Auxiliaries go in with the electricity factor whatever the chiller runs on. Their MJ become
    // kWh and the percentage becomes a ratio on the way.
    for (int k = 0; k < MesiStagione(s); ++k)
        ep[k] = CalcolaEnergiaPrimariaRaffrescamento(a[k] / 3.6, s.FpEleNren, o[k], v[k], eta[k] / 100, f);
    ScriviTreChiavi(s, kPrimariaNren, l, ep);
}

void CalcolaEnergiaPrimariaRenRaffrescamento(StatoCalcolo &s, db::Table &datiRfc)
{
    // Leaves no renewable row at all, unlike the electricity step, which writes zeros in the same
    // case.
    if (s.RiferimentoStandard)
        return;
    const Legame l = LegameCorrente(s);
    const Mensili nren = LeggiLegame(s, l, kPrimariaNren.ordine);
    Mensili ren{};
    if (Elettrico(datiRfc)) {
        // Goes back from non-renewable energy to electricity and then applies the renewable
        // factor: with factors 2 and 0.5, 200 kWh are 100 kWh of electricity and 50 kWh renewable.
        // Without a usable factor the row is zero.
        if (FattoreElettricoUtile(s))
            for (int k = 0; k < MesiStagione(s); ++k)
                ren[k] = nren[k] / s.FpEleNren * s.FpEleRen;
    } else if (std::any_of(nren.begin(), nren.begin() + MesiStagione(s), [](double e) { return e > 0; })) {
        // Looked up only when some month has energy, so an idle chiller lists no missing fuel. A
        // non-renewable factor of zero leaves the months at zero instead of dividing by it.
        const double fn = FattoreCombustibile(s, datiRfc, true);
        const double fr = FattoreCombustibile(s, datiRfc, false);
        for (int k = 0; k < MesiStagione(s) && fn > 0; ++k)
            ren[k] = fr * nren[k] / fn;
    }
    ScriviTreChiavi(s, kPrimariaRen, l, ren);
}

void CalcolaIngressoGenerazioneRaffrescamento(StatoCalcolo &s)
{
    const Legame l = LegameCorrente(s);
    const Mensili o = LeggiLegame(s, l, kUscita.ordine), v = LeggiLegame(s, l, kTrattamento.ordine),
                  eta = LeggiLegame(s, l, kCoefficiente.ordine);
    Mensili in{};
    // Heat over coefficient, without auxiliaries: 1050 kWh at 350 % need 300 kWh. A coefficient of
    // zero gives zero input rather than a division by zero.
    for (int k = 0; k < MesiStagione(s); ++k)
        in[k] = eta[k] > 0 ? (o[k] + v[k]) / (eta[k] / 100) : 0;
    ScriviTreChiavi(s, kIngresso, l, in);
}

void CalcolaElettricitaRaffrescamento(StatoCalcolo &s, db::Table &datiRfc)
{
    const Legame l = LegameCorrente(s);
    Mensili el{};
    if (!s.RiferimentoStandard) {
        const Mensili a = LeggiLegame(s, l, kAusiliari.ordine), nren = LeggiLegame(s, l, kPrimariaNren.ordine);
        if (!Elettrico(datiRfc)) {
            // A chiller on fuel draws only its auxiliaries' electricity (MJ in their row).
            for (int k = 0; k < MesiStagione(s); ++k)
                el[k] = a[k] > 0 ? a[k] / 3.6 : 0;
        } else if (FattoreElettricoUtile(s)) {
            // For an electric chiller the primary energy was formed with this same factor for both
            // chiller and auxiliaries, so one division gives back the electricity of the two
            // together.
            for (int k = 0; k < MesiStagione(s); ++k)
                el[k] = nren[k] > 0 ? nren[k] / s.FpEleNren : 0;
        }
    }
    ScriviTreChiavi(s, kElettricita, l, el);
}

namespace {

// The steps of a link in their order: up to the heat out of generation, then the rest. Each
// runs on its own, so that a step that cannot be computed leaves the others their part.
using PassoCatena = void (*)(StatoCalcolo &, db::Table &, qint64);
// Each step reads rows of the ones above it, so the order cannot be changed freely. The lambdas
// only bring the shorter signatures to the common one.
constexpr PassoCatena kPerdite[] = {
    [](StatoCalcolo &s, db::Table &d, qint64) { CalcolaPerditeEmissioneRaffrescamento(s, d); },
    [](StatoCalcolo &s, db::Table &d, qint64) { CalcolaPerditeRegolazioneRaffrescamento(s, d); },
    CalcolaPerditeCanaliRaffrescamento,
    CalcolaPerditeReteAccumuloRaffrescamento,
    [](StatoCalcolo &s, db::Table &, qint64) { CalcolaUscitaGenerazioneRaffrescamento(s); },
};
// The coefficient needs the air treatment; primary energy needs the coefficient and the
// auxiliaries; renewable energy and electricity are both derived from the non-renewable row.
constexpr PassoCatena kGenerazione[] = {
    CalcolaTrattamentoAriaRaffrescamento,
    CalcolaCoefficienteGenerazioneRaffrescamento,
    CalcolaAusiliariRaffrescamentoLink,
    [](StatoCalcolo &s, db::Table &d, qint64) { CalcolaEnergiaPrimariaNrenRaffrescamento(s, d); },
    [](StatoCalcolo &s, db::Table &d, qint64) { CalcolaEnergiaPrimariaRenRaffrescamento(s, d); },
    [](StatoCalcolo &s, db::Table &, qint64) { CalcolaIngressoGenerazioneRaffrescamento(s); },
    [](StatoCalcolo &s, db::Table &d, qint64) { CalcolaElettricitaRaffrescamento(s, d); },
};

// The array is taken by reference so that its length is known at compile time. The step is
// captured by reference too, so `esegui` must run it before returning and cannot store it for
// later.
template <size_t N>
void EseguiCatena(StatoCalcolo &s, const PassoCatena (&passi)[N], db::Table &datiRfc, qint64 idStagione,
                  const EseguiPassoCalcolo &esegui, qint64 idRecord)
{
    for (const PassoCatena passo : passi)
        esegui(idRecord, [&] { passo(s, datiRfc, idStagione); });
}

// Runs the step at once and ignores the key, so an exception from a step reaches the caller and
// the rest of the chain does not run.
void Diretto(qint64, const std::function<void()> &passo) { passo(); }

} // namespace

void CalcolaPerditeCatenaRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione)
{
    EseguiCatena(s, kPerdite, datiRfc, idStagione, Diretto, 0);
}

void CalcolaGenerazioneCatenaRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione)
{
    EseguiCatena(s, kGenerazione, datiRfc, idStagione, Diretto, 0);
}

void CalcolaRaffrescamentoImpianto(StatoCalcolo &s, const EseguiPassoCalcolo &esegui)
{
    const int tipo = int(Intero(s.TabImpianti, "TIPOGENERAZIONERFC"));
    // Only types above 1 are calculated here: 3 generates zone by zone, the others use the plant's
    // record.
    if (tipo <= 1)
        return;
    db::Table &legami = s.TabImpiantiPerZona;
    // More than a test: `locate` also moves `TabZone` to the link's zone, and the steps then read
    // that row. The flag is read only if the zone was found.
    const auto zonaDelLegame = [&] {
        return s.TabZone.locate(QStringLiteral("IDUNICO"), Intero(legami, "IDZONA")) && Vero(s.TabZone, "ZONACONRFC");
    };
    // All needs are written before any chain starts, because the shares divide by the plant's
    // total. The link's own `RFC` flag is checked only in the chain.
    for (legami.first(); !legami.eof(); legami.next())
        if (zonaDelLegame())
            esegui(Intero(legami, "IDZONA"), [&] { CalcolaFabbisognoRaffrescamentoLink(s); });

    DidascaliaProgresso(s, QStringLiteral("Calcolo Impianto raffrescamento"));
    const int passi = legami.recordCount();
    // The phase is a generic parameter because the two step arrays differ in length. Each call
    // goes through the links again from the first.
    const auto catena = [&](const auto &fase, bool avanza) {
        for (legami.first(); !legami.eof(); legami.next()) {
            // Advances before the tests below, so that skipped links count too and the number of
            // advances matches the record count. Only the first phase does this.
            if (avanza)
                AvanzaProgresso(s, passi, QStringLiteral("Zona temica"));
            if (!zonaDelLegame() || !Vero(legami, "RFC"))
                continue;
            const qint64 zona = Intero(legami, "IDZONA");
            if (tipo == 3) {
                // Generation zone by zone: the zone's own season and partial months.
                ScriviTemperatureEsterneDati(*s.TabDATI, s.TempEsterneDati, -1, -1);
                LeggiGiorniStagioneZona(s.GiorniC, QStringLiteral("RFC"), zona, s);
                // Comes after the zone's days are loaded, since it works from them. The outdoor
                // temperatures are written to DATI anew for each zone, so one zone's correction
                // does not carry over to the next.
                CorreggiTemperatureMesiParziali(*s.TabDATI, false, int(Intero(s.TabZone, "RFC_PRIMOMESE")), s.GiorniC,
                                                s.GiorniMeseC);
                // The zone's record supplies the cooling data and its key is the season. In the
                // other branch these are the plant's record and -2, while problems are still
                // listed under the zone.
                EseguiCatena(s, fase, s.TabZone, zona, esegui, zona);
            } else {
                LeggiGiorniStagioneZona(s.GiorniC, QStringLiteral("RFC"), -2, s);
                EseguiCatena(s, fase, s.TabImpianti, -2, esegui, zona);
            }
        }
    };
    // Keep these as two full passes over the links: joined into one, the first link would share
    // the pumps over a plant total that holds only its own heat.
    catena(kPerdite, true);
    catena(kGenerazione, false);
}
