/*
 * Checks the small helpers for numbers, texts and variant lists. They are plain functions without
 * shared state, so the tests do not depend on one another, and most are tables of input and
 * expected result. They pin down the edges callers rely on: how halves are rounded, what comes
 * back when an operation or a conversion fails, and whether positions count from 0 or from 1. Text
 * fields and positions count from 1, list indexes from 0.
 */
#include "cad/base/liste_varianti.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"

#include <gtest/gtest.h>

namespace {

TEST(Arrotondamenti, HalvesAwayFromZeroWithGuardDecimals)
{
    struct Caso {
        int decimali;
        double valore, atteso;
    };
    // A value just under a half counts as the half: with 3 decimals 2.0004999999 is first rounded
    // at finer decimals to 2.0005 and then goes up to 2.001, while 2.00049 is far enough below to
    // give 2.0. This also absorbs values such as 1.235, which have no exact binary form.
    for (const Caso &c : {Caso{2, 1.235, 1.24}, Caso{2, -1.235, -1.24}, Caso{2, 1.2349, 1.23}, Caso{0, 2.5, 3},
                          Caso{0, -2.5, -3}, Caso{5, 0.000004, 0}, Caso{5, 0.000005, 0.00001}, Caso{5, 0.00004, 0.00004},
                          Caso{5, -0.0000049, 0},
                          Caso{3, 2.0004999999, 2.001}, Caso{3, 2.00049, 2.0}})
        EXPECT_DOUBLE_EQ(cad::ArrotondaADecimali(c.decimali, c.valore), c.atteso) << c.valore;
}

TEST(Arrotondamenti, VariantHalvesToEven)
{
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, where ArrotondaADecimali takes 2.5
    // to 3. The two are not interchangeable.
    EXPECT_DOUBLE_EQ(cad::ArrotondaVariante(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(cad::ArrotondaVariante(3.5, 0), 4);
    EXPECT_DOUBLE_EQ(cad::ArrotondaVariante(1.5707963267948966, 8), 1.57079633);
    // Scaling by 10^20 would exceed the range of a double, so the value comes back as it was.
    EXPECT_DOUBLE_EQ(cad::ArrotondaVariante(1e300, 20), 1e300);  // overflow: unchanged
}

TEST(OperazioniSicure, FallbackOnSmallOrFailingOperands)
{
    // The third argument is the result to use when the division cannot be trusted. A divisor as
    // small as 1e-11 counts as zero unless the last argument is true; a true zero gives the
    // fallback in both cases.
    EXPECT_DOUBLE_EQ(cad::DividiSicuro(1, 0, 7), 7);
    EXPECT_DOUBLE_EQ(cad::DividiSicuro(1, 0, 7, true), 7);  // the division fails all the same
    EXPECT_DOUBLE_EQ(cad::DividiSicuro(1, 1e-11, 7), 7);
    EXPECT_DOUBLE_EQ(cad::DividiSicuro(1, 1e-11, 7, true), 1e11);
    EXPECT_DOUBLE_EQ(cad::DividiSicuro(6, 3, 7), 2);
    // One small factor is accepted; the fallback comes when both are small, and true as last
    // argument lifts that check.
    EXPECT_DOUBLE_EQ(cad::MoltiplicaSicuro(1e-12, 5, 7), 5e-12);
    EXPECT_DOUBLE_EQ(cad::MoltiplicaSicuro(1e-12, 1e-12, 7), 7);
    EXPECT_DOUBLE_EQ(cad::MoltiplicaSicuro(1e-12, 1e-12, 7, true), 1e-24);
    // The product would be 1e600, beyond a double, so the fallback is used.
    EXPECT_DOUBLE_EQ(cad::MoltiplicaSicuro(1e300, 1e300, 7), 7);
}

TEST(MinimoMassimo, FirstOfEqualValues)
{
    EXPECT_DOUBLE_EQ(cad::MinimoVarianti({3, 1, 1}), 1);
    EXPECT_DOUBLE_EQ(cad::MassimoVarianti({2, 5, 5}), 5);
    // An empty list gives 0, which a caller cannot tell from a real minimum of 0.
    EXPECT_DOUBLE_EQ(cad::MinimoVarianti({}), 0);
}

TEST(Conversioni, NumbersWithPointAsDecimalSeparator)
{
    struct Caso {
        const char *testo;
        bool valido;
        double valore;
    };
    // Outer blanks, a bare leading or trailing point and exponents are accepted; a comma,
    // hexadecimal, "inf" and values out of range are not.
    for (const Caso &c : {Caso{" 12.5 ", true, 12.5}, Caso{"-.5", true, -0.5}, Caso{"+3", true, 3},
                          Caso{"1e3", true, 1000}, Caso{"5.", true, 5}, Caso{"1,5", false, 0}, Caso{"", false, 0},
                          Caso{"abc", false, 0}, Caso{"inf", false, 0}, Caso{"1e999", false, 0},
                          Caso{"1.2.3", false, 0}, Caso{"0x10", false, 0}}) {
        EXPECT_EQ(cad::EValoreNumerico(QLatin1String(c.testo)), c.valido) << c.testo;
        // Text that is not valid converts to 0, the same as "0"; EValoreNumerico is what tells
        // them apart.
        EXPECT_DOUBLE_EQ(cad::StringaAReale(QLatin1String(c.testo)), c.valore) << c.testo;
    }
}

TEST(Conversioni, Integers)
{
    struct Caso {
        const char *testo;
        bool valido;
        int valore;
    };
    // Hexadecimal is written with 0x or $ and fills 32 bits, so 0xFFFFFFFF is -1. Decimals must
    // fit the signed range: 2147483648 is refused while -2147483648 is its lowest value. "0x"
    // without digits is not a number.
    for (const Caso &c : {Caso{" 42 ", true, 42}, Caso{"-7", true, -7}, Caso{"0x1F", true, 31}, Caso{"$10", true, 16},
                          Caso{"0xFFFFFFFF", true, -1}, Caso{"2147483648", false, 0}, Caso{"-2147483648", true, INT32_MIN},
                          Caso{"1.5", false, 0}, Caso{"", false, 0}, Caso{"0x", false, 0}, Caso{"12a", false, 0}}) {
        EXPECT_EQ(cad::EValoreIntero(QLatin1String(c.testo)), c.valido) << c.testo;
        EXPECT_EQ(cad::StringaAIntero(QLatin1String(c.testo)), c.valore) << c.testo;
    }
}

TEST(Testi, FieldsFillsAndCases)
{
    const QString tre = QStringLiteral("uno,due,tre");
    EXPECT_EQ(cad::EstraiCampoSeparato(tre, 2), QStringLiteral("due"));
    // A field past the last one is empty, not an error.
    EXPECT_EQ(cad::EstraiCampoSeparato(tre, 4), QString());
    EXPECT_EQ(cad::EstraiCampoSeparato(tre, 1, QString()), QStringLiteral("uno"));
    EXPECT_EQ(cad::EstraiCampoSeparato(QStringLiteral("a - b - c"), 1, QStringLiteral(" - ")), QStringLiteral("a"));
    // Text without the separator is a single field, number 1.
    EXPECT_EQ(cad::EstraiCampoSeparato(QStringLiteral("senza"), 1), QStringLiteral("senza"));
    // The empty text before the first sign is field 1, "C" is 2, so "Titolo" is 3.
    EXPECT_EQ(cad::EstraiCampoDelimitato(QStringLiteral("§C§Titolo§x"), QStringLiteral("§"), 3), QStringLiteral("Titolo"));
    EXPECT_EQ(cad::EstraiCampoDelimitato(QStringLiteral("a<>b"), QStringLiteral("<>"), 3), QString());

    EXPECT_EQ(cad::RiempiSinistra(QStringLiteral("7"), 3, QLatin1Char('0')), QStringLiteral("007"));
    // The width is exact, not a minimum: longer text is cut and its left part kept, even when
    // filling on the left.
    EXPECT_EQ(cad::RiempiSinistra(QStringLiteral("12345"), 3, QLatin1Char('0')), QStringLiteral("123"));
    EXPECT_EQ(cad::RiempiDestra(QStringLiteral("ab"), 4, QLatin1Char('.')), QStringLiteral("ab.."));
    EXPECT_EQ(cad::RipetiTesto(QStringLiteral("ab"), 3), QStringLiteral("ababab"));

    // The rest of each word is put in small letters, and outer blanks go.
    EXPECT_EQ(cad::InizialiMaiuscole(QStringLiteral("  PIANO terra  ")), QStringLiteral("Piano Terra"));
    EXPECT_EQ(cad::Maiuscolo(QStringLiteral("città")), QStringLiteral("CITTà"));  // ASCII letters only
    EXPECT_EQ(cad::TogliSpazi(QStringLiteral("\t a b \r\n")), QStringLiteral("a b"));
    // Outer blanks are dropped first, then each character not allowed becomes "_". Letters, "$",
    // "-" and "_" stay, "è" does not. A name of blanks alone gives "_", so the result is not
    // empty.
    EXPECT_EQ(cad::NormalizzaNome(QStringLiteral("  piano terra/nord  ")), QStringLiteral("piano_terra_nord"));
    EXPECT_EQ(cad::NormalizzaNome(QStringLiteral("  ")), QStringLiteral("_"));
    EXPECT_EQ(cad::NormalizzaNome(QStringLiteral("A$-_è")), QStringLiteral("A$-__"));

    // Positions count from 1, which leaves 0 free for "not found": "ca" starts at the third
    // character.
    EXPECT_EQ(cad::Posizione(QStringLiteral("abcabc"), QStringLiteral("ca")), 3);
    EXPECT_EQ(cad::Posizione(QStringLiteral("abc"), QStringLiteral("x")), 0);
    // From position 2 three characters, "bcd", give way to "XY"; the new text may have another
    // length.
    EXPECT_EQ(cad::SostituisciInPosizione(QStringLiteral("abcdef"), 2, 3, QStringLiteral("XY")), QStringLiteral("aXYef"));
    // The point is kept along with the digits: "v1.2b3" gives "1.23".
    EXPECT_EQ(cad::EstraiCifre(QStringLiteral("v1.2b3")), QStringLiteral("1.23"));
    // Only the first character is looked at.
    EXPECT_TRUE(cad::ECifra(QStringLiteral("3a")));
    EXPECT_FALSE(cad::ECifra(QString()));
    EXPECT_TRUE(cad::IniziaConLettera(QStringLiteral("z1")));
    EXPECT_FALSE(cad::IniziaConLettera(QStringLiteral("è")));
}

TEST(Testi, ReplaceOccurrences)
{
    const QString due = QStringLiteral("%N e %n");
    // The fourth argument is the most replacements to make and the fifth the occurrence to start
    // from; with 1 both signs change, with 2 the first is left alone.
    EXPECT_EQ(cad::SostituisciOccorrenze(due, QStringLiteral("%"), QStringLiteral("§"), 10, 1, true), QStringLiteral("§N e §n"));
    EXPECT_EQ(cad::SostituisciOccorrenze(due, QStringLiteral("%"), QStringLiteral("§"), 10, 2, true), QStringLiteral("%N e §n"));
    EXPECT_EQ(cad::SostituisciOccorrenze(QStringLiteral("aXa"), QStringLiteral("a"), QStringLiteral("aa"), 10, 1, true),
              QStringLiteral("aaXaa"));  // a replacement is never searched again
    // With case ignored "AB" matches "Ab", and the "x" is written as "X"; the limit of 1 leaves
    // the second "ab" as it is.
    EXPECT_EQ(cad::SostituisciOccorrenze(QStringLiteral("Ab ab"), QStringLiteral("AB"), QStringLiteral("x"), 1, 1, false),
              QStringLiteral("X ab"));
    EXPECT_EQ(cad::SostituisciOccorrenze(due, QString(), QStringLiteral("x"), 10, 1, true), due);
}

TEST(ListeVarianti, StartWithAnEmptyElement)
{
    QVariantList lista;
    EXPECT_EQ(cad::UltimoIndiceListaVarianti(lista), -1);
    // The new list already holds an invalid variant at index 0, so added values start at index 1.
    EXPECT_EQ(cad::CreaListaVarianti(lista), 1);
    // The 1 is not the index: the second addition gives 1 as well, though its value lands at index
    // 2.
    EXPECT_EQ(cad::AggiungiAListaVarianti(lista, 3.5), 1);
    EXPECT_EQ(cad::AggiungiAListaVarianti(lista, QStringLiteral("x")), 1);
    EXPECT_EQ(cad::UltimoIndiceListaVarianti(lista), 2);
    EXPECT_FALSE(lista[0].isValid());
    EXPECT_EQ(lista[1].toDouble(), 3.5);
    // Removing moves the later elements down: "x" goes from index 2 to 1, so indexes kept from
    // before are no longer good. An index out of range gives -1.
    EXPECT_EQ(cad::EliminaDaListaVarianti(lista, 1), 1);
    EXPECT_EQ(lista[1].toString(), QStringLiteral("x"));
    EXPECT_EQ(cad::EliminaDaListaVarianti(lista, 5), -1);
}

}  // namespace
