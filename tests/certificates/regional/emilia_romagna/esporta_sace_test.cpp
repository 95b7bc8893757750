// "Esporta" of the SACE window: the name proposed, a cancelled dialog, refused data, the two
// parts in one file replaced only when both were written, and the national part's view of the
// project (the whole building, the record's emissions).

#include "certificates/documents/stampa_dati_mancanti_attestato.h"
#include "certificates/regional/emilia_romagna/esporta_sace.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/certificate/esporta_xml_ape.h"
#include "../celeste_fixture.h"
#include "common/recorded_messages.h"
#include "platform/os/shell_open.h"
#include "../sace_export_fixture.h"
#include "support/calcolo_certificato_prova.h"
#include "support/disco_pieno.h"
#include "project/document/documento.h"

#include <QUrl>
#include <functional>

namespace {

class EsportaSACETest : public SACETest {
protected:
    void SetUp() override
    {
        SACETest::SetUp();
        QDir().mkpath(os::programSettings().StampePath);
        ImpostaSceltaFileSACE([this](QWidget *, const QString &cartella, const QString &proposto) {
            cartelle << cartella;
            proposti << proposto;
            return scelto;
        });
        // what the check asks
        ImpostaSACE({{"RIFTIPOATTESATO", QStringLiteral("Intero edificio")}, {"MOTIVAZIONEATTESTATO", 4},
                     {"TIPOORIGINEDATI", QStringLiteral("Rilievo in sito")}, {"SOPRALLUOGO", true},
                     {"DATA_SOPRALLUOGO", QDateTime(QDate(2016, 9, 1), QTime())},
                     {"DATAEMISSIONE", QDateTime(QDate(2016, 3, 1), QTime())},
                     {"ANNOCOSTRUZIONE", QStringLiteral("1968")}, {"INDIRIZZO", QStringLiteral("Via Zamboni 3")},
                     {"CAP", QStringLiteral("40126")}, {"PIANO", QStringLiteral("1")}, {"TIPOLOGIAEDILIZIA", 3},
                     {"CARATTERISTICHEEDILIZIE", QStringLiteral("Muratura portante")}, {"IMPIANTORSC", true},
                     {"RISCALDAMENTOANNO", 2010}, {"SIS_GENERAZIONE", QStringLiteral("caldaia")},
                     {"SIS_DISTRIBUZIONE", QStringLiteral("Impianti di riscaldamento autonomi in edificio singolo")},
                     {"SIS_EMISSIONE", QStringLiteral("Radiatori su parete interna")},
                     {"SIS_REGOLAZIONE", QStringLiteral("Solo per singolo ambiente")}, {"SUPERFICIEUTILE", 100.0}});
        sace->righeDatiCatastali = {{"112", "345", "", ""}};
        Consegnata("Metano", {{"RSC", 500.0}});
        scelto = dir.filePath(QStringLiteral("stampe/Casa.XML"));
    }
    void TearDown() override
    {
        ImpostaSceltaFileSACE({});
        ImpostaParteNazionaleSACE({});
        SACETest::TearDown();
    }
    // A national part that appends its block, and what it saw.
    void ParteNazionaleProva(bool riesce)
    {
        ImpostaParteNazionaleSACE([this, riesce](ContestoCertificato &c, const QString &file) {
            EsitoXMLAPE esito;
            zonaNazionale = c.nIDUnicoZona;
            tipoNazionale = c.nTipoStampa;
            figliVisti = Figli(xml::Document::load(file).root());
            db::Table q(Lavoro(), QStringLiteral("QUADROSACE"));
            q.open();
            co2Visto = q.field(QStringLiteral("CO2RSC")).asDouble();
            if (!riesce) {
                esito.messaggio = QStringLiteral("Mancano: la data del titolo abilitativo");
                return esito;
            }
            xml::Document d = xml::Document::load(file);
            d.root().appendChild(QStringLiteral("datiCalcolo")).appendChild(QStringLiteral("info"));
            d.save(file);
            esito.scritto = true;
            esito.messaggio = QStringLiteral("Operazione completata, file XML generato");
            return esito;
        });
    }
    // Files of the print folder other than those a test put there.
    QStringList FileStampe() const { return QDir(os::programSettings().StampePath).entryList(QDir::Files | QDir::Hidden); }

    QString scelto;
    QStringList cartelle, proposti, figliVisti;
    qint64 zonaNazionale = 0;
    int tipoNazionale = 0;
    double co2Visto = 0;
};

TEST_F(EsportaSACETest, TheNameProposedIsTheDocumentsWithoutItsPoints)
{
    for (const auto &[documento, proposto] : {std::pair{"/dati/Casa v1.2.QVN", "Casa v12.XML"}, {"/dati/Casa.QVN", "Casa.XML"},
                                              {"", ""}, {"/tmp/Nuovo documento (2).QVN", ""}})
        EXPECT_EQ(NomeFileSACEProposto(QLatin1String(documento)), QLatin1String(proposto)) << documento;
}

TEST_F(EsportaSACETest, CancellingTheDialogWritesNothing)
{
    pratica->cNomeFileQuovara = dir.filePath(QStringLiteral("Casa Rossi.QVN"));
    scelto.clear();
    ParteNazionaleProva(true);
    RecordedMessages messaggi;
    EXPECT_FALSE(EseguiEsportaSACE(*sace));
    EXPECT_EQ(cartelle, QStringList({os::programSettings().StampePath}));
    EXPECT_EQ(proposti, QStringList({"Casa Rossi.XML"}));
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_TRUE(FileStampe().isEmpty());
    EXPECT_EQ(tipoNazionale, 0);
}

TEST_F(EsportaSACETest, MissingDataStopTheRunWithTheReport)
{
    ImpostaSACE({{"PIANO", QVariant()}});
    ParteNazionaleProva(true);
    QStringList aperti;
    os::setFileOpener([&](const QUrl &url) {
        aperti << url.toLocalFile();
        return true;
    });
    RecordedMessages messaggi;
    EXPECT_FALSE(EseguiEsportaSACE(*sace));
    os::setFileOpener({});
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_EQ(messaggi.texts()[0], kRifiutoDatiMancantiXML);
    EXPECT_EQ(aperti.size(), 1);
    EXPECT_TRUE(FileStampe().isEmpty());
    EXPECT_EQ(tipoNazionale, 0);
}

TEST_F(EsportaSACETest, BothPartsMakeTheFileWithOneMessage)
{
    // a window of one zone: the national part is for the whole building
    sace->nIDUnicoZona = 5;
    ImpostaSACE({{"CO2RSC", 7.0}});
    ParteNazionaleProva(true);
    QFile vecchio(scelto);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("<vecchio/>");
    vecchio.close();
    RecordedMessages messaggi;
    EXPECT_TRUE(EseguiEsportaSACE(*sace));
    EXPECT_EQ(messaggi.texts(), QStringList({"Operazione completata, file XML generato."}));
    EXPECT_EQ(tipoNazionale, kStampaXMLEmilia);
    EXPECT_EQ(zonaNazionale, -1);
    // the national part found the regional one saved and the record's emissions stored
    EXPECT_EQ(figliVisti, QStringList({"Certificato"}));
    EXPECT_DOUBLE_EQ(co2Visto, 100.0);  // 500 kWh of gas × 0.2
    const xml::Document d = xml::Document::load(scelto);
    EXPECT_EQ(Figli(d.root()), QStringList({"Certificato", "datiCalcolo"}));
    EXPECT_EQ(FileStampe(), QStringList({"Casa.XML"}));  // no temporary file left
}

TEST_F(EsportaSACETest, AFailureLeavesNoFileAndSaysWhatFailed)
{
    QFile vecchio(scelto);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("<vecchio/>");
    vecchio.close();
    // the national part refuses
    ParteNazionaleProva(false);
    {
        RecordedMessages messaggi;
        EXPECT_FALSE(EseguiEsportaSACE(*sace));
        ASSERT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
        EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("i dati di calcolo nazionali non sono stati aggiunti: "
                                                                "Mancano: la data del titolo abilitativo")))
            << messaggi.texts()[0].toStdString();
        EXPECT_EQ(LeggiFileProva(scelto), QByteArray("<vecchio/>"));
        EXPECT_EQ(FileStampe(), QStringList({"Casa.XML"}));
    }
    // the regional part fails (no lookup file): the national part is not run
    QFile::remove(scelto);
    tipoNazionale = 0;
    for (const char *nome : {"SaCeLookups2016.xml", "SaCeLookups2016_08_03.xml"})
        QFile::remove(os::programSettings().SystemPath2015 + QStringLiteral("/Stampe/") + QLatin1String(nome));
    RecordedMessages messaggi;
    EXPECT_FALSE(EseguiEsportaSACE(*sace));
    ASSERT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("SaCeLookups2016.xml"))) << messaggi.texts()[0].toStdString();
    EXPECT_EQ(tipoNazionale, 0);
    EXPECT_TRUE(FileStampe().isEmpty());
}

TEST_F(EsportaSACETest, TheNationalWriterAppendsItsCalculationData)
{
    // the national writer refuses a project of kind 1 without the permit's date: no file
    ImpostaDati({{"TIPOVALUTAZIONE", QStringLiteral("1")}, {"PERMESSODATA", QVariant()}});
    {
        RecordedMessages messaggi;
        EXPECT_FALSE(EseguiEsportaSACE(*sace));
        ASSERT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
        EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("la data del titolo abilitativo"))) << messaggi.texts()[0].toStdString();
        EXPECT_TRUE(FileStampe().isEmpty());
    }
    ImpostaDati({{"PERMESSODATA", QDate(2015, 4, 2)}});
    // what the calculation data cannot do without: the heating season and an opaque dispersing wall
    db::Table risultati(db::Database::memory(), pratica->DBISAMTableVERIFICHEMENSILI.tableName());
    risultati.open();
    RigaStagioneProva(risultati, 10, {30, 31, 31, 28, 31, 15});
    AggiungiRigaProva(db::Database::openFolder(pratica->cArchivioPath), QStringLiteral("ELEMENTI"),
                      {{"TIPO", 3}, {"DISPERSIONE_PER_K", 12.0}, {"DIMENSIONE", 5.0}, {"ALTEZZA", 3.0}});
    // and a plant whose distribution efficiency is declared, as it has no pipe, with the design
    // difference between its water and the rooms (80/60 °C) that gives the water's temperature
    db::Table impianti(db::Database::openFolder(pratica->cArchivioPath), QStringLiteral("EDIFICIO"));
    impianti.open();
    ASSERT_TRUE(impianti.locate(QStringLiteral("TIPO"), 10));
    progetto_certificato_prova::Imposta(impianti, {{"METODO_ETAD", 2}, {"ETAD_DELTATPROGETTO", 50.0}});
    // heating radiators of 4 kW
    AggiungiRigaProva(db::Database::openFolder(pratica->cArchivioPath), QStringLiteral("IMPIANTIPERZONA"),
                      {{"IDZONA", 1}, {"IDIMPIANTO", impianti.field(QStringLiteral("IDUNICO")).asInteger()},
                       {"RSC", true}, {"TIPOEMISSIONE", 4}, {"POTENZATERMICA_PRG", 4.0}});
    RecordedMessages messaggi;
    ASSERT_TRUE(EseguiEsportaSACE(*sace)) << messaggi.texts().join('\n').toStdString();
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Operazione completata, file XML generato")));
    const xml::Document d = xml::Document::load(scelto);
    EXPECT_EQ(d.root().attribute(QStringLiteral("xmlns")), QLatin1String(kSpazioNomi));
    EXPECT_EQ(Figli(d.root()), QStringList({"Certificato", "datiCalcolo"}));
    EXPECT_EQ(Testo(d.root().child(QStringLiteral("datiCalcolo")).child(QStringLiteral("info")), "versione"), "3.00");
    // the building's own municipality, Bologna, in the calculation data
    EXPECT_EQ(d.root().child(QStringLiteral("datiCalcolo")).findFirst(QStringLiteral("codiceISTAT")).text(), QStringLiteral("037006"));
    // the certificate record got the sheet's data, the heating emissions among them
    db::Table q(Lavoro(), QStringLiteral("QUALIFICAZIONE"));
    q.open();
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("CO2H")).asDouble(), 100.0);
}

// On a full disk the messages name the file the user meets and say why: the SACE file chosen,
// not the temporary file it is written in first; the file of a document's unpacking that the
// disk refused once its free space had been checked, not only that it could not be written.
TEST_F(EsportaSACETest, OnAFullDiskTheMessagesNameTheFileAndSayWhy)
{
    const QString pieno = QStringLiteral("il disco è pieno; liberare spazio o scegliere un altro disco e riprovare");
    ParteNazionaleProva(true);
    struct Caso {
        const char *caso;
        std::function<QString(QString &atteso)> messaggio;  // sets the text expected
    };
    const Caso casi[] = {
        {"esportazione SACE",
         [&](QString &atteso) {
             DiscoPieno disco;
             scelto = disco.file(QStringLiteral("sace.xml"));
             disco.guasta();
             RecordedMessages messaggi;
             EXPECT_FALSE(EseguiEsportaSACE(*sace));
             atteso = QStringLiteral("Il file SACE non è stato generato: Impossibile scrivere il file \"%1\": %2.").arg(scelto, pieno);
             EXPECT_TRUE(disco.contenuto().isEmpty()) << disco.contenuto().keys().join(QLatin1Char(' ')).toStdString();
             return messaggi.texts().value(0);
         }},
        {"disco pieno durante l'apertura, dopo il controllo dello spazio",
         [&](QString &atteso) {
             QTemporaryDir temp;
             os::ProgramSettings s = os::programSettings(), prima = s;
             s.TempPath = temp.path();
             os::setProgramSettings(s);
             // the first 4 KB of each file are written, then the disk is full
             qputenv("QV_WRITE_FAILURE", "ENOSPC:4096:" + QFile::encodeName(temp.path()));
             const QString documento = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
             QString cartella;
             const EsitoPratica esito = ApriPratica(documento, false, cartella);
             qunsetenv("QV_WRITE_FAILURE");
             os::setProgramSettings(prima);
             EXPECT_TRUE(cartella.isEmpty());
             EXPECT_TRUE(QDir(temp.path()).isEmpty());
             atteso = QStringLiteral("Impossibile aprire il documento %1\r\nImpossibile scrivere il file \"%2/1/TABELLE.DB\": %3")
                          .arg(documento, temp.path(), pieno);
             return esito.messaggio;
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        QString atteso;
        const QString messaggio = c.messaggio(atteso);
        EXPECT_EQ(messaggio, atteso);
    }
}

} // namespace
