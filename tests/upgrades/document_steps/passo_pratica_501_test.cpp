// The conversion of step "5.01" on work folders of the old model (one generator row holding the
// distribution and hot-water arrangement, pipes of the building or of a zone), brought back to
// "4.01h": the plant row and its generator nodes, the generators' services, order and key,
// the dedicated hot-water generator, the pipes of the plant or of a generator, the season's
// irradiation, the heat-pump warning; a converted project left as it is.

#include "../passi_fino_502r.h"

#include "upgrades/document_steps/passi_pratica_501.h"

#include "calc/engine/pass/mesi_stagioni.h"
#include "common/physics/irradiazione.h"

namespace {

const QString kTubazioni = QStringLiteral("TUBAZIONI");

// Builds a work folder of the old model and leaves it at "4.01h", ready for EseguiPassi or for a
// direct call of AggiornaPraticaVersione501. Every call starts from a fresh document, so a test
// may build one for each case of its table.
class PassoPratica501Test : public PassiFino502r {
protected:
    // The keys of the two zones, known only once the rows are added; the check on
    // ACCUMULO_ACS_ZONA needs the first.
    struct Vecchio {
        qint64 zona1 = 0, zona2 = 0;
    };

    // The building, two zones (a room between them), the old generator with its plant data,
    // a heating and a hot-water pipe of the building and a heating and a hot-water pipe of
    // zone 5; brought back to "4.01h".
    Vecchio VecchioModello(int generazioneAcs, bool accumulo, const QString &tipo = QStringLiteral("CALDAIA A COMBUSTIONE"),
                           bool secondoGeneratore = false)
    {
        Ricomincia();
        // The plant and its generator nodes are removed, so the ones found after the step were
        // created by it. Generators and pipes are emptied too, since the tests count those rows
        // and rely on their order.
        EliminaEdificio(QStringLiteral("TIPO=10 OR TIPO=11"));
        database->emptyTable(kGeneratore);
        database->emptyTable(kTubazioni);
        Vecchio v;
        v.zona1 = Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}});
        Riga(kEdificio, {{"TIPO", 2}, {"PADRE", v.zona1}, {"ORDINE", 1}});
        v.zona2 = Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 2}});
        // The distribution and storage values sit in the generator row here, and the tests look
        // for them elsewhere after the conversion: 0.93 and 120 on the plant, 0.85 and 12 on the
        // dedicated hot-water generator.
        Riga(kGeneratore, {{"TIPOGENERATORE", tipo},
                           {"DESCRIZIONE", QStringLiteral("Caldaia")},
                           {"TIPOGENERAZIONEACS", generazioneAcs},
                           {"ACCUMULATOREACS", accumulo},
                           {"METODO_ETAD", 1},
                           {"RENDIMENTODISTRIB", 0.93},
                           {"ENERGIAPOMPE", 120},
                           {"ETAD_TIPOIMPIANTO", 3},
                           {"ACSCONRICIRCOLO", true},
                           {"RENDIMENTODISTRIBW", 0.88},
                           {"ACSENERGIAPOMPE", 40},
                           {"ACCUMULATOREACSSUPERFICIE", 2.5},
                           {"ACCUMULATOREACSKBOLL", 0.5},
                           {"ACSTEMPERATURACALDA", 55},
                           {"COMBUSTIBILEACS", QStringLiteral("Gpl")},
                           {"ACSETAGN", 0.85},
                           {"KWH_AUX_ACS", 12}});
        // Its values differ from those of the first generator (0.81 against 0.93, 1.5 against
        // 2.5), so data taken from the wrong row would be seen.
        if (secondoGeneratore)
            Riga(kGeneratore, {{"TIPOGENERATORE", QStringLiteral("CALDAIA A COMBUSTIONE")},
                               {"DESCRIZIONE", QStringLiteral("Seconda caldaia")},
                               {"TIPOGENERAZIONEACS", 3},
                               {"ACCUMULATOREACS", true},
                               {"ACCUMULATOREACSSUPERFICIE", 1.5},
                               {"RENDIMENTODISTRIB", 0.81}});
        // IDZONA 0 marks a pipe of the building. The four rows combine the two types with the two
        // owners, and the lists expected later follow this order of insertion.
        Riga(kTubazioni, {{"TIPO", 1}, {"IDZONA", 0}, {"DESCRIZIONE", QStringLiteral("mandata")}});
        Riga(kTubazioni, {{"TIPO", 2}, {"IDZONA", 0}, {"DESCRIZIONE", QStringLiteral("acs")}});
        Riga(kTubazioni, {{"TIPO", 1}, {"IDZONA", 5}, {"DESCRIZIONE", QStringLiteral("zona 5")}});
        Riga(kTubazioni, {{"TIPO", 2}, {"IDZONA", 5}, {"DESCRIZIONE", QStringLiteral("acs zona 5")}});
        // Comes last, because the rows above are written in the current layout and only then
        // brought back.
        RiportaPraticaAllaVersione(cartella, QStringLiteral("4.01h"));
        return v;
    }

    // Reads a value that must exist in exactly one row. The count is a non-fatal check, since a
    // fatal one cannot be used in a function that returns a value; with no rows value(0) gives an
    // empty string and the caller's comparison fails too.
    QString Uno(const QString &tabella, const QString &campo, const QString &filtro)
    {
        const QStringList v = Valori(tabella, campo, filtro);
        EXPECT_EQ(v.size(), 1) << filtro.toStdString();
        return v.value(0);
    }
};

TEST_F(PassoPratica501Test, TheOldGeneratorBecomesAPlantWithItsGeneratorsByTheHotWaterArrangement)
{
    // The arrangement number selects the outcome. 2 adds a dedicated generator, 3 gives the
    // hot-water service to the old one, and both are central; 4 is local to the zones.
    // TIPOACCUMULATOREACS is "B" only for 2 or 3 with a storage, "C" for 4 and "A" otherwise: 2
    // without storage gives "A", with storage "B". With 0 the service stays null instead of False.
    const struct {
        int generazioneAcs;
        bool accumulo;
        const char *accumulatore, *servizioAcs;
        bool dedicato, centrale, locale;
    } casi[] = {
        {1, true, "A", "False", false, false, false},
        {2, false, "A", "False", true, true, false},
        {2, true, "B", "False", true, true, false},
        {3, true, "B", "True", false, true, false},
        {3, false, "A", "True", false, true, false},
        {4, true, "C", "False", false, false, true},
        {0, true, "A", "<null>", false, false, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message() << "TIPOGENERAZIONEACS " << c.generazioneAcs << " accumulo " << c.accumulo);
        const Vecchio v = VecchioModello(c.generazioneAcs, c.accumulo);
        EseguiPassi(QStringLiteral("4.01h"));

        // the generators: the old one first in order of use, the dedicated one after it
        const QStringList id = Valori(kGeneratore, QStringLiteral("IDUNICO"));
        // Fatal, because the next lines index the list: a missing dedicated generator would make
        // id[1] read past its end.
        ASSERT_EQ(id.size(), c.dedicato ? 2 : 1);
        // The generator that makes the hot water: the second row for arrangement 2, the old one
        // itself for 3, none for the others. The empty string is never compared, since acs is used
        // only where the case is dedicated or central.
        const QString vecchio = id[0], acs = c.dedicato ? id[1] : (c.generazioneAcs == 3 ? id[0] : QString());
        const QString filtroVecchio = QStringLiteral("IDUNICO=") + vecchio;
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("ORDINE"), filtroVecchio), QStringLiteral("1"));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("PRIORITA"), filtroVecchio), QStringLiteral("5"));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("TIPO"), filtroVecchio), QStringLiteral("11"));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("SERVIZIO_RSC"), filtroVecchio), QStringLiteral("True"));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("SERVIZIO_RFC"), filtroVecchio), QStringLiteral("False"));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("SERVIZIO_ACS"), filtroVecchio), QLatin1String(c.servizioAcs));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("TIPOACCUMULATOREACS"), filtroVecchio), QLatin1String(c.accumulatore));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("TIPOGENERATORE"), filtroVecchio),
                  QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("TR_F_TEL"), filtroVecchio), QStringLiteral("1"));

        // one plant with its generator nodes in order
        const QString impianto = Uno(kEdificio, QStringLiteral("IDUNICO"), QStringLiteral("TIPO=10"));
        EXPECT_EQ(Uno(kEdificio, QStringLiteral("PADRE"), QStringLiteral("TIPO=10")), QStringLiteral("0"));
        EXPECT_EQ(Uno(kEdificio, QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("TIPO=10")), QStringLiteral("Impianto"));
        const QString nodi = QStringLiteral("TIPO=11");
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("PADRE"), nodi), QStringList(c.dedicato ? 2 : 1, impianto));
        // The nodes count from 0 while ORDINE in the generator table counts from 1, so the old
        // generator has 1 there and 0 in the tree.
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("ORDINE"), nodi), c.dedicato ? QStringList({"0", "1"}) : QStringList{"0"});
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("IDGENERATORE"), nodi), c.dedicato ? QStringList({vecchio, acs}) : QStringList{vecchio});
        EXPECT_EQ(Valori(QStringLiteral("GENERATORIPERZONA"), QStringLiteral("IDUNICO")), QStringList());

        // the distribution data on the plant; hot-water data only when the plant makes hot water
        const QString piano = QStringLiteral("TIPO=10");
        EXPECT_EQ(Uno(kEdificio, QStringLiteral("RENDIMENTODISTRIB"), piano), QStringLiteral("0.93"));
        EXPECT_EQ(Uno(kEdificio, QStringLiteral("ENERGIAPOMPE"), piano), QStringLiteral("120"));
        EXPECT_EQ(Uno(kEdificio, QStringLiteral("ETAD_TIPOIMPIANTO"), piano), QStringLiteral("3"));
        EXPECT_EQ(Uno(kEdificio, QStringLiteral("ACS_LOCALEPERZONA"), piano), c.locale ? QStringLiteral("True") : QStringLiteral("False"));
        // A plant without central hot water has null here and not False: the old row said True,
        // and its value is not carried over.
        EXPECT_EQ(Uno(kEdificio, QStringLiteral("ACSCONRICIRCOLO"), piano), c.centrale ? QStringLiteral("True") : QStringLiteral("<null>"));
        EXPECT_EQ(Uno(kEdificio, QStringLiteral("ACCUMULATOREACSSUPERFICIE"), piano),
                  c.centrale ? QStringLiteral("2.5") : QStringLiteral("<null>"));
        // Unlike the neighbouring fields this one is never null. With arrangement 1 the old row
        // has a storage, yet the plant says False, because the storage follows only a central
        // arrangement.
        EXPECT_EQ(Uno(kEdificio, QStringLiteral("ACCUMULATOREACS"), piano),
                  c.centrale ? (c.accumulo ? QStringLiteral("True") : QStringLiteral("False")) : QStringLiteral("False"));
        // The storage is placed in the first zone. This depends on the arrangement alone: 2
        // without storage has the zone as well, just as it keeps the surface of 2.5.
        EXPECT_EQ(Uno(kEdificio, QStringLiteral("ACCUMULO_ACS_ZONA"), piano),
                  c.centrale ? QString::number(v.zona1) : QStringLiteral("<null>"));
        // the old generator gives its storage up
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("ACCUMULATOREACS"), filtroVecchio), QStringLiteral("False"));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("ACCUMULATOREACSSUPERFICIE"), filtroVecchio), QStringLiteral("0"));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("ENERGIAPOMPE"), filtroVecchio), QStringLiteral("0"));
        EXPECT_EQ(Uno(kGeneratore, QStringLiteral("ACSENERGIAPOMPE"), filtroVecchio), QStringLiteral("0"));

        // pipes: heating ones on the plant; hot-water ones on the generator making it
        EXPECT_EQ(Valori(kTubazioni, QStringLiteral("IDZONA"), QStringLiteral("TIPO=1")), QStringList(2, impianto));
        EXPECT_EQ(Valori(kTubazioni, QStringLiteral("IDGENERATORE"), QStringLiteral("TIPO=1")), QStringList(2, QStringLiteral("-1")));
        // With central hot water both pipes leave their zone. Otherwise the building's pipe gets
        // -1 and the other keeps its zone 5.
        EXPECT_EQ(Valori(kTubazioni, QStringLiteral("IDZONA"), QStringLiteral("TIPO=2")),
                  c.centrale ? QStringList(2, QStringLiteral("-1")) : QStringList({"-1", "5"}));
        // The two fields are read together: a central pipe has IDZONA -1 and the generator's key
        // here, while the pipe of zone 5 has 5 there and -1 here. The building's pipe without
        // central hot water has no generator written at all.
        EXPECT_EQ(Valori(kTubazioni, QStringLiteral("IDGENERATORE"), QStringLiteral("TIPO=2")),
                  c.centrale ? QStringList(2, acs) : QStringList({"<null>", "-1"}));

        // The new generator is built from the hot-water fields of the old row: COMBUSTIBILEACS
        // "Gpl" becomes its COMBUSTIBILE, while 0.85 and 12 keep their field names. Its services
        // are the reverse of the old one's, hot water without heating.
        if (c.dedicato) {
            const QString filtroAcs = QStringLiteral("IDUNICO=") + acs;
            EXPECT_EQ(Uno(kGeneratore, QStringLiteral("TIPOGENERATORE"), filtroAcs), QStringLiteral("BOLLITORE PER A.C.S."));
            EXPECT_EQ(Uno(kGeneratore, QStringLiteral("ORDINE"), filtroAcs), QStringLiteral("2"));
            EXPECT_EQ(Uno(kGeneratore, QStringLiteral("SERVIZIO_ACS"), filtroAcs), QStringLiteral("True"));
            EXPECT_EQ(Uno(kGeneratore, QStringLiteral("SERVIZIO_RSC"), filtroAcs), QStringLiteral("False"));
            EXPECT_EQ(Uno(kGeneratore, QStringLiteral("IDIMPIANTO"), filtroAcs), impianto);
            EXPECT_EQ(Uno(kGeneratore, QStringLiteral("POTENZANOMINALE"), filtroAcs), QStringLiteral("1"));
            EXPECT_EQ(Uno(kGeneratore, QStringLiteral("COMBUSTIBILE"), filtroAcs), QStringLiteral("Gpl"));
            EXPECT_EQ(Uno(kGeneratore, QStringLiteral("ACSETAGN"), filtroAcs), QStringLiteral("0.85"));
            EXPECT_EQ(Uno(kGeneratore, QStringLiteral("KWH_AUX_ACS"), filtroAcs), QStringLiteral("12"));
        }
        // the existing rows of the tree
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("ICONA"), QStringLiteral("TIPO=1")), QStringList(2, QStringLiteral("1")));
        // The rooms get 2, although the old generator row has METODO_ETAD 1: the value is not
        // taken from there.
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("METODO_ETAD"), QStringLiteral("TIPO=2")), QStringList{"2"});
    }
}

// Only the first old generator goes through the conversion. The second keeps its type, its storage
// and its arrangement 3, which would have given other results if it had been applied.
TEST_F(PassoPratica501Test, WithTwoOldGeneratorsTheFirstIsConvertedAndTheSecondGoesUnderThePlantAsItIs)
{
    VecchioModello(2, true, QStringLiteral("CALDAIA A COMBUSTIONE"), true);
    EseguiPassi(QStringLiteral("4.01h"));
    const QStringList id = Valori(kGeneratore, QStringLiteral("IDUNICO"));
    ASSERT_EQ(id.size(), 3);  // the first, the second, the dedicated hot-water one
    // The rows are found by description and type, not by position, because the order of the keys
    // (first, second, dedicated) differs from the order of the nodes checked at the end.
    const QString secondo = Uno(kGeneratore, QStringLiteral("IDUNICO"), QStringLiteral("DESCRIZIONE='Seconda caldaia'"));
    const QString acs = Uno(kGeneratore, QStringLiteral("IDUNICO"), QStringLiteral("TIPOGENERATORE='BOLLITORE PER A.C.S.'"));
    const QString primo = Uno(kGeneratore, QStringLiteral("IDUNICO"), QStringLiteral("DESCRIZIONE='Caldaia'"));
    const QString filtro = QStringLiteral("IDUNICO=") + secondo;
    // the hot-water rules are the first one's; the second keeps its own data and type
    EXPECT_EQ(Uno(kGeneratore, QStringLiteral("TIPOGENERATORE"), filtro), QStringLiteral("CALDAIA A COMBUSTIONE"));
    EXPECT_EQ(Uno(kGeneratore, QStringLiteral("ACCUMULATOREACS"), filtro), QStringLiteral("True"));
    EXPECT_EQ(Uno(kGeneratore, QStringLiteral("ACCUMULATOREACSSUPERFICIE"), filtro), QStringLiteral("1.5"));
    EXPECT_EQ(Uno(kGeneratore, QStringLiteral("TIPOGENERAZIONEACS"), filtro), QStringLiteral("3"));
    // 0.93 is the first generator's value; the second one's 0.81 must not reach the plant.
    EXPECT_EQ(Uno(kEdificio, QStringLiteral("RENDIMENTODISTRIB"), QStringLiteral("TIPO=10")), QStringLiteral("0.93"));
    // three nodes under the one plant: the first, its hot-water generator, then the second
    const QString impianto = Uno(kEdificio, QStringLiteral("IDUNICO"), QStringLiteral("TIPO=10"));
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("PADRE"), QStringLiteral("TIPO=11")), QStringList(3, impianto));
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ORDINE"), QStringLiteral("TIPO=11")), QStringList({"0", "1", "2"}));
    // The dedicated generator was created last but takes the place right after the first one,
    // pushing the second from position 1 to 2.
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("IDGENERATORE"), QStringLiteral("TIPO=11")), QStringList({primo, acs, secondo}));
}

TEST_F(PassoPratica501Test, OnlyTheExactOldBoilerTypeChanges)
{
    // The comparison covers the whole text and its case: a type that already ends in STANDARD does
    // not get the word twice, and the lower-case spelling is not recognised.
    const struct {
        const char *tipo, *atteso;
    } casi[] = {
        {"CALDAIA A COMBUSTIONE", "CALDAIA A COMBUSTIONE STANDARD"},
        {"CALDAIA A COMBUSTIONE STANDARD", "CALDAIA A COMBUSTIONE STANDARD"},
        {"Caldaia a combustione", "Caldaia a combustione"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        // Arrangement 1 adds no dedicated generator, so the table has one row and the list one
        // value.
        VecchioModello(1, false, QLatin1String(c.tipo));
        EseguiPassi(QStringLiteral("4.01h"));
        EXPECT_EQ(Valori(kGeneratore, QStringLiteral("TIPOGENERATORE")), QStringList{QLatin1String(c.atteso)});
    }
}

// The step is called directly, twice. The first call converts the project, the second finds it
// converted and may only create the tables that are missing.
TEST_F(PassoPratica501Test, AConvertedProjectIsLeftAsItIsButGetsItsMissingTables)
{
    VecchioModello(2, true);
    AggiornaPraticaVersione501(cartella);
    // Dropped before the content is recorded, so that the reference describes the converted
    // project without them.
    database->dropTable(QStringLiteral("PDCCOP"));
    database->dropTable(QStringLiteral("PDCPROSPETTO2728"));
    const QString prima = ContenutoDatabase(cartella);
    AggiornaPraticaVersione501(cartella);
    EXPECT_TRUE(database->tableExists(QStringLiteral("PDCCOP")));
    EXPECT_TRUE(database->tableExists(QStringLiteral("PDCPROSPETTO2728")));
    // The recreated tables are dropped again, otherwise they would be the one difference from the
    // reference. What remains must be equal, so no second plant, node or generator was added.
    database->dropTable(QStringLiteral("PDCCOP"));
    database->dropTable(QStringLiteral("PDCPROSPETTO2728"));
    EXPECT_EQ(ContenutoDatabase(cartella), prima);
}

// The monthly values are stored by calendar month but computed in season order, so the test checks
// that each lands in its own field. The second municipality is in no archive row and must leave
// the fields null.
TEST_F(PassoPratica501Test, TheSeasonsIrradiationStartsInItsFirstMonthAndAMunicipalityNotFoundLeavesItEmpty)
{
    const db::DatabasePtr archivi = db::Database::openFolder(CartellaArchiviCondivisi());
    ValoriProva provincia = {{"SIGLA", QStringLiteral("ZZ")}, {"PROVINCIA", QStringLiteral("Prova")}, {"LATITUDINEGRADI", 45}};
    db::Table province(archivi, QStringLiteral("DATIPROVINCE"));
    province.open();
    AggiungiRigaProva(province, provincia);
    // Opens the row just added for editing; the 108 fields filled in the loops are written
    // together by post().
    province.edit();
    const char *const mesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
    // Every direction gets the number of the month as its value, January 1 up to December 12, so a
    // value shifted by one month is recognised at once.
    for (const char *o : {"N", "NW", "W", "SW", "S", "SE", "E", "NE", "ORIZ"})
        for (int m = 0; m < 12; ++m)
            province.field(QStringLiteral("IRRADIAMENTO%1%2").arg(QLatin1String(o), QLatin1String(mesi[m]))).setDouble(1.0 + m);
    province.post();
    // The municipality refers to the test province through both SIGLA and PROVINCIARIF1, which
    // makes the figures above the ones used for it.
    AggiungiRigaProva(archivi, QStringLiteral("DATICOMUNI"),
                      {{"COMUNE", QStringLiteral("Borgo di prova")}, {"SIGLA", QStringLiteral("ZZ")}, {"PROVINCIARIF1", QStringLiteral("ZZ")},
                       {"ZONACLIMA", QStringLiteral("D")}, {"LATITUDINEGRADI", 45}});
    for (const char *comune : {"Borgo di prova", "Altrove"}) {
        SCOPED_TRACE(comune);
        VecchioModello(1, false);
        ScriviPrimaRiga(cartella, kDati, [&](db::Table &t) {
            t.field(QStringLiteral("COMUNE")).setString(QLatin1String(comune));
            t.field(QStringLiteral("ZONACLIMA")).setString(QStringLiteral("D"));
        });
        EseguiPassi(QStringLiteral("4.01h"));
        // Nothing to compute for the unknown municipality: the fields must be null, not 0, and the
        // rest of the loop body would look for a row that does not exist.
        if (QLatin1String(comune) == QLatin1String("Altrove")) {
            EXPECT_EQ(Valori(kDati, QStringLiteral("IRRADIAMENTOSNOV")), QStringList{"<null>"});
            EXPECT_EQ(Valori(kDati, QStringLiteral("IRRADIAMENTOORIZMM1")), QStringList{"<null>"});
            continue;
        }
        // zone D: from November; the values of the irradiation routine in season order
        const TabelleStagione stagione = StagioneRiscaldamentoZonaClimatica(QStringLiteral("D"));
        // Months count from 0, so 10 is November. The indexes below depend on it: season position
        // 0 is November, 2 is January and 11 is October.
        ASSERT_EQ(stagione.primoMese, 10);
        MesiStagioneIrradiazione m;
        for (int k = 0; k < 12; ++k)
            m[k] = {stagione.mesi[k], stagione.giorniMese[k], stagione.giorni[k]};
        db::Table comuni(archivi, QStringLiteral("DATICOMUNI"));
        comuni.open();
        // The routine is handed the table and not a name, so the table must stand on the right row
        // before the call.
        ASSERT_TRUE(comuni.locate(QStringLiteral("COMUNE"), QStringLiteral("Borgo di prova")));
        db::Table p(archivi, QStringLiteral("DATIPROVINCE"));
        p.setIndexName(QStringLiteral("SiglaIndex"));
        p.open();
        IrradiazioneStagione attesa;
        // The expected values come from the same routine that the project uses, called here with
        // the season's months, the south direction and the archive rows.
        ASSERT_TRUE(CalcolaIrradiazioneStagione(m, stagione.numeroMesi, QStringLiteral("S"), p, comuni, attesa));
        const auto valore = [&](const char *campo) { return Valori(kDati, QLatin1String(campo)).value(0).toDouble(); };
        EXPECT_NEAR(valore("IRRADIAMENTOSNOV"), attesa.mensile[0], 0.005);
        EXPECT_NEAR(valore("IRRADIAMENTOSGEN"), attesa.mensile[2], 0.005);
        EXPECT_NEAR(valore("IRRADIAMENTOSOTT"), attesa.mensile[11], 0.005);
        // Fixed numbers beside the computed ones: a fault in the routine would alter both sides of
        // the comparisons above, but not the 11 and the 1 written into the province.
        EXPECT_NEAR(valore("IRRADIAMENTOSNOV"), 11.0, 0.005);  // November of the province, fully heated
        EXPECT_NEAR(valore("IRRADIAMENTOSGEN"), 1.0, 0.005);
        EXPECT_NEAR(valore("IRRADIAMENTOORIZMM1"), attesa.orizzontalePrimo, 0.005);
        EXPECT_EQ(Valori(kDati, QStringLiteral("PRESSIONEGEN")), QStringList{"<null>"});
    }
}

TEST_F(PassoPratica501Test, TheHeatPumpWarningIsShownOnceAndOnlyWhenTheClimateBlockRuns)
{
    // Two heat pumps, the second added to the folder already brought back: the warning belongs to
    // the project and must not come once per generator.
    VecchioModello(1, false, QStringLiteral("POMPA DI CALORE"));
    Riga(kGeneratore, {{"TIPOGENERATORE", QStringLiteral("POMPA DI CALORE")}});
    const auto avvisi = [&] {
        // The filter distinguishes case, so it finds the warning's lower-case wording and not the
        // type POMPA DI CALORE in capitals.
        return messaggi.texts().filter(QStringLiteral("pompa di calore")).size();
    };
    EseguiPassi(QStringLiteral("4.01h"));
    EXPECT_EQ(avvisi(), 1);
    EXPECT_EQ(messaggi.texts().filter(QStringLiteral("UNI/TS 11300-4:2012.")).size(), 1);
    // A second call on the converted project skips the part that warns, so the count stays at 1.
    AggiornaPraticaVersione501(cartella);
    EXPECT_EQ(avvisi(), 1);
}

} // namespace
