// The sample house and its copies in other municipalities, calculated as the certificate
// command does, with the certifier's data filled in as a certifier fills them: every file the
// export writes, in every format and kind, passes the public schema of its version (the files
// without a public schema are well-formed), the record check of each passes, and the XML and
// the printed APE give the calculation's class, indices, efficiency and area.

#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/routines/results/energia_primaria.h"
#include "calc/routines/results/risultati_mensili.h"
#include "certificates/documents/attestato_senza_finestra.h"
#include "certificates/documents/calcolo_attestato.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/esportazione_xml.h"
#include "certificates/documents/stampa_attestato_2015.h"
#include "certificates/documents/verifica_dati_mancanti.h"
#include "certificates/xml/esporta_xml_ape.h"
#include "common/number_text.h"
#include "file_prova.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/xml/document.h"
#include "support/attestato_esportabile.h"
#include "support/convalida_xml.h"
#include "support/documento_prova.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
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

// What the calculation gives for the certificate of the whole building, read from its own
// result rows: EPgl,nren and EPgl,ren over the four services, EPH,nd from the heating need.
struct Calcolato {
    double superficie, epglnren, epglren, ephnd;
};

Calcolato DalCalcolo(Pratica &p, double superficie)
{
    auto somma = [&](auto funzione) {
        return funzione(p.DBISAMTableVERIFICHEMENSILI, p.DBISAMTableVERIFICHEMENSILIRFC, p.DBISAMTableVERIFICHEMENSILIILL,
                        p.DBISAMTableVERIFICHEMENSILITRA, QString(), superficie, -1);
    };
    return {superficie, somma(SommaEnergiaPrimariaNonRinnovabile), somma(SommaEnergiaPrimariaRinnovabile),
            LeggiIndiceRaffrescamentoInvolucro(p.DBISAMTableVERIFICHEMENSILI, QString(), -1, superficie)};
}

// The first number after `etichetta` on the APE's text (laid out as printed), or an empty text.
QString NumeroAPE(const QString &testo, const QString &etichetta)
{
    const QRegularExpression numero(QRegularExpression::escape(etichetta) + QStringLiteral("\\s*([0-9.]*[0-9],[0-9]+)"));
    return numero.match(testo).captured(1);
}

TEST_F(EsempioSchemiTest, EveryFileOfEveryCopyPassesItsPublicSchema)
{
    os::ProgramSettings s = os::programSettings();
    s.NumeroCertificatoSoftware = QStringLiteral("123");
    s.TestiPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/TESTI");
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
        const auto record = [&](const char *nome) { return contesto.Campo(QLatin1String(nome)); };
        const Calcolato atteso = DalCalcolo(pratica, record("SUPERFICIEUTILE").asDouble());
        ASSERT_GT(atteso.superficie, 0);
        ASSERT_GT(atteso.epglnren, 0);
        // the seasonal efficiency of heating: the calculation's own, a ratio of energies
        EXPECT_GT(record("ETAG").asDouble(), 0);
        EXPECT_LT(record("ETAG").asDouble(), 1.2);

        // the APE as printed: class, indices, heating efficiency and area of the calculation
        const QString pdf = documento.dir.filePath(QStringLiteral("APE.pdf"));
        ASSERT_EQ(StampaAttestato2015(contesto, pdf), pdf);
        const QString ape = PdfText(pdf, 0, true);
        const auto due = [](double v) { return FormattaNumero(v, 2); };
        EXPECT_TRUE(ape.contains(QStringLiteral("Classe energetica: ") + record("CLASSEENERGETICA").asString() + u' '));
        EXPECT_EQ(NumeroAPE(ape, QStringLiteral("EPgl,nren:")), due(atteso.epglnren));
        EXPECT_EQ(NumeroAPE(ape, QStringLiteral("EPgl,ren:")), due(atteso.epglren));
        EXPECT_EQ(NumeroAPE(ape, QStringLiteral("EPgl,tot:")), due(atteso.epglnren + atteso.epglren));
        EXPECT_EQ(NumeroAPE(ape, QStringLiteral("EPH,nd - Prestazione energetica per il")), due(atteso.ephnd));
        EXPECT_EQ(NumeroAPE(ape, QStringLiteral("Superficie utile riscaldata (m²):")), due(atteso.superficie));
        const QRegularExpression riscaldamento(
            QStringLiteral("\\nClimatizzazione +Caldaia a gas a +\\d{4} .*Gas naturale +[0-9,]+ +([0-9],[0-9]{2}) "));
        EXPECT_EQ(riscaldamento.match(ape).captured(1), due(record("ETAG").asDouble())) << ape.toStdString();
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
            // the indices, the heating plant's type and efficiency and the area of the calculation
            const auto numero = [&](const char *percorso) {
                xml::Element e = d.root();
                for (const QString &nome : QString::fromLatin1(percorso).split(u'/'))
                    e = e.isNull() ? e : e.findFirst(nome);
                return e.isNull() ? QStringLiteral("<assente>") : e.text();
            };
            const auto punto = [](double v) { return QString::number(v, 'f', 2); };
            EXPECT_EQ(numero("prestazioneImpianti/epglnren"), punto(atteso.epglnren));
            EXPECT_EQ(numero("prestazioneImpianti/epglren"), punto(atteso.epglren));
            EXPECT_EQ(numero("datiFabbricato/ephnd"), punto(atteso.ephnd));
            EXPECT_EQ(numero("superficieUtileRiscaldata"), punto(atteso.superficie));
            EXPECT_EQ(numero("datiImpianti/climatizzazioneInvernale/efficienza"), punto(record("ETAG").asDouble()));
            // a condensing gas boiler, in heating and hot water
            for (const char *servizio : {"climatizzazioneInvernale", "produzioneACS"})
                EXPECT_EQ(d.findFirst(QStringLiteral("datiImpianti")).findFirst(QLatin1String(servizio))
                              .findFirst(QStringLiteral("tipoImpianto")).text(), QStringLiteral("1")) << servizio;
            const xml::Element istat = d.findFirst(QStringLiteral("codiceISTATRegione"));
            if (versione == 5)
                EXPECT_EQ(istat.text(), QLatin1String(regioneIstat));
            else
                EXPECT_TRUE(istat.isNull());
        }
    }
}

} // namespace
