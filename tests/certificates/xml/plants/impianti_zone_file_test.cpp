// The generator lists and the service zones of the calculation data for the certificate fixture,
// formats 3, 4 and 5, against their reviewed copies; formats 3 and 5 against the public schemas
// of the complete file (v2.0.0 and v5.0.0), through a test schema that declares the plant's
// `generazione` and the calculation data's `zone` as the public one does (its own definitions,
// copied from it as they stand).

#include "../file_prova.h"
#include "../impianti_zone_fixture.h"
#include "../schema_prova.h"
#include "support/convalida_xml.h"

namespace {

QString SchemaImpiantiZone(const QTemporaryDir &cartella, const char *pubblico)
{
    const QString testo =
        QString::fromUtf8(LeggiFileProva(DatiProvaXML(QStringLiteral("schemas/") + QLatin1String(pubblico))));
    const QString generazione = DefinizioneElemento(testo, QStringLiteral("generazione"));
    const QString zone = DefinizioneElemento(testo, QStringLiteral("zone"), 2);  // the first is a room's
    EXPECT_TRUE(generazione.contains(QLatin1String("listaGeneratori")));
    EXPECT_TRUE(zone.contains(QLatin1String("zoneHeating")));
    return SchemaConPubblico(cartella, pubblico, QStringLiteral(R"(	<xs:element name="impiantiZone">
		<xs:complexType>
			<xs:sequence>
				<xs:element name="impianto" maxOccurs="unbounded">
					<xs:complexType>
						<xs:sequence>
%1
						</xs:sequence>
					</xs:complexType>
				</xs:element>
%2
			</xs:sequence>
		</xs:complexType>
	</xs:element>)")
                                                          .arg(generazione, zone));
}

class FileImpiantiZoneTest : public ImpiantiZoneTest {
protected:
    // The plant's heating (combined), the office's own chiller, the flat's own hot water, then
    // the zone lists.
    xml::Document ImpiantiZone(FormatoXML formato)
    {
        Imposta({{"ACSPOTENZANOMINALE", 24.0}});
        const ServizioImpiantoXML servizi[] = {
            Riscaldamento(),
            DiZona('C', progetto.zonaUffici, QStringLiteral("ZONACONRFC")),
        };
        auto vista = std::move(zone);  // the chiller's view stays open beside the hot water's
        ServizioImpiantoXML acs =
            DiZona('W', progetto.zonaAbitazione, QStringLiteral("ZONACONACS AND TIPO = 1"));
        RigaH(progetto.zonaAbitazione, -2, 2090, calcolo_certificato_prova::Ripartisci(2090, calcolo_certificato_prova::kAnno));
        RigaH(progetto.zonaAbitazione, 28, 2320, calcolo_certificato_prova::Ripartisci(2320, calcolo_certificato_prova::kAnno));
        return Scrivi(formato, "impiantiZone", [&](ScritturaXML &s, xml::Element e) {
            for (const ServizioImpiantoXML &i : servizi)
                ScriviListaGeneratori(s, *contesto, *pratica, e.appendChild(QStringLiteral("impianto")).appendChild(QStringLiteral("generazione")), i);
            ScriviListaGeneratori(s, *contesto, *pratica,
                                  e.appendChild(QStringLiteral("impianto")).appendChild(QStringLiteral("generazione")), acs);
            ScriviZoneServizi(s, *contesto, *pratica, e.appendChild(QStringLiteral("zone")));
        });
    }
    QString Salva(FormatoXML formato, const char *copia)
    {
        const QString file = dir.filePath(QLatin1String(copia));
        ImpiantiZone(formato).save(file);
        EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
        EXPECT_TRUE(scrittura->avvisi().isEmpty()) << scrittura->avvisi().join(u'\n').toStdString();
        EXPECT_EQ(LeggiFileProva(file), LeggiFileProva(DatiProvaXML(QStringLiteral("golden/") + QLatin1String(copia))))
            << file.toStdString();
        return file;
    }
    static void Conforme(const QString &file, const char *pubblico)
    {
        QTemporaryDir cartella;
        const convalida::Esito e = convalida::ConformeSchema(file, SchemaImpiantiZone(cartella, pubblico));
        EXPECT_TRUE(e.schemaCompilato()) << e.messaggi.toStdString();
        EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
    }
};

TEST_F(FileImpiantiZoneTest, Format3MatchesItsReviewedCopyAndTheSchema)
{
    Conforme(Salva(FormatoXML::v3, "impianti_zone_formato3.xml"), "APE2015completo-schema-v2.0.0.xsd");
}

TEST_F(FileImpiantiZoneTest, Format4MatchesItsReviewedCopy)
{
    EXPECT_TRUE(convalida::BenFormato(Salva(FormatoXML::v4, "impianti_zone_formato4.xml")).valido);
}

TEST_F(FileImpiantiZoneTest, Format5MatchesItsReviewedCopyAndTheSchema)
{
    Conforme(Salva(FormatoXML::v5, "impianti_zone_formato5.xml"), "APE2015completo-schema-v5.0.0.xsd");
}

} // namespace
