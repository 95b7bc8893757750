/*
 * Checks a product of correction coefficients, the pages and lists offered for each kind, and the
 * table row that holds the coefficients. The first two tests call plain functions with literal
 * values. The third one goes through the database: it opens a row by zone, by plant or from the
 * one-row table in MEMORY, then writes the product into that row. It works on the tables prepared
 * by the fixture base and reuses one table object, closing it before each new opening.
 */
#include "archives/generators/coefficienti_rfc.h"
#include "riga_generatore.h"

#include "platform/db/database.h"

namespace {

// Covers how the coefficients are filtered before they are multiplied: an empty one must act as 1,
// since a plain product would turn the whole result into 0.
TEST(CoefficientiRfc, ProductOfTheCoefficients)
{
    // Kind 1: fan "Media", pipes 20 m, indoor ducts 110 %, outdoor 90 %, the rest empty.
    EXPECT_NEAR(ProdottoCoefficientiRFC({0.99, 0.94, 1.02, 0.97, 0, 0}, false, 1), 0.99 * 0.94 * 1.02 * 0.97, 1e-12);
    // Six different values, none equal to 1, so that a factor wrongly left out or let in changes
    // the product.
    const std::array<double, 6> acqua{0.99, 0.986, 0.977, 1.047, 0.961, 0.991};
    double tutti = 1;
    for (double e : acqua)
        tutti *= e;
    EXPECT_NEAR(ProdottoCoefficientiRFC(acqua, false, 2), tutti, 1e-12);
    // With the flag set, kinds 2 and 4 lose the last three factors (1.047, 0.961 and 0.991) and
    // keep the product of the first three.
    EXPECT_NEAR(ProdottoCoefficientiRFC(acqua, true, 4), 0.99 * 0.986 * 0.977, 1e-12);
    EXPECT_NEAR(ProdottoCoefficientiRFC(acqua, true, 2), 0.99 * 0.986 * 0.977, 1e-12);
    // The valve counts only for kinds with water at the condenser; η6 and η7 of a kind that
    // does not show them still count.
    EXPECT_NEAR(ProdottoCoefficientiRFC(acqua, true, 1), tutti, 1e-12);
    // Zero and negative entries both count as 1, so the one positive value is the result.
    EXPECT_NEAR(ProdottoCoefficientiRFC({0, -1, 0, 0, 0.961, 0}, false, 1), 0.961, 1e-12);
}

TEST(CoefficientiRfc, PagesOfEachKind)
{
    EXPECT_EQ(UltimaPaginaRFC(1, false), 5);
    EXPECT_EQ(UltimaPaginaRFC(3, true), 5);
    EXPECT_EQ(UltimaPaginaRFC(2, false), 7);
    EXPECT_EQ(UltimaPaginaRFC(4, true), 4);
    EXPECT_EQ(UltimaPaginaRFC(0, true), 7);
    // The same page number shows a different list depending on the kind, so the two arguments have
    // to be read together.
    EXPECT_EQ(ListePaginaRFC(1, 2), QStringList{"cxDBImageComboBoxVelocVenti"});
    EXPECT_EQ(ListePaginaRFC(3, 2), QStringList{"cxDBImageComboBoxDeltaTacqua"});
    EXPECT_EQ(ListePaginaRFC(2, 5), QStringList{"cxDBImageComboBoxETA5Acqua"});
    EXPECT_EQ(ListePaginaRFC(4, 5), QStringList{"cxDBImageComboBoxETA5AcquaD4"});
    EXPECT_EQ(ListePaginaRFC(3, 5), QStringList{"cxDBImageComboBoxETA5Aria"});
    EXPECT_EQ(ListePaginaRFC(4, 4), QStringList{"cxDBImageComboBoxETA4Acqua"});
    EXPECT_TRUE(ListePaginaRFC(1, 6).isEmpty());
    EXPECT_EQ(ListePaginaRFC(4, 7), QStringList{"cxDBImageComboBoxETA7acqua"});
    EXPECT_EQ(ListePaginaRFC(0, 5).size(), 3);  // an unknown kind shows every list
    EXPECT_TRUE(ValvolaRFC(2) && ValvolaRFC(4));
    EXPECT_FALSE(ValvolaRFC(1) || ValvolaRFC(3));
    EXPECT_FALSE(TemperaturePaginaRFC(1).ingresso);
    EXPECT_EQ(TemperaturePaginaRFC(2).etichettaUscita, QStringLiteral("Temperatura a bulbo umido dell'aria interna: "));
    EXPECT_EQ(TitoloPaginaRFC(4, 5), QStringLiteral("       Coefficiente correttivo in unità a portata fissa per "
                                                    "delta T diversi dal riferimento"));
    // The lookup returns a pointer, so it is checked with a fatal assertion before it is
    // dereferenced.
    const ListaCoefficienteRFC *l = ListaCoefficienteRFCNome(QStringLiteral("cxDBImageComboBoxETA5AcquaD4"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->scelte.size(), 8u);
    EXPECT_DOUBLE_EQ(l->scelte[7].valore, 0.88);
}

class RigaRfcTest : public RigaGeneratore {};

TEST_F(RigaRfcTest, TheRowOfTheZoneOrOfThePlant)
{
    edificio.append();
    edificio.field("TIPO").setInteger(1);
    edificio.field("DESCRIZIONEBREVE").setString("Zona 1");
    edificio.post();
    // Read after the post, while the cursor is still on the new row; the locate below moves it to
    // the plant row, which must already be there.
    const int zona = int(edificio.field("IDUNICO").asInteger());
    ASSERT_TRUE(edificio.locate("TIPO", 10));
    const int impianto = int(edificio.field("IDUNICO").asInteger());

    db::Table riga;
    ASSERT_TRUE(ApriRigaCoefficientiRFC(riga, zona, dir.path(), {}, 0));
    EXPECT_EQ(riga.field("DESCRIZIONEBREVE").asString(), QStringLiteral("Zona 1"));
    riga.close();
    // A zone of -1 hands the choice of the row to the last argument.
    ASSERT_TRUE(ApriRigaCoefficientiRFC(riga, -1, dir.path(), {}, impianto));
    EXPECT_EQ(riga.field("TIPO").asInteger(), 10);
    riga.close();
    EXPECT_FALSE(ApriRigaCoefficientiRFC(riga, -1, dir.path(), {}, zona));  // the zone is no plant
    riga.close();
    EXPECT_FALSE(ApriRigaCoefficientiRFC(riga, 9999, dir.path(), {}, 0));
    riga.close();

    // The guided composition's one row in MEMORY.
    const auto memoria = db::Database::memory();
    // The MEMORY database is shared by name, so an existing table is removed first and the columns
    // are sure to be the ones listed here.
    memoria->dropTableIfExists(QStringLiteral("DATICOMPOSIZIONE"));
    memoria->createTable(QStringLiteral("DATICOMPOSIZIONE"),
                         {{QStringLiteral("RFC_ETAMM_ETA2"), db::FieldType::BCD, 3, {}},
                          {QStringLiteral("RFC_ETAMM_ETA3"), db::FieldType::BCD, 3, {}},
                          {QStringLiteral("RFC_ETAMM_ETA4"), db::FieldType::BCD, 3, {}},
                          {QStringLiteral("RFC_ETAMM_ETA5"), db::FieldType::BCD, 3, {}},
                          {QStringLiteral("RFC_ETAMM_ETA6"), db::FieldType::BCD, 3, {}},
                          {QStringLiteral("RFC_ETAMM_ETA7"), db::FieldType::BCD, 3, {}},
                          {QStringLiteral("RFC_ETAMM_ETA2TO7"), db::FieldType::BCD, 4, {}},
                          {QStringLiteral("RFC_VALVOLAPRESSOSTATICA"), db::FieldType::Boolean, 0, {}}});
    ASSERT_FALSE(ApriRigaCoefficientiRFC(riga, -1, QStringLiteral("MEMORY"), {}, 2));  // no row yet
    // No opening is needed here: the call above returned false for want of a row, yet it left the
    // table open.
    riga.append();
    riga.field("RFC_ETAMM_ETA2").setDouble(0.98);
    riga.field("RFC_ETAMM_ETA6").setDouble(0.934);
    riga.post();
    riga.close();
    ASSERT_TRUE(ApriRigaCoefficientiRFC(riga, -1, QStringLiteral("MEMORY"), {}, 2));
    ScriviProdottoCoefficientiRFC(riga, 1);
    // 0.98 × 0.934 is 0.91532, and the column keeps four decimals (0.9153), hence a tolerance of
    // half the last digit. The four coefficients left unset do not pull the product to 0.
    EXPECT_NEAR(riga.field("RFC_ETAMM_ETA2TO7").asDouble(), 0.98 * 0.934, 0.00005);
    EXPECT_FALSE(riga.editing());
    riga.close();
    memoria->dropTableIfExists(QStringLiteral("DATICOMPOSIZIONE"));
}

} // namespace
