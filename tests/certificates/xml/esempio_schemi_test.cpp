// The sample house and its copies in other municipalities, calculated as the certificate
// command does, with the certifier's data filled in as a certifier fills them: every file the
// export writes, in every format and kind, passes the public schema of its version (the files
// without a public schema are well-formed), and the record check of each passes.

#include "archives/generators/servizi_calcolo_archivi.h"
#include "certificates/documents/attestato_senza_finestra.h"
#include "certificates/documents/calcolo_attestato.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/esportazione_xml.h"
#include "certificates/documents/verifica_dati_mancanti.h"
#include "certificates/xml/esporta_xml_ape.h"
#include "file_prova.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/xml/document.h"
#include "support/attestato_esportabile.h"
#include "support/convalida_xml.h"
#include "support/documento_prova.h"
#include "support/qt_applicazione.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

namespace {

// A file the export offers and the public schema it must pass (none: well-formed only).
struct FileEsportato {
    const char *nome;
    FormatoXMLAPE formato;
    bool completo;
    const char *schema;
};

constexpr FileEsportato kFile[] = {
    {"ridotto3.xml", FormatoXMLAPE::Versione3, false, nullptr},
    {"ridotto4.xml", FormatoXMLAPE::Versione4, false, nullptr},
    {"ridotto5.xml", FormatoXMLAPE::Versione5, false, "APEx2015_v12.xsd"},
    {"completo3.xml", FormatoXMLAPE::Versione3, true, "APE2015completo-schema-v2.0.0.xsd"},
    {"completo4.xml", FormatoXMLAPE::Versione4, true, nullptr},
    {"completo5.xml", FormatoXMLAPE::Versione5, true, "APE2015completo-schema-v5.0.0.xsd"},
};

// The sample as it is (no municipality given), with three corner bridges of ψ < 0, then copies
// without them in its own municipality and moved to others, typed as a user types them, with the
// ISTAT code of their region.
constexpr std::pair<const char *, const char *> kComuni[] = {{nullptr, "09"}, {"FIRENZE", "09"}, {"Milano", "03"},
                                                             {"palermo", "19"}, {"Torino", "01"}, {"Genova", "07"}};

class EsempioSchemiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AvviaApplicazioneDiTest<QGuiApplication>("certificates_xml_tests");
        UsaServiziCalcoloArchivi();
    }
    void SetUp() override
    {
        esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
        if (!QFileInfo::exists(esempio))
            GTEST_SKIP() << "no sample project";
        sorgenti = qEnvironmentVariable("QV_SORGENTI_ARCHIVI");
        // the sample with what only the certifier knows, saved as another document; the code and
        // the certifier's number as Liguria's registry wants them, which the others do not read
        completo = dir.filePath(QStringLiteral("Completo.QVN"));
        ASSERT_TRUE(SalvaCopiaModificata(esempio, sorgenti, completo, [](Pratica &p) {
            ContestoCertificato c(p, kStampaAPE);
            c.ApriTabelle();
            db::Table &q = c.DBISAMTableQUALIFICAZIONE;
            CompletaAttestatoEsempio(q);
            q.edit();
            q.field(QStringLiteral("CODICECERTIFICATO")).setValue(QStringLiteral("07202612345"));
            q.field(QStringLiteral("INFOAGGIUNTIVE")).setValue(QStringLiteral("123"));
            q.post();
            c.ChiudiTabelle();
        }));
    }
    QString Variante(const char *comune)
    {
        if (!comune)
            return completo;
        const QString copia = dir.filePath(QLatin1String(comune) + QStringLiteral(".QVN"));
        EXPECT_TRUE(SalvaCopiaModificata(senzaPonti, sorgenti, copia, [&](Pratica &p) {
            db::Table &dati = p.DBISAMTableDATI;
            dati.edit();
            dati.field(QStringLiteral("COMUNE")).setString(QLatin1String(comune));
            dati.post();
        }));
        return copia;
    }
    // The copy without the thermal bridges whose ψ is not above 0, that format 3 cannot write.
    void TogliPontiNonPositivi()
    {
        senzaPonti = dir.filePath(QStringLiteral("SenzaPonti.QVN"));
        ASSERT_TRUE(SalvaCopiaModificata(completo, sorgenti, senzaPonti, [](Pratica &p) {
            db::Table elementi(db::Database::openFolder(p.cArchivioPath), QStringLiteral("ELEMENTI"));
            elementi.open();
            for (elementi.first(); !elementi.eof();)
                if (elementi.field(QStringLiteral("TIPO")).asInteger() == 6
                    && elementi.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble() <= 0)
                    elementi.remove();
                else
                    elementi.next();
        }));
    }

    QTemporaryDir dir;
    QString esempio, sorgenti, completo, senzaPonti;
};

TEST_F(EsempioSchemiTest, EveryFileOfEveryCopyPassesItsPublicSchema)
{
    os::ProgramSettings s = os::programSettings();
    s.NumeroCertificatoSoftware = QStringLiteral("123");
    os::setProgramSettings(s);
    TogliPontiNonPositivi();
    for (const auto &[comune, regioneIstat] : kComuni) {
        SCOPED_TRACE(comune ? comune : "esempio");
        DocumentoProva documento(Variante(comune), sorgenti, QStringLiteral("PraticaEsempioSchemi"));
        Pratica &pratica = *documento.pratica;
        const EsitoCalcoloAttestato calcolo = CalcolaPerAttestato(pratica);
        ASSERT_TRUE(calcolo && !calcolo.erroriBloccanti) << calcolo.messaggio.toStdString();
        ContestoCertificato contesto(pratica, kStampaAPE);
        PreparaAttestato2015(contesto);
        pratica.DBISAMTableDATI.first();
        const QString regione = pratica.DBISAMTableDATI.field(QStringLiteral("REGIONE")).asString();
        for (const FileEsportato &f : kFile) {
            SCOPED_TRACE(f.nome);
            const int versione = f.formato == FormatoXMLAPE::Versione5 ? 5 : f.formato == FormatoXMLAPE::Versione4 ? 4 : 3;
            const DatiMancanti mancanti = RaccogliDatiMancanti(contesto, f.completo, versione);
            // the sample's corner bridges (ψ < 0) stop the formats whose schema bounds ψ
            const bool pontiRifiutati = !comune && f.completo && versione != 5;
            EXPECT_EQ(mancanti.bloccanti, pontiRifiutati) << mancanti.voci.join(u'\n').toStdString();
            if (pontiRifiutati) {
                EXPECT_EQ(mancanti.voci.filter(QStringLiteral("G-il ponte termico")).size(), mancanti.voci.size());
                continue;
            }
            const QString file = documento.dir.filePath(QLatin1String(f.nome));
            const FormatoXML formato = f.formato == FormatoXMLAPE::Versione5   ? FormatoXML::v5
                                       : f.formato == FormatoXMLAPE::Versione4 ? FormatoQuattro(contesto)
                                                                               : FormatoXML::v3;
            const EsitoXMLAPE esito = EsportaDocumentoAPE(formato, contesto, pratica, file, f.completo, contesto.nIDUnicoZona,
                                                          ScegliEsportazioneXML(regione).regione);
            ASSERT_TRUE(esito) << esito.messaggio.toStdString();
            const convalida::Esito e = f.schema ? convalida::ConformeSchema(file, DatiProvaXML(QStringLiteral("schemas/")
                                                                                                + QLatin1String(f.schema)))
                                                : convalida::BenFormato(file);
            EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
            // the classes the record has from the calculation; the reference building's own
            const xml::Document d = xml::Document::load(file);
            const auto classificazione = [&](const char *sezione) {
                const xml::Element c = d.findFirst(QLatin1String(sezione));
                return std::pair{c.child(QStringLiteral("classeEnergetica")).text(), c.child(QStringLiteral("epglnren")).text()};
            };
            const auto record = [&](const char *nome) { return contesto.Campo(QLatin1String(nome)); };
            EXPECT_EQ(classificazione("classificazione"),
                      std::pair(record("CLASSEENERGETICA").asString(), QString::number(record("EPGLNREN").asDouble(), 'f', 2)));
            EXPECT_EQ(classificazione("classificazioneNuovi"),
                      std::pair(record("RIFERIMENTICLASSE").asString(),
                                QString::number(record("RIFERIMENTIEPGLNREN").asDouble(), 'f', 2)));
            EXPECT_GT(record("RIFERIMENTIEPGLNREN").asDouble(), 0);
            // the sample's EPH,nd (53.97 kWh/m² against a limit of 27.23: above 1.7 times it) and
            // its winter face "bassa"
            if (!comune) {
                EXPECT_EQ(d.findFirst(QStringLiteral("ephnd")).text(), QStringLiteral("53.97"));
                EXPECT_EQ(d.findFirst(QStringLiteral("inverno")).text(), QStringLiteral("2"));
            }
            const xml::Element istat = d.findFirst(QStringLiteral("codiceISTATRegione"));
            if (versione == 5)
                EXPECT_EQ(istat.text(), QLatin1String(regioneIstat));
            else
                EXPECT_TRUE(istat.isNull());
        }
    }
}

} // namespace
