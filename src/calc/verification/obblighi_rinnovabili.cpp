/*
 * Checks how much of a building's energy need is met by renewable sources and writes the outcome
 * as rows of the verification table. Shares come from the needs in ValoriRinnovabili, limits from
 * the application date and region, then adjusted for historic centres and public buildings.
 * VerificaObblighiRinnovabili writes the hot-water and overall shares, then hands over to the
 * photovoltaic test; Piemonte's hot-water row and the hidden rows have entry points of their own.
 * Of these checks, only the overall share changes the nzeb flag.
 */
#include "calc/verification/obblighi_rinnovabili.h"

#include "calc/verification/controlli_legge.h"
#include "calc/verification/righe_verifica_legge.h"
#include "common/numbers.h"
#include "project/document/pratica.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

#include <cmath>

namespace {

const QDate kInizioObbligo(2012, 5, 31);


// Divides without testing totale, so every caller first makes sure that a need is above 0.
double Quota(double rinnovabile, double totale) { return rinnovabile / totale * 100.0; }

double LimiteAdeguato(db::Table &dati, double limite)
{
    return AdeguaLimiteRinnovabili(limite, dati.field(QStringLiteral("CENTROSTORICO")).asBool(), ControllaEdificioPubblico(dati));
}

QDate DataApplicazione(db::Table &dati) { return dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate(); }

bool EmiliaRomagna(const ValoriRinnovabili &v) { return v.regione == QLatin1String("EMILIA ROMAGNA"); }

// The photovoltaic test: a generator without a limit fails, one with no power entered passes.
bool PotenzaSufficiente(double valore, double limite) { return !((valore != 0.0 && limite > valore) || limite == 0.0); }

// `calcolata`: the share was worked out from a need, so a share of 0 % is shown as such beside
// its verdict (a row leaves a computed 0 empty otherwise).
void RigaQuota(db::Table &verifiche, int ordine, const QString &descrizione, double valore, double limite, bool visibile,
               bool calcolata = false)
{
    // Reaching the limit exactly counts as a pass.
    AggiungiRigaVerificaLegge(verifiche, ordine, QStringLiteral("%ren"), descrizione, QStringLiteral("%"), valore, limite,
                              EsitoVerifica(valore >= limite), RigaOrdinaria, visibile);
    if (calcolata && valore == 0.0) {
        // The edit relies on the cursor still standing on the row just added.
        verifiche.edit();
        verifiche.field(QStringLiteral("CALCOLATO")).setDouble(0.0);
        verifiche.post();
    }
}

} // namespace

PeriodoObbligo PeriodoObbligoRinnovabili(const QDate &d, bool emiliaRomagna)
{
    // This range and the next both contain 2013, and the order of the tests gives that year to the
    // first: 1 June 2013 yields 20 and 'a', 2 January 2014 yields 35 and 'b'.
    if (d >= kInizioObbligo && d <= QDate(2013, 12, 31))
        return {20, 'a'};
    // Emilia-Romagna reaches the last period a year earlier: 1 June 2017 yields 50 and 'c' there,
    // 35 and 'b' elsewhere.
    const QDate ultimoIntermedio = emiliaRomagna ? QDate(2016, 12, 31) : QDate(2017, 12, 31);
    if (d >= QDate(2013, 1, 1) && d <= ultimoIntermedio)
        return {35, 'b'};
    if (d > ultimoIntermedio)
        return {50, 'c'};
    // Dates before 31 May 2012 end here, with no period; RigheRinnovabiliNascoste recognises this
    // by the letter being 0.
    return {};
}

double AdeguaLimiteRinnovabili(double limite, bool centroStorico, bool pubblico)
{
    // The two factors combine: a limit of 50 becomes 25 in a historic centre, 55 for a public
    // building and 27.5 for both.
    if (centroStorico)
        limite *= 0.5;
    if (pubblico)
        limite *= 1.1;
    return limite;
}

double PotenzaFotovoltaicaMinima(double s, const QDate &d, bool emiliaRomagna)
{
    // Emilia-Romagna's minimum does not depend on the date. For 100 m² it is 2 kW, against 1.25 kW
    // elsewhere in 2013 and about 1.54 kW in 2015, the long factor being 1/65.
    if (emiliaRomagna)
        return s / 50.0;
    if (d > kInizioObbligo && d <= QDate(2013, 12, 31))
        return s * 0.0125;
    if (d >= QDate(2013, 1, 1) && d <= QDate(2016, 12, 31))
        return s * 0.015384615384615385;
    return s * 0.02;
}

double QuotaRinnovabileAcs(const ValoriRinnovabili &v)
{
    // The electricity used only decides whether the share counts; it is not subtracted from it.
    // With epW 80 and epWRen 40, the result is 50 % if qwElUsata is 10, and 0 if it is 40.
    return v.epW > 0.0 && v.epWRen - v.qwElUsata > 0.0 ? Quota(v.epWRen, v.epW) : 0.0;
}

double QuotaRinnovabileComplessiva(const ValoriRinnovabili &v)
{
    const double rinnovabile = v.epHRen + v.epWRen + v.epCRen;
    // Needs, renewable parts and electricity are summed before the test, so a surplus in one
    // service can make up for another. Needs of 60, 30 and 10 with renewable parts of 20, 25 and 5
    // give 50 %, provided the electricity used stays below 50.
    return (v.epH > 0.0 || v.epW > 0.0 || v.epC > 0.0) && rinnovabile - (v.qhElUsata + v.qwElUsata + v.qcElUsata) > 0.0
               ? Quota(rinnovabile, v.epH + v.epW + v.epC)
               : 0.0;
}

void VerificaPotenzaFotovoltaica(Pratica &pratica, db::Table &verifiche, const ValoriRinnovabili &v,
                                 bool centinaiaArrotondate)
{
    db::Query generatori(db::Database::openFolder(pratica.cArchivioPath),
                         QStringLiteral("SELECT DESCRIZIONE, FV_SUPERFICIE_EDIFICIO, FV_SUPERFICIE, FV_FATTOREPOTENZA"
                                        " FROM GENERATORE WHERE TIPOGENERATORE = :TIPO ORDER BY ORDINE, IDUNICO"));
    generatori.bind(QStringLiteral("TIPO"), QStringLiteral("FOTOVOLTAICO"));
    db::Table &g = generatori.open();
    // Without a photovoltaic generator no row is written at all, neither passed nor failed.
    if (g.eof())
        return;
    db::Table &dati = pratica.DBISAMTableDATI;
    const QDate data = DataApplicazione(dati);
    bool passa = true;
    QString nome;
    double valore = 0, limite = 0;
    // Stops at the first generator that fails, so the row shows the power and limit of that one,
    // or of the last one when all pass. The query's ORDER BY thus decides which generator is
    // shown.
    for (; !g.eof() && passa; g.next()) {
        limite = PotenzaFotovoltaicaMinima(g.field(QStringLiteral("FV_SUPERFICIE_EDIFICIO")).asDouble(), data, EmiliaRomagna(v));
        // Rounding comes after the adjustment: 100 m² of a public building in 2015 give 1.538 ·
        // 1.1 = 1.692, so 1.69 kW is already enough.
        limite = ArrotondaDecimali(2, LimiteAdeguato(dati, limite));
        valore = g.field(QStringLiteral("FV_FATTOREPOTENZA")).asDouble() * g.field(QStringLiteral("FV_SUPERFICIE")).asDouble();
        passa = PotenzaSufficiente(valore, limite);
        if (passa && EmiliaRomagna(v)) {
            // Emilia-Romagna also asks 0.5 kW per 100 m² of floor, 1 kW for dwellings
            const double centinaia = v.superficieNetta / 100.0;
            // For 270 m² the rounded count is 3, asking 1.5 kW, and the truncated one is 2, asking
            // 1 kW.
            const double n = ArrotondaDecimali(0, centinaiaArrotondate ? centinaia : std::trunc(centinaia));
            limite = v.gruppoCategoria == QLatin1String("E1") ? 1.0 : n * 0.5;
            // A small floor area can count as 0 hundreds, and PotenzaSufficiente fails any limit
            // of 0, so half a kilowatt is the least asked.
            if (limite == 0.0)
                limite = 0.5;
            passa = PotenzaSufficiente(valore, limite);
        }
        // The name must be taken inside the loop, because g.next() moves the cursor on before the
        // condition ends it.
        if (!passa)
            nome = g.field(QStringLiteral("DESCRIZIONE")).asString();
    }
    AggiungiRigaVerificaLegge(verifiche, 185, QStringLiteral("P,FV"), QStringLiteral("Potenza di picco impianto fotovoltaico"),
                              QStringLiteral("kW"), valore, limite, EsitoVerifica(passa, nome), RigaOrdinaria, true);
}

void VerificaObblighiRinnovabili(Pratica &pratica, db::Table &verifiche, ValoriRinnovabili &v)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const QString &lavori = v.tipoIntervento;
    const bool rilevante = TestoTra(lavori, {"11", "12", "14"})
                           || (lavori == QLatin1String("15") && dati.field(QStringLiteral("RISTRUTTURAZIONERILEVANTE")).asBool());
    const QDate data = DataApplicazione(dati);
    // The obligation starts the day after kInizioObbligo. Past this test the date always falls in
    // a period, so the letter used in the text below is set.
    if (!rilevante || !(data > kInizioObbligo))
        return;

    const double valoreAcs = QuotaRinnovabileAcs(v);
    RigaQuota(verifiche, 170,
              QStringLiteral("% del Fabbisogno di Energia Primaria per ACS coperto da fonti rinnovabili (punto 1, all. 3, "
                             "D.Lgs. 28/2011)"),
              valoreAcs, LimiteAdeguato(dati, 50.0), true, v.epW > 0.0);

    const PeriodoObbligo periodo = PeriodoObbligoRinnovabili(data, EmiliaRomagna(v));
    const double valore = QuotaRinnovabileComplessiva(v);
    const double limite = LimiteAdeguato(dati, periodo.quota);
    RigaQuota(verifiche, 180,
              QStringLiteral("% del Fabbisogno di Energia Primaria per riscaldamento, raffrescamento e ACS coperto da "
                             "fonti rinnovabili (punto 1, lett. %1), all. 3, D.Lgs. 28/2011)")
                  .arg(QLatin1Char(periodo.lettera)),
              valore, limite, true, v.epH > 0.0 || v.epW > 0.0 || v.epC > 0.0);
    // The flag can only be lowered here, never raised, and an early return leaves it as it was.
    // The hot-water share does not affect it.
    v.nzeb = v.nzeb && valore >= limite;

    VerificaPotenzaFotovoltaica(pratica, verifiche, v, false);
}

void VerificaAcsRinnovabilePiemonte(Pratica &pratica, db::Table &verifiche, const ValoriRinnovabili &v)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    if (v.regione != QLatin1String("PIEMONTE") || dati.field(QStringLiteral("OMETTI_FR_ACS_PIE")).asBool()
        || !TestoTra(v.tipoIntervento, {"11", "12", "13", "14", "15", "16"}) || v.zonaE8
        || !(DataApplicazione(dati) > QDate(2009, 9, 30)))
        return;
    // Solar and heat-pump contributions are added before dividing: 30 and 15 over a need of 75
    // give 60 %, which just passes.
    const double coperto = v.qwSolare + v.ewPdc;
    const double valore = coperto > 0.0 && v.epW > 0.0 ? Quota(coperto, v.epW) : 0.0;
    QString descrizione;
    if (v.ewPdc > 0.0 && v.qwSolare > 0.0)
        descrizione = QStringLiteral("% del Fabbisogno di Energia Primaria per ACS coperto da Solare Termico e da energia "
                                     "aerotermica, geotermica o idrotermica");
    else if (v.ewPdc > 0.0)
        descrizione = QStringLiteral("% del Fabbisogno di Energia Primaria per ACS coperto da energia aerotermica, "
                                     "geotermica o idrotermica");
    else
        descrizione = QStringLiteral("% del Fabbisogno di Energia Primaria per ACS coperto da Solare Termico");
    // The 60 % is fixed: the reductions and increases of LimiteAdeguato do not apply. A share of 0
    // is not marked as calculated, so its cell stays empty.
    RigaQuota(verifiche, 169, descrizione, valore, 60.0, true);
}

void RigheRinnovabiliNascoste(Pratica &pratica, db::Table &verifiche, const ValoriRinnovabili &v)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // Unlike the visible rows, these are written for any date and kind of work; before the first
    // period they have an empty description.
    const PeriodoObbligo periodo = PeriodoObbligoRinnovabili(DataApplicazione(dati), EmiliaRomagna(v));
    const double limite = LimiteAdeguato(dati, periodo.quota);
    struct Quota_ {
        int ordine;
        const char *servizi;
        bool calcolabile;
        double rinnovabile, totale;
    };
    // Whether a share can be calculated is decided here, before any division. The combined row 184
    // tests the sums, so it can show a share where row 181 shows none.
    const Quota_ quote[] = {
        {181, "riscaldamento", v.epH > 0.0 && v.epHRen - v.qhElUsata > 0.0, v.epHRen, v.epH},
        {182, "raffrescamento", v.epC > 0.0 && v.epCRen - v.qcElUsata > 0.0, v.epCRen, v.epC},
        {184, "riscaldamento e ACS",
         (v.epH > 0.0 || v.epW > 0.0) && (v.epHRen + v.epWRen) - (v.qhElUsata + v.qwElUsata) > 0.0, v.epHRen + v.epWRen,
         v.epH + v.epW},
    };
    for (const Quota_ &q : quote) {
        QString descrizione;
        if (periodo.lettera != 0)
            descrizione = QStringLiteral("% del Fabbisogno di Energia Primaria per %1 coperto da fonti rinnovabili")
                              .arg(QLatin1String(q.servizi));
        if (periodo.lettera == 'a')
            descrizione += QLatin1Char(')');  // the first period's texts carry it
        RigaQuota(verifiche, q.ordine, descrizione, q.calcolabile ? Quota(q.rinnovabile, q.totale) : 0.0, limite, false);
    }
}
