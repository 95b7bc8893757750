// The minimal national XML files of the certificate fixture, formats 3 and 5, against their
// reviewed copies: the format-5 file conforms to the reduced 12.00 schema; the format-3 file,
// whose version has no public schema, is well-formed and reads back unchanged.

#include "certificates/documents/certificato_fixture.h"

#include "certificates/xml/certificate/esporta_xml_ape.h"
#include "platform/xml/document.h"
#include "../file_prova.h"
#include "support/convalida_xml.h"
#include "support/progetto_certificato_prova.h"

#include <QFile>

namespace {

// Each test exports through Scrivi into the temporary folder and then examines the file by its
// path. The project, the context and the folder come from CertificatoTest.
class FileAttestatoTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        // Runs first, since the lines below dereference pratica and contesto, which the base
        // fixture holds.
        CertificatoTest::SetUp();
        ImpostaNumeroCertificatoSoftware(QStringLiteral("123"));
        RiempiProgettoCertificatoProva(*pratica, contesto.get());
    }
    QString Scrivi(FormatoXML formato, const char *nome)
    {
        const QString file = dir.filePath(QLatin1String(nome));
        const EsitoXMLAPE esito = EsportaDocumentoAPE(formato, *contesto, *pratica, file, false, -1, QString());
        // A failed export is reported here without stopping: the path is still returned and the
        // calling test goes on to its own comparisons.
        EXPECT_TRUE(esito) << esito.messaggio.toStdString();
        return file;
    }
};

TEST_F(FileAttestatoTest, Format3MatchesItsReviewedCopyIsWellFormedAndReadsBack)
{
    const QString file = Scrivi(FormatoXML::v3, "ape2015_formato3.xml");
    const QByteArray testo = LeggiFileProva(file);
    EXPECT_EQ(testo, LeggiFileProva(DatiProvaXML(QStringLiteral("golden/ape2015_formato3.xml")))) << file.toStdString();
    // Pins the head literally, down to the line feeds and the single tab before info, so a change
    // there fails with the first 200 bytes shown.
    EXPECT_TRUE(testo.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"APEx2015_(v8).xsl\"?>\n<ape2015>\n\t<info>"))
        << testo.left(200).toStdString();
    const convalida::Esito e = convalida::BenFormato(file);
    EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
    // The tabbed layout must give back the same bytes, so loading may lose neither the stylesheet
    // instruction nor any text.
    EXPECT_EQ(xml::Document::load(file).toBytes(xml::Layout::Tabbed), testo);
}

TEST_F(FileAttestatoTest, Format5MatchesItsReviewedCopyAndTheReducedSchema)
{
    const QString file = Scrivi(FormatoXML::v5, "ape2015_formato5.xml");
    EXPECT_EQ(LeggiFileProva(file), LeggiFileProva(DatiProvaXML(QStringLiteral("golden/ape2015_formato5.xml"))))
        << file.toStdString();
    // The reviewed copy shows that nothing changed, the schema that the content is valid; a newly
    // reviewed copy still has to pass this.
    const convalida::Esito e = convalida::ConformeSchema(file, DatiProvaXML(QStringLiteral("schemas/APEx2015_v12.xsd")));
    EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
}

} // namespace
