// The headless regional export on the sample house moved into each region by its municipality
// alone: the registry's file is written once the certifier has typed what only he knows, and
// its energy figures are the calculation's own, to the file's decimals; on the sample as it
// comes the tool lists what is missing and writes nothing.

#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/engine/results/indici_calcolo.h"
#include "certificates/documents/calcolo_attestato.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/regional/liguria/contesto_liguria.h"
#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/piemonte/contesto_sicee.h"
#include "certificates/regional/veneto/contesto_veneto.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"
#include "platform/xml/document.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "support/attestato_esportabile.h"
#include "support/convalida_xml.h"
#include "support/documento_prova.h"
#include "support/qt_applicazione.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Valori = std::initializer_list<std::pair<const char *, QVariant>>;

void Imposta(db::Table &t, Valori valori)
{
    t.edit();
    for (const auto &[campo, valore] : valori)
        t.field(QLatin1String(campo)).setValue(valore);
    t.post();
}

// What the calculation gives, read in the test's own process from the project calculated as the
// certificate command calculates it.
struct Calcolo {
    IndiciCalcolo indici;
    QHash<QString, double> verifiche;  // CALCOLATO of the legal checks, first row of each kind
};

Calcolo Calcola(Pratica &p)
{
    Calcolo c;
    const EsitoCalcoloAttestato esito = CalcolaPerAttestato(p);
    EXPECT_TRUE(esito && !esito.erroriBloccanti) << esito.messaggio.toStdString();
    c.indici = LeggiIndiciCalcolo(p);
    const QString nome = schema::NomeTabellaRisultati(QLatin1String(schema::prefisso::VERIFICALEGGE), p.NomeComponente());
    if (db::Database::memory()->tableExists(nome)) {
        db::Table righe(db::Database::memory(), nome);
        righe.open();
        for (righe.first(); !righe.eof(); righe.next())
            if (const QString tipo = righe.field(QStringLiteral("TIPOCALCOLO")).asString(); !c.verifiche.contains(tipo))
                c.verifiche.insert(tipo, righe.field(QStringLiteral("CALCOLATO")).asDouble());
    }
    return c;
}

struct Esecuzione {
    int codice = -1;
    QString uscita;
};

class StrumentoRegionale : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AvviaApplicazioneDiTest<QGuiApplication>("certificates_regional_tests");
        UsaServiziCalcoloArchivi();
        dir_ = new QTemporaryDir;
        configurazione_ = dir_->filePath(QStringLiteral("config"));
        ScriviImpostazioni(configurazione_, true);
        archivi_ = dir_->filePath(QStringLiteral("archivi"));
        CreaArchiviCondivisi(archivi_, Sorgenti());
        // the registry's code lists are not public: the tests' own stand in for them
        QDir().mkpath(archivi_ + QStringLiteral("/Stampe"));
        QFile::copy(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/regional/sace_lookup_export.xml"),
                    archivi_ + QStringLiteral("/Stampe/SaCeLookups2016.xml"));
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }

    static QString Sorgenti() { return qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"); }
    static QString Esempio() { return qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"); }

    // The installation's settings that the registries' files need, where the tool reads them.
    static void ScriviImpostazioni(const QString &cartella, bool tutte)
    {
        os::Settings::setFolder(cartella + QStringLiteral("/Velmora"));
        os::Settings::setMachineWritable(true);
        os::Settings chiave(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey));
        if (tutte) {
            chiave.setValue(QStringLiteral("NumeroCertificatoSoftware"), QStringLiteral("123"));
            chiave.setValue(QStringLiteral("DataCertificatoSoftware"), QStringLiteral("01/02/2015"));
            chiave.setValue(QStringLiteral("NamespaceXMLSACE"), QStringLiteral("http://example.invalid/sace"));
        }
        os::Settings::setFolder({});
        os::Settings::setMachineWritable(std::nullopt);
    }

    static Esecuzione Esporta(const QString &documento, const QString &file, const char *regione,
                              const QString &configurazione = configurazione_)
    {
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configurazione);
        p.setProcessEnvironment(ambiente);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(qEnvironmentVariable("QV_STRUMENTO_REGIONALE"),
                {documento, file, QStringLiteral("--regione"), QLatin1String(regione), archivi_});
        EXPECT_TRUE(p.waitForFinished(180000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
    }

    // The sample in the municipality, with what the certifier types; the calculation's figures
    // of that copy.
    Calcolo Copia(const QString &copia, const char *comune, const std::function<void(Pratica &)> &completa)
    {
        Calcolo c;
        const bool salvata = SalvaCopiaModificata(Esempio(), Sorgenti(), copia, [&](Pratica &p) {
            Imposta(p.DBISAMTableDATI, {{"COMUNE", QLatin1String(comune)}});
            completa(p);
            c = Calcola(p);
        });
        EXPECT_TRUE(salvata);
        return c;
    }

    QString File(const char *nome) { return dir_->filePath(QLatin1String(nome)); }

    static QTemporaryDir *dir_;
    static QString configurazione_, archivi_;
};

QTemporaryDir *StrumentoRegionale::dir_ = nullptr;
QString StrumentoRegionale::configurazione_;
QString StrumentoRegionale::archivi_;

double Numero(const xml::Document &d, const char *elemento)
{
    const xml::Element e = d.findFirst(QLatin1String(elemento));
    EXPECT_FALSE(e.isNull()) << elemento;
    return e.text().toDouble();
}

// The elements of a registry file that hold "-1", the stand-in for "unknown" that no
// registry reads as such.
QStringList Segnaposto(const xml::Element &e)
{
    QStringList trovati;
    const QList<xml::Element> figli = e.children();
    if (figli.isEmpty() && e.text().trimmed() == QLatin1String("-1"))
        trovati << e.name();
    for (const xml::Element &f : figli)
        trovati << Segnaposto(f);
    return trovati;
}

// The sample's thermal bridges that no composite wall holds (which CELESTE cannot place) and
// those whose linear transmittance is not above 0, left out of a copy.
void SenzaPontiTermiciSciolti(Pratica &p)
{
    db::Table elementi(db::Database::openFolder(p.cArchivioPath), QStringLiteral("ELEMENTI"));
    elementi.open();
    for (elementi.first(); !elementi.eof();)
        if (elementi.field(QStringLiteral("TIPO")).asInteger() == 6)
            elementi.remove();
        else
            elementi.next();
}

TEST_F(StrumentoRegionale, OnTheSampleAsItComesEveryRegionListsWhatIsMissingAndWritesNothing)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    for (const char *regione : {"liguria", "piemonte", "emilia-romagna", "veneto", "abruzzo"}) {
        SCOPED_TRACE(regione);
        const QString file = File("vuoto.out");
        const Esecuzione e = Esporta(Esempio(), file, regione);
        EXPECT_EQ(e.codice, 1) << e.uscita.toStdString();
        EXPECT_TRUE(e.uscita.contains(QStringLiteral("non scritto"))) << e.uscita.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    EXPECT_EQ(Esporta(Esempio(), File("x.out"), "lombardia").codice, 2);
}

TEST_F(StrumentoRegionale, GenovaReachesCelesteWithItsOwnFigures)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Genova.QVN");
    const Calcolo c = Copia(copia, "Genova", [](Pratica &p) {
        SenzaPontiTermiciSciolti(p);
        ContestoLiguria l(p);
        l.ApriRecordLiguria();
        Imposta(l.DBISAMTableLIGURIA,
                {{"NUMCERTIFICATO", QStringLiteral("2024000017")}, {"NUMEROCERTIFICATORE", QStringLiteral("GE-1234")},
                 {"NOMECERTIFICATORE", QStringLiteral("Anna Bianchi")}, {"INDIRIZZOCERTIFICATORE", QStringLiteral("Via Verdi 3")},
                 {"TELCERTIFICATORE", QStringLiteral("010 123456")}, {"EMAILCERTIFICATORE", QStringLiteral("a.bianchi@example.it")},
                 {"DATARILASCIO", QDate(2024, 6, 1)}, {"FOGLIOEDIFICIO", QStringLiteral("12")},
                 {"MAPPALEEDIFICIO", QStringLiteral("345")}, {"PROPRIETA_COGN", QStringLiteral("Rossi")},
                 {"PROPRIETAINDIRIZZO", QStringLiteral("Via Roma 1, Genova")}});
        l.ChiudiTabelle();
    });
    const QString file = File("genova.xml");
    const Esecuzione e = Esporta(copia, file, "liguria");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
    EXPECT_EQ(d.root().name(), QStringLiteral("Celeste2_dati"));
    // an input file of the registry's own calculation: the building's geometry as calculated
    // (the rooms of the heated zones; an unheated zone is its own room, its ID that of the zone)
    double superficie = 0;
    for (const xml::Element &a : d.findFirst(QStringLiteral("elenco_ambienti")).children(QStringLiteral("ambiente")))
        if (a.child(QStringLiteral("ID")).text() != a.child(QStringLiteral("IDZona")).text())
            superficie += a.child(QStringLiteral("superficie_utile_netta")).text().toDouble();
    ASSERT_GT(c.indici.superficieUtile, 0);
    EXPECT_NEAR(superficie, c.indici.superficieUtile, 0.05);  // each room to two decimals

    // The sample's blocks carry no joint resistance in their items: the file takes the
    // conductance of their layers, the one the calculation used (the house's own layer table:
    // 300 mm at 0.683 W/m²K, 80 mm at 5, 240 mm at 2.78), λ = C · s. The floor over the
    // crawl space goes as a ground floor, without layers.
    const struct {
        const char *codice, *lambda, *conduttanza;
    } blocchi[] = {
        {"MUR.101", "0.20", "0.6830"}, {"MUR.102", "0.40", "5.0000"},
        {"SOL.102", "0.67", "2.7800"},
    };
    QHash<QString, xml::Element> materiali;
    for (const xml::Element &m : d.findFirst(QStringLiteral("dati_materiali")).children(QStringLiteral("materiale"))) {
        const QString codice = m.child(QStringLiteral("codice")).text();
        materiali.insert(codice, m);
        // a homogeneous material's conductance depends on the layer, its "0" is the format's own
        const QString lambda = m.child(QStringLiteral("lambda")).text();
        EXPECT_GT(lambda.toDouble(), 0) << codice.toStdString() << " lambda \"" << lambda.toStdString() << '"';
        if (m.child(QStringLiteral("tipo")).text() == QLatin1String("1"))
            EXPECT_GT(m.child(QStringLiteral("conduttanza")).text().toDouble(), 0) << codice.toStdString();
    }
    for (const auto &b : blocchi) {
        const xml::Element m = materiali.value(QLatin1String(b.codice));
        ASSERT_FALSE(m.isNull()) << b.codice << " in " << QStringList(materiali.keys()).join(u' ').toStdString();
        EXPECT_EQ(m.child(QStringLiteral("lambda")).text(), QLatin1String(b.lambda)) << b.codice;
        EXPECT_EQ(m.child(QStringLiteral("conduttanza")).text(), QLatin1String(b.conduttanza)) << b.codice;
    }
}


const QDate kPrima2015(2014, 5, 1);  // the registries' own files belong to certificates before 2015

TEST_F(StrumentoRegionale, TorinoReachesSiceeWithItsOwnFigures)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Torino.QVN");
    const Calcolo c = Copia(copia, "Torino", [](Pratica &p) {
        Imposta(p.DBISAMTableDATI, {{"DATAAPPLICAZIONE", kPrima2015}});
        ContestoSICEE q(p);
        q.ApriRecord();
        Imposta(q.Record, {{"ANNOCOSTRUZIONE", QStringLiteral("1975")}, {"TIPOEDIFICIO", QStringLiteral("Villetta")},
                           {"DATIREDAZIONE", QStringLiteral("Rilievo su edificio")},
                           {"CODICEIMPIANTO", QStringLiteral("TO-123")}, {"TIPOIMPIANTO", QStringLiteral("Autonomo")}});
        q.ChiudiTabelle();
    });
    const QString file = File("torino.xml");
    const Esecuzione e = Esporta(copia, file, "piemonte");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
    EXPECT_EQ(d.root().name(), QStringLiteral("certificato"));
    EXPECT_NEAR(Numero(d, "superficieUtile"), c.indici.superficieUtile, 5e-5);
    ASSERT_TRUE(c.verifiche.contains(QStringLiteral("EPi")));
    // Piemonte's own index: the regional need over the global efficiency of the checks
    const double qh = c.verifiche.value(QStringLiteral("EPi-Pie")), etag = Numero(d, "rendimentoMedioGlobaleImpiantoTermicoEtag");
    ASSERT_GT(etag, 0);
    EXPECT_NEAR(etag, c.verifiche.value(QStringLiteral("etaG")) / 100, 5e-5);  // the file's four decimals
    EXPECT_NEAR(Numero(d, "fabbisognoEnergiaUtileIdeale"), qh, 5e-5);
    EXPECT_NEAR(Numero(d, "indicePrestazioneEnergRiscaldamentoEpi"), qh / etag, 5e-3);
    EXPECT_GT(Numero(d, "indicePrestazioneEnergRiscaldamentoEpiTorino"), 0);
    EXPECT_FALSE(d.findFirst(QStringLiteral("codiceClasseEnergica")).text().isEmpty());
}

TEST_F(StrumentoRegionale, VeneziaReachesVenetWithItsOwnFigures)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Venezia.QVN");
    const Calcolo c = Copia(copia, "Venezia", [](Pratica &p) {
        Imposta(p.DBISAMTableDATI, {{"DATAAPPLICAZIONE", kPrima2015}});
        // what the certificate window already holds is not typed again in the Veneto window
        ContestoCertificato a(p, kStampaAPE);
        a.ApriTabelle();
        Imposta(a.DBISAMTableQUALIFICAZIONE,
                {{"FOGLIO", QStringLiteral("12")}, {"PARTICELLA", QStringLiteral("345")}, {"CIVICO", QStringLiteral("12")},
                 {"PROPRIETA_COGN", QStringLiteral("Rossi")}, {"PROPRIETAINDIRIZZO", QStringLiteral("Calle Larga")},
                 {"PROPRIETA_COMUNE", QStringLiteral("VENEZIA")}, {"PROPRIETA_PROV", QStringLiteral("VE")},
                 {"ANNOCOSTRUZIONE", QStringLiteral("1975")}, {"RISCALDAMENTOANNO", QStringLiteral("2010")},
                 {"ACSANNO", QStringLiteral("2010")}});
        a.ChiudiTabelle();
        ContestoVeneto q(p);
        q.ApriTabelle();
        Imposta(q.Record, {{"PROPRIETACIVICO", QStringLiteral("3")}, {"NUMAPPARTAMENTI", 1},
                           {"DATAEMISSIONE", QDate(2014, 6, 30)}});
        q.ChiudiTabelle();
    });
    const QString file = File("venezia.xml");
    const Esecuzione e = Esporta(copia, file, "veneto");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
    EXPECT_EQ(d.root().name(), QStringLiteral("certificato"));
    EXPECT_NEAR(Numero(d, "superficie_utile"), c.indici.superficieUtile, 5e-3);
    ASSERT_TRUE(c.verifiche.contains(QStringLiteral("EPi")));
    EXPECT_NEAR(d.findFirst(QStringLiteral("riscaldamento")).child(QStringLiteral("indice_e_primaria")).text().toDouble(),
                c.verifiche.value(QStringLiteral("EPi")), 5e-3);
    EXPECT_FALSE(d.findFirst(QStringLiteral("classe")).text().trimmed().isEmpty());
}

TEST_F(StrumentoRegionale, PescaraReachesTheAbruzzoFileWithItsOwnFigures)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Pescara.QVN");
    const Calcolo c = Copia(copia, "Pescara", [](Pratica &p) {
        Imposta(p.DBISAMTableDATI, {{"DATAAPPLICAZIONE", kPrima2015}});
        ContestoCertificato q(p, kStampaAPE);
        q.ApriTabelle();
        Imposta(q.DBISAMTableQUALIFICAZIONE, {{"FOGLIO", QStringLiteral("12")}, {"PARTICELLA", QStringLiteral("345")},
                                              {"SUBALTERNO", QStringLiteral("7")}});
        q.ChiudiTabelle();
    });
    const QString file = File("pescara.csv");
    const Esecuzione e = Esporta(copia, file, "abruzzo");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList campi = QString::fromLatin1(f.readAll()).trimmed().split(u',');
    ASSERT_TRUE(c.verifiche.contains(QStringLiteral("EPi")));
    EXPECT_TRUE(campi.contains(QString::number(c.verifiche.value(QStringLiteral("EPi")), 'f', 2))) << campi.join(u',').toStdString();
    EXPECT_TRUE(campi.contains(QString::number(c.indici.superficieUtile, 'f', 2))) << campi.join(u',').toStdString();
}

TEST_F(StrumentoRegionale, BolognaReachesSaceWithItsOwnFigures)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Bologna.QVN");
    const Calcolo c = Copia(copia, "Bologna", [](Pratica &p) {
        SenzaPontiTermiciSciolti(p);
        ContestoCertificato a(p, kStampaAPE);
        a.ApriTabelle();
        CompletaAttestatoEsempio(a.DBISAMTableQUALIFICAZIONE);
        a.ChiudiTabelle();
        ContestoSACE q(p);
        q.ApriRecord();
        Imposta(q.Record, {{"RIFTIPOATTESATO", QStringLiteral("Intero edificio")},
                           {"TIPOORIGINEDATI", QStringLiteral("Rilievo in sito")},
                           {"CARATTERISTICHEEDILIZIE", QStringLiteral("Muratura portante")},
                           {"TIPOOPACHE_VERT", QStringLiteral("Muratura in blocchi forati")},
                           {"TIPOOPACHE_COPER", QStringLiteral("Solaio in laterocemento")},
                           {"TIPOBASAMENTO", QStringLiteral("Solaio in laterocemento")},
                           {"TIPOVETRI", QStringLiteral("PVC+ vetrocamera")},
                           {"SIS_DISTRIBUZIONE", QStringLiteral("Impianti di riscaldamento autonomi in edificio singolo")}});
        q.ChiudiTabelle();
    });
    const QString file = File("bologna.xml");
    const Esecuzione e = Esporta(copia, file, "emilia-romagna");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
    EXPECT_EQ(d.root().name(), QStringLiteral("Cert2016"));
    const IndiciCalcolo &i = c.indici;
    ASSERT_GT(i.superficieUtile, 0);
    EXPECT_NEAR(Numero(d, "SuperficieUtile"), i.superficieUtile, 5e-3);
    EXPECT_NEAR(Numero(d, "Eptot"), i.EPglNren, 5e-3);
    EXPECT_NEAR(Numero(d, "Eptotrinn"), i.EPglRen, 5e-3);
    EXPECT_NEAR(Numero(d, "FabbisognoEnergiaInvernale"), i.QHnd / i.superficieUtile, 5e-3);
    EXPECT_NEAR(Numero(d, "FabbisognoEnergiaAcs"), i.QWnd, 5e-3);
    // what the certifier typed in the certificate window reached the file without being asked again
    EXPECT_EQ(d.findFirst(QStringLiteral("fSopralluogo")).text(), QStringLiteral("1"));
}

TEST_F(StrumentoRegionale, WithoutTheInstallationsSettingsOneRefusalNamesThemAll)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString vuota = File("config-vuota");
    ScriviImpostazioni(vuota, false);
    const struct {
        const char *regione;
        QStringList impostazioni;
    } casi[] = {
        {"emilia-romagna", {QStringLiteral("NumeroCertificatoSoftware"), QStringLiteral("NamespaceXMLSACE")}},
        {"piemonte", {QStringLiteral("NumeroCertificatoSoftware"), QStringLiteral("DataCertificatoSoftware")}},
        {"abruzzo", {QStringLiteral("NumeroCertificatoSoftware")}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.regione);
        const QString file = File("impostazioni.out");
        const Esecuzione e = Esporta(Esempio(), file, c.regione, vuota);
        EXPECT_EQ(e.codice, 1) << e.uscita.toStdString();
        EXPECT_EQ(e.uscita.count(QStringLiteral("File non scritto")), 1) << e.uscita.toStdString();
        for (const QString &impostazione : c.impostazioni)
            EXPECT_TRUE(e.uscita.contains(impostazione + QLatin1Char(':'))) << e.uscita.toStdString();
        EXPECT_FALSE(e.uscita.contains(QStringLiteral("Dati mancanti"))) << "the settings come first";
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    // the registries that need none go on to the project's own data
    EXPECT_TRUE(Esporta(Esempio(), File("x.out"), "veneto", vuota).uscita.contains(QStringLiteral("Dati mancanti")));
}

} // namespace
