// The values that a thermal bridge's formula variables take from a component, and the kinds
// of improvement measures.

#include "../shell_fixture.h"

#include "platform/db/database.h"
#include "shell/dialogs/parametri_ponte_termico.h"
#include "shell/project_window/pages/tipi_intervento.h"

#include <QComboBox>
#include <QTreeWidget>

namespace {

// Checks two separate helpers used by dialogs. The fixture builds a small project folder with
// walls, an empty layer table and windows, and the first test hands ValoreVariabilePonteTermico
// only that folder's path, a table letter, a code and a button kind. The second suite needs no
// database: it fills a tree and a combo box with the improvement measures and reads back order,
// ticks, numbers and image indexes.
class PontiTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        cartella = dir.filePath(QStringLiteral("pratica"));
        QDir().mkpath(cartella);
        auto db = db::Database::openFolder(cartella, db::Database::Mode::Create);
        db->createTable(QStringLiteral("STRUTTUREV"), {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0},
                                                       {QStringLiteral("TIPO"), db::FieldType::Integer, 0},
                                                       {QStringLiteral("CODICE"), db::FieldType::String, 15},
                                                       {QStringLiteral("SPESSORE"), db::FieldType::Integer, 0},
                                                       {QStringLiteral("TRASMITTANZA"), db::FieldType::BCD, 3}});
        // This table stays empty on purpose: the case of kind 2 on STR.001 relies on finding no
        // layer and then expects the transmittance, 0.45.
        db->createTable(QStringLiteral("STRATISTRUTTUREV"), {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0},
                                                             {QStringLiteral("IDUNICOSTRUTTURA"), db::FieldType::Integer, 0}});
        db->createTable(QStringLiteral("INFISSI"), {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0},
                                                    {QStringLiteral("CODICE"), db::FieldType::String, 15},
                                                    {QStringLiteral("TIPOCALCOLOTELAIO"), db::FieldType::Integer, 0},
                                                    {QStringLiteral("CONDUTTIVITATERMICA"), db::FieldType::BCD, 3},
                                                    {QStringLiteral("COEFTRASMITTANZATELAIO"), db::FieldType::BCD, 3}});
        db::Table s(db, QStringLiteral("STRUTTUREV"));
        s.open();
        // Values follow the order of the fields in createTable, and the null QVariant leaves
        // IDUNICO to the AutoInc field. The thickness 300 is expected back as 0.3, so the stored
        // number is divided by 1000; STR.002 covers a thickness of zero.
        s.appendRecord({QVariant(), 1, QStringLiteral("STR.001"), 300, 0.45});
        s.appendRecord({QVariant(), 1, QStringLiteral("STR.002"), 0, 0.8});
        db::Table i(db, QStringLiteral("INFISSI"));
        i.open();
        // The two windows differ only in code and TIPOCALCOLOTELAIO, so kind 1 shows what that
        // field decides: with 3 the value is the conductivity 0.16, with 1 it is the frame
        // transmittance 2.2.
        i.appendRecord({QVariant(), QStringLiteral("INF.001"), 3, 0.16, 2.2});
        i.appendRecord({QVariant(), QStringLiteral("INF.002"), 1, 0.16, 2.2});
    }
    QString cartella;
};

TEST_F(PontiTest, EachButtonKindTakesItsValueFromTheComponent)
{
    const struct {
        char tabella;
        const char *codice;
        int tipo;
        std::optional<double> valore;
    } casi[] = {
        {'3', "STR.001", 1, 0.45}, {'3', "STR.001", 3, 0.3},  {'3', "STR.002", 3, 0.0},
        {'3', "STR.001", 2, 0.45},  // no layer counted: the transmittance
        {'5', "INF.001", 1, 0.16}, {'5', "INF.002", 1, 2.2}, {'5', "INF.001", 2, 0.0}, {'5', "INF.001", 3, 0.0},
        {'3', "STR.999", 1, std::nullopt},  // a code that is not there changes nothing
    };
    for (const auto &c : casi) {
        const auto v = ValoreVariabilePonteTermico(cartella, QLatin1Char(c.tabella), QLatin1String(c.codice), c.tipo);
        // Presence is compared first, because the value is dereferenced below. For STR.999 both
        // sides are empty and no number is compared.
        ASSERT_EQ(v.has_value(), c.valore.has_value()) << c.codice << " " << c.tipo;
        if (v)
            EXPECT_NEAR(*v, *c.valore, 1e-9) << c.codice << " " << c.tipo;
    }
}

TEST(TipiIntervento, TheSelectionTicksItsKindsAndThePlantComesFirst)
{
    QTreeWidget albero;
    // Of the four entries only 1 and 13 may tick something; the number 99 and the text x have to
    // be passed over without disturbing the others.
    RiempiAlberoInterventi(albero, QStringLiteral("1;13;99;x"));
    ASSERT_EQ(albero.topLevelItemCount(), 2);
    EXPECT_EQ(albero.topLevelItem(0)->text(0), QStringLiteral("Impianto"));
    EXPECT_EQ(albero.topLevelItem(0)->childCount(), 9);
    EXPECT_EQ(albero.topLevelItem(1)->text(0), QStringLiteral("Edificio"));
    EXPECT_EQ(albero.topLevelItem(1)->childCount(), 6);
    QStringList spuntati;
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < albero.topLevelItem(r)->childCount(); ++i)
            if (albero.topLevelItem(r)->child(i)->checkState(0) == Qt::Checked)
                spuntati << albero.topLevelItem(r)->child(i)->text(1);
    // The ticks are collected in tree order, not in the order of the selection string: 13 sits
    // under the plant, the first branch, so it comes before 1.
    EXPECT_EQ(spuntati, (QStringList{"13", "1"}));
    EXPECT_TRUE(albero.topLevelItem(0)->isExpanded());

    // Filling the same tree again with an empty selection must drop the old ticks. If the new
    // branches were only added after the old ones, the loop would still meet 13 and 1 ticked and
    // fail.
    RiempiAlberoInterventi(albero, QString());
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < albero.topLevelItem(r)->childCount(); ++i)
            EXPECT_EQ(albero.topLevelItem(r)->child(i)->checkState(0), Qt::Unchecked);

    QComboBox scelta;
    RiempiSceltaInterventi(scelta);
    // Fifteen entries match the 9 and 6 children of the tree.
    ASSERT_EQ(scelta.count(), 15);
    EXPECT_EQ(scelta.itemData(12).toInt(), 13);
    EXPECT_EQ(scelta.itemText(12), QStringLiteral("Installazione impianto fotovoltaico"));
    // Image indexes are not a plain shift of the kind: 6 gives 5 but 13 gives 13. The values 0 and
    // 16 have no image and give -1.
    EXPECT_EQ(IndiceImmagineIntervento(6), 5);
    EXPECT_EQ(IndiceImmagineIntervento(13), 13);
    EXPECT_EQ(IndiceImmagineIntervento(0), -1);
    EXPECT_EQ(IndiceImmagineIntervento(16), -1);
}

} // namespace
