// The whole calculation of a project: the passes that its dates and kind of rating ask for,
// run from the last to the real building's, and what a run cut short by a database error
// leaves behind.

#include "calc/engine/pass/calcolo_pratica.h"

#include "calc/engine/pass/calcolo_energetico.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/results/indici_calcolo.h"
#include "calc/routines/results/classi_energetiche.h"
#include "calc/routines/results/risultati_mensili.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "../progetto_motore.h"
#include "support/documento_prova.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

class PianoPassaggi : public ProgettoMotore {};

TEST_F(PianoPassaggi, SuffissiDaDataEValutazione)
{
    struct Caso {
        QDate data;
        int valutazione;
        bool pubblico;
        const char *intervento;
        OpzioniCalcoloPratica opzioni;
        QStringList suffissi;
        int standard;  // the pass (1-based) run as the standard reference building; 0 none
    };
    const OpzioniCalcoloPratica normale, diagnosi{true}, soloReale{false, true}, miglioramento{false, false, true};
    const Caso casi[] = {
        {QDate(2012, 1, 1), 1, false, "", normale, {""}, 0},
        {QDate(2018, 5, 1), 1, false, "", normale, {"", "_2015"}, 0},
        {QDate(2018, 5, 1), 1, false, "12", normale, {"", "_2015", "_2021"}, 0},
        {QDate(2020, 5, 1), 1, true, "", normale, {"", "_2021"}, 0},
        {QDate(2024, 3, 1), 1, false, "", normale, {"", "_2021"}, 0},
        {QDate(2018, 5, 1), 2, false, "", normale, {"", "_2015", "_2021"}, 3},
        // Under the 2019/2021 requirements the reference of the limits and the standard one
        // would share the "_2021" columns: the standard one alone runs.
        {QDate(2024, 3, 1), 2, false, "", normale, {"", "_2021"}, 2},
        {QDate(2019, 6, 1), 2, true, "", normale, {"", "_2021"}, 2},
        {QDate(2019, 6, 1), 2, false, "", normale, {"", "_2015", "_2021"}, 3},
        {QDate(2024, 3, 1), 3, false, "", normale, {"", "_2021"}, 0},
        {QDate(2024, 3, 1), 2, false, "", miglioramento, {""}, 0},
        {QDate(2024, 3, 1), 2, false, "", diagnosi, {"", "_2021"}, 2},
        {QDate(2024, 3, 1), 1, false, "", soloReale, {""}, 0},
    };
    for (const Caso &c : casi) {
        Imposta(dati(), {{"DATAAPPLICAZIONE", c.data}, {"TIPOVALUTAZIONE", c.valutazione},
                         {"EDIFICIOPUBBLICO", c.pubblico}, {"EDIFICIOUSOPUBBLICO", false},
                         {"TIPOINTERVENTO", QLatin1String(c.intervento)}});
        const auto passaggi = PianificaPassaggiCalcolo(dati(), c.opzioni);
        QStringList suffissi;
        int standard = 0;
        for (size_t i = 0; i < passaggi.size(); ++i) {
            suffissi << passaggi[i].suffisso;
            if (passaggi[i].riferimentoStandard)
                standard = int(i) + 1;
        }
        const std::string caso = c.data.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.valutazione);
        EXPECT_EQ(suffissi, c.suffissi) << caso;
        EXPECT_EQ(standard, c.standard) << caso;
        // Rows that add up over zones and plants would add a second pass of the same columns.
        EXPECT_EQ(suffissi.removeDuplicates(), 0) << caso;
    }
}

class FinestraGuasta : public FinestraProgetto {
public:
    void CalcolaZonaNonRiscaldata() override
    {
        if (guasto && guasto())
            throw db::Error(QStringLiteral("Errore di prova"), db::Error::Kind::Sql);
    }
    std::function<bool()> guasto;
};

// The sample house, calculated in full: two passes ("_2021" then the real building).
class CalcoloPratica : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        documento_ = DocumentoEsempio(QStringLiteral("PraticaCalcolo"));
    }
    static void TearDownTestSuite() { documento_.reset(); }
    Pratica &pratica() { return *documento_->pratica; }
    static inline std::unique_ptr<DocumentoProva> documento_;
};

TEST_F(CalcoloPratica, CampiDiPrestazioneSoloSeIlCalcoloRiesce)
{
    Pratica &p = pratica();
    FinestraGuasta finestra;
    ASSERT_TRUE(EseguiCalcoloPratica(p, finestra));
    db::Table &dati = p.DBISAMTableDATI;
    dati.refresh();
    EXPECT_TRUE(dati.field("DATAINIZIORSC").asDate().isValid());
    const double riscaldamento = dati.field("Q_COMPLESSIVO").asDouble();
    EXPECT_GT(riscaldamento, 0);
    // Each zone: its heating row in MJ over 3.6.
    db::Table zone(db::Database::openFolder(p.cArchivioPath), QStringLiteral("EDIFICIO"));
    zone.setFilter(QStringLiteral("TIPO=1"));
    zone.setFiltered(true);
    zone.open();
    db::Table &h = p.DBISAMTableVERIFICHEMENSILI;
    for (zone.first(); !zone.eof(); zone.next()) {
        const qint64 id = zone.field("IDUNICO").asInteger();
        ASSERT_TRUE(h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), QVariantList{id, 21}));
        EXPECT_EQ(h.field("UNITAMISURA").asString(), "MJ");
        EXPECT_NEAR(zone.field("EPHNREN").asDouble(), h.field("TOTALE").asDouble() / 3.6, 0.01);
    }

    // A database error in the real building's pass, after the reference pass has run: the
    // fields keep what the last complete calculation wrote, real-time recalculation is on again
    // and no work table or filter is left.
    Aggiungi(p.DBISAMTableEDIFICIO, {{"TIPO", 9}, {"DESCRIZIONEBREVE", "Garage"}, {"ZONANONRISCALDATA", true},
                                     {"TIPOVALUTAZIONE", 1}});
    Imposta(dati, {{"CALCOLIREALTIME", true}});
    int chiamate = 0;
    finestra.guasto = [&] { return ++chiamate == 2; };
    EXPECT_THROW(EseguiCalcoloPratica(p, finestra), db::Error);
    EXPECT_EQ(chiamate, 2);
    dati.refresh();
    EXPECT_NEAR(dati.field("Q_COMPLESSIVO").asDouble(), riscaldamento, 0.01);
    EXPECT_TRUE(dati.field("CALCOLIREALTIME").asBool());
    EXPECT_FALSE(CalcoloInCorso(p));
    // the weights work table stays for the next pass, without the rows of this one
    const db::DatabasePtr memoria = db::Database::memory();
    for (const QString &t : memoria->tables())
        if (t.startsWith(QLatin1String("CALCOLOPESI_"), Qt::CaseInsensitive))
            EXPECT_EQ(memoria->rowCount(t), 0) << t.toStdString();
    for (db::Table *t : {&p.DBISAMTableVERIFICHEMENSILI, &p.DBISAMTableVERIFICHEMENSILIRFC,
                         &p.DBISAMTableVERIFICHEMENSILIILL, &p.DBISAMTableVERIFICHEMENSILITRA}) {
        EXPECT_FALSE(t->controlsDisabled()) << t->tableName().toStdString();
        EXPECT_FALSE(t->filtered()) << t->tableName().toStdString();
    }
    EXPECT_FALSE(p.DBISAMTableEDIFICIO.filtered());

    // The next run goes through and puts the garage away again.
    finestra.guasto = {};
    ASSERT_TRUE(p.DBISAMTableEDIFICIO.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Garage")));
    p.DBISAMTableEDIFICIO.remove();
    Imposta(dati, {{"CALCOLIREALTIME", false}});
    ASSERT_TRUE(EseguiCalcoloPratica(p, finestra));
}

} // namespace

namespace {

// The sample house in Florence (zone D, 93 m², one condensing gas boiler with a declared
// seasonal efficiency of 0.97 for heating and 0.90 for hot water, hot-water losses by the
// tabulated fractions): its results pinned within 1 %, and checked against what UNI/TS 11300
// gives for such a house. The shared archives carry no climate station, so the elements take
// their irradiation from the project's own monthly irradiation by orientation, which the list
// names. They carry the reference transmittances and generation efficiencies of the decree
// and the glazing gaps: the error list holds only the two notes on the climate.
TEST_F(CalcoloPratica, RisultatiDellaCasaDiEsempio)
{
    Pratica &p = pratica();
    FinestraSenzaVideo finestra;
    ASSERT_TRUE(EseguiCalcoloPratica(p, finestra));
    const IndiciCalcolo r = LeggiIndiciCalcolo(p);
    const auto vicino = [](double valore, double atteso) { return std::abs(valore - atteso) <= 0.01 * atteso; };
    EXPECT_TRUE(vicino(r.superficieUtile, 93.27)) << r.superficieUtile;
    EXPECT_TRUE(vicino(r.QHnd, 5044)) << r.QHnd;
    EXPECT_TRUE(vicino(r.QWnd, 1431)) << r.QWnd;
    EXPECT_TRUE(vicino(r.QHgnIn, 7248)) << r.QHgnIn;
    EXPECT_TRUE(vicino(r.EpHnren, 7921)) << r.EpHnren;
    EXPECT_TRUE(vicino(r.EpWnren, 1744)) << r.EpWnren;
    EXPECT_TRUE(vicino(r.EPHnren, 84.92)) << r.EPHnren;
    EXPECT_TRUE(vicino(r.EPglNren, 103.6)) << r.EPglNren;
    EXPECT_TRUE(vicino(r.EPglNrenRiferimento, 64.04)) << r.EPglNrenRiferimento;
    EXPECT_EQ(r.suffissoRiferimento, "_2021");
    EXPECT_FALSE(r.valutazioneStandard);
    EXPECT_TRUE(r.riferimentoNonDeterminabile.isEmpty());
    // What an assessor expects of such a house: 40..150 kWh/m² of heating need, a ratio of
    // 0.65..0.95 of that need to the energy into the generators (its outdoor-compensation
    // control alone loses 0.6 ηu γ of the need, more with the sun's gains), hot water 15..25
    // kWh/m².
    EXPECT_GT(r.QHnd / r.superficieUtile, 40);
    EXPECT_LT(r.QHnd / r.superficieUtile, 150);
    EXPECT_GT(r.RapportoFabbisognoIngressoH, 0.65);
    EXPECT_LT(r.RapportoFabbisognoIngressoH, 0.95);
    // The decree's ηH is the need over the heating's total primary energy: QH,nd / Ep,H,tot.
    EXPECT_NEAR(r.EtaH, r.QHnd / r.EpHtot, 1e-9);
    EXPECT_TRUE(vicino(r.EtaH, 0.63)) << r.EtaH;
    EXPECT_NEAR(r.EpHtot, r.EpHnren + r.EpHren, 0.05);
    EXPECT_GT(r.QWnd / r.superficieUtile, 10);
    EXPECT_LT(r.QWnd / r.superficieUtile, 25);
    // The declared efficiency, not 100 %: QH,gn,in = QH,gn,out / 0.97.
    EXPECT_NEAR(r.EtaGenerazione, 0.97, 1e-6);
    Mensili m{};
    const double uscita = LeggiRigaRisultatiMensili(p.DBISAMTableVERIFICHEMENSILI, {}, 18, m, -1, false, false, -1);
    EXPECT_NEAR(r.QHgnIn, uscita / 0.97, 0.5);
    // A network without recirculation, built after 1976: 8 % of the hot-water need is lost.
    const double perditeW = LeggiRigaRisultatiMensili(p.DBISAMTableVERIFICHEMENSILI, {}, 116, m, -1, false, false, -1);
    EXPECT_NEAR(perditeW, 0.08 * r.QWnd, 0.5);
    // Natural gas (fP,nren 1.05) into the boiler, grid electricity (1.95) for the auxiliaries.
    const double ausiliari = LeggiRigaRisultatiMensili(p.DBISAMTableVERIFICHEMENSILI, {}, 20, m, -1, false, false, -1);
    EXPECT_NEAR(r.EpHnren, 1.05 * r.QHgnIn + 1.95 * ausiliari, 0.5);
    EXPECT_NEAR(r.EpHren, 0.47 * ausiliari, 0.05);
    // The season's efficiency of each subsystem is the ratio of the season's energies (not 0,
    // not the months' mean): emission, control, distribution and generation of the building.
    const auto totale = [&](int ordine) {
        return LeggiRigaRisultatiMensili(p.DBISAMTableVERIFICHEMENSILI, {}, ordine, m, -1, true, false, -1);
    };
    const double netto = totale(11), emissione = totale(12), regolazione = totale(32);
    const double distribuita = totale(15), distribuzione = totale(16);
    ASSERT_GT(netto, 0);
    EXPECT_NEAR(totale(13), 100 * netto / (netto + emissione), 0.01);
    EXPECT_NEAR(totale(14), 100 * (netto + emissione) / (netto + emissione + regolazione), 0.01);
    EXPECT_NEAR(totale(17), 100 * distribuita / (distribuita + distribuzione), 0.01);
    EXPECT_NEAR(totale(19), 97.0, 0.01);

    // Every missing item once, and nothing else: what the user must fill (the climate stations)
    // and where the irradiation came from; neither blocks anything.
    const char *attesi[] = {"irradiazione solare", "stazioni climatiche"};
    QStringList errori;
    db::Table &e = p.DBISAMTableERRORI;
    for (e.first(); !e.eof(); e.next())
        errori << e.field(QStringLiteral("DESCRIZIONE")).asString();
    for (const char *a : attesi)
        EXPECT_EQ(errori.filter(QLatin1String(a)).size(), 1) << a << "\n" << errori.join('\n').toStdString();
    EXPECT_EQ(errori.size(), qsizetype(std::size(attesi))) << errori.join('\n').toStdString();
    EXPECT_TRUE(ErroriBloccantiCalcolo(e).isEmpty());
}

// The same house in asset rating, the one the energy certificate uses: the class is drawn
// against the standard reference building (the 2019/2021 envelope with the standard gas
// plants). Its figures from the decree's chain, computed here: the need of the reference
// envelope, the utilisation efficiencies of the reference building (0.81 for hydronic heating,
// 0.70 for hot water, Table 7), the generation efficiencies of the reference gas boiler (0.95
// for heating, 0.85 for hot water, Table 8), natural gas at fP,nren 1.05; no cooling plant, no
// lighting or transport in a house. The design rating's reference building has the same
// plants, so both ratings give the same reference index.
TEST_F(CalcoloPratica, ValutazioneStandardDellaCasaDiEsempio)
{
    Pratica &p = pratica();
    FinestraSenzaVideo finestra;
    db::Table &h = p.DBISAMTableVERIFICHEMENSILI;
    const auto riga = [&h](int ordine) {
        Mensili m{};
        return LeggiRigaRisultatiMensili(h, QStringLiteral("_2021"), ordine, m, -1, false, false, -1);
    };
    ASSERT_TRUE(EseguiCalcoloPratica(p, finestra));
    const double involucroProgetto = riga(70);
    const double riferimentoProgetto = LeggiIndiciCalcolo(p).EPglNrenRiferimento;

    struct Ripristino {
        db::Table &dati;
        ~Ripristino() { Imposta(dati, {{"TIPOVALUTAZIONE", 1}}); }
    } ripristino{p.DBISAMTableDATI};
    Imposta(p.DBISAMTableDATI, {{"TIPOVALUTAZIONE", 2}});
    ASSERT_TRUE(EseguiCalcoloPratica(p, finestra));
    const IndiciCalcolo r = LeggiIndiciCalcolo(p);
    const double area = 93.27;
    EXPECT_NEAR(r.superficieUtile, area, 0.01);
    EXPECT_NEAR(r.EPglNren, 103.62, 0.05);  // the real building as in design rating
    ASSERT_EQ(r.suffissoRiferimento, "_2021");

    // One reference envelope for both ratings; hot water by UNI/TS 11300-2: Vw = 1.067 A + 36.67
    // l/day, 1.162 Wh/(l K) from the sample's yearly mean of 15.225 °C to 40 °C over 365 days.
    const double involucro = riga(70), recuperate = riga(10), acs = riga(9);
    EXPECT_NEAR(involucro, involucroProgetto, 0.01);
    EXPECT_NEAR(involucro, 2539.5, 0.01 * 2539.5);
    EXPECT_NEAR(acs, (1.067 * area + 36.67) * 1.162 * (40 - 15.225) * 365 / 1000, 0.5);
    EXPECT_GT(recuperate, 0);
    EXPECT_LT(recuperate, 0.02 * involucro);
    EXPECT_NEAR(riga(11), involucro - recuperate, 0.02);  // Q'H, counted once

    const double uscitaH = (involucro - recuperate) / 0.81, uscitaW = acs / 0.70;
    EXPECT_NEAR(riga(18), uscitaH, 0.05);
    EXPECT_NEAR(riga(27), uscitaH / 0.95, 0.05);
    EXPECT_NEAR(riga(22), uscitaW, 0.05);
    EXPECT_NEAR(riga(28), uscitaW / 0.85, 0.05);
    EXPECT_NEAR(riga(21), 1.05 * uscitaH / 0.95, 0.05);
    EXPECT_NEAR(riga(24), 1.05 * uscitaW / 0.85, 0.05);
    EXPECT_NEAR(riga(18), 3119.4, 0.5);
    EXPECT_NEAR(riga(22), 2044.4, 0.5);

    const double riferimento = 1.05 * (3119.4 / 0.95 + 2044.4 / 0.85) / area;
    EXPECT_NEAR(riferimento, 64.04, 0.005);
    EXPECT_NEAR(r.EPglNrenRiferimento, riferimento, 0.01);
    EXPECT_TRUE(r.valutazioneStandard);
    EXPECT_NEAR(riferimentoProgetto, r.EPglNrenRiferimento, 0.01);
    EXPECT_NEAR(r.EPglNren / r.EPglNrenRiferimento, 1.62, 0.005);
    EXPECT_EQ(CalcolaClasseEnergetica2015(r.EPglNren, r.EPglNrenRiferimento), "D");
}

} // namespace

namespace {

// The site of every calculation: the municipality the project names, found whatever its letter
// case, gives the coordinates, altitude, zone, degree days and province; a project the site
// does not allow to calculate is refused with the page where to mend it.
class SitoPratica : public testing::Test {
protected:
    static void SetUpTestSuite() { documento_ = DocumentoEsempio(QStringLiteral("PraticaSito")); }
    static void TearDownTestSuite() { documento_.reset(); }
    void TearDown() override
    {
        Imposta(pratica().DBISAMTableDATI, {{"COMUNE", QStringLiteral("FIRENZE")}, {"SIGLA", QStringLiteral("FI")}});
        FinestraSenzaVideo finestra;
        EXPECT_TRUE(EseguiCalcoloPratica(pratica(), finestra));
    }
    Pratica &pratica() { return *documento_->pratica; }
    db::Table &dati() { return pratica().DBISAMTableDATI; }
    EsitoCalcoloPratica Calcola(const QString &comune, const QString &provincia = QStringLiteral("FI"))
    {
        Imposta(dati(), {{"COMUNE", comune}, {"SIGLA", provincia}});
        FinestraSenzaVideo finestra;
        const EsitoCalcoloPratica esito = EseguiCalcoloPratica(pratica(), finestra);
        dati().refresh();
        return esito;
    }
    static inline std::unique_ptr<DocumentoProva> documento_;
};

TEST_F(SitoPratica, TheMunicipalityGivesTheSiteOfEveryCalculation)
{
    const struct {
        const char *digitato, *comune;
        int latG, latP, lonG, lonP, altitudine;
        const char *zona;
        int gradiGiorno;
        const char *sigla, *regione, *provinciaDigitata;
    } casi[] = {
        {"Milano", "MILANO", 45, 28, 9, 10, 122, "E", 2404, "MI", "LOMBARDIA", "MI"},
        {"PALERMO", "PALERMO", 38, 8, 13, 20, 14, "B", 751, "PA", "SICILIA", "pa"},
        {"firenze", "FIRENZE", 43, 47, 11, 15, 50, "D", 1821, "FI", "TOSCANA", "fi"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.digitato);
        const EsitoCalcoloPratica esito = Calcola(QLatin1String(c.digitato), QLatin1String(c.provinciaDigitata));
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        EXPECT_EQ(dati().field("COMUNE").asString(), QLatin1String(c.comune));
        EXPECT_EQ(dati().field("LATITUDINEGRADI").asInteger(), c.latG);
        EXPECT_EQ(dati().field("LATITUDINEPRIMI").asInteger(), c.latP);
        EXPECT_EQ(dati().field("LONGITUDINEGRADI").asInteger(), c.lonG);
        EXPECT_EQ(dati().field("LONGITUDINEPRIMI").asInteger(), c.lonP);
        EXPECT_EQ(dati().field("ALTITUDINE").asInteger(), c.altitudine);
        EXPECT_EQ(dati().field("ZONACLIMA").asString(), QLatin1String(c.zona));
        EXPECT_EQ(dati().field("GRADIGIORNO").asInteger(), c.gradiGiorno);
        EXPECT_EQ(dati().field("SIGLA").asString(), QLatin1String(c.sigla));
        EXPECT_EQ(dati().field("REGIONE").asString().toUpper(), QLatin1String(c.regione));
    }
}

TEST_F(SitoPratica, WhatTheSiteLacksStopsTheCalculationWithThePageToMendIt)
{
    EsitoCalcoloPratica esito = Calcola(QString());
    EXPECT_FALSE(esito);
    EXPECT_EQ(esito.messaggio, MessaggioComuneMancante());
    EXPECT_EQ(esito.pagina, QStringLiteral("TabSheetDATIOPERA"));

    esito = Calcola(QStringLiteral("Atlantide"));
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Impossibile eseguire i calcoli: il comune \"Atlantide\" "
                                                          "non è presente nell'archivio dei comuni")))
        << esito.messaggio.toStdString();
    EXPECT_EQ(esito.pagina, QStringLiteral("TabSheetDATIOPERA"));

    // Milan without a station and with the monthly temperatures left empty, the whole-month means
    // too: never a run on 0 °C.
    QVariantList temperature;
    const QStringList mesi{"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
    dati().edit();
    for (const QString &m : mesi) {
        temperature << dati().field(QStringLiteral("GLASER_TEMPEXT_") + m).value();
        dati().field(QStringLiteral("GLASER_TEMPEXT_") + m).clear();
        dati().field(QStringLiteral("TEMPERATUREMESIINTERI_") + m).clear();
    }
    dati().post();
    esito = Calcola(QStringLiteral("MILANO"), QStringLiteral("MI"));
    EXPECT_FALSE(esito);
    EXPECT_EQ(esito.messaggio,
              QStringLiteral("Impossibile eseguire i calcoli: nessuna stazione climatica dell'archivio fornisce i dati "
                             "climatici del comune \"MILANO\" e il progetto non li contiene tutti. Inserire nella pagina "
                             "\"Dati climatici\" (OPERAZIONI > Modifica dati) i valori mancanti: Temperature: tutti i mesi."));
    EXPECT_EQ(esito.pagina, QStringLiteral("TabSheetDATICLIMATICI"));
    dati().edit();
    for (int m = 0; m < 12; ++m)
        dati().field(QStringLiteral("GLASER_TEMPEXT_") + mesi[m]).setValue(temperature[m]);
    dati().post();
}

// Each climate input of the sample (no station serves Florence) left empty in turn: what a
// station would give besides the typed values is derived again and the sample's figures stand
// (QH,nd 5,044.32 kWh, QW,nd 1,431.05 kWh); what only the certifier can type stops the
// calculation, named as the climate page names it. Never a run on 0.
TEST_F(SitoPratica, EachClimateInputLeftEmptyIsDerivedOrNamed)
{
    std::vector<std::pair<QString, QVariant>> prima;
    for (const db::FieldDef &f : dati().fieldDefs())
        prima.emplace_back(f.name, dati().field(f.name).value());
    const auto serie = [](const char *prefisso) {
        QStringList campi;
        for (const char *m : {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"})
            campi << QLatin1String(prefisso) + QLatin1String(m);
        return campi;
    };
    // p = 610.5 Pa × e^(17.269 θ / (237.3 + θ)) × φ / 100 (UNI EN ISO 13788), whole pascals:
    // January at 6.1 °C and 77 %
    const double pressioneGennaio = std::floor(610.5 * std::exp(17.269 * 6.1 / (237.3 + 6.1)) * 77 / 100);
    const struct Caso {
        const char *caso;
        QStringList vuoti;
        bool pressioniImputate;
        const char *mancante;  // the row the refusal names; none: derived
        std::vector<std::pair<const char *, double>> derivati;
    } casi[] = {
        {"medie dei mesi interi", serie("TEMPERATUREMESIINTERI_"), false, nullptr,
         {{"TEMPERATUREMESIINTERI_GEN", 6.1}, {"TEMPERATUREMESIINTERI_APR", 13.9}}},
        {"mesi interi di inizio e fine stagione", {"GLASER_TEMPEXT_MM1", "GLASER_TEMPEXT_MM2"}, false, nullptr,
         {{"GLASER_TEMPEXT_MM1", 10.7}, {"GLASER_TEMPEXT_MM2", 13.9}}},
        {"irradiazione orizzontale di inizio e fine stagione", {"IRRADIAMENTOORIZMM1", "IRRADIAMENTOORIZMM2"}, false,
         nullptr, {{"IRRADIAMENTOORIZMM1", 6.6}, {"IRRADIAMENTOORIZMM2", 17.6}}},
        {"pressioni di vapore", serie("PRESSIONE"), false, nullptr, {{"PRESSIONEGEN", pressioneGennaio}}},
        {"temperatura di gennaio, con la media del mese intero", {"GLASER_TEMPEXT_GEN"}, false, nullptr,
         {{"GLASER_TEMPEXT_GEN", 6.1}}},
        {"gradi giorno e zona dall'archivio dei comuni", {"GRADIGIORNO", "ZONACLIMA"}, false, nullptr, {{"GRADIGIORNO", 1821}}},
        {"umidità di marzo con le pressioni inserite", {"GLASER_UMIDITAEXT_MAR"}, true, nullptr, {}},
        {"temperatura di gennaio", {"GLASER_TEMPEXT_GEN", "TEMPERATUREMESIINTERI_GEN"}, false, "Temperature: gen", {}},
        {"temperature", serie("GLASER_TEMPEXT_") + serie("TEMPERATUREMESIINTERI_"), false, "Temperature: tutti i mesi", {}},
        {"umidità di marzo", {"GLASER_UMIDITAEXT_MAR"}, false, "Umidità Relativa: mar", {}},
        {"pressione di marzo inserita", {"PRESSIONEMAR"}, true, "Pressione Relativa: mar", {}},
        {"irradiazione a sud di gennaio", {"IRRADIAMENTOSGEN"}, false, "Irradiamento Sud: gen", {}},
        {"irradiazione orizzontale", serie("IRRADIAMENTOORIZ"), false, "Irradiamento Orizzontale: tutti i mesi", {}},
        {"temperatura di progetto", {"TEMPERATURA"}, false, "Temperatura min", {}},
        {"velocità del vento, letta per il vespaio", {"VELOCITAVENTO"}, false, "Velocità Vento", {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        dati().edit();
        for (const QString &campo : c.vuoti)
            dati().field(campo).clear();
        dati().field(QStringLiteral("PRESSIONEIMPUTATA")).setBool(c.pressioniImputate);
        dati().post();
        const EsitoCalcoloPratica esito = Calcola(QStringLiteral("FIRENZE"));
        if (c.mancante) {
            EXPECT_FALSE(esito);
            EXPECT_TRUE(esito.messaggio.contains(QStringLiteral("i valori mancanti: ") + QString::fromUtf8(c.mancante) + QLatin1Char('.')))
                << esito.messaggio.toStdString();
            EXPECT_EQ(esito.pagina, QStringLiteral("TabSheetDATICLIMATICI"));
        } else {
            ASSERT_TRUE(esito) << esito.messaggio.toStdString();
            const IndiciCalcolo indici = LeggiIndiciCalcolo(pratica());
            EXPECT_NEAR(indici.QHnd, 5044.32, 0.01);
            EXPECT_NEAR(indici.QWnd, 1431.05, 0.01);
            for (const QString &campo : c.vuoti)
                EXPECT_FALSE(dati().field(campo).isNull()) << campo.toStdString();
            for (const auto &[campo, valore] : c.derivati)
                EXPECT_NEAR(dati().field(QLatin1String(campo)).asDouble(), valore, 0.005) << campo;
        }
        dati().edit();
        for (const auto &[nome, valore] : prima)
            if (nome.compare(QLatin1String("IDUNICO"), Qt::CaseInsensitive) != 0)
                dati().field(nome).setValue(valore);
        dati().post();
    }
}

// What the building's pages can leave empty with no value of the standard to take instead: the
// calculation runs on, but every such input is a blocking error naming the item, the field as the
// page labels it and the page, never a 0 taken silently.
TEST_F(SitoPratica, AnEmptyInputOfTheBuildingIsABlockingErrorNamingIt)
{
#define kFinestra "serramento INF.001 \"Finestra in PVC a due ante, vetrocamera basso emissivo 4-16-4 argon\""
#define kPortaFinestra "serramento INF.002 \"Porta finestra in PVC a due ante, vetrocamera basso emissivo 4-16-4 argon\""
#define kPortoncino "serramento INF.003 \"Portoncino d'ingresso in legno con pannello coibentato\""
    const db::DatabasePtr cartella = db::Database::openFolder(pratica().cArchivioPath);
    const struct {
        const char *caso, *svuota, *ripristina, *errore;
    } casi[] = {
        {"temperatura interna della zona", "UPDATE EDIFICIO SET TEMPERATURAINTERNA = NULL WHERE TIPO = 1",
         "UPDATE EDIFICIO SET TEMPERATURAINTERNA = 20 WHERE TIPO = 1",
         "zona \"Abitazione\", \"Temperatura interna\" (pagina della zona): valore mancante"},
        {"altezza del bagno", "UPDATE EDIFICIO SET ALTEZZAMEDIA = NULL WHERE DESCRIZIONEBREVE = 'Bagno'",
         "UPDATE EDIFICIO SET ALTEZZAMEDIA = 2.7 WHERE DESCRIZIONEBREVE = 'Bagno'",
         "vano \"Bagno\", \"Altezza media\" (pagina del vano): valore mancante"},
        {"superficie del bagno", "UPDATE EDIFICIO SET SUPERFICIENETTA = NULL WHERE DESCRIZIONEBREVE = 'Bagno'",
         "UPDATE EDIFICIO SET SUPERFICIENETTA = 15.03 WHERE DESCRIZIONEBREVE = 'Bagno'",
         "vano \"Bagno\", \"Superficie utile netta\" (pagina del vano): valore mancante"},
        // its floor lies over the crawl space: without the area the room would lose nothing there
        {"superficie verso terreno del bagno", "UPDATE EDIFICIO SET SUPERFICIEVERSOTERRENO = NULL WHERE DESCRIZIONEBREVE = 'Bagno'",
         "UPDATE EDIFICIO SET SUPERFICIEVERSOTERRENO = 15.03 WHERE DESCRIZIONEBREVE = 'Bagno'",
         "vano \"Bagno\", \"Superficie verso terreno\" (pagina del vano): valore mancante"},
        {"larghezza della finestra del bagno", "UPDATE ELEMENTI SET DIMENSIONE = NULL WHERE DESCRIZIONE = 'Finestra del bagno nord'",
         "UPDATE ELEMENTI SET DIMENSIONE = 0.6 WHERE DESCRIZIONE = 'Finestra del bagno nord'",
         "elemento INF.001 \"Finestra del bagno nord\" del vano \"Bagno\", \"Lunghezza, larghezza o superficie\""},
        {"altezza della parete est del bagno",
         "UPDATE ELEMENTI SET ALTEZZA = NULL WHERE DESCRIZIONE = 'Parete esterna est' AND DIMENSIONE = 3.62",
         "UPDATE ELEMENTI SET ALTEZZA = 3 WHERE DESCRIZIONE = 'Parete esterna est' AND DIMENSIONE = 3.62",
         "elemento STR.001 \"Parete esterna est\" del vano \"Bagno\", \"Altezza\" (griglia degli elementi del vano)"},
        {"ricambi d'aria naturali della zona", "UPDATE EDIFICIO SET TASSORICAMBIOARIA = NULL WHERE TIPO = 1",
         "UPDATE EDIFICIO SET TASSORICAMBIOARIA = 0.5 WHERE TIPO = 1",
         "zona \"Abitazione\", \"Ricambi d'aria naturali [vol/h]\" (pagina della zona)"},
        {"temperatura dell'acqua calda della zona", "UPDATE EDIFICIO SET ACSTEMPERATURACALDA = NULL WHERE TIPO = 1",
         "UPDATE EDIFICIO SET ACSTEMPERATURACALDA = 40 WHERE TIPO = 1",
         "zona \"Abitazione\", \"Temperatura dell'acqua calda [°C]\" (pagina della zona)"},
        {"struttura della finestra del bagno", "UPDATE ELEMENTI SET CODICESTRUTTURA = '' WHERE DESCRIZIONE = 'Finestra del bagno nord'",
         "UPDATE ELEMENTI SET CODICESTRUTTURA = 'INF.001' WHERE DESCRIZIONE = 'Finestra del bagno nord'",
         "elemento \"Finestra del bagno nord\" del vano \"Bagno\", \"Codice\" (griglia degli elementi del vano)"},
        {"orientamento della finestra del bagno", "UPDATE ELEMENTI SET ORIENTAMENTO = NULL WHERE DESCRIZIONE = 'Finestra del bagno nord'",
         "UPDATE ELEMENTI SET ORIENTAMENTO = 'Nord' WHERE DESCRIZIONE = 'Finestra del bagno nord'",
         "elemento INF.001 \"Finestra del bagno nord\" del vano \"Bagno\", \"Orientamento\""},
        {"lunghezza del ponte della finestra del bagno",
         "UPDATE ELEMENTI SET LUNGHEZZAPONTE = NULL WHERE DESCRIZIONE = 'Perimetro finestra del bagno'",
         "UPDATE ELEMENTI SET LUNGHEZZAPONTE = 3.2 WHERE DESCRIZIONE = 'Perimetro finestra del bagno'",
         "elemento PTR.002 \"Perimetro finestra del bagno\" del vano \"Bagno\", \"Lunghezza\" (griglia degli elementi del vano)"},
        {"resistenza del primo strato della parete", "UPDATE STRATISTRUTTUREV SET RESISTENZATERMICA = NULL WHERE rowid = 1",
         "UPDATE STRATISTRUTTUREV SET RESISTENZATERMICA = 0.0214 WHERE rowid = 1",
         "strato 1 (MAT.101) della struttura verticale STR.001, \"Resistenza termica dello strato\" (finestra delle strutture)"},
        {"coefficiente del ponte d'angolo", "UPDATE PONTITERMICI SET COEFFICIENTELINEICO = NULL WHERE CODICE = 'PTR.001'",
         "UPDATE PONTITERMICI SET COEFFICIENTELINEICO = 1.092 WHERE CODICE = 'PTR.001'",
         "ponte termico PTR.001 \"Angolo tra pareti esterne\", \"Coefficiente lineico ψ\" (finestra dei ponti termici)"},
        {"adduttanza interna dei serramenti", "UPDATE DATI SET ADDUTTANZAINTINFISSI = NULL",
         "UPDATE DATI SET ADDUTTANZAINTINFISSI = 7.7",
         "dati del progetto, \"Adduttanza interna componenti finestrati\" (pagina \"Parametri e opzioni\")"},
        {"spessore delle pareti del vespaio", "UPDATE TERRENO SET SPESSOREPARETI = NULL",
         "UPDATE TERRENO SET SPESSOREPARETI = 0.33",
         "scambio con il terreno \"Vespaio aerato sotto il piano terra\", \"Spessore pareti esterne\" (finestra dello scambio con il terreno)"},
        {"trasmittanza delle pareti del vespaio", "UPDATE TERRENO SET TRASMITTANZAPARETIINTERCAP = NULL",
         "UPDATE TERRENO SET TRASMITTANZAPARETIINTERCAP = 1.5",
         "scambio con il terreno \"Vespaio aerato sotto il piano terra\", \"Trasmittanza pareti intercapedine\" (finestra dello scambio con il terreno)"},
        {"vento del vespaio", "UPDATE TERRENO SET VELOCITAVENTO = NULL", "UPDATE TERRENO SET VELOCITAVENTO = 1.5",
         "scambio con il terreno \"Vespaio aerato sotto il piano terra\", \"Velocità media del vento a 10m di altezza\" (finestra dello scambio con il terreno)"},
        {"protezione dal vento del vespaio", "UPDATE TERRENO SET COEFFICIENTEVENTO = NULL", "UPDATE TERRENO SET COEFFICIENTEVENTO = 0.05",
         "scambio con il terreno \"Vespaio aerato sotto il piano terra\", \"Coefficiente protezione dal vento\" (finestra dello scambio con il terreno)"},
        {"fattore di energia primaria della caldaia", "UPDATE GENERATORE SET FC_EPNR = NULL", "UPDATE GENERATORE SET FC_EPNR = 1.05",
         "generatore \"Caldaia murale a condensazione\", \"Fattore di energia primaria non rinnovabile\" (pagina del generatore)"},
        {"coefficiente di esposizione a nord", "UPDATE ORIENTAMENTO SET VALORE = NULL WHERE UPPER(ORIENTAMENTO) = 'NORD'",
         "UPDATE ORIENTAMENTO SET VALORE = 1.2 WHERE UPPER(ORIENTAMENTO) = 'NORD'",
         "orientamento \"NORD\", \"Coefficiente di esposizione\""},
        // the boiler heats by its declared efficiency: out of season the hot water takes its own
        {"rendimento ACS della caldaia", "UPDATE GENERATORE SET ACSETAGN = NULL", "UPDATE GENERATORE SET ACSETAGN = 0.9",
         "generatore \"Caldaia murale a condensazione\", \"Rendimento di generazione A.C.S. [%]\" (pagina del generatore)"},
        // the windows' types, calculated from their sizes, glass and frame
        {"ante della finestra", "UPDATE INFISSI SET NUMEROANTE = NULL WHERE CODICE = 'INF.001'",
         "UPDATE INFISSI SET NUMEROANTE = 2 WHERE CODICE = 'INF.001'", kFinestra ", \"Numero ante\" (finestra dei serramenti)"},
        {"telaio laterale della porta finestra", "UPDATE INFISSI SET DIMTELAIOLATERALE = NULL WHERE CODICE = 'INF.002'",
         "UPDATE INFISSI SET DIMTELAIOLATERALE = 80 WHERE CODICE = 'INF.002'", kPortaFinestra ", \"Telaio laterale\""},
        {"telaio superiore del portoncino", "UPDATE INFISSI SET DIMTELAIOSUPERIORE = NULL WHERE CODICE = 'INF.003'",
         "UPDATE INFISSI SET DIMTELAIOSUPERIORE = 90 WHERE CODICE = 'INF.003'", kPortoncino ", \"Telaio superiore\""},
        {"telaio centrale tra le due ante", "UPDATE INFISSI SET DIMTELAIOCENTRALE = NULL WHERE CODICE = 'INF.001'",
         "UPDATE INFISSI SET DIMTELAIOCENTRALE = 120 WHERE CODICE = 'INF.001'", kFinestra ", \"Telaio centrale\""},
        {"metodo del telaio", "UPDATE INFISSI SET TIPOCALCOLOTELAIO = NULL WHERE CODICE = 'INF.001'",
         "UPDATE INFISSI SET TIPOCALCOLOTELAIO = 1 WHERE CODICE = 'INF.001'",
         kFinestra ", \"Scegli il metodo di calcolo della trasmittanza (Uf) del telaio\""},
        {"metodo del vetro", "UPDATE INFISSI SET TIPOCALCOLOVETRO = NULL WHERE CODICE = 'INF.002'",
         "UPDATE INFISSI SET TIPOCALCOLOVETRO = 1 WHERE CODICE = 'INF.002'",
         kPortaFinestra ", \"Scegli il metodo di calcolo della trasmittanza (Ug) del vetro\""},
        {"materiale del telaio", "UPDATE INFISSI SET MATERIALETELAIO = NULL WHERE CODICE = 'INF.001'",
         "UPDATE INFISSI SET MATERIALETELAIO = 7 WHERE CODICE = 'INF.001'", kFinestra ", \"Materiale telaio\""},
        {"Uf da prospetto", "UPDATE INFISSI SET TIPOCALCOLOTELAIO = 2, COEFTRASMITTANZATELAIO = NULL WHERE CODICE = 'INF.001'",
         "UPDATE INFISSI SET TIPOCALCOLOTELAIO = 1, COEFTRASMITTANZATELAIO = 1.8 WHERE CODICE = 'INF.001'",
         kFinestra ", \"Trasmittanza telaio Uf\""},
        {"tipo del vetro", "UPDATE INFISSI SET TIPOVETRO = NULL WHERE CODICE = 'INF.001'",
         "UPDATE INFISSI SET TIPOVETRO = 'Doppio' WHERE CODICE = 'INF.001'", kFinestra ", \"Tipo vetro\""},
        {"primo vetro", "UPDATE INFISSI SET DIMVETROINTERNO = NULL WHERE CODICE = 'INF.001'",
         "UPDATE INFISSI SET DIMVETROINTERNO = 4 WHERE CODICE = 'INF.001'", kFinestra ", \"Spessore primo vetro\""},
        {"secondo vetro", "UPDATE INFISSI SET DIMVETROMEDIANO = NULL WHERE CODICE = 'INF.002'",
         "UPDATE INFISSI SET DIMVETROMEDIANO = 4 WHERE CODICE = 'INF.002'", kPortaFinestra ", \"Spessore secondo vetro\""},
        {"Ug dichiarata", "UPDATE INFISSI SET TIPOCALCOLOVETRO = 3, COEFTRASMITTANZAVETRO = NULL WHERE CODICE = 'INF.002'",
         "UPDATE INFISSI SET TIPOCALCOLOVETRO = 1, COEFTRASMITTANZAVETRO = 1.1 WHERE CODICE = 'INF.002'",
         kPortaFinestra ", \"Trasmittanza vetro Ug\""},
        {"Uw dichiarata del portoncino", "UPDATE INFISSI SET CONDUTTIVITATERMICA = NULL WHERE CODICE = 'INF.003'",
         "UPDATE INFISSI SET CONDUTTIVITATERMICA = 1.371 WHERE CODICE = 'INF.003'",
         kPortoncino ", \"Trasmittanza complessiva infisso\""},
        {"fattore solare del vetro", "UPDATE INFISSI SET TRASMISSIONESOLAREVETRO = NULL WHERE CODICE = 'INF.001'",
         "UPDATE INFISSI SET TRASMISSIONESOLAREVETRO = 0.6 WHERE CODICE = 'INF.001'",
         kFinestra ", \"Trasmittanza di energia solare totale del vetro interno Ggln,i\""},
        {"chiusura delle tapparelle", "UPDATE INFISSI SET FSHUT = NULL WHERE CODICE = 'INF.002'",
         "UPDATE INFISSI SET FSHUT = 0.5 WHERE CODICE = 'INF.002'",
         kPortaFinestra ", \"Frazione di tempo con chiusura (fshut)\""},
    };
    const auto rileggi = [this] {
        pratica().DBISAMTableEDIFICIO.refresh();
        pratica().DBISAMTableELEMENTI.refresh();
        for (db::Table *t : {&pratica().DBISAMTableGENERATORE, &pratica().DBISAMTableDATI, &pratica().DBISAMTableINFISSI})
            t->refresh();
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        cartella->exec(QLatin1String(c.svuota));
        rileggi();
        FinestraSenzaVideo finestra;
        ASSERT_TRUE(EseguiCalcoloPratica(pratica(), finestra));
        const QStringList bloccanti = ErroriBloccantiCalcolo(pratica().DBISAMTableERRORI);
        EXPECT_EQ(bloccanti.filter(QStringLiteral("[13] ") + QString::fromUtf8(c.errore)).size(), 1)
            << bloccanti.join(QLatin1Char('\n')).toStdString();
        cartella->exec(QLatin1String(c.ripristina));
        rileggi();
        ASSERT_TRUE(EseguiCalcoloPratica(pratica(), finestra));
        EXPECT_TRUE(ErroriBloccantiCalcolo(pratica().DBISAMTableERRORI).isEmpty());
        EXPECT_NEAR(LeggiIndiciCalcolo(pratica()).QHnd, 5044.32, 0.01);
    }
#undef kPortoncino
#undef kPortaFinestra
#undef kFinestra
}

} // namespace

namespace {

// Copies the current row of `t` as a new row, with the values given changed; its key.
qint64 CopiaRiga(db::Table &t, const Valori &cambi)
{
    std::vector<std::pair<QString, QVariant>> valori;
    for (const db::FieldDef &f : t.fieldDefs())
        if (f.name.compare(QLatin1String("IDUNICO"), Qt::CaseInsensitive) != 0)
            valori.emplace_back(f.name, t.field(f.name).value());
    t.append();
    for (const auto &[nome, valore] : valori)
        t.field(nome).setValue(valore);
    for (const auto &[nome, valore] : cambi)
        t.field(QLatin1String(nome)).setValue(valore);
    t.post();
    return t.field(QStringLiteral("IDUNICO")).asInteger();
}

// The sample's boiler serving two zones: the bedroom and the bathroom moved to a zone of their
// own, linked to the same plant; the boiler with auxiliaries of its own (burner fan 60 W at
// full load, 30 W at the minimum one of 8 kW, 10 W at rest). UNI/TS 11300-2 counts the
// generator's auxiliary energy once, shared among the zones it serves; each zone's circuit
// pump (the zone's link row) is its own.
TEST(DueZoneUnGeneratore, TheGeneratorsAuxiliariesAreCountedOnceAndEachZonesPumpForItsZone)
{
    const auto documento = DocumentoEsempio(QStringLiteral("PraticaDueZone"));
    Pratica &p = *documento->pratica;
    db::Table &albero = p.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Abitazione")));
    const qint64 giorno = albero.field(QStringLiteral("IDUNICO")).asInteger();
    const qint64 notte = CopiaRiga(albero, {{"DESCRIZIONEBREVE", QStringLiteral("Zona notte")}});
    for (const char *vano : {"Camera da letto", "Bagno"}) {
        ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QLatin1String(vano)));
        Imposta(albero, {{"PADRE", notte}});
    }
    db::Table &legami = p.DBISAMTableIMPIANTIPERZONA;
    legami.first();
    ASSERT_EQ(legami.field(QStringLiteral("IDZONA")).asInteger(), giorno);
    const double pompa = legami.field(QStringLiteral("ENERGIAPOMPE")).asDouble();
    ASSERT_EQ(pompa, 40.0);  // W, the day zone's circulator
    CopiaRiga(legami, {{"IDZONA", notte}, {"ENERGIAPOMPE", 0.0}});
    db::Table &caldaia = p.DBISAMTableGENERATORE;
    caldaia.first();
    Imposta(caldaia, {{"ENERGIABRUCIATORE", 60.0}, {"POTENZANOMINALEINT", 8.0}, {"ENERGIABRUCIATOREINT", 30.0},
                      {"ENERGIABRUCIATOREZERO", 10.0}});

    FinestraSenzaVideo finestra;
    ASSERT_TRUE(EseguiCalcoloPratica(p, finestra));
    db::Table &h = p.DBISAMTableVERIFICHEMENSILI;
    const auto riga = [&h](int ordine, qint64 zona) {
        Mensili m{};
        return LeggiRigaRisultatiMensili(h, {}, ordine, m, zona, false, false, -1);
    };
    // the generator's own auxiliaries (kWh), and the zones' shares of them (MJ)
    const double generatore = riga(-21, -1);
    EXPECT_GT(generatore, 0);
    EXPECT_NEAR((riga(-21, giorno) + riga(-21, notte)) / 3.6, generatore, 0.01);
    // the building: the generator's auxiliaries once, plus the day zone's circulator over the
    // heating season of zone D (1 November to 15 April, 166 days)
    const double circolatore = pompa * 24 * 166 / 1000;
    EXPECT_NEAR(circolatore, 159.36, 1e-9);
    EXPECT_NEAR(riga(20, -1), generatore + circolatore, 0.01);
    EXPECT_NEAR(riga(20, notte) / 3.6, riga(-21, notte) / 3.6, 0.01);
    EXPECT_NEAR(riga(20, giorno) / 3.6, riga(-21, giorno) / 3.6 + circolatore, 0.01);
    // the renewable share of grid electricity (fP,ren 0.47) of those auxiliaries only
    EXPECT_NEAR(riga(280, -1), 0.47 * riga(20, -1), 0.05);  // monthly values stored to two decimals

    // the night zone with a circulator of its own: counted for its zone
    legami.last();
    Imposta(legami, {{"ENERGIAPOMPE", 40.0}});
    ASSERT_TRUE(EseguiCalcoloPratica(p, finestra));
    EXPECT_NEAR(riga(20, -1), riga(-21, -1) + 2 * circolatore, 0.01);
    EXPECT_NEAR(riga(280, -1), 0.47 * riga(20, -1), 0.05);  // monthly values stored to two decimals
}

} // namespace

namespace {

// The sample with a photovoltaic field on its plant (0.2 kWp/m², system factor 0.75, south at
// 30°). Electricity produced and used on site, month by month, replaces grid electricity
// (UNI/TS 11300-4 and -5): the house's only electric use is the heating circulator of its zone,
// so each month covers the smaller of production and circulator, EPgl,nren falls by 1.95 times
// that over the floor area, the rest of the production is exported and counts for nothing.
TEST(CampoFotovoltaico, OnSiteProductionCoversTheZonesElectricityMonthByMonth)
{
    const auto documento = DocumentoEsempio(QStringLiteral("PraticaFotovoltaico"));
    Pratica &p = *documento->pratica;
    FinestraSenzaVideo finestra;
    db::Table &h = p.DBISAMTableVERIFICHEMENSILI;
    const auto riga = [&h](int ordine, Mensili &m) {
        return LeggiRigaRisultatiMensili(h, {}, ordine, m, -1, true, false, -1);
    };
    ASSERT_TRUE(EseguiCalcoloPratica(p, finestra));
    const IndiciCalcolo senza = LeggiIndiciCalcolo(p);
    ASSERT_NEAR(senza.EPglNren, 103.62, 0.005);
    Mensili circolatore{}, acs{};
    EXPECT_NEAR(riga(20, circolatore), 159.36, 0.01);  // kWh: 40 W over the 166 heating days
    EXPECT_EQ(riga(23, acs), 0);

    db::Table &g = p.DBISAMTableGENERATORE;
    g.first();
    const qint64 impianto = g.field(QStringLiteral("IDIMPIANTO")).asInteger();
    Aggiungi(g, {{"IDIMPIANTO", impianto}, {"TIPOGENERATORE", QStringLiteral("FOTOVOLTAICO")},
                 {"DESCRIZIONE", QStringLiteral("Campo fotovoltaico")}, {"FV_FATTOREPOTENZA", 0.2},
                 {"FV_FATTOREEFFICIENZA", 0.75}, {"INCLINAZIONE", 30.0}, {"AZIMUT", 0.0},
                 {"FATTOREOMBREGGIATURA", 1.0}, {"QUOTE_FV_AUTOMATICHE", true}});
    // 15 m² produce more than the circulator takes in every month; 0.5 m² less.
    for (const double superficie : {15.0, 0.5}) {
        SCOPED_TRACE(superficie);
        Imposta(g, {{"FV_SUPERFICIE", superficie}});
        ASSERT_TRUE(EseguiCalcoloPratica(p, finestra));
        Mensili produzione{}, usata{};
        const double annua = riga(250, produzione);
        // kWh per kWp at the reference irradiance of 1 kW/m²: the yearly irradiation of a south
        // face at 30° in Florence, 1 200 to 1 600 kWh/m²
        const double resa = annua / (superficie * 0.2 * 0.75);
        EXPECT_GT(resa, 1200);
        EXPECT_LT(resa, 1600);
        double coperta = 0;
        for (int m = 0; m < 12; ++m)
            coperta += std::min(produzione[m], circolatore[m]);
        EXPECT_GT(coperta, 0);
        // the electricity bought is the need less what was used on site
        Mensili elettrica{};
        EXPECT_NEAR(riga(96, elettrica), 159.36, 0.01);
        EXPECT_NEAR(riga(98, usata), coperta, 0.05);
        const IndiciCalcolo con = LeggiIndiciCalcolo(p);
        EXPECT_NEAR(con.EPglNren, senza.EPglNren - 1.95 * coperta / senza.superficieUtile, 0.005);
        // the covered part counts as renewable in full, the rest of the need as grid electricity
        EXPECT_NEAR(con.EPglRen, senza.EPglRen + (1 - 0.47) * coperta / senza.superficieUtile, 0.005);
    }
}

} // namespace
