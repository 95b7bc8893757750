/*
 * Shares a zone's cogenerated electricity among its six electric needs and corrects their primary
 * energy accordingly. The needs come from four result tables with different month orders and
 * units, so they are first aligned to the heating order in MJ, balanced month by month, and
 * converted back on writing. The non-renewable rows are changed by a difference, so they must
 * already exist in full, and a second run on the same rows would apply the change again. Renewable
 * and locally used electricity go to rows of their own.
 */
#include "calc/engine/generators/cogenerazione_zona.h"

#include "calc/engine/pass/accesso_righe.h"
#include "calc/engine/plants/copertura_elettrica.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"

#include <QVariantList>

namespace {

Mensili Leggi(StatoCalcolo &s, db::Table &t, int ordine, qint64 id, qint64 impianto, double *totale = nullptr)
{
    // Starts from zeros, so a row that cannot be read does not leave undefined months.
    Mensili v{};
    const double tot = LeggiRigaRisultatiMensili(t, s.SuffissoCampi, ordine, v, id, false, false, impianto);
    if (totale)
        *totale = tot;
    return v;
}

// The units' own primary energy of a service, shared to the zone by its heat at the output.
void AggiungiQuota(Mensili &somma, const Mensili &generatore, const Mensili &zona, const Mensili &impianto)
{
    for (int m = 0; m < 12; ++m)
        somma[m] += impianto[m] > 0 ? generatore[m] * zona[m] / impianto[m] : generatore[m];
}

// The zone's first row of the code, whatever its plant: the months move by `delta`, without a
// floor (the surplus is a credit), and the total is their sum.
void RiscriviNonRinnovabile(StatoCalcolo &s, db::Table &t, qint64 zona, int ordine, const Mensili &delta)
{
    // Deferred writes of this row have to reach the table before the search, which would otherwise
    // miss them or find old months.
    ScriviRigheRinviate(t, [&](qint64 e, int o, qint64) { return e == zona && o == ordine; });
    // Without such a row the change is dropped and none is created.
    if (!t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), QVariantList{zona, ordine}))
        return;
    Mensili v = MesiRigaCorrente(t, s.SuffissoCampi);
    for (int m = 0; m < 12; ++m)
        v[m] += delta[m];
    t.edit();
    // The inner call stores the twelve months and returns their sum, so months and total change
    // within the same edit.
    t.field(QStringLiteral("TOTALE") + s.SuffissoCampi).setDouble(ImpostaMesiRigaCorrente(t, s.SuffissoCampi, v));
    t.post();
}

struct Testi {
    int ordine, indice;
    const char *simbolo, *descrizione, *unita;
};

void Scrivi(StatoCalcolo &s, db::Table &t, const Testi &testi, qint64 zona, const NomiMesi &nomi, int mesiStagione,
            const Mensili &valori, bool accumula = true)
{
    ScriviRigaRisultatiMensili(t, zona, testi.ordine, mesiStagione, QString::fromUtf8(testi.simbolo),
                               QString::fromUtf8(testi.descrizione), QString::fromUtf8(testi.unita), nomi, valori, 0,
                               false, true, testi.indice, s.SuffissoCampi, false, -1, accumula);
}

Mensili Primi(const Mensili &v, int mesi)
{
    // Months beyond the season stay zero.
    Mensili r{};
    for (int m = 0; m < mesi && m < 12; ++m)
        r[m] = v[m];
    return r;
}

} // namespace

void RipartisciProduzioneCogenerazioneZona(StatoCalcolo &s)
{
    const qint64 z = s.TabImpiantiPerZona.field(QStringLiteral("IDZONA")).asInteger();
    const qint64 p = s.TabImpiantiPerZona.field(QStringLiteral("IDIMPIANTO")).asInteger();
    db::Table &h = *s.RisultatiH;

    // 1. The units' own non-renewable primary energy, the zone's part.
    const Mensili zona18 = Leggi(s, h, 18, z, p), zona22 = Leggi(s, h, 22, z, p);
    // The identifier -2 selects the plant's own rows, the denominator for the zone's share of rows
    // 18 and 22.
    const Mensili impianto18 = Leggi(s, h, 18, -2, p), impianto22 = Leggi(s, h, 22, -2, p);
    Mensili NH{}, NW{};
    bool cogeneratoreAcs = false;
    {
        db::Table &g = *s.TabGeneratori;
        // The table may carry any filter, so the loop itself picks out this plant's cogenerators.
        // It leaves the cursor past the end: afterwards there is no current generator to rely on.
        for (g.first(); !g.eof(); g.next()) {
            if (g.field(QStringLiteral("IDIMPIANTO")).asInteger() != p
                || g.field(QStringLiteral("TIPOGENERATORE")).asString() != QLatin1String("COGENERATORE"))
                continue;
            const qint64 chiave = -10 * g.field(QStringLiteral("IDUNICO")).asInteger();
            if (g.field(QStringLiteral("SERVIZIO_RSC")).asBool())
                AggiungiQuota(NH, Leggi(s, h, 21, chiave, p), zona18, impianto18);
            if (g.field(QStringLiteral("SERVIZIO_ACS")).asBool()) {
                cogeneratoreAcs = true;
                AggiungiQuota(NW, Leggi(s, h, 24, chiave, p), zona22, impianto22);
            }
        }
    }

    // 2. Nothing to share without the zone's cogenerated electricity.
    double totaleE = 0;
    const Mensili E = Leggi(s, h, 252, z, p, &totaleE);
    // Leaves before anything is written, so the zone's rows stay as they were.
    if (totaleE <= 0)
        return;

    // 3. The zone's needs in the heating order and MJ.
    const int inizioC = PosizioneMese(s.MesiH, s.MesiC[0]);
    const int inizioGen = PosizioneMese(s.MesiH, QStringLiteral("GEN"));
    const Mensili G = Leggi(s, h, 253, z, p), Th = Leggi(s, h, 254, z, p);
    // The order of these names must match the initialisers of X below; exchanging two would credit
    // one service with another's electricity.
    enum { H, W, C, V, L, T, N };
    const Mensili X[N] = {
        Leggi(s, h, 96, z, p),
        Leggi(s, h, 97, z, p),
        InOrdineRiscaldamento(Leggi(s, *s.RisultatiC, 25, z, p), inizioC, 3.6),
        Leggi(s, h, 150, z, p),
        InOrdineRiscaldamento(Leggi(s, *s.RisultatiL, 8, z, -1), inizioGen, 3.6),
        InOrdineRiscaldamento(Leggi(s, *s.RisultatiT, 11, z, -1), inizioGen, 3.6),
    };
    const Mensili Hin = Leggi(s, h, 27, z, p);
    // If no cogenerator serves hot water, this stays zero and all the thermal input falls on
    // heating.
    const Mensili Win = cogeneratoreAcs ? Leggi(s, h, 28, z, p) : Mensili{};

    // 4 to 7. Shares, use, deficit, surplus and the input energy of the electricity used.
    Mensili u[N]{}, d[N]{}, e[N]{}, g[N]{}, ThH{}, ThW{};
    for (int m = 0; m < 12; ++m) {
        double S = 0;
        for (const Mensili &x : X)
            S += x[m];
        if (Hin[m] + Win[m] > 0) {
            // With 80 MJ of thermal input and 60 and 20 MJ entering for heating and water, heating
            // takes 60 and water 20.
            ThH[m] = Th[m] * Hin[m] / (Hin[m] + Win[m]);
            ThW[m] = Th[m] * Win[m] / (Hin[m] + Win[m]);
        }
        double U = 0;
        for (int i = 0; i < N; ++i) {
            // Production is shared in proportion to need. With E = 100, S = 200 and a need of 60,
            // the quota is 30 and the deficit 30; with E = 300 the quota is 90, so 60 are used and
            // 30 are surplus. A month without needs uses and credits nothing.
            const double quota = S > 0 ? E[m] * X[i][m] / S : 0;
            if (quota > X[i][m]) {
                u[i][m] = X[i][m];
                e[i][m] = quota - X[i][m];
            } else {
                u[i][m] = quota;
                d[i][m] = X[i][m] - quota;
            }
            U += u[i][m];
        }
        // The whole electric input is laid on the electricity used, by service; the surplus takes
        // no part of it.
        if (U > 0)
            for (int i = 0; i < N; ++i)
                g[i][m] = G[m] * u[i][m] / U;
    }

    const double fpNren = s.FpEleNren, fpRen = s.FpEleRen;
    const double fc = s.FcEpnrCogeneratore, fEp = s.FattoreEpCogeneratore;
    // The change of a service's non-renewable primary energy, and its renewable row.
    const auto variazione = [&](int i, const Mensili &proprio, const Mensili &termico) {
        Mensili v{};
        for (int m = 0; m < 12; ++m)
            v[m] = -proprio[m] - X[i][m] * fpNren + g[i][m] * fc - e[i][m] * fEp + termico[m] * fc + d[i][m] * fpNren;
        return v;
    };
    const auto rinnovabile = [&](int i) {
        Mensili r{};
        for (int m = 0; m < 12; ++m)
            r[m] = d[i][m] * fpRen;
        return r;
    };

    // 8 to 11. Heating, hot water and ventilation.
    RiscriviNonRinnovabile(s, h, z, 21, variazione(H, NH, ThH));
    // Heating is cut to the season's months, while hot water and ventilation keep all twelve.
    Scrivi(s, h, {280, 29, "Ep,H,ren", "Energia primaria rinnovabile per riscaldamento", "MJ"}, z, s.MesiH, s.NumMesiH,
           Primi(rinnovabile(H), s.NumMesiH));
    RiscriviNonRinnovabile(s, h, z, 24, variazione(W, NW, ThW));
    Scrivi(s, h, {281, 40, "Ep,W,ren", "Energia primaria rinnovabile per ACS", "MJ"}, z, s.MesiH, s.NumMesiH,
           rinnovabile(W));
    // Ventilation, like cooling, lighting and transport, has no fuel or heat of its own from the
    // units, hence the zero arrays.
    RiscriviNonRinnovabile(s, h, z, 151, variazione(V, Mensili{}, Mensili{}));
    Scrivi(s, h, {152, 45, "Ep,V,ren", "Energia primaria rinnovabile per ventilazione", "MJ"}, z, s.MesiH, s.NumMesiH,
           rinnovabile(V));
    Scrivi(s, h, {98, 27, "QH,el,used", "Fabbisogno di energia elettrica per riscaldamento da produzione locale", "MJ"},
           z, s.MesiH, s.NumMesiH, u[H]);
    Scrivi(s, h, {99, 38, "QW,el,used", "Fabbisogno di energia elettrica per A.C.S. da produzione locale", "MJ"}, z,
           s.MesiH, s.NumMesiH, u[W]);
    Scrivi(s, h, {154, 44, "QV,el,used", "Fabbisogno di energia elettrica per ventilazione da produzione locale", "MJ"},
           z, s.MesiH, s.NumMesiH, u[V]);

    // 12 to 14. Cooling, lighting and transport, back in their tables' orders and in kWh.
    const auto inOrdine = [](const Mensili &v, int inizio) { return DaOrdineRiscaldamento(v, inizio, 1 / 3.6); };
    RiscriviNonRinnovabile(s, *s.RisultatiC, z, 23, inOrdine(variazione(C, Mensili{}, Mensili{}), inizioC));
    const bool vettoreElettrico = s.TabZone.field(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger() == 1;
    Scrivi(s, *s.RisultatiC, {284, 22, "Ep,C,ren", "Energia primaria rinnovabile per raffrescamento", "kWh"}, z, s.MesiC,
           s.NumMesiC, Primi(inOrdine(rinnovabile(C), inizioC), s.NumMesiC), !vettoreElettrico);
    Scrivi(s, *s.RisultatiC,
           {26, 21, "QC,el,used", "Fabbisogno di energia elettrica per raffrescamento da produzione locale", "kWh"}, z,
           s.MesiC, s.NumMesiC, inOrdine(u[C], inizioC));
    // Lighting and transport are calendar tables: their rows begin in January and always span
    // twelve months.
    RiscriviNonRinnovabile(s, *s.RisultatiL, z, 4, inOrdine(variazione(L, Mensili{}, Mensili{}), inizioGen));
    Scrivi(s, *s.RisultatiL, {5, 5, "Ep,L,ren", "Energia primaria rinnovabile per illuminazione", "kWh"}, z,
           s.MesiCalendario, 12, inOrdine(rinnovabile(L), inizioGen));
    Scrivi(s, *s.RisultatiL,
           {7, 4, "QL,el,used", "Fabbisogno di energia elettrica per illuminazione da produzione locale", "kWh"}, z,
           s.MesiCalendario, 12, inOrdine(u[L], inizioGen));
    RiscriviNonRinnovabile(s, *s.RisultatiT, z, 9, inOrdine(variazione(T, Mensili{}, Mensili{}), inizioGen));
    Scrivi(s, *s.RisultatiT, {8, 9, "Ep,T,ren", "Energia primaria rinnovabile per trasporto", "kWh"}, z,
           s.MesiCalendario, 12, inOrdine(rinnovabile(T), inizioGen));
    Scrivi(s, *s.RisultatiT,
           {12, 8, "QT,el,used", "Fabbisogno di energia elettrica per trasporto da produzione locale", "kWh"}, z,
           s.MesiCalendario, 12, inOrdine(u[T], inizioGen));
}
