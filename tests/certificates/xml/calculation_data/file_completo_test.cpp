// The complete national XML files of the certificate fixture (the certificate and its
// calculation data) in formats 3, 4, 4-RL and 5 against their reviewed copies: the format-5
// file, with Piemonte's namespace, against the complete 5.00 schema, the format-3 file (the
// namespace put on a copy's root) against the complete 3.00 one, each with exactly the known
// deviations; format 4, which has no public schema, well-formed and read back unchanged. Then
// the Emilia-Romagna mode on a regional file.

#include "certificates/xml/certificate/esporta_xml_ape.h"
#include "../impianti_zone_fixture.h"
#include "../file_prova.h"
#include "platform/os/program_settings.h"
#include "../schema_prova.h"
#include "support/convalida_xml.h"

#include <QFile>

namespace {

const QString kNamespace = QStringLiteral("http://www.csi.it/sicee/siceeweb/xml/xmlapecompleto2015/data");

// The fixture with its envelope, zones and generators, and the plant's own rows: heating with
// the hot water of the boiler, ventilation, the office's chiller.
class FileCompletoTest : public ImpiantiZoneTest {
protected:
    void SetUp() override
    {
        ImpiantiZoneTest::SetUp();
        using namespace calcolo_certificato_prova;
        RigaImpianto(kRisultatoImpianto, 22, 2090, Ripartisci(2090, kAnno));
        RigaImpianto(kRisultatoImpianto, 27, 11700);
        RigaImpianto(kRisultatoImpianto, 28, 2320, Ripartisci(2320, kAnno));
        RigaImpianto(kRisultatoImpianto, 150, 260, Ripartisci(260, kAnno));
        for (const auto &[ordine, totale] : {std::pair{19, 1680.0}, std::pair{31, 560.0}})
            RigaMensileProva(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, kRisultatoImpianto, ordine,
                             Ripartisci(totale, kEstate), totale, 0, {{"IDIMPIANTO", progetto.impianto}});
        // the flat's hot water and the office's ventilation come from the plant; the walls' losses
        // and the windows' size as the calculation leaves them; the lift's kind and drive
        db::Table legami(Lavoro(), QStringLiteral("IMPIANTIPERZONA"));
        legami.open();
        involucro_certificato_prova::ImpostaRighe(legami, "IDZONA", progetto.zonaAbitazione, {{"ACS", true}});
        involucro_certificato_prova::ImpostaRighe(legami, "IDZONA", progetto.zonaUffici, {{"VEN", true}});
        db::Table elementi(Lavoro(), QStringLiteral("ELEMENTI"));
        elementi.open();
        involucro_certificato_prova::ImpostaRighe(elementi, "TIPO", 3, {{"DISPERSIONE_PER_K", 4.2}});
        db::Table infissi(Lavoro(), QStringLiteral("INFISSI"));
        infissi.open();
        for (infissi.first(); !infissi.eof(); infissi.next())
            progetto_certificato_prova::Imposta(infissi, {{"ALTEZZAINFISSO", 1400.0}, {"LARGHEZZAINFISSO", 1200.0}});
        db::Table trasporto(Lavoro(), QStringLiteral("TRASPORTO"));
        trasporto.open();
        involucro_certificato_prova::ImpostaRighe(trasporto, "ORDINE", 1, {{"TIPOTRASPORTO", QStringLiteral("1")}, {"TIPOLOGIAIMPIANTO", QStringLiteral("2")}});
        os::ProgramSettings s = os::programSettings();
        s.NumeroCertificatoSoftware = QStringLiteral("123");
        s.NamespaceXMLPiemonte = kNamespace;
        os::setProgramSettings(s);
    }
    void Record(const char *campo, const QVariant &valore)
    {
        db::Table &q = contesto->DBISAMTableQUALIFICAZIONE;
        q.edit();
        q.field(QLatin1String(campo)).setValue(valore);
        q.post();
    }
    EsitoXMLAPE Esporta(FormatoXML formato, const QString &file, const QString &regione, qint64 zona = -1)
    {
        return EsportaDocumentoAPE(formato, *contesto, *pratica, file, true, zona, regione);
    }
    // The file written, against its reviewed copy.
    QString Scrivi(FormatoXML formato, const char *nome, const QString &regione)
    {
        const QString file = dir.filePath(QLatin1String(nome));
        const EsitoXMLAPE esito = Esporta(formato, file, regione);
        EXPECT_TRUE(esito) << esito.messaggio.toStdString();
        EXPECT_EQ(LeggiFileProva(file), LeggiFileProva(DatiProvaXML(QStringLiteral("golden/") + QLatin1String(nome))))
            << file.toStdString();
        return file;
    }
};

// What the public schemas refuse in a file the formats dictate, each a text of xmllint's error.
// v2.0.0 (format 3) bounds `colore` at 1 though it documents 2 as dark (an absorption of 0.9).
// The format-5 file conforms to v5.0.0 whole.
const QStringList kDeviazioni3 = {QStringLiteral("colore': [facet 'maxInclusive'] The value '2'")};
const QStringList kDeviazioni5 = {};

TEST_F(FileCompletoTest, Format3MatchesItsReviewedCopyAndTheComplete300Schema)
{
    const QString file = Scrivi(FormatoXML::v3, "completo_formato3.xml", QString());
    const QByteArray testo = LeggiFileProva(file);
    EXPECT_TRUE(testo.contains("<?xml-stylesheet type=\"text/xsl\" href=\"APEx2015_[completo]_(v2).xsl\"?>\n<documento>\n\t<ape2015>"));
    // the copy in the schema's namespace
    xml::Document copia = xml::Document::load(file);
    copia.root().setAttribute(QStringLiteral("xmlns"), kNamespace);
    const QString conNamespace = dir.filePath(QStringLiteral("completo_formato3_ns.xml"));
    copia.save(conNamespace);
    ConformeConDeviazioni(conNamespace, DatiProvaXML(QStringLiteral("schemas/APE2015completo-schema-v2.0.0.xsd")),
                          kDeviazioni3);
}

TEST_F(FileCompletoTest, Format5MatchesItsReviewedCopyAndTheComplete500Schema)
{
    const QString file = Scrivi(FormatoXML::v5, "completo_formato5.xml", QStringLiteral("PIEMONTE"));
    EXPECT_EQ(xml::Document::load(file).root().attribute(QStringLiteral("xmlns")), kNamespace);
    ConformeConDeviazioni(file, DatiProvaXML(QStringLiteral("schemas/APE2015completo-schema-v5.0.0.xsd")), kDeviazioni5);
}

TEST_F(FileCompletoTest, TheFileOfOneZoneConformsToo)
{
    const QString file = dir.filePath(QStringLiteral("zona.xml"));
    const EsitoXMLAPE esito = Esporta(FormatoXML::v5, file, QStringLiteral("PIEMONTE"), progetto.zonaUffici);
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    ConformeConDeviazioni(file, DatiProvaXML(QStringLiteral("schemas/APE2015completo-schema-v5.0.0.xsd")), kDeviazioni5);
    const xml::Document d = xml::Document::load(file);
    // the zone's own volume; every plant's zone list holds the office alone; every zone listed
    EXPECT_EQ(d.findFirst(QStringLiteral("altriDatiSintetici")).parent().child(QStringLiteral("volumeNetto")).text(),
              QStringLiteral("120.00"));
    for (const xml::Element &i : d.findFirst(QStringLiteral("impianti")).children(QStringLiteral("impianto")))
        for (const xml::Element &s : i.child(QStringLiteral("servizio")).children())
            EXPECT_EQ(Figli(s.child(QStringLiteral("listaZone"))), QStringList({"idZona"})) << s.name().toStdString();
    EXPECT_EQ(d.findFirst(QStringLiteral("zoneHeating")).children().size(), 2);
}

TEST_F(FileCompletoTest, Format4InAndOutsideLiguriaIsWellFormedAndReadsBack)
{
    // a code of 40 characters and a note of 300, written whole
    const QString codice = QStringLiteral("0123456789").repeated(4);
    const QString nota = QStringLiteral("Migliorare l'involucro. ").repeated(13).left(300);
    Record("CODICECERTIFICATO", codice);
    Record("NOTE", nota);
    for (const auto &[formato, nome, regione, versione, data] :
         {std::tuple{FormatoXML::v4, "completo_formato4.xml", "TOSCANA", "4.00", "2016-06-09"},
          std::tuple{FormatoXML::v4RL, "completo_formato4RL.xml", "LIGURIA", "4-RL.00", "2016-11-11"}}) {
        Record("EDIFICIO_REGIONE", QLatin1String(regione));
        EXPECT_EQ(FormatoQuattro(*contesto), formato);
        const QString file = Scrivi(formato, nome, QStringLiteral("LIGURIA"));
        const convalida::Esito e = convalida::BenFormato(file);
        EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
        const xml::Document d = xml::Document::load(file);
        EXPECT_EQ(d.toBytes(xml::Layout::Tabbed), LeggiFileProva(file));
        EXPECT_TRUE(d.root().attribute(QStringLiteral("xmlns")).isEmpty());
        const xml::Element info = d.root().child(QStringLiteral("datiCalcolo")).child(QStringLiteral("info"));
        EXPECT_EQ(info.child(QStringLiteral("versione")).text(), QLatin1String(versione));
        EXPECT_EQ(info.child(QStringLiteral("dataVersione")).text(), QLatin1String(data));
        EXPECT_EQ(d.findFirst(QStringLiteral("codiceIdentificativo")).text(), codice);
        EXPECT_EQ(d.findFirst(QStringLiteral("informazioniMiglioramento")).text(), nota);
        EXPECT_TRUE(d.findFirst(QStringLiteral("zoneLithing")));
        EXPECT_FALSE(d.findFirst(QStringLiteral("zoneLighting")));
    }
}

class EmiliaRomagnaTest : public FileCompletoTest {
protected:
    // A regional file as the registry's export leaves it.
    QString FileRegionale(const QByteArray &testo = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<sace>\n\t<certificato>\n"
                                                    "\t\t<codice>ER-2024-001</codice>\n\t\t<classe>D</classe>\n"
                                                    "\t</certificato>\n</sace>\n")
    {
        const QString file = dir.filePath(QStringLiteral("sace.xml"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
        return file;
    }
};

TEST_F(EmiliaRomagnaTest, TheRegionalFileKeepsItsContentAndGainsTheCalculationData)
{
    const QString file = FileRegionale();
    const QByteArray prima = LeggiFileProva(file);
    const EsitoXMLAPE esito = Esporta(FormatoXML::v3, file, QStringLiteral("EMILIA ROMAGNA"));
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    EXPECT_EQ(esito.messaggio.left(40), QStringLiteral("Operazione completata, file XML generato"));
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(Figli(d.root()), QStringList({"certificato", "datiCalcolo"}));
    EXPECT_EQ(d.root().child(QStringLiteral("certificato")).child(QStringLiteral("codice")).text(), QStringLiteral("ER-2024-001"));
    EXPECT_EQ(Testo(d.root(), QStringLiteral("datiCalcolo/info/versione")), QStringLiteral("3.00"));
    // the file as it was, the calculation data before the root's end
    const QByteArray dopo = LeggiFileProva(file);
    EXPECT_TRUE(dopo.startsWith(prima.left(prima.indexOf("</sace>")))) << dopo.left(300).toStdString();
    EXPECT_TRUE(dopo.endsWith("\t</datiCalcolo>\n</sace>\n"));
}

// A project in Emilia-Romagna: its national complete files of formats 3 and 5 pass their public
// schemas with the fixture's own deviations only, none of the registry's elements in them; the
// registry's file gets its colours from 1, emissivities, increases, south, zone data and codes.
TEST_F(EmiliaRomagnaTest, TheRegistrysElementsOnlyInItsOwnFile)
{
    ImpostaDati({{"REGIONE", QStringLiteral("EMILIA ROMAGNA")}});
    const QStringList registro{"EmissivitaSuperficieEsterna", "FattoreAssorbimentoSolare",
                               "TrasmittanzaEnergiaSolareTotale", "EmissivitaSuperficieTrasparente",
                               "maggiorazioneConduttivitaTermicaPercentuale", "TemperaturaInternaRegolazioneRiscaldamento",
                               "ETArValoriMensili"};
    const auto presenti = [&](const xml::Document &d) {
        QStringList trovati;
        for (const QString &nome : registro)
            if (d.findFirst(nome))
                trovati << nome;
        return trovati;
    };
    for (const auto &[formato, nome, schema, deviazioni] :
         {std::tuple{FormatoXML::v3, "emilia3.xml", "schemas/APE2015completo-schema-v2.0.0.xsd", &kDeviazioni3},
          std::tuple{FormatoXML::v5, "emilia5.xml", "schemas/APE2015completo-schema-v5.0.0.xsd", &kDeviazioni5}}) {
        const QString file = dir.filePath(QLatin1String(nome));
        ASSERT_TRUE(Esporta(formato, file, QString()));
        ConformeConDeviazioni(file, DatiProvaXML(QLatin1String(schema)), *deviazioni);
        EXPECT_EQ(presenti(xml::Document::load(file)), QStringList()) << nome;
    }
    const QString file = FileRegionale();
    ASSERT_TRUE(Esporta(FormatoXML::v3, file, QStringLiteral("EMILIA ROMAGNA")));
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(presenti(d), registro);
    EXPECT_TRUE(d.findFirst(QStringLiteral("Irradiazioni")).child(QStringLiteral("Sud")));
}

TEST_F(EmiliaRomagnaTest, AFailureLeavesTheFileAsItWas)
{
    // a value missing from the calculation data: the permit date of an evaluation of kind 1
    db::Table &dati = pratica->DBISAMTableDATI;
    dati.first();
    dati.edit();
    dati.field(QStringLiteral("TIPOVALUTAZIONE")).setString(QStringLiteral("1"));
    dati.field(QStringLiteral("PERMESSODATA")).clear();
    dati.post();
    const QString file = FileRegionale();
    const QByteArray prima = LeggiFileProva(file);
    const EsitoXMLAPE esito = Esporta(FormatoXML::v3, file, QStringLiteral("EMILIA ROMAGNA"));
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.contains(QStringLiteral("la data del titolo abilitativo"))) << esito.messaggio.toStdString();
    EXPECT_EQ(LeggiFileProva(file), prima);

    // a file that is not the registry's (a document type, not well-formed): refused, unchanged
    for (const QByteArray &testo : {QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE sace [<!ENTITY x \"y\">]>\n<sace>&x;</sace>\n"),
                                    QByteArray("<sace><certificato></sace>")}) {
        const QString rotto = FileRegionale(testo);
        EXPECT_ANY_THROW(Esporta(FormatoXML::v3, rotto, QStringLiteral("EMILIA ROMAGNA")));
        EXPECT_EQ(LeggiFileProva(rotto), testo);
    }
}

} // namespace
