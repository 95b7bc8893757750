// The steps of schema "2.04" to "4.01h" on documents made by the program and brought back to an
// older layout: free cooling and cooling defaults of zones and generator, the building's name,
// a document without the real-time switch read as "3.02c", the window sizes from their window,
// the certificate's wider fields, the floor number.

#include "../passi_fino_502r.h"

#include "upgrades/chain/campi_tabella.h"
#include "upgrades/document_steps/passi_pratica_401.h"

namespace {

using PassiPratica401Test = PassiFino502r;

// The two free cooling fields are checked as a pair: the document loses one of them, and the step
// must still leave both with their starting values on the zone. A step that filled just the field
// it had to add would fail on USA_FREECOOLING.
TEST_F(PassiPratica401Test, FreeCoolingIsWrittenOnEveryZoneAlsoWhenOnlyOneOfItsFieldsWasMissing)
{
    const qint64 zona = Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}});
    const qint64 locale = Riga(kEdificio, {{"TIPO", 2}, {"PADRE", zona}, {"ORDINE", 1}});
    // The rows are inserted first, while the document still has its newest layout, and it is taken
    // back afterwards. The steps then meet rows that already exist, as in a document in use.
    RiportaPraticaAllaVersione(cartella, QStringLiteral("2.04"));
    // The field is dropped by hand so that the two are out of step with each other: the list of
    // definitions is read, one name is erased and the table is rebuilt from what remains.
    std::vector<db::FieldDef> campi = database->fieldDefs(kEdificio);
    std::erase_if(campi, [](const db::FieldDef &f) { return f.name == QLatin1String("ESCURSIONE_FREECOOLING"); });
    database->restructure(kEdificio, campi);
    // The step is called directly instead of through the whole chain, so a later step cannot
    // supply the values read below.
    AggiornaPraticaVersione204(cartella);
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ESCURSIONE_FREECOOLING"), QStringLiteral("IDUNICO=%1").arg(zona)), QStringList{"3"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("USA_FREECOOLING"), QStringLiteral("IDUNICO=%1").arg(zona)), QStringList{"False"});
    // The row of TIPO 2 under the zone must stay null in the same field. This shows that the step
    // filters by kind of row and does not fill the whole table.
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ESCURSIONE_FREECOOLING"), QStringLiteral("IDUNICO=%1").arg(locale)),
              QStringList{"<null>"});
}

TEST_F(PassiPratica401Test, TheBuildingIsNamedOnlyWhenItHasNoName)
{
    // The three names cover the rule and its limits: no name, which is to be filled, a name of the
    // user's own, which must survive, and a name equal to the default, which must come out
    // unchanged.
    for (const char *nome : {"", "Casa Rossi", "Edificio"}) {
        SCOPED_TRACE(nome);
        Ricomincia();
        // The name is written through a filter on TIPO 0, the same one used to read it back, so
        // what is compared is the building's own row.
        ScriviOgniRiga(cartella, kEdificio, QStringLiteral("TIPO=0"),
                       [&](db::Table &t) { t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QLatin1String(nome)); });
        RiportaPraticaAllaVersione(cartella, QStringLiteral("3.01f"));
        AggiornaPraticaVersione302(cartella);
        // The second call checks that the step can be repeated. It finds either the name it has
        // just given or the one that was there, and must leave both as they are.
        AggiornaPraticaVersione302(cartella);
        // *nome is the first character, so it is zero just for the name without characters, and
        // that case expects "Edificio". "Casa Rossi" expects itself.
        EXPECT_EQ(Valori(kEdificio, QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("TIPO=0")),
                  QStringList{*nome ? QLatin1String(nome) : QLatin1String("Edificio")});
    }
}

// The test starts from the oldest gate and lets the whole chain run, so the values read at the end
// are those left after the later steps too. A later step that overwrote a starting value would
// show here.
TEST_F(PassiPratica401Test, ZonesUnservedZonesAndTheGeneratorGetTheStartingValuesOfTheirNewFields)
{
    Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}});
    // The row of TIPO 9 starts at 12 because the expected value is 20: the step has to replace a
    // value already present, not just fill a null one.
    Riga(kEdificio, {{"TIPO", 9}, {"PADRE", 1}, {"ORDINE", 2}, {"TEMPERATURAINTERNA", 12}});
    const qint64 generatore = Riga(kGeneratore, {{"ORDINE", 9}, {"TIPOGENERATORE", QStringLiteral("CALDAIA A COMBUSTIONE")}});
    // The three windows cover the ways to the frame and glass kinds. A calculated window gives 1;
    // one not calculated goes by TIPONONCALCOLATO, where "1" gives 2 and "2" gives 3. The expected
    // list "1", "2", "3" follows the order of insertion.
    Riga(QStringLiteral("INFISSI"), {{"CODICE", QStringLiteral("F1")}, {"INFISSOCALCOLATO", true}});
    Riga(QStringLiteral("INFISSI"), {{"CODICE", QStringLiteral("F2")}, {"INFISSOCALCOLATO", false}, {"TIPONONCALCOLATO", "1"}});
    Riga(QStringLiteral("INFISSI"), {{"CODICE", QStringLiteral("F3")}, {"INFISSOCALCOLATO", false}, {"TIPONONCALCOLATO", "2"}});
    AggiornaFino502r(QStringLiteral("2.03d"));
    // The zone is found by its kind and the generator by its key. The expected lists hold one
    // value each, so the zone inserted above must stay the single row of TIPO 1; another one would
    // lengthen the lists and fail the test.
    const QString zona = QStringLiteral("TIPO=1"), riga = QStringLiteral("IDUNICO=%1").arg(generatore);
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("USA_FREECOOLING"), zona), QStringList{"False"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("RFCTEMPERATURAAMBIENTEACC"), zona), QStringList{"26"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ACCUMULATORERFCCONDUTTIVITA"), zona), QStringList{"0.05"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("RFC_T_ACQUAOUT"), zona), QStringList{"7"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("CONSIDERA_QINT"), zona), QStringList{"True"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("MINIMOARIABAGNI"), zona), QStringList{"False"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("TEMPERATURAINTERNA"), QStringLiteral("TIPO=9")), QStringList{"20"});
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("TIPOGENERAZIONERFC"), riga), QStringList{"1"});
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("QCLDA_ALTEZZALOCALI"), riga), QStringList{"3"});
    EXPECT_EQ(Valori(kGeneratore, QStringLiteral("RFC_ETAMM_ETA7"), riga), QStringList{"1"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("FATTORECONVERSIONEBIOMASSE")), QStringList{"1"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("FISCOMETODOCALCOLO")), QStringList{"1"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("USALIMITIFISCALI")), QStringList{"False"});
    EXPECT_EQ(Valori(QStringLiteral("INFISSI"), QStringLiteral("TIPOCALCOLOTELAIO")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Valori(QStringLiteral("INFISSI"), QStringLiteral("TIPOCALCOLOVETRO")), (QStringList{"1", "2", "3"}));
}

TEST_F(PassiPratica401Test, ADocumentWithoutTheRealTimeSwitchRunsFrom302eAndGetsTheCurrentVersion)
{
    RiportaPraticaAllaVersione(cartella, QStringLiteral("3.02c"));
    // The version is read from the document and not taken from the constant, because recognising
    // the layout is part of what is tested. The steps then start from the value that was read.
    const QString versione = LeggiVersionePratica(cartella);
    // An ASSERT and not an EXPECT: with another version the steps would start from another gate,
    // and the checks below would say nothing about this case.
    ASSERT_EQ(versione, QStringLiteral("3.02c"));
    EseguiPassi(versione);
    // The chain run here ends at "5.02r", yet the stored version is already "8.01s", because step
    // "4.01" writes the current version. The stored version is therefore no sign of which steps
    // have run.
    EXPECT_EQ(Valori(kDati, QStringLiteral("VERSIONEDATABASE")), QStringList{"8.01s"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("CALCOLIREALTIME")), QStringList{"True"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("ADDUTTANZAINTSTRUTTURE")), QStringList{"7.7"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("ADDUTTANZAINTDISCENDENTE")), QStringList{"5.9"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("ADDUTTANZAINTASCENDENTE")), QStringList{"10"});
    // the later steps ran all the same
    EXPECT_EQ(Valori(kQualificazione, QStringLiteral("VERSIONEATTESTATO")), QStringList{"5.02h"});
    EXPECT_TRUE(database->tableExists(QStringLiteral("QUADROVENET")));
}

TEST_F(PassiPratica401Test, AWindowElementTakesTheSizesOfItsWindowOnEveryRun)
{
    // The window's sizes are a thousand times those expected on the element: 1200 becomes 1.2 and
    // 1500 becomes 1.5. Both the copy and the change of unit are checked.
    Riga(QStringLiteral("INFISSI"), {{"CODICE", QStringLiteral("F1")}, {"LARGHEZZAINFISSO", 1200}, {"ALTEZZAINFISSO", 1500}});
    for (const char *elementi : {"ELEMENTI", "ELEMENTINON_RISC"}) {
        // The starting sizes of 1 differ from both expected results, so an element that was not
        // updated is noticed.
        Riga(QLatin1String(elementi), {{"TIPO", 5}, {"CODICESTRUTTURA", QStringLiteral("F1")}, {"DIMENSIONE", 1}, {"ALTEZZA", 1}});
        // There is no window with code "F9". An element whose window is not found must keep its
        // own sizes, 0.8 and 2.1, and not be set to zero or null.
        Riga(QLatin1String(elementi), {{"TIPO", 5}, {"CODICESTRUTTURA", QStringLiteral("F9")}, {"DIMENSIONE", 0.8}, {"ALTEZZA", 2.1}});
    }
    RiportaPraticaAllaVersione(cartella, QStringLiteral("3.02e"));
    // On the second run the elements already hold the converted sizes. They must still read 1.2
    // and 1.5, which holds as long as the step starts from the window's sizes and does not divide
    // the element's own again.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        AggiornaPraticaVersione401(cartella);
        for (const char *elementi : {"ELEMENTI", "ELEMENTINON_RISC"}) {
            EXPECT_EQ(Valori(QLatin1String(elementi), QStringLiteral("DIMENSIONE"), QStringLiteral("TIPO=5")), (QStringList{"1.2", "0.8"}));
            EXPECT_EQ(Valori(QLatin1String(elementi), QStringLiteral("ALTEZZA"), QStringLiteral("TIPO=5")), (QStringList{"1.5", "2.1"}));
        }
    }
}

// The size of ACSTIPOLOGIA decides for the other certificate fields too. At 20, PROGARCHINDIRIZZO
// grows from 40 to 60 and FOTOEDIFICIO is added; at 30, the address stays at 40 and the photo
// field is not created.
TEST_F(PassiPratica401Test, TheCertificatesFieldsWidenOnlyFromTheirOldSize)
{
    const struct {
        int acs;
        const char *attesa;
        bool foto;
    } casi[] = {{20, "60", true}, {30, "40", false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.acs);
        Ricomincia();
        RiportaPraticaAllaVersione(cartella, QStringLiteral("4.01"));
        // The sizes are set after the document has been taken back, so the step finds exactly
        // these. PROGARCHINDIRIZZO is 40 in both cases, which leaves ACSTIPOLOGIA as the one
        // difference between them.
        RidimensionaCampi(cartella, kQualificazione,
                          {{QStringLiteral("ACSTIPOLOGIA"), QStringLiteral("ftString"), c.acs},
                           {QStringLiteral("PROGARCHINDIRIZZO"), QStringLiteral("ftString"), 40}});
        AggiornaPraticaVersione401c(cartella);
        EXPECT_EQ(QString::number(CampoRichiesto(cartella, kQualificazione, QStringLiteral("PROGARCHINDIRIZZO")).size),
                  QLatin1String(c.attesa));
        EXPECT_EQ(HaCampo(cartella, kQualificazione, QStringLiteral("FOTOEDIFICIO")), c.foto);
        // The address in SOGGETTI must be 60 in both cases: its widening does not depend on the
        // size found in the certificate.
        EXPECT_EQ(CampoRichiesto(cartella, QStringLiteral("SOGGETTI"), QStringLiteral("INDIRIZZO")).size, 60);
    }
}

TEST_F(PassiPratica401Test, TheFloorBecomesANumberUnlessTheFieldIsAlreadyAnInteger)
{
    const QString quadro = QStringLiteral("QUADROSICEE"), piano = QStringLiteral("PIANO");
    // A text that is a number keeps its value, while "piano terra" and the text without characters
    // become 0. A floor that cannot be read must not stop the conversion or leave a null.
    for (const char *valore : {"3", "piano terra", ""}) {
        SCOPED_TRACE(valore);
        Ricomincia();
        ScriviPrimaRiga(cartella, quadro, [&](db::Table &t) { t.field(piano).setString(QLatin1String(valore)); });
        RiportaPraticaAllaVersione(cartella, QStringLiteral("4.01e"));
        AggiornaPraticaVersione401h(cartella);
        EXPECT_EQ(Valori(quadro, piano), QStringList{QLatin1String(QLatin1String(valore) == QLatin1String("3") ? "3" : "0")});
    }
    // From here on the field is already an integer, so the step has nothing to convert and must
    // leave the row alone.
    Ricomincia();
    ScriviPrimaRiga(cartella, quadro, [&](db::Table &t) { t.field(piano).setString(QStringLiteral("7")); });
    CambiaTipoCampi(cartella, quadro, {{piano, QStringLiteral("ftInteger")}});
    // Null is the value that tells the two outcomes apart. A conversion run again could leave 0,
    // as it does for text that is no number, whereas a step that skips the field leaves the null.
    ScriviPrimaRiga(cartella, quadro, [&](db::Table &t) { t.field(piano).clear(); });
    AggiornaPraticaVersione401h(cartella);
    EXPECT_EQ(Valori(quadro, piano), QStringList{"<null>"});
    // The type is checked as well as the value, since a field turned back into text could also
    // hold a null.
    EXPECT_EQ(CampoRichiesto(cartella, quadro, piano).type, db::FieldType::Integer);
}

} // namespace
