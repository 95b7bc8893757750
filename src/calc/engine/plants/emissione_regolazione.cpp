/*
 * Carries one plant-zone link from the net heat need of the zone to the heat asked of generation,
 * adding emission, regulation and distribution losses in turn, then the electricity of pumps and
 * emitters. Steps hand their monthly values on through `s.Zona`, `s.EtaE` and `s.EtaRg`, and store
 * them on up to three rows: the zone's total (plant key -1), the zone in the plant, and the plant
 * (zone key -2). Many of these writes accumulate over the links, so running a link twice in one
 * pass counts its heat twice. A pass with a column suffix is a reference pass, which takes the
 * reference efficiencies and leaves out auxiliaries and pipe losses.
 */
#include "calc/engine/plants/emissione_regolazione.h"

#include "calc/engine/results/riferimento_edificio.h"
#include "calc/engine/results/righe_riscaldamento.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "calc/routines/climate/temperature_medie.h"
#include "calc/routines/distribution_emission/tubazioni.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <span>

namespace {

qint64 Chiave(db::Table &t, const char *nome = "IDUNICO") { return t.field(QLatin1String(nome)).asInteger(); }
double Numero(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }
int Intero(db::Table &t, const char *nome) { return int(t.field(QLatin1String(nome)).asInteger()); }
bool Vero(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asBool(); }

// The suffix of the result columns is the only mark of a reference pass; the real building is
// calculated with an empty one.
bool PassaggioRiferimento(const StatoCalcolo &s) { return !s.SuffissoCampi.isEmpty(); }

// A reference pass, or a plant with only the placeholder generator under the 2015 rules, uses
// the reference building's efficiencies.
bool EfficienzeRiferimento(StatoCalcolo &s)
{
    return PassaggioRiferimento(s) || UtilizzazioneRiferimento(s);
}

// The zone comes from the link's row and the plant from `s.TabImpianti`, so both cursors must be
// on the same link before any step runs.
qint64 ZonaLink(StatoCalcolo &s) { return Chiave(s.TabImpiantiPerZona, "IDZONA"); }
qint64 ImpiantoLink(StatoCalcolo &s) { return Chiave(s.TabImpianti); }

// Heating days of the zone's season; the building's when the zone has no season row.
GiorniMensili GiorniZona(StatoCalcolo &s)
{
    // Starts from the building's days, which remain when the call finds no season for the zone.
    GiorniMensili d = s.GiorniH;
    LeggiGiorniStagioneZona(d, QStringLiteral("RSC"), ZonaLink(s), s);
    return d;
}

// Counts the links of the zone over all plants. It opens its own table because
// `s.TabImpiantiPerZona` is filtered on one plant and its cursor must stay on the current link.
int LegamiZona(StatoCalcolo &s, qint64 zona)
{
    db::Table legami(db::Database::openFolder(s.pratica.cArchivioPath), QStringLiteral("IMPIANTIPERZONA"));
    legami.open();
    int n = 0;
    for (legami.first(); !legami.eof(); legami.next())
        n += Chiave(legami, "IDZONA") == zona;
    return n;
}

// The zone's, the zone's in the plant and the plant's rows of one quantity.
void RigheZonaImpianto(StatoCalcolo &s, const RigaRiscaldamento &r, const Mensili &v, bool zonaTotale,
                       bool zonaImpianto, bool impianto)
{
    // The zone's total and the plant accumulate, while the row of the zone in the plant is
    // replaced. A step that needs to accumulate there too writes that row itself, as
    // CalcolaAusiliariRiscaldamento does.
    const qint64 zona = ZonaLink(s), p = ImpiantoLink(s);
    if (zonaTotale)
        ScriviRigaRiscaldamento(s, zona, -1, r, v, true);
    if (zonaImpianto)
        ScriviRigaRiscaldamento(s, zona, p, r, v, false);
    if (impianto)
        ScriviRigaRiscaldamento(s, -2, p, r, v, true);
}

// `pieno` is true where the electricity used is wanted and false where the heat recovered from the
// pumps is.
double Ausiliari(int giorni, bool continuo, double potenzaW, double velocita, double potenzaKW, double energia,
                 bool pieno)
{
    return CalcolaEnergiaAusiliari(giorni, continuo, potenzaW, velocita, potenzaKW, energia, 0, pieno);
}

// Both limits belong to the middle class: 3.9 gives 0, while 4 and 10 give 1, and 10.1 gives 2.
int ClasseCarico(double carico) { return carico < 4 ? 0 : carico <= 10 ? 1 : 2; }

} // namespace

// Looks the emission efficiency up by terminal type, load class and, in high rooms, height. Type
// 12 with a load of 5 gives 0.94 at 7 m and 0.95 at 3 m.
double RendimentoEmissioneProspetto(int tipo, double carico, double altezza)
{
    // The row is the terminal type less one, the column the load class, so the order of the rows
    // must follow the type numbers.
    static constexpr double kStandard[20][3] = {
        {0.94, 0.93, 0.92}, {0.96, 0.95, 0.94}, {0.94, 0.92, 0.90}, {0.98, 0.97, 0.95}, {0.99, 0.98, 0.96},
        {0.94, 0.93, 0.91}, {0.96, 0.95, 0.92}, {0.99, 0.98, 0.97}, {0.99, 0.98, 0.97}, {0.97, 0.95, 0.93},
        {0.97, 0.95, 0.93}, {0.97, 0.95, 0.93}, {0.96, 0.94, 0.92}, {0.98, 0.96, 0.94}, {0.99, 0.97, 0.96},
        {0.98, 0.96, 0.95}, {0.99, 0.98, 0.97}, {0.99, 0.98, 0.97}, {0.97, 0.95, 0.93}, {0.97, 0.95, 0.93},
    };
    // Rooms of 4 m or more: by load class, then height class up to 6 m, up to 10 m, above.
    struct Alto {
        int tipo;
        double valori[3][3];
    };
    static constexpr Alto kAlti[] = {
        {8, {{0.99, 0.98, 0.97}, {0.97, 0.97, 0.96}, {0.96, 0.96, 0.95}}},
        {9, {{0.98, 0.97, 0.96}, {0.96, 0.96, 0.95}, {0.95, 0.95, 0.95}}},
        {12, {{0.97, 0.96, 0.95}, {0.95, 0.94, 0.93}, {0.93, 0.92, 0.91}}},
        {13, {{0.96, 0.95, 0.94}, {0.94, 0.93, 0.92}, {0.92, 0.91, 0.90}}},
        {14, {{0.98, 0.97, 0.96}, {0.96, 0.95, 0.94}, {0.94, 0.93, 0.92}}},
        {15, {{0.99, 0.98, 0.97}, {0.97, 0.97, 0.96}, {0.96, 0.96, 0.95}}},
        {16, {{0.98, 0.97, 0.96}, {0.96, 0.96, 0.95}, {0.95, 0.95, 0.94}}},
        {17, {{0.99, 0.98, 0.97}, {0.97, 0.97, 0.96}, {0.96, 0.96, 0.95}}},
        {18, {{0.98, 0.97, 0.96}, {0.96, 0.96, 0.95}, {0.95, 0.95, 0.95}}},
    };
    // From 4 m up the table for high rooms is tried first; a type it does not list falls through
    // to the standard values.
    const int carico3 = ClasseCarico(carico);
    if (altezza >= 4)
        for (const Alto &a : kAlti)
            if (a.tipo == tipo)
                return a.valori[carico3][altezza <= 6 ? 0 : altezza <= 10 ? 1 : 2];
    // A type outside 1 to 20 gives an efficiency of 1, that is, no emission loss.
    return tipo >= 1 && tipo <= 20 ? kStandard[tipo - 1][carico3] : 1;
}

// Looks the regulation efficiency up by system, product and group of terminals. Names are compared
// in upper case and must otherwise match the table's text exactly.
double RendimentoRegolazioneProspetto(const QString &sistema, const QString &prodotto, int tipo, double etaUGamma)
{
    const int gruppo = tipo >= 8 && tipo <= 11 ? 0 : tipo >= 17 && tipo <= 20 ? 2 : 1;  // panels, others, decoupled
    const QString s = sistema.toUpper();
    // These two systems do not react to the room, so gains lower their efficiency: manual control
    // on ordinary terminals with `etaUGamma` 0.5 gives 0.95 - 0.6 * 0.5 = 0.65.
    static constexpr double kManuale[] = {0.89, 0.95, 0.93}, kClimatica[] = {0.94, 1, 0.98};
    if (s == QLatin1String("REGOLAZIONE MANUALE"))
        return kManuale[gruppo] - 0.6 * etaUGamma;
    if (s == QLatin1String("SOLO CLIMATICA (CON SONDA ESTERNA)"))
        return kClimatica[gruppo] - 0.6 * etaUGamma;
    struct Sistema {
        const char *nome;
        double valori[5][3];  // on-off, modulating 2 °C, 1 °C, 0.5 °C, PI or PID
    };
    static constexpr Sistema kSistemi[] = {
        {"SOLO AMBIENTE CON REGOLATORE",
         {{0.88, 0.94, 0.92}, {0.89, 0.95, 0.93}, {0.95, 0.98, 0.97}, {0.96, 0.99, 0.98}, {0.97, 0.995, 0.99}}},
        {"CLIMATICA + AMBIENTE CON REGOLATORE",
         {{0.93, 0.97, 0.95}, {0.94, 0.97, 0.96}, {0.95, 0.98, 0.97}, {0.96, 0.99, 0.98}, {0.97, 0.995, 0.99}}},
        {"SOLO ZONA CON REGOLATORE",
         {{0.87, 0.93, 0.91}, {0.88, 0.94, 0.92}, {0.91, 0.97, 0.95}, {0.92, 0.98, 0.96}, {0.93, 0.99, 0.97}}},
        {"CLIMATICA + ZONA CON REGOLATORE",
         {{0.92, 0.96, 0.94}, {0.93, 0.96, 0.95}, {0.94, 0.97, 0.96}, {0.95, 0.98, 0.97}, {0.96, 0.995, 0.98}}},
    };
    // The order must match rows 1 to 4 of `valori`, since the position found here plus one becomes
    // the row index.
    static const QString kProdotti[] = {
        QStringLiteral("REGOLATORE MODULANTE (BANDA PASSANTE 2 °C)"),
        QStringLiteral("REGOLATORE MODULANTE (BANDA PASSANTE 1 °C)"),
        QStringLiteral("REGOLATORE MODULANTE (BANDA PASSANTE 0,5 °C)"),
        QStringLiteral("PI O PID"),
    };
    for (const Sistema &r : kSistemi) {
        if (s != QLatin1String(r.nome))
            continue;
        // Index 0, on-off, also serves for a product that is not recognised. "PI O PID" gives 4,
        // which for panels under "SOLO ZONA CON REGOLATORE" reads 0.93.
        int colonna = 0;
        const QString p = prodotto.toUpper();
        for (int k = 0; k < 4; ++k)
            if (p == kProdotti[k])
                colonna = k + 1;
        return r.valori[colonna][gruppo];
    }
    // An unknown system gives 1, so no regulation loss follows.
    return 1;
}

// Finds how much of the zone's need this link takes and leaves the rest on QHResiduo, from which
// the zone's next link starts. The links of a zone therefore depend on the order in which they are
// processed.
void CalcolaFabbisognoNettoLink(StatoCalcolo &s)
{
    db::Table &l = s.TabImpiantiPerZona;
    const qint64 zona = ZonaLink(s), impianto = ImpiantoLink(s);
    Mensili residuo = LeggiRigaRiscaldamento(s, righe_h::QHResiduo.ordine, zona, -1);
    const Mensili recuperoAcs = LeggiRigaRiscaldamento(s, 10, zona, -1);
    const Mensili recuperoAccumulo = LeggiRigaRiscaldamento(s, 33, -2, impianto);
    Mensili avanzo{};
    // At least 1, because the equal split below divides by it.
    const int legami = std::max(1, LegamiZona(s, zona));
    const double quota = Numero(l, "PERCFABBSODD");
    const int n = MesiRiscaldamento(s);
    if (legami > 1) {
        // With several plants each takes at most what its terminals give over the month.
        const GiorniMensili d = GiorniZona(s);
        const double potenza = Numero(l, "POTENZATERMICA_PRG");
        for (int k = 0; k < n; ++k) {
            // A power of 10 kW over 30 days allows 10 * 3.6 * 30 * 24 = 25920 MJ; what exceeds it
            // goes to the remainder for the other plants.
            const double tetto = potenza * 3.6 * d[k] * 24;
            if (residuo[k] > tetto) {
                avanzo[k] += residuo[k] - tetto;
                residuo[k] = tetto;
            }
        }
    }
    // The heat recovered from the storage goes only to the zone named as the tank's place, and not
    // in reference passes.
    const bool accumulo = s.SuffissoCampi.isEmpty() && zona == Chiave(s.TabImpianti, "ACCUMULO_RSC_ZONA");
    // Recoveries are split like the need when a percentage is set, and in equal parts otherwise:
    // 90 becomes 36 at 40 %, or 30 with three links and no percentage.
    const auto parte = [&](double v) { return quota > 0 ? quota * v / 100 : v / legami; };
    Mensili &netto = s.Zona.QHnetto;
    netto = Mensili{};
    for (int k = 0; k < n; ++k) {
        // With 60 % of a remaining 1000 the link takes 600 and passes on 400, besides any excess
        // over its power. Without a percentage it takes everything up to that limit.
        if (quota > 0) {
            netto[k] = quota * residuo[k] / 100;
            avanzo[k] += (100 - quota) * residuo[k] / 100;
        } else {
            netto[k] = residuo[k];
        }
        // The subtraction can bring the net need below zero; the later steps hold losses and
        // distributed heat at zero or more.
        netto[k] -= parte(recuperoAcs[k]);
        if (accumulo)
            netto[k] -= parte(recuperoAccumulo[k]);
    }
    // The link's own row is replaced, while the zone and the plant add up their links. The
    // remainder is replaced too, as it was read at the start and is now up to date.
    ScriviRigaRiscaldamento(s, zona, impianto, righe_h::QHNetto, netto, false);
    ScriviRigaRiscaldamento(s, zona, -1, righe_h::QHNetto, netto, true);
    ScriviRigaRiscaldamento(s, zona, -1, righe_h::QHResiduo, avanzo, false);
    ScriviRigaRiscaldamento(s, -2, impianto, righe_h::QHNetto, netto, true);
}

// Sets `s.EtaE` from a typed value or from the table, then applies the type's correction, the
// panels' outward loss and, last, the reference efficiency, which overrides all the rest.
void CalcolaRendimentoEmissione(StatoCalcolo &s)
{
    db::Table &l = s.TabImpiantiPerZona;
    db::Table &z = s.TabZone;
    db::Table &dati = *s.TabDATI;
    const int tipo = Intero(l, "TIPOEMISSIONE");
    if (Intero(l, "METODO_ETAE") == 1) {
        const double eta = Numero(l, "ETAE");
        // A missing or negative efficiency becomes 1, so the divisions that follow stay defined.
        s.EtaE = eta > 0 ? eta : 1;
    } else {
        double totale = 0;
        // Only the yearly total is needed, and it comes from the row that
        // CalcolaFabbisognoNettoLink has just written.
        LeggiRigaRiscaldamento(s, righe_h::QHNetto.ordine, ZonaLink(s), ImpiantoLink(s), &totale);
        const double gg = Numero(dati, "GGRISCALDAMENTO"), lordoDati = Numero(dati, "VOLUMELORDO");
        const double nettoZona = Numero(z, "VOLUMENETTO"), lordoZona = Numero(z, "VOLUMELORDO");
        // Without usable volumes or heating days the load stays 1, which falls in the lowest
        // class.
        s.CaricoTermicoSpecifico = 1;
        if (s.VolumeNettoEdificio > 0 && gg * lordoDati * (nettoZona / s.VolumeNettoEdificio) > 0) {
            // MJ to Wh, then divided by hours and volume: 36000 MJ are 10,000,000 Wh, and over 200
            // days and 500 m³ they give about 4.17 W/m³, the middle class.
            const double wh = totale / 3.6 * 1000;
            // When the zone has no gross volume, the building's is used in proportion to the net
            // volumes.
            s.CaricoTermicoSpecifico = lordoZona > 0
                ? wh / (gg * 24 * lordoZona)
                : wh / (gg * 24 * lordoDati * nettoZona / s.VolumeNettoEdificio);
        }
        s.EtaE = RendimentoEmissioneProspetto(tipo, s.CaricoTermicoSpecifico, Numero(l, "ALTEZZALOCALI"));
    }
    // The correction is added for these types whether the efficiency was typed or read from the
    // table.
    if (tipo == 4 || tipo == 5 || tipo == 6 || tipo == 11)
        s.EtaE += Numero(l, "FATTCORREMISSIONE");
    const bool pannelli = (tipo >= 8 && tipo <= 11) || (tipo >= 17 && tipo <= 20);
    if (Vero(l, "ETAE_CONSIDERA_FEMB") && pannelli) {
        // The panel's heat splits in proportion to the two transmittances: 1.8 inwards and 0.2
        // outwards multiply the efficiency by 0.9. Unless both are above zero the efficiency is
        // left alone and an error is recorded on the zone.
        const double interno = Numero(l, "ETAE__FEMB_ULATOINT"), esterno = Numero(l, "ETAE__FEMB_ULATOEXT");
        if (interno > 0 && esterno > 0)
            s.EtaE *= interno / (interno + esterno);
        else
            AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                                  QStringLiteral("Non è stata indicata la trasmittanza della struttura in cui sono "
                                                 "annegati i pannelli nella zona  [")
                                      + z.field(QStringLiteral("DESCRIZIONEBREVE")).asString() + QLatin1Char(']'),
                                  int(ZonaLink(s)), QStringLiteral("06"));
    }
    if (EfficienzeRiferimento(s))
        s.EtaE = EfficienzaUtilizzazioneRiferimentoPassaggio(1, s);
}

void CalcolaPerditeEmissione(StatoCalcolo &s)
{
    Mensili &perdite = s.Zona.QHle;
    perdite = Mensili{};
    // With an efficiency of 0.95 and a net need of 1900 the loss is 0.05 / 0.95 * 1900 = 100. A
    // negative need gives no loss.
    for (int k = 0; k < MesiRiscaldamento(s); ++k)
        perdite[k] = s.EtaE > 0 ? std::max(0.0, (1 - s.EtaE) / s.EtaE * s.Zona.QHnetto[k]) : 0;
    // A reference pass keeps its losses on a row of their own and writes none for the zone in the
    // plant.
    if (PassaggioRiferimento(s))
        RigheZonaImpianto(s, righe_h::QHleRiferimento, perdite, true, false, true);
    else
        RigheZonaImpianto(s, righe_h::QHle, perdite, true, true, true);
}

void CalcolaRendimentoRegolazione(StatoCalcolo &s)
{
    db::Table &l = s.TabImpiantiPerZona;
    const int n = MesiRiscaldamento(s);
    s.EtaRg = Mensili{};
    if (EfficienzeRiferimento(s)) {
        // The reference efficiency is already in `s.EtaE`, so regulation must be neutral or the
        // losses would be counted again.
        s.EtaRg.fill(1);
        return;
    }
    if (Intero(l, "METODO_ETAR") == 1) {
        s.EtaRg.fill(Numero(l, "ETAR"));
        return;
    }
    const qint64 zona = ZonaLink(s);
    // All four are rows of the zone as a whole, so every plant of the zone sees the same ratio of
    // gains.
    const Mensili ht = LeggiRigaRiscaldamento(s, 3, zona, -1), sol = LeggiRigaRiscaldamento(s, 4, zona, -1);
    const Mensili interni = LeggiRigaRiscaldamento(s, 5, zona, -1), etaU = LeggiRigaRiscaldamento(s, 6, zona, -1);
    const QString sistema = l.field(QStringLiteral("SISTEMAREGOLAZIONE")).asString();
    const QString prodotto = l.field(QStringLiteral("TIPOPRODOTTO")).asString();
    const int tipo = Intero(l, "TIPOEMISSIONE");
    for (int k = 0; k < n; ++k) {
        // Gains over heat lost: 200 and 300 against 1000 give 0.5, and with `etaU` at 90 % the
        // lookup receives 0.45. A month without losses gives 0 and avoids the division.
        const double gamma = ht[k] + sol[k] == 0 || ht[k] == 0 ? 0 : (sol[k] + interni[k]) / ht[k];
        s.EtaRg[k] = RendimentoRegolazioneProspetto(sistema, prodotto, tipo, etaU[k] / 100 * gamma);
    }
}

void CalcolaPerditeRegolazione(StatoCalcolo &s)
{
    Mensili &perdite = s.Zona.BufferRiga;
    perdite = Mensili{};
    for (int k = 0; k < MesiRiscaldamento(s); ++k) {
        const double eta = s.EtaRg[k];
        // Regulation acts on the heat that already includes emission losses, so
        // CalcolaPerditeEmissione must come first: 1900 + 100 at 0.98 lose about 40.8.
        perdite[k] = eta != 0 ? std::max(0.0, (1 - eta) / eta * (s.Zona.QHle[k] + s.Zona.QHnetto[k])) : 0;
    }
    if (!PassaggioRiferimento(s))
        RigheZonaImpianto(s, righe_h::QHlrg, perdite, true, true, true);
}

void CalcolaUscitaDistribuzione(StatoCalcolo &s)
{
    db::Table &l = s.TabImpiantiPerZona;
    const GiorniMensili d = GiorniZona(s);
    Mensili &uscita = s.Zona.QHdOut;
    uscita = Mensili{};
    for (int k = 0; k < MesiRiscaldamento(s); ++k) {
        const double netto = s.Zona.QHnetto[k];
        // The emitters' electricity ends as heat in the room and lowers what the circuit must
        // bring; reference passes leave it out.
        const double emettitori = PassaggioRiferimento(s)
            ? 0
            : Ausiliari(d[k], Vero(l, "AUXEMISSIONESEMPREACCESA"), Numero(l, "ENERGIAEMISSIONE"), 1,
                        Numero(l, "POTENZATERMICA_PRG"), netto, true);
        // Dividing by both efficiencies gives the same as adding the two losses: 1900 / (0.95 *
        // 0.98) is about 2040.8. If either is zero the net need passes unchanged.
        const double e = s.EtaE * s.EtaRg[k];
        uscita[k] = std::max(0.0, e != 0 ? netto / e - emettitori : netto);
    }
    const qint64 zona = ZonaLink(s), impianto = ImpiantoLink(s);
    ScriviRigaRiscaldamento(s, zona, -1, righe_h::QHdOut, uscita, true);
    ScriviRigaRiscaldamento(s, -2, impianto, righe_h::QHdOut, uscita, true);
    ScriviRigaRiscaldamento(s, zona, impianto, righe_h::QHdOut, uscita, false);
}

void CalcolaPerditeDistribuzioneZona(StatoCalcolo &s)
{
    Mensili &perdite = s.Zona.QHld, &recuperata = s.Zona.QHauxDrvd;
    // Cleared before the return, because CalcolaUscitaGenerazione reads both arrays in reference
    // passes too.
    perdite = recuperata = Mensili{};
    if (PassaggioRiferimento(s))
        return;
    db::Table &l = s.TabImpiantiPerZona;
    const GiorniMensili d = GiorniZona(s);
    const int n = MesiRiscaldamento(s);
    // The days are those of the zone's own season, so the mean temperature may differ between
    // zones of one plant.
    s.TempMediaEsterna = CalcolaTemperaturaMediaRiscaldamento(
        *s.TabDATI, std::span<const QString>(s.MesiH.data(), size_t(n)), std::span<const int>(d.data(), size_t(n)));
    CalcolaPerditeTubazioni(s.pratica, *s.TabTubazioni, *s.TabDATI, s.TabZone, s.Zona.QHdOut, d, s.MesiH, perdite,
                            s.TempMediaEsterna, Chiave(l, "IDIMPIANTO"), false, -1, false);
    // The pumps run over the days of the season in the month, whatever heat it asks: in a part
    // month their heat may exceed the pipes' losses, so it is a term of its own, at most the
    // heat the circuit takes in.
    if (Intero(l, "METODO_ETAD") == 1)
        for (int k = 0; k < n; ++k) {
            const double pompe = Ausiliari(d[k], true, Numero(l, "ENERGIAPOMPE"), Numero(l, "VELOCITAPOMPA"),
                                           Numero(l, "POTENZATERMICA_PRG"), s.Zona.QHdOut[k], false);
            // The second argument is the heat entering the circuit, output plus pipe losses, and
            // sets the limit of the recovery.
            recuperata[k] = RecuperoAusiliari(pompe, s.Zona.QHdOut[k] + perdite[k]);
        }
    // The plant's rows gather the losses of all its links here; CalcolaDistribuzioneImpianto then
    // adds the plant's own on top.
    ScriviRigaRiscaldamento(s, ZonaLink(s), -1, righe_h::QHld, perdite, true);
    ScriviRigaRiscaldamento(s, -2, ImpiantoLink(s), righe_h::QHld, perdite, true);
    ScriviRigaRiscaldamento(s, ZonaLink(s), -1, righe_h::QHauxDrvd, recuperata, true);
    ScriviRigaRiscaldamento(s, -2, ImpiantoLink(s), righe_h::QHauxDrvd, recuperata, true);
}

void CalcolaUscitaGenerazione(StatoCalcolo &s)
{
    Mensili &uscita = s.Zona.QHgnOut;
    // All twelve months can be summed because the earlier steps leave zeros outside the season.
    // For example 2040 + 100 - 20 = 2120.
    for (int k = 0; k < 12; ++k)
        uscita[k] = s.Zona.QHdOut[k] + s.Zona.QHld[k] - s.Zona.QHauxDrvd[k];
    const qint64 zona = ZonaLink(s), impianto = ImpiantoLink(s);
    ScriviRigaRiscaldamento(s, zona, impianto, righe_h::QHgnOut, uscita, true);
    ScriviRigaRiscaldamento(s, -2, impianto, righe_h::QHgnOut, uscita, true);
    ScriviRigaRiscaldamento(s, zona, impianto, righe_h::BackupImpianto, uscita, true);
}

// Electricity of the link's pumps and emitters with its primary energy. It uses the distributed
// heat for the pumps and the net need for the emitters, so it comes after both are known.
void CalcolaAusiliariRiscaldamento(StatoCalcolo &s)
{
    db::Table &l = s.TabImpiantiPerZona;
    Mensili &totale = s.Zona.QHauxEl;
    totale = Mensili{};
    s.QHauxEEl = Mensili{};
    // In a reference pass the totals stay zero and the writes below still take place, adding
    // nothing.
    if (!PassaggioRiferimento(s)) {
        const GiorniMensili d = GiorniZona(s);
        const double potenza = Numero(l, "POTENZATERMICA_PRG");
        for (int k = 0; k < MesiRiscaldamento(s); ++k) {
            const double pompe = Ausiliari(d[k], true, Numero(l, "ENERGIAPOMPE"), Numero(l, "VELOCITAPOMPA"), potenza,
                                           s.Zona.QHdOut[k], true);
            const double emettitori = Ausiliari(d[k], Vero(l, "AUXEMISSIONESEMPREACCESA"), Numero(l, "ENERGIAEMISSIONE"),
                                                1, potenza, s.Zona.QHnetto[k], true);
            totale[k] = pompe + emettitori;
            // The emitters are also kept apart from the pumps, for a row of their own.
            s.QHauxEEl[k] = emettitori;
        }
    }
    RigheZonaImpianto(s, righe_h::QHauxEl, totale, true, false, true);
    // Written separately because the helper would replace this row, while here it has to
    // accumulate.
    ScriviRigaRiscaldamento(s, ZonaLink(s), ImpiantoLink(s), righe_h::QHauxEl, totale, true);
    RigheZonaImpianto(s, righe_h::QHauxEEl, s.QHauxEEl, true, false, true);
    // The zone's own auxiliaries are part of the electricity that local production can cover:
    // the zone in the plant and the plant carry them as the zone does.
    if (!s.RiferimentoStandard) {
        RigheZonaImpianto(s, righe_h::QHel, totale, true, false, true);
        ScriviRigaRiscaldamento(s, ZonaLink(s), ImpiantoLink(s), righe_h::QHel, totale, true);
    }
    Mensili &primaria = s.Zona.BufferRiga;
    for (int k = 0; k < 12; ++k)
        primaria[k] = s.FpEleNren * totale[k];
    RigheZonaImpianto(s, righe_h::EpHnren, primaria, true, false, true);
    // The renewable part waits when there is local production, and is left out in the standard
    // reference.
    if (!s.ProduzioneLocale && !s.RiferimentoStandard) {
        for (int k = 0; k < 12; ++k)
            primaria[k] = s.FpEleRen * totale[k];
        RigheZonaImpianto(s, righe_h::EpHren, primaria, true, false, true);
    }
}

// The order is binding: each step uses what the previous ones left in the state. The cursors must
// already be on the link, its zone and its plant.
void CalcolaEmissioneRegolazioneLink(StatoCalcolo &s)
{
    CalcolaFabbisognoNettoLink(s);
    CalcolaRendimentoEmissione(s);
    CalcolaPerditeEmissione(s);
    CalcolaRendimentoRegolazione(s);
    CalcolaPerditeRegolazione(s);
    CalcolaUscitaDistribuzione(s);
    CalcolaPerditeDistribuzioneZona(s);
    CalcolaUscitaGenerazione(s);
    CalcolaAusiliariRiscaldamento(s);
}
