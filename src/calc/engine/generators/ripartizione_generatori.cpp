/*
 * Splits the plant's monthly heating and hot-water needs among its generators, in table order and
 * by power, and stores the shares in TabPesiMese. RipartisciFabbisogniGeneratori drives it: it
 * splits the needs, works out the losses of the generators' own circuits from their shares, adds
 * these to the plant's rows and splits again until the count of generators reached settles. Shares
 * are keyed by the generator's 1-based position, so loops over the generators must keep the same
 * order. A split consumes the FabbisogniDaRipartire arrays, which afterwards hold what is left.
 * CediFabbisognoNonCopertoPdc then moves heat a heat pump could not give to a later generator.
 */
#include "calc/engine/generators/ripartizione_generatori.h"

#include "calc/engine/pass/filtro_temporaneo.h"
#include "calc/engine/generators/generatore_corrente.h"
#include "calc/engine/generators/fabbisogno_non_coperto.h"
#include "calc/engine/plants/distribuzione_impianto.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/hot_water/acs.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/routines/climate/temperature_medie.h"
#include "calc/routines/distribution_emission/tubazioni.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <QVariantList>

#include <map>
#include <numeric>
#include <span>
#include <vector>

namespace {

// The same rows serve as weights when generator quantities are shared among zones, so losses added
// to them change those weights too.
constexpr int kOrdineUscitaRsc = 18, kOrdineUscitaAcs = 22;

Mensili RigaImpianto(StatoCalcolo &s, int ordine, qint64 impianto)
{
    Mensili v{};
    LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, ordine, v, -2, false, false, impianto);
    return v;
}

// Step 1 of the split: the plant's needs at the generators.
void LeggiFabbisogniImpianto(StatoCalcolo &s, qint64 impianto, bool acsLocale, Mensili *uscitaRsc, Mensili *uscitaAcs)
{
    s.FabbisogniDaRipartireRsc = RigaImpianto(s, kOrdineUscitaRsc, impianto);
    // When hot water is produced zone by zone the plant has none to split, and zeros keep the
    // generators from taking any.
    s.FabbisogniDaRipartireAcs = acsLocale ? Mensili{} : RigaImpianto(s, kOrdineUscitaAcs, impianto);
    // A null pointer leaves the caller's copy alone; the repeated reads use this to keep the needs
    // as they were before the circuit losses.
    if (uscitaRsc)
        *uscitaRsc = s.FabbisogniDaRipartireRsc;
    if (uscitaAcs)
        *uscitaAcs = s.FabbisogniDaRipartireAcs;
}

// Whether the split left nothing a generator of the service could have taken.
bool Coperto(const StatoCalcolo &s, const UltimiGeneratori &ultimi)
{
    // A service that no generator provides is ignored, otherwise its need would count as uncovered
    // at any power. The tolerance keeps rounding residues from counting.
    for (int m = 0; m < 12; ++m)
        if ((ultimi.rsc > 0 && s.FabbisogniDaRipartireRsc[m] > kScopertoTrascurabileMJ)
            || (ultimi.acs > 0 && s.FabbisogniDaRipartireAcs[m] > kScopertoTrascurabileMJ))
            return false;
    return true;
}

int Ripartisci(StatoCalcolo &s, bool acsLocale)
{
    GiorniRidotti ridotti(s);
    // Copies, because a split subtracts from the shared arrays.
    const Mensili rsc = s.FabbisogniDaRipartireRsc, acs = s.FabbisogniDaRipartireAcs;
    const auto dividi = [&](double scala) {
        // Restores the full needs before each trial; without this a second trial would split only
        // what the first had left.
        s.FabbisogniDaRipartireRsc = rsc;
        s.FabbisogniDaRipartireAcs = acs;
        return RipartisciFabbisognoPerPotenza(s.pratica, s.MesiH, s.GiorniMeseH, s.GiorniH, s.FabbisogniDaRipartireRsc,
                                              s.FabbisogniDaRipartireAcs, *s.TabGeneratori, s.TabPesiMese, acsLocale,
                                              scala);
    };
    int raggiunti = dividi(1);
    // The real building keeps its shortage, which is later recorded as uncovered heat.
    if (s.SuffissoCampi.isEmpty())
        return raggiunti;
    // A reference building's generators cover its need whatever the real ones' power: where
    // these fall short, their powers grow together, in their own proportions, to the least that
    // covers it, so a smaller real generator never changes the reference building.
    const UltimiGeneratori ultimi = UltimiGeneratoriServizio(*s.TabGeneratori, acsLocale);
    if (!Coperto(s, ultimi)) {
        constexpr double kScalaMassima = 1e9;
        double basso = 1, alto = 2;
        // The comma expression runs the split for its effects and then judges it. Doubling goes on
        // until a scale covers the need: if 5 is required, 2 and 4 fail and 8 succeeds, leaving
        // the bracket 4 to 8.
        while (alto <= kScalaMassima && (dividi(alto), !Coperto(s, ultimi))) {
            basso = alto;
            alto *= 2;
        }
        if (alto <= kScalaMassima) {
            // Halves the bracket while `basso` fails and `alto` covers, until its width is a
            // billionth of `alto` or 48 steps have passed.
            for (int passo = 0; passo < 48 && alto - basso > 1e-9 * alto; ++passo) {
                const double medio = (basso + alto) / 2;
                dividi(medio);
                (Coperto(s, ultimi) ? alto : basso) = medio;
            }
            // The last trial may have been a failing midpoint, so the split is repeated at `alto`
            // to leave the table and the arrays in the covering state.
            raggiunti = dividi(alto);
        } else {
            // Goes back to the real powers, because the table still holds the shares of the last,
            // hugely scaled trial.
            raggiunti = dividi(1);  // a month without days of service: no power covers it
        }
    }
    // What no power covers goes to the last generator of the service.
    AffidaScopertoUltimoGeneratore(*s.TabGeneratori, s.TabPesiMese, acsLocale, s.FabbisogniDaRipartireRsc,
                                   s.FabbisogniDaRipartireAcs);
    return raggiunti;
}

// What the last split left: the plant's uncovered heat.
void RegistraScoperto(StatoCalcolo &s)
{
    // Assigns rather than adds, so it has to run before CediFabbisognoNonCopertoPdc, which adds to
    // these same fields.
    s.QResistenzaRsc = s.FabbisogniDaRipartireRsc;
    s.QResistenzaAcs = s.FabbisogniDaRipartireAcs;
    s.EnergiaResistenzaRsc = std::accumulate(s.QResistenzaRsc.begin(), s.QResistenzaRsc.end(), 0.0);
    s.EnergiaResistenzaAcs = std::accumulate(s.QResistenzaAcs.begin(), s.QResistenzaAcs.end(), 0.0);
}

// The rows of a code of the plant (the plant's own, −2, and its zones'), as they stood before
// the generators' circuits added anything.
using RigheOriginali = std::map<qint64, Mensili>;

// Only the rows of the code and plant are read, not every row of the table.
QString FiltroRighe(int ordine, qint64 impianto)
{
    return QStringLiteral("ORDINE=%1 AND IDIMPIANTO=%2").arg(ordine).arg(impianto);
}

RigheOriginali LeggiRigheOriginali(StatoCalcolo &s, int ordine, qint64 impianto)
{
    RigheOriginali righe;
    db::Table &h = *s.RisultatiH;
    // The filter is tied to this object's scope, so the whole walk below must stay within it.
    FiltroTemporaneo filtro(h, FiltroRighe(ordine, impianto));
    for (h.first(); !h.eof(); h.next()) {
        Mensili v{};
        for (int m = 0; m < 12; ++m)
            v[m] = h.field(ColonnaMese(m + 1, s.SuffissoCampi)).asDouble();
        // Keyed by the building id, -2 being the plant's row; AggiungiPerditeRighe finds each
        // starting value through it.
        righe[h.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger()] = v;
    }
    return righe;
}

// The circuits' losses on the plant's rows: the plant's row takes them whole, each zone's row in
// proportion to its part of the need. Written over the rows as they first stood, so a split
// that runs again does not add them twice.
void AggiungiPerditeRighe(StatoCalcolo &s, int ordine, qint64 impianto, const RigheOriginali &originali,
                          const Mensili &fabbisogno, const Mensili &perdite)
{
    db::Table &h = *s.RisultatiH;
    for (const db::Bookmark &riga : RigheFiltrate(h, FiltroRighe(ordine, impianto), [] { return true; })) {
        if (!h.gotoBookmark(riga))
            continue;
        const qint64 id = h.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger();
        // A row that was not there at the first reading has no starting value and is left
        // untouched.
        const auto o = originali.find(id);
        if (o == originali.end())
            continue;
        const Mensili &v = o->second;
        h.edit();
        double totale = 0;
        for (int m = 0; m < 12; ++m) {
            double nuovo = 0;
            // With a need of 1000 and losses of 50, a zone holding 400 goes to 400 + 50 * 400 /
            // 1000 = 420 and the plant to 1050. A month without need is written as 0, which also
            // avoids dividing by it.
            if (fabbisogno[m] > 0)
                nuovo = id == -2 ? v[m] + perdite[m] : v[m] + perdite[m] * v[m] / fabbisogno[m];
            h.field(ColonnaMese(m + 1, s.SuffissoCampi)).setDouble(nuovo);
            totale += nuovo;
        }
        // The total is rebuilt from the months just written, so the two cannot drift apart.
        h.field(ColonnaTotale(s.SuffissoCampi)).setDouble(totale);
        h.post();
    }
}

void ImpostaRendimentoDistribuzione(db::Table &generatori, double valore)
{
    generatori.edit();
    generatori.field(QStringLiteral("RENDIMENTODISTRIB")).setDouble(valore);
    generatori.post();
}

// The heating losses of the current generator's own circuit, and its rows.
Mensili PerditeCircuitoRsc(StatoCalcolo &s, qint64 impianto)
{
    Mensili perdite{};
    double sommaPerdite = 0, sommaFabbisogno = 0;
    for (int m = 0; m < 12; ++m)
        sommaFabbisogno += s.QHRichiesto[m];
    // A circuit of its own counts only for the real building; in a reference pass the generator
    // takes distribution efficiency 1 below.
    const bool proprio = s.TabGeneratori->field(QStringLiteral("DISTRIB_INERZ")).asBool() && s.SuffissoCampi.isEmpty();
    const int metodo = int(s.TabGeneratori->field(QStringLiteral("METODO_ETAD")).asInteger());
    const double eta = NumeroGeneratore(s, "RENDIMENTODISTRIB");
    // The count also sizes the spans taken over twelve-element arrays, so it must not exceed 12.
    const int mesi = std::clamp(s.NumMesiH, 0, 12);
    if (proprio && metodo == 1) {
        // Reported only when there is heat to distribute; an idle generator's circuit would lose
        // nothing that matters.
        if (sommaFabbisogno > 0)
            SegnalaDistribuzioneSenzaTubazioni(s, false, CircuitoDistribuzione::Generatore);
        // Has to come before the pipe losses, which take this mean outdoor temperature as input.
        s.TemperaturaEsternaMediaRsc = CalcolaTemperaturaMediaRiscaldamento(
            *s.TabDATI, std::span<const QString>(s.MesiH.data(), mesi), std::span<const int>(s.GiorniH.data(), mesi));
        CalcolaPerditeTubazioni(s.pratica, *s.TabTubazioni, *s.TabDATI, *s.TabGeneratori, s.QHRichiesto, s.GiorniH,
                                s.MesiH, perdite, s.TemperaturaEsternaMediaRsc, impianto, false, -1, false);
        for (int m = 0; m < mesi; ++m) {
            const double pompa = CalcolaEnergiaAusiliari(s.GiorniH[m], true, NumeroGeneratore(s, "ENERGIAPOMPE"),
                                                         NumeroGeneratore(s, "VELOCITAPOMPA"),
                                                         NumeroGeneratore(s, "POTENZANOMINALE"), s.QHRichiesto[m], 0,
                                                         false);
            // The pump's energy lowers the loss but never below zero: 50 less 8 is 42, while 5
            // less 8 becomes 0.
            perdite[m] = std::max(0.0, perdite[m] - pompa);
        }
    } else if (proprio && metodo == 2 && eta > 0) {
        // The loss follows from an efficiency given as output over input: at 0.9 a need of 900
        // requires 1000, so 100 is lost. The check on `eta` above keeps the division valid.
        for (int m = 0; m < mesi; ++m)
            perdite[m] = (1 - eta) / eta * s.QHRichiesto[m];
    }
    for (int m = 0; m < 12; ++m)
        sommaPerdite += perdite[m];
    // A circuit without losses gets no row for the distribution output.
    if (sommaPerdite > 0)
        ScriviRigaGeneratore(s, {"QH,d,out", "Fabbisogno di energia termica in uscita alla distribuzione", -3, 16, "MJ", false},
                             s.QHRichiesto, false, impianto);

    Mensili riga{};
    s.EtaDGeneratore = Mensili{};
    if (!proprio) {
        // Only season months get 1 and 100; the others stay 0 from the reset above.
        for (int m = 0; m < mesi; ++m) {
            s.EtaDGeneratore[m] = 1;
            riga[m] = 100;
        }
        ImpostaRendimentoDistribuzione(*s.TabGeneratori, 1);
    } else if (metodo == 2) {
        // RENDIMENTODISTRIB is not written in this branch, since `eta` was read from that very
        // field.
        for (int m = 0; m < 12; ++m) {
            s.EtaDGeneratore[m] = eta;
            riga[m] = 100 * eta;
        }
    } else {
        for (int m = 0; m < 12; ++m) {
            const double d = s.QHRichiesto[m] + perdite[m];
            // Derived back from the losses: 900 / (900 + 100) = 0.9, shown as 90. A month with
            // neither need nor losses counts as 1.
            s.EtaDGeneratore[m] = d > 0 ? s.QHRichiesto[m] / d : 1;
            riga[m] = 100 * s.EtaDGeneratore[m];
        }
        // The yearly value is the ratio of the sums, not the mean of the months, so months with
        // more heat weigh more.
        const double d = sommaPerdite + sommaFabbisogno;
        ImpostaRendimentoDistribuzione(*s.TabGeneratori, d > 0 ? sommaFabbisogno / d : 1);
    }
    ScriviRigaGeneratore(s, {"etaD", "Rendimento sottosistema di distribuzione", 17, 18, "%", false, true}, riga, false,
                         impianto);
    return perdite;
}

// The hot-water losses of the current generator's own circuit, and its row.
void PerditeCircuitoAcs(StatoCalcolo &s, qint64 impianto)
{
    // The result goes into the state and not into a return value; it is cleared so that a
    // generator without its own circuit contributes nothing.
    s.PerditeDistribGeneratoreAcs = Mensili{};
    if (s.TabGeneratori->field(QStringLiteral("DISTRIB_INERZ")).asBool() && s.SuffissoCampi.isEmpty()) {
        // The missing-pipes notice makes sense only when there is hot water to distribute and its
        // losses come from pipes.
        if (std::accumulate(s.QWRichiesto.begin(), s.QWRichiesto.end(), 0.0) > 0 && PerditeAcsDaTubazioni(*s.TabGeneratori))
            SegnalaDistribuzioneSenzaTubazioni(s, true, CircuitoDistribuzione::Generatore);
        GiorniRidotti ridotti(s);
        // Totals and recovered losses are required by the call but dropped here; only the part
        // stored in PerditeDistribGeneratoreAcs is used.
        Mensili totale{}, recuperate{};
        CalcolaPerditeDistribuzioneACS(s.pratica, s.QWRichiesto, *s.TabGeneratori, *s.TabDATI, *s.TabTubazioni, s.MesiH,
                                       s.GiorniMeseH, totale, recuperate, s.PerditeDistribGeneratoreAcs, s.GiorniH,
                                       impianto, false, 0, 0, -1, s.SuffissoCampi, false, s.SuffissoZona);
    }
    double somma = 0;
    for (double v : s.PerditeDistribGeneratoreAcs)
        somma += v;
    if (somma > 0) {
        const QString senzaSuffisso;
        ScriviRigaGeneratore(s, {"QW,d,out", "Fabbisogno di energia termica in uscita alla distribuzione per ACS", -4, 11,
                                 "MJ", false},
                             s.QWRichiesto, false, -1, &senzaSuffisso);
    }
}

} // namespace

// Appends without looking for an existing record of the same generator, month and service, so the
// caller must know there is none. `idGeneratore` is the position in the plant, not the database
// id, and `mese` runs from 1.
void AggiungiRigaPesiMese(db::Table &pesi, int idZona, int idGeneratore, int idServizio, int mese, double valore,
                          double fabbisogno)
{
    pesi.append();
    pesi.field(QStringLiteral("IDZONA")).setInteger(idZona);
    pesi.field(QStringLiteral("IDGENERATORE")).setInteger(idGeneratore);
    pesi.field(QStringLiteral("IDSERVIZIO")).setInteger(idServizio);
    pesi.field(QStringLiteral("MESE")).setInteger(mese);
    pesi.field(QStringLiteral("VALORE")).setDouble(valore);
    pesi.field(QStringLiteral("FABBRESIDUO")).setDouble(fabbisogno);
    pesi.post();
}

double LeggiFabbisognoPesiMese(db::Table &pesi, int idGeneratore, int mese, int idServizio)
{
    // No record means the split gave this generator nothing for the month. A successful search
    // also moves the table to that record.
    if (!pesi.locate(QStringLiteral("IDGENERATORE;MESE;IDSERVIZIO"), QVariantList{idGeneratore, mese, idServizio}))
        return 0;
    return pesi.field(QStringLiteral("FABBRESIDUO")).asDouble();
}

int RipartisciFabbisognoPerPotenza(Pratica &pratica, const NomiMesi &mesi, const GiorniMensili &giorniAcs,
                                   const GiorniMensili &giorniRsc, Mensili &fabbisognoRsc, Mensili &fabbisognoAcs,
                                   db::Table &generatori, db::Table &pesi, bool acsLocale, double scala)
{
    // The shares of an earlier split must go first: the records below are appended, and old ones
    // would otherwise be found in their place.
    pesi.close();
    pesi.database()->emptyTable(pesi.tableName());
    pesi.open();

    struct Generatore {
        qint64 id = 0;
        QString descrizione;
        double potenza = 0;
        int codice = 0;  // 1 heating, 2 hot water, 3 both, 0 neither
    };
    std::vector<Generatore> elenco;
    db::Table cogeneratori(generatori.database(), QStringLiteral("COGENERATORI"));  // opened for a cogenerator only
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        Generatore g;
        g.id = generatori.field(QStringLiteral("IDUNICO")).asInteger();
        g.descrizione = generatori.field(QStringLiteral("DESCRIZIONE")).asString();
        const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString().trimmed().toUpper();
        if (tipo == QLatin1String(tipo_generatore::kCogeneratore)) {
            // A cogenerator's power is the heat of its units, kept on the generator.
            if (!cogeneratori.active())
                cogeneratori.open();
            cogeneratori.setFilter(QStringLiteral("IDGENERATORE = %1").arg(g.id));
            cogeneratori.setFiltered(true);
            for (cogeneratori.first(); !cogeneratori.eof(); cogeneratori.next())
                g.potenza += cogeneratori.field(QStringLiteral("P_TH_OUT_NOM")).asDouble();
            // The summed power is stored on the generator so that later readers of
            // POTENZANOMINALE, such as the circuit losses, see the same figure.
            generatori.edit();
            generatori.field(QStringLiteral("POTENZANOMINALE")).setDouble(g.potenza);
            generatori.post();
        } else {
            g.potenza = generatori.field(QStringLiteral("POTENZANOMINALE")).asDouble();
        }
        // Only kinds that are expected to have a power are reported; the three exempted ones just
        // pass their turn in the split.
        if (g.potenza == 0 && tipo != QLatin1String(tipo_generatore::kSolareTermico)
            && tipo != QLatin1String(tipo_generatore::kFotovoltaico) && tipo != QLatin1String(tipo_generatore::kAssente))
            AggiungiErroreCalcolo(pratica.DBISAMTableERRORI,
                                  QStringLiteral("Non è stata specificata la Potenza nominale per il generatore [%1]")
                                      .arg(g.descrizione),
                                  int(g.id), QStringLiteral("01"));
        const bool rsc = generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool();
        // With hot water produced by zone, a generator for both services counts as heating only,
        // that is code 1 and not 3.
        const bool acs = generatori.field(QStringLiteral("SERVIZIO_ACS")).asBool() && !acsLocale;
        g.codice = (rsc ? 1 : 0) + (acs ? 2 : 0);
        elenco.push_back(g);
    }

    const int n = int(elenco.size());
    int k = 1;
    bool ancora = true;
    // Stops after the first generator that leaves no need in any month; the later ones get no
    // records at all.
    while (ancora && k <= n) {
        const Generatore &g = elenco[k - 1];
        const double potenza = g.potenza * scala;
        // A generator without power is passed over, and `ancora` stays true so that the next one
        // gets its turn.
        if (potenza > 0) {
            ancora = false;
            const bool rsc = g.codice == 1 || g.codice == 3, acs = g.codice == 2 || g.codice == 3;
            for (int m = 0; m < 12; ++m) {
                // Only the services this generator provides enter its load; the other service's
                // need stays in the array for those after it.
                const double sH = rsc ? fabbisognoRsc[m] : 0, sW = acs ? fabbisognoAcs[m] : 0, S = sH + sW;
                double kh = fabbisognoRsc[m] > 0 ? 1 : 0, kw = fabbisognoAcs[m] > 0 ? 1 : 0;
                if (S > 0) {
                    // A heating-only generator works on the heating days; one that makes hot
                    // water, alone or with heating, uses the other day count.
                    const int giorni = g.codice == 1 ? giorniRsc[m] : giorniAcs[m];
                    if (giorni <= 0) {
                        // Without days the month's power cannot be known: the need goes on.
                        AggiungiErroreCalcolo(pratica.DBISAMTableERRORI,
                                              QStringLiteral("Il generatore [%1] ha un fabbisogno nel mese %2 ma nessun "
                                                             "giorno di funzionamento: il fabbisogno del mese non è "
                                                             "stato ripartito")
                                                  .arg(g.descrizione, mesi[m]),
                                              int(g.id), QStringLiteral("13"));
                    } else {
                        const double ore = 24.0 * giorni;
                        const double fc = S / ore / (3.6 * potenza);
                        // The most heat the generator can give in the month, 3.6 MJ per kWh: 10 kW
                        // over 30 days is 720 * 10 * 3.6 = 25920 MJ. `fc` is the need over this
                        // limit.
                        const double e = ore * potenza * 3.6;
                        // At full load the generator gives `e` and the rest goes on: a need of
                        // 30000 against 25920 leaves 4080. A factor of exactly 1 also takes this
                        // path, so the next generator is visited too.
                        if (fc >= 1) {
                            if (g.codice == 1) {
                                fabbisognoRsc[m] -= e * kh;
                                AggiungiRigaPesiMese(pesi, 1, k, 1, m + 1, kh, e);
                            } else if (g.codice == 2) {
                                fabbisognoAcs[m] -= e * kw;
                                AggiungiRigaPesiMese(pesi, 1, k, 2, m + 1, kw, e);
                            } else {
                                // The power is divided in proportion to the two needs: 30000 of
                                // heating and 10000 of hot water share 25920 as 19440 and 6480.
                                kh *= sH / S;
                                kw *= sW / S;
                                fabbisognoRsc[m] -= e * kh;
                                AggiungiRigaPesiMese(pesi, 1, k, 1, m + 1, kh, e * sH / S);
                                fabbisognoAcs[m] -= e * kw;
                                AggiungiRigaPesiMese(pesi, 1, k, 2, m + 1, kw, e * sW / S);
                            }
                            ancora = true;
                        } else {
                            // Below full load the generator takes the whole need. One that serves
                            // both services gets a record for each, even where one of the needs is
                            // 0.
                            if (rsc) {
                                AggiungiRigaPesiMese(pesi, 1, k, 1, m + 1, kh, sH);
                                fabbisognoRsc[m] = 0;
                            }
                            if (acs) {
                                AggiungiRigaPesiMese(pesi, 1, k, 2, m + 1, kw, sW);
                                fabbisognoAcs[m] = 0;
                            }
                        }
                    }
                }
                // Also true for a service this generator does not provide, so the search goes on
                // to one that does.
                if (fabbisognoRsc[m] > 0 || fabbisognoAcs[m] > 0)
                    ancora = true;
            }
        }
        ++k;
    }
    // `k` has already moved past the last generator visited: stopping at the second of three
    // leaves 3 and returns 2. Generators without power count as visited, and an empty plant
    // returns 0.
    return k - 1;
}

void RipartisciFabbisogniGeneratori(StatoCalcolo &s)
{
    const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
    const bool acsLocale = s.TabImpianti.field(QStringLiteral("ACS_LOCALEPERZONA")).asBool();

    // 1 and 2: the needs and the first split.
    Mensili uscitaRsc{};
    // The needs before losses are kept in `uscitaRsc` and QWgnOut, because they are the divisors
    // when the losses are spread over the zones.
    LeggiFabbisogniImpianto(s, impianto, acsLocale, &uscitaRsc, &s.Zona.QWgnOut);
    s.GeneratoriRaggiunti = Ripartisci(s, acsLocale);

    // 4: the generators' own circuits, and the split again until the generators reached stay
    // the same (bounded, should two counts take turns).
    const RigheOriginali righeRsc = LeggiRigheOriginali(s, kOrdineUscitaRsc, impianto);
    const RigheOriginali righeAcs = acsLocale ? RigheOriginali{} : LeggiRigheOriginali(s, kOrdineUscitaAcs, impianto);
    const int generatori = s.TabGeneratori->recordCount();
    s.RipetiRipartizione = true;
    // The flag set above guarantees one round. With three generators `giro` runs from 0 to 8 at
    // most, so there are no more than nine rounds.
    for (int giro = 0; s.RipetiRipartizione && giro <= 2 * generatori + 2; ++giro) {
        Mensili perditeRsc{};
        s.PerditeDistribGeneratoriAcs = Mensili{};
        s.IndiceGeneratore = 1;
        // The index advances together with the table, since the shares are looked up by position.
        for (s.TabGeneratori->first(); !s.TabGeneratori->eof(); s.TabGeneratori->next(), ++s.IndiceGeneratore) {
            for (int m = 0; m < 12; ++m) {
                s.QHRichiesto[m] = LeggiFabbisognoPesiMese(s.TabPesiMese, s.IndiceGeneratore, m + 1, 1);
                s.QWRichiesto[m] = LeggiFabbisognoPesiMese(s.TabPesiMese, s.IndiceGeneratore, m + 1, 2);
            }
            // Both losses restart at zero, otherwise a generator that does not serve one of the
            // services would add the previous one's losses again.
            Mensili perdite{};
            s.PerditeDistribGeneratoreAcs = Mensili{};
            if (ServeRiscaldamento(s))
                perdite = PerditeCircuitoRsc(s, impianto);
            if (ServeAcs(s))
                PerditeCircuitoAcs(s, impianto);
            for (int m = 0; m < 12; ++m) {
                perditeRsc[m] += perdite[m];
                s.PerditeDistribGeneratoriAcs[m] += s.PerditeDistribGeneratoreAcs[m];
            }
        }
        // The losses now raise the plant's output rows, so the following read returns needs that
        // include them.
        AggiungiPerditeRighe(s, kOrdineUscitaRsc, impianto, righeRsc, uscitaRsc, perditeRsc);
        if (!acsLocale)
            AggiungiPerditeRighe(s, kOrdineUscitaAcs, impianto, righeAcs, s.Zona.QWgnOut, s.PerditeDistribGeneratoriAcs);

        // Null pointers here: the stored needs must stay those without losses, or the next round
        // would divide by enlarged ones.
        LeggiFabbisogniImpianto(s, impianto, acsLocale, nullptr, nullptr);
        const int raggiunti = Ripartisci(s, acsLocale);
        // The losses depend on which generators have a share, so a changed count calls for another
        // round with the new shares.
        s.RipetiRipartizione = raggiunti != s.GeneratoriRaggiunti;
        s.GeneratoriRaggiunti = raggiunti;
    }
    // 3, after the circuits: what no generator covers, their losses included.
    RegistraScoperto(s);
}

namespace {

// Whether the plant's generator at `indice` (1-based, in the plant's order) serves the service.
bool ServeServizio(db::Table &generatori, qint64 impianto, int servizio, int indice)
{
    // A table object of its own, so the walk does not move the caller's current generator.
    db::Table t(generatori.database(), generatori.tableName());
    t.setFilter(QStringLiteral("IDIMPIANTO=%1").arg(impianto));
    t.setFiltered(true);
    t.open();
    int k = 1;
    for (t.first(); !t.eof() && k < indice; t.next())
        ++k;
    // Reaching the end before position `indice` means there is no such generator, and the answer
    // is false.
    return !t.eof() && k == indice
        && t.field(servizio == 1 ? QStringLiteral("SERVIZIO_RSC") : QStringLiteral("SERVIZIO_ACS")).asBool();
}

} // namespace

// Returns how many positions ahead the next generator of the service stands. If none follows, it
// returns the number of generators after this one, so "no, yes" and "no, no" both give 2, and the
// caller has to check whether the one found serves.
int ContaGeneratoriSuccessivi(db::Table &generatori, qint64 impianto, int servizio, qint64 generatore)
{
    db::Table t(generatori.database(), generatori.tableName());
    t.setFilter(QStringLiteral("IDIMPIANTO=%1").arg(impianto));
    t.setFiltered(true);
    t.open();
    // An id that is not in this plant gives 0, the same as for the plant's last generator.
    if (!t.locate(QStringLiteral("IDUNICO"), generatore))
        return 0;
    const QString campo = servizio == 1 ? QStringLiteral("SERVIZIO_RSC") : QStringLiteral("SERVIZIO_ACS");
    int dopo = 0;
    while (t.next()) {
        ++dopo;
        if (t.field(campo).asBool())
            return dopo;
    }
    return dopo;
}

void CediFabbisognoNonCopertoPdc(StatoCalcolo &s)
{
    // A reference building's heat pump gives its whole share at the reference efficiency: none
    // is left to hand over.
    if (!s.SuffissoCampi.isEmpty() || !ETipo(s, tipo_generatore::kPompaCalore))
        return;
    const qint64 impianto = ImpiantoCorrente(s);
    const qint64 chiave = ChiaveGeneratore(s);
    for (int servizio : {1, 2}) {
        // The next generator of the service takes the heat on top of its own share; without one
        // the heat is the plant's uncovered heat.
        const int dopo = ContaGeneratoriSuccessivi(*s.TabGeneratori, impianto, servizio, chiave);
        // Needed because a positive distance alone does not prove that the generator found there
        // serves the service.
        const bool serve = dopo > 0 && ServeServizio(*s.TabGeneratori, impianto, servizio, s.IndiceGeneratore + dopo);
        // The position under which the receiving generator's share is stored in TabPesiMese.
        const int t = s.IndiceGeneratore + dopo;
        for (int m = 0; m < 12; ++m) {
            const double u = servizio == 1 ? s.QHNonCopertoPdc[m] : s.QWNonCopertoPdc[m];
            // Months with nothing uncovered are skipped, so no empty record is created for them.
            if (!(u > 0))
                continue;
            if (!serve) {
                (servizio == 1 ? s.QResistenzaRsc : s.QResistenzaAcs)[m] += u;
                (servizio == 1 ? s.EnergiaResistenzaRsc : s.EnergiaResistenzaAcs) += u;
            } else if (s.TabPesiMese.locate(QStringLiteral("IDGENERATORE;MESE;IDSERVIZIO"),
                                            QVariantList{t, m + 1, servizio})) {
                // The heat is added to the share the receiving generator already has, so this must
                // happen before that generator reads its share.
                s.TabPesiMese.edit();
                s.TabPesiMese.field(QStringLiteral("FABBRESIDUO"))
                    .setDouble(s.TabPesiMese.field(QStringLiteral("FABBRESIDUO")).asDouble() + u);
                s.TabPesiMese.post();
            } else {
                // The split gave that generator nothing in this month, so a record is created with
                // weight 0 and the handed-over heat as its whole share.
                AggiungiRigaPesiMese(s.TabPesiMese, 1, t, servizio, m + 1, 0, u);
            }
        }
    }
}
