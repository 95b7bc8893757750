/*
 * Turns monthly heating and hot-water needs into the electricity that up to three units produce
 * over one typical day per month. CalcolaCogeneratoreMetodoB drives it: it opens the climate and
 * correction tables, derives the units' curves, then for each of twelve months appends 24 hourly
 * rows, loads the units on them and sums their electric output. The hourly rows sit in one work
 * table shared by all months, so the steps pass a month's rows on as bookmarks. The order is
 * fixed: curves before units, hourly loads before the units that draw on them, units before the
 * sum.
 */
#include "archives/generators/cogeneratore_giorno_tipo.h"

#include "calc/routines/base/tabelle_archivio.h"
#include "archives/envelope/common/tabella_lavoro.h"
#include "archives/generators/cogeneratore.h"
#include "calc/engine/pass/mesi_stagioni.h"
#include "archives/generators/errore_generatore.h"

#include "common/months.h"
#include "common/numbers.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <optional>

namespace {

const QString NomeProfilo = QStringLiteral("CG_PROFILO_GG");

// Builds the numbered columns in a loop whose names must match what Campo() composes, for instance
// "FC_TH_ORA_UNITA" with 2. A name changed here has to change where it is read and written too.
std::vector<db::FieldDef> CampiProfilo()
{
    using db::FieldType;
    std::vector<db::FieldDef> campi = {{QStringLiteral("NMESERISC"), FieldType::Integer, 0, {}},
                                       {QStringLiteral("MESE"), FieldType::String, 3, {}},
                                       {QStringLiteral("ORA"), FieldType::Integer, 0, {}},
                                       {QStringLiteral("T_EXT_ORA"), FieldType::BCD, 4, {}},
                                       {QStringLiteral("P_ORA"), FieldType::BCD, 2, {}}};
    for (const char *c : {"DELTA_T_ORA", "PESO_ORA_H", "QH_ORA", "PESO_ORA_W", "QW_ORA", "QHW_ORA"})
        campi.push_back({QLatin1String(c), FieldType::BCD, 4, {}});
    for (int i = 1; i <= 3; ++i) {
        for (const char *c : {"FC_EL_ORA_UNITA", "FC_TH_ORA_UNITA", "P_EL_OUT_ORA_UNITA", "P_TH_OUT_ORA_UNITA",
                              "P_IN_ORA_UNITA"})
            campi.push_back({QLatin1String(c) + QString::number(i), FieldType::BCD, 4, {}});
        // A remainder column exists for units 1 and 2 alone, since no unit follows the third.
        if (i < 3)
            campi.push_back({QStringLiteral("QHW_RESIDUO") + QString::number(i), FieldType::BCD, 4, {}});
    }
    return campi;
}

// Writes the value and gives it back as the field keeps it.
double Scrivi(db::Table &t, const QString &campo, double valore)
{
    // Later sums and comparisons use the value read back, so they agree with the figures the table
    // holds rather than with the unrounded input.
    const db::Field f = t.field(campo);
    f.setDouble(valore);
    return f.asDouble();
}

QString Campo(const char *nome, int unita) { return QLatin1String(nome) + QString::number(unita); }

// A unit with its curve in the order COGENCURVE gives it. The load calculation takes the front as
// the lowest point and the back as full load, so the points must run upwards.
struct Unita {
    UnitaCogenerazione dati;
    std::vector<PuntoCurvaCogenerazione> curva;
};

// Derives the outputs of every point of the unit's curve, writes them into COGENCURVE and
// gives the points as stored.
std::vector<PuntoCurvaCogenerazione> DerivaCurva(db::Table &curve, const UnitaCogenerazione &u)
{
    // PARAMETRO_DELTA scales the nominal fuel input, and gamma times delta scales the total
    // nominal output; heat is what remains of that total after electricity. With 50 kW electric,
    // 100 kW thermal, electric efficiency 0.25 and a point FC_EL 0.5, gamma 0.9, delta 0.6:
    // electricity 25, heat 0.9 × 0.6 × 150 − 25 = 56, fuel 50 / 0.25 × 0.6 = 120, FC_TH 0.56.
    std::vector<PuntoCurvaCogenerazione> punti;
    curve.setRange({u.id}, {u.id});
    for (curve.first(); !curve.eof(); curve.next()) {
        const double gamma = curve.field(QStringLiteral("PARAMETRO_GAMMA")).asDouble();
        const double delta = curve.field(QStringLiteral("PARAMETRO_DELTA")).asDouble();
        PuntoCurvaCogenerazione p;
        p.fcEl = curve.field(QStringLiteral("FC_EL")).asDouble();
        curve.edit();
        p.pElOut = Scrivi(curve, QStringLiteral("P_EL_OUT"), p.fcEl * u.pEl);
        // Subtracts the electric output as stored, so P_EL_OUT has to be written first; FC_TH in
        // turn needs this result.
        p.pThOut = Scrivi(curve, QStringLiteral("P_TH_OUT"), gamma * delta * (u.pEl + u.pTh) - p.pElOut);
        p.pIn = Scrivi(curve, QStringLiteral("P_IN"), u.etaEl > 0 ? u.pEl / u.etaEl * delta : 0.0);
        p.fcTh = Scrivi(curve, QStringLiteral("FC_TH"), u.pTh > 0 ? p.pThOut / u.pTh : 0.0);
        curve.post();
        punti.push_back(p);
    }
    return punti;
}

// The correction tables of Stirling engines, looked up by (FCH, FCH-1).
struct CorrezioniStirling {
    db::Table l1, l2, l3;
    double leggi(db::Table &t, double x, double precedente)
    {
        const QVariantList chiave = {ArrotondaDecimali(1, x), ArrotondaDecimali(1, precedente)};
        // A pair of load factors with no row gives 1, which leaves the corrected value as it was.
        return t.locate(QStringLiteral("FCH;FCH-1"), chiave) ? t.field(QStringLiteral("VALORE")).asDouble() : 1.0;
    }
};

// The climate of the project's typical days.
struct ClimaGiornoTipo {
    // Holds references and a pointer, not tables: the caller keeps them open, and the cursors of
    // DATI and the province stay on the project's row while the months are calculated.
    db::Table &dati;
    db::Table &g5;
    db::Table *province = nullptr;  // on the project's province, or none
    bool colonnaSuccessiva = false; // PROSPETTOG5 "B": the shape of the following month
    int mesiRiscaldamento = 7;
};

// The value of table G5 for the hour in the month's column (or the following month's).
double LeggiProfiloOrarioG5(const ClimaGiornoTipo &clima, int ora, const QString &mese)
{
    QString colonna = mese;
    if (clima.colonnaSuccessiva) {
        int n = 0;
        while (n < 12 && mese != QLatin1String(MesiAbbreviati[size_t(n)]))
            ++n;
        // The last month wraps round to the first: index 11 gives (11 + 1) % 12 = 0.
        colonna = QLatin1String(MesiAbbreviati[size_t((n + 1) % 12)]);
    }
    return clima.g5.locate(QStringLiteral("ORA"), ora) ? clima.g5.field(colonna).asDouble() : 0.0;
}

// Appends the 24 hours of month m (index in the engine's order) with their loads; gives
// their rows.
std::vector<db::Bookmark> CalcolaProfiloGiornoTipo(db::Table &profilo, const ClimaGiornoTipo &clima, int m,
                                                   const QString &mese, int giorni, double qH, double qW)
{
    // The first and last months of the heating season have temperature fields of their own. With a
    // season of 6 months, m = 1 reads MM1, m = 6 reads MM2 and the other ten read the field named
    // after the month.
    double theta = 0;
    if (m == 1)
        theta = clima.dati.field(QStringLiteral("GLASER_TEMPEXT_MM1")).asDouble();
    else if (m == clima.mesiRiscaldamento)
        theta = clima.dati.field(QStringLiteral("GLASER_TEMPEXT_MM2")).asDouble();
    else
        theta = clima.dati.field(QStringLiteral("GLASER_TEMPEXT_") + mese).asDouble();
    // Without a province the excursion is 0 and the outdoor temperature stays at the monthly mean
    // through all 24 hours.
    const double escursione = clima.province ? clima.province->field(QStringLiteral("ESCURSIONE") + mese).asDouble() : 0.0;

    std::vector<db::Bookmark> ore;
    double sommaGradi = 0;
    // First pass: temperatures and degree differences. An hour's share needs the sum over the
    // whole day, so the loads wait for a second pass.
    for (int h = 1; h <= 24; ++h) {
        profilo.append();
        profilo.field(QStringLiteral("NMESERISC")).setInteger(m);
        profilo.field(QStringLiteral("MESE")).setString(mese);
        profilo.field(QStringLiteral("ORA")).setInteger(h);
        const double p = Scrivi(profilo, QStringLiteral("P_ORA"), LeggiProfiloOrarioG5(clima, h, mese));
        const double t = Scrivi(profilo, QStringLiteral("T_EXT_ORA"), p * escursione + theta);
        // Degrees below 17 °C count as heating demand: 5 °C adds 12, 20 °C adds nothing.
        sommaGradi += Scrivi(profilo, QStringLiteral("DELTA_T_ORA"), t <= 17 ? 17 - t : 0.0);
        Scrivi(profilo, QStringLiteral("PESO_ORA_W"), PesoOrarioACS(h));
        profilo.post();
        ore.push_back(profilo.bookmark());
    }
    // Second pass: an hour with 12 degrees out of a daily 240 weighs 5 %. Of a monthly heating
    // need of 6000 kWh over 30 days it gets 6000 × 5 / 100 / 30 = 10 kWh, which is also its mean
    // load in kW. Where no hour falls below 17 °C the sum is 0 and the heating weights are set to
    // 0 instead of dividing by it.
    for (const db::Bookmark &b : ore) {
        profilo.gotoBookmark(b);
        profilo.edit();
        const double gradi = profilo.field(QStringLiteral("DELTA_T_ORA")).asDouble();
        const double pesoH = Scrivi(profilo, QStringLiteral("PESO_ORA_H"), sommaGradi > 0 ? gradi / sommaGradi * 100 : 0.0);
        const double pesoW = profilo.field(QStringLiteral("PESO_ORA_W")).asDouble();
        // a month without days has no typical day to load
        const double caricoH = Scrivi(profilo, QStringLiteral("QH_ORA"), giorni > 0 ? qH * pesoH / 100 / giorni : 0.0);
        const double caricoW = Scrivi(profilo, QStringLiteral("QW_ORA"), giorni > 0 ? qW * pesoW / 100 / giorni : 0.0);
        Scrivi(profilo, QStringLiteral("QHW_ORA"), caricoH + caricoW);
        profilo.post();
    }
    return ore;
}

// The units over the hours, each taking what the one before left.
void CalcolaUnitaGiornoTipo(db::Table &profilo, const std::vector<db::Bookmark> &ore, const std::vector<Unita> &unita,
                            CorrezioniStirling *correzioni)
{
    for (const db::Bookmark &b : ore) {
        profilo.gotoBookmark(b);
        profilo.edit();
        // Stops at three because the work table has columns for three units; further entries are
        // ignored.
        for (size_t k = 0; k < unita.size() && k < 3; ++k) {
            const int n = int(k) + 1;
            const Unita &u = unita[k];
            // Unit 1 takes the full load of the hour, the next ones the remainder column written
            // by the unit before, so the loop must keep the units' order.
            const double carico =
                profilo.field(n == 1 ? QStringLiteral("QHW_ORA") : Campo("QHW_RESIDUO", n - 1)).asDouble();
            // off while its lowest point gives more heat than the hour asks
            const bool accesa = !u.curva.empty() && u.curva.front().pThOut <= carico && u.curva.back().pThOut > 0;
            // The load factor is the load over the top point's heat, capped at 1: with a top of
            // 100 kW a load of 40 gives 0.4 and a load of 150 gives 1. The test on the top point
            // in `accesa` keeps this division from meeting a zero.
            double fcTh = 0;
            if (accesa)
                fcTh = carico / u.curva.back().pThOut > 1 ? 1.0 : carico / u.curva.back().pThOut;
            fcTh = Scrivi(profilo, Campo("FC_TH_ORA_UNITA", n), fcTh);
            double k2 = 1, k3 = 1;
            // The three lookups use the factor before correction, so they come ahead of the line
            // that overwrites it. The first correction changes the thermal factor, and through it
            // the heat output and the point read on the curve; the third acts on the fuel input.
            if (accesa && correzioni) {
                const double k1 = correzioni->leggi(correzioni->l1, fcTh, 0);
                k2 = correzioni->leggi(correzioni->l2, fcTh, 0);
                k3 = correzioni->leggi(correzioni->l3, fcTh, 0);
                fcTh = Scrivi(profilo, Campo("FC_TH_ORA_UNITA", n), fcTh * k1);
            }
            const double pTh = Scrivi(profilo, Campo("P_TH_OUT_ORA_UNITA", n), fcTh * u.dati.pTh);
            // A unit that is off arrives here with factor 0 and gets zeros from the curve, so its
            // columns are written for that hour as well.
            const ValoriCurva v = InterpolaCurvaCogeneratore(u.curva, fcTh);
            Scrivi(profilo, Campo("FC_EL_ORA_UNITA", n), v.fcEl * k2);
            Scrivi(profilo, Campo("P_EL_OUT_ORA_UNITA", n), v.pElOut);
            Scrivi(profilo, Campo("P_IN_ORA_UNITA", n), v.pIn * k3);
            // A remainder is handed on at full load: 150 kW on a unit giving 100 leaves 50 for the
            // next one.
            if (n < 3)
                Scrivi(profilo, Campo("QHW_RESIDUO", n), fcTh >= 1 ? carico - pTh : 0.0);
        }
        profilo.post();
    }
}

// Σ over the month's hours of the units' electric output, kW (one typical day).
double SommaGiornoTipoMese(db::Table &profilo, const std::vector<db::Bookmark> &ore)
{
    // Each row stands for one hour, so the sum of the kW values is also the day's electricity in
    // kWh.
    double somma = 0;
    for (const db::Bookmark &b : ore) {
        profilo.gotoBookmark(b);
        for (int n = 1; n <= 3; ++n)
            somma += profilo.field(Campo("P_EL_OUT_ORA_UNITA", n)).asDouble();
    }
    return somma;
}

} // namespace

double PesoOrarioACS(int ora)
{
    static constexpr double pesi[24] = {2.5, 2.8, 2.8, 0,   0,   0,   13.9, 13.9, 13.9, 2.8, 2.8, 2.8,
                                        2.8, 0.7, 0.7, 0.7, 0.7, 13.9, 13.9, 2.8,  2.8,  2.8, 0,   0};
    // Hour 7 reads pesi[6], 13.9; an hour outside 1..24 gives 0 instead of an index beyond the
    // array.
    return ora >= 1 && ora <= 24 ? pesi[ora - 1] : 0.0;
}

ValoriCurva InterpolaCurvaCogeneratore(const std::vector<PuntoCurvaCogenerazione> &curva, double x)
{
    if (x <= 0 || curva.empty())
        return {};
    const PuntoCurvaCogenerazione &ultimo = curva.back();
    if (x >= 1)
        return {ultimo.fcEl, ultimo.pElOut, ultimo.pIn};
    // Looks for the first point above x and interpolates from the one before it. Between FC_TH 0.5
    // with 20 kW electric and FC_TH 1 with 50 kW, x = 0.6 gives 20 + 0.1 / 0.5 × 30 = 26 kW.
    for (size_t i = 0; i < curva.size(); ++i) {
        if (curva[i].fcTh <= x)
            continue;
        // When x lies below the first point there is no earlier one, and i − 1 would wrap round on
        // an unsigned index; the first point then serves as both ends.
        const PuntoCurvaCogenerazione &a = curva[i == 0 ? 0 : i - 1], &b = curva[i];
        return {InterpolaLineare(x, a.fcTh, b.fcTh, a.fcEl, b.fcEl), InterpolaLineare(x, a.fcTh, b.fcTh, a.pElOut, b.pElOut),
                InterpolaLineare(x, a.fcTh, b.fcTh, a.pIn, b.pIn)};
    }
    // a curve entered by hand that stops short of full load: its top point
    return {ultimo.fcEl, ultimo.pElOut, ultimo.pIn};
}

void CalcolaCogeneratoreMetodoB(Mensili &etaGnH, Mensili &etaGnW, const NomiMesi &mesi, const GiorniMesi &giorni,
                                const Mensili &fabbisognoH, const Mensili &fabbisognoW, Mensili &qelOut,
                                db::Table &generatore, Pratica &pratica)
{
    // Cleared before anything can return, so a generator without usable data leaves zeros and not
    // the caller's earlier values.
    etaGnH.fill(0);
    etaGnW.fill(0);
    qelOut.fill(0);

    // the hourly shape, the Stirling corrections, the units and their curves
    db::Table g5;
    ApriTabellaArchivio(g5, QStringLiteral("11300-4-ProspettoG5"));
    std::optional<CorrezioniStirling> correzioni;
    // The Stirling tables are opened for engine type 3; for other types the optional stays empty
    // and the units receive a null pointer, meaning no correction.
    if (generatore.field(QStringLiteral("CG_TIPOMOTORE")).asInteger() == 3) {
        correzioni.emplace();
        ApriTabellaArchivio(correzioni->l1, QStringLiteral("11300-4-ProspettoL1"));
        ApriTabellaArchivio(correzioni->l2, QStringLiteral("11300-4-ProspettoL2"));
        ApriTabellaArchivio(correzioni->l3, QStringLiteral("11300-4-ProspettoL3"));
    }
    const std::vector<UnitaCogenerazione> attive = UnitaAttiveCogeneratore(generatore);
    const AggregatiCogenerazione aggregati = AggregaUnitaCogenerazione(attive);
    // Also catches a generator without active units, whose averages are 0. It stands before
    // DerivaCurva, so on this way out COGENCURVE is not rewritten.
    if (aggregati.etaThMedio <= 0) {
        ErroreGeneratore(pratica, generatore, TestoRendimentoNullo);
        return;
    }
    db::Table curve(generatore.database(), QStringLiteral("COGENCURVE"));
    curve.open();
    std::vector<Unita> unita;
    for (const UnitaCogenerazione &u : attive)
        unita.push_back({u, DerivaCurva(curve, u)});

    // the climate: monthly means of the project, daily excursions of its province
    db::Table dati(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("DATI"));
    dati.open();
    // Declared outside the branch because `province` may point to it until the last month is done.
    db::Table provinceArchivio;
    db::Table *province = &pratica.DBISAMTableDATIPROVINCE;
    if (!province->active()) {
        ApriTabellaArchivio(provinceArchivio, QStringLiteral("DATIPROVINCE"));
        province = &provinceArchivio;
    }
    ClimaGiornoTipo clima{dati, g5};
    if (province->locate(QStringLiteral("SIGLA"), dati.field(QStringLiteral("SIGLA")).asString())) {
        clima.province = province;
        clima.colonnaSuccessiva = province->field(QStringLiteral("PROSPETTOG5")).asString() == QLatin1String("B");
    } else {
        // The message does not stop the calculation: it goes on with a flat daily temperature and
        // the month's own G5 column.
        ErroreGeneratore(pratica, generatore,
                         QStringLiteral("Provincia del progetto non trovata nei dati climatici: escursione giornaliera "
                                        "nulla nel profilo del giorno tipo del cogeneratore"));
    }
    clima.mesiRiscaldamento = ContaMesiRiscaldamentoZonaClimatica(dati.field(QStringLiteral("ZONACLIMA")).asString());

    // the typical days, dropped on every way out
    TabellaLavoro lavoro(NomeProfilo, CampiProfilo());
    db::Table &profilo = lavoro.tabella();
    // Index i follows the engine's month order, not the calendar, and m = i + 1 is what the
    // temperature choice compares with the season's length. Needs come in MJ and are divided by
    // 3.6 to give kWh.
    for (size_t i = 0; i < 12; ++i) {
        const auto ore = CalcolaProfiloGiornoTipo(profilo, clima, int(i) + 1, mesi[i], giorni[i], fabbisognoH[i] / 3.6,
                                                  fabbisognoW[i] / 3.6);
        CalcolaUnitaGiornoTipo(profilo, ore, unita, correzioni ? &*correzioni : nullptr);
        // Back from one day to the month and from kWh to MJ: 100 kWh a day over 30 days gives 100
        // × 30 × 3.6 = 10800 MJ.
        qelOut[i] = giorni[i] * SommaGiornoTipoMese(profilo, ore) * 3.6;
        // Both services get the same thermal efficiency, turned from a fraction into per cent:
        // 0.55 becomes 55.
        etaGnH[i] = etaGnW[i] = aggregati.etaThMedio * 100;
    }
}
