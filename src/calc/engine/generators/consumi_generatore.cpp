/*
 * Derives a generator's closing figures from its monthly rows: the split of a cogenerator's input,
 * its net electricity, the fuel and grid consumption, and the renewable heat of a heat pump. The
 * functions mostly communicate through stored rows, so those for input, auxiliaries and primary
 * energy must be written before they are called. Net cogenerated electricity must likewise be
 * stored before its primary energy factor is computed. Consumption and renewable figures end up in
 * fields of the current generator's record.
 */
#include "calc/engine/generators/consumi_generatore.h"

#include "calc/engine/generators/generatore_corrente.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/generation/spf_pompa_calore.h"
#include "project/document/pratica.h"

namespace {

using namespace tipo_generatore;

constexpr int kIngressoRsc = 27, kIngressoAcs = 28, kProduzioneElettrica = 252;

Mensili Riga(StatoCalcolo &s, int ordine)
{
    Mensili v{};
    LeggiRigaGeneratore(s, ordine, v);
    return v;
}

double Totale(StatoCalcolo &s, int ordine)
{
    // The months are needed only to satisfy the reader, whose return value is the row's total.
    Mensili v{};
    return LeggiRigaGeneratore(s, ordine, v);
}

// The heat taken from the environment for one service: the delivered heat less what the
// machine's input brings, month by month.
double CaloreAmbiente(Mensili &calore, const Mensili &richiesto, const Mensili &nonCoperto, const Mensili &eta, int mesi)
{
    calore = Mensili{};
    double totale = 0;
    for (int m = 0; m < mesi; ++m) {
        // Efficiency is in percent: at 300 %, 100 MJ delivered contain 33.3 MJ of input and 66.7
        // MJ from the environment. Months without a positive efficiency, and those after the first
        // `mesi`, give zero.
        if (eta[m] > 0)
            calore[m] = (richiesto[m] - nonCoperto[m]) * (1 - 1 / (eta[m] / 100));
        totale += calore[m];
    }
    return totale;
}

} // namespace

void RipartisciIngressoCogeneratore(StatoCalcolo &s)
{
    const Mensili h = Riga(s, kIngressoRsc), w = Riga(s, kIngressoAcs);
    // A reference to the zone's shared row buffer: its former content is lost, and on return it
    // holds the thermal part.
    Mensili &b = s.Zona.BufferRiga;
    for (int m = 0; m < 12; ++m)
        b[m] = s.QuotaCogElettrica * (h[m] + w[m]);
    ScriviRigaGeneratore(s, {"Qc,gin,el", "Energia in ingresso al cogeneratore allocata per uso elettrico", 253, 51, "MJ",
                             false},
                         b);
    for (int m = 0; m < 12; ++m)
        b[m] = s.QuotaCogTermica * (h[m] + w[m]);
    ScriviRigaGeneratore(s, {"Qc,gin,th", "Energia in ingresso al cogeneratore allocata per uso termico", 254, 52, "MJ",
                             false},
                         b);
}

void ScriviProduzioneElettricaCogeneratore(StatoCalcolo &s)
{
    for (int m = 0; m < 12; ++m)
        s.QcgElOut[m] -= s.Zona.QHauxEl[m] + s.Zona.QWauxEl[m];
    ScriviRigaGeneratore(s, {"Qcg,el,out", "Produzione di energia elettrica da cogeneratore", kProduzioneElettrica, 50,
                             "MJ", false},
                         s.QcgElOut);
}

double CalcolaFattoreEpCogeneratore(StatoCalcolo &s)
{
    const double ingresso = Totale(s, kIngressoRsc) + Totale(s, kIngressoAcs);
    const double prodotta = Totale(s, kProduzioneElettrica);
    // Without net production there is no ratio to form and the factor falls back to 1; the negated
    // test also catches a value that is not a number.
    if (!(prodotta > 0))
        return 1;
    // With a factor of 1, 1000 MJ of input, an electric share of 0.4 and 320 MJ produced, the
    // result is 400 / 320 = 1.25.
    return NumeroGeneratore(s, "FC_EPNR") * ingresso * s.QuotaCogElettrica / prodotta;
}

void AggiornaConsumiGeneratore(StatoCalcolo &s)
{
    // Stays zero when the fuel is not found in the archive; the first branch below is then
    // skipped, and its division with it.
    double pci = 0;
    QString unita;
    const QString combustibile = s.TabGeneratori->field(QStringLiteral("COMBUSTIBILE")).asString();
    db::Table &combustibili = s.pratica.DBISAMTableCOMBUSTIBILI;
    if (combustibili.active() && !combustibili.isEmpty()
        && combustibili.locate(QStringLiteral("DESCRIZIONE"), combustibile, {.caseInsensitive = true})) {
        unita = combustibili.field(QStringLiteral("UNITAMISURA")).asString();
        // District heating counts its consumption directly as energy, so its divisor is 1 whatever
        // the archive says.
        pci = combustibile.toUpper() == QLatin1String(kTeleriscaldamento)
                  ? 1
                  : combustibili.field(QStringLiteral("PCI")).asDouble();
    }
    const double epH = Totale(s, 21), epW = Totale(s, 24), auxH = Totale(s, 20), auxW = Totale(s, 23);
    const double inH = Totale(s, kIngressoRsc), inW = Totale(s, kIngressoAcs);
    const bool rsc = ServeRiscaldamento(s), acs = ServeAcs(s);
    const bool teleriscaldamento =
        s.TabGeneratori->field(QStringLiteral("TIPOGENERATORE")).asString() == QLatin1String(kTeleriscaldamento);

    double combH = 0, reteH = 0, combW = 0, reteW = 0;
    if (pci > 0 && !teleriscaldamento) {
        // Fuel from its primary energy, as the readers of these fields expect.
        if (rsc) {
            // The auxiliaries' primary energy is removed first, since it belongs to the grid. With
            // 1000 MJ, 20 MJ of auxiliaries at factor 2 and a heating value of 48, 960 / 48 = 20
            // units of fuel remain.
            combH = (epH - auxH * s.FpEleNren) / pci;
            // Grid electricity is stored in kWh, while the rows are in MJ.
            reteH = auxH / 3.6;
        }
        if (acs) {
            combW = (epW - auxW * s.FpEleNren) / pci;
            reteW = auxW / 3.6;
        }
    } else if (ETipo(s, kTeleriscaldamento)) {
        if (rsc) {
            // The energy entering the generator is itself the consumption, with no conversion
            // through primary energy.
            combH = inH;
            reteH = auxH / 3.6;
        }
        if (acs) {
            combW = inW;
            reteW = auxW / 3.6;
        }
    }
    db::Table &g = *s.TabGeneratori;
    // All the fields are written even when zero, so figures from an earlier calculation do not
    // survive for a service no longer present.
    g.edit();
    g.field(QStringLiteral("FABBCOMBUSTIBILE")).setDouble(combH);
    g.field(QStringLiteral("FABBENERGIARETE")).setDouble(reteH);
    g.field(QStringLiteral("FABBCOMBUSTIBILEACQUA")).setDouble(combW);
    g.field(QStringLiteral("FABBENERGIARETEACQUA")).setDouble(reteW);
    // Summer and winter parts of the same quantity: the hot-water input energy.
    g.field(QStringLiteral("QWSUMMER")).setDouble(acs ? s.QWFuoriStagione : 0);
    // The winter part is what remains of the year: 500 MJ in all with 120 out of season leave 380.
    g.field(QStringLiteral("QWWINTER")).setDouble(acs ? inW - s.QWFuoriStagione : 0);
    g.field(QStringLiteral("QRISCALDAMENTO")).setDouble(rsc ? epH : 0);
    g.field(QStringLiteral("UM_COMBUSTIBILE")).setString(unita);
    g.post();
}

void CalcolaQuotaRinnovabilePompaCalore(StatoCalcolo &s)
{
    // Leaves the record and the rows untouched for the standard reference calculation and for
    // other generator types.
    if (s.RiferimentoStandard || !ETipo(s, kPompaCalore))
        return;
    s.SpfMinimo = CalcolaSPFMinimoRinnovabile(s.pratica, s.TabGeneratori->field(QStringLiteral("COMBUSTIBILE")).asString());
    const int mesi = std::clamp(s.NumMesiH, 0, 12);
    // Heat delivered over the energy the machine absorbed, both in the same unit whatever its
    // carrier (MJ here: the ratio is that of kWh).
    double caloreH = 0, caloreW = 0, assorbitaH = 0, assorbitaW = 0;
    for (int m = 0; m < 12; ++m) {
        // Heat for heating counts only in the season's months, hot water in all twelve. The heat
        // the pump could not cover is taken off, because it did not come from the machine.
        if (m < mesi)
            caloreH += s.QHRichiesto[m] - s.QHNonCopertoPdc[m];
        caloreW += s.QWRichiesto[m] - s.QWNonCopertoPdc[m];
        assorbitaH += s.EnergiaIngressoPdcRsc[m];
        assorbitaW += s.EnergiaIngressoPdcAcs[m];
    }
    s.SpfPdcValore = CalcolaRapportoSPF(caloreH, caloreW, assorbitaH, assorbitaW);
    // The seasonal factor is a single number, repeated in each month to fit the monthly row.
    s.SpfPdc.fill(s.SpfPdcValore);
    ScriviRigaRisultatiMensili(*s.RisultatiH, -10 * ChiaveGeneratore(s), -512, s.NumMesiH, QStringLiteral("SPF,PdC"),
                               QStringLiteral("Seasonal Perfomance Factor,Pompa di Calore"), QStringLiteral("-"),
                               s.MesiH, s.SpfPdc, 0, true, false, -1, s.SuffissoCampi, false, ImpiantoCorrente(s), false);

    db::Table &g = *s.TabGeneratori;
    // The factor has to exceed the minimum: one equal to it, or not a number, yields no renewable
    // heat. Both fields are then reset, so values from an earlier run do not remain.
    if (!(s.SpfPdcValore > s.SpfMinimo)) {
        g.edit();
        g.field(QStringLiteral("FABBENERGIALOCALE")).setDouble(0);
        g.field(QStringLiteral("FABBENERGIALOCALEACQUA")).setDouble(0);
        g.post();
        return;
    }
    if (ServeRiscaldamento(s)) {
        s.EHpdcResTotale = CaloreAmbiente(s.EHpdcRes, s.QHRichiesto, s.QHNonCopertoPdc, s.EtaGnMese, mesi);
        ScriviRigaGeneratore(s, {"E,H,pdc,res", "Energia termica estratta da PdC per riscaldamento", 282, 28}, s.EHpdcRes);
        // The heat taken from the environment counts unit for unit as renewable primary energy, so
        // the same months fill both rows.
        ScriviRigaGeneratore(s, {"Ep,H,ren", "Energia primaria rinnovabile per riscaldamento", 280, 29}, s.EHpdcRes, true);
        g.edit();
        // Stored in kWh: 360 MJ become 100.
        g.field(QStringLiteral("FABBENERGIALOCALE")).setDouble(s.EHpdcResTotale / 3.6);
        g.post();
    }
    if (ServeAcs(s)) {
        // Hot water covers the whole year, hence 12 instead of the season's months, and it has its
        // own monthly efficiencies.
        s.EWpdcResTotale = CaloreAmbiente(s.EWpdcRes, s.QWRichiesto, s.QWNonCopertoPdc, s.EtaGnMeseAcs, 12);
        ScriviRigaGeneratore(s, {"E,W,pdc,res", "Energia termica estratta PdC per ACS", 283, 39}, s.EWpdcRes);
        ScriviRigaGeneratore(s, {"Ep,W,ren", "Energia primaria rinnovabile per ACS", 281, 40}, s.EWpdcRes, true);
        g.edit();
        g.field(QStringLiteral("FABBENERGIALOCALEACQUA")).setDouble(s.EWpdcResTotale / 3.6);
        g.post();
    }
}
