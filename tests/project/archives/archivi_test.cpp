// The shared archives as the build makes them: every table, and the municipalities and
// provinces from the committed extracts.

#include "common/physics/stagioni_progetto.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/archives/archivi_condivisi.h"
#include "project/archives/comuni.h"
#include "project/archives/tabelle_estratti.h"
#include "project/schema/archivi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

// The archive that the target archivi_condivisi wrote for this build.
db::DatabasePtr archivioCostruito()
{
    // Opened on the first call and then shared by all tests of the fixture, so they must not write
    // to it. The environment variable names the root, and PercorsoArchivi turns it into the folder
    // of the tables.
    static const db::DatabasePtr archivi =
        db::Database::openFolder(schema::PercorsoArchivi(qEnvironmentVariable("QV_RADICE_ARCHIVI")));
    return archivi;
}

// The cursors are new for each test while the database behind them is shared: a test may move
// comuni and province freely without upsetting the next.
class ArchivioCostruito : public testing::Test {
protected:
    void SetUp() override
    {
        comuni.open();
        province.open();
        // findKey compares its keys with the fields of the current index, so the lookups by
        // abbreviation here and in the tests rely on this one being set.
        province.setIndexName(QStringLiteral("SiglaIndex"));
    }
    QString regione(const QString &sigla)
    {
        // Moves the cursor of province. An unknown abbreviation gives an empty string, so the
        // comparison in the test fails instead of reading the region of another row.
        return province.findKey({sigla}) ? province.field(QStringLiteral("REGIONE")).asString() : QString();
    }
    db::Table comuni{archivioCostruito(), QStringLiteral("DATICOMUNI")};
    db::Table province{archivioCostruito(), QStringLiteral("DATIPROVINCE")};
};

TEST_F(ArchivioCostruito, HasEveryArchiveTable)
{
    // The list comes from the schema, so a table added there is looked for here without touching
    // the test.
    for (const schema::TabellaArchivio &t : schema::TabelleArchivi())
        EXPECT_TRUE(archivioCostruito()->tableExists(QLatin1String(t.nome))) << t.nome;
}

struct Comune {
    const char *nome, *sigla, *regione, *zona;
    int gradiGiorno, altitudine;
};

TEST_F(ArchivioCostruito, MunicipalitiesCarryTheValuesOfTheAct)
{
    const Comune casi[] = {
        {"MILANO", "MI", "LOMBARDIA", "E", 2404, 122},
        {"ROMA", "RM", "LAZIO", "D", 1415, 20},
        {"PALERMO", "PA", "SICILIA", "B", 751, 14},
        {"SESTRIERE", "TO", "PIEMONTE", "F", 5165, 2035},
        // the main Trento line, first, that the copies of the act had lost
        {"TRENTO", "TN", "TRENTINO ALTO ADIGE", "E", 2567, 194},
        // defects of the copies: "Bl" for BI, no zone and "MR" for Irsina, "14°8" for Sorradile
        {"MIAGLIANO", "BI", "PIEMONTE", "F", 3020, 541},
        {"IRSINA", "MT", "BASILICATA", "D", 1885, 548},
        {"SORRADILE", "OR", "SARDEGNA", "D", 1408, 337},
        // the zone is the act's, also where it breaks the degree-day bands
        {"CUNICO", "AT", "PIEMONTE", "F", 2698, 257},
        {"MONGIANA", "VV", "CALABRIA", "E", 1779, 922},
        // zone amendments
        {"LIMONE SUL GARDA", "BS", "LOMBARDIA", "E", 2176, 66},
        {"BORGO A MOZZANO", "LU", "TOSCANA", "E", 2101, 96},
        {"CASALATTICO", "FR", "LAZIO", "E", 2345, 420},
    };
    for (const Comune &c : casi) {
        SCOPED_TRACE(c.nome);
        // CercaComune leaves the cursor of comuni on the row it finds, and the fields below are
        // read from there. ASSERT, because after a failed search they would belong to some other
        // row.
        ASSERT_TRUE(CercaComune(comuni, QLatin1String(c.nome), QLatin1String(c.sigla)));
        EXPECT_EQ(comuni.field(QStringLiteral("ZONACLIMA")).asString(), QLatin1String(c.zona));
        EXPECT_EQ(comuni.field(QStringLiteral("GRADIGIORNO")).asInteger(), c.gradiGiorno);
        EXPECT_EQ(comuni.field(QStringLiteral("ALTITUDINE")).asInteger(), c.altitudine);
        EXPECT_EQ(regione(QLatin1String(c.sigla)), QLatin1String(c.regione));
    }
}

// One row per municipality, the one its name finds: Trento's is the act's main line (Annex A of
// DPR 412/1993: E, 2567 GG at the town hall's 194 m); the line of D.M. 6/10/1997 for the higher
// part of its territory (F 3001 at 431 m) is in its note, no second TRENTO. The lines the parts of
// a hyphenated or a homonym's name had brought in belong to other municipalities.
TEST_F(ArchivioCostruito, OneRowPerMunicipality)
{
    QSet<QString> istat, nomi;
    for (comuni.first(); !comuni.eof(); comuni.next()) {
        const QString codice = comuni.field(QStringLiteral("CODICEISTAT")).asString();
        // Name and province together, as the same name in two provinces is allowed: CASTRO|BG and
        // CASTRO|LE are two municipalities. The bar keeps the end of a name from running into the
        // abbreviation.
        const QString nome = comuni.field(QStringLiteral("COMUNE")).asString() + u'|'
                             + comuni.field(QStringLiteral("SIGLA")).asString();
        // EXPECT and not ASSERT: the walk goes on, so one run names all the duplicates.
        EXPECT_FALSE(istat.contains(codice)) << qPrintable(codice);
        EXPECT_FALSE(nomi.contains(nome)) << qPrintable(nome);
        istat.insert(codice);
        nomi.insert(nome);
    }

    const struct {
        Comune comune;
        bool fuso;
        const char *nota;
    } casi[] = {
        {{"TRENTO", "TN", "TRENTINO ALTO ADIGE", "E", 2567, 194}, false, "F 3001 a 431 m (D.M. 6/10/1997"},
        // Valverde PV (now in Colli Verdi) was the first row of Valverde CT
        {{"VALVERDE", "CT", "SICILIA", "C", 1150, 305}, false, ""},
        // the act's "Montacuto" of Avellino, not a second Montacuto AL
        {{"MONTAGUTO", "AV", "CAMPANIA", "E", 2363, 730}, false, "MONTACUTO"},
        {{"MONTACUTO", "AL", "PIEMONTE", "E", 2923, 525}, false, ""},
        {{"BRIONE", "BS", "LOMBARDIA", "F", 3087, 614}, false, ""},
        // mergers: the values of the first former municipality in the name
        {{"MONTESCUDO-MONTE COLOMBO", "RN", "EMILIA ROMAGNA", "E", 2651, 386}, true, "MONTESCUDO"},
        {{"GATTICO-VERUNO", "NO", "PIEMONTE", "E", 2802, 383}, true, "GATTICO"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.comune.nome);
        ASSERT_TRUE(CercaComune(comuni, QLatin1String(c.comune.nome), QLatin1String(c.comune.sigla)));
        EXPECT_EQ(comuni.field(QStringLiteral("ZONACLIMA")).asString(), QLatin1String(c.comune.zona));
        EXPECT_EQ(comuni.field(QStringLiteral("GRADIGIORNO")).asInteger(), c.comune.gradiGiorno);
        EXPECT_EQ(comuni.field(QStringLiteral("ALTITUDINE")).asInteger(), c.comune.altitudine);
        EXPECT_EQ(comuni.field(QStringLiteral("FUSO")).asBool(), c.fuso);
        EXPECT_TRUE(comuni.field(QStringLiteral("NOTE")).asString().contains(QString::fromUtf8(c.nota)))
            << comuni.field(QStringLiteral("NOTE")).asString().toStdString();
    }
}

TEST_F(ArchivioCostruito, EveryMunicipalityHasAZoneAProvinceAndItsCodes)
{
    // The abbreviations are gathered beforehand, so each municipality is checked by a lookup in
    // the set and no search in the provinces is needed per row.
    QSet<QString> sigle;
    for (province.first(); !province.eof(); province.next())
        sigle.insert(province.field(QStringLiteral("SIGLA")).asString());
    EXPECT_GE(sigle.size(), 107);
    int n = 0;
    for (comuni.first(); !comuni.eof(); comuni.next(), ++n) {
        const QString nome = comuni.field(QStringLiteral("COMUNE")).asString();
        const QString zona = comuni.field(QStringLiteral("ZONACLIMA")).asString();
        // The size is checked too because strings compare character by character: "AB" would also
        // lie between "A" and "F". ASSERT stops at the first bad row, which is named, instead of
        // reporting thousands.
        ASSERT_TRUE(zona.size() == 1 && zona >= QLatin1String("A") && zona <= QLatin1String("F")) << qPrintable(nome);
        ASSERT_TRUE(sigle.contains(comuni.field(QStringLiteral("SIGLA")).asString())) << qPrintable(nome);
        // Both codes are text of fixed length, as F205 and 015146 for Milano: read as a number,
        // the second would lose its leading zero and with it one character.
        ASSERT_EQ(comuni.field(QStringLiteral("CODICECATASTALE")).asString().size(), 4) << qPrintable(nome);
        ASSERT_EQ(comuni.field(QStringLiteral("CODICEISTAT")).asString().size(), 6) << qPrintable(nome);
        // inside Italy: 35 to 48 degrees north, 6 to 19 east
        const qint64 lat = comuni.field(QStringLiteral("LATITUDINEGRADI")).asInteger();
        const double lon = comuni.field(QStringLiteral("LONGITUDINEGRADI")).asDouble();
        // The fields hold whole degrees, the minutes being apart, so 47 covers all that lies below
        // 48 degrees north, and 18 all below 19 east.
        ASSERT_TRUE(lat >= 35 && lat <= 47 && lon >= 6 && lon <= 18) << qPrintable(nome);
    }
    // Guards against an empty or cut table, on which the loop above would pass with little or
    // nothing checked.
    EXPECT_GT(n, 7800);
}

TEST_F(ArchivioCostruito, MergedMunicipalitiesAreMarkedAndExplained)
{
    ASSERT_TRUE(CercaComune(comuni, QStringLiteral("Valsamoggia"), QStringLiteral("BO")));
    EXPECT_TRUE(comuni.field(QStringLiteral("FUSO")).asBool());
    EXPECT_FALSE(comuni.field(QStringLiteral("NOTE")).asString().isEmpty());
    // No province is given: the name is in one province alone, so it is enough by itself.
    ASSERT_TRUE(CercaComune(comuni, QStringLiteral("Milano"), QString()));
    EXPECT_FALSE(comuni.field(QStringLiteral("FUSO")).asBool());
}

TEST_F(ArchivioCostruito, CoordinatesAreTheCentroidInDegreesAndMinutes)
{
    // Milano's polygon centroid lies near 45 deg 28' N, 9 deg 10' E
    ASSERT_TRUE(CercaComune(comuni, QStringLiteral("MILANO"), QStringLiteral("MI")));
    // Decimal degrees are split into two fields. With Milano at 45.46824 and 9.17322, the figures
    // in the extract written by a test below, 0.46824 x 60 gives 28.09 minutes and 0.17322 x 60
    // gives 10.39.
    EXPECT_EQ(comuni.field(QStringLiteral("LATITUDINEGRADI")).asInteger(), 45);
    // One minute either way allows for rounding and for small changes of the outline; the degrees
    // must match exactly.
    EXPECT_NEAR(double(comuni.field(QStringLiteral("LATITUDINEPRIMI")).asInteger()), 28, 1);
    EXPECT_EQ(comuni.field(QStringLiteral("LONGITUDINEGRADI")).asDouble(), 9.0);
    EXPECT_NEAR(double(comuni.field(QStringLiteral("LONGITUDINEPRIMI")).asInteger()), 10, 1);
}

// The arguments are degrees, minutes and seconds of latitude, then of longitude. The search leaves
// the cursor of comuni on the nearest row, which is read next. The table holds centroids, so a
// point near a border may be closer to a neighbour's than to its own.
TEST_F(ArchivioCostruito, NearestPlaceSearchRunsOnTheWholeMunicipalityTable)
{
    // Lodi's town hall, 45 deg 18' 51" N, 9 deg 30' 11" E
    ASSERT_TRUE(CercaLocalitaPiuVicina(45, 18, 51, 9, 30, 11, comuni, false, 0));
    EXPECT_EQ(comuni.field(QStringLiteral("COMUNE")).asString(), QStringLiteral("LODI"));
    // Palermo, near the sea front
    ASSERT_TRUE(CercaLocalitaPiuVicina(38, 7, 0, 13, 21, 0, comuni, false, 0));
    // The province alone is compared: a neighbouring centroid in PA would pass as well as
    // Palermo's own.
    EXPECT_EQ(comuni.field(QStringLiteral("SIGLA")).asString(), QStringLiteral("PA"));
}

// One lookup for the suite: a name of several provinces only with its province, a province that
// is not the municipality's refused (unless it is the one the project had before its
// municipality was typed anew), and every refusal naming what was typed and the rows held.
TEST_F(ArchivioCostruito, AMunicipalityIsTakenByNameAndProvinceAndARefusalSaysWhy)
{
    struct Caso {
        const char *nome, *sigla;
        // When true, a province that does not fit is set aside and the name decides: Milano with
        // RM has one row, MI, and is taken; CASTRO with FI has two, BG and LE, and is still
        // refused, with the text that asks for the province. When false, Milano with RM is refused
        // outright.
        bool precedente;
        const char *trovato;  // the province of the row taken, or nullptr
        const char *errore;
    };
    const Caso casi[] = {
        {" roma ", "", false, "RM", nullptr},
        {"agliè", "to", false, "TO", nullptr},
        {"castro", "le", false, "LE", nullptr},
        {"Castro", "BG", false, "BG", nullptr},
        {"SAN TEODORO", "ss", true, "SS", nullptr},
        {"Milano", "RM", true, "MI", nullptr},
        {"", "", false, nullptr, "Non è stato indicato il comune"},
        {"Atlantide", "", false, nullptr, "Il comune \"Atlantide\" non è presente nell'archivio dei comuni"},
        {"Atlantide", "MI", false, nullptr, "Il comune \"Atlantide\" non è presente nell'archivio dei comuni"},
        {"Milano", "RM", false, nullptr,
         "Il comune \"Milano\" non è nella provincia \"RM\": l'archivio dei comuni ha MILANO (MI)"},
        {"ROMA", "mi", false, nullptr, "Il comune \"ROMA\" non è nella provincia \"MI\": l'archivio dei comuni ha ROMA (RM)"},
        {"castro", "", false, nullptr,
         "Il comune \"castro\" è in più province dell'archivio dei comuni (CASTRO (BG) e CASTRO (LE)) e la provincia non è "
         "indicata"},
        {"CASTRO", "", true, nullptr,
         "Il comune \"CASTRO\" è in più province dell'archivio dei comuni (CASTRO (BG) e CASTRO (LE)) e la provincia non è "
         "indicata"},
        {"CASTRO", "FI", true, nullptr,
         "Il comune \"CASTRO\" è in più province dell'archivio dei comuni (CASTRO (BG) e CASTRO (LE)): indicare la provincia"},
        {"Samone", "MI", false, nullptr,
         "Il comune \"Samone\" non è nella provincia \"MI\": l'archivio dei comuni ha SAMONE (TN) e SAMONE (TO)"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(c.nome), QLatin1String(c.sigla)).toStdString());
        // a row of another municipality under the cursor, as the project's cursor may stand
        ASSERT_TRUE(comuni.locate(QStringLiteral("COMUNE"), QStringLiteral("PALERMO")));
        // A mark that a successful search must leave as it is: the error text is written on
        // refusal only.
        QString errore = QStringLiteral("invariato");
        const bool trovato = CercaComune(comuni, QString::fromUtf8(c.nome), QLatin1String(c.sigla), &errore, c.precedente);
        EXPECT_EQ(trovato, c.trovato != nullptr);
        if (c.trovato) {
            // The typed text, trimmed and upper-cased, gives the archive's name: " roma " becomes
            // ROMA, and agliè becomes AGLIÈ, accent included.
            EXPECT_EQ(comuni.field(QStringLiteral("COMUNE")).asString(), QString::fromUtf8(c.nome).trimmed().toUpper());
            EXPECT_EQ(comuni.field(QStringLiteral("SIGLA")).asString(), QLatin1String(c.trovato));
            EXPECT_EQ(errore, QStringLiteral("invariato"));
        } else {
            // The whole text is compared: it quotes the name as typed but gives the province in
            // upper case, so mi appears as MI, and it lists the rows in the archive's own
            // spelling.
            EXPECT_EQ(errore, QString::fromUtf8(c.errore));
        }
    }
    // the value of a row through a cursor of its own: the caller's stays where it was
    ASSERT_TRUE(comuni.locate(QStringLiteral("COMUNE"), QStringLiteral("PALERMO")));
    // CampoComune takes the database and not a table. The code comes back as text, with the
    // leading zero of 075096 kept.
    EXPECT_EQ(CampoComune(archivioCostruito(), QStringLiteral("castro"), QStringLiteral("LE"), QStringLiteral("CODICEISTAT")),
              QVariant(QStringLiteral("075096")));
    QString errore;
    EXPECT_FALSE(CampoComune(archivioCostruito(), QStringLiteral("ROMA"), QStringLiteral("MI"), QStringLiteral("CODICEISTAT"),
                             &errore));
    EXPECT_EQ(errore, QStringLiteral("Il comune \"ROMA\" non è nella provincia \"MI\": l'archivio dei comuni ha ROMA (RM)"));
    EXPECT_EQ(comuni.field(QStringLiteral("COMUNE")).asString(), QStringLiteral("PALERMO"));
    // A null database is refused with a message of its own, which replaces the text that the
    // earlier refusal left in errore.
    EXPECT_FALSE(CampoComune(nullptr, QStringLiteral("ROMA"), QStringLiteral("RM"), QStringLiteral("CODICEISTAT"), &errore));
    EXPECT_EQ(errore, QStringLiteral("L'archivio dei comuni non è disponibile"));
}

TEST_F(ArchivioCostruito, ProvincesHaveTheirSolarBand)
{
    // the names of the table of bands that current provinces spell otherwise still match
    const std::pair<const char *, int> casi[] = {{"MI", 1}, {"VB", 1}, {"AO", 1}, {"FC", 2}, {"PU", 2},
                                                 {"RE", 2}, {"RM", 3}, {"RC", 4}, {"PA", 5}};
    for (const auto &[sigla, fascia] : casi) {
        // Relies on SetUp having chosen SiglaIndex; a failed lookup stops the test, as the band
        // read next would come from another province.
        ASSERT_TRUE(province.findKey({QLatin1String(sigla)})) << sigla;
        EXPECT_EQ(province.field(QStringLiteral("FASCIASOLARE")).asInteger(), fascia) << sigla;
    }
    // provinces made after the table have no band
    ASSERT_TRUE(province.findKey({QStringLiteral("MB")}));
    // Null and not 0: asInteger alone would not tell a missing band from a number, so code that
    // reads the field has to ask isNull() first.
    EXPECT_TRUE(province.field(QStringLiteral("FASCIASOLARE")).isNull());
}

TEST_F(ArchivioCostruito, TheArchivesOwnUpdatesOverrideTheExtracts)
{
    ASSERT_TRUE(CercaComune(comuni, QStringLiteral("BORGOMEZZAVALLE"), QStringLiteral("VB")));
    EXPECT_EQ(comuni.field(QStringLiteral("ZONACLIMA")).asString(), QStringLiteral("F"));
    EXPECT_EQ(comuni.field(QStringLiteral("GRADIGIORNO")).asInteger(), 3061);
    EXPECT_EQ(comuni.field(QStringLiteral("ALTITUDINE")).asInteger(), 582);
    EXPECT_EQ(comuni.field(QStringLiteral("CODICECATASTALE")).asString(), QStringLiteral("M370"));
    ASSERT_TRUE(CercaComune(comuni, QStringLiteral("GRAVELLONA TOCE"), QStringLiteral("VB")));
    EXPECT_EQ(comuni.field(QStringLiteral("GRADIGIORNO")).asInteger(), 2579);
}

// Names an archive spells otherwise than in upper case (edited by hand, or of another source) are
// found by their upper-case spelling too, and every search reads the archive as it is then: a row
// renamed or added after a search is found by the next one, by its new name only.
TEST(ArchiviCondivisi, AMunicipalityIsFoundHoweverTheArchiveSpellsItAndAfterItChanges)
{
    // An archive of its own, as the test adds and renames rows: the one in archivioCostruito() is
    // shared and stays untouched. The folder is removed when radice goes out of scope.
    QTemporaryDir radice;
    db::Table comuni(db::Database::openFolder(CreaArchiviCondivisi(radice.path())), QStringLiteral("DATICOMUNI"));
    comuni.open();
    const auto aggiungi = [&](const char *nome, const char *sigla) {
        comuni.append();
        comuni.field(QStringLiteral("COMUNE")).setString(QString::fromUtf8(nome));
        comuni.field(QStringLiteral("SIGLA")).setString(QLatin1String(sigla));
        comuni.post();
    };
    // Two spellings that are the same in upper case, in two provinces: to the search they are one
    // name, so without a province it must be refused as ambiguous.
    aggiungi("Città di Prova", "PG");
    aggiungi("CITTÀ DI PROVA", "AR");
    aggiungi("Borgo Quieto", "TO");
    QString errore;
    EXPECT_FALSE(CercaComune(comuni, QStringLiteral("città di prova"), QString(), &errore));
    // AR is listed first though it was added second: the rows are not named in the order they were
    // added, and each keeps its own spelling.
    EXPECT_EQ(errore, QString::fromUtf8("Il comune \"città di prova\" è in più province dell'archivio dei comuni "
                                        "(CITTÀ DI PROVA (AR) e Città di Prova (PG)) e la provincia non è indicata"));
    // The upper-case text also equals the row of AR letter for letter; the province decides, so
    // the differently spelled row of PG is the one found.
    ASSERT_TRUE(CercaComune(comuni, QString::fromUtf8("CITTÀ DI PROVA"), QStringLiteral("pg")));
    EXPECT_EQ(comuni.field(QStringLiteral("COMUNE")).asString(), QString::fromUtf8("Città di Prova"));
    ASSERT_TRUE(CercaComune(comuni, QStringLiteral("BORGO QUIETO"), QStringLiteral("TO")));
    EXPECT_EQ(comuni.field(QStringLiteral("COMUNE")).asString(), QStringLiteral("Borgo Quieto"));

    // Edits the row under the cursor, the Borgo Quieto (TO) that the search above found: another
    // search put between them would make this rename a different municipality.
    comuni.edit();
    comuni.field(QStringLiteral("COMUNE")).setString(QStringLiteral("BORGO NUOVO"));
    comuni.post();
    aggiungi("borgo quieto", "CN");
    // No province, and no ambiguity: the row of TO has just been renamed, so the row of CN alone
    // has this name. Were names kept from the earlier searches, two provinces would be found and
    // the call refused.
    ASSERT_TRUE(CercaComune(comuni, QStringLiteral("Borgo Quieto"), QString(), &errore));
    EXPECT_EQ(comuni.field(QStringLiteral("SIGLA")).asString(), QStringLiteral("CN"));
    ASSERT_TRUE(CercaComune(comuni, QStringLiteral("borgo nuovo"), QStringLiteral("TO")));
    EXPECT_EQ(comuni.field(QStringLiteral("COMUNE")).asString(), QStringLiteral("BORGO NUOVO"));
    // The old name with its old province: the message lists the row of CN only, a sign that
    // nothing of the renamed row is left in the search.
    EXPECT_FALSE(CercaComune(comuni, QStringLiteral("Borgo Quieto"), QStringLiteral("TO"), &errore));
    EXPECT_EQ(errore, QStringLiteral("Il comune \"Borgo Quieto\" non è nella provincia \"TO\": l'archivio dei comuni ha "
                                     "borgo quieto (CN)"));
}

TEST(ArchiviCondivisi, FuelsCarryTheFactorsOfTheArchiveUpdates)
{
    QTemporaryDir radice;
    db::Table c(db::Database::openFolder(CreaArchiviCondivisi(radice.path())), QStringLiteral("COMBUSTIBILI"));
    c.open();
    struct Caso {
        const char *nome;
        int stato;
        double fpNren, fpRen, co2, pci;
    };
    const Caso casi[] = {{"Metano", 3, 1.05, 0, 0.21, 34.02}, {"Gasolio", 2, 1.07, 0, 0.28, 42.7},
                         {"Pellets", 1, 0.2, 0.8, 0.05, 17.57}, {"Elettricità", 0, 1.95, 0.47, 0.46, 3.6}};
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        ASSERT_TRUE(c.locate(QStringLiteral("DESCRIZIONE"), QString::fromUtf8(k.nome), {.caseInsensitive = true}));
        EXPECT_EQ(c.field(QStringLiteral("STATO")).asInteger(), k.stato);
        EXPECT_DOUBLE_EQ(c.field(QStringLiteral("FP_NREN")).asDouble(), k.fpNren);
        EXPECT_DOUBLE_EQ(c.field(QStringLiteral("FP_REN")).asDouble(), k.fpRen);
        EXPECT_DOUBLE_EQ(c.field(QStringLiteral("FATTORECO2")).asDouble(), k.co2);
        EXPECT_DOUBLE_EQ(c.field(QStringLiteral("PCI")).asDouble(), k.pci);
    }
    // no update gives the heating value of LPG: it stays empty, not 0
    ASSERT_TRUE(c.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("G.P.L.")));
    // Null lets a reader see that the value is missing; a 0 would pass for a real heating value.
    EXPECT_TRUE(c.field(QStringLiteral("PCI")).isNull());
}

TEST(ArchiviCondivisi, TheSmallArchiveOfTheTestsHasEveryTableToo)
{
    QTemporaryDir radice;
    // The returned folder is the one with the archive tables, not the root passed in, where the
    // next test looks for the system tables.
    const QString cartella = CreaArchiviCondivisi(radice.path());
    const auto archivi = db::Database::openFolder(cartella);
    for (const schema::TabellaArchivio &t : schema::TabelleArchivi())
        EXPECT_TRUE(archivi->tableExists(QLatin1String(t.nome))) << t.nome;
}

TEST(ArchiviCondivisi, TheSystemTablesLieInTheRootWithOneRecordEach)
{
    QTemporaryDir radice;
    CreaArchiviCondivisi(radice.path());
    const auto root = db::Database::openFolder(radice.path());
    for (const char *nome : {"CHIAVE", "AUTOUPDATE"}) {
        db::Table t(root, QLatin1String(nome));
        t.open();
        EXPECT_EQ(t.recordCount(), 1) << nome;
    }
    EXPECT_FALSE(db::Database::folderHasTable(schema::PercorsoArchivi(radice.path()), QStringLiteral("CHIAVE")));
}

TEST(ArchiviCondivisi, AMalformedExtractIsRefusedNamingTheLine)
{
    QTemporaryDir radice, sorgenti;
    QFile p(sorgenti.filePath(QStringLiteral("province.csv")));
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    // A valid province file, with the MI that both municipalities below name, so the zone is the
    // one thing left to refuse.
    p.write("SIGLA,PROVINCIA,REGIONE,CODICEISTAT\nMI,MILANO,LOMBARDIA,015\n");
    p.close();
    QFile c(sorgenti.filePath(QStringLiteral("comuni.csv")));
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.write("CODICEISTAT,CODICECATASTALE,COMUNE,SIGLA,REGIONE,ALTITUDINE,GRADIGIORNO,ZONACLIMA,LATITUDINE,"
            "LONGITUDINE,FUSO,NOTE\n"
            "015146,F205,MILANO,MI,LOMBARDIA,122,2404,E,45.46824,9.17322,0,\"nota, con virgola\"\n"
            "015999,X999,ALTROVE,MI,LOMBARDIA,122,2404,G,45.4,9.1,0,\n");
    c.close();
    try {
        CreaArchiviCondivisi(radice.path(), sorgenti.path());
        FAIL() << "a zone G was accepted";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("riga 3"))) << qPrintable(e.message());
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"G\""))) << qPrintable(e.message());
    }
    // nothing of the bad extract is kept
    const auto archivi = db::Database::openFolder(schema::PercorsoArchivi(radice.path()));
    db::Table comuni(archivi, QStringLiteral("DATICOMUNI"));
    comuni.open();
    // The good row of MILANO came before the bad one and is gone too: the load is kept whole or
    // not at all, while the empty table itself exists.
    EXPECT_EQ(comuni.recordCount(), 0);
}


// Writes one extract into `cartella`.
void Scrivi(const QTemporaryDir &cartella, const char *nome, const char *testo)
{
    QFile f(cartella.filePath(QLatin1String(nome)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

TEST(ArchiviCondivisi, ATableExtractFillsItsFieldsAndLeavesTheCopiesOut)
{
    QTemporaryDir radice, tabelle;
    const auto archivi = db::Database::openFolder(CreaArchiviCondivisi(radice.path()));
    Scrivi(tabelle, "Coeff_Ht_Limite.csv", "# act and copies\nRIGA,E,F,COPIE\n1,0.50,,C1 C2\n# note\n3,0.75,0.70,C1\n");
    // The two data rows, 1 and 3: the header and the lines starting with # are not counted. The
    // COPIE column is accepted without its values being loaded.
    EXPECT_EQ(CaricaTabelleEstratti(archivi, tabelle.path()), 2);
    db::Table t(archivi, QStringLiteral("Coeff_Ht_Limite"));
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("RIGA"), QStringLiteral("1")));
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("E")).asDouble(), 0.5);
    EXPECT_TRUE(t.field(QStringLiteral("F")).isNull());  // an empty value stays empty, not 0
    ASSERT_TRUE(t.locate(QStringLiteral("RIGA"), QStringLiteral("3")));
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("F")).asDouble(), 0.7);
}

TEST(ArchiviCondivisi, ATableExtractThatDoesNotFitIsRefusedNamingTheLine)
{
    struct Caso {
        const char *file, *testo, *messaggio;
    } casi[] = {
        {"Coeff_Ht_Limite.csv", "RIGA,G\n1,0.5\n", "non ha il campo G"},
        {"Coeff_Ht_Limite.csv", "RIGA,E\n1,0.5\n2,zero\n", "riga 3"},
        {"REQUISITI2015.csv", "TABELLA,ZONA,U2015\n1.5,E,0.3\n", "\"1.5\""},
        {"NESSUNA.csv", "A\n1\n", "NESSUNA non è una tabella degli archivi"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        QTemporaryDir radice, tabelle;
        const auto archivi = db::Database::openFolder(CreaArchiviCondivisi(radice.path()));
        Scrivi(tabelle, c.file, c.testo);
        try {
            CaricaTabelleEstratti(archivi, tabelle.path());
            ADD_FAILURE() << "accepted";
        } catch (const db::Error &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.messaggio))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QLatin1String(c.file))) << qPrintable(e.message());
        }
    }
}

} // namespace
