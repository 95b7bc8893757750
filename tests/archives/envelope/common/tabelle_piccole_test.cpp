// The flat tables of the archives: the energy carriers' verbs over the shipped archives, the
// requirement tables by number, the climate-zone limit rows.

#include "support/archivi_prova.h"

#include "archives/envelope/common/albero_archivio.h"
#include "archives/envelope/common/combustibili_archivio.h"
#include "archives/envelope/limits/tabelle_requisiti.h"
#include "archives/envelope/limits/zone_climatiche_archivio.h"
#include "common/recorded_messages.h"
#include "project/archives/archivi_condivisi.h"

#include <gtest/gtest.h>

namespace {

// The shared archives are created in a temporary folder and the energy carriers table is opened
// from there. The functions under test act on the current record of that table and leave the new
// or copied row current, which is why Campo can read the result straight after a call. Questions
// to the user go to the message recorder, which gives the answer set beforehand.
class CombustibiliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the archives are created, so that TearDown puts back the settings as they
        // were and later tests do not see changes made in between.
        precedenti = os::programSettings();
        CreaArchiviCondivisi(radice.path());
        archivi = db::Database::openFolder(schema::PercorsoArchivi(radice.path()));
        combustibili.setDatabase(archivi);
        combustibili.setTableName(QStringLiteral("COMBUSTIBILI"));
        combustibili.open();
    }
    void TearDown() override { os::setProgramSettings(precedenti); }
    // Returns the variant and not a number, so a test can tell a field without a value from one
    // that holds zero.
    QVariant Campo(const char *campo) { return combustibili.field(QLatin1String(campo)).value(); }

    os::ProgramSettings precedenti;
    QTemporaryDir radice;
    db::DatabasePtr archivi;
    db::Table combustibili;
    RecordedMessages messaggi;
};

TEST_F(CombustibiliTest, DuplicatingMethaneKeepsItsFactorsCostAndState)
{
    // Duplication works on the current record, so the cursor has to be on the carrier to copy.
    ASSERT_TRUE(combustibili.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Metano")));
    const int prima = combustibili.recordCount();
    const qint64 copia = DuplicaCombustibile(combustibili);
    ASSERT_GT(copia, 0);
    EXPECT_EQ(combustibili.recordCount(), prima + 1);
    EXPECT_EQ(Campo("IDUNICO").toLongLong(), copia);
    EXPECT_EQ(Campo("DESCRIZIONE").toString(), QStringLiteral("Metano (copia)"));
    EXPECT_EQ(Campo("UNITAMISURA").toString(), QStringLiteral("m³"));
    EXPECT_EQ(Campo("STATO").toInt(), 3);
    EXPECT_DOUBLE_EQ(Campo("FP_NREN").toDouble(), 1.05);
    EXPECT_DOUBLE_EQ(Campo("FP_REN").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Campo("FATTORECO2").toDouble(), 0.21);
    EXPECT_DOUBLE_EQ(Campo("PCI").toDouble(), 34.02);
    EXPECT_DOUBLE_EQ(Campo("COSTOUNITARIO").toDouble(), 0.863);
    // Comes last because it moves the cursor off the copy, on which all the field checks above
    // depend.
    EXPECT_TRUE(combustibili.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Metano"))) << "the original stays";
}

TEST_F(CombustibiliTest, ANewCarrierIsInKilogramsWithHeatingValuesOfZeroAndNoFactors)
{
    const qint64 nuovo = AppendiCombustibile(combustibili);
    ASSERT_GT(nuovo, 0);
    EXPECT_EQ(Campo("IDUNICO").toLongLong(), nuovo);
    EXPECT_EQ(Campo("DESCRIZIONE").toString(), QStringLiteral("Nuovo combustibile"));
    EXPECT_EQ(Campo("UNITAMISURA").toString(), QStringLiteral("kg"));
    EXPECT_EQ(Campo("PCI").toDouble(), 0);
    EXPECT_EQ(Campo("PCS").toDouble(), 0);
    // These fields must have no value at all, unlike the heating values, which are set to 0.
    for (const char *campo : {"FATTORECO2", "COSTOUNITARIO", "STATO", "FP_NREN", "FP_REN"})
        EXPECT_FALSE(Campo(campo).isValid()) << campo;
    // The new row is already posted when the call returns; the caller has no edit to complete.
    EXPECT_FALSE(combustibili.editing());
}

TEST_F(CombustibiliTest, DeletingAsksAndALongNameLeavesRoomForTheCopyMark)
{
    ASSERT_TRUE(combustibili.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Butano")));
    // The answer must be set before the call that asks. After Cancel the record is still there and
    // still current, so the second call asks about the same one.
    messaggi.answer(Button::Cancel);
    EXPECT_FALSE(EliminaCombustibile(combustibili));
    EXPECT_EQ(messaggi.messages().at(0).text, QStringLiteral("Eliminare il combustibile selezionato?"));
    // Cancel has the focus, so confirming by reflex does not delete the record.
    EXPECT_EQ(messaggi.messages().at(0).focus, Button::Cancel);
    messaggi.answer(Button::Ok);
    EXPECT_TRUE(EliminaCombustibile(combustibili));
    EXPECT_FALSE(combustibili.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Butano")));

    const QString lungo = QStringLiteral("Biomassa solida da filiera corta certificata regionale");  // 54 > 50
    combustibili.first();
    combustibili.edit();
    // Fills the field to its full 50 characters. The copy mark takes 8, so at most 42 characters
    // of the name can remain in the copy; appending without shortening would give 58.
    combustibili.field(QStringLiteral("DESCRIZIONE")).setString(lungo.left(50));
    combustibili.post();
    DuplicaCombustibile(combustibili);
    const QString copia = Campo("DESCRIZIONE").toString();
    EXPECT_TRUE(copia.endsWith(QStringLiteral(" (copia)"))) << copia.toStdString();
    EXPECT_LE(copia.size(), 50);

    db::Table vuota;
    // Same columns but no rows, so there is no current record to act on: deletion returns false
    // and duplication returns 0 in place of an id.
    archivi->createTable(QStringLiteral("VUOTA"), archivi->fieldDefs(QStringLiteral("COMBUSTIBILI")));
    vuota.setDatabase(archivi);
    vuota.setTableName(QStringLiteral("VUOTA"));
    vuota.open();
    EXPECT_FALSE(EliminaCombustibile(vuota));
    EXPECT_EQ(DuplicaCombustibile(vuota), 0);
}

// A number outside 1 to 3 gives the dash, whether it is 0 or an unknown one such as 7.
TEST(Combustibili, ThePhysicalStates)
{
    EXPECT_EQ(TestoStatoCombustibile(0), QStringLiteral("-"));
    EXPECT_EQ(TestoStatoCombustibile(1), QStringLiteral("Solido"));
    EXPECT_EQ(TestoStatoCombustibile(2), QStringLiteral("Liquido"));
    EXPECT_EQ(TestoStatoCombustibile(3), QStringLiteral("Gassoso"));
    EXPECT_EQ(TestoStatoCombustibile(7), QStringLiteral("-"));
}

// The number selects table, key range, columns and whether editing is allowed. Numbers 2 and 5 are
// their own range in REQUISITI; 20, 30, 40 and 60 reuse the range of a tenth of the number, so 20
// reads the rows of 2, but show one value column and are read-only. The regional tables are keyed
// by region and number, while 500 and 900 have a table each and no range.
TEST(TabelleRequisiti, EveryNumberOfTheMainWindowHasItsTableAndTheDeductionTablesShowOnlyTheirColumn)
{
    const struct {
        int numero;
        const char *tabella;
        QVariantList intervallo;
        QStringList visibili;
        bool modificabile;
    } casi[] = {
        {2, "REQUISITI", {2}, {"ZONA", "U2006", "U2008", "U2010"}, true},
        {5, "REQUISITI", {5}, {"ZONA", "U2006", "U2008", "U2010"}, true},
        {20, "REQUISITI", {2}, {"ZONA", "FISCALE2010"}, false},
        {30, "REQUISITI", {3}, {"ZONA", "FISCALE2010"}, false},
        {40, "REQUISITI", {4}, {"ZONA", "FISCALE2010"}, false},
        {60, "REQUISITI", {6}, {"ZONA", "FISCALE2010"}, false},
        {101, "REQUISITIREGIONALI", {"PIEMONTE", 101}, {"DESCRIZIONE", "VALORE1", "VALORE2"}, true},
        {104, "REQUISITIREGIONALI", {"PIEMONTE", 104}, {"DESCRIZIONE", "VALORE1", "VALORE2"}, true},
        {500, "REQUISITIEPIINVOL", {}, {"ZONA", "E1", "ALTRI"}, true},
        {900, "REQUISITIEPE", {}, {"ZONA", "E1", "ALTRI"}, true},
    };
    for (const auto &c : casi) {
        const auto t = ConfigurazioneRequisiti(c.numero);
        // The result can be empty, so it is asserted before it is dereferenced; a missing number
        // stops the test here and is named in the message.
        ASSERT_TRUE(t) << c.numero;
        EXPECT_EQ(t->tabella, QLatin1String(c.tabella)) << c.numero;
        EXPECT_EQ(t->intervallo, c.intervallo) << c.numero;
        QStringList visibili;
        // The configuration may also list hidden columns; only the visible ones are compared, in
        // their order.
        for (const ColonnaRequisiti &col : t->colonne)
            if (col.visibile)
                visibili << col.campo;
        EXPECT_EQ(visibili, c.visibili) << c.numero;
        EXPECT_EQ(t->modificabile, c.modificabile) << c.numero;
        EXPECT_FALSE(t->titolo.isEmpty()) << c.numero;
    }
    for (int n : {3, 4, 6, 102, 103})
        EXPECT_TRUE(ConfigurazioneRequisiti(n)) << n;
    // An unknown number gives an empty result and no default table, so callers have to check
    // before using it.
    EXPECT_FALSE(ConfigurazioneRequisiti(7));
    // The index runs over the whole column list, hidden ones included, so inserting a column
    // before it would shift this check.
    EXPECT_EQ(ConfigurazioneRequisiti(5)->colonne[3].caption, QStringLiteral("Dal 01.07.2010*"));
    EXPECT_EQ(ConfigurazioneRequisiti(101)->caption,
              QStringLiteral(" Regione Piemonte - Requisiti prestazionali edifici residenziali"));
    EXPECT_EQ(ConfigurazioneRequisiti(2)->contestoAiuto, 163);
    EXPECT_EQ(ConfigurazioneRequisiti(20)->caption, QStringLiteral("Interventi di riqualificazione energetica"));
}

// The editor offers only the value fields: ZONA and DESCRIZIONE are shown in the grid but are not
// among the fields to edit. Labels depend on the number and are compared with their leading and
// trailing spaces, so trimming them would fail here.
TEST(TabelleRequisiti, TheRowEditorTakesTheFieldsAndLabelsOfItsTable)
{
    EXPECT_EQ(ModificaRequisiti(2).campi, (QStringList{"U2006", "U2008", "U2010"}));
    EXPECT_EQ(ModificaRequisiti(5).etichette[2], QStringLiteral(" Dal 01.01.2011:"));
    EXPECT_EQ(ModificaRequisiti(103).campi, (QStringList{"VALORE1", "VALORE2"}));
    EXPECT_EQ(ModificaRequisiti(103).etichette[0], QStringLiteral(" Fino a 3000 GG: "));
    EXPECT_EQ(ModificaRequisiti(102).etichette[1], QStringLiteral(" Trasmittanza Livello 2: "));
    EXPECT_EQ(ModificaRequisiti(900).campi, (QStringList{"E1", "ALTRI"}));
    EXPECT_EQ(ModificaRequisiti(500).etichette[1], QStringLiteral(" Edifici altre classi: "));
}

// Adds nothing to the base fixture; it only gives the climate zone test a suite name of its own.
class ZoneClimaticheTest : public ArchiviProva {};

TEST_F(ZoneClimaticheTest, RowsAreAppendedAtTheRootAndCopiedWithTheirCode)
{
    const QString cartella = schema::PercorsoArchivi(radice.path());
    // The table must exist before it is opened below under the name that TabellaZoneClimatiche
    // gives for false.
    schema::CreaTabellaArchivio(cartella, QStringLiteral("ZONECLIMATICHE"));
    db::Table zone(archivi, TabellaZoneClimatiche(false));
    zone.open();
    // The tree and the test share one table and so one cursor: each operation leaves its row
    // current, and the field checks read that row.
    AlberoArchivio albero(zone, RegoleZoneClimatiche());
    const qint64 prima = albero.NuovaVoce();
    zone.edit();
    zone.field(QStringLiteral("CODICE")).setString(QStringLiteral("E1-2010-D"));
    zone.field(QStringLiteral("CATEDIFICIO")).setString(QStringLiteral("E1"));
    zone.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Zona D"));
    zone.post();
    const qint64 seconda = albero.NuovaVoce();  // a row current: still at the root
    EXPECT_EQ(zone.field(QStringLiteral("PADRE")).asInteger(), 0);
    EXPECT_EQ(zone.field(QStringLiteral("TIPO")).asInteger(), 1);
    EXPECT_EQ(zone.field(QStringLiteral("ORDINE")).asInteger(), seconda);
    // A new row starts without a code, even though the row that was current before had one.
    EXPECT_FALSE(zone.field(QStringLiteral("CODICE")).value().isValid());
    // The second new row is current at this point, so the cursor must go back to the first before
    // duplicating.
    zone.locate(QStringLiteral("IDUNICO"), prima);
    const qint64 copia = albero.Duplica();
    EXPECT_EQ(zone.field(QStringLiteral("IDUNICO")).asInteger(), copia);
    // The copy keeps the code unchanged, so a code does not identify a single row here; only the
    // id does. The description is what marks the copy.
    EXPECT_EQ(zone.field(QStringLiteral("CODICE")).asString(), QStringLiteral("E1-2010-D"));
    EXPECT_EQ(zone.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Zona D (copia)"));
    EXPECT_EQ(zone.field(QStringLiteral("ORDINE")).asInteger(), copia);

    RecordedMessages messaggi;
    messaggi.answer(Button::Ok);
    // The copy is still current, so it is the one deleted: of three rows the two new ones remain.
    EXPECT_TRUE(albero.Elimina());
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare la zona selezionata?")});
    EXPECT_EQ(zone.recordCount(), 2);

    // Only the exact text E1 gives the title per square metre. Any other category tried here, the
    // lower-case e1 included, gets the one per cubic metre.
    EXPECT_EQ(TitoloLimitiZona(QStringLiteral("E1")), QStringLiteral(" EPi in kWh/m² anno"));
    EXPECT_EQ(TitoloLimitiZona(QStringLiteral("E2")), QStringLiteral(" EPi in kWh/m³ anno"));
    EXPECT_EQ(TitoloLimitiZona(QStringLiteral("e1")), QStringLiteral(" EPi in kWh/m³ anno"));
    EXPECT_EQ(TabellaZoneClimatiche(true), QStringLiteral("ZONECLIMATICHEFISCALE"));
}

} // namespace
