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
#include "certificates/xml/certificate/esporta_xml_ape.h"
#include "common/number_text.h"
#include "../file_prova.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/xml/document.h"
#include "project/items/duplicazioni.h"
#include "support/attestato_esportabile.h"
#include "support/comune_digitato.h"
#include "support/convalida_xml.h"
#include "support/documento_prova.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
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
// ISTAT code of their region and the heating season of their climatic zone by the national rules
// (D: 1 November to 15 April, E: 15 October to 15 April, B: 1 December to 31 March), and one
// with a second heated zone, a copy of the first.
struct Copia {
    const char *comune;
    const char *regioneIstat;
    const char *stagione;
    bool dueZone;
};
constexpr Copia kCopie[] = {{nullptr, "09", "01 11|15 04", false},  {"FIRENZE", "09", "01 11|15 04", false},
                            {"Milano", "03", "15 10|15 04", false},  {"palermo", "19", "01 12|31 03", false},
                            {"Torino", "01", "15 10|15 04", false},  {"Genova", "07", "01 11|15 04", false},
                            {"Firenze", "09", "01 11|15 04", true}};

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
        ASSERT_TRUE(SalvaCopiaModificata(esempio, sorgenti, completo, CompletaAttestatoEsempioOgniRegione));
    }
    QString Variante(const Copia &v)
    {
        if (!v.comune)
            return completo;
        const QString copia = dir.filePath(QLatin1String(v.comune) + (v.dueZone ? QStringLiteral("2") : QString())
                                           + QStringLiteral(".QVN"));
        EXPECT_TRUE(SalvaCopiaModificata(senzaPonti, sorgenti, copia, [&](Pratica &p) {
            DigitaComune(p, QLatin1String(v.comune));
            if (v.dueZone) {
                // the heated zone duplicated as the tree's command does, with its rooms and plant
                ASSERT_TRUE(p.DBISAMTableEDIFICIO.locate(QStringLiteral("TIPO"), 1));
                ASSERT_GT(DuplicaZonaOVano(p), 0);
            }
        }));
        return copia;
    }
    // The copy without the thermal bridges whose ψ is not above 0, that format 3 cannot write.
    void TogliPontiNonPositivi()
    {
        senzaPonti = dir.filePath(QStringLiteral("SenzaPonti.QVN"));
        ASSERT_TRUE(SalvaCopiaModificata(completo, sorgenti, senzaPonti, [](Pratica &p) { ::TogliPontiNonPositivi(p); }));
    }

    QTemporaryDir dir;
    QString esempio, sorgenti, completo, senzaPonti;
};

// What the calculation gives for the certificate of the whole building, read from its own
// result rows: EPgl,nren and EPgl,ren over the four services, EPH,nd from the heating need, the
// seasonal efficiency of heating as the decree defines it, QH,nd over the heating's primary
// energy.
struct Calcolato {
    double superficie, epglnren, epglren, ephnd, etaH, asol;
};

Calcolato DalCalcolo(Pratica &p, double superficie)
{
    auto somma = [&](auto funzione) {
        return funzione(p.DBISAMTableVERIFICHEMENSILI, p.DBISAMTableVERIFICHEMENSILIRFC, p.DBISAMTableVERIFICHEMENSILIILL,
                        p.DBISAMTableVERIFICHEMENSILITRA, QString(), superficie, -1);
    };
    Mensili mesi;
    const double primaria = LeggiRigaRisultatiMensili(p.DBISAMTableVERIFICHEMENSILI, QString(), 29, mesi, -1, true, false, -1);
    const double fabbisogno = LeggiFabbisognoRaffrescamentoInvolucro(p.DBISAMTableVERIFICHEMENSILI, QString(), -1);
    return {superficie, somma(SommaEnergiaPrimariaNonRinnovabile), somma(SommaEnergiaPrimariaRinnovabile),
            LeggiIndiceRaffrescamentoInvolucro(p.DBISAMTableVERIFICHEMENSILI, QString(), -1, superficie),
            primaria > 0 ? fabbisogno / primaria : 0,
            // the summer equivalent solar area of July over the useful area
            (LeggiRigaRisultatiMensili(p.DBISAMTableVERIFICHEMENSILIRFC, QString(), 7, mesi, -1, false, true, -1), mesi[6])
                / superficie};
}

// The first number after `etichetta` on the APE's text (laid out as printed), or an empty text.
QString NumeroAPE(const QString &testo, const QString &etichetta)
{
    const QRegularExpression numero(QRegularExpression::escape(etichetta) + QStringLiteral("\\s*([0-9.]*[0-9],[0-9]+)"));
    return numero.match(testo).captured(1);
}

// The calculation data of the complete file: the heating season of the climatic zone, the
// reference building's own EPH,nd (its limit), the yearly heating balance closed by its
// regulation losses with every efficiency a ratio between 0 and 1, the daily hot water of the
// zones, one heated zone per zone of the copy.
void ControllaDatiCalcolo(const xml::Document &d, const Copia &copia, const Calcolato &atteso)
{
    const xml::Element periodo = d.findFirst(QStringLiteral("periodoRiscaldamento"));
    EXPECT_EQ(periodo.findFirst(QStringLiteral("inizio")).text() + u'|' + periodo.findFirst(QStringLiteral("fine")).text(),
              QLatin1String(copia.stagione));
    const double limite = d.findFirst(QStringLiteral("ephndLim")).text().toDouble();
    const double riferimento =
        d.findFirst(QStringLiteral("edificioRiferimentoCL")).child(QStringLiteral("EPhnd")).text().toDouble();
    EXPECT_NEAR(riferimento, limite, 0.005);
    EXPECT_GT(std::abs(riferimento - atteso.ephnd), 0.5);  // the reference building's, not the actual one's

    const xml::Element anno = d.findFirst(QStringLiteral("edificioReale")).child(QStringLiteral("fabbisogni"))
                                  .child(QStringLiteral("valoriAnnuali")).findFirst(QStringLiteral("impianto"));
    const auto valore = [&](const char *gruppo, const char *nome) {
        return anno.child(QLatin1String(gruppo)).child(QLatin1String(nome)).text().toDouble();
    };
    EXPECT_GT(valore("regolazione", "Qlr"), 0);
    EXPECT_NEAR(valore("emissione", "QeOut") + valore("emissione", "Qle") + valore("regolazione", "Qlr"),
                valore("distribuzione", "QdOut"), 0.5);
    for (const auto &[gruppo, eta] : {std::pair{"emissione", "ETAe"}, {"regolazione", "ETAr"}, {"distribuzione", "ETAd"}}) {
        EXPECT_GT(valore(gruppo, eta), 0.3) << eta;
        EXPECT_LE(valore(gruppo, eta), 1) << eta;
    }
    // the boiler's results: its efficiency a pure number, the year's its output over its input
    const xml::Element generatore = d.findFirst(QStringLiteral("listaGeneratori")).findFirst(QStringLiteral("risultati"));
    for (const xml::Element &mese : generatore.child(QStringLiteral("valoriMensili")).children())
        EXPECT_LE(mese.child(QStringLiteral("efficienza")).text().toDouble(), 1);
    const xml::Element annuale = generatore.child(QStringLiteral("valoriAnnuali"));
    const auto campo = [&](const char *nome) { return annuale.child(QLatin1String(nome)).text().toDouble(); };
    ASSERT_GT(campo("energiaInIngresso"), 0);
    EXPECT_NEAR(campo("efficienza"), campo("fabbisogno") / campo("energiaInIngresso"), 0.005);
    const int zone = copia.dueZone ? 2 : 1;
    EXPECT_EQ(d.findFirst(QStringLiteral("zoneHeating")).children().size(), zone);
    const xml::Element acs = d.findFirst(QStringLiteral("zoneWater"));
    EXPECT_EQ(acs.children().size(), zone);
    double litri = 0;
    for (const xml::Element &z : acs.children()) {
        EXPECT_GT(z.child(QStringLiteral("fabbisognoGiornaliero")).text().toDouble(), 50);
        litri += z.child(QStringLiteral("fabbisognoGiornaliero")).text().toDouble();
    }
    // the year's volume of hot water, in m³: the daily litres over 365 days
    const xml::Element consumi = d.findFirst(QStringLiteral("edificioReale")).child(QStringLiteral("fabbisogni"))
                                     .child(QStringLiteral("valoriAnnuali")).findFirst(QStringLiteral("consumi"));
    EXPECT_NEAR(consumi.child(QStringLiteral("VolAcs")).text().toDouble(), litri * 365 / 1000, 0.05);
}

TEST_F(EsempioSchemiTest, EveryFileOfEveryCopyPassesItsPublicSchema)
{
    os::ProgramSettings s = os::programSettings();
    s.NumeroCertificatoSoftware = QStringLiteral("123");
    s.TestiPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/TESTI");
    os::setProgramSettings(s);
    TogliPontiNonPositivi();
    double superficieUnaZona = 0;
    for (const Copia &copia : kCopie) {
        const char *comune = copia.comune;
        SCOPED_TRACE(comune ? comune : "esempio");
        SCOPED_TRACE(copia.dueZone ? "due zone" : "una zona");
        DocumentoProva documento(Variante(copia), sorgenti, QStringLiteral("PraticaEsempioSchemi"));
        Pratica &pratica = *documento.pratica;
        const EsitoCalcoloAttestato calcolo = CalcolaPerAttestato(pratica);
        ASSERT_TRUE(calcolo && !calcolo.erroriBloccanti) << calcolo.messaggio.toStdString();
        ContestoCertificato contesto(pratica, kStampaAPE);
        PreparaAttestato2015(contesto);
        const auto record = [&](const char *nome) { return contesto.Campo(QLatin1String(nome)); };
        const Calcolato atteso = DalCalcolo(pratica, record("SUPERFICIEUTILE").asDouble());
        ASSERT_GT(atteso.superficie, 0);
        ASSERT_GT(atteso.epglnren, 0);
        // the seasonal efficiency of heating: the calculation's own (the sample's 5044.32 / 7995.57)
        ASSERT_GT(atteso.etaH, 0.3);
        EXPECT_EQ(FormattaNumero(record("ETAG").asDouble(), 2), FormattaNumero(atteso.etaH, 2));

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
        // the ratio to the 4 decimals the files carry
        EXPECT_EQ(NumeroAPE(ape, QStringLiteral("Asol,est/Asup,utile - Area solare equivalente")), FormattaNumero(atteso.asol, 4));
        // the model's boxes: the improvement section, the statement of independence, the two
        // answers on the program, the plants' header on one line
        for (const char *testo : {"INFORMAZIONI SUL MIGLIORAMENTO DELLA PRESTAZIONE ENERGETICA",
                                  "DICHIARA di aver svolto con indipendenza", "installazione"})
            EXPECT_TRUE(ape.contains(QString::fromUtf8(testo))) << testo;
        EXPECT_TRUE(ape.contains(QRegularExpression(QStringLiteral("rispondenza e garanzia[^?]*\\bSI\\b"))));
        EXPECT_TRUE(ape.contains(QRegularExpression(QStringLiteral("semplificato\\?\\s+NO\\b"))));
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
            // the sample's EPH,nd (54.08 kWh/m² against a limit of 27.37: above 1.7 times it) and
            // its winter face "bassa"
            if (!comune) {
                EXPECT_EQ(d.findFirst(QStringLiteral("ephnd")).text(), QStringLiteral("54.08"));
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
                EXPECT_EQ(istat.text(), QLatin1String(copia.regioneIstat));
            else
                EXPECT_TRUE(istat.isNull());
            if (versione == 5 && f.completo)
                ControllaDatiCalcolo(d, copia, atteso);
            // the condensing boiler's efficiency as the calculation takes it: declared, 97 %
            if (f.completo)
                EXPECT_EQ(numero("generatoreCombustione/rendimentoTermicoNominale"), QStringLiteral("0.97"));
            // the national statement the APE prints, for an existing building sold
            EXPECT_EQ(d.findFirst(QStringLiteral("dichiarazioneIndipendenza")).text(),
                      versione == 5 && !f.completo ? QStringLiteral("0") : QStringLiteral("1"));
        }
        // the second zone doubles the floor area and is written as a zone of its own
        if (copia.dueZone)
            EXPECT_NEAR(atteso.superficie, 2 * superficieUnaZona, 0.01);
        else if (comune)
            superficieUnaZona = atteso.superficie;
    }
}

} // namespace
