/*
 * Checks the texts that numeric and memo fields show on screen and offer for editing. The flag
 * passed to the text functions chooses between the two: true gives the display form, false the one
 * to edit. The fixture keeps a single row, so each test changes a value through Imposta and reads
 * the field again. The last test attaches the display text to a whole table instead of calling the
 * functions one by one.
 */
#include "common/field_display.h"
#include "number_format_guard.h"

#include "platform/db/database.h"

#include <gtest/gtest.h>

namespace {

class TestiCampoTest : public testing::Test {
protected:
    void SetUp() override
    {
        db = db::Database::memory();
        db->dropTableIfExists(QStringLiteral("QVNTESTI"));
        using db::FieldType;
        // The number after BCD is the count of declared decimals, 2 for VOLUME and 1 for
        // PRESSIONE; the display form pads to it.
        db->createTable(QStringLiteral("QVNTESTI"), {{QStringLiteral("VOLUME"), FieldType::BCD, 2, {}},
                                                     {QStringLiteral("PRESSIONE"), FieldType::BCD, 1, {}},
                                                     {QStringLiteral("TEMPERATURA"), FieldType::Float, 0, {}},
                                                     {QStringLiteral("NOTE"), FieldType::Memo, 0, {}}});
        t = std::make_unique<db::Table>(db, QStringLiteral("QVNTESTI"));
        t->open();
        t->appendRecord({1234.5, 0.0, 0.125, QStringLiteral("prima riga\nseconda riga")});
    }
    void TearDown() override
    {
        // The table object is released before its table is dropped.
        t.reset();
        db->dropTable(QStringLiteral("QVNTESTI"));
    }
    db::Field Campo(const char *nome) { return t->field(QLatin1String(nome)); }
    // An empty QVariant stores a null, which the number texts tell apart from 0.
    void Imposta(const char *nome, const QVariant &v)
    {
        t->edit();
        Campo(nome).setValue(v);
        t->post();
    }

    db::DatabasePtr db;
    std::unique_ptr<db::Table> t;
};

TEST_F(TestiCampoTest, NumberDisplayGroupsThousandsWithTheDeclaredDecimals)
{
    EXPECT_EQ(TestoNumeroCampo(Campo("VOLUME"), true), QStringLiteral("1.234,50"));
    // The edit form has neither thousands separators nor padding: 1234.5 is offered as 1234,5, not
    // as 1.234,50.
    EXPECT_EQ(TestoNumeroCampo(Campo("VOLUME"), false), QStringLiteral("1234,5"));
    EXPECT_EQ(TestoNumeroCampo(Campo("PRESSIONE"), true), QStringLiteral("0,0"));
    Imposta("VOLUME", QVariant());
    EXPECT_EQ(TestoNumeroCampo(Campo("VOLUME"), true), QString()) << "a null is not 0";
    Imposta("VOLUME", -1234567.891);
    // The sign stays outside the groups, and the third decimal does not show in a field with two.
    EXPECT_EQ(TestoNumeroCampo(Campo("VOLUME"), true), QStringLiteral("-1.234.567,89"));
}

TEST_F(TestiCampoTest, LimitDisplayHidesZero)
{
    EXPECT_EQ(TestoLimiteCampo(Campo("PRESSIONE"), true), QString());
    // The zero is hidden on display but still offered for editing.
    EXPECT_EQ(TestoLimiteCampo(Campo("PRESSIONE"), false), QStringLiteral("0"));
    EXPECT_EQ(TestoLimiteCampo(Campo("VOLUME"), true), QStringLiteral("1.234,50"));
}

TEST_F(TestiCampoTest, FreeDecimalsLoseTheirTrailingZeros)
{
    // A Float field declares no decimals, so the digits come from the value: 0.125 keeps three,
    // and 3.0 loses its separator too.
    EXPECT_EQ(TestoNumeroSenzaZeri(Campo("TEMPERATURA"), true), QStringLiteral("0,125"));
    Imposta("TEMPERATURA", 3.0);
    EXPECT_EQ(TestoNumeroSenzaZeri(Campo("TEMPERATURA"), true), QStringLiteral("3"));
    Imposta("TEMPERATURA", 12345.5);
    EXPECT_EQ(TestoNumeroSenzaZeri(Campo("TEMPERATURA"), true), QStringLiteral("12.345,5"));
    EXPECT_EQ(TestoNumeroSenzaZeri(Campo("TEMPERATURA"), false), QStringLiteral("12345,5"));
}

TEST_F(TestiCampoTest, EditTextFollowsTheProgramsSeparator)
{
    // The first character is the decimal separator, the second the one for thousands.
    FormatoNumeriTemporaneo cad(u'.', u',');
    EXPECT_EQ(TestoNumeroCampo(Campo("VOLUME"), false), QStringLiteral("1234.5"));
    EXPECT_EQ(TestoNumeroCampo(Campo("VOLUME"), true), QStringLiteral("1,234.50"));
}

TEST_F(TestiCampoTest, MemoShowsItsWholeText)
{
    EXPECT_EQ(MostraTestoMemo(Campo("NOTE"), true), QStringLiteral("prima riga\nseconda riga"));
}

TEST_F(TestiCampoTest, NumberDisplayGoesToBcdFieldsOnly)
{
    // The function picks the fields to leave out. Names are compared in upper case, so their
    // spelling in the table does not matter.
    ImpostaTestoNumeroCampi(*t, [](const db::FieldDef &f) { return f.name.toUpper().contains(QLatin1String("PRESSIONE")); });
    EXPECT_EQ(Campo("VOLUME").displayText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(Campo("PRESSIONE").displayText(), QStringLiteral("0")) << "left out: the default text";
    EXPECT_EQ(Campo("TEMPERATURA").displayText(), QStringLiteral("0,125"));

    t->close();  // attached before opening, too
    db::Table chiusa(db, QStringLiteral("QVNTESTI"));
    // Called while the table is still closed: the setting has to outlast open() and reach the
    // fields.
    ImpostaTestoNumeroCampi(chiusa);
    chiusa.open();
    EXPECT_EQ(chiusa.field(QStringLiteral("PRESSIONE")).displayText(), QStringLiteral("0,0"));
    // The same text from a field definition and a bare value, here VOLUME in the first row,
    // without going through a field.
    EXPECT_EQ(TestoNumeroValore(chiusa.fieldDefs()[0], chiusa.valueAt(0, 0)), QStringLiteral("1.234,50"));
}

} // namespace
