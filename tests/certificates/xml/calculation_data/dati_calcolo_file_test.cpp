// The general data, the spaces next to the heated volume and the results of the calculation
// data section for the certificate fixture, formats 3 and 5, against their reviewed copies and
// the public schemas of the complete file (v2.0.0 for format 3, v5.0.0 for format 5), read
// through a test schema that includes them.

#include "certificates/xml/envelope/ambienti_confinanti.h"
#include "certificates/xml/calculation_data/dati_generali_calcolo.h"
#include "certificates/xml/calculation_data/risultati_calcolo.h"
#include "../dati_calcolo_fixture.h"
#include "../file_prova.h"
#include "../schema_prova.h"
#include "support/convalida_xml.h"

namespace {

// A schema of the sections' own: the public one's types, and the spaces' containers as the
// public one declares them inside `datiCalcolo` (required in v2.0.0, optional in v5.0.0).
QString SchemaSezioni(const QTemporaryDir &cartella, const char *pubblico, bool contenitoriFacoltativi)
{
    const QString facoltativo = contenitoriFacoltativi ? QStringLiteral(" minOccurs=\"0\"") : QString();
    return SchemaConPubblico(cartella, pubblico, QStringLiteral(R"(	<xs:element name="datiCalcolo">
		<xs:complexType>
			<xs:sequence>
				<xs:element name="datiGenerali" type="typeDatiGeneraliCalcolo"/>
				<xs:element name="altriAmbientiConfinanti">
					<xs:complexType>
						<xs:sequence>
							<xs:element name="ambientiNonClimatizzati"%1>
								<xs:complexType><xs:sequence>
									<xs:element name="ambiente" type="typeAmbientiNonClimatizzati" maxOccurs="unbounded"/>
								</xs:sequence></xs:complexType>
							</xs:element>
							<xs:element name="ambientiClimatizzati"%1>
								<xs:complexType><xs:sequence>
									<xs:element name="ambiente" type="typeAmbienteClimatizzato" maxOccurs="unbounded"/>
								</xs:sequence></xs:complexType>
							</xs:element>
						</xs:sequence>
					</xs:complexType>
				</xs:element>
				<xs:element name="risultatiCalcolo" type="typeRisultatiCalcolo"/>
			</xs:sequence>
		</xs:complexType>
	</xs:element>)")
                                                          .arg(facoltativo));
}

class FileDatiCalcoloTest : public DatiCalcoloTest {
protected:
    void SetUp() override
    {
        DatiCalcoloTest::SetUp();
        RigheGeneratori();
    }
    xml::Document Sezioni(FormatoXML formato, qint64 zona = -1)
    {
        return Scrivi(formato, "datiCalcolo", [&](ScritturaXML &s, xml::Element e) {
            ScriviDatiGeneraliCalcolo(s, *contesto, *pratica, e.appendChild(QStringLiteral("datiGenerali")));
            ScriviAltriAmbientiConfinanti(s, e.appendChild(QStringLiteral("altriAmbientiConfinanti")), *edificio);
            ScriviRisultatiCalcolo(s, *contesto, *pratica, e.appendChild(QStringLiteral("risultatiCalcolo")), *edificio,
                                   zona);
        });
    }
    // The sections saved, against their reviewed copy and the public schema.
    void Controlla(FormatoXML formato, const char *copia, const char *pubblico, bool contenitoriFacoltativi)
    {
        const QString file = dir.filePath(QLatin1String(copia));
        Sezioni(formato).save(file);
        EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
        EXPECT_EQ(LeggiFileProva(file), LeggiFileProva(DatiProvaXML(QStringLiteral("golden/") + QLatin1String(copia)))) << file.toStdString();
        QTemporaryDir cartella;
        const convalida::Esito e =
            convalida::ConformeSchema(file, SchemaSezioni(cartella, pubblico, contenitoriFacoltativi));
        EXPECT_TRUE(e.schemaCompilato()) << e.messaggi.toStdString();
        EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
    }
};

TEST_F(FileDatiCalcoloTest, Format3MatchesItsReviewedCopyAndTheSchema)
{
    Controlla(FormatoXML::v3, "dati_calcolo_formato3.xml", "APE2015completo-schema-v2.0.0.xsd", false);
}

TEST_F(FileDatiCalcoloTest, Format5MatchesItsReviewedCopyAndTheSchema)
{
    Controlla(FormatoXML::v5, "dati_calcolo_formato5.xml", "APE2015completo-schema-v5.0.0.xsd", true);
}

TEST_F(FileDatiCalcoloTest, SectionsOfOneZoneAndWithoutSpacesConformToo)
{
    TogliAmbientiConfinanti();
    for (const auto &[formato, pubblico, facoltativi] :
         {std::tuple{FormatoXML::v3, "APE2015completo-schema-v2.0.0.xsd", false},
          std::tuple{FormatoXML::v5, "APE2015completo-schema-v5.0.0.xsd", true}}) {
        const QString file = dir.filePath(QStringLiteral("zona.xml"));
        Sezioni(formato, progetto.zonaAbitazione).save(file);
        QTemporaryDir cartella;
        const convalida::Esito e = convalida::ConformeSchema(file, SchemaSezioni(cartella, pubblico, facoltativi));
        EXPECT_TRUE(e.valido) << pubblico << e.messaggi.toStdString();
    }
}

} // namespace
