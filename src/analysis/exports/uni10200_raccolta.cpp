/*
 * Collects zones, generators, totals and carriers from the project's tables and the results in
 * memory, or returns the reasons why it can't. Esegui checks the sources before reading any
 * result. The order of its steps matters: ElencaVettori names the carriers of the two services,
 * Generatore and Elettricita add monthly energy to them, and Vettori finally turns those sums into
 * consumption. Riga reads the monthly results and brings them to kWh. When hot water is local to
 * the zones, `acsLocale_` keeps it out of zones, totals and carriers.
 */
#include "analysis/exports/uni10200_raccolta.h"

#include "calc/routines/results/risultati_mensili.h"
#include "calc/verification/acs_locale_zone.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "project/schema/memoria.h"

namespace {

// The item of the whole building in the results. Zones are looked up by their own key and
// generators by -10 times theirs, so the three kinds of row share one column.
constexpr qint64 kEdificio = -1;
const QString kChiaveRiga = QStringLiteral("IDUNICOEDIFICIO;ORDINE");
const QString kSolareTermico = QStringLiteral("SOLARE TERMICO");
const QString kPompaDiCalore = QStringLiteral("POMPA DI CALORE");
const QString kElettricita = QStringLiteral("Elettricità");
const QString kSolareOnSite = QStringLiteral("Energia termica totale da solare termico \"on site\"");

GruppoUNI10200 operator+(GruppoUNI10200 a, const GruppoUNI10200 &b)
{
    a.anno += b.anno;
    for (size_t m = 0; m < 12; ++m)
        a.mesi[m] += b.mesi[m];
    return a;
}

// A missing row counts as zeros, so a generator with results for one service alone still gets a
// sum.
GruppoUNI10200 Somma(const std::optional<GruppoUNI10200> &a, const std::optional<GruppoUNI10200> &b)
{
    return a.value_or(GruppoUNI10200{}) + b.value_or(GruppoUNI10200{});
}

// The monthly input energy of one carrier (kWh, calendar months), for its consumption by month.
struct EnergiaVettore {
    QString nome;
    std::array<double, 12> mesi{};
};

// Carriers are matched ignoring case.
EnergiaVettore *Trova(std::vector<EnergiaVettore> &elenco, const QString &nome)
{
    // The pointer goes into the vector: an Aggiungi that makes the list grow can invalidate it, so
    // look the carrier up after adding.
    for (EnergiaVettore &v : elenco)
        if (v.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

// Two generators on the same fuel share one entry, whose months start at zero; the spelling met
// first is kept.
void Aggiungi(std::vector<EnergiaVettore> &elenco, const QString &nome)
{
    if (!Trova(elenco, nome))
        elenco.push_back({nome, {}});
}

// Adds the months only, since the year's consumption comes from the carrier summary. An unlisted
// carrier or a missing row changes nothing; `segno` -1 subtracts.
void Somma(EnergiaVettore *v, const std::optional<GruppoUNI10200> &g, double segno = 1)
{
    if (!v || !g)
        return;
    for (size_t m = 0; m < 12; ++m)
        v->mesi[m] += segno * g->mesi[m];
}

// Good for one run: the carrier sums and `solareScritto_` build up during Esegui and are not
// reset, and `dati_` is moved out at its end.
class Raccolta {
public:
    explicit Raccolta(const SorgentiUNI10200 &s) : s_(s) {}

    RaccoltaUNI10200 Esegui()
    {
        const db::DatabasePtr lavoro = db::Database::openFolder(s_.cartellaLavoro);
        db::Table zone(lavoro, QStringLiteral("EDIFICIO"));
        // The emptiness check and the loop over the zones both see only the rows this filter lets
        // through.
        zone.setFilter(QStringLiteral("TIPO=1"));
        zone.setFiltered(true);
        zone.open();
        db::Table generatori(lavoro, QStringLiteral("GENERATORE"));
        generatori.open();
        // The reasons are collected rather than returned at the first one, so the user sees them
        // together.
        QStringList motivi;
        if (zone.isEmpty())
            motivi << QStringLiteral("- Non è stata inserita nessuna zona termica riscaldata");
        if (generatori.isEmpty())
            motivi << QStringLiteral("- Non è stata inserito nessun generatore");
        const db::DatabasePtr memoria = db::Database::memory();
        if (!memoria->tableExists(s_.risultati) || !memoria->tableExists(s_.bilancio)
            || !memoria->tableExists(s_.combustibili))
            motivi << (s_.diagnosi ? QStringLiteral("- Non sono disponibili i risultati del calcolo della diagnosi energetica")
                                   : QStringLiteral("- Non sono disponibili i risultati del calcolo"));
        if (!motivi.isEmpty())
            return {{}, motivi.join(QStringLiteral("\r\n"))};

        risultati_.setDatabase(memoria);
        risultati_.setTableName(s_.risultati);
        risultati_.open();
        // Must be set before the zones, carriers and generators are read, because those steps test
        // it to decide on hot water.
        acsLocale_ = AcsLocalePerZona(s_.cartellaLavoro);
        for (zone.first(); !zone.eof(); zone.next())
            dati_.zone.push_back(Zona(zone));
        // A full pass of its own before the generators are read: Generatore adds energy only to
        // carriers already listed.
        ElencaVettori(generatori);
        for (generatori.first(); !generatori.eof(); generatori.next())
            Generatore(generatori);
        Totali();
        Elettricita();
        Vettori();
        return {std::move(dati_), {}};
    }

private:
    // Group rule: the first row of the item and code, its year and its months in calendar
    // order, in kWh; nothing when the row is missing.
    std::optional<GruppoUNI10200> Riga(qint64 voce, int ordine)
    {
        if (!risultati_.locate(kChiaveRiga, {voce, ordine}))
            return std::nullopt;
        // A row in MJ is scaled by 1/3.6, so 720 becomes 200 kWh; with any other unit text the
        // figures are taken as they stand.
        const double k = risultati_.field(QStringLiteral("UNITAMISURA")).asString() == QLatin1String("MJ") ? 1 / 3.6 : 1;
        GruppoUNI10200 g;
        g.anno = risultati_.field(QStringLiteral("TOTALE")).asDouble() * k;
        // The result columns need not follow the calendar: `colonne[m]` is the column of calendar
        // month m, and without a positive number that month stays 0.
        const std::array<int, 12> colonne = MappaColonneMesiRisultati(risultati_);
        for (size_t m = 0; m < 12; ++m)
            if (colonne[m] > 0)
                g.mesi[m] = risultati_.field(ColonnaMese(colonne[m], QString())).asDouble() * k;
        return g;
    }

    ZonaUNI10200 Zona(db::Table &zona)
    {
        ZonaUNI10200 z;
        z.id = zona.field(QStringLiteral("IDUNICO")).asInteger();
        z.descrizione = zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        z.qhndinv = Riga(z.id, 70);
        z.qhdout = Riga(z.id, 15);
        z.qhgnout = Riga(z.id, 18);
        z.acs = !acsLocale_ && zona.field(QStringLiteral("ZONACONACS")).asBool();
        if (!z.acs)
            return z;
        z.qwnd = Riga(z.id, 9);
        // what the distribution delivers: the useful need over the emission efficiency
        const double eta = zona.field(QStringLiteral("ETAWER")).asDouble();
        // An efficiency of 0.8 gives a factor of 1.25, so a need of 100 kWh becomes 125 delivered.
        // Zero or less leaves the need unchanged instead of dividing by it.
        const double k = eta > 0 ? 1 / eta : 1;
        // Without a need row the group is all zeros, but it is still there for the file.
        z.qwdout = z.qwnd.value_or(GruppoUNI10200{});
        z.qwdout.anno *= k;
        for (double &v : z.qwdout.mesi)
            v *= k;
        z.qwgnout = Riga(z.id, 22);
        return z;
    }

    void ElencaVettori(db::Table &generatori)
    {
        for (generatori.first(); !generatori.eof(); generatori.next()) {
            const QString vettore = generatori.field(QStringLiteral("COMBUSTIBILE")).asString();
            // A generator serving both heating and hot water puts its carrier in both lists, where
            // the two energies are summed apart.
            if (generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool())
                Aggiungi(vettoriRSC_, vettore);
            if (!acsLocale_ && generatori.field(QStringLiteral("SERVIZIO_ACS")).asBool())
                Aggiungi(vettoriACS_, vettore);
        }
    }

    void Generatore(db::Table &generatori)
    {
        const QString tipo = generatori.field(QStringLiteral("TIPOGENERATORE")).asString();
        const bool solare = tipo == kSolareTermico;
        // the first solar thermal generator stands for the whole solar plant of the building
        if (solare && solareScritto_)
            return;
        GeneratoreUNI10200 g;
        g.id = generatori.field(QStringLiteral("IDUNICO")).asInteger();
        g.tipo = tipo;
        g.descrizione = generatori.field(QStringLiteral("DESCRIZIONE")).asString();
        g.vettore = generatori.field(QStringLiteral("COMBUSTIBILE")).asString();
        g.rsc = generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool();
        g.acs = generatori.field(QStringLiteral("SERVIZIO_ACS")).asBool();
        g.solare = solare;
        if (solare) {
            solareScritto_ = true;
            g.qhgnout = Riga(kEdificio, 218);
            g.qwgnout = Riga(kEdificio, 222);
            // The surplus is what the plant yields less what heating and hot water took: 1500 with
            // 400 and 900 used leaves 200. It stays empty when the balance has no such row.
            if (const std::optional<double> totale = SolareOnSite())
                g.qecc = *totale - Somma(g.qhgnout, g.qwgnout).anno;
            dati_.generatori.push_back(std::move(g));
            return;
        }
        // Generator 7 has its rows under item -70: there codes -1 and -2 are read as output for
        // heating and hot water, 27 and 28 as the matching input.
        const qint64 voce = -10 * g.id;
        g.qhgnout = Riga(voce, -1);
        const std::optional<GruppoUNI10200> ingressoH = Riga(voce, 27);
        std::optional<GruppoUNI10200> ingressoW;
        if (!acsLocale_) {
            g.qwgnout = Riga(voce, -2);
            ingressoW = Riga(voce, 28);
        }
        g.pompaDiCalore = tipo == kPompaDiCalore;
        // One efficiency for both services together: outputs of 900 and 240 over inputs of 1000
        // and 200 give 0.95.
        g.efficienza = Efficienza(Somma(g.qhgnout, g.qwgnout), Somma(ingressoH, ingressoW));
        // The input, not the output, is what the carrier has to supply. A service whose carrier is
        // not listed adds nothing.
        Somma(Trova(vettoriRSC_, g.vettore), ingressoH);
        Somma(Trova(vettoriACS_, g.vettore), ingressoW);
        dati_.generatori.push_back(std::move(g));
    }

    // Output over input, by year and by month; nothing without input in the year.
    static std::optional<GruppoUNI10200> Efficienza(const GruppoUNI10200 &uscita, const GruppoUNI10200 &ingresso)
    {
        // Written as a negation so that a NaN input also ends here. The empty result is what makes
        // the file show the text "1".
        if (!(ingresso.anno > 0))
            return std::nullopt;
        GruppoUNI10200 e;
        e.anno = uscita.anno / ingresso.anno;
        // A month without input gets 0, even though the year has an efficiency: a heating
        // generator can stand still in summer.
        for (size_t m = 0; m < 12; ++m)
            e.mesi[m] = ingresso.mesi[m] > 0 ? uscita.mesi[m] / ingresso.mesi[m] : 0;
        return e;
    }

    std::optional<double> SolareOnSite()
    {
        db::Table bilancio(db::Database::memory(), s_.bilancio);
        bilancio.open();
        // Found by its description, so the constant must match the text in the balance table.
        if (!bilancio.locate(QStringLiteral("DESCRIZIONE"), kSolareOnSite))
            return std::nullopt;
        return bilancio.field(QStringLiteral("TOTALE")).asDouble();
    }

    void Totali()
    {
        TotaliUNI10200 &t = dati_.totali;
        t.qhndinv = Riga(kEdificio, 70);
        t.qhgnout = Riga(kEdificio, 18);
        if (!acsLocale_) {
            t.qwnd = Riga(kEdificio, 9);
            t.qwgnout = Riga(kEdificio, 22);
        }
        // Two building rows make up the losses; if one is missing the other stands alone, and
        // without both the group is zero but still written.
        t.qhld = Somma(Riga(kEdificio, 16), Riga(kEdificio, -6));
    }

    // The grid's electricity: auxiliaries less what the building produced and used itself.
    void Elettricita()
    {
        // Auxiliaries of 50 kWh in a month with 20 self-produced leave 30. Without an auxiliaries
        // row nothing is listed or subtracted.
        const auto carica = [this](std::vector<EnergiaVettore> &elenco, int ausiliari, int autoprodotta) {
            const std::optional<GruppoUNI10200> aux = Riga(kEdificio, ausiliari);
            if (!aux)
                return;
            // Electricity may already be listed through a generator that runs on it; the
            // auxiliaries then add to that energy.
            Aggiungi(elenco, kElettricita);
            EnergiaVettore *v = Trova(elenco, kElettricita);
            Somma(v, aux);
            Somma(v, Riga(kEdificio, autoprodotta), -1);
        };
        carica(vettoriRSC_, 20, 98);
        if (!acsLocale_)
            carica(vettoriACS_, 23, 99);
    }

    // The heating value the carrier summary converted the carrier with (MJ per unit).
    double PotereCalorifico(const QString &vettore)
    {
        // At 3.6 MJ per unit the unit is the kWh, so Consumo leaves the monthly energy as it is.
        if (vettore.compare(QLatin1String("TELERISCALDAMENTO"), Qt::CaseInsensitive) == 0)
            return 3.6;
        const QString archivi = schema::PercorsoArchivi(s_.radiceArchivi);
        if (s_.radiceArchivi.isEmpty() || !db::Database::folderHasTable(archivi, QStringLiteral("COMBUSTIBILI")))
            return 1;
        // Opened at the first carrier that needs it and kept open for the following ones.
        if (!archivio_.active()) {
            archivio_.setDatabase(db::Database::openFolder(archivi));
            archivio_.setTableName(QStringLiteral("COMBUSTIBILI"));
            archivio_.open();
        }
        if (!archivio_.locate(QStringLiteral("DESCRIZIONE"), vettore, {.caseInsensitive = true}))
            return 1;
        return archivio_.field(QStringLiteral("PCI")).asDouble();
    }

    // The consumption by month: the carrier's monthly energy in its unit of consumption.
    static GruppoUNI10200 Consumo(double anno, const EnergiaVettore *energia, double pci)
    {
        GruppoUNI10200 g;
        g.anno = anno;
        // From kWh to MJ, then to units: 1000 kWh at 36 MJ per unit are 100 units. With no energy
        // listed or a heating value of zero the months stay 0 while the year keeps the summary's
        // figure.
        if (energia && pci > 0)
            for (size_t m = 0; m < 12; ++m)
                g.mesi[m] = energia->mesi[m] * 3.6 / pci;
        return g;
    }

    void Vettori()
    {
        db::Table riepilogo(db::Database::memory(), s_.combustibili);
        riepilogo.open();
        // The order of the summary's rows is kept and decides the ids the carriers get in the
        // file.
        for (riepilogo.first(); !riepilogo.eof(); riepilogo.next()) {
            VettoreUNI10200 v;
            v.descrizione = riepilogo.field(QStringLiteral("COMBUSTIBILE")).asString();
            v.unita = riepilogo.field(QStringLiteral("UMCONSUMO")).asString();
            v.costoUnitario = riepilogo.field(QStringLiteral("COSTOUNITARIO")).asDouble();
            const double pci = PotereCalorifico(v.descrizione);
            v.rscconsumo = Consumo(riepilogo.field(QStringLiteral("RSCCONSUMO")).asDouble(),
                                   Trova(vettoriRSC_, v.descrizione), pci);
            // Left empty when hot water is local, so the file has no hot water consumption for the
            // carrier.
            if (!acsLocale_)
                v.acsconsumo = Consumo(riepilogo.field(QStringLiteral("ACSCONSUMO")).asDouble(),
                                       Trova(vettoriACS_, v.descrizione), pci);
            dati_.vettori.push_back(std::move(v));
        }
    }

    // A reference, not a copy: the sources must outlive this object, as they do in
    // RaccogliDatiUNI10200, where it lives for a single expression.
    const SorgentiUNI10200 &s_;
    db::Table risultati_;
    db::Table archivio_;
    bool acsLocale_ = false;
    bool solareScritto_ = false;
    std::vector<EnergiaVettore> vettoriRSC_, vettoriACS_;
    DatiUNI10200 dati_;
};

} // namespace

SorgentiUNI10200 SorgentiUNI10200Pratica(const Pratica &pratica, bool diagnosi)
{
    const QString &n = pratica.NomeComponente();
    // Only the balance and the carrier summary have a diagnosis version; the monthly results come
    // from the same table in both cases.
    const QString coda = diagnosi ? QStringLiteral("_TM") : QString();
    using namespace schema;
    // The values fill the fields of SorgentiUNI10200 by position. Most are strings, so a change in
    // the order of the fields would still compile and mix up the tables.
    return {pratica.cArchivioPath,
            NomeTabellaRisultati(QLatin1String(prefisso::VERIFICA), n),
            NomeTabellaRisultati(QLatin1String(prefisso::BILANCIOENERGETICO), n) + coda,
            NomeTabellaRisultati(QLatin1String(prefisso::RIEPILOGOCOMBUSTIBILI), n) + coda,
            os::programSettings().SystemPath2015,
            diagnosi};
}

RaccoltaUNI10200 RaccogliDatiUNI10200(const SorgentiUNI10200 &sorgenti) { return Raccolta(sorgenti).Esegui(); }
