// The check of typed numbers: a table of field kinds and inputs, and the captions and units
// read from the labels of the forms.

#include "platform/ui/number_input.h"

#include <gtest/gtest.h>

namespace {

using db::FieldType;

// Passes a table of inputs through typedValue, which gives three kinds of answer: no value and a
// message when the text is refused, a null value when the field was emptied, or the converted
// value.
TEST(NumberInputTest, TypedTextsByFieldKind)
{
    const db::FieldDef bcd{QStringLiteral("ALTEZZAMEDIA"), FieldType::BCD, 2, {}};
    const db::FieldDef reale{QStringLiteral("VALORE"), FieldType::Float, 0, {}};
    const db::FieldDef intero{QStringLiteral("TILT"), FieldType::Integer, 0, {}};
    const db::FieldDef testo{QStringLiteral("DESCRIZIONE"), FieldType::String, 40, {}};
    ui::NumberRule libero{QStringLiteral("Altezza media"), false};
    ui::NumberRule positivo{QStringLiteral("Superficie utile netta"), true};
    // The third value is the scale that the typed number is divided by: "97" is stored as 0.97.
    ui::NumberRule percento{QStringLiteral("Rendimento di generazione"), true, 100};
    // Stricter than the rule called positivo, which refuses negative numbers but takes "0". With
    // the member positive set, "0" is refused as well, with a message of its own, while an emptied
    // field still passes as null.
    ui::NumberRule fisico{QStringLiteral("Trasmittanza")};
    fisico.positive = true;
    const QString nonValido = QStringLiteral("Valore non valido per \"%1\"");
    const QString negativo = QStringLiteral("Il valore di \"%1\" non può essere negativo");
    const struct {
        const db::FieldDef *campo;
        const ui::NumberRule *regola;
        const char *scritto;
        QVariant atteso;    // invalid: refused
        QString messaggio;  // of a refusal
    } casi[] = {
        {&bcd, &libero, "2,70", 2.7, {}},
        {&bcd, &libero, " 2.7 ", 2.7, {}},
        {&bcd, &libero, "1.234,5", 1234.5, {}},        // grouped as the field shows it
        {&bcd, &libero, "", QVariant(QMetaType(QMetaType::UnknownType)), {}},  // emptied: null
        {&bcd, &libero, "abc", {}, nonValido.arg(QStringLiteral("Altezza media"))},
        {&bcd, &libero, "2,7 m", {}, nonValido.arg(QStringLiteral("Altezza media"))},
        {&bcd, &libero, "-3", -3.0, {}},
        {&bcd, &positivo, "-50", {}, negativo.arg(QStringLiteral("Superficie utile netta"))},
        {&bcd, &positivo, "0", 0.0, {}},
        {&reale, &percento, "97", 0.97, {}},
        {&reale, &percento, "-1", {}, negativo.arg(QStringLiteral("Rendimento di generazione"))},
        {&intero, &libero, "30", qlonglong(30), {}},
        {&intero, &libero, "1,5", {}, nonValido.arg(QStringLiteral("Altezza media"))},
        {&testo, &positivo, "-abc", QStringLiteral("-abc"), {}},  // a text field takes any text
        {&bcd, &fisico, "0,25", 0.25, {}},
        {&bcd, &fisico, "0", {}, QStringLiteral("Il valore di \"Trasmittanza\" deve essere maggiore di zero")},
        {&bcd, &fisico, "-0,5", {}, QStringLiteral("Il valore di \"Trasmittanza\" deve essere maggiore di zero")},
        {&bcd, &fisico, "", QVariant(QMetaType(QMetaType::UnknownType)), {}},
    };
    for (const auto &c : casi) {
        QString messaggio;
        const std::optional<QVariant> v = ui::typedValue(*c.campo, QString::fromUtf8(c.scritto), *c.regola, messaggio);
        // The message decides whether a row expects a refusal. The expected value cannot, because
        // it is an invalid QVariant both for refused rows and for emptied ones.
        if (!c.messaggio.isEmpty()) {
            EXPECT_FALSE(v.has_value()) << c.scritto;
            EXPECT_EQ(messaggio, c.messaggio) << c.scritto;
            continue;
        }
        // Must be an ASSERT: the lines below read through the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(v.has_value()) << c.scritto << " " << messaggio.toStdString();
        if (!c.atteso.isValid()) {
            EXPECT_TRUE(v->isNull()) << c.scritto;
        } else if (c.atteso.typeId() == QMetaType::Double) {
            // Parsing and dividing by the scale can leave a rounding error in a double, so 0.97 is
            // compared within 1e-12. Integers and texts are compared exactly below.
            EXPECT_NEAR(v->toDouble(), c.atteso.toDouble(), 1e-12) << c.scritto;
        } else {
            EXPECT_EQ(*v, c.atteso) << c.scritto;
        }
    }
    // Without a caption the message names the field.
    QString messaggio;
    // An empty rule has no caption, so the message has to fall back on the field name.
    EXPECT_FALSE(ui::typedValue(bcd, QStringLiteral("x"), {}, messaggio));
    EXPECT_EQ(messaggio, nonValido.arg(QStringLiteral("ALTEZZAMEDIA")));
}

TEST(NumberInputTest, ScaledTextsAndTheCaptionsAndUnitsOfLabels)
{
    const db::FieldDef frazione{QStringLiteral("ETAGN"), FieldType::BCD, 4, {}};
    ui::NumberRule percento;
    percento.scale = 100;
    // The reverse of typing: the stored fraction is multiplied by the scale, so 0.97 becomes 97,00
    // and 12.5 becomes 1.250,00. The last argument, when true, leaves out the thousands separator,
    // giving 1250,00.
    EXPECT_EQ(ui::scaledText(frazione, 0.97, percento, false), QStringLiteral("97,00"));
    EXPECT_EQ(ui::scaledText(frazione, 12.5, percento, false), QStringLiteral("1.250,00"));
    EXPECT_EQ(ui::scaledText(frazione, 12.5, percento, true), QStringLiteral("1250,00"));
    // A null value shows as empty text and not as 0,00, so it stays distinct from a stored zero.
    EXPECT_TRUE(ui::scaledText(frazione, QVariant(), percento, false).isEmpty());

    // The unit is the text in the square brackets at the end. In "Rendimento utile al 30% [%]:"
    // the first percent sign stays in the caption and only the bracketed one is the unit. The
    // leading space and the final colon belong to neither, and a label without brackets has an
    // empty unit.
    const struct {
        const char *etichetta, *didascalia, *unita;
    } etichette[] = {
        {" Altezza media:", "Altezza media", ""},
        {" Portata di immissione [m³/h]:", "Portata di immissione", "m³/h"},
        {" Rendimento utile al 30% [%]:", "Rendimento utile al 30%", "%"},
        {"Dimensione", "Dimensione", ""},
        {"U [W/m²K]", "U", "W/m²K"},
    };
    for (const auto &e : etichette) {
        EXPECT_EQ(ui::captionWithoutUnit(QString::fromUtf8(e.etichetta)), QString::fromUtf8(e.didascalia));
        EXPECT_EQ(ui::unitOfLabel(QString::fromUtf8(e.etichetta)), QString::fromUtf8(e.unita));
    }
}

} // namespace
