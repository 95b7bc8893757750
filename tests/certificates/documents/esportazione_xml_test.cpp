// The way to the national XML writers: writer, complete flag and region text by region, the
// name proposed, the missing-data check before the writer, and the Emilia-Romagna import.

#include "certificato_fixture.h"

#include "certificates/documents/esportazione_xml.h"
#include "common/recorded_messages.h"

namespace {

// One call of a writer as the recorder saw it. SetUp fills it by position with a braced list, so
// the order of the fields must stay that of the push_back there.
struct Scrittura {
    FormatoXMLAPE formato;
    QString file;
    bool completo;
    qint64 zona;
    QString regione;
};

class EsportazioneXMLTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        CertificatoTest::SetUp();
        // One recorder serves the three formats. Since f is captured by value, each entry names
        // the registration that was called, which is how a test sees which version was chosen.
        for (const FormatoXMLAPE f : {FormatoXMLAPE::Versione3, FormatoXMLAPE::Versione4, FormatoXMLAPE::Versione5})
            RegistraScrittoreXMLAPE(f, [this, f](ContestoCertificato &, Pratica &, const QString &file, bool completo,
                                                 qint64 zona, const QString &regione) {
                scritture.push_back({f, file, completo, zona, regione});
            });
        // the record of a new project lacks much: these tests are about the way to the writers
        RegistraVerificaDatiMancanti([](ContestoCertificato &, bool) { return true; });
    }
    void TearDown() override
    {
        // The recorders hold a pointer to this test object, which is destroyed after the test.
        // Empty functions replace them so that no later export calls into it.
        for (const FormatoXMLAPE f : {FormatoXMLAPE::Versione3, FormatoXMLAPE::Versione4, FormatoXMLAPE::Versione5})
            RegistraScrittoreXMLAPE(f, {});
        RegistraVerificaDatiMancanti({});
        CertificatoTest::TearDown();
    }
    std::vector<Scrittura> scritture;
};

TEST_F(EsportazioneXMLTest, CompleteFileOnlyForPiemonteAndLiguria)
{
    // Two regions have a format of their own and pass their name on; the other rows fall back to
    // Versione3, incomplete, with an empty region text. EMILIA ROMAGNA is among these here, while
    // its own import, tested below, writes a complete file with the region named.
    const struct {
        const char *regione;
        FormatoXMLAPE formato;
        bool completo;
        const char *testo;
    } casi[] = {{"PIEMONTE", FormatoXMLAPE::Versione5, true, "PIEMONTE"},
                {"LIGURIA", FormatoXMLAPE::Versione4, true, "LIGURIA"},
                {"TOSCANA", FormatoXMLAPE::Versione3, false, ""},
                {"EMILIA ROMAGNA", FormatoXMLAPE::Versione3, false, ""},
                {"piemonte", FormatoXMLAPE::Versione3, false, ""}};  // the region texts are compared exactly
    for (const auto &c : casi) {
        ImpostaDati({{"REGIONE", QLatin1String(c.regione)}});
        // Emptied for each case, so that a size of 1 proves a single writer call for this region
        // and index 0 belongs to it.
        scritture.clear();
        ASSERT_TRUE(EsportaXMLAPE(*contesto, QStringLiteral("/tmp/x.XML")));
        ASSERT_EQ(scritture.size(), 1u);
        EXPECT_EQ(scritture[0].formato, c.formato) << c.regione;
        EXPECT_EQ(scritture[0].completo, c.completo) << c.regione;
        EXPECT_EQ(scritture[0].regione, QLatin1String(c.testo)) << c.regione;
        EXPECT_EQ(scritture[0].zona, -1);
    }
}

TEST_F(EsportazioneXMLTest, MissingDataStopTheExport)
{
    bool completoChiesto = false;
    // Replaces the check from SetUp that lets everything pass. The flag starts false, so finding
    // it true later also proves that the check was called.
    RegistraVerificaDatiMancanti([&](ContestoCertificato &, bool completo) {
        completoChiesto = completo;
        return false;
    });
    // LIGURIA is a region with a complete file, hence the check must be asked for the complete
    // data.
    ImpostaDati({{"REGIONE", QStringLiteral("LIGURIA")}});
    EXPECT_FALSE(EsportaXMLAPE(*contesto, QStringLiteral("/tmp/x.XML")));
    EXPECT_TRUE(completoChiesto);
    EXPECT_TRUE(scritture.empty());
}

TEST_F(EsportazioneXMLTest, WithoutAWriterTheUserIsTold)
{
    // Only the fallback format loses its writer, and the test sets no region. The missing-data
    // check still passes, so the false result comes from the absent writer.
    RegistraScrittoreXMLAPE(FormatoXMLAPE::Versione3, {});
    RecordedMessages messaggi;
    EXPECT_FALSE(EsportaXMLAPE(*contesto, QStringLiteral("/tmp/x.XML")));
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Esportazione XML non ancora disponibile in questa versione del programma.")});
}

TEST_F(EsportazioneXMLTest, ProposedNameFromTheDocument)
{
    // Folder and extension are dropped: Casa.QVN gives Casa.XML. A document without a name gives
    // an empty proposal, not a bare extension.
    EXPECT_EQ(NomeFileXMLProposto(QStringLiteral("/home/tecnico/Pratiche/Casa.QVN")), QStringLiteral("Casa.XML"));
    EXPECT_EQ(NomeFileXMLProposto(QString()), QString());
}

TEST_F(EsportazioneXMLTest, EmiliaRomagnaSummaryCopiedAndWrittenCompleteForTheBuilding)
{
    db::Table sace(Lavoro(), QStringLiteral("QUADROSACE"));
    sace.open();
    // first() and edit() need a row to work on, so one is added when the table is empty.
    if (sace.isEmpty())
        AggiungiRigaProva(sace, {});
    sace.first();
    sace.edit();
    const ValoriProva valori = {
        {"TIPOLOGIAEDILIZIA", 2},
        {"CARATTERISTICHEEDILIZIE", QStringLiteral("Telaio CA + tamponamento")},
        {"METODOLOGIACALCOLO", QStringLiteral("Procedura e metodi di calcolo da rilievo sull'edificio (all. A-3 punto 3.2, 4.2)")},
        {"RIFTIPOATTESATO", QStringLiteral("Gruppo di unità immobiliare")},
        {"MOTIVAZIONEATTESTATO", 6},
        {"EPI", 61.5},
        {"CLASSE", QStringLiteral("E")},
        {"CO2ACS", 3.25},
        {"FOTOVOLTAICO_EXPORTED", 120.0},
        {"SIS_DISTRIBUZIONE", QStringLiteral("Impianti di riscaldamento autonomi in edificio singolo")},
    };
    for (const auto &[campo, v] : valori)
        sace.field(QLatin1String(campo)).setValue(v);
    sace.post();
    // The export function takes no file argument: the path expected at the writer is the one given
    // to this context. Its 7 does not reach the writer, which gets zone -1.
    ContestoCertificato emilia(*pratica, kStampaXMLEmilia, false, 7, QStringLiteral("/tmp/sace.xml"));
    emilia.ApriTabelle();
    ASSERT_TRUE(EsportaXMLEmiliaRomagna(emilia));
    ASSERT_EQ(scritture.size(), 1u);
    EXPECT_EQ(scritture[0].formato, FormatoXMLAPE::Versione3);
    EXPECT_TRUE(scritture[0].completo);
    EXPECT_EQ(scritture[0].zona, -1);
    EXPECT_EQ(scritture[0].regione, QStringLiteral("EMILIA ROMAGNA"));
    EXPECT_EQ(scritture[0].file, QStringLiteral("/tmp/sace.xml"));
    const auto campo = [&](const char *nome) { return emilia.Campo(QLatin1String(nome)); };
    EXPECT_EQ(campo("XML_TIPOLOGIAEDILIZIA").asInteger(), 2);
    // Descriptions become codes: the frame text gives 4, the calculation method 1, and the unit
    // group "5", kept as text.
    EXPECT_EQ(campo("XML_TIPOLOGIACOSTRUTTIVA").asInteger(), 4);
    EXPECT_EQ(campo("XML_PROCEDURACALCOLO").asInteger(), 1);
    EXPECT_EQ(campo("OGGETTOAPE").asString(), QStringLiteral("5"));
    // The reason is recoded, 6 becoming 11, and brings a fixed explanation that the source values
    // above do not contain.
    EXPECT_EQ(campo("TIPOCERTIFICATO").asInteger(), 11);
    EXPECT_EQ(campo("ALTRAMOTIVAZIONE").asString(), QStringLiteral("APE rilasciato per motivazioni diverse da quelle presenti"));
    EXPECT_DOUBLE_EQ(campo("EPIINV").asDouble(), 61.5);
    EXPECT_EQ(campo("CLASSEENERGETICA").asString(), QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(campo("CO2W").asDouble(), 3.25);
    EXPECT_DOUBLE_EQ(campo("FRENERGIAANNUALE_ELE").asDouble(), 120);
    EXPECT_EQ(campo("SIS_DISTRIBUZIONE_SACE").asString(), QStringLiteral("17"));
}

} // namespace
