/*
 * Works on the plant's monthly result rows: a step reads the rows it needs, computes monthly
 * values and writes them back for later steps. Data therefore travels mainly through the rows, and
 * order matters: losses, storage and coil heat must be written before the generation sum reads
 * them, and that sum before the auxiliaries. `s.PortataUTA` goes from the coil to the fans, and
 * `s.QHldImpianto` and `s.QHauxDrvdImpianto` from the distribution to the sharing among zones. The
 * two sharing steps come last and split the plant's totals by monthly shares. Writes that
 * accumulate add to what the zone links already left, so a step must not run twice on the same
 * rows.
 */
#include "calc/engine/plants/distribuzione_impianto.h"

#include "calc/engine/generators/generatore_corrente.h"
#include "calc/engine/results/riferimento_edificio.h"
#include "calc/engine/results/righe_riscaldamento.h"
#include "calc/engine/plants/servizi_impianto.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/ventilation/coefficienti_ventilazione.h"
#include "calc/routines/ventilation/condotte_aria.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "calc/routines/ventilation/perdite_condotte_aria.h"
#include "calc/routines/climate/temperature_medie.h"
#include "calc/routines/distribution_emission/tubazioni.h"
#include "calc/routines/ventilation/unita_trattamento_aria.h"
#include "calc/routines/ventilation/ventilazione_impianto.h"
#include "common/calculation_progress.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <QLocale>
#include <QVariantList>
#include <span>

namespace {

// These readers take the row under the table's cursor, so moving the cursor between two calls
// changes whose data they return.
qint64 Chiave(db::Table &t, const char *nome = "IDUNICO") { return t.field(QLatin1String(nome)).asInteger(); }
double Numero(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }
int Intero(db::Table &t, const char *nome) { return int(t.field(QLatin1String(nome)).asInteger()); }
bool Vero(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asBool(); }

// The coil and the fan steps share this test, so they run for the same plants and the air flow
// found by the first is there for the second.
bool ConUTA(db::Table &p) { return Vero(p, "RSC_UTA") && Vero(p, "DIST_ARIA_PRESENTE"); }
// All-air plants take their losses from the ducts when no other method is chosen, and recover no
// pump heat under method 1.
bool TuttaAria(db::Table &p) { return Vero(p, "DIST_ARIA_PRESENTE") && Intero(p, "TIPOAERAULICA") == 1; }

// The row of the plant on `s.TabImpianti`.
Mensili RigaImpianto(StatoCalcolo &s, int ordine) { return LeggiRigaRiscaldamento(s, ordine, -2, Chiave(s.TabImpianti)); }
// The zone key -2 marks the plant's own row. With `accumula` the values add to those on the row;
// without it they replace them.
void ScriviImpianto(StatoCalcolo &s, const RigaRiscaldamento &r, const Mensili &v, bool accumula)
{
    ScriviRigaRiscaldamento(s, -2, Chiave(s.TabImpianti), r, v, accumula);
}

// Used mainly to turn electricity into primary energy, one factor for the whole year.
Mensili Scala(const Mensili &v, double fattore)
{
    Mensili r{};
    for (int k = 0; k < 12; ++k)
        r[k] = v[k] * fattore;
    return r;
}

// Month-by-month product: `quota` holds the share of one zone, which may differ from month to
// month.
Mensili Prodotto(const Mensili &v, const Mensili &quota)
{
    Mensili r{};
    for (int k = 0; k < 12; ++k)
        r[k] = v[k] * quota[k];
    return r;
}

// Months and TOTALE of the pass set to 0 on the row, when it exists.
void AzzeraRiga(StatoCalcolo &s, qint64 edificio, int ordine, qint64 impianto)
{
    // Only the columns of the current pass are cleared, the suffix being part of their names; the
    // results of other passes on the same row stay. A missing row is not created.
    db::Table &h = *s.RisultatiH;
    if (!h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{edificio, ordine, impianto}))
        return;
    h.edit();
    for (int k = 1; k <= 12; ++k)
        h.field(QStringLiteral("MESE%1").arg(k) + s.SuffissoCampi).setDouble(0);
    h.field(QStringLiteral("TOTALE") + s.SuffissoCampi).setDouble(0);
    h.post();
}

// A call with `passi` 0 opens the job and sets the step counter back to 1, so it must come before
// the calls made inside the loop. Without a bar, or with the bar hidden, nothing happens.
void Progresso(StatoCalcolo &s, const QString &didascalia, int passi)
{
    ProgressoCalcolo *p = ProgressBarCondivisa();
    if (!p || !s.pratica.lProgressBarVisibile)
        return;
    if (passi == 0) {
        s.PassoProgresso = 1;
        p->impostaLavoro(didascalia);
    } else {
        p->AggiornacxLabelSTEP(s.PassoProgresso, passi, didascalia);
    }
}

// The analytical heating of a plant that distributes heat, unless its placeholder generator
// takes the reference's efficiencies.
void SegnalaRiscaldamentoSenzaTubazioni(StatoCalcolo &s)
{
    if (s.ImpiantoAssente)
        return;
    // The months are summed because one month with heat is enough to make missing pipes matter; a
    // plant that distributes nothing gets no message.
    double distribuita = 0;
    for (const double v : RigaImpianto(s, righe_h::QHdOut.ordine))
        distribuita += v;
    if (distribuita > 0)
        SegnalaDistribuzioneSenzaTubazioni(s, false);
}

} // namespace

void SegnalaDistribuzioneSenzaTubazioni(StatoCalcolo &s, bool acs, CircuitoDistribuzione circuito)
{
    const qint64 impianto = Chiave(s.TabImpianti);
    // The Italian preposition is part of the word, since the same text follows "distribuzione",
    // "tubazioni" and "perdite" in the messages.
    const QString servizio = acs ? QStringLiteral("dell'ACS") : QStringLiteral("del riscaldamento");
    if (circuito == CircuitoDistribuzione::Impianto) {
        if (ImpiantoConTubazioni(*s.TabTubazioni, impianto, acs))
            return;
        AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                              QStringLiteral("L'impianto [%1] calcola la distribuzione %2 con il metodo analitico "
                                             "(UNI/TS 11300-2, Appendice A) ma non ha tubazioni %2: le perdite di "
                                             "distribuzione %2 sono nulle")
                                  .arg(s.TabImpianti.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), servizio),
                              int(impianto), QStringLiteral("02"));
        // The plant's case ends here, so the generator table is consulted only for a generator's
        // own circuit.
        return;
    }
    // The placeholder's page offers no distribution method to change.
    if (ETipo(s, tipo_generatore::kAssente) || CircuitoConTubazioni(*s.TabTubazioni, *s.TabGeneratori, impianto, acs))
        return;
    // A generator's hot-water circuit loses what its pipes lose whatever method it names: the
    // pipes are its only remedy.
    const QString rimedio = acs ? QStringLiteral("inserire le tubazioni")
                                : QStringLiteral("scegliere i Prospetti 21 o inserire le tubazioni");
    ErroreGeneratore(s,
                     QStringLiteral("Il circuito di distribuzione del generatore [%1] calcola le perdite %2 con il "
                                    "metodo analitico (Appendice A) senza tubazioni: sarebbero nulle; %3")
                         .arg(DescrizioneGeneratore(s), servizio, rimedio),
                     "03");
}

// Finds the plant's own monthly losses by METODO_ETAD: 1 from the pipes, 2 from an efficiency, any
// other value from the air ducts if the plant is all-air. When no branch applies the losses stay
// zero, and the rows are written all the same.
void CalcolaDistribuzioneImpianto(StatoCalcolo &s)
{
    // These are references into the state: RipartisciImpiantoZone later reads the same two arrays
    // to share only the plant's part, which can no longer be told apart once added to the rows.
    Mensili &perdite = s.QHldImpianto, &recuperata = s.QHauxDrvdImpianto;
    // Cleared before the early return, so that a pass with a suffix shares zeros and not the
    // losses left by an earlier pass or plant.
    perdite = recuperata = Mensili{};
    if (!s.SuffissoCampi.isEmpty())
        return;
    db::Table &p = s.TabImpianti;
    const qint64 impianto = Chiave(p);
    const int metodo = Intero(p, "METODO_ETAD");
    const int n = MesiRiscaldamento(s);
    if (UtilizzazioneRiferimento(s)) {
        // the placeholder's utilisation efficiency of the reference holds the distribution's losses
    } else if (metodo == 1) {
        SegnalaRiscaldamentoSenzaTubazioni(s);
        // The mean temperature must be ready before the pipe losses, which take it as an argument.
        // The spans stop at `n`, so only the months of the heating season count.
        s.TempMediaEsterna = CalcolaTemperaturaMediaRiscaldamento(*s.TabDATI,
                                                                  std::span<const QString>(s.MesiH.data(), size_t(n)),
                                                                  std::span<const int>(s.GiorniH.data(), size_t(n)));
        CalcolaPerditeTubazioni(s.pratica, *s.TabTubazioni, *s.TabDATI, p, RigaImpianto(s, righe_h::QHdOut.ordine),
                                s.GiorniH, s.MesiH, perdite, s.TempMediaEsterna, impianto, false, -1, false);
        if (!TuttaAria(p)) {
            // The pumps' heat that goes into the water: recovered apart from the losses, which
            // stay what the pipes lose.
            const Mensili uscita = RigaImpianto(s, righe_h::QHgnOut.ordine);
            const double terminali = SommaPotenzaTerminali(s.pratica, -1, impianto);
            for (int k = 0; k < n; ++k) {
                const double pompe = CalcolaEnergiaAusiliari(s.GiorniH[k], true, Numero(p, "ENERGIAPOMPE"),
                                                             Numero(p, "VELOCITAPOMPA"), terminali, uscita[k], 0,
                                                             false);
                // The second argument is the heat the circuit takes in, output plus losses, which
                // bounds what the pumps can give back to the water.
                recuperata[k] = RecuperoAusiliari(pompe, uscita[k] + perdite[k]);
            }
        }
    } else if (metodo == 2) {
        // The efficiency is a fraction, 0.9 for 90 %; only the message multiplies it by 100.
        const double eta = Numero(p, "RENDIMENTODISTRIB");
        if (eta > 0) {
            // At this point the row holds the sum accumulated by the zone links;
            // CalcolaGenerazioneImpianto replaces it later with the plant's full figure.
            const Mensili uscita = RigaImpianto(s, righe_h::QHgnOut.ordine);
            // The loss is what must be added to the output for the efficiency to hold: with 0.9
            // and an output of 900 it is 0.1 / 0.9 * 900 = 100, and 900 is 90 % of 1000.
            for (int k = 0; k < n; ++k)
                perdite[k] = (1 - eta) / eta * uscita[k];
        } else {
            // a negative value is said as typed, not as the 0 it cannot stand for
            AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                                  eta < 0 ? QStringLiteral("Il rendimento di distribuzione vale %1 %: un rendimento negativo "
                                                           "non è ammesso")
                                                .arg(QLocale(QLocale::Italian).toString(100 * eta, 'f', 2))
                                          : QStringLiteral("E' stato impostato a \"0\" il rendimento di distribuzione"),
                                  int(impianto), QStringLiteral("02"));
        }
    } else if (TuttaAria(p)) {
        // Filled by the call below but not used further here; what this branch needs is the
        // returned factor.
        double portata = 0;
        const double fattore = CalcolaVentilazioneImpianto(s.TabEdificioB, *s.TabDATI, impianto, portata);
        QString categoria;
        // The category of the first zone sets the ventilation time fraction for the ducts of the
        // whole plant.
        LeggiCategoriaPrimaZona(s.pratica.cArchivioPath, categoria);
        CalcolaPerditeCondotteImpianto(s.pratica, impianto, s.MesiH, s.GiorniH, perdite, s.TabCondotteAria, fattore,
                                       LeggiFrazioneTempoVentilazione(categoria));
        for (double &v : perdite)
            v *= 3.6 / 1000;  // Wh to MJ
    }
    s.Zona.QHld = perdite;
    // Added, not replaced: the zones' own losses and recovered heat are already on these plant
    // rows, put there by CalcolaPerditeDistribuzioneZona.
    ScriviImpianto(s, righe_h::QHld, perdite, true);
    ScriviImpianto(s, righe_h::QHauxDrvd, recuperata, true);
}

// Heat the coil must give to bring the air from its inlet temperature to the supply temperature,
// month by month. Plants without an air-handling unit leave their row untouched.
void CalcolaBatteriaUTA(StatoCalcolo &s)
{
    db::Table &p = s.TabImpianti;
    if (!ConUTA(p))
        return;
    const qint64 impianto = Chiave(p);
    // Reset and then filled by reference; the value stays in the state for CalcolaVentilatoriUTA,
    // so this step has to run first.
    s.PortataUTA = 0;
    CalcolaVentilazioneImpianto(s.TabEdificioB, *s.TabDATI, impianto, s.PortataUTA);
    Mensili mandata{}, ingresso{};
    CalcolaTemperatureCondotteAria(s.pratica, -1, true, mandata, s.MesiH, false, -1, impianto);
    // The inlet temperature has three sources: a fixed 20 for all-air plants, the duct calculation
    // with the recovery unit's efficiency when there is one, otherwise the outdoor temperature of
    // each month.
    if (Intero(p, "TIPOAERAULICA") == 1)
        ingresso.fill(20);
    else if (Vero(p, "RSC_UTA_CONRECUPERO"))
        CalcolaTemperatureCondotteAria(s.pratica, -1, false, ingresso, s.MesiH, true,
                                       Numero(p, "RSC_UTA_ETA_EFF_RECUPERATORE"), impianto);
    else
        for (int k = 0; k < 12; ++k)
            ingresso[k] = s.TabDATI->field(QStringLiteral("GLASER_TEMPEXT_") + s.MesiH[k]).asDouble();
    // A scratch row shared by several steps: its content is good only until the next step that
    // borrows it, hence the write to the result row at the end.
    Mensili &batteria = s.Zona.BufferRiga;
    batteria = Mensili{};
    // A month of 30 days counts 24 * 30 = 720 hours. A negative need becomes zero, so one month
    // cannot offset another, and 3.6 brings the result to the MJ of the rows.
    for (int k = 0; k < MesiRiscaldamento(s); ++k)
        batteria[k] = std::max(0.0, CalcolaFabbisognoBatteriaUTA(24 * s.GiorniH[k], s.PortataUTA, ingresso[k],
                                                                 mandata[k], 1, 1)
                                        * 3.6);
    ScriviImpianto(s, righe_h::QHbatt, batteria, false);
}

// Electricity of the unit's fans and its primary energy. It relies on the air flow that
// CalcolaBatteriaUTA left in `s.PortataUTA`.
void CalcolaVentilatoriUTA(StatoCalcolo &s)
{
    db::Table &p = s.TabImpianti;
    if (!ConUTA(p))
        return;
    Mensili &ventilatori = s.Zona.QVel;
    CalcolaEnergiaVentilatoriUTA(p, true, s.RiferimentoStandard, s.SuffissoCampi, ventilatori, s.PortataUTA,
                                 s.GiorniMeseH);
    ScriviImpianto(s, righe_h::QVel, ventilatori, false);
    // The three primary rows come from the same electricity: with factors of 2 and 0.5, a month of
    // 100 gives 200 non-renewable, 50 renewable and 250 in total.
    ScriviImpianto(s, righe_h::EpVnren, Scala(ventilatori, s.FpEleNren), false);
    ScriviImpianto(s, righe_h::EpVren, Scala(ventilatori, s.FpEleRen), false);
    ScriviImpianto(s, righe_h::EpVtot, Scala(ventilatori, s.FpEleNren + s.FpEleRen), false);
}

// Splits the loss of a single tank between heating and hot water. It must precede
// CalcolaGenerazioneImpianto, which adds only the heating part left on QHla.
void RipartisciAccumuloCombinato(StatoCalcolo &s)
{
    if (!Vero(s.TabImpianti, "ACCUMULATORECOMBINATO"))
        return;
    const Mensili uscita = RigaImpianto(s, righe_h::QHdOut.ordine), acs = RigaImpianto(s, righe_h::QWnd.ordine);
    // On entry QHla carries the loss of the whole tank and on exit just the heating share, so a
    // second run would split that share again.
    Mensili riscaldamento = RigaImpianto(s, righe_h::QHla.ordine), acqua = RigaImpianto(s, righe_h::QWla.ordine);
    // A pass with a suffix carries no tank losses: both rows are written as zero.
    if (!s.SuffissoCampi.isEmpty()) {
        riscaldamento = acqua = Mensili{};
    } else {
        // One tank for both services: its losses go by the share of each service's heat.
        for (int k = 0; k < 12; ++k) {
            // With 300 of heating, 100 of hot water and a tank loss of 60, hot water takes 60 *
            // 100 / 400 = 15 and heating keeps 45. The two parts add up to the original loss.
            const double somma = uscita[k] + acs[k];
            if (somma > 0)
                acqua[k] = riscaldamento[k] * acs[k] / somma;
            riscaldamento[k] -= acqua[k];
        }
    }
    ScriviImpianto(s, righe_h::QHla, riscaldamento, false);
    ScriviImpianto(s, righe_h::QWla, acqua, false);
}

// Heat asked of the generators: storage losses, distribution losses and distributed heat, less the
// heat recovered from the pumps, plus a water coil's need. For example 10 + 50 + 400 - 5 + 20 =
// 475.
void CalcolaGenerazioneImpianto(StatoCalcolo &s)
{
    const Mensili accumulo = RigaImpianto(s, righe_h::QHla.ordine), perdite = RigaImpianto(s, righe_h::QHld.ordine);
    const Mensili uscita = RigaImpianto(s, righe_h::QHdOut.ordine), batteria = RigaImpianto(s, righe_h::QHbatt.ordine);
    const Mensili recuperata = RigaImpianto(s, righe_h::QHauxDrvd.ordine);
    // Only type 1 draws its heat from the generators; the electric coil, type 2, enters as
    // electricity in CalcolaAusiliariImpianto.
    const bool adAcqua = Intero(s.TabImpianti, "RSC_UTA_TIPOBATTERIA") == 1;
    Mensili generazione{};
    for (int k = 0; k < MesiRiscaldamento(s); ++k)
        generazione[k] = accumulo[k] + perdite[k] + uscita[k] - recuperata[k] + (adAcqua ? batteria[k] : 0);
    // Replaces the sum left by the links. The loss rows read above already include the zones'
    // part, so accumulating here would count that heat twice.
    ScriviImpianto(s, righe_h::QHgnOut, generazione, false);
    ScriviImpianto(s, righe_h::BackupImpianto, generazione, false);
}

// Electricity of the plant's pumps and of an electric coil. It reads the generation row, so it
// must follow CalcolaGenerazioneImpianto.
void CalcolaAusiliariImpianto(StatoCalcolo &s)
{
    db::Table &p = s.TabImpianti;
    const Mensili batteria = RigaImpianto(s, righe_h::QHbatt.ordine);
    const Mensili generazione = RigaImpianto(s, righe_h::QHgnOut.ordine);
    const int tipoBatteria = Intero(p, "RSC_UTA_TIPOBATTERIA");
    // An electric coil turns its heat into electricity one to one; a water coil's heat is
    // part of what the generators give, not of the pumps' circuit.
    Mensili &coil = s.Zona.BufferRiga;
    coil = tipoBatteria == 2 ? batteria : Mensili{};
    // A copy, so that the pumps added below do not change the coil's own values in the scratch
    // row.
    Mensili ausiliari = coil;
    // With a suffix the pumps are left out and only an electric coil's consumption remains.
    if (s.SuffissoCampi.isEmpty()) {
        const double terminali = SommaPotenzaTerminali(s.pratica, -1, Chiave(p));
        for (int k = 0; k < MesiRiscaldamento(s); ++k) {
            // Takes out the water coil's heat that CalcolaGenerazioneImpianto added: with 475
            // generated and a coil of 20, the pumps are reckoned on 455.
            const double circuito = generazione[k] - (tipoBatteria == 1 ? batteria[k] : 0);
            ausiliari[k] += CalcolaEnergiaAusiliari(s.GiorniH[k], true, Numero(p, "ENERGIAPOMPE"),
                                                    Numero(p, "VELOCITAPOMPA"), terminali, circuito, 0, true);
        }
    }
    ScriviImpianto(s, righe_h::QHauxElImpianto, ausiliari, false);
    // Added to the zones' auxiliaries already on the plant's electricity need.
    if (!s.RiferimentoStandard)
        ScriviImpianto(s, righe_h::QHel, ausiliari, true);
    ScriviImpianto(s, righe_h::EpHnren, Scala(ausiliari, s.FpEleNren), true);
    // The renewable part is written here only without local production and outside the standard
    // reference; the non-renewable part has no such condition.
    if (!s.ProduzioneLocale && !s.RiferimentoStandard)
        ScriviImpianto(s, righe_h::EpHren, Scala(ausiliari, s.FpEleRen), true);
}

// Shares the plant's monthly totals among its links, heating by each zone's distributed heat and
// hot water by each zone's need. The totals are read once before the loop, which writes only rows
// keyed by a zone.
void RipartisciImpiantoZone(StatoCalcolo &s)
{
    const qint64 impianto = Chiave(s.TabImpianti);
    const Mensili uscita = RigaImpianto(s, righe_h::QHdOut.ordine), generazione = RigaImpianto(s, righe_h::QHgnOut.ordine);
    const Mensili batteria = RigaImpianto(s, righe_h::QHbatt.ordine), ausiliari = RigaImpianto(s, righe_h::QHauxEl.ordine);
    const Mensili acs = RigaImpianto(s, righe_h::QWnd.ordine);
    const Mensili perditeAcs = RigaImpianto(s, righe_h::QWld.ordine), generazioneAcs = RigaImpianto(s, righe_h::QWgnOut.ordine);
    const Mensili ausiliariAcs = RigaImpianto(s, righe_h::QWauxEl.ordine), elettricaAcs = RigaImpianto(s, righe_h::QWel.ordine);
    // The zones' own distribution losses and recovered heat are on their rows already: only the
    // plant's are shared.
    const Mensili perdite = s.QHldImpianto, recuperata = s.QHauxDrvdImpianto;
    db::Table &legami = s.TabImpiantiPerZona;
    Progresso(s, QStringLiteral("Calcolo Distribuzione (Riscaldamento)"), 0);
    const int passi = legami.recordCount();
    for (legami.first(); !legami.eof(); legami.next()) {
        Progresso(s, QStringLiteral("Zona termica"), passi);
        const qint64 zona = Chiave(legami, "IDZONA");
        const Mensili uscitaZona = LeggiRigaRiscaldamento(s, righe_h::QHdOut.ordine, zona, impianto);
        // Hot water is read from the zone's total row, not from its row in this plant, so the ACS
        // flag of the link decides whether this plant serves it.
        const Mensili acsZona = LeggiRigaRiscaldamento(s, righe_h::QWnd.ordine, zona, -1);
        const bool conAcs = Vero(legami, "ACS");
        Mensili sH{}, sW{};
        for (int k = 0; k < 12; ++k) {
            // A zone that takes 300 of 1200 has a share of 0.25 and receives 20 of a plant loss of
            // 80. In a month without heat the share is zero, which avoids a division by zero.
            sH[k] = uscita[k] > 0 ? uscitaZona[k] / uscita[k] : 0;
            sW[k] = conAcs && acs[k] > 0 ? acsZona[k] / acs[k] : 0;
        }
        // CalcolaUscitaGenerazione has already put the link's own generation on the row of the
        // zone in the plant. It is cleared because the writes below accumulate and the shared
        // figure includes it. The zone's total row is not cleared, since other plants of the zone
        // may have added to it.
        for (const RigaRiscaldamento *r : {&righe_h::QHgnOut, &righe_h::BackupZona, &righe_h::QWgnOut, &righe_h::BackupAcsZona})
            AzzeraRiga(s, zona, r->ordine, impianto);

        // For quantities needed both for the zone as a whole, key -1, and for the zone within this
        // plant.
        const auto zonaEImpianto = [&](const RigaRiscaldamento &r, const Mensili &v) {
            ScriviRigaRiscaldamento(s, zona, -1, r, v, true);
            ScriviRigaRiscaldamento(s, zona, impianto, r, v, true);
        };
        // For quantities that this sharing keeps only on the zone's total row.
        const auto soloZona = [&](const RigaRiscaldamento &r, const Mensili &v) {
            ScriviRigaRiscaldamento(s, zona, -1, r, v, true);
        };
        soloZona(righe_h::QHld, Prodotto(perdite, sH));
        soloZona(righe_h::QHauxDrvd, Prodotto(recuperata, sH));
        zonaEImpianto(righe_h::QHgnOut, Prodotto(generazione, sH));
        zonaEImpianto(righe_h::BackupZona, Prodotto(generazione, sH));
        soloZona(righe_h::QHbatt, Prodotto(batteria, sH));
        zonaEImpianto(righe_h::QHauxEl, Prodotto(ausiliari, sH));
        // Only the plant's own auxiliaries: the zones' are on their rows already.
        if (!s.RiferimentoStandard)
            zonaEImpianto(righe_h::QHel, Prodotto(ausiliari, sH));
        soloZona(righe_h::EpHnren, Prodotto(Scala(ausiliari, s.FpEleNren), sH));
        if (!s.ProduzioneLocale && !s.RiferimentoStandard)
            soloZona(righe_h::EpHren, Prodotto(Scala(ausiliari, s.FpEleRen), sH));
        // From here on the hot water share applies: without the ACS flag it is zero, and the link
        // adds nothing.
        soloZona(righe_h::QWld, Prodotto(perditeAcs, sW));
        zonaEImpianto(righe_h::QWgnOut, Prodotto(generazioneAcs, sW));
        zonaEImpianto(righe_h::BackupAcsZona, Prodotto(generazioneAcs, sW));
        soloZona(righe_h::QWauxEl, Prodotto(ausiliariAcs, sW));
        if (!s.RiferimentoStandard)
            zonaEImpianto(righe_h::QWel, Prodotto(elettricaAcs, sW));
        soloZona(righe_h::EpWnren, Prodotto(Scala(ausiliariAcs, s.FpEleNren), sW));
        if (!s.ProduzioneLocale)
            soloZona(righe_h::EpWren, Prodotto(Scala(ausiliariAcs, s.FpEleRen), sW));
    }
}

// Shares the fans' electricity and primary energy among the mechanically ventilated zones by their
// weight. It takes two rounds, because a share needs the sum over all the links first.
void RipartisciVentilazioneZone(StatoCalcolo &s)
{
    // QVel must stay first: the final write takes index 0 for the row of the zone in the plant.
    static constexpr const RigaRiscaldamento *kRighe[] = {&righe_h::QVel, &righe_h::EpVnren, &righe_h::EpVren,
                                                         &righe_h::EpVtot};
    Mensili impianto[4];
    for (int i = 0; i < 4; ++i)
        impianto[i] = RigaImpianto(s, kRighe[i]->ordine);
    const qint64 idImpianto = Chiave(s.TabImpianti);
    struct Peso {
        qint64 zona;
        Mensili valori;
    };
    std::vector<Peso> pesi;
    Mensili somma{};
    db::Table &legami = s.TabImpiantiPerZona;
    for (legami.first(); !legami.eof(); legami.next()) {
        const qint64 zona = Chiave(legami, "IDZONA");
        // This moves the cursor of `s.TabZone`, and the fields below are those of the zone found.
        // A link whose zone does not exist gets no share.
        if (!s.TabZone.locate(QStringLiteral("IDUNICO"), zona))
            continue;
        const QString tipo = s.TabZone.field(QStringLiteral("TIPOVENTILAZIONE")).asString();
        Peso p{zona, {}};
        // Types 2 and 3 have a weight for each month, type 4 a single coefficient used all year.
        if (tipo == QLatin1String("2") || tipo == QLatin1String("3"))
            for (int k = 0; k < 12; ++k)
                p.valori[k] = s.TabZone.field(QStringLiteral("VENT_MEC_ZONA_") + s.MesiH[k]).asDouble();
        else if (tipo == QLatin1String("4"))
            p.valori.fill(Numero(s.TabZone, "VENTILAZIONE_COEFFICIENTE"));
        else
            continue;  // natural ventilation: no fans of the plant
        for (int k = 0; k < 12; ++k)
            somma[k] += p.valori[k];
        pesi.push_back(p);
    }
    for (const Peso &p : pesi) {
        Mensili quota{};
        // Weights of 100 and 300 give shares of 0.25 and 0.75, so fans using 80 become 20 and 60.
        // A month whose weights sum to zero is not shared.
        for (int k = 0; k < 12; ++k)
            quota[k] = somma[k] > 0 ? p.valori[k] / somma[k] : 0;
        for (int i = 0; i < 4; ++i)
            ScriviRigaRiscaldamento(s, p.zona, -1, *kRighe[i], Prodotto(impianto[i], quota), true);
        ScriviRigaRiscaldamento(s, p.zona, idImpianto, righe_h::QVel, Prodotto(impianto[0], quota), true);
    }
}
