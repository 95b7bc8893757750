// The steps of schema "1.01" to "1.05" on documents made by the program and brought back to the
// layout of their versions: the exposure table copied only into a project without it, exposure
// to wind only where missing, the unserved zones and the message of "1.03", the layers' mass
// flags and the windows' boxes and sills, the Lombardy values written whenever a field was
// missing.

#include "../prime_versioni.h"

#include "upgrades/document_steps/passi_pratica_101.h"

#include "project/schema/certificati.h"

namespace {

using PassiPratica101Test = PrimeVersioni;

// Compared with the whole text shown to the user, so a change of wording in the step has to be
// made here as well.
const QString kMessaggio103 = QStringLiteral(
    "Il documento è stato aggiornato alla versione 1.03. Per proseguire è necessario inserire la data di richiesta del "
    "titolo edilizio, sulla base della quale il software applicherà la corretta normativa.");

TEST_F(PassiPratica101Test, TheExposureTableIsCopiedOnlyIntoAProjectWithoutIt)
{
    const QString orientamento = QStringLiteral("ORIENTAMENTO");
    const qint64 archivio = db::Database::openFolder(CartellaArchiviCondivisi())->rowCount(orientamento);
    // With an empty archive table, a copy and no copy would both end at 0 rows and the test could
    // not tell them apart.
    ASSERT_GT(archivio, 0);
    // the project's own table, emptied: it stays as it is
    db::Table t(database, orientamento);
    t.open();
    while (!t.isEmpty()) {
        // Removing a row moves the cursor, so each turn goes back to the first one until none is
        // left.
        t.first();
        t.remove();
    }
    t.close();
    // The step goes by the existence of the table, not by its rows: an emptied ORIENTAMENTO counts
    // as present and stays at 0.
    AggiornaPraticaVersione101(cartella);
    EXPECT_EQ(database->rowCount(orientamento), 0);

    // With the table gone, the same step creates it again with as many rows as the shared archives
    // have.
    database->dropTable(orientamento);
    AggiornaPraticaVersione101(cartella);
    EXPECT_EQ(database->rowCount(orientamento), archivio);
}

TEST_F(PassiPratica101Test, ExposureToWindOnlyWhereTheZonesLackIt)
{
    // A zone (TIPO 1) with a child row of TIPO 2: the step adds its fields to the table of both,
    // but may fill them only in the zone.
    const qint64 zona = Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}});
    Riga(kEdificio, {{"TIPO", 2}, {"PADRE", zona}, {"ORDINE", 1}});
    // The rows are written first and the folder brought back afterwards, so the step meets
    // existing rows in a table that lacks the wind fields.
    RiportaAllaPrimaVersione(cartella, QStringLiteral("1.01"));
    AggiornaPraticaVersione102(cartella);
    const QString zone = QStringLiteral("TIPO=1");
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ESPOSIZIONEVENTO"), zone), QStringList{"Riparo Moderato"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("PERMEABILITAVENTO"), zone), QStringList{"Media"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("PLURIFAMILIARE"), zone), QStringList{"True"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("PIUFACCIATEESPOSTE"), zone), QStringList{"True"});
    // The new column exists for this row too, but stays null because the row is not a zone.
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ESPOSIZIONEVENTO"), QStringLiteral("TIPO=2")), QStringList{"<null>"});

    // a zone table that has the field: nothing is written
    Ricomincia();
    Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}, {"ESPOSIZIONEVENTO", QStringLiteral("Riparo Nullo")}});
    RiportaAllaPrimaVersione(cartella, QStringLiteral("1.02"));
    AggiornaPraticaVersione102(cartella);
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ESPOSIZIONEVENTO"), zone), QStringList{"Riparo Nullo"});
    // One field present is enough to skip the writing: the permeability was null before and is not
    // completed with "Media", even though the zone has no value for it.
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("PERMEABILITAVENTO"), zone), QStringList{"<null>"});
}

TEST_F(PassiPratica101Test, ZonesWithoutChildrenBecomeUnservedAndTheCertificateTableIsAnnouncedOnce)
{
    // Two zones that differ in one thing: the first has a child row, the second has none. Only the
    // second may change type.
    const qint64 conVano = Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 1}});
    Riga(kEdificio, {{"TIPO", 2}, {"PADRE", conVano}, {"ORDINE", 1}});
    const qint64 vuota = Riga(kEdificio, {{"TIPO", 1}, {"PADRE", 1}, {"ORDINE", 2}});
    AggiornaFinoA203d(QStringLiteral("1.02e"));
    const auto zona = [&](qint64 chiave) { return QStringLiteral("IDUNICO=%1").arg(chiave); };
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("TIPO"), zona(conVano)), QStringList{"1"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ZONANONSERVITA"), zona(conVano)), QStringList{"<null>"});
    // The childless zone goes from TIPO 1 to 9 and takes both flags, while the zone with a child
    // keeps its type and a null flag.
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("TIPO"), zona(vuota)), QStringList{"9"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ZONANONSERVITA"), zona(vuota)), QStringList{"True"});
    EXPECT_EQ(Valori(kEdificio, QStringLiteral("ZONANONRISCALDATA"), zona(vuota)), QStringList{"True"});
    EXPECT_TRUE(database->tableExists(kQualificazione));
    // Counts this message alone, so other messages shown during the run do not disturb the check;
    // the joined list is printed on failure.
    EXPECT_EQ(messaggi.texts().count(kMessaggio103), 1) << messaggi.texts().join('\n').toStdString();

    // with the certificate table the step shows nothing
    Ricomincia();
    RiportaAllaPrimaVersione(cartella, QStringLiteral("1.02e"));
    // The number of messages is taken before the step, so only what the step itself adds is
    // measured.
    const int prima = int(messaggi.texts().size());
    schema::CreaTabellaQUALIFICAZIONE(cartella);
    AggiornaPraticaVersione103(cartella);
    EXPECT_EQ(messaggi.texts().size(), prima);
}

TEST_F(PassiPratica101Test, InnerLayersCountForTheMassAndWindowsKeepTheirBoxesSillsAndBridges)
{
    const QString strati = QStringLiteral("STRATISTRUTTUREV");
    for (int ordine = 4; ordine >= 1; --ordine)  // appended out of order: the primary order counts
        Riga(strati, {{"IDUNICOSTRUTTURA", 10}, {"ORDINE", ordine}, {"CODICESTRATO", QStringLiteral("L%1").arg(ordine)}});
    // Structures of one and of two layers are the edge cases: each of their layers is a first or a
    // last one, so none is left to count for the mass.
    Riga(strati, {{"IDUNICOSTRUTTURA", 11}, {"ORDINE", 1}, {"CODICESTRATO", QStringLiteral("S")}});
    Riga(QStringLiteral("STRATISTRUTTUREH"), {{"IDUNICOSTRUTTURA", 12}, {"ORDINE", 1}});
    Riga(QStringLiteral("STRATISTRUTTUREH"), {{"IDUNICOSTRUTTURA", 12}, {"ORDINE", 2}});
    const QString infissi = QStringLiteral("INFISSI");
    // Each window has only some of the codes, so every flag is seen both true and false: W1 has a
    // box, W2 a sill and a thermal bridge.
    Riga(infissi, {{"CODICE", QStringLiteral("W1")}, {"CODICECASSONETTO", QStringLiteral("CAS.001")}});
    Riga(infissi, {{"CODICE", QStringLiteral("W2")}, {"CODICEMURETTO", QStringLiteral("MUR.1")}, {"CODICEPONTETERMICO", QStringLiteral("PT.1")}});
    AggiornaFinoA203d(QStringLiteral("1.04b"));

    // The first and the last layer are left out and the ones between count: of L1 to L4 only L2
    // and L3 are true. The codes checked next prove that the flags are listed in the order of the
    // layers.
    EXPECT_EQ(Valori(strati, QStringLiteral("CONSIDERAMS"), QStringLiteral("IDUNICOSTRUTTURA=10")),
              (QStringList{"False", "True", "True", "False"}));
    EXPECT_EQ(Valori(strati, QStringLiteral("CODICESTRATO"), QStringLiteral("IDUNICOSTRUTTURA=10")), (QStringList{"L1", "L2", "L3", "L4"}));
    EXPECT_EQ(Valori(strati, QStringLiteral("CONSIDERAMS"), QStringLiteral("IDUNICOSTRUTTURA=11")), QStringList{"False"});
    EXPECT_EQ(Valori(QStringLiteral("STRATISTRUTTUREH"), QStringLiteral("CONSIDERAMS")), (QStringList{"False", "False"}));
    // A flag is true where the window has the matching code and false, not null, where it has
    // none.
    EXPECT_EQ(Valori(infissi, QStringLiteral("CONSIDERACASSONETTO")), (QStringList{"True", "False"}));
    EXPECT_EQ(Valori(infissi, QStringLiteral("CONSIDERAMURETTO")), (QStringList{"False", "True"}));
    EXPECT_EQ(Valori(infissi, QStringLiteral("CONSIDERAPONTETERMICO")), (QStringList{"False", "True"}));
}

TEST_F(PassiPratica101Test, OneMissingLombardyFieldBringsEveryValue)
{
    RiportaAllaPrimaVersione(cartella, QStringLiteral("1.05"));
    // Values unlike the ones the step writes (1 and 0), so an overwrite can be told from a field
    // left alone.
    ScriviPrimaRiga(cartella, kDati, [](db::Table &t) {
        t.field(QStringLiteral("LOMBARDIA_CONTESTO")).setInteger(3);
        t.field(QStringLiteral("LOMBARDIA_N_APP_50")).setInteger(4);
    });
    std::vector<db::FieldDef> campi = database->fieldDefs(kDati);
    // Only this column is taken away; the list without it is handed to the restructure, and the
    // other Lombardy fields stay with their contents.
    std::erase_if(campi, [](const db::FieldDef &f) { return f.name == QLatin1String("LOMBARDIA_UBI_CALDAIA"); });
    database->restructure(kDati, campi);

    AggiornaPraticaVersione105(cartella);
    EXPECT_EQ(Valori(kDati, QStringLiteral("LOMBARDIA_UBI_CALDAIA")), QStringList{"0"});
    // The 3 and the 4 written above are lost although their fields were there: a single missing
    // field makes the step write the whole set.
    EXPECT_EQ(Valori(kDati, QStringLiteral("LOMBARDIA_CONTESTO")), QStringList{"1"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("LOMBARDIA_N_APP_50")), QStringList{"0"});
    EXPECT_EQ(Valori(kDati, QStringLiteral("LOMBARDIA_ANNO_INSTAL")), QStringList{"dopo il 1994"});

    // with every field there, nothing is written
    ScriviPrimaRiga(cartella, kDati, [](db::Table &t) { t.field(QStringLiteral("LOMBARDIA_CONTESTO")).setInteger(3); });
    // The previous run added the missing column, so now the step finds every field and the 3
    // survives.
    AggiornaPraticaVersione105(cartella);
    EXPECT_EQ(Valori(kDati, QStringLiteral("LOMBARDIA_CONTESTO")), QStringList{"3"});
}

} // namespace
