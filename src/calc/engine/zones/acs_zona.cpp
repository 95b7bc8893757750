/*
 * Carries the hot-water need from daily litres to the heat asked of the generators and the
 * auxiliary electricity, storing each stage as monthly rows that later stages read back by order
 * number. For a zone, the volume comes before the need, and the need before the distribution,
 * whose output heat is then stored. Those zone results gather in plant rows under the key -2,
 * which the plant steps complete with storage, pipes and pumps. The steps work on the current
 * records of the shared tables and pass monthly values through `s.Zona`, so their order matters.
 */
#include "calc/engine/zones/acs_zona.h"

#include "calc/engine/results/riferimento_edificio.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/hot_water/acs.h"
#include "calc/routines/generation/carico_generatore.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/routines/climate/temperature_medie.h"
#include "calc/routines/distribution_emission/tubazioni.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <QVariantList>
#include <algorithm>

namespace {

// The hot-water days in force for one step: calendar days less the exclusion days, restored
// on every way out.
class GiorniAcs {
public:
    explicit GiorniAcs(StatoCalcolo &s) : s_(s)
    {
        // There is one saved copy for the whole calculation, so two of these objects must never be
        // alive together: the second would save days already reduced, and the first would then
        // restore those.
        s_.GiorniMeseHSalvati = s_.GiorniMeseH;
        // Stops at 0 when the exclusion exceeds the month: 30 days less 45 count as none.
        for (int k = 0; k < 12; ++k)
            s_.GiorniMeseH[k] = std::max(0, s_.GiorniMeseH[k] - s_.GiorniEsclusioneW[k]);
    }
    ~GiorniAcs() { s_.GiorniMeseH = s_.GiorniMeseHSalvati; }
    // A copy would put the calendar days back when it died, while the original was still meant to
    // hold the reduced ones.
    GiorniAcs(const GiorniAcs &) = delete;
    GiorniAcs &operator=(const GiorniAcs &) = delete;

private:
    StatoCalcolo &s_;
};

bool Vero(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asBool(); }
double Numero(db::Table &t, const QString &nome) { return t.field(nome).asDouble(); }
qint64 Chiave(db::Table &t, const char *nome = "IDUNICO") { return t.field(QLatin1String(nome)).asInteger(); }

// `edificio` is a zone key, or -2 for the plant's own row; `impianto` is -1 when the row is not
// tied to one plant.
void Riga(StatoCalcolo &s, qint64 edificio, qint64 impianto, int ordine, int indice, const char *simbolo,
          const char *descrizione, const Mensili &valori, bool accumula, bool somma = true, const char *unita = "MJ")
{
    ScriviRigaRisultatiMensili(*s.RisultatiH, edificio, ordine, s.NumMesiH, QString::fromUtf8(simbolo),
                               QString::fromUtf8(descrizione), QString::fromUtf8(unita), s.MesiH, valori, 0, false,
                               somma, indice, s.SuffissoCampi, false, impianto, accumula);
}

constexpr const char *kDistribuzione = "Perdite di distribuzione per ACS";
constexpr const char *kGenerazione = "Fabbisogno energia termica in uscita alla generazione per ACS";
constexpr const char *kRecuperate = "Energia per ACS persa e recuperata in riscaldamento";

} // namespace

void CalcolaVolumeAcsZona(StatoCalcolo &s)
{
    db::Table &z = s.TabZone;
    // Cleared before the early return, so that a zone without hot water does not inherit the
    // volume of the zone before it.
    s.VolumeAcsZona = 0;
    if (!Vero(z, "ZONACONACS"))
        return;
    // In a diagnosis, a zone without ACS_PRATICA is computed under the code "Q", with the bathroom
    // count from the field that carries the zone suffix. Otherwise the zone's own use and the
    // plain count apply.
    if (s.Diagnosi && !Vero(z, "ACS_PRATICA")) {
        s.CodiceAcs = QStringLiteral("Q");
        s.UnitaAcs = int(z.field(QStringLiteral("NUMEROBAGNI") + s.SuffissoZona).asInteger());
    } else if (const QString d = z.field(QStringLiteral("DESTINAZIONEZONA")).asString(); !d.isEmpty()) {
        s.CodiceAcs = d;
        s.UnitaAcs = int(z.field(QStringLiteral("NUMEROBAGNI")).asInteger());
        s.FlagAcs = true;
    }
    const double superficie = Numero(z, QStringLiteral("SUPERFICIENETTA"));
    // The plant table may be closed or without a current record here; the first two tests keep the
    // field from being read then, and the zone's own net area is used as the served area.
    const bool unica = s.TabImpianti.active() && !s.TabImpianti.eof() && Vero(s.TabImpianti, "CONSIDERAUNICAZONAACS");
    const double servita = unica ? SuperficieServitaACS(s.pratica.cArchivioPath, Chiave(z)) : superficie;
    s.VolumeAcsZona = CalcolaVolumeACSGiornaliero(s.CodiceAcs, s.UnitaAcs, servita, superficie);
    Mensili v;
    // The same daily volume stands in every month. The row is written with `somma` false, because
    // adding twelve daily figures would mean nothing.
    v.fill(s.VolumeAcsZona);
    Riga(s, Chiave(z), -1, 8, 9, "Vw", "Volume giornaliero di ACS richiesto", v, false, false, "l/gg");
}

// Relies on `s.VolumeAcsZona`, so CalcolaVolumeAcsZona must have run for this same zone. The row
// it stores under plant -1 is the one CalcolaDistribuzioneAcsZona reads back.
void CalcolaFabbisognoAcsZona(StatoCalcolo &s)
{
    db::Table &z = s.TabZone;
    const NomiMesi &calendario = MesiCalendario();
    // Set again for each zone because CalcolaDistribuzioneAcsImpianto puts a heating-season mean
    // in this same field.
    s.TempMediaEsterna = CalcolaTemperaturaMediaAnnua(*s.TabDATI, calendario);
    // Only a diagnosis zone with ACS_PRATICA reads the field without a suffix.
    const QString campo = QStringLiteral("ACSTEMPERATURACALDA")
        + (s.Diagnosi && Vero(z, "ACS_PRATICA") ? QString() : s.SuffissoZona);
    const double thetaW = double(z.field(campo).asInteger());
    GiorniAcs giorni(s);
    for (int i = 0; i < 12; ++i)
        s.Zona.QWnd[i] = CalcolaFabbisognoACS(s.VolumeAcsZona, s.GiorniMeseH[i], s.TempMediaEsterna, thetaW);
    Riga(s, Chiave(z), -1, 9, 10, "QW,nd", "Fabbisogno energia termica utile ideale per ACS", s.Zona.QWnd, false);
}

// Needs the plant, the link and the zone tables to stand on matching records, and row 9 of the
// zone already stored. It leaves the heat at the generation output in `s.Zona.QWgnOut` for
// ScriviGenerazioneAcsZona.
void CalcolaDistribuzioneAcsZona(StatoCalcolo &s)
{
    db::Table &p = s.TabImpianti;
    const qint64 impianto = Chiave(p), zona = Chiave(s.TabImpiantiPerZona, "IDZONA");
    // When the project sets USA_ETAUW_RIFERIMENTO, `s.SoloImpiantoAssente` alone decides on the
    // reference values; otherwise the check on the simulated storage heater does.
    const bool riferimento = s.TabDATI->field(QStringLiteral("USA_ETAUW_RIFERIMENTO")).asBool()
                                 ? s.SoloImpiantoAssente
                                 : ControllaBollitoreACSSimulato(s.pratica);
    GiorniMensili stagione{};
    LeggiGiorniStagioneZona(stagione, QStringLiteral("RSC"), zona, s);
    // The need is reloaded because the shared buffer may still hold that of another zone.
    LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, 9, s.Zona.QWnd, zona, false, false, -1);
    const bool locale = Vero(p, "ACS_LOCALEPERZONA");
    {
        // The block limits the reduced days to the loss calculation; the calendar lengths are back
        // before the storage losses are added.
        GiorniAcs giorni(s);
        // With local heaters the distribution data belong to the zone's record, so the call also
        // gets -1 as its zone and no reference values.
        db::Table &proprietario = locale ? s.TabZone : p;
        CalcolaPerditeDistribuzioneACS(s.pratica, s.Zona.QWnd, proprietario, *s.TabDATI, *s.TabTubazioni, s.MesiH,
                                       s.GiorniMeseH, s.Zona.QWgnOut, s.Zona.QlrhW, s.Zona.QWld, stagione, impianto,
                                       false, 0, Numero(s.TabZone, QStringLiteral("ETAWER")), locale ? -1 : zona,
                                       s.SuffissoCampi, locale ? false : riferimento, s.SuffissoZona);
    }
    // Must follow the loss calculation, whose recovered heat it adds to: 50 MJ from the pipes and
    // 12 from the storage make 62. Matching the zone key credits the storage to that zone only.
    if (!locale && zona == Chiave(p, "ACCUMULO_ACS_ZONA")) {
        // The zone housing the storage regains its standing losses.
        Mensili accumulo{};
        LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, 34, accumulo, -2, false, false, impianto);
        for (int i = 0; i < 12; ++i)
            s.Zona.QlrhW[i] += accumulo[i];
    }
    // A zone without hot water stops here, so it adds nothing to the plant's rows.
    if (!Vero(s.TabZone, "ZONACONACS"))
        return;
    // The zone's own row 9 is already stored; this one gathers the needs of all the zones the
    // plant serves.
    Riga(s, -2, impianto, 9, 10, "QW,nd", "Fabbisogno energia termica utile ideale per ACS", s.Zona.QWnd, true);
    Riga(s, zona, impianto, 10, 11, "Qlrh,W", kRecuperate, s.Zona.QlrhW, true);
    Riga(s, zona, -1, 10, 11, "Qlrh,W", kRecuperate, s.Zona.QlrhW, true);
    Riga(s, zona, impianto, 116, 32, "QW,l,d", kDistribuzione, s.Zona.QWld, true);
    Riga(s, -2, impianto, 116, 32, "QW,l,d", kDistribuzione, s.Zona.QWld, true);
}

// Call it after CalcolaDistribuzioneAcsZona and before the next link, which overwrites
// `s.Zona.QWgnOut`. Row 122 keeps a second copy of the zone's values, and the accumulated plant
// row is what CalcolaGenerazioneAcsImpianto starts from.
void ScriviGenerazioneAcsZona(StatoCalcolo &s)
{
    const qint64 impianto = Chiave(s.TabImpianti), zona = Chiave(s.TabImpiantiPerZona, "IDZONA");
    Riga(s, zona, impianto, 22, 34, "QW,gn,out", kGenerazione, s.Zona.QWgnOut, false);
    Riga(s, zona, impianto, 122, -1, "bckpQpw", "backup del Qpw di zona", s.Zona.QWgnOut, false);
    Riga(s, -2, impianto, 22, 34, "QW,gn,out", kGenerazione, s.Zona.QWgnOut, true);
}

namespace {

// The analytic method takes the hot-water losses from the plant's pipes only: without any pipe
// the losses would come out as a silent zero. An error of the plant's distribution: its link
// opens the plant's page.
void SegnalaAcsSenzaTubazioni(StatoCalcolo &s)
{
    db::Table &t = *s.TabTubazioni;
    // Keys are integers of the project's own rows: the filter text holds numbers only.
    t.setFilter(QStringLiteral("TIPO=2 AND IDIMPIANTO=%1").arg(Chiave(s.TabImpianti)));
    t.setFiltered(true);
    t.first();
    // Read while the filter is still on. Flag and text are both cleared straight after, since the
    // loss calculation that follows uses the same table.
    const bool vuota = t.eof();
    t.setFiltered(false);
    t.setFilter(QString());
    if (vuota)
        AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                              QStringLiteral("L'impianto [%1] calcola la distribuzione dell'ACS con il metodo analitico "
                                             "(UNI/TS 11300-2, Appendice A) ma non ha tubazioni dell'ACS: le perdite di "
                                             "distribuzione dell'ACS sono nulle")
                                  .arg(s.TabImpianti.field(QStringLiteral("DESCRIZIONEBREVE")).asString()),
                              int(Chiave(s.TabImpianti)), QStringLiteral("02"));
}

} // namespace

void CalcolaDistribuzioneAcsImpianto(StatoCalcolo &s)
{
    db::Table &p = s.TabImpianti;
    Mensili perdite{};
    // In the other cases the losses stay at zero and the row below is still written, adding
    // nothing to what the zones put there.
    if (p.field(QStringLiteral("METODO_ETADW")).asInteger() == 1 && !Vero(p, "ACS_LOCALEPERZONA")) {
        // The clamp keeps the span inside the twelve month names: a count of 14 reads 12 of them,
        // a negative one none.
        s.TempMediaEsterna = CalcolaTemperaturaMediaRiscaldamento(
            *s.TabDATI, std::span<const QString>(s.MesiH.data(), size_t(std::clamp(s.NumMesiH, 0, 12))), s.GiorniH);
        // The pipes are computed only for the results without a suffix; a suffixed run writes
        // zeros.
        if (s.SuffissoCampi.isEmpty()) {
            SegnalaAcsSenzaTubazioni(s);
            GiorniAcs giorni(s);
            CalcolaPerditeTubazioni(s.pratica, *s.TabTubazioni, *s.TabDATI, p, s.Zona.QWnd, s.GiorniMeseH, s.MesiH,
                                    perdite, s.TempMediaEsterna, Chiave(p), true, -1, false);
        }
    }
    Riga(s, -2, Chiave(p), 116, 32, "QW,l,d", kDistribuzione, perdite, true);
}

// Row 22 is both its input and its output, so it must run once per plant, after all the zones: a
// second run would add storage and pipes to a figure that already has them.
void CalcolaGenerazioneAcsImpianto(StatoCalcolo &s)
{
    db::Table &p = s.TabImpianti;
    const qint64 impianto = Chiave(p);
    Mensili zone{}, accumulo{}, distribuzione{};
    LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, 22, zone, -2, false, false, impianto);
    LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, -7, accumulo, -2, false, false, impianto);
    LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, 116, distribuzione, -2, false, false, impianto);
    Mensili risultato = zone;
    if (s.SuffissoCampi.isEmpty()) {
        // Row 116 enters only when the plant uses the pipe method, has no local heaters and passes
        // no simulated storage check. With 900 MJ from the zones, 40 from the storage and 60 in
        // that row, the result is 1000, or 940 when the pipes are left out.
        const bool senzaTubazioni = p.field(QStringLiteral("METODO_ETADW")).asInteger() != 1
            || Vero(p, "ACS_LOCALEPERZONA") || ControllaBollitoreACSSimulato(s.pratica);
        for (int i = 0; i < 12; ++i)
            risultato[i] = zone[i] + accumulo[i] + (senzaTubazioni ? 0 : distribuzione[i]);
    }
    Riga(s, -2, impianto, 22, 34, "QW,gn,out", kGenerazione, risultato, false);
    Riga(s, -2, impianto, 122, -1, "bckpQpw", "backup del Qpw di impianto", risultato, false);
}

void CalcolaAusiliariAcsImpianto(StatoCalcolo &s)
{
    db::Table &p = s.TabImpianti;
    const qint64 impianto = Chiave(p);
    // Fresh for every plant: another plant's auxiliaries must not carry over.
    Mensili &aux = s.Zona.QWauxEl;
    aux = Mensili{};
    // For suffixed results the auxiliaries stay at zero, and the rows below are written with
    // zeros.
    if (s.SuffissoCampi.isEmpty()) {
        GiorniAcs giorni(s);
        const double pompe = Numero(p, QStringLiteral("ACSENERGIAPOMPE"));
        const bool ricircolo = Vero(p, "ACSCONRICIRCOLO");
        const double funzionamento = Numero(p, QStringLiteral("POMPASEMPREACCESA_ACS"));
        // With recirculation the exchanger plays no part in the pump's running time, so its power
        // is not looked up.
        const double scambiatore = ricircolo ? 0 : LeggiPotenzaScambiatoreAcs(p, false, impianto);
        for (int i = 0; i < 12; ++i) {
            const int d = s.GiorniMeseH[i];
            // Pump watts over whole days, in MJ: 50 W for 30 days give 129.6.
            const double e = pompe * 86400 * d / 1000000;
            // Recirculation scales the pump by the share 1 - funzionamento, so 0.25 leaves 97.2 of
            // 129.6 MJ, while exactly 1 keeps it whole. Without recirculation, an exchanger with a
            // known power scales it by its load factor, from the hours of service and the power in
            // MJ/h (20 kW are 72); the test on `d` keeps a month without service out of that
            // calculation. Otherwise the pump counts in full.
            if (ricircolo)
                aux[i] += funzionamento != 1 ? e * (1 - funzionamento) : e;
            else if (scambiatore > 0 && d > 0)
                aux[i] += e * CalcolaFattoreCarico(24 * d, false, 3.6 * scambiatore, s.Zona.QWgnOut[i]);
            else
                aux[i] += e;
        }
    }
    Riga(s, -2, impianto, 23, 36, "QW,aux,el-Imp", "Energia elettrica per gli ausiliari per ACS", aux, false);
    if (!s.RiferimentoStandard)
        Riga(s, -2, impianto, 97, 37, "QW,el", "Fabbisogno totale di energia elettrica per ACS", aux, false);
    // The buffer is filled again for the renewable part, so this row has to be written before that
    // happens.
    for (int i = 0; i < 12; ++i)
        s.Zona.BufferRiga[i] = s.FpEleNren * aux[i];
    Riga(s, -2, impianto, 24, 41, "Ep,W,nren", "Energia primaria non rinnovabile per ACS", s.Zona.BufferRiga, true);
    if (!s.ProduzioneLocale) {
        for (int i = 0; i < 12; ++i)
            s.Zona.BufferRiga[i] = s.FpEleRen * aux[i];
        Riga(s, -2, impianto, 281, 40, "Ep,W,ren", "Energia primaria rinnovabile per ACS", s.Zona.BufferRiga, true);
    }
}

// The search runs on the very table its caller is reading, so the current key is noted first and
// found again before returning. A missing plant, a record that is not a hot-water storage or an
// exchanger of the other kind all give 0.
double LeggiPotenzaScambiatoreAcs(db::Table &impianti, bool interno, qint64 impianto)
{
    const qint64 posizione = impianti.eof() ? 0 : impianti.field(QStringLiteral("IDUNICO")).asInteger();
    double potenza = 0;
    if (impianti.locate(QStringLiteral("TIPO;IDUNICO"), QVariantList{10, impianto}) && Vero(impianti, "ACCUMULATOREACS")
        && Vero(impianti, "SCAMBIATOREINTERNO") == interno)
        potenza = Numero(impianti, QStringLiteral("POTENZASCAMBIATORE"));
    // A key of 0 means the table stood past its last record, and there is nothing to go back to.
    if (posizione)
        impianti.locate(QStringLiteral("IDUNICO"), posizione);
    return potenza;
}
