/*
 * Takes the heat of a plant's solar collectors off the need of its zones, collector by collector,
 * then works out what was used. For each collector the zones' remaining need is summed, the solar
 * routine turns it into monthly producibility, and the zone rows are lowered in proportion, so a
 * later collector sees only what earlier ones left. The used heat is then the difference between
 * the backup rows and the lowered ones, and feeds the renewable primary energy. Arrays in the pass
 * state and the shared row buffer carry values between the steps, so their order matters.
 */
#include "calc/engine/plants/solare_termico_impianto.h"

#include "calc/engine/pass/accesso_righe.h"
#include "calc/engine/pass/irradiazione_passaggio.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/solar_pv/solare_termico.h"
#include "calc/routines/climate/temperature_medie.h"
#include "common/calculation_progress.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <cmath>
#include <vector>

namespace {

qint64 Intero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asInteger(); }

// Copies the zone ids once, so that later loops don't depend on the cursor of the links. No filter
// is applied here: the links must already be confined to the plant.
std::vector<qint64> ZoneImpianto(StatoCalcolo &s)
{
    std::vector<qint64> zone;
    db::Table &links = s.TabImpiantiPerZona;
    for (links.first(); !links.eof(); links.next())
        zone.push_back(Intero(links, "IDZONA"));
    return zone;
}

// Fixes what the rows of this calculation have in common: MJ, the months of the heating results
// and the current field suffix. Rows that several collectors or zones share pass accumula as true;
// a collector's own rows pass false.
void Riga(StatoCalcolo &s, qint64 edificio, qint64 impianto, int ordine, int indice, const QString &simbolo,
          const char *descrizione, const Mensili &valori, bool accumula)
{
    ScriviRigaRisultatiMensili(*s.RisultatiH, edificio, ordine, s.NumMesiH, simbolo, QString::fromUtf8(descrizione),
                               QStringLiteral("MJ"), s.MesiH, valori, 0, false, true, indice, s.SuffissoCampi, false,
                               impianto, accumula);
}

// Edits and posts the current generator in one go, leaving the cursor where the caller's loop has
// it.
void ImpostaCampo(db::Table &g, const char *campo, double valore)
{
    g.edit();
    g.field(QLatin1String(campo)).setDouble(valore);
    g.post();
}

// The second argument limits the sum to the first months of the array, and the bound of 12
// protects the array if a larger count is passed.
double Somma(const Mensili &v, int mesi = 12)
{
    double s = 0;
    for (int m = 0; m < mesi && m < 12; ++m)
        s += v[m];
    return s;
}

// One service of the collectors: its rows and the arrays of the pass state it uses.
struct Servizio {
    int ordineUscita, indiceUscita;          // 18 or 22: heat at the generation output
    const char *descrizioneUscita;
    // Pointers to members of the state, so the same functions serve heating and hot water by
    // choosing which arrays they read.
    Mensili StatoCalcolo::*fabbisogno, StatoCalcolo::*producibilita;
};

constexpr Servizio kRiscaldamento{18, 22, "Fabbisogno di energia termica in uscita alla generazione",
                                  &StatoCalcolo::FabbisognoZoneSolareRsc, &StatoCalcolo::QHsolMax};
constexpr Servizio kAcs{22, 34, "Fabbisogno energia termica in uscita alla generazione per ACS",
                        &StatoCalcolo::FabbisognoZoneSolareAcs, &StatoCalcolo::QWsolMax};

// The zones' heat at the generation output of the service, summed month by month.
Mensili FabbisognoZone(StatoCalcolo &s, const Servizio &sv, const std::vector<qint64> &zone, qint64 impianto)
{
    Mensili somma{};
    for (qint64 z : zone)
        if (TrovaRigaRisultati(*s.RisultatiH, z, sv.ordineUscita, impianto)) {
            // Finding the row places the table on it, so the months must be read before the next
            // search. A zone without the row adds nothing.
            const Mensili v = MesiRigaCorrente(*s.RisultatiH, s.SuffissoCampi);
            for (int m = 0; m < 12; ++m)
                somma[m] += v[m];
        }
    return somma;
}

// The collector's heat taken off each zone in proportion to its need; the plant's row becomes
// the sum of what the zones keep.
void RiduciFabbisogni(StatoCalcolo &s, const Servizio &sv, const std::vector<qint64> &zone, qint64 impianto)
{
    db::Table &r = *s.RisultatiH;
    // The plant's row is emptied first because the loop below adds the zones back into it; without
    // this the heat would be counted on top of the old value.
    if (TrovaRigaRisultati(r, -2, sv.ordineUscita, impianto)) {
        r.edit();
        ImpostaMesiRigaCorrente(r, s.SuffissoCampi, Mensili{});
        r.field(QStringLiteral("TOTALE") + s.SuffissoCampi).setDouble(0);
        r.post();
    }
    // The need must be the sum taken before any zone row is lowered; it stays fixed through the
    // loop, so the shares don't depend on the order of the zones.
    const Mensili &F = s.*sv.fabbisogno, &Q = s.*sv.producibilita;
    for (qint64 z : zone) {
        if (!TrovaRigaRisultati(r, z, sv.ordineUscita, impianto))
            continue;
        Mensili v = MesiRigaCorrente(r, s.SuffissoCampi);
        // Zones needing 300 and 100 make a need of 400; with 200 from the collector each loses
        // half and keeps 150 and 50. A collector giving more than the need stops at zero, and a
        // month without need is written as zero, which also avoids the division.
        for (int m = 0; m < 12; ++m)
            v[m] = F[m] > 0 ? std::max(0.0, v[m] - v[m] * Q[m] / F[m]) : 0;
        r.edit();
        const double totale = ImpostaMesiRigaCorrente(r, s.SuffissoCampi, v);
        r.field(QStringLiteral("TOTALE") + s.SuffissoCampi).setDouble(totale);
        r.post();
        // The buffer takes the months as now stored, and that same set goes into the plant's row.
        s.Zona.BufferRiga = MesiRigaCorrente(r, s.SuffissoCampi);
        Riga(s, -2, impianto, sv.ordineUscita, sv.indiceUscita,
             sv.ordineUscita == 18 ? QStringLiteral("QH,gn,out") : QStringLiteral("QW,gn,out"), sv.descrizioneUscita,
             s.Zona.BufferRiga, true);
    }
}

// The solar heat a zone uses, up to its remaining need over all plants, which loses as much.
void UsoSolareZona(StatoCalcolo &s, qint64 z, qint64 impianto, bool riscaldamento)
{
    // Works on the rows with plant -1, which hold the zone's heat over its plants. The solar row
    // read here is collected by ScriviRigheSolareUtilizzato, so that function must have run first.
    db::Table &r = *s.RisultatiH;
    const int solare = riscaldamento ? 218 : 222, uscita = riscaldamento ? 18 : 22;
    Mensili &usato = riscaldamento ? s.EpHrenSol : s.EpWrenSol;
    if (!TrovaRigaRisultati(r, z, solare, -1))
        return;
    s.Zona.BufferRiga = MesiRigaCorrente(r, s.SuffissoCampi);
    // Cleared before the search, so a zone with solar heat but no need row still gets its
    // renewable rows, with zeros.
    usato = Mensili{};
    if (TrovaRigaRisultati(r, z, uscita, -1)) {
        Mensili v = MesiRigaCorrente(r, s.SuffissoCampi);
        for (int m = 0; m < 12; ++m) {
            // With 100 left and 130 of solar heat, 100 is used and the need drops to 0; with 60 of
            // solar heat, 60 is used and 40 remains.
            usato[m] = std::min(v[m], s.Zona.BufferRiga[m]);
            v[m] -= usato[m];
        }
        r.edit();
        const double totale = ImpostaMesiRigaCorrente(r, s.SuffissoCampi, v);
        r.field(QStringLiteral("TOTALE") + s.SuffissoCampi).setDouble(totale);
        r.post();
    }
    const QString simbolo = riscaldamento ? QStringLiteral("Ep,H,ren") : QStringLiteral("Ep,W,ren");
    const char *descrizione = riscaldamento ? "Energia primaria rinnovabile per riscaldamento"
                                            : "Energia primaria rinnovabile per ACS";
    const int ordine = riscaldamento ? 280 : 281, indice = riscaldamento ? 29 : 40;
    Riga(s, z, -1, ordine, indice, simbolo, descrizione, usato, true);
    // Both services into the plant's own row, the key form of the generators' shares.
    Riga(s, -2, impianto, ordine, indice, simbolo, descrizione, usato, true);
}

// The collector's producibility and auxiliaries from the solar routine; a collector whose data
// make that impossible is listed and gives nothing.
void Producibilita(StatoCalcolo &s, db::Table &g)
{
    // Cleared for each collector, as the arrays live in the pass state and would otherwise still
    // hold the previous one's heat.
    for (Mensili *a : {&s.QHsolMax, &s.QWsolMax, &s.QHauxSol, &s.QWauxSol})
        *a = Mensili{};
    // In a pass with a field suffix and the reference flag set, the arrays stay at zero, so the
    // collector's rows are written but no need is covered.
    if (!s.SuffissoCampi.isEmpty() && s.RiferimentoStandard)
        return;
    // The needs in the state must be set before this call, since the solar routine takes them as
    // input along with irradiation and cold-water temperature.
    try {
        SoleCollettori sole;
        sole.irradiazione = IrradiazioneGeneratore(s, g, QStringLiteral("il contributo dei collettori solari termici"));
        sole.temperaturaAcquaFredda = CalcolaTemperaturaMediaAnnua(*s.TabDATI, s.MesiH);
        CalcolaSolareTermico(s.MesiH, s.GiorniMeseH, s.QHsolMax, s.QWsolMax, s.QHauxSol, s.QWauxSol,
                             s.FabbisognoZoneSolareRsc, s.FabbisognoZoneSolareAcs, g, *s.TabDATI, s.SuffissoCampi, sole);
    } catch (const ErroreCalcolo &e) {
        AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI, e.messaggio(), int(Intero(g, "IDUNICO")),
                              QLatin1String(kCodiceErroreDatiMancanti));
        // The routine may have filled part of the arrays before it failed, so they are cleared
        // again and the other collectors can go on.
        for (Mensili *a : {&s.QHsolMax, &s.QWsolMax, &s.QHauxSol, &s.QWauxSol})
            *a = Mensili{};
    }
}

// Handles one collector from need to reduction. The producibility needs the zones' heat as it
// stands before this collector, so the sums come first and the zone rows are lowered last.
void Collettore(StatoCalcolo &s, db::Table &g, int numero, const std::vector<qint64> &zone, qint64 impianto)
{
    const bool rsc = g.field(QStringLiteral("SERVIZIO_RSC")).asBool();
    const bool acs = g.field(QStringLiteral("SERVIZIO_ACS")).asBool();
    if (!rsc && !acs)
        return;
    // The key of the collector's own rows: generator 7 writes under -70, apart from the positive
    // zone ids and from the plant's -2.
    const qint64 chiave = -10 * Intero(g, "IDUNICO");
    const QString n = QString::number(numero);
    // A service the collector doesn't serve gets a need of zero, so nothing from an earlier
    // collector stays in the state.
    s.FabbisognoZoneSolareRsc = rsc ? FabbisognoZone(s, kRiscaldamento, zone, impianto) : Mensili{};
    s.FabbisognoZoneSolareAcs = acs ? FabbisognoZone(s, kAcs, zone, impianto) : Mensili{};
    Producibilita(s, g);

    if (rsc) {
        constexpr char kMax[] = "Producibilità massima solare termico per riscaldamento";
        Riga(s, chiave, impianto, -8, 51, QStringLiteral("QH,sol,max"), kMax, s.QHsolMax, false);
        Riga(s, -2, impianto, -8, 51, QStringLiteral("QH,sol,max"), kMax, s.QHsolMax, true);
        // The rows are in MJ, while the fields on the generator take the sum divided by 3.6, which
        // is kWh: 36 MJ is stored as 10.
        ImpostaCampo(g, "FABBENERGIALOCALE", Somma(s.QHsolMax) / 3.6);
        // Only the months of the heating season count for the auxiliaries, unlike the
        // producibility above, which sums the whole array.
        s.AusiliariSolareRscStagione = Somma(s.QHauxSol, s.NumMesiH);
        Riga(s, chiave, impianto, 20, 25, QStringLiteral("QH,aux,sol"),
             "Energia elettrica per gli ausiliari per solare termico", s.QHauxSol, false);
        ImpostaCampo(g, "FABBENERGIARETE", s.AusiliariSolareRscStagione / 3.6);
        s.Zona.BufferRiga = Mensili{};
        // The electricity row stays at zero in the reference case, and otherwise takes the
        // auxiliaries of the season's months, leaving later positions at zero.
        if (!s.RiferimentoStandard)
            for (int m = 0; m < s.NumMesiH && m < 12; ++m)
                s.Zona.BufferRiga[m] = s.QHauxSol[m];
        constexpr char kEl[] = "Fabbisogno totale di energia elettrica per riscaldamento";
        Riga(s, chiave, impianto, 96, 26, QStringLiteral("QH,el-") + n, kEl, s.Zona.BufferRiga, false);
        Riga(s, -2, impianto, 96, 26, QStringLiteral("QH,el"), kEl, s.Zona.BufferRiga, true);
    }
    if (acs) {
        constexpr char kMax[] = "Producibilità massima solare termico per ACS";
        Riga(s, chiave, impianto, -9, 52, QStringLiteral("QW,sol,max"), kMax, s.QWsolMax, false);
        Riga(s, -2, impianto, -9, 52, QStringLiteral("QW,sol,max"), kMax, s.QWsolMax, true);
        ImpostaCampo(g, "FABBENERGIALOCALEACQUA", Somma(s.QWsolMax) / 3.6);
        // Hot water is needed all year, so the sum has no limit on the months.
        s.AusiliariSolareAcsAnno = Somma(s.QWauxSol);
        Riga(s, chiave, impianto, 23, 36, QStringLiteral("QW,aux,sol"), "Energia elettrica per gli ausiliari per ACS",
             s.QWauxSol, false);
        ImpostaCampo(g, "FABBENERGIARETEACQUA", s.AusiliariSolareAcsAnno / 3.6);
        s.Zona.BufferRiga = s.RiferimentoStandard ? Mensili{} : s.QWauxSol;
        Riga(s, chiave, impianto, 97, 37, QStringLiteral("QW,el-") + n,
             "Fabbisogno totale di energia elettrica per ACS", s.Zona.BufferRiga, false);
    }
    // Both reductions wait until the solar routine has seen both needs. They touch different rows,
    // 18 and 22, so their order doesn't matter.
    if (rsc)
        RiduciFabbisogni(s, kRiscaldamento, zone, impianto);
    if (acs)
        RiduciFabbisogni(s, kAcs, zone, impianto);
}

} // namespace

void CalcolaContributoSolareTermico(StatoCalcolo &s)
{
    db::Table &g = *s.TabGeneratori;
    const qint64 impianto = Intero(s.TabImpianti, "IDUNICO");
    const std::vector<qint64> zone = ZoneImpianto(s);
    // Reset for each plant, so that a plant without collectors doesn't inherit the flag of the one
    // before.
    s.FlagSolare = false;
    {
        // The inner block bounds the life of the filter object, which confines both loops to the
        // generators of this plant.
        FiltroPasso filtro(g, QStringLiteral("IDIMPIANTO=%1").arg(impianto));
        int numero = 0, collettori = 0;
        // A first pass only counts the collectors, as the progress label needs their total before
        // the work starts.
        for (g.first(); !g.eof(); g.next())
            if (g.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper() == QLatin1String("SOLARE TERMICO"))
                ++collettori;
        s.PassoProgresso = 1;
        for (g.first(); !g.eof(); g.next()) {
            ++numero;  // the generator's place in the plant, as the generation rows number it
            if (g.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper() != QLatin1String("SOLARE TERMICO"))
                continue;
            s.FlagSolare = true;
            Collettore(s, g, numero, zone, impianto);
            if (ProgressoCalcolo *p = ProgressBarCondivisa(); p && s.pratica.lProgressBarVisibile)
                p->AggiornacxLabelSTEP(s.PassoProgresso, collettori, QStringLiteral("Solare termico"));
        }
    }
    // Without a collector, or in the reference pass with a suffix, no used-heat rows are written
    // and the zones' needs stay as they are.
    if (!s.FlagSolare || (!s.SuffissoCampi.isEmpty() && s.RiferimentoStandard))
        return;
    // Has to follow the last collector, when the rows at the generation output hold what is left,
    // and to come before the loop, which reads the rows it writes.
    ScriviRigheSolareUtilizzato(*s.RisultatiH, s.NumMesiH, s.MesiH, impianto, s.SuffissoCampi);
    for (qint64 z : zone) {
        UsoSolareZona(s, z, impianto, true);
        UsoSolareZona(s, z, impianto, false);
    }
}

void ScriviRigheSolareUtilizzato(db::Table &risultati, int numMesi, const NomiMesi &nomiMesi, qint64 idImpianto,
                                 const QString &suffisso)
{
    // The scan must see the whole table, so the filter is switched off and its previous state put
    // back at the end.
    const bool filtrata = risultati.filtered();
    risultati.setFiltered(false);
    struct Servizio {
        int uscita, backup, solare, indice;
        const char *simbolo, *descrizione;
    };
    static constexpr Servizio kServizi[] = {
        {18, 118, 218, 21, "QH,sol,out", "Fabbisogno da solare termico di riscaldamento"},
        {22, 122, 222, 33, "QW,sol,out", "Fabbisogno da solare termico per ACS"},
    };
    // The items whose heat at the generation output the plant keeps, found before any row is added.
    std::vector<std::pair<qint64, int>> righe;
    // The predicate picks the same rows as the scan below, orders 18 and 22 of this plant, so the
    // two conditions must change together.
    ScriviRigheRinviate(risultati, [&](qint64, int o, qint64 p) { return (o == 18 || o == 22) && p == idImpianto; });
    // Zone rows and the plant's own row are both taken, since the key isn't tested. They are
    // listed first because the searches and new rows that follow move the cursor.
    for (risultati.first(); !risultati.eof(); risultati.next()) {
        const int ordine = int(Intero(risultati, "ORDINE"));
        if ((ordine == 18 || ordine == 22) && Intero(risultati, "IDIMPIANTO") == idImpianto)
            righe.emplace_back(Intero(risultati, "IDUNICOEDIFICIO"), ordine);
    }
    // Differences within 1 MJ are rounding, not solar heat.
    const auto soglia = [](double d) { return std::abs(d) > 1 ? d : 0.0; };
    for (const auto &[z, ordine] : righe) {
        const Servizio &sv = ordine == 18 ? kServizi[0] : kServizi[1];
        if (!TrovaRigaRisultati(risultati, z, sv.uscita, idImpianto))
            continue;
        const Mensili A = MesiRigaCorrente(risultati, suffisso);
        const TestiRiga testi{sv.indice, sv.simbolo, sv.descrizione, "MJ"};
        // The row is posted before the backup is looked for, so it exists even if there is none.
        // That search moves the table away, which is why the row is opened again below to be
        // filled.
        ApriRigaDiretta(risultati, z, sv.solare, idImpianto, testi, numMesi, nomiMesi);
        risultati.post();
        if (!TrovaRigaRisultati(risultati, z, sv.backup, idImpianto))
            continue;
        const Mensili B = MesiRigaCorrente(risultati, suffisso);
        Mensili usato{};
        // A backup of 500 with 320 left gives 180 used; 500 with 499.5 left gives 0.
        for (int m = 0; m < 12; ++m)
            usato[m] = soglia(B[m] - A[m]);
        ApriRigaDiretta(risultati, z, sv.solare, idImpianto, testi, numMesi, nomiMesi);
        ImpostaMesiRigaCorrente(risultati, suffisso, usato);
        // The threshold is applied once to the year's difference, so the total needn't equal the
        // sum of the months: twelve differences of 0.5 leave the months at zero and the total at
        // 6.
        risultati.field(QStringLiteral("TOTALE") + suffisso).setDouble(soglia(Somma(B) - Somma(A)));
        risultati.post();
        // Only zones go into the rows over all plants, added to what other plants gave them; the
        // plant's own key is negative and stays out.
        if (z >= 1)
            ScriviRigaRisultatiMensili(risultati, z, sv.solare, numMesi, QString::fromUtf8(sv.simbolo),
                                       QString::fromUtf8(sv.descrizione), QStringLiteral("MJ"), nomiMesi, usato, 0,
                                       false, true, sv.indice, suffisso, false, -1, true);
    }
    risultati.setFiltered(filtrata);
}
