/*
 * Computes the electricity of a plant's lifts, stairlifts, goods lifts, escalators and moving
 * walks, and shares it among its zones. A daily energy is built from trips, standby, lighting or
 * running hours and multiplied by the days of each month. The plant's rows are written first, the
 * primary energies are derived from its total row, and the zones are then given their share of
 * those stored rows, so the steps must run in that order. Results pass from step to step through
 * the table RisultatiT rather than through arguments.
 */
#include "calc/engine/plants/trasporto_impianto.h"

#include "calc/engine/pass/progresso_passaggio.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/results/risultati_mensili.h"
#include "common/numbers.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <cmath>
#include <numbers>

namespace {

// The coded fields are text; trimming keeps padding blanks from breaking the comparisons made
// through this function.
QString Codice(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asString().trimmed(); }
bool E(db::Table &t, const char *campo, const char *valore) { return Codice(t, campo) == QLatin1String(valore); }
double Reale(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }
qint64 Intero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asInteger(); }
bool Vero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asBool(); }

bool ScalaMobile(db::Table &t) { return E(t, "TIPOTRASPORTO", "4"); }
// For transport type 5 the plant type tells the inclined walk, the only one of that type which
// needs a valid inclination, from the others.
bool MarciapiedeInclinato(db::Table &t) { return E(t, "TIPOTRASPORTO", "5") && E(t, "TIPOLOGIAIMPIANTO", "1"); }

// Energy of one trip: [Q (kL − kB) + (1 − kC) mC] (a − b) s g / (η 3.6), mWh.
double EnergiaCorsa(const ParametriCorsa &p, double portata, double corsa)
{
    // With a = 0 and b = 1 the difference is -1, which turns the negative load term positive. For
    // 480 kg, kL 0.08, kB 0.45, efficiency 0.7 and 10 m: 480 · 0.37 · 10 · 9.81 · 1000 / 2520,
    // about 6914 mWh. The efficiency must not be zero.
    return (portata * (p.kL - p.kB) + (1 - p.kC) * p.mC) * (p.a - p.b) * corsa * 9.81 * 1000 / (p.eta * 3600);
}

// The trip energy arrives in mWh and the other terms in kWh a day, hence the factor of a
// millionth. Half the trip energy is taken per trip: 6914 mWh and 100 trips give about 0.35 kWh.
double EnergiaGiorno(db::Table &t, double energiaCorsa, double attesa, double luce)
{
    return 1e-6 * (energiaCorsa / 2) * Intero(t, "NUMEROMEDIOCORSE") + attesa + luce
        + Reale(t, "FABBGGSERVIZIACCESORI");
}

// Overwrites the months instead of adding to them.
void Distribuisci(Mensili &mesi, const GiorniMensili &giorni, double giornaliera)
{
    for (int m = 0; m < 12; ++m)
        mesi[m] = giornaliera * giorni[m];
}

// One band of the rated-power table: up to `fino` metres, from (x1, y1) to (x2, y2).
struct Fascia {
    double fino, x1, y1, x2, y2;
};

template <size_t N>
double PotenzaPerFasce(const Fascia (&fasce)[N], double ultima, double dislivello)
{
    // The bands must be in rising order, as the first whose limit isn't exceeded is used. Each
    // starts at the point where the previous one ends, so the power has no jump at a limit, and
    // beyond the last band the value stays constant.
    for (const Fascia &f : fasce)
        if (dislivello <= f.fino)
            return InterpolaLineare(dislivello, f.x1, f.x2, f.y1, f.y2);
    return ultima;
}

// The order finds the row when it is read back; the index goes along when it is written.
struct RigaT {
    int ordine, indice;
    const char *simbolo, *descrizione, *unita;
};

constexpr RigaT kAscensori{1, 1, "QT,A", "Fabbisogno di energia elettrica per ascensori", "kWh"};
constexpr RigaT kMontascale{2, 2, "QT,H", "Fabbisogno di energia elettrica per montascale e piattaforme elevatrici",
                            "kWh"};
constexpr RigaT kMontacarichi{3, 3, "QT,G", "Fabbisogno di energia elettrica per montacarichi e montauto", "kWh"};
constexpr RigaT kScaleMobili{4, 4, "QT,S", "Fabbisogno di energia elettrica per scale mobili", "kWh"};
constexpr RigaT kMarciapiedi{5, 5, "QT,M", "Fabbisogno di energia elettrica per marciapiedi mobili", "kWh"};
constexpr RigaT kTrasporto{6, 6, "QT", "Fabbisogno di energia elettrica per trasporto", "kWh"};
constexpr RigaT kElettrica{7, 7, "QT,el", "Fabbisogno totale di energia elettrica per trasporto", "kWh,el"};
// Shares index 7 with the total electricity row, so only its order 11 keeps the two apart.
constexpr RigaT kResidua{11, 7, "QT,el,res", "Fabbisogno di energia elettrica residua per trasporto", "kWh,el"};
constexpr RigaT kRen{8, 9, "Ep,T,ren", "Energia primaria rinnovabile per trasporto", "kWh"};
constexpr RigaT kNren{9, 10, "Ep,T,nren", "Energia primaria non rinnovabile per trasporto", "kWh"};

// The sequence must match the slots that CalcolaFabbisognoTrasporto fills, from 0 for lifts to 4
// for moving walks; otherwise energy would land under the wrong service.
constexpr const RigaT *kServizi[] = {&kAscensori, &kMontascale, &kMontacarichi, &kScaleMobili, &kMarciapiedi};

// Transport runs all year, so twelve calendar months are written, not the heating season's. With
// accumula true the values are meant to add to the row, as several devices or zones share it.
void Scrivi(StatoCalcolo &s, const RigaT &r, qint64 id, qint64 impianto, const Mensili &valori, bool accumula)
{
    ScriviRigaRisultatiMensili(*s.RisultatiT, id, r.ordine, 12, QLatin1String(r.simbolo), QLatin1String(r.descrizione),
                               QLatin1String(r.unita), s.MesiCalendario, valori, 0, false, true, r.indice,
                               s.SuffissoCampi, false, impianto, accumula);
}

// Reads a row of the plant, kept under the key -2; the year's total is handed out only if asked
// for.
Mensili LeggiImpianto(StatoCalcolo &s, int ordine, qint64 impianto, double *totale = nullptr)
{
    Mensili v{};
    const double t = LeggiRigaRisultatiMensili(*s.RisultatiT, s.SuffissoCampi, ordine, v, -2, false, false, impianto);
    if (totale)
        *totale = t;
    return v;
}

qint64 Impianto(StatoCalcolo &s) { return Intero(s.TabImpianti, "IDUNICO"); }

// The plant's row 6 times a primary-energy factor, into the plant's row.
void PrimariaImpianto(StatoCalcolo &s, const RigaT &r, double fattore)
{
    const qint64 impianto = Impianto(s);
    // Reads the stored row 6, so the transport need must have been written before.
    const Mensili fabbisogno = LeggiImpianto(s, kTrasporto.ordine, impianto);
    Mensili &b = s.Zona.BufferRiga;
    for (int m = 0; m < 12; ++m)
        b[m] = fabbisogno[m] * fattore;
    Scrivi(s, r, -2, impianto, b, false);
}

} // namespace

double PercentualeCorsaMedia(db::Table &t)
{
    // Up to three stops the use category isn't looked at. Beyond that it decides: a lift of 12 m
    // with eight stops in category 5A travels 44 %, or 5.28 m on average. A category not listed
    // counts the full travel.
    if (Intero(t, "NUMEROFERMATE") <= 3)
        return 67;
    const QString categoria = Codice(t, "CATEGORIAUSO").toUpper();
    if (categoria == QLatin1String("1A") || categoria == QLatin1String("2A") || categoria == QLatin1String("3A")
        || categoria == QLatin1String("4A"))
        return 49;
    if (categoria == QLatin1String("5A"))
        return 44;
    if (categoria == QLatin1String("6A") || categoria == QLatin1String("7A"))
        return 39;
    return 100;
}

ParametriCorsa ParametriCorsaAscensore(db::Table &t, bool montacarichi)
{
    const double portata = Reale(t, "PORTATA");
    ParametriCorsa p;
    // The limits belong to the lower step: 400 kg takes 0.12 and 401 kg takes 0.08. Goods lifts
    // use one share at any capacity.
    p.kL = montacarichi ? 0.25 : portata <= 400 ? 0.12 : portata <= 800 ? 0.08 : 0.06;
    p.kB = 0.45;
    // In this branch kC = 1 cancels the car's mass, and the load share stays below kB, so a - b =
    // -1 is needed for a positive energy.
    if (E(t, "TIPOLOGIAIMPIANTO", "1")) {
        p.mC = 0;
        p.kC = 1;
        p.a = 0;
        p.b = 1;
        // The speed counts only when the code is neither "1" nor "2".
        p.eta = E(t, "ARGANOGEARLESS", "1")   ? 0.5
                : E(t, "ARGANOGEARLESS", "2") ? 0.65
                : Reale(t, "VELOCITA") <= 1   ? 0.7
                                              : 0.8;
    } else {
        // Here the car's mass is taken equal to the capacity and a - b is +1. For 1000 kg and type
        // "2" the bracket is 1000 · (0.06 - 0.45) + 0.7 · 1000 = 310.
        p.mC = portata;
        p.kC = E(t, "TIPOLOGIAIMPIANTO", "2") || E(t, "TIPOLOGIAIMPIANTO", "4") ? 0.3 : 0;
        p.a = 1;
        p.b = 0;
        p.eta = 0.45;
    }
    return p;
}

ParametriCorsa ParametriCorsaMontascale(db::Table &t)
{
    ParametriCorsa p;
    p.kL = 0.15;
    // Type "1" again relies on the negative load term, 0.15 - 0.45. The other types have no
    // balancing share, so load and car together make 1.15 times the capacity.
    if (E(t, "TIPOLOGIAIMPIANTO", "1")) {
        p.mC = 0;
        p.kC = 1;
        p.kB = 0.45;
        p.a = 0;
        p.b = 1;
        p.eta = 0.5;
    } else {
        p.mC = Reale(t, "PORTATA");
        p.kC = 0;
        p.kB = 0;
        p.a = 1;
        p.b = 0;
        p.eta = E(t, "TIPOLOGIAIMPIANTO", "3") ? 0.3 : 0.45;
    }
    return p;
}

double PotenzaNominaleScalaMobile(db::Table &t)
{
    // Consecutive bands share their end points, so a changed value has to be changed in both, and
    // in the constant passed for heights beyond the table. A rise of 4 m lies between 2.2 at 3 m
    // and 2.5 at 4.5 m, which gives 2.4.
    static constexpr Fascia kScala[] = {{3, 0, 0, 3, 2.2}, {4.5, 3, 2.2, 4.5, 2.5}, {6, 4.5, 2.5, 6, 2.8},
                                        {8, 6, 2.8, 8, 3.1}};
    static constexpr Fascia kInclinato[] = {{3, 0, 0, 3, 2.8}, {4.5, 3, 2.8, 4.5, 3.3}, {6, 4.5, 3.3, 6, 3.9}};
    static constexpr Fascia kOrizzontale[] = {{30, 0, 0, 30, 3.3}, {45, 30, 3.3, 45, 4.4}, {60, 45, 4.4, 60, 5.4}};
    const double h = Reale(t, "DISLIVELLO");
    if (ScalaMobile(t))
        return PotenzaPerFasce(kScala, 3.1, h);
    if (E(t, "TIPOLOGIAIMPIANTO", "1"))
        return PotenzaPerFasce(kInclinato, 3.9, h);
    return PotenzaPerFasce(kOrizzontale, 5.4, h);
}

// Both ends are excluded: at 0° the tangent that divides the friction term would be zero. The
// plant's loop uses this test to leave a device out, the passenger energy to refuse it.
bool InclinazioneValidaScalaMobile(db::Table &t)
{
    const double gradi = Reale(t, "INCLINAZIONE");
    return gradi > 0 && gradi < 90;
}

double EnergiaPasseggeriScalaMobile(db::Table &t)
{
    const double n = double(Intero(t, "NUMEROMEDIOPASSEGGERI")), h = Reale(t, "DISLIVELLO");
    // Work in J of lifting the day's passengers at 75 kg each over the height.
    const double lavoro = n * 75 * 9.81 * h;
    // Horizontal walks have only the friction share of 0.05 and no inclination to check.
    if (!ScalaMobile(t) && !MarciapiedeInclinato(t))
        return lavoro * 0.05 / 2700000;
    if (!InclinazioneValidaScalaMobile(t))
        throw ErroreCalcolo(QStringLiteral("Inclinazione della scala mobile o del marciapiede mobile fuori campo: %1°")
                                .arg(Reale(t, "INCLINAZIONE")));
    // Friction relative to the lifting work: at 30° it is 0.05 / 0.577, about 0.087.
    const double attrito = 0.05 / std::tan(Reale(t, "INCLINAZIONE") * std::numbers::pi / 180);
    const double su = lavoro / 2700000 * (1 + attrito);
    // Negative once the slope outweighs friction, so the descent gives energy back, but only from
    // 10000 passengers a day; below that it is zero. With 10000 passengers, 4 m and 30° the ascent
    // takes about 11.84 kWh and the descent returns about 2.80.
    const double giu = lavoro * 0.75 * (n >= 10000 ? 0.5 : 0) / 3600000 * (attrito - 1);
    // Type "3" nets both directions, "2" is descent alone, and any other value counts as ascent.
    if (E(t, "TIPOFUNZIONAMENTO", "3"))
        return su + giu;
    if (E(t, "TIPOFUNZIONAMENTO", "2"))
        return giu;
    return su;
}

// The months must come in as zeros: several units add to them, while a single one overwrites them.
void CalcolaEnergiaAscensore(Mensili &mesi, db::Table &t, const GiorniMensili &giorni, bool montacarichi)
{
    // A goods lift travels its full height on each trip; a passenger lift only the mean share.
    const double corsa =
        montacarichi ? Reale(t, "CORSAIMPIANTO") : Reale(t, "CORSAIMPIANTO") * PercentualeCorsaMedia(t) / 100;
    const double portata = Reale(t, "PORTATA"), velocita = Reale(t, "VELOCITA");
    const double energiaCorsa = EnergiaCorsa(ParametriCorsaAscensore(t, montacarichi), portata, corsa);

    double attesa = E(t, "QUADROCOMANDO", "1") ? 0.8 : 1.2;
    // The inverter adds to the panel's standby only for this plant type with these two codes.
    if (E(t, "TIPOLOGIAIMPIANTO", "1") && (E(t, "ARGANOGEARLESS", "2") || E(t, "ARGANOGEARLESS", "3"))) {
        // The inverter's standby by rated load and speed; above 1.6 m/s the light cars join the
        // heavier ones' 2.
        if (portata > 1000)
            attesa += 2;
        else if (portata > 480)
            attesa += velocita <= 1.6 ? 1.5 : 2;
        else
            attesa += velocita <= 1 ? 1 : velocita <= 1.6 ? 1.5 : 2;
    }

    const double spegnimento = Vero(t, "SPEGNIMENTOSOSTA") ? 0.1 : 1;
    const QString lampade = Codice(t, "ILLUMINAZIONECABINA");
    // Switching off at standstill cuts only lamps "5" and "4" to a tenth: 2 kWh a day becomes 0.2.
    // An unknown or empty code takes the highest value, 4.
    const double luce = lampade == QLatin1String("5")   ? 0.7 * spegnimento
                        : lampade == QLatin1String("4") ? 2 * spegnimento
                        : lampade == QLatin1String("3") ? 1.5
                        : lampade == QLatin1String("2") ? 2
                                                        : 4;

    const double giornaliera = EnergiaGiorno(t, energiaCorsa, attesa, luce);
    const qint64 unita = Intero(t, "NUMEROIMPIANTIPERTIPO");
    // Three units under collective control use 3 · 0.85 = 2.55 times the energy of one, without it
    // 3 · 1.15 = 3.45. A count of zero or one is a single unit with no factor.
    if (unita > 1) {
        const double f = Vero(t, "MANOVRACOLLETTIVA") ? 0.85 : 1.15;
        for (qint64 i = 0; i < unita; ++i)
            for (int m = 0; m < 12; ++m)
                mesi[m] += giornaliera * f * giorni[m];
    } else {
        Distribuisci(mesi, giorni, giornaliera);
    }
}

void CalcolaEnergiaMontascale(Mensili &mesi, db::Table &t, const GiorniMensili &giorni)
{
    // The mean travel of 67 % applies from the third stop; between two stops every trip covers it
    // all.
    const double corsa =
        Intero(t, "NUMEROFERMATE") > 2 ? Reale(t, "CORSAIMPIANTO") * 67 / 100 : Reale(t, "CORSAIMPIANTO");
    const double energiaCorsa = EnergiaCorsa(ParametriCorsaMontascale(t), Reale(t, "PORTATA"), corsa);
    const double attesa = (E(t, "QUADROCOMANDO", "1") ? 0.8 : 1.2) + (Vero(t, "INVERTER") ? 1.2 : 0);
    const bool spenta = Vero(t, "SPEGNIMENTOSOSTA");
    const QString lampade = Codice(t, "ILLUMINAZIONECABINA");
    // Switching off removes the light of lamps "4" and "3" completely, and an unknown code adds
    // none, unlike in the lift calculation.
    const double luce = lampade == QLatin1String("4")   ? (spenta ? 0 : 0.5)
                        : lampade == QLatin1String("3") ? (spenta ? 0 : 1)
                        : lampade == QLatin1String("2") ? 0.8
                        : lampade == QLatin1String("1") ? 1
                                                        : 0;
    Distribuisci(mesi, giorni, EnergiaGiorno(t, energiaCorsa, attesa, luce));
}

void CalcolaEnergiaScalaMobile(Mensili &mesi, db::Table &t, const GiorniMensili &giorni)
{
    const double p = PotenzaNominaleScalaMobile(t);
    // The four times are multiplied by powers, half the rated one at low speed. The passenger term
    // throws on an invalid inclination, so the plant's loop tests it beforehand.
    const double giornaliera = 0.2 * Intero(t, "T_ATTESA") + 0.3 * Intero(t, "T_AUTO")
        + p / 2 * Intero(t, "T_BASSAVELOCITA") + p * Intero(t, "T_VELOCITANOMINALE") + EnergiaPasseggeriScalaMobile(t)
        + Reale(t, "FABBGGSERVIZIACCESORI");
    Distribuisci(mesi, giorni, giornaliera);
}

void CalcolaFabbisognoTrasporto(StatoCalcolo &s)
{
    if (!Vero(s.TabImpianti, "IMPIANTITRASPORTO"))
        return;
    const qint64 impianto = Impianto(s);
    Mensili totale{};
    db::Table &t = s.TabTrasporto;
    t.setFilter(QStringLiteral("IDIMPIANTO=%1").arg(impianto));
    t.setFiltered(true);
    for (t.first(); !t.eof(); t.next()) {
        // Fresh zeros for each device, since the rows below add up and would otherwise count the
        // previous device again.
        Mensili servizi[5]{};
        const QString tipo = Codice(t, "TIPOTRASPORTO");
        if (tipo == QLatin1String("1"))
            CalcolaEnergiaAscensore(servizi[0], t, s.GiorniCalendario, false);
        else if (tipo == QLatin1String("2"))
            CalcolaEnergiaMontascale(servizi[1], t, s.GiorniCalendario);
        else if (tipo == QLatin1String("3"))
            CalcolaEnergiaAscensore(servizi[2], t, s.GiorniCalendario, true);
        else if (tipo == QLatin1String("4") || tipo == QLatin1String("5")) {
            // An invalid inclination is listed as an error instead of being thrown, so the plant's
            // other devices are still calculated; this one adds zero.
            if ((ScalaMobile(t) || MarciapiedeInclinato(t)) && !InclinazioneValidaScalaMobile(t))
                AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                                      QStringLiteral("Inclinazione non valida per la scala mobile o il marciapiede "
                                                     "mobile [%1] dell'impianto [%2]: servizio escluso dal calcolo")
                                          .arg(t.field(QStringLiteral("DESCRIZIONE")).asString(),
                                               s.TabImpianti.field(QStringLiteral("DESCRIZIONEBREVE")).asString()),
                                      int(impianto), QLatin1String(kCodiceErroreDatiMancanti));
            else
                CalcolaEnergiaScalaMobile(servizi[tipo == QLatin1String("4") ? 3 : 4], t, s.GiorniCalendario);
        }
        for (int i = 0; i < 5; ++i) {
            for (int m = 0; m < 12; ++m)
                totale[m] += servizi[i][m];
            // The five rows are written for every device, zeros included, so a service the plant
            // lacks still gets its row once there is a device.
            Scrivi(s, *kServizi[i], -2, impianto, servizi[i], true);
        }
    }
    t.setFiltered(false);
    // Replaces the row rather than adding, as the total already covers the whole loop.
    Scrivi(s, kTrasporto, -2, impianto, totale, false);
}

void CalcolaEnergiaPrimariaNrenTrasporto(StatoCalcolo &s) { PrimariaImpianto(s, kNren, s.FpEleNren); }
void CalcolaEnergiaPrimariaRenTrasporto(StatoCalcolo &s) { PrimariaImpianto(s, kRen, s.FpEleRen); }

void RipartisciTrasportoZone(StatoCalcolo &s)
{
    db::Table &legami = s.TabImpiantiPerZona;
    legami.first();
    if (legami.eof())
        return;
    // The plant is taken from the first link, so the links must belong to one plant only.
    const qint64 impianto = Intero(legami, "IDIMPIANTO");
    struct Sorgente {
        const RigaT *riga;
        Mensili valori;
    };
    double totale = 0;
    std::vector<Sorgente> sorgenti;
    for (const RigaT *r : kServizi)
        sorgenti.push_back({r, LeggiImpianto(s, r->ordine, impianto)});
    // Kept last in the list, because the total need is picked up with back() just below. The
    // plant's rows are read before any zone row is written.
    sorgenti.push_back({&kTrasporto, LeggiImpianto(s, kTrasporto.ordine, impianto, &totale)});
    const Mensili fabbisogno = sorgenti.back().valori;
    const Mensili ren = LeggiImpianto(s, kRen.ordine, impianto), nren = LeggiImpianto(s, kNren.ordine, impianto);
    // Without any transport energy there is nothing to share, and missing shares aren't reported
    // either.
    if (!(totale > 0))
        return;

    DidascaliaProgresso(s, QStringLiteral("Calcolo Impianto trasporto"));
    const int passi = legami.recordCount();
    AvanzaProgresso(s, passi, QStringLiteral("Zona temica"));

    const bool unicaZona = s.TabZone.recordCount() == 1;
    // Reads the zone the table stands on, so a successful locate has to come first.
    const auto millesimi = [&] { return Reale(s.TabZone, "MILLESIMITRASPORTO"); };
    // A single zone takes everything, so its share isn't required. With more zones, those at zero
    // are reported before the distribution starts, and the calculation goes on.
    if (s.TabZone.recordCount() > 1)
        for (legami.first(); !legami.eof(); legami.next())
            if (s.TabZone.locate(QStringLiteral("IDUNICO"), Intero(legami, "IDZONA")) && millesimi() == 0)
                AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                                      QStringLiteral("Non sono stati specificati i millesimi di trasporto per la Zona "
                                                     "termica [")
                                          + s.TabZone.field(QStringLiteral("DESCRIZIONEBREVE")).asString()
                                          + QLatin1Char(']'),
                                      int(Intero(s.TabZone, "IDUNICO")), QStringLiteral("10"));

    for (legami.first(); !legami.eof(); legami.next()) {
        const qint64 zona = Intero(legami, "IDZONA");
        if (s.TabZone.locate(QStringLiteral("IDUNICO"), zona)) {
            // A share of 250 thousandths gives 0.25. Shares aren't scaled to add up to 1000, so
            // the zones together may carry more or less than the plant's need.
            const double quota = unicaZona ? 1 : millesimi() > 0 ? millesimi() / 1000 : 0;
            Mensili &b = s.Zona.BufferRiga;
            const auto parte = [&](const Mensili &v) {
                for (int m = 0; m < 12; ++m)
                    b[m] = v[m] * quota;
            };
            // Each amount goes to the zone twice, under the plant and under -1, which collects the
            // zone's transport over its plants. The plant's own service rows exist already and
            // aren't touched.
            for (const Sorgente &sorgente : sorgenti) {
                parte(sorgente.valori);
                Scrivi(s, *sorgente.riga, zona, -1, b, true);
                Scrivi(s, *sorgente.riga, zona, impianto, b, true);
            }
            if (!s.RiferimentoStandard) {
                // The loop above left the share of the last source in the buffer, so it is filled
                // explicitly with the total need.
                parte(fabbisogno);
                Scrivi(s, kElettrica, zona, -1, b, true);
                Scrivi(s, kElettrica, zona, impianto, b, true);
                // The plant's electricity row is built up from the shares of its zones, so it
                // equals the need only when they add up to one.
                Scrivi(s, kElettrica, -2, impianto, b, true);
                Scrivi(s, kResidua, zona, impianto, b, false);
                Scrivi(s, kResidua, zona, -1, b, false);
                Scrivi(s, kResidua, -2, impianto, b, false);
            }
            // Primary energy is shared in the reference case too. The plant's rows were written by
            // PrimariaImpianto, so only the zones' are added here.
            for (const auto &[riga, valori] : {std::pair{&kRen, ren}, std::pair{&kNren, nren}}) {
                parte(valori);
                Scrivi(s, *riga, zona, -1, b, true);
                Scrivi(s, *riga, zona, impianto, b, true);
            }
        }
        // Outside the zone test, so a link whose zone isn't found still counts and the progress
        // reaches the number of links.
        AvanzaProgresso(s, passi, QStringLiteral("Zona termica"));
    }
}

void CalcolaTrasportoImpianto(StatoCalcolo &s)
{
    // Writes row 6, which both primary-energy steps multiply by their factors; the distribution
    // reads the results of all three, so it comes last.
    CalcolaFabbisognoTrasporto(s);
    CalcolaEnergiaPrimariaNrenTrasporto(s);
    CalcolaEnergiaPrimariaRenTrasporto(s);
    RipartisciTrasportoZone(s);
}
