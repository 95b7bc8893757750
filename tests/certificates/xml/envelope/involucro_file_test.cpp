// The envelope of the calculation data for the certificate fixture (the sub-buildings with their
// rooms and boundary elements, the structures and window types), formats 3, 4 and 5, against
// their reviewed copies; formats 3 and 5 against the public schemas of the complete file (v2.0.0
// and v5.0.0), through a test schema that declares the two sections as the public one does
// inside `datiCalcolo` (its own definitions, copied from it as they stand).

#include "certificates/xml/envelope/locali.h"
#include "certificates/xml/envelope/stratigrafie.h"
#include "certificates/xml/envelope/vetrate.h"
#include "../file_prova.h"
#include "../involucro_fixture.h"
#include "../schema_prova.h"
#include "support/convalida_xml.h"

namespace {

QString SchemaInvolucro(const QTemporaryDir &cartella, const char *pubblico)
{
    const QString testo =
        QString::fromUtf8(LeggiFileProva(DatiProvaXML(QStringLiteral("schemas/") + QLatin1String(pubblico))));
    const QString subEdificio = DefinizioneElemento(testo, QStringLiteral("subEdificio"));
    const QString componenti = DefinizioneElemento(testo, QStringLiteral("componenti"));
    EXPECT_FALSE(subEdificio.isEmpty());
    EXPECT_FALSE(componenti.isEmpty());
    return SchemaConPubblico(cartella, pubblico, QStringLiteral(R"(	<xs:element name="involucro">
		<xs:complexType>
			<xs:sequence>
%1
%2
			</xs:sequence>
		</xs:complexType>
	</xs:element>)")
                                                          .arg(subEdificio, componenti));
}

class FileInvolucroTest : public InvolucroTest {
protected:
    // One `subEdificio` per category, then `componenti`.
    xml::Document Involucro(FormatoXML formato)
    {
        return Scrivi(formato, "involucro", [&](ScritturaXML &s, xml::Element e) {
            for (const char *categoria : {"E1 (1)", "E2"})
                ScriviSubEdificio(s, *pratica, e.appendChild(QStringLiteral("subEdificio")), QLatin1String(categoria));
            xml::Element componenti = e.appendChild(QStringLiteral("componenti"));
            ScriviListaStratigrafie(s, *pratica, componenti.appendChild(QStringLiteral("listaStratigrafie")));
            ScriviListaVetrate(s, *pratica, componenti.appendChild(QStringLiteral("listaVetrate")));
        });
    }
    QString Salva(FormatoXML formato, const char *copia)
    {
        const QString file = dir.filePath(QLatin1String(copia));
        Involucro(formato).save(file);
        EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
        EXPECT_EQ(LeggiFileProva(file), LeggiFileProva(DatiProvaXML(QStringLiteral("golden/") + QLatin1String(copia))))
            << file.toStdString();
        return file;
    }
    void Conforme(const QString &file, const char *pubblico, const QStringList &deviazioni = {})
    {
        QTemporaryDir cartella;
        ConformeConDeviazioni(file, SchemaInvolucro(cartella, pubblico), deviazioni);
    }
};

TEST_F(FileInvolucroTest, Format3MatchesItsReviewedCopyAndTheSchema)
{
    // the v2.0.0 schema bounds `colore` at 1 though it documents 2 as dark, the code of an
    // absorption of 0.9 (the roof)
    Conforme(Salva(FormatoXML::v3, "involucro_formato3.xml"), "APE2015completo-schema-v2.0.0.xsd",
             {QStringLiteral("}colore': [facet 'maxInclusive'] The value '2' is greater than the maximum value allowed ('1')")});
}

TEST_F(FileInvolucroTest, Format4MatchesItsReviewedCopy)
{
    const QString file = Salva(FormatoXML::v4, "involucro_formato4.xml");
    EXPECT_TRUE(convalida::BenFormato(file).valido);
}

TEST_F(FileInvolucroTest, Format5MatchesItsReviewedCopyAndTheSchema)
{
    Conforme(Salva(FormatoXML::v5, "involucro_formato5.xml"), "APE2015completo-schema-v5.0.0.xsd");
}

} // namespace
