/*
 * Shares the electricity a plant makes locally among six services, month by month, then among its
 * zones, and books the result in the results tables. CopriFabbisogniElettriciImpianto clears rows
 * that will accumulate, then walks the zone links and hands each zone to the photovoltaic or the
 * cogeneration sharing. The sharing brings needs to heating order and MJ, splits the production,
 * and goes back to a table's own order and unit before writing. The zone and link cursors carry
 * the current zone and plant, so they must be positioned first.
 */
#include "calc/engine/plants/copertura_elettrica.h"

#include "calc/engine/pass/accesso_righe.h"
#include "calc/engine/generators/cogenerazione_zona.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"

#include <algorithm>

namespace {

enum Tabella { TH, TC, TL, TT };

struct Testi {
    int ordine, indice;
    const char *simbolo, *descrizione, *unita;
};

// What the sharing reads and writes for one service.
struct Servizio {
    // Also fixes the unit and month order: MJ from the first heating month for TH, kWh for the
    // others, with cooling order for TC and calendar order for TL and TT.
    Tabella tabella;
    bool stagione;                 // the zone's part over the season's months only
    int ordineFabbisogno;
    bool fabbisognoSenzaImpianto;  // the need rows are the zones' over all plants (-1)
    // Row whose zone-to-plant ratio splits the plant's share among the zones.
    int ordineChiave;
    bool chiaveSenzaImpianto;      // the key rows (zone, -1) / (-2, -1)
    Testi usata;
    Testi residua;                 // ordine 0: no residual row
    int ordineNonRinnovabile;
    Testi rinnovabile;
};

// The position in this array is the index of inizio, fabbisogno and U in the sharing, so a service
// added or moved here must be moved there too.
constexpr Servizio kServizi[] = {
    {TH, true, 96, false, 27, false,
     {98, 27, "QH,el,used", "Fabbisogno di energia elettrica per riscaldamento da produzione locale", "MJ"},
     {}, 21, {280, 29, "Ep,H,ren", "Energia primaria rinnovabile per riscaldamento", "MJ"}},
    {TH, false, 97, false, 28, false,
     {99, 38, "QW,el,used", "Fabbisogno di energia elettrica per A.C.S. da produzione locale", "MJ"},
     {}, 24, {281, 40, "Ep,W,ren", "Energia primaria rinnovabile per ACS", "MJ"}},
    {TH, false, 150, false, 150, false,
     {154, 44, "QV,el,used", "Fabbisogno di energia elettrica per ventilazione da produzione locale", "MJ"},
     {}, 151, {152, 45, "Ep,V,ren", "Energia primaria rinnovabile per ventilazione", "MJ"}},
    {TC, true, 25, false, 31, false,
     {26, 21, "QC,el,used", "Fabbisogno di energia elettrica per raffrescamento da produzione locale", "kWh"},
     {}, 23, {284, 22, "Ep,C,ren", "Energia primaria rinnovabile per raffrescamento", "kWh"}},
    {TL, false, 8, true, 3, true,
     {7, 4, "QL,el,used", "Fabbisogno di energia elettrica per illuminazione da produzione locale", "kWh"},
     {8, 3, "QL,el,res", "Fabbisogno di energia elettrica residua per illuminazione edificio", "kWh,el"}, 4,
     {5, 5, "Ep,L,ren", "Energia primaria rinnovabile per illuminazione", "kWh"}},
    {TT, false, 11, true, 7, false,
     {12, 8, "QT,el,used", "Fabbisogno di energia elettrica per trasporto da produzione locale", "kWh"},
     {11, 7, "QT,el,res", "Fabbisogno di energia elettrica residua per trasporto", "kWh"}, 9,
     {8, 9, "Ep,T,ren", "Energia primaria rinnovabile per trasporto", "kWh"}},
};

db::Table &TabellaDi(StatoCalcolo &s, Tabella t)
{
    switch (t) {
    case TH: return *s.RisultatiH;
    case TC: return *s.RisultatiC;
    case TL: return *s.RisultatiL;
    default: return *s.RisultatiT;
    }
}

Mensili Leggi(StatoCalcolo &s, db::Table &t, int ordine, qint64 id, qint64 impianto, double *totale = nullptr)
{
    Mensili v{};
    const double tot = LeggiRigaRisultatiMensili(t, s.SuffissoCampi, ordine, v, id, false, false, impianto);
    if (totale)
        *totale = tot;
    return v;
}

// Month names and season length of the rows of a table.
struct OrdineMesi {
    // Points into the pass state, so it must not outlive it.
    const NomiMesi *nomi;
    int mesi;
};
OrdineMesi OrdineDi(StatoCalcolo &s, Tabella t)
{
    if (t == TH)
        return {&s.MesiH, s.NumMesiH};
    if (t == TC)
        return {&s.MesiC, s.NumMesiC};
    return {&s.MesiCalendario, 12};
}

void Scrivi(StatoCalcolo &s, Tabella t, const Testi &testi, qint64 id, qint64 impianto, const Mensili &valori,
            bool accumula)
{
    const OrdineMesi o = OrdineDi(s, t);
    ScriviRigaRisultatiMensili(TabellaDi(s, t), id, testi.ordine, o.mesi, QString::fromUtf8(testi.simbolo),
                               QString::fromUtf8(testi.descrizione), QString::fromUtf8(testi.unita), *o.nomi, valori,
                               0, false, true, testi.indice, s.SuffissoCampi, false, impianto, accumula);
}

// The grid electricity replaced by local production comes off the non-renewable primary
// energy, never below zero (a month or the year).
void AbbassaNonRinnovabile(StatoCalcolo &s, db::Table &t, qint64 id, int ordine, qint64 impianto, const Mensili &e)
{
    // A key without this row has nothing to lower, and no row is created for it.
    if (!TrovaRigaRisultati(t, id, ordine, impianto))
        return;
    const QString campoTotale = QStringLiteral("TOTALE") + s.SuffissoCampi;
    Mensili v = MesiRigaCorrente(t, s.SuffissoCampi);
    double totale = t.field(campoTotale).asDouble();
    for (int k = 0; k < 12; ++k) {
        v[k] = std::max(0.0, v[k] - e[k]);
        totale = std::max(0.0, totale - e[k]);
    }
    t.edit();
    ImpostaMesiRigaCorrente(t, s.SuffissoCampi, v);
    t.field(campoTotale).setDouble(totale);
    t.post();
}

void AzzeraRiga(StatoCalcolo &s, db::Table &t, qint64 id, int ordine, qint64 impianto)
{
    if (!TrovaRigaRisultati(t, id, ordine, impianto))
        return;
    t.edit();
    ImpostaMesiRigaCorrente(t, s.SuffissoCampi, Mensili{});
    t.field(QStringLiteral("TOTALE") + s.SuffissoCampi).setDouble(0);
    t.post();
}

} // namespace

// An absent name gives 0, the same as the first month, so callers cannot tell the two apart.
int PosizioneMese(const NomiMesi &ordine, const QString &nome)
{
    const auto it = std::find(ordine.begin(), ordine.end(), nome);
    return it == ordine.end() ? 0 : int(it - ordine.begin());
}

// `inizio` is the place in the heating order of the first month of `valori`. With heating starting
// in OTT, GEN stands at 3: calendar value 0 goes to place 3 and value 9 (OTT) wraps to (3 + 9) %
// 12 = 0. Months past `mesi` stay zero.
Mensili InOrdineRiscaldamento(const Mensili &valori, int inizio, double fattore, int mesi)
{
    Mensili h{};
    for (int k = 0; k < mesi && k < 12; ++k)
        h[size_t((inizio + k) % 12)] = valori[size_t(k)] * fattore;
    return h;
}

// Inverse of InOrdineRiscaldamento when given the same start and the reciprocal factor.
Mensili DaOrdineRiscaldamento(const Mensili &valori, int inizio, double fattore, int mesi)
{
    Mensili altro{};
    for (int k = 0; k < mesi && k < 12; ++k)
        altro[size_t(k)] = valori[size_t((inizio + k) % 12)] * fattore;
    return altro;
}

// Works on one zone link: the plant's shares are worked out again at each call, then the current
// zone takes its part of them.
void RipartisciProduzioneElettricaLocale(StatoCalcolo &s)
{
    const qint64 zona = s.TabImpiantiPerZona.field(QStringLiteral("IDZONA")).asInteger();
    const qint64 impianto = s.TabImpiantiPerZona.field(QStringLiteral("IDIMPIANTO")).asInteger();
    db::Table &h = *s.RisultatiH;

    double totaleFv = 0, totaleCg = 0;
    const Mensili fv = Leggi(s, h, 250, -2, impianto, &totaleFv);
    const Mensili cg = Leggi(s, h, 252, -2, impianto, &totaleCg);
    // Without production the rows stay as they are.
    if (totaleFv <= 0 && totaleCg <= 0)
        return;
    Mensili P{};
    for (int m = 0; m < 12; ++m)
        P[m] = 3.6 * fv[m] + cg[m];

    // The lighting and transport still drawn by every zone of the project, as the zones
    // worked so far left them.
    Mensili residuoL{}, residuoT{};
    {
        // A second cursor on the same table keeps s.TabZone on the current zone, whose energy
        // carrier is read further down.
        db::Table zone(s.TabZone.database(), s.TabZone.tableName());
        zone.setFilter(QStringLiteral("TIPO=1"));
        zone.setFiltered(true);
        zone.open();
        for (zone.first(); !zone.eof(); zone.next()) {
            const qint64 z = zone.field(QStringLiteral("IDUNICO")).asInteger();
            const Mensili l = Leggi(s, *s.RisultatiL, 8, z, -1), t = Leggi(s, *s.RisultatiT, 11, z, -1);
            for (int m = 0; m < 12; ++m) {
                residuoL[m] += l[m];
                residuoT[m] += t[m];
            }
        }
    }

    // Places of the first cooling month and of January in the heating order; they drive the
    // conversions both ways.
    const int inizioC = PosizioneMese(s.MesiH, s.MesiC[0]);
    const int inizioGen = PosizioneMese(s.MesiH, QStringLiteral("GEN"));
    const int inizio[] = {0, 0, 0, inizioC, inizioGen, inizioGen};

    // Needs of the plant in the heating order and MJ.
    Mensili fabbisogno[6];
    for (int i = 0; i < 6; ++i) {
        const Servizio &sv = kServizi[i];
        if (sv.tabella == TH)
            fabbisogno[i] = Leggi(s, h, sv.ordineFabbisogno, -2, impianto);
        else if (sv.tabella == TC)
            fabbisogno[i] = InOrdineRiscaldamento(Leggi(s, *s.RisultatiC, 25, -2, impianto), inizioC, 3.6);
        else
            fabbisogno[i] = InOrdineRiscaldamento(sv.tabella == TL ? residuoL : residuoT, inizioGen, 3.6);
    }

    // Plant shares in proportion to the needs, each at most its need.
    Mensili U[6]{};
    for (int m = 0; m < 12; ++m) {
        double somma = 0;
        for (const Mensili &f : fabbisogno)
            somma += f[m];
        if (P[m] <= 0 || somma <= 0)
            continue;
        // With 100 MJ made and needs of 400 in all, a need of 200 gets 50. With 500 made the
        // proportion would give 250, so the need caps it at 200.
        for (int i = 0; i < 6; ++i)
            U[i][m] = std::min(P[m] * fabbisogno[i][m] / somma, fabbisogno[i][m]);
    }

    // Read from the zone the caller has located.
    const bool vettoreElettricoC = s.TabZone.field(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger() == 1;
    for (int i = 0; i < 6; ++i) {
        const Servizio &sv = kServizi[i];
        db::Table &t = TabellaDi(s, sv.tabella);
        const int mesiTabella = OrdineDi(s, sv.tabella).mesi;
        // Months past the season keep a zero share for heating and cooling; the other services use
        // all twelve.
        const int mesi = sv.stagione ? mesiTabella : 12;
        // In the table's own order and unit.
        const Mensili quotaImpianto
            = sv.tabella == TH ? U[i] : DaOrdineRiscaldamento(U[i], inizio[i], 1 / 3.6, mesiTabella);
        const qint64 impiantoFabbisogno = sv.fabbisognoSenzaImpianto ? -1 : impianto;
        const Mensili fabbisognoZona = Leggi(s, t, sv.ordineFabbisogno, zona, impiantoFabbisogno);
        const Mensili chiaveZona = Leggi(s, t, sv.ordineChiave, zona, sv.chiaveSenzaImpianto ? -1 : impianto);
        const Mensili chiaveImpianto = Leggi(s, t, sv.ordineChiave, -2, sv.chiaveSenzaImpianto ? -1 : impianto);
        Mensili u{}, e{}, r{};
        for (int m = 0; m < mesi; ++m) {
            // A plant share of 50 with a zone key of 30 out of 120 gives 12.5. The test on the
            // plant key also prevents a division by zero.
            if (quotaImpianto[m] > 0 && chiaveImpianto[m] > 0)
                u[m] = quotaImpianto[m] * chiaveZona[m] / chiaveImpianto[m];
            e[m] = u[m] * s.FpEleNren;
            // Local electricity counts in full as renewable, the rest at the grid's renewable
            // factor: for a need of 100, 40 covered and a factor of 0.5, 40 + 30 = 70.
            r[m] = u[m] + s.FpEleRen * (fabbisognoZona[m] - u[m]);
        }
        Scrivi(s, sv.tabella, sv.usata, zona, -1, u, true);
        Scrivi(s, sv.tabella, sv.usata, -2, impianto, u, true);
        // For lighting and transport this overwrites the very row the need was read from, so the
        // next link shares out what is left. That makes the result depend on the order of the
        // links.
        if (sv.residua.ordine) {
            Mensili residuo{};
            for (int m = 0; m < 12; ++m)
                residuo[m] = fabbisognoZona[m] - u[m];
            Scrivi(s, sv.tabella, sv.residua, zona, -1, residuo, false);
        }
        // The zone over all plants, the zone with this plant, and the plant over all its zones
        // (-2).
        const qint64 chiavi[3][2] = {{zona, -1}, {zona, impianto}, {-2, impianto}};
        for (const auto &c : chiavi)
            AbbassaNonRinnovabile(s, t, c[0], sv.ordineNonRinnovabile, c[1], e);
        for (const auto &c : chiavi) {
            // An electric chiller's renewable rows are this step's alone.
            const bool sostituisci = sv.tabella == TC && c[0] == zona && vettoreElettricoC;
            Scrivi(s, sv.tabella, sv.rinnovabile, c[0], c[1], r, !sostituisci);
        }
    }
}

void CopriFabbisogniElettriciImpianto(StatoCalcolo &s, qint64 impianto)
{
    if (!s.ProduzioneLocale)
        return;
    // The plant's cooling row gathers a part from each zone, even where the zone rows are
    // replaced, so it has to start from zero.
    AzzeraRiga(s, *s.RisultatiC, -2, 284, impianto);
    db::Table &legami = s.TabImpiantiPerZona;
    // Clearing needs its own loop before the sharing: the plant rows (-2) are common to the links,
    // and clearing them between zones would wipe what earlier zones had added.
    for (legami.first(); !legami.eof(); legami.next()) {
        const qint64 zona = legami.field(QStringLiteral("IDZONA")).asInteger();
        const qint64 chiavi[3][2] = {{zona, -1}, {zona, impianto}, {-2, impianto}};
        for (const auto &c : chiavi) {
            AzzeraRiga(s, *s.RisultatiH, c[0], 152, c[1]);
            AzzeraRiga(s, *s.RisultatiL, c[0], 5, c[1]);
            AzzeraRiga(s, *s.RisultatiT, c[0], 8, c[1]);
        }
    }
    for (legami.first(); !legami.eof(); legami.next()) {
        // Besides skipping a link whose zone is not found, this puts TabZone on the zone that the
        // sharing reads.
        if (!s.TabZone.locate(QStringLiteral("IDUNICO"), legami.field(QStringLiteral("IDZONA")).asInteger()))
            continue;
        // The photovoltaic branch also counts the cogenerated electricity of row 252, so a plant
        // with both goes through it once.
        if (s.HaFotovoltaico)
            RipartisciProduzioneElettricaLocale(s);
        else
            RipartisciProduzioneCogenerazioneZona(s);
    }
}
