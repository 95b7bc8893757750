// The checking routine of written files and the public schemas it validates against.

#include "support/convalida_xml.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The path starts from the QV_TEST_DATA environment variable. When that is unset the base is an
// empty string, which QDir takes as the current directory, so the schemas are then looked for
// relative to where the test runs.
QString Schema(const char *nome)
{
    return QDir(qEnvironmentVariable("QV_TEST_DATA")).filePath(QStringLiteral("certificates/xml/schemas/") + QLatin1String(nome));
}

// Returns the full path so that the caller can pass it straight to the validator. The local QFile
// flushes and closes in its destructor, so the content is on disk before the path is used. A
// failed open is recorded with EXPECT because ASSERT cannot be used in a function that returns a
// value.
QString Scrivi(const QTemporaryDir &cartella, const char *nome, const QByteArray &testo)
{
    const QString percorso = cartella.filePath(QLatin1String(nome));
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
    return percorso;
}

// With no targetNamespace, the plain <ape2015> of the test files matches this declaration. Both
// children are required, in this order, and their two types are what the non-conforming files
// break, one each.
const QByteArray SchemaProva = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified">
	<xs:element name="ape2015">
		<xs:complexType>
			<xs:sequence>
				<xs:element name="dataEmissione" type="xs:date"/>
				<xs:element name="yie" type="xs:decimal"/>
			</xs:sequence>
		</xs:complexType>
	</xs:element>
</xs:schema>
)";

} // namespace

TEST(ConvalidaXml, BenFormatoEConformeOppureRifiutato)
{
    QTemporaryDir cartella;
    const QString schema = Scrivi(cartella, "prova.xsd", SchemaProva);
    const QString buono = Scrivi(cartella, "buono.xml", "<ape2015><dataEmissione>2016-01-27</dataEmissione><yie>0.1234</yie></ape2015>");
    // The date element is never closed, so this file already fails as XML, before a schema has any
    // say.
    const QString rotto = Scrivi(cartella, "rotto.xml", "<ape2015><dataEmissione>2016-01-27</ape2015>");
    // xs:decimal takes only a point: 0,1234 is good XML but a bad value, which separates the two
    // checks.
    const QString nonConforme = Scrivi(cartella, "virgola.xml", "<ape2015><dataEmissione>2016-01-27</dataEmissione><yie>0,1234</yie></ape2015>");
    // The trailing x alone spoils the date, and yie is valid here, so a refusal can only come from
    // dataEmissione.
    const QString senzaData = Scrivi(cartella, "data.xml", "<ape2015><dataEmissione>1899-12-30x</dataEmissione><yie>1</yie></ape2015>");

    EXPECT_TRUE(convalida::BenFormato(buono).valido);
    EXPECT_TRUE(convalida::ConformeSchema(buono, schema).valido) << convalida::ConformeSchema(buono, schema).messaggi.toStdString();

    const convalida::Esito e = convalida::BenFormato(rotto);
    EXPECT_FALSE(e.valido);
    // The message has to name the file, or a failure among several written files could not be
    // traced.
    EXPECT_TRUE(e.messaggi.contains(QStringLiteral("rotto.xml"))) << e.messaggi.toStdString();
    EXPECT_FALSE(convalida::ConformeSchema(rotto, schema).valido);

    EXPECT_TRUE(convalida::BenFormato(nonConforme).valido);
    const convalida::Esito v = convalida::ConformeSchema(nonConforme, schema);
    EXPECT_FALSE(v.valido);
    // The refusal must be blamed on the file: the schema compiled, and the message names the
    // element at fault.
    EXPECT_TRUE(v.schemaCompilato());
    EXPECT_TRUE(v.messaggi.contains(QStringLiteral("yie"))) << v.messaggi.toStdString();
    EXPECT_FALSE(convalida::ConformeSchema(senzaData, schema).valido);

    // A schema that does not compile is told apart from a file that does not conform.
    const QString guasto = Scrivi(cartella, "guasto.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/></xs:schema>");
    // A global xs:element without a name is not a legal declaration. The file is the one that
    // conformed above, so the schema is the only thing that changed.
    EXPECT_FALSE(convalida::ConformeSchema(buono, guasto).schemaCompilato());
}

TEST(ConvalidaXml, SchemiPubbliciIntattiECompilati)
{
    // Each schema is paired with the SHA-256 of its bytes. Any edit changes the digest, even a
    // converted line ending, so replacing a schema means updating its entry here.
    const std::pair<const char *, const char *> schemi[] = {
        {"APE2015completo-schema-v2.0.0.xsd", "0dcc63e581778fcdf628666e00a35602033f8db7d3017aa78bb4f6f9ed2df48e"},
        {"APE2015completo-schema-v5.0.0.xsd", "ed292e3c1b7d427639cea5f0b27fdc6d9548a4df95527188981e33227024202f"},
        {"APEx2015_v12.xsd", "3bd06d2de0ff677d46298b0e64fc84ffe50820d17d8fc7383780fe93c5ef6528"},
    };
    QTemporaryDir cartella;
    const QString ridotto = Scrivi(cartella, "ape2015.xml", "<ape2015><info/></ape2015>");
    const QString completo = Scrivi(cartella, "documento.xml", "<documento><ape2015/></documento>");
    for (const auto &[nome, impronta] : schemi) {
        QFile f(Schema(nome));
        // ASSERT leaves the whole test at the first schema that cannot be opened, while the EXPECT
        // checks below let the loop go on to the next one.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        // toHex writes lower-case digits, so the digests in the table must be lower case too.
        EXPECT_EQ(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex(), QByteArray(impronta)) << nome;

        // An incomplete file is refused for its content, by a schema that compiled.
        const bool eCompleto = QByteArray(nome).startsWith("APE2015completo");
        const convalida::Esito e = convalida::ConformeSchema(eCompleto ? completo : ridotto, Schema(nome));
        EXPECT_FALSE(e.valido) << nome;
        EXPECT_TRUE(e.schemaCompilato()) << nome << e.messaggi.toStdString();
        // The complete schemas see the root in their namespace: the root is known, its content is not complete.
        EXPECT_FALSE(e.messaggi.contains(QStringLiteral("No matching global declaration"))) << nome << e.messaggi.toStdString();
        EXPECT_TRUE(e.messaggi.contains(QStringLiteral("ape2015"))) << nome << e.messaggi.toStdString();
    }
}
