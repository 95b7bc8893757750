/*
 * Turns the heat each zone needs at the generation output into the consumption of its own water
 * heater. GenerazioneAcsLocaleImpianto cuts the month lengths in the shared state to the days with
 * service, then CalcolaGenerazioneAcsLocaleZone walks the zones. For each one it reads result row
 * 22, which must already be stored for that zone and plant, divides it by the heater's efficiency
 * and adds the auxiliaries. The results go back to the same table, by zone and under the key -2
 * that gathers the plant's zones.
 */
#include "calc/engine/zones/acs_locale_zone.h"

#include "calc/engine/pass/accesso_righe.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/engine/generators/generatore_corrente.h"
#include "calc/routines/generation/efficienza_generazione_riferimento.h"
#include "calc/routines/results/risultati_mensili.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <QVariantList>

#include <algorithm>

namespace {

constexpr char kIngresso[] = "Fabbisogno di energia in ingresso alla generazione per ACS";
constexpr char kElettricita[] = "Fabbisogno totale di energia elettrica per ACS";

double Numero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }

// Auxiliary electricity of the heater and of its distribution pump, MJ.
Mensili AusiliariZona(db::Table &zona, const GiorniMensili &giorni)
{
    const double annui = Numero(zona, "KWH_AUX_ACS");
    const double pompa = Numero(zona, "ACSENERGIAPOMPE");
    const double attivazione = Numero(zona, "POMPASEMPREACCESA_ACS");
    const bool ricircolo = zona.field(QStringLiteral("ACSCONRICIRCOLO")).asBool();
    Mensili aux{};
    for (int m = 0; m < 12; ++m) {
        // The yearly kWh are spread by days and turned into MJ: 365 kWh a year give 31 kWh, or
        // 111.6 MJ, in a month of 31 days.
        aux[m] = annui / 365 * giorni[m] * 3.6;
        // Watts running all day for the whole month, in MJ: 10 W over 30 days give 10 · 86400 · 30
        // / 1000000 = 25.92.
        const double p = pompa * 60 * 60 * 24 * giorni[m] / 1000000;
        // With recirculation the pump counts for the share 1 - attivazione: 0.25 leaves 19.44 of
        // 25.92 MJ. A value of exactly 1 takes the full amount instead of the zero the formula
        // would give, and so does a zone without recirculation.
        aux[m] += ricircolo && attivazione != 1 ? (1 - attivazione) * p : p;
    }
    return aux;
}

// A row written directly: the months where `scrivi` says so, TOTALE the sum of those months as
// stored, or left as it is when that sum is not above 0 and `totaleSePositivo`.
template <typename Scrivi>
void RigaDiretta(StatoCalcolo &s, qint64 zona, int ordine, const TestiRiga &testi, const Mensili &valori,
                 Scrivi scrivi, bool totaleSePositivo = false)
{
    db::Table &r = *s.RisultatiH;
    ApriRigaDiretta(r, zona, ordine, -1, testi, s.NumMesiH, s.MesiH);
    double somma = 0;
    for (int m = 0; m < 12; ++m) {
        // A month that is refused keeps what its field held and stays out of the total.
        if (!scrivi(m))
            continue;
        const db::Field f = r.field(QStringLiteral("MESE%1").arg(m + 1) + s.SuffissoCampi);
        f.setDouble(valori[m]);
        somma += f.asDouble();
    }
    if (!totaleSePositivo || somma > 0)
        r.field(QStringLiteral("TOTALE") + s.SuffissoCampi).setDouble(somma);
    r.post();
}

void Riga(StatoCalcolo &s, qint64 edificio, qint64 impianto, int ordine, int indice, const char *simbolo,
          const char *descrizione, const Mensili &valori, bool accumula)
{
    ScriviRigaRisultatiMensili(*s.RisultatiH, edificio, ordine, s.NumMesiH, QString::fromUtf8(simbolo),
                               QString::fromUtf8(descrizione), QStringLiteral("MJ"), s.MesiH, valori, 0, false, true,
                               indice, s.SuffissoCampi, false, impianto, accumula);
}

// The zone's hot water belongs to this plant's local heaters.
bool AcsDellImpianto(StatoCalcolo &s, qint64 zona, qint64 impianto)
{
    // The search moves the cursor of the link table and leaves it there, so a caller must not
    // count on its own link record afterwards. A pair without a link gives false before the ACS
    // field is read.
    db::Table &links = s.TabImpiantiPerZona;
    return links.locate(QStringLiteral("IDIMPIANTO;IDZONA"), QVariantList{impianto, zona})
        && links.field(QStringLiteral("ACS")).asBool();
}

} // namespace

// A zone without hot water, or whose link does not assign it to this plant, gets no row at all.
// The days in `s.GiorniMeseH` must already be those of the service, since the auxiliaries are
// computed from them.
void CalcolaGenerazioneAcsLocaleZone(StatoCalcolo &s, qint64 idImpianto)
{
    const auto sempre = [](int) { return true; };
    db::Table &z = s.TabZone;
    for (z.first(); !z.eof(); z.next()) {
        const qint64 zona = z.field(QStringLiteral("IDUNICO")).asInteger();
        if (!z.field(QStringLiteral("ZONACONACS")).asBool() || !AcsDellImpianto(s, zona, idImpianto))
            continue;
        Mensili uscita{};
        LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, 22, uscita, zona, false, false, idImpianto);

        // The comparison stops before the last letter, so "Elettricità" and "ELETTRICITA'" both
        // match.
        const bool elettrico = z.field(QStringLiteral("COMBUSTIBILEACS")).asString().toUpper().contains(
            QLatin1String("ELETTRICIT"));
        // Kept apart from `elettrico`: this flag decides whether QW,gn,in is converted to
        // electricity, the other whether the heater's own consumption enters QW,el.
        const bool bollitoreElettrico = z.field(QStringLiteral("ACSPROSPETTO31INDEX")).asInteger() == 7;
        // The factor divides the heater's energy below. The zone is left before any of its rows is
        // written, while the other zones go on.
        if ((elettrico || bollitoreElettrico) && s.FpEleNren <= 0) {
            AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                                  QStringLiteral("Fattore di energia primaria non rinnovabile dell'energia elettrica "
                                                 "nullo: impossibile calcolare l'ACS prodotta elettricamente nella zona "
                                                 "\"%1\".")
                                      .arg(z.field(QStringLiteral("DESCRIZIONEBREVE")).asString()),
                                  int(zona), QLatin1String(kCodiceErroreDatiMancanti));
            continue;
        }

        const Mensili aux = AusiliariZona(z, s.GiorniMeseH);
        RigaDiretta(s, zona, 23, {36, "QW,aux", "Energia elettrica per gli ausiliari per ACS (totale annuale)", "MJ"},
                    aux, sempre, true);

        double eW = 0;
        if (!s.SuffissoCampi.isEmpty() && s.RiferimentoStandard) {
            eW = EfficienzaRiferimentoDi(s, 3, 2, z, true);
        } else {
            eW = Numero(z, "ACSETAGN");
        }
        Mensili primaria{}, elettricita{}, rinnovabile{}, ingresso{};
        for (int m = 0; m < 12; ++m) {
            // `e` is primary energy: 900 MJ at an efficiency of 0.75 give 1200. With an electric
            // heater, a factor of 2 and 10 MJ of auxiliaries, the electricity is 1200 / 2 + 10 =
            // 610 and the primary energy 1200 + 20 = 1220. An efficiency of 0 or less passes the
            // heat on unchanged instead of dividing by it.
            const double e = eW > 0 ? uscita[m] / eW : uscita[m];
            elettricita[m] = elettrico ? e / s.FpEleNren + aux[m] : aux[m];
            if (s.FpEleRen > 0 && !s.ProduzioneLocale && !s.RiferimentoStandard)
                rinnovabile[m] = elettricita[m] * s.FpEleRen;
            ingresso[m] = bollitoreElettrico ? e / s.FpEleNren : e;
            primaria[m] = e + aux[m] * s.FpEleNren;
        }
        RigaDiretta(s, zona, 24, {41, "Ep,W,nren", "Energia primaria non rinnovabile per ACS", "MJ"}, primaria, sempre);
        RigaDiretta(s, zona, 28, {35, "QW,gn,in", kIngresso, "MJ"}, ingresso, sempre);
        Riga(s, zona, idImpianto, 28, 35, "QW,gn,in", kIngresso, ingresso, false);
        // The zones of the plant share this row, hence `accumula`, while the two rows above belong
        // to this zone alone.
        Riga(s, -2, idImpianto, 28, 35, "QW,gn,in", kIngresso, ingresso, true);
        if (s.RiferimentoStandard)
            continue;
        Riga(s, zona, -1, 97, 37, "QW,el", kElettricita, elettricita, true);
        Riga(s, zona, idImpianto, 97, 37, "QW,el", kElettricita, elettricita, true);
        Riga(s, -2, idImpianto, 97, 37, "QW,el", kElettricita, elettricita, true);
        // Months without renewable energy are not written, but TOTALE is, even when it is 0.
        if (s.FpEleRen > 0 && !s.ProduzioneLocale)
            RigaDiretta(s, zona, 281, {40, "Ep,W,ren", "Energia primaria rinnovabile per ACS", "MJ"}, rinnovabile,
                        [&](int m) { return rinnovabile[m] > 0; });
    }
}

void GenerazioneAcsLocaleImpianto(StatoCalcolo &s)
{
    if (!s.TabImpianti.field(QStringLiteral("ACS_LOCALEPERZONA")).asBool())
        return;
    // The saved copy is a single slot of the shared state, also used by the hot-water steps of
    // acs_zona.cpp. Nesting two such reductions would save the reduced days over the real ones and
    // lose the calendar lengths.
    s.GiorniMeseHSalvati = s.GiorniMeseH;
    // Restoring in a destructor also covers an exception thrown from the zone loop.
    struct Ripristino {
        StatoCalcolo &s;
        ~Ripristino() { s.GiorniMeseH = s.GiorniMeseHSalvati; }
    } ripristino{s};
    // An exclusion longer than the month gives 0 days, not a negative number: 31 less 10 is 21, 31
    // less 40 is 0.
    for (int m = 0; m < 12; ++m)
        s.GiorniMeseH[m] = std::max(0, s.GiorniMeseH[m] - s.GiorniEsclusioneW[m]);
    CalcolaGenerazioneAcsLocaleZone(s, s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger());
}
