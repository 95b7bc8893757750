/*
 * Checks how numbers, dates and texts become the content of XML nodes, and how loosely typed text
 * is read back as a number. The formatting functions return an empty string for a value that
 * cannot be written. The functions that fill a node leave it empty in that case and report it to
 * the ScritturaXML they are given, so the tests look at both the node and the list of missing
 * items. Cases that a locale could alter are repeated inside SottoOgniLocale, whose argument goes
 * into the failure message.
 */
#include "certificates/xml/writing/valori_xml.h"
#include "platform/xml/document.h"
#include "../sotto_ogni_locale.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

TEST(ValoriXml, NumeriUgualiSottoOgniLocale)
{
    struct Caso {
        double valore;
        int decimali;
        const char *testo;
    };
    // Halves go away from zero: 2.5 gives 3, where rounding to even would give 2, and -12.5 gives
    // -13. The double nearest to 2.675 lies slightly below it, so rounding the stored binary value
    // would give 2.67; the expected 2.68 needs the decimal form. The number of decimals is fixed,
    // with zeros added as in 45.4600, and neither grouping nor an exponent ever appears, as 1e15
    // and 1e-7 show.
    const Caso casi[] = {
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-12.5, 0, "-13"},
        {1234567.891, 2, "1234567.89"},
        {-1234.567, 2, "-1234.57"},
        {1234.5, 2, "1234.50"},
        {0, 4, "0.0000"},
        {1234567, 0, "1234567"},
        {0.125, 2, "0.13"},      // an exact half
        {-0.125, 2, "-0.13"},
        {2.675, 2, "2.68"},      // on its decimal form, as the prints round it
        {99.995, 2, "100.00"},
        {-0.004, 2, "0.00"},     // no "-0.00"
        {45.46, 4, "45.4600"},
        {1e-7, 10, "0.0000001000"},
        {1e15, 2, "1000000000000000.00"},
        {-987654321.5, 0, "-987654322"},
    };
    SottoOgniLocale([&](const std::string &dove) {
        for (const Caso &c : casi)
            EXPECT_EQ(FormattaNumeroXML(c.valore, c.decimali).toStdString(), c.testo) << c.valore << " " << dove;
    });
}

TEST(ValoriXml, NumeroNonFinitoMaiScritto)
{
    // Neither value has a form that xs:decimal accepts, so the result is empty instead of "nan" or
    // "inf".
    EXPECT_EQ(FormattaNumeroXML(std::nan(""), 2), QString());
    EXPECT_EQ(FormattaNumeroXML(std::numeric_limits<double>::infinity(), 2), QString());

    ScritturaXML scrittura(FormatoXML::v5);
    xml::Document d = xml::Document::create(QStringLiteral("ape2015"));
    xml::Element e = d.root().appendChild(QStringLiteral("yie"));
    // With no description given, the missing item is identified by the path of the node from the
    // root, here ape2015/yie.
    ImpostaNumeroNodo(scrittura, e, std::nan(""), 4);
    EXPECT_EQ(e.text(), QString());
    EXPECT_EQ(scrittura.mancanti(), QStringList{QStringLiteral("Valore non calcolabile in ape2015/yie")});
    // An earlier failure does not block the node: a finite value written later fills it.
    ImpostaNumeroNodo(scrittura, e, 0.1234, 4);
    EXPECT_EQ(e.text(), QStringLiteral("0.1234"));
}

TEST(ValoriXml, Date)
{
    EXPECT_EQ(TestoDataXML(QDate(2016, 1, 27)), QStringLiteral("2016-01-27"));
    EXPECT_EQ(TestoDataXML(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    EXPECT_EQ(TestoDataXML(QDate(2016, 12, 31)), QStringLiteral("2016-12-31"));
    EXPECT_EQ(TestoDataXML(QDate(999, 7, 4)), QStringLiteral("999-07-04"));  // the year is not padded
    // A default QDate is null, and gives empty text, not a substitute date.
    EXPECT_EQ(TestoDataXML(QDate()), QString());
    SottoOgniLocale([](const std::string &dove) {
        EXPECT_EQ(TestoDataXML(QDate(2017, 3, 5)), QStringLiteral("2017-03-05")) << dove;
    });
}

TEST(ValoriXml, DataVuotaNelleMancanti)
{
    ScritturaXML scrittura(FormatoXML::v3);
    xml::Document d = xml::Document::create(QStringLiteral("ape2015"));
    xml::Element attestato = d.root().appendChild(QStringLiteral("datiAttestato"));
    xml::Element scadenza = attestato.appendChild(QStringLiteral("dataScadenza"));
    ImpostaDataNodo(scrittura, scadenza, QDate());
    // The description passed here takes the place of the node path in the message.
    ImpostaDataNodo(scrittura, d.root().appendChild(QStringLiteral("dataEmissione")), QDate(),
                    QStringLiteral("data di emissione dell'attestato"));
    // A valid date is written and adds nothing to the list, which is why only two items are
    // expected below.
    ImpostaDataNodo(scrittura, d.root().appendChild(QStringLiteral("dataSopralluogo")), QDate(2016, 6, 9));

    EXPECT_FALSE(d.toBytes().contains("1899"));
    EXPECT_EQ(scadenza.text(), QString());
    EXPECT_EQ(d.findFirst(QStringLiteral("dataSopralluogo")).text(), QStringLiteral("2016-06-09"));
    EXPECT_FALSE(scrittura.completa());
    // Items keep the order in which they were reported. The message puts each one on its own line
    // after the heading, with no line break at the end.
    EXPECT_EQ(scrittura.mancanti(), (QStringList{QStringLiteral("Data mancante: ape2015/datiAttestato/dataScadenza"),
                                                 QStringLiteral("Data mancante: data di emissione dell'attestato")}));
    EXPECT_EQ(scrittura.messaggioMancanti(),
              QStringLiteral("Il file XML non è stato generato: mancano i dati seguenti.\n"
                             "- Data mancante: ape2015/datiAttestato/dataScadenza\n"
                             "- Data mancante: data di emissione dell'attestato"));
    // The same item reported twice is listed once.
    ImpostaDataNodo(scrittura, scadenza, QDate());
    EXPECT_EQ(scrittura.mancanti().size(), 2);
}

TEST(ValoriXml, TestoComeSta)
{
    xml::Document d = xml::Document::create(QStringLiteral("ape2015"));
    // Outer spaces, an accent, markup characters and both kinds of quote: each would show a trim,
    // a wrong encoding or a missing escape after the round trip.
    const QString testo = QStringLiteral("  Città & <dintorni> \"Sant'Angelo\"  ");
    ImpostaTestoNodo(d.root().appendChild(QStringLiteral("comune")), testo);
    // Empty text must still leave the element in the file, as the isNull check on the reread
    // document confirms.
    ImpostaTestoNodo(d.root().appendChild(QStringLiteral("interno")), QString());
    const QByteArray bytes = d.toBytes();
    EXPECT_TRUE(bytes.contains("Citt\xC3\xA0 &amp; &lt;dintorni&gt;"));
    const xml::Document riletto = xml::Document::parse(bytes);
    EXPECT_EQ(riletto.findFirst(QStringLiteral("comune")).text(), testo);
    EXPECT_FALSE(riletto.findFirst(QStringLiteral("interno")).isNull());
}

TEST(ValoriXml, TestoTroncatoENumeroTollerante)
{
    // In UTF-16 this text is four units long: a, b and a surrogate pair. A limit of 3 falls inside
    // the pair, so the cut moves back to 2; a limit of 4 keeps everything.
    const QString faccina = QString::fromUtf8("ab\xF0\x9F\x98\x80");  // a character outside the basic plane
    EXPECT_EQ(TestoTroncato(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(TestoTroncato(QStringLiteral("abc"), 3), QStringLiteral("abc"));
    EXPECT_EQ(TestoTroncato(QStringLiteral("abc"), TestoIntero), QStringLiteral("abc"));
    EXPECT_EQ(TestoTroncato(faccina, 3), QStringLiteral("ab"));  // never half of it
    EXPECT_EQ(TestoTroncato(faccina, 4), faccina);

    // When both separators occur, the later one is the decimal: "1.234,5" and "1,234.5" both give
    // 1234.5. A lone comma or point is decimal as well. Text after the number is ignored, and text
    // without a number gives 0 instead of an error.
    const std::pair<const char *, double> numeri[] = {
        {"3,5", 3.5},  {"4.25", 4.25}, {"12,5 kW", 12.5}, {"1.234,5", 1234.5}, {"1,234.5", 1234.5},
        {"-2,5", -2.5}, {"", 0},       {"n.d.", 0},       {"7,", 7},           {",5", 0.5},
        {" 10 ", 10},
    };
    SottoOgniLocale([&](const std::string &dove) {
        for (const auto &[testo, valore] : numeri)
            EXPECT_DOUBLE_EQ(NumeroTollerante(QString::fromUtf8(testo)), valore) << '"' << testo << "\" " << dove;
    });
}
