// The specific heats completed from the update table of the archive root and the densities of
// blocks and layers from their surface mass, in a project work folder: an item keeps a specific
// heat it has while every layer of a listed code takes the update's; a thickness of 0 and a
// layer of a plain material keep their density; without the update table nothing is completed.

#include "../prime_versioni.h"

#include "upgrades/chain/completa_materiali.h"
#include "upgrades/document_steps/passi_pratica_201.h"

namespace {

// Checks CompletaCaloreSpecifico, called directly and through the "2.01d" step, on a project work
// folder filled by hand. Each test writes its rows first, runs the step once and reads the fields
// back as text. The update table lies in the archive root and the items and layers in the work
// folder, so the step has to bring two databases together. The starting values are chosen so that
// a wrong recalculation would give a different number.
class CaloreSpecificoTest : public PrimeVersioni {
protected:
    // Creates the update table only when a test asks for it; the test without the table relies on
    // not calling this.
    void CreaAggiornamento(std::initializer_list<std::pair<const char *, double>> righe)
    {
        const db::DatabasePtr radiceDb = db::Database::openFolder(radice(), db::Database::Mode::Create);
        radiceDb->createTable(kTabellaCaloreSpecifico,
                              {db::fString(QStringLiteral("CODICE"), 15), db::fField(QStringLiteral("CALORESPECIFICO"), db::FieldType::BCD, 2)});
        for (const auto &[codice, calore] : righe)
            AggiungiRigaProva(radiceDb, kTabellaCaloreSpecifico, {{"CODICE", QLatin1String(codice)}, {"CALORESPECIFICO", calore}});
    }

    // An item of the project's archive of that table, with the fields given.
    void Voce(const char *tabella, ValoriProva valori) { Riga(QLatin1String(tabella), valori); }

    // Returns one text for each matching row, with "<null>" for a field without a value, so a
    // comparison with a single text also checks that just one row matched. The code field is a
    // parameter because layers keep their code in CODICESTRATO.
    QStringList Campo(const char *tabella, const char *campo, const char *codice, const char *campoCodice = "CODICE")
    {
        return Valori(QLatin1String(tabella), QLatin1String(campo), QStringLiteral("%1='%2'").arg(QLatin1String(campoCodice), QLatin1String(codice)));
    }
};

TEST_F(CaloreSpecificoTest, ItemsKeepTheirSpecificHeatLayersTakeTheUpdatesAndDensitiesFollowTheMass)
{
    CreaAggiornamento({{"MAT.T01", 1000}, {"MAT.T02", 880}, {"MUR.T03", 840}, {"SOL.T04", 920}, {"MUR.T05", 700}});
    // A specific heat of 0 counts as missing and becomes 1000, while the 500 of the next item
    // stays although the update says 880.
    Voce("MATERIALI", {{"TIPO", 1}, {"CODICE", QStringLiteral("MAT.T01")}, {"CALORESPECIFICO", 0}, {"MASSAVOLUMICA", 1800}});
    Voce("MATERIALI", {{"TIPO", 1}, {"CODICE", QStringLiteral("MAT.T02")}, {"CALORESPECIFICO", 500}});
    // The density of 1 is a value that the calculation must replace: 300 over 0.25 m gives 1200.
    Voce("MURATURE", {{"TIPO", 1}, {"CODICE", QStringLiteral("MUR.T03")}, {"SPESSORE", 250}, {"MASSASUPERFICIALE", 300}, {"MASSAVOLUMICA", 1}});
    // A thickness of 0 cannot be divided by, so the 1100 must survive, while the missing specific
    // heat is still filled with 920.
    Voce("SOLAI", {{"TIPO", 1}, {"CODICE", QStringLiteral("SOL.T04")}, {"SPESSORE", 0}, {"MASSASUPERFICIALE", 300}, {"MASSAVOLUMICA", 1100}});
    // a code of another table's prefix is not looked for in this one
    Voce("SOLAI", {{"TIPO", 1}, {"CODICE", QStringLiteral("MUR.T05")}, {"SPESSORE", 200}, {"MASSASUPERFICIALE", 200}});
    const QString strati = QStringLiteral("STRATISTRUTTUREV");
    // The layer's 123 gives way to 880, unlike an item's value. Its mass over its thickness would
    // be 50 / 0.1 = 500, so the 510 shows that the density of a plain material is not
    // recalculated.
    Riga(strati, {{"IDUNICOSTRUTTURA", 1}, {"ORDINE", 1}, {"CODICESTRATO", QStringLiteral("MAT.T02")}, {"CALORESPECIFICO", 123},
                  {"SPESSORE", 100}, {"MASSASUPERFICIALE", 50}, {"MASSAVOLUMICA", 510}});
    // No density is given here; it must come out as 180 / 0.2 = 900.
    Riga(strati, {{"IDUNICOSTRUTTURA", 1}, {"ORDINE", 2}, {"CODICESTRATO", QStringLiteral("MUR.T03")}, {"CALORESPECIFICO", 0},
                  {"SPESSORE", 200}, {"MASSASUPERFICIALE", 180}});
    // SOL.X is not in the update table, so its 77 must stay, and the thickness of 0 keeps the 640.
    Riga(QStringLiteral("STRATISTRUTTUREH"), {{"IDUNICOSTRUTTURA", 2}, {"ORDINE", 1}, {"CODICESTRATO", QStringLiteral("SOL.X")},
                                             {"CALORESPECIFICO", 77}, {"SPESSORE", 0}, {"MASSASUPERFICIALE", 180}, {"MASSAVOLUMICA", 640}});
    CompletaCaloreSpecifico(cartella);

    EXPECT_EQ(Campo("MATERIALI", "CALORESPECIFICO", "MAT.T01"), QStringList{"1000"});
    EXPECT_EQ(Campo("MATERIALI", "MASSAVOLUMICA", "MAT.T01"), QStringList{"1800"});
    EXPECT_EQ(Campo("MATERIALI", "CALORESPECIFICO", "MAT.T02"), QStringList{"500"});
    EXPECT_EQ(Campo("MURATURE", "CALORESPECIFICO", "MUR.T03"), QStringList{"840"});
    EXPECT_EQ(Campo("MURATURE", "MASSAVOLUMICA", "MUR.T03"), QStringList{"1200"});  // 300 kg/m² over 0.25 m
    EXPECT_EQ(Campo("SOLAI", "CALORESPECIFICO", "SOL.T04"), QStringList{"920"});
    EXPECT_EQ(Campo("SOLAI", "MASSAVOLUMICA", "SOL.T04"), QStringList{"1100"});
    // The two results are independent: no specific heat is found for this code in SOLAI, yet its
    // density is still calculated as 200 / 0.2 = 1000.
    EXPECT_EQ(Campo("SOLAI", "CALORESPECIFICO", "MUR.T05"), QStringList{"<null>"});
    EXPECT_EQ(Campo("SOLAI", "MASSAVOLUMICA", "MUR.T05"), QStringList{"1000"});
    const char *strato = "CODICESTRATO";
    EXPECT_EQ(Campo("STRATISTRUTTUREV", "CALORESPECIFICO", "MAT.T02", strato), QStringList{"880"});
    EXPECT_EQ(Campo("STRATISTRUTTUREV", "MASSAVOLUMICA", "MAT.T02", strato), QStringList{"510"});
    EXPECT_EQ(Campo("STRATISTRUTTUREV", "CALORESPECIFICO", "MUR.T03", strato), QStringList{"840"});
    EXPECT_EQ(Campo("STRATISTRUTTUREV", "MASSAVOLUMICA", "MUR.T03", strato), QStringList{"900"});
    EXPECT_EQ(Campo("STRATISTRUTTUREH", "CALORESPECIFICO", "SOL.X", strato), QStringList{"77"});
    EXPECT_EQ(Campo("STRATISTRUTTUREH", "MASSAVOLUMICA", "SOL.X", strato), QStringList{"640"});
}

TEST_F(CaloreSpecificoTest, WithoutTheUpdateTableTheStepAddsItsFieldsAndCompletesNothing)
{
    // The same block as in the test above, where its density becomes 1200; here it has to stay 1.
    Voce("MURATURE", {{"TIPO", 1}, {"CODICE", QStringLiteral("MUR.T03")}, {"SPESSORE", 250}, {"MASSASUPERFICIALE", 300}, {"MASSAVOLUMICA", 1}});
    // Comes after the row is written, as it takes the tables back to a layout without
    // CALORESPECIFICO.
    RiportaAllaPrimaVersione(cartella, QStringLiteral("2.01c"));
    // Without this check the fields found afterwards could have been there all along, not added by
    // the step.
    ASSERT_FALSE(HaCampo(cartella, QStringLiteral("MURATURE"), QStringLiteral("CALORESPECIFICO")));
    AggiornaPraticaVersione201d(cartella);
    // All five tables must gain the field even though there is nothing to fill it with.
    for (const char *tabella : {"MATERIALI", "MURATURE", "SOLAI", "STRATISTRUTTUREV", "STRATISTRUTTUREH"})
        EXPECT_TRUE(HaCampo(cartella, QLatin1String(tabella), QStringLiteral("CALORESPECIFICO"))) << tabella;
    // The density could be worked out from the row alone, but without the update table the step
    // leaves it untouched too.
    EXPECT_EQ(Campo("MURATURE", "MASSAVOLUMICA", "MUR.T03"), QStringList{"1"});
}

} // namespace
