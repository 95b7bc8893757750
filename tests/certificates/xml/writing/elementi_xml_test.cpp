/*
 * Checks the helpers that write identifiers, monthly series and two-decimal numbers into XML
 * elements. Each test builds a small document in memory, has a helper fill an element of it, and
 * reads back the texts, in places also the child names. Testi and Nomi flatten lists of elements
 * so that one comparison covers content, count and order. The cut of long identifiers is repeated
 * under every locale of SottoOgniLocale, while the other tests run once under the current one.
 */
#include "certificates/xml/writing/elementi_xml.h"
#include "platform/xml/document.h"
#include "../sotto_ogni_locale.h"

#include <gtest/gtest.h>

namespace {

QStringList Testi(const QList<xml::Element> &elementi)
{
    QStringList t;
    for (const xml::Element &e : elementi)
        t << e.text();
    return t;
}

QStringList Nomi(const QList<xml::Element> &elementi)
{
    QStringList t;
    for (const xml::Element &e : elementi)
        t << e.name();
    return t;
}

} // namespace

TEST(ElementiXml, IdentificativoBreve)
{
    xml::Document d = xml::Document::create(QStringLiteral("r"));
    // 9 characters of prefix and dot plus 29 digits make 38, the longest identifier kept whole;
    // the longer cases are built from it.
    const QString di38 = QStringLiteral("EDIFICIO.12345678901234567890123456789");
    ASSERT_EQ(di38.size(), 38);
    struct Caso {
        QString testo, atteso;
    };
    // At the limit nothing changes; 39 and 44 characters both come back to the first 38; short and
    // empty texts pass as they are.
    const Caso casi[] = {
        {di38, di38},
        {di38 + u'9', di38},
        {di38 + QStringLiteral("999999"), di38},
        {QStringLiteral("INFISSI.57"), QStringLiteral("INFISSI.57")},
        {QString(), QString()},
    };
    SottoOgniLocale([&](const std::string &dove) {
        for (const Caso &c : casi) {
            // A new element for each case and locale, so no text left by an earlier case can
            // satisfy the check.
            xml::Element e = d.root().appendChild(QStringLiteral("idZona"));
            ScriviIdentificativoBreve(e, c.testo);
            EXPECT_EQ(e.text(), c.atteso) << c.testo.toStdString() << " " << dove;
        }
    });
}

TEST(ElementiXml, IdentificativoElemento)
{
    xml::Document d = xml::Document::create(QStringLiteral("r"));
    xml::Element id = d.root().appendChild(QStringLiteral("identificativo"));
    ScriviIdentificativoElemento(id, 1234, QStringLiteral("INFISSI"), QString(), QStringLiteral("Finestra tipo A"));
    EXPECT_EQ(Nomi(id.children()), (QStringList{QStringLiteral("id"), QStringLiteral("descrizione"), QStringLiteral("noteSoftware")}));
    // The id joins table name and number with a dot, and `noteSoftware` is written even with no
    // text.
    EXPECT_EQ(Testi(id.children()), (QStringList{QStringLiteral("INFISSI.1234"), QStringLiteral("Finestra tipo A"), QString()}));

    xml::Element zona = d.root().appendChild(QStringLiteral("identificativo"));
    // Number 0 is written like any other, and the limit of 38 applies to the id, not to the
    // description.
    ScriviIdentificativoElemento(zona, 0, QStringLiteral("EDIFICIO"), QString(), QString(300, u'x'));
    EXPECT_EQ(zona.child(QStringLiteral("id")).text(), QStringLiteral("EDIFICIO.0"));
    EXPECT_EQ(zona.child(QStringLiteral("descrizione")).text().size(), 300);  // never cut

    xml::Element lungo = d.root().appendChild(QStringLiteral("identificativo"));
    // 45 letters plus ".7" make 47 characters: the cut falls inside the name, so the number is
    // lost from the id.
    ScriviIdentificativoElemento(lungo, 7, QString(45, u'P'), QString(), QString());
    EXPECT_EQ(lungo.child(QStringLiteral("id")).text(), QString(38, u'P'));
}

TEST(ElementiXml, ValoriMensili)
{
    ScritturaXML scrittura(FormatoXML::v5);
    xml::Document d = xml::Document::create(QStringLiteral("fabbisogno"));
    // An empty list still gives all twelve months, each 0.00.
    ScriviValoriMensili(scrittura, d.root(), {}, 0);
    const QList<xml::Element> figli = d.root().children();
    ASSERT_EQ(Nomi(figli), (QStringList{QStringLiteral("valoriMensili"), QStringLiteral("valoreAnnuale")}));
    EXPECT_EQ(Testi(figli[0].children(QStringLiteral("valore"))), QStringList(12, QStringLiteral("0.00")));
    // Counts children of whatever name: with the twelve `valore` above, it proves there are no
    // others.
    EXPECT_EQ(figli[0].children().size(), 12);
    EXPECT_EQ(figli[1].text(), QStringLiteral("0.00"));

    xml::Element secondo = d.root().appendChild(QStringLiteral("fabbisogno"));
    // The double nearest to 1.005 lies slightly below it, so plain rounding of the binary value
    // would give 1.00; the expected 1.01 needs rounding on the decimal digits. -99.999 carries
    // over to -100.00.
    ScriviValoriMensili(scrittura, secondo, {1.005, -2.5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1234.567}, -99.999);
    const QStringList attesi{QStringLiteral("1.01"), QStringLiteral("-2.50"), QStringLiteral("3.00"), QStringLiteral("4.00"),
                             QStringLiteral("5.00"), QStringLiteral("6.00"), QStringLiteral("7.00"), QStringLiteral("8.00"),
                             QStringLiteral("9.00"), QStringLiteral("10.00"), QStringLiteral("11.00"), QStringLiteral("1234.57")};
    EXPECT_EQ(Testi(secondo.child(QStringLiteral("valoriMensili")).children()), attesi);
    EXPECT_EQ(secondo.child(QStringLiteral("valoreAnnuale")).text(), QStringLiteral("-100.00"));
    // Neither the empty list nor the negative values make the writing count as incomplete.
    EXPECT_TRUE(scrittura.completa());
}

TEST(ElementiXml, NumeroDueDecimali)
{
    ScritturaXML scrittura(FormatoXML::v3);
    xml::Document d = xml::Document::create(QStringLiteral("r"));
    xml::Element a = d.root().appendChild(QStringLiteral("volumeRiscaldato"));
    xml::Element b = d.root().appendChild(QStringLiteral("epglnren"));
    ScriviNumeroDueDecimali(scrittura, a, -0.5);
    ScriviIndiceDueDecimali(scrittura, b, 45.555);
    EXPECT_EQ(a.text(), QStringLiteral("-0.50"));
    EXPECT_EQ(b.text(), QStringLiteral("45.56"));
}
