// The sample house moved to one municipality of each climatic zone, to both autonomous provinces
// and to a site in each region with extras of its own, each copy with a plausible monthly
// climate of its own (clima_sito_prova.h: the sample's temperatures shifted to the municipality's
// degree days over its legal season) and its certifier's record, run through the batch tools as
// a certifier runs them: the calculation, the APE read back with pdftotext, every national file
// (formats 3, 4 and 5, reduced and complete). Every file passes its public schema (the formats
// without one are well-formed); the building's class, EPgl,nren, EPH,nd, the faces, the heating
// efficiency and the floor area are the same in the calculation, the APE and every file; the
// reference building is A1 in every site, its ratio computed here; no output holds a placeholder
// for a value the calculation gives.

#include "certificates/documents/contesto_certificato.h"
#include "project/archives/archivi_condivisi.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"
#include "platform/xml/document.h"
#include "project/document/pratica.h"
#include "support/attestato_esportabile.h"
#include "support/clima_sito_prova.h"
#include "support/comune_digitato.h"
#include "support/convalida_xml.h"
#include "support/documento_prova.h"
#include "support/poppler.h"
#include "support/strumento_xml_prova.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

// a namespace of its own: the unity build puts this file with other tests of batch tools
namespace siti_strumenti {

// A site: the municipality as the archive names it, its zone and the region of its province.
struct Sito {
    const char *comune, *zona, *regione;
};
constexpr Sito kSiti[] = {
    {"LAMPEDUSA E LINOSA", "A", "SICILIA"}, {"PALERMO", "B", "SICILIA"},        {"NAPOLI", "C", "CAMPANIA"},
    {"FIRENZE", "D", "TOSCANA"},            {"GENOVA", "D", "LIGURIA"},         {"PESCARA", "D", "ABRUZZO"},
    {"MILANO", "E", "LOMBARDIA"},           {"TORINO", "E", "PIEMONTE"},        {"BOLOGNA", "E", "EMILIA ROMAGNA"},
    {"VENEZIA", "E", "VENETO"},             {"PERUGIA", "E", "UMBRIA"},         {"BOLZANO", "E", "TRENTINO ALTO ADIGE"},
    {"TRENTO", "E", "TRENTINO ALTO ADIGE"}, {"CUNEO", "F", "PIEMONTE"},
};

// A national file the export writes and the public schema it must pass (none: well-formed only).
struct Forma {
    const char *nome;
    int formato;
    bool completo;
    const char *schema;
};
constexpr Forma kForme[] = {
    {"ridotto3", 3, false, nullptr},
    {"ridotto4", 4, false, nullptr},
    {"ridotto5", 5, false, "APEx2015_v12.xsd"},
    {"completo3", 3, true, "APE2015completo-schema-v2.0.0.xsd"},
    {"completo4", 4, true, nullptr},
    {"completo5", 5, true, "APE2015completo-schema-v5.0.0.xsd"},
};

// One run of a batch tool.
struct Esecuzione {
    QString programma;
    QStringList argomenti;
    int codice = -1;
    QString uscita, errori;
};

// The argument that stands for the shared archives: each process that runs at the same time as
// others gets a copy of its own, as two programs may not hold one archive folder at once.
const QString kArchivi = QStringLiteral("{archivi}");

// Runs them all, as many at a time as there are archive copies (each tool is one process
// calculating one project).
void EseguiTutte(const std::vector<Esecuzione *> &esecuzioni, const QProcessEnvironment &ambiente,
                 const QStringList &archivi)
{
    std::deque<Esecuzione *> attese(esecuzioni.begin(), esecuzioni.end());
    struct Attiva {
        std::unique_ptr<QProcess> processo;
        Esecuzione *esecuzione;
        qsizetype archivio;
    };
    std::vector<Attiva> attive;
    QList<bool> liberi(archivi.size(), true);
    while (!attese.empty() || !attive.empty()) {
        while (!attese.empty() && liberi.contains(true)) {
            const qsizetype archivio = liberi.indexOf(true);
            liberi[archivio] = false;
            QStringList argomenti = attese.front()->argomenti;
            argomenti.replaceInStrings(kArchivi, archivi[archivio]);
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(ambiente);
            p->start(attese.front()->programma, argomenti);
            attive.push_back({std::move(p), attese.front(), archivio});
            attese.pop_front();
        }
        for (auto it = attive.begin(); it != attive.end();) {
            QProcess &p = *it->processo;
            if (p.state() != QProcess::NotRunning && !p.waitForFinished(20)) {
                ++it;
                continue;
            }
            Esecuzione &e = *it->esecuzione;
            e.codice = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
            e.uscita = QString::fromUtf8(p.readAllStandardOutput());
            e.errori = QString::fromUtf8(p.readAllStandardError());
            liberi[it->archivio] = true;
            it = attive.erase(it);
        }
    }
}

// The calculation tool's lines: the label (44 columns) and the value after it.
QHash<QString, QString> RigheCalcolo(const QString &uscita)
{
    QHash<QString, QString> righe;
    for (const QString &riga : uscita.split(u'\n'))
        if (riga.size() > 45)
            righe.insert(riga.left(44).trimmed(), riga.mid(44).trimmed());
    return righe;
}

// The number at the start of a value ("103.62 kWh/m²").
double Numero(const QString &valore) { return valore.section(u' ', 0, 0).toDouble(); }

// The first number with a decimal comma after `etichetta` in the APE's text, "." for the comma.
QString NumeroAPE(const QString &testo, const QString &etichetta)
{
    const QRegularExpression numero(QRegularExpression::escape(etichetta) + QStringLiteral("[^0-9]*?([0-9.]*[0-9],[0-9]+)"));
    return numero.match(testo).captured(1).remove(u'.').replace(u',', u'.');
}

// The class of the 2015 scale, worked out here on the figures as printed (hundredths): each
// bound 0.40 .. 3.50 of the reference belongs to the class below it.
QString ClasseDellaScala(double ep, double riferimento)
{
    const long long e = std::llround(ep * 100), r = std::llround(riferimento * 100);
    const std::pair<int, const char *> limiti[] = {{40, "A4"},  {60, "A3"},  {80, "A2"},  {100, "A1"}, {120, "B"},
                                                   {150, "C"},  {200, "D"},  {260, "E"},  {350, "F"}};
    for (const auto &[percento, classe] : limiti)
        if (e * 100 <= percento * r)
            return QLatin1String(classe);
    return QStringLiteral("G");
}

// The face of the envelope as the files code it (0 high, 1 medium, 2 low), from the figures the
// APE prints: winter EPH,nd against the reference building's (up to 1 and 1.7 times it),
// summer Asol,est/Asup,utile against 0.03 with YIE against 0.14 W/m²K (DM 26/06/2015, Annex 1).
QString FacciaInverno(double ephnd, double limite)
{
    return QString::number(ephnd <= limite ? 0 : ephnd <= 1.7 * limite ? 1 : 2);
}
QString FacciaEstate(double asol, double yie)
{
    return QString::number((asol <= 0.03 ? 0 : 1) + (yie <= 0.14 ? 0 : 1));
}

// The text of the first element at the path ("a/b") below the root, "<assente>" without one.
QString Testo(const xml::Document &d, const char *percorso)
{
    xml::Element e = d.root();
    for (const QString &nome : QString::fromLatin1(percorso).split(u'/'))
        e = e.isNull() ? e : e.findFirst(nome);
    return e.isNull() ? QStringLiteral("<assente>") : e.text();
}

// Every element with text below `e`, as "path=text".
void Foglie(const xml::Element &e, const QString &percorso, QStringList &foglie)
{
    const QList<xml::Element> figli = e.children();
    if (figli.isEmpty()) {
        foglie << percorso + u'=' + e.text();
        return;
    }
    for (const xml::Element &f : figli)
        Foglie(f, percorso + u'/' + f.name(), foglie);
}

// What the placeholder scan looks at: the elements of physical values that the calculation
// always gives above 0 for this house (transmittances, areas, volumes, capacities, efficiencies,
// temperatures of the fluids, powers), -1 anywhere.
const QRegularExpression kGrandezzeFisiche(QStringLiteral(
    "/(trasmittanza\\w*|conduttanza|conduttivitaTermica|spessore|densita|caloreSpecifico|resistenzaTermica|"
    "superficie\\w*|area\\w*|perimetro\\w*|volume\\w*|altezza\\w*|capacitaTermica|potenza\\w*|rendimento\\w*|"
    "efficienza\\w*|ETA\\w*|temperatura\\w*|rapportoAsolAsupUtile|yie|ephnd|epglnren|EPglnrenRifStandard|epglnrRif)"
    "(/valore)?$"));

// Known zeros: each with the schema's reason in FORMATI.md ("Zeros the schemas require", and the
// efficiencies of a period without the service, 0 by the files' one convention).
const QStringList kZeriNoti = {
    // the door has no heat capacity of its own in the calculation; the schema requires one
    QStringLiteral("superficieOpaca/capacitaTermica"),
    // the house has no cooling: no cooled area or volume, no cooling efficiency, which the
    // schemas require all the same
    QStringLiteral("/superficieUtileRaffrescata"), QStringLiteral("/volumeLordoRaffrescato"), QStringLiteral("/ETAc"),
    // the radiators take no electricity, and the boiler declares no auxiliaries: the values the
    // calculation works with
    QStringLiteral("zonaH/emissione/potenzaElettrica"),
    QStringLiteral("generatoreCombustione/potenzaAusiliariCaricoNominale"),
};
const QRegularExpression kEfficienzaMensile(QStringLiteral("/valoriMensili/.*/(ETAe|ETAr|ETAd|ETAg|efficienza)$"));

// A leaf of the file with whether every other number beside it is 0 (a month without the service).
struct Foglia {
    QString percorso, testo;
    bool fratelliNulli = false;
};
void FoglieConFratelli(const xml::Element &e, const QString &percorso, std::vector<Foglia> &foglie)
{
    const QList<xml::Element> figli = e.children();
    bool nulli = true;
    for (const xml::Element &f : figli) {
        bool numero = false;
        const double v = f.text().toDouble(&numero);
        if (f.children().isEmpty() && numero && v != 0)
            nulli = false;
    }
    for (const xml::Element &f : figli) {
        if (!f.children().isEmpty()) {
            FoglieConFratelli(f, percorso + u'/' + f.name(), foglie);
            continue;
        }
        foglie.push_back({percorso + u'/' + f.name(), f.text(), nulli});
    }
}

// The recommended measure and the class all measures reach, as the certifier types them.
void Misure(Pratica &p, double misura, const QString &classe, double tutte, const QString &classeTutte)
{
    ContestoCertificato c(p, kStampaAPE);
    c.ApriTabelle();
    db::Table &q = c.DBISAMTableQUALIFICAZIONE;
    q.edit();
    q.field(QStringLiteral("PRESTAZIONEENERGETICA1")).setDouble(misura);
    q.field(QStringLiteral("CLASSE1")).setString(classe);
    q.field(QStringLiteral("PRESTENERGRAGG")).setDouble(tutte);
    q.field(QStringLiteral("CLASSERAGG")).setString(classeTutte);
    q.post();
    c.ChiudiTabelle();
}

// The measures of a building of index `ep` against the reference, each with the class of the scale.
void MisureDellaScala(Pratica &p, double ep, double riferimento)
{
    const double misura = std::round(ep * 85) / 100, tutte = std::round(ep * 70) / 100;
    Misure(p, misura, ClasseDellaScala(misura, riferimento), tutte, ClasseDellaScala(tutte, riferimento));
}

// The shared archives and the tools' environment of a suite: one archive copy for each process
// running at the same time.
struct AmbienteStrumenti {
    QString sorgenti = qEnvironmentVariable("QV_SORGENTI_ARCHIVI");
    QStringList archivi;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();

    explicit AmbienteStrumenti(const QDir &dir)
    {
        for (int i = 0; i < std::clamp(QThread::idealThreadCount(), 2, 4); ++i) {
            archivi << dir.absoluteFilePath(QStringLiteral("archivi%1").arg(i));
            CreaArchiviCondivisi(archivi.back(), sorgenti);
        }
        // the installation's conformity number, where the tools read their settings
        const QString configurazione = ConfigurazioneStrumentoXML(dir.absolutePath());
        QDir().mkpath(dir.absoluteFilePath(QStringLiteral("runtime")));
        QFile::setPermissions(dir.absoluteFilePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configurazione);
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.absoluteFilePath(QStringLiteral("runtime")));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    void Esegui(const std::vector<Esecuzione *> &esecuzioni) const { EseguiTutte(esecuzioni, ambiente, archivi); }
};

// A copy of the sample in a municipality and what the archive gave it.
struct SitoCopiato {
    QString zona, gradiGiorno;  // empty when the copy was not written or the archive lacks the site
    std::array<double, 12> temperature{};
};

// The sample in the municipality typed with its province (none: the archive's one row), as the
// window takes it: its site from the archive, the climate of its degree days, the certifier's
// record; `senzaPonti` leaves out the bridges of ψ not above 0.
SitoCopiato CopiaNelComune(const QString &esempio, const QString &sorgenti, const QString &copia, const QString &comune,
                           const QString &provincia, bool senzaPonti)
{
    SitoCopiato s;
    const bool scritta = SalvaCopiaModificata(esempio, sorgenti, copia, [&](Pratica &p) {
        if (!DigitaComune(p, comune, provincia).aggiornati)
            return;
        db::Table &dati = p.DBISAMTableDATI;
        s.zona = dati.field(QStringLiteral("ZONACLIMA")).asString();
        s.gradiGiorno = dati.field(QStringLiteral("GRADIGIORNO")).asString();
        s.temperature = clima_sito_prova::SpostaClima(p, s.zona, s.gradiGiorno.toDouble());
        if (senzaPonti)
            TogliPontiNonPositivi(p);
        CompletaAttestatoEsempioOgniRegione(p);
    });
    if (!scritta)
        s.zona.clear();
    return s;
}

class SitiStrumentiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { esiti_ = std::make_unique<Esiti>(); }
    static void TearDownTestSuite() { esiti_.reset(); }

    // Everything the tools give for every site, made once for the suite's tests.
    struct Esiti {
        // QV_SITI_CARTELLA keeps the copies, the APEs and the files for a look (it is emptied first)
        QTemporaryDir temporanea;
        QDir dir = qEnvironmentVariableIsEmpty("QV_SITI_CARTELLA") ? QDir(temporanea.path())
                                                                     : Svuotata(qEnvironmentVariable("QV_SITI_CARTELLA"));
        static QDir Svuotata(const QString &cartella)
        {
            QDir(cartella).removeRecursively();
            QDir().mkpath(cartella);
            return QDir(cartella);
        }
        QString esempio;
        std::unique_ptr<AmbienteStrumenti> strumenti;
        struct PerSito {
            QString copia, gradiGiorno, zona;
            std::array<double, 12> temperature{};
            Esecuzione calcolo, ape;
            std::vector<Esecuzione> file;  // one per kForme
            QHash<QString, QString> righe;  // of the calculation
            QString testoAPE;
            std::vector<xml::Document> documenti;
        };
        std::vector<PerSito> siti;
        Esecuzione classeSbagliata;
        QString errore;  // what stopped the preparation

        Esiti()
        {
            esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
            if (!QFileInfo::exists(esempio))
                return;
            strumenti = std::make_unique<AmbienteStrumenti>(dir);
            Prepara();
        }

        // The copies with their climate, the calculation of each, then the certifier's measures
        // on the scale of each site and the APE and the files of each.
        void Prepara()
        {
            siti.resize(std::size(kSiti));
            for (size_t i = 0; i < siti.size(); ++i)
                if (!Copia(kSiti[i], siti[i]))
                    return;
            std::vector<Esecuzione *> calcoli;
            for (PerSito &s : siti) {
                s.calcolo = {qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {s.copia, kArchivi}};
                calcoli.push_back(&s.calcolo);
            }
            strumenti->Esegui(calcoli);
            std::vector<Esecuzione *> stampe;
            for (size_t i = 0; i < siti.size(); ++i) {
                PerSito &s = siti[i];
                if (s.calcolo.codice != 0) {
                    errore = QStringLiteral("%1: calcolo %2 %3").arg(QLatin1String(kSiti[i].comune)).arg(s.calcolo.codice).arg(s.calcolo.errori);
                    return;
                }
                s.righe = RigheCalcolo(s.calcolo.uscita);
                const double ep = Numero(s.righe.value(QStringLiteral("EPgl,nren")));
                const double r = Numero(s.righe.value(QStringLiteral("EPgl,nren edificio di riferimento (_2021)")));
                // the certifier's measures, each with the class the scale of the site gives it
                const QString conMisure = s.copia.chopped(4) + QStringLiteral("_misure.QVN");
                if (!SalvaCopiaModificata(s.copia, strumenti->sorgenti, conMisure,
                                          [&](Pratica &p) { MisureDellaScala(p, ep, r); })) {
                    errore = QStringLiteral("copia con le misure non scritta");
                    return;
                }
                s.copia = conMisure;
                const QString radice = s.copia.chopped(4);
                s.ape = {qEnvironmentVariable("QV_STRUMENTO_APE"), {s.copia, radice + QStringLiteral(".pdf"), kArchivi}};
                stampe.push_back(&s.ape);
                s.file.resize(std::size(kForme));
                for (size_t f = 0; f < std::size(kForme); ++f) {
                    s.file[f] = {qEnvironmentVariable("QV_STRUMENTO_ESPORTA"),
                                 {s.copia, radice + u'_' + QLatin1String(kForme[f].nome) + QStringLiteral(".xml"), kArchivi,
                                  QStringLiteral("--formato"), QString::number(kForme[f].formato)}};
                    if (kForme[f].completo)
                        s.file[f].argomenti << QStringLiteral("--completo");
                    stampe.push_back(&s.file[f]);
                }
            }
            // the first site again, its measure typed one class off the scale's
            const PerSito &primo = siti.front();
            const double ep = Numero(primo.righe.value(QStringLiteral("EPgl,nren")));
            const double r = Numero(primo.righe.value(QStringLiteral("EPgl,nren edificio di riferimento (_2021)")));
            const QString sbagliata = dir.absoluteFilePath(QStringLiteral("classe_sbagliata.QVN"));
            const double misura = std::round(ep * 85) / 100;
            const QString classe = ClasseDellaScala(misura, r) == QLatin1String("G") ? QStringLiteral("F") : QStringLiteral("G");
            if (!SalvaCopiaModificata(primo.copia, strumenti->sorgenti, sbagliata, [&](Pratica &p) {
                    Misure(p, misura, classe, std::round(ep * 70) / 100, ClasseDellaScala(std::round(ep * 70) / 100, r));
                })) {
                errore = QStringLiteral("copia con la classe sbagliata non scritta");
                return;
            }
            classeSbagliata = {qEnvironmentVariable("QV_STRUMENTO_ESPORTA"),
                               {sbagliata, dir.absoluteFilePath(QStringLiteral("classe_sbagliata.xml")), kArchivi,
                                QStringLiteral("--formato"), QStringLiteral("5")}};
            stampe.push_back(&classeSbagliata);
            strumenti->Esegui(stampe);
            for (size_t i = 0; i < siti.size(); ++i) {
                PerSito &s = siti[i];
                if (s.ape.codice == 0)
                    s.testoAPE = PdfText(s.ape.argomenti[1], 0, true);
                for (size_t f = 0; f < s.file.size(); ++f)
                    s.documenti.push_back(s.file[f].codice == 0 && QFileInfo::exists(s.file[f].argomenti[1])
                                              ? xml::Document::load(s.file[f].argomenti[1])
                                              : xml::Document());
            }
        }

        // The sample in the site, without the bridges of ψ not above 0 that format 3 refuses.
        bool Copia(const Sito &sito, PerSito &s)
        {
            s.copia = dir.absoluteFilePath(QString::fromLatin1(sito.comune).replace(u' ', u'_') + QStringLiteral(".QVN"));
            const SitoCopiato c = CopiaNelComune(esempio, strumenti->sorgenti, s.copia, QLatin1String(sito.comune), {}, true);
            s.zona = c.zona;
            s.gradiGiorno = c.gradiGiorno;
            s.temperature = c.temperature;
            if (s.zona.isEmpty())
                errore = QStringLiteral("%1: copia non scritta o comune assente dall'archivio").arg(QLatin1String(sito.comune));
            return errore.isEmpty();
        }
    };
    static inline std::unique_ptr<Esiti> esiti_;

    void SetUp() override
    {
        if (!QFileInfo::exists(esiti_->esempio))
            GTEST_SKIP() << "no sample project";
        ASSERT_TRUE(esiti_->errore.isEmpty()) << esiti_->errore.toStdString();
    }
};

TEST_F(SitiStrumentiTest, EachSiteHasItsZonesClimateAndEveryFileIsWritten)
{
    for (size_t i = 0; i < esiti_->siti.size(); ++i) {
        const auto &s = esiti_->siti[i];
        SCOPED_TRACE(kSiti[i].comune);
        EXPECT_EQ(s.zona, QLatin1String(kSiti[i].zona));
        // the degree days of the copy's climate over the legal season are the municipality's
        EXPECT_NEAR(clima_sito_prova::GradiGiorno(s.temperature, s.zona), s.gradiGiorno.toDouble(),
                    0.005 * s.gradiGiorno.toDouble());
        // plausible: a January between -10 and 16 °C, a July between 10 and 30 °C
        EXPECT_GT(s.temperature[0], -10);
        EXPECT_LT(s.temperature[0], 16);
        EXPECT_GT(s.temperature[6], 10);
        EXPECT_LT(s.temperature[6], 30);
        EXPECT_EQ(s.ape.codice, 0) << s.ape.errori.toStdString();
        EXPECT_FALSE(s.testoAPE.isEmpty());
        EXPECT_TRUE(s.testoAPE.contains(QStringLiteral("Regione: ") + QLatin1String(kSiti[i].regione)))
            << s.testoAPE.left(2000).toStdString();
        for (size_t f = 0; f < s.file.size(); ++f)
            EXPECT_EQ(s.file[f].codice, 0) << kForme[f].nome << ": " << s.file[f].errori.toStdString();
    }
}

TEST_F(SitiStrumentiTest, EveryNationalFilePassesItsPublicSchema)
{
    // every site's files of one form in one run of xmllint
    for (size_t f = 0; f < std::size(kForme); ++f) {
        SCOPED_TRACE(kForme[f].nome);
        QStringList file;
        for (const auto &s : esiti_->siti)
            file << s.file[f].argomenti[1];
        const QString schema = kForme[f].schema ? qEnvironmentVariable("QV_TEST_DATA")
                                                      + QStringLiteral("/certificates/xml/schemas/")
                                                      + QLatin1String(kForme[f].schema)
                                                : QString();
        const QList<convalida::Esito> e = convalida::ConformiSchema(file, schema);
        for (qsizetype i = 0; i < e.size(); ++i)
            EXPECT_TRUE(e[i].valido) << kSiti[i].comune << ":\n" << e[i].messaggi.toStdString();
    }
}

// The building's class, EPgl,nren, EPH,nd, the faces, the heating efficiency and the floor area
// of the calculation in the APE and in every file; the reference building A1 everywhere.
TEST_F(SitiStrumentiTest, TheFiguresOfTheCalculationInTheApeAndInEveryFile)
{
    for (size_t i = 0; i < esiti_->siti.size(); ++i) {
        const auto &s = esiti_->siti[i];
        SCOPED_TRACE(kSiti[i].comune);
        const auto calcolo = [&](const char *etichetta) { return Numero(s.righe.value(QLatin1String(etichetta))); };
        const double area = calcolo("Superficie utile riscaldata");
        const double ep = calcolo("EPgl,nren");
        const double riferimento = calcolo("EPgl,nren edificio di riferimento (_2021)");
        ASSERT_GT(area, 0);
        ASSERT_GT(riferimento, 0);
        const QString classe = ClasseDellaScala(ep, riferimento);
        EXPECT_EQ(s.righe.value(QStringLiteral("Classe energetica")), classe);
        // EPH,nd is the heating need over the area; the heating efficiency that need over the
        // heating's primary energy, renewable and not (DM 26/06/2015)
        const double qhnd = calcolo("QH,nd fabbisogno ideale riscaldamento");
        const double ephnd = qhnd / area;
        const double etaH = qhnd / (calcolo("Ep,nren riscaldamento") + calcolo("Ep,ren riscaldamento"));
        const auto due = [](double v) { return QString::number(v, 'f', 2); };

        const QString &ape = s.testoAPE;
        EXPECT_TRUE(ape.contains(QStringLiteral("Classe energetica: ") + classe + u' '));
        EXPECT_EQ(NumeroAPE(ape, QStringLiteral("EPgl,nren:")), due(ep));
        EXPECT_EQ(NumeroAPE(ape, QStringLiteral("Superficie utile riscaldata (m²):")), due(area));
        EXPECT_EQ(NumeroAPE(ape, QStringLiteral("EPH,nd - Prestazione energetica per il")), due(ephnd));
        EXPECT_EQ(NumeroAPE(ape, QStringLiteral("EPgl,nren,rif,standard (2019/21) (kWh/m² anno)")), due(riferimento));
        const double limite = NumeroAPE(ape, QStringLiteral("EPH,nd,lim dell'edificio di riferimento (kWh/m²")).toDouble();
        const double asol = NumeroAPE(ape, QStringLiteral("Asol,est/Asup,utile - Area solare equivalente")).toDouble();
        const double yie = NumeroAPE(ape, QStringLiteral("YIE - Trasmittanza termica periodica (W/m²K)")).toDouble();
        ASSERT_GT(limite, 0);
        ASSERT_GT(asol, 0);
        // the heating plant's row: its description on two lines, its efficiency
        static const QRegularExpression riga(QStringLiteral(
            "\\nClimatizzazione +(\\S.*?\\S) +\\d{4} .*?[0-9],[0-9]{2} +([0-9],[0-9]{2}) .*\\ninvernale +(\\S[^\\n]*?)(?: {2,}|\\n)"));
        const QRegularExpressionMatch r = riga.match(ape);
        ASSERT_TRUE(r.hasMatch()) << ape.toStdString();
        EXPECT_EQ(r.captured(2).replace(u',', u'.'), due(etaH));
        const QString descrizione = r.captured(1) + u' ' + r.captured(3);
        static const QRegularExpression rigaAcs(QStringLiteral(
            "\\nProd\\. acqua calda +(\\S.*?\\S) +\\d{4} .*\\nsanitaria +(\\S[^\\n]*?)(?: {2,}|\\n)"));
        const QRegularExpressionMatch acs = rigaAcs.match(ape);
        ASSERT_TRUE(acs.hasMatch()) << ape.toStdString();
        const QString descrizioneAcs = acs.captured(1) + u' ' + acs.captured(2);

        for (size_t f = 0; f < s.documenti.size(); ++f) {
            SCOPED_TRACE(kForme[f].nome);
            const xml::Document &d = s.documenti[f];
            ASSERT_FALSE(d.root().isNull());
            EXPECT_EQ(Testo(d, "classificazione/classeEnergetica"), classe);
            EXPECT_EQ(Testo(d, "classificazione/epglnren"), due(ep));
            EXPECT_EQ(Testo(d, "datiFabbricato/ephnd"), due(ephnd));
            EXPECT_EQ(Testo(d, "superficieUtileRiscaldata"), due(area));
            EXPECT_EQ(Testo(d, "datiImpianti/climatizzazioneInvernale/efficienza"), due(etaH));
            // the plants' descriptions as the APE prints them, whole
            EXPECT_EQ(Testo(d, "datiImpianti/climatizzazioneInvernale/descrizioneImpianto"), descrizione);
            EXPECT_EQ(Testo(d, "datiImpianti/produzioneACS/descrizioneImpianto"), descrizioneAcs);
            EXPECT_EQ(Testo(d, "rapportoAsolAsupUtile"), QString::number(asol, 'f', 4));
            EXPECT_EQ(Testo(d, "prestazioneEnergeticaFabbricato/inverno"), FacciaInverno(ephnd, limite));
            EXPECT_EQ(Testo(d, "prestazioneEnergeticaFabbricato/estate"), FacciaEstate(asol, yie));
            // the same building under the minimum requirements: its index over the standard
            // reference, as both are printed, is at most 1 and above 0.80, A1
            const double nuovi = Testo(d, "classificazioneNuovi/epglnren").toDouble();
            EXPECT_GT(nuovi * 100, 80 * riferimento);
            EXPECT_LE(std::llround(nuovi * 100), std::llround(riferimento * 100));
            EXPECT_EQ(Testo(d, "classificazioneNuovi/classeEnergetica"), QStringLiteral("A1"));
            EXPECT_EQ(ClasseDellaScala(nuovi, riferimento), QStringLiteral("A1"));
        }
    }
}

// A measure typed with a class the scale of the building does not give: the export names the
// class of the scale and writes no file.
TEST_F(SitiStrumentiTest, AMeasureOfAClassTheScaleDoesNotGiveStopsTheExport)
{
    const Esecuzione &e = esiti_->classeSbagliata;
    EXPECT_EQ(e.codice, 1);
    EXPECT_TRUE(e.errori.contains(QStringLiteral("A-la classe energetica dell'intervento raccomandato n. 1 che la scala "
                                                 "dell'edificio dà a ")))
        << e.errori.toStdString();
    EXPECT_FALSE(QFileInfo::exists(e.argomenti[1]));
}

// No 0 standing for a physical value the calculation gives, no -1, in any file; what is known
// is listed with the schema's reason, what another change is mending is reported apart.
TEST_F(SitiStrumentiTest, NoPlaceholderInAnyOutput)
{
    for (size_t i = 0; i < esiti_->siti.size(); ++i) {
        const auto &s = esiti_->siti[i];
        SCOPED_TRACE(kSiti[i].comune);
        for (size_t f = 0; f < s.documenti.size(); ++f) {
            SCOPED_TRACE(kForme[f].nome);
            std::vector<Foglia> foglie;
            FoglieConFratelli(s.documenti[f].root(), QString(), foglie);
            for (const Foglia &foglia : foglie) {
                bool numero = false;
                const double valore = foglia.testo.toDouble(&numero);
                if (!numero)
                    continue;
                EXPECT_NE(valore, -1.0) << foglia.percorso.toStdString();
                if (valore != 0 || !kGrandezzeFisiche.match(foglia.percorso).hasMatch())
                    continue;
                const auto contiene = [&](const QString &noto) { return foglia.percorso.contains(noto); };
                if (std::any_of(kZeriNoti.begin(), kZeriNoti.end(), contiene))
                    continue;
                // the efficiency of a month whose energies are all 0: no service, the files' convention
                if (foglia.fratelliNulli && kEfficienzaMensile.match(foglia.percorso).hasMatch())
                    continue;
                ADD_FAILURE() << "segnaposto: " << foglia.percorso.toStdString() << '=' << foglia.testo.toStdString();
            }
        }
        // the entrance door (panel and frame, no glass) among the opaque surfaces, "Porta", and no
        // glazing of its window type
        for (size_t f = 0; f < s.documenti.size(); ++f) {
            if (!kForme[f].completo)
                continue;
            SCOPED_TRACE(kForme[f].nome);
            QStringList foglie;
            Foglie(s.documenti[f].root(), QString(), foglie);
            const QString porta = QStringLiteral("=Portoncino d'ingresso nord");
            EXPECT_EQ(foglie.filter(QStringLiteral("/superficieOpaca/descrizione") + porta).size(), 1);
            EXPECT_EQ(foglie.filter(QStringLiteral("/superficieOpaca/tipo=3")).size(), 1);  // "Porta"
            EXPECT_TRUE(foglie.filter(QStringLiteral("/superficieVetrata/descrizione") + porta).isEmpty());
            EXPECT_TRUE(foglie.filter(QRegularExpression(QStringLiteral("listaVetrate/vetrata/identificativo/\\w+=.*Portoncino")))
                            .isEmpty());
        }
        // no -1 on the APE either, nor a 0 on its own figures
        EXPECT_FALSE(s.testoAPE.contains(QRegularExpression(QStringLiteral("(^|\\s)-1(,0+)?(\\s|$)"))));
        for (const char *etichetta : {"V - Volume riscaldato (m³)", "S - Superficie disperdente (m²)", "Rapporto S/V (1/m)",
                                      "EPH,nd - Prestazione energetica per il", "Asol,est/Asup,utile - Area solare equivalente",
                                      "YIE - Trasmittanza termica periodica (W/m²K)"})
            EXPECT_GT(NumeroAPE(s.testoAPE, QString::fromUtf8(etichetta)).toDouble(), 0) << etichetta;
    }
}

// The six names that two provinces share, each house typed with its province: every tool takes
// the row of that province, never the other one. The values are those of the act's table as
// the archive's extract holds them (data/archivi/sorgenti/comuni.csv), and ISTAT's codes of
// the regions (Trento's autonomous province 22).
struct Omonimo {
    const char *comune, *sigla, *regione, *istat, *istatRegione, *zona, *gradiGiorno;
};
constexpr Omonimo kOmonimi[] = {
    {"CALLIANO", "AT", "PIEMONTE", "005014", "01", "E", "2699"},
    {"CALLIANO", "TN", "TRENTINO ALTO ADIGE", "022035", "22", "E", "2686"},
    {"CASTRO", "BG", "LOMBARDIA", "016065", "03", "E", "2354"},
    {"CASTRO", "LE", "PUGLIA", "075096", "16", "C", "1243"},
    {"LIVO", "CO", "LOMBARDIA", "013130", "03", "F", "3028"},
    {"LIVO", "TN", "TRENTINO ALTO ADIGE", "022106", "22", "F", "3547"},
    {"PEGLIO", "CO", "LOMBARDIA", "013178", "03", "E", "2993"},
    {"PEGLIO", "PU", "MARCHE", "041041", "11", "E", "2504"},
    {"SAMONE", "TO", "PIEMONTE", "001235", "01", "E", "2728"},
    {"SAMONE", "TN", "TRENTINO ALTO ADIGE", "022165", "22", "F", "3441"},
    {"SAN TEODORO", "ME", "SICILIA", "083090", "19", "E", "2593"},
    {"SAN TEODORO", "SS", "SARDEGNA", "090092", "20", "B", "765"},
};

// Documents whose municipality and province the archive does not take together, as a document
// edited elsewhere may hold them: every tool refuses them, naming what was typed and the rows held.
struct ComuneRifiutato {
    const char *comune, *sigla, *motivo;
};
constexpr ComuneRifiutato kRifiutati[] = {
    {"ROMA", "MI", "il comune \"ROMA\" non è nella provincia \"MI\": l'archivio dei comuni ha ROMA (RM)"},
    {"ATLANTIDE", "FI", "il comune \"ATLANTIDE\" non è presente nell'archivio dei comuni"},
    {"CASTRO", "", "il comune \"CASTRO\" è in più province dell'archivio dei comuni (CASTRO (BG) e CASTRO (LE)) e la "
                   "provincia non è indicata"},
};

class ComuniOmonimiTest : public ::testing::Test {
protected:
    struct Esiti {
        QTemporaryDir temporanea;
        QDir dir{temporanea.path()};
        QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
        std::unique_ptr<AmbienteStrumenti> strumenti;
        struct PerSito {
            QString copia;
            SitoCopiato sito;
            Esecuzione calcolo, ape, xml;
            QHash<QString, QString> righe;
            QString testoAPE;
            xml::Document documento;
        };
        std::vector<PerSito> siti;
        std::vector<std::array<Esecuzione, 3>> rifiuti;  // calculation, APE, XML of each kRifiutati
        QString errore;

        Esiti()
        {
            if (!QFileInfo::exists(esempio))
                return;
            strumenti = std::make_unique<AmbienteStrumenti>(dir);
            std::vector<Esecuzione *> calcoli;
            siti.resize(std::size(kOmonimi));
            for (size_t i = 0; i < siti.size(); ++i) {
                PerSito &s = siti[i];
                const Omonimo &o = kOmonimi[i];
                s.copia = dir.absoluteFilePath(QStringLiteral("%1_%2.QVN").arg(QLatin1String(o.comune), QLatin1String(o.sigla)));
                // typed as a certifier may type them
                s.sito = CopiaNelComune(esempio, strumenti->sorgenti, s.copia, QString::fromLatin1(o.comune).toLower(),
                                        QString::fromLatin1(o.sigla).toLower(), false);
                if (s.sito.zona.isEmpty()) {
                    errore = QStringLiteral("%1 (%2): copia non scritta").arg(QLatin1String(o.comune), QLatin1String(o.sigla));
                    return;
                }
                s.calcolo = {qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {s.copia, kArchivi}};
                calcoli.push_back(&s.calcolo);
            }
            // the refused documents: the name and the province written as they stand
            rifiuti.resize(std::size(kRifiutati));
            for (size_t i = 0; i < rifiuti.size(); ++i) {
                const QString copia = dir.absoluteFilePath(QStringLiteral("rifiuto%1.QVN").arg(i));
                if (!SalvaCopiaModificata(esempio, strumenti->sorgenti, copia, [&](Pratica &p) {
                        db::Table &dati = p.DBISAMTableDATI;
                        dati.first();
                        dati.edit();
                        dati.field(QStringLiteral("COMUNE")).setString(QLatin1String(kRifiutati[i].comune));
                        dati.field(QStringLiteral("SIGLA")).setString(QLatin1String(kRifiutati[i].sigla));
                        dati.post();
                        CompletaAttestatoEsempioOgniRegione(p);
                    })) {
                    errore = QStringLiteral("copia da rifiutare non scritta");
                    return;
                }
                const QString radice = copia.chopped(4);
                rifiuti[i] = {Esecuzione{qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {copia, kArchivi}},
                              Esecuzione{qEnvironmentVariable("QV_STRUMENTO_APE"), {copia, radice + QStringLiteral(".pdf"), kArchivi}},
                              Esecuzione{qEnvironmentVariable("QV_STRUMENTO_ESPORTA"),
                                         {copia, radice + QStringLiteral(".xml"), kArchivi, QStringLiteral("--formato"),
                                          QStringLiteral("5"), QStringLiteral("--completo")}}};
                for (Esecuzione &e : rifiuti[i])
                    calcoli.push_back(&e);
            }
            strumenti->Esegui(calcoli);
            // the certifier's measures on each site's scale, then its APE and complete national file
            std::vector<Esecuzione *> stampe;
            for (size_t i = 0; i < siti.size(); ++i) {
                PerSito &s = siti[i];
                if (s.calcolo.codice != 0) {
                    errore = QStringLiteral("%1 (%2): calcolo %3 %4")
                                 .arg(QLatin1String(kOmonimi[i].comune), QLatin1String(kOmonimi[i].sigla))
                                 .arg(s.calcolo.codice)
                                 .arg(s.calcolo.errori);
                    return;
                }
                s.righe = RigheCalcolo(s.calcolo.uscita);
                const double ep = Numero(s.righe.value(QStringLiteral("EPgl,nren")));
                const double r = Numero(s.righe.value(QStringLiteral("EPgl,nren edificio di riferimento (_2021)")));
                if (!SalvaCopiaModificata(s.copia, strumenti->sorgenti, s.copia,
                                          [&](Pratica &p) { MisureDellaScala(p, ep, r); })) {
                    errore = QStringLiteral("copia con le misure non scritta");
                    return;
                }
                const QString radice = s.copia.chopped(4);
                s.ape = {qEnvironmentVariable("QV_STRUMENTO_APE"), {s.copia, radice + QStringLiteral(".pdf"), kArchivi}};
                s.xml = {qEnvironmentVariable("QV_STRUMENTO_ESPORTA"),
                         {s.copia, radice + QStringLiteral(".xml"), kArchivi, QStringLiteral("--formato"), QStringLiteral("5"),
                          QStringLiteral("--completo")}};
                stampe.push_back(&s.ape);
                stampe.push_back(&s.xml);
            }
            strumenti->Esegui(stampe);
            for (PerSito &s : siti) {
                if (s.ape.codice == 0)
                    s.testoAPE = PdfText(s.ape.argomenti[1], 0, true);
                if (s.xml.codice == 0)
                    s.documento = xml::Document::load(s.xml.argomenti[1]);
            }
        }
    };
    static void SetUpTestSuite() { esiti_ = std::make_unique<Esiti>(); }
    static void TearDownTestSuite() { esiti_.reset(); }
    void SetUp() override
    {
        if (!QFileInfo::exists(esiti_->esempio))
            GTEST_SKIP() << "no sample project";
        ASSERT_TRUE(esiti_->errore.isEmpty()) << esiti_->errore.toStdString();
    }
    static inline std::unique_ptr<Esiti> esiti_;
};

TEST_F(ComuniOmonimiTest, EachHouseIsCertifiedInItsOwnProvince)
{
    for (size_t i = 0; i < esiti_->siti.size(); ++i) {
        const Omonimo &o = kOmonimi[i];
        const auto &s = esiti_->siti[i];
        SCOPED_TRACE(QStringLiteral("%1 (%2)").arg(QLatin1String(o.comune), QLatin1String(o.sigla)).toStdString());
        // the calculation ran on the row of that province: its zone and degree days, its class
        EXPECT_EQ(s.sito.zona, QLatin1String(o.zona));
        EXPECT_EQ(s.sito.gradiGiorno, QLatin1String(o.gradiGiorno));
        const double ep = Numero(s.righe.value(QStringLiteral("EPgl,nren")));
        const double riferimento = Numero(s.righe.value(QStringLiteral("EPgl,nren edificio di riferimento (_2021)")));
        ASSERT_GT(riferimento, 0);
        const QString classe = ClasseDellaScala(ep, riferimento);
        EXPECT_EQ(s.righe.value(QStringLiteral("Classe energetica")), classe);

        ASSERT_EQ(s.ape.codice, 0) << s.ape.errori.toStdString();
        for (const QString &atteso : {QStringLiteral("Regione: ") + QLatin1String(o.regione),
                                      QStringLiteral("Comune: %1 (%2)").arg(QLatin1String(o.comune), QLatin1String(o.sigla)),
                                      QStringLiteral("Zona climatica: ") + QLatin1String(o.zona),
                                      QStringLiteral("Classe energetica: ") + classe + u' '})
            EXPECT_TRUE(s.testoAPE.contains(atteso)) << atteso.toStdString();

        ASSERT_EQ(s.xml.codice, 0) << s.xml.errori.toStdString();
        const xml::Document &d = s.documento;
        const std::pair<const char *, QString> elementi[] = {
            {"datiIdentificativi/codiceISTAT", QLatin1String(o.istat)},
            {"codiceISTATRegione", QLatin1String(o.istatRegione)},
            {"datiIdentificativi/zonaClimatica", QLatin1String(o.zona)},
            {"datiExtra/comune", QLatin1String(o.comune)},
            {"datiExtra/provincia", QLatin1String(o.sigla)},
            {"datiExtra/regione", QLatin1String(o.regione)},
            {"classificazione/classeEnergetica", classe},
            {"datiCalcolo/datiGenerali/codiceISTAT", QLatin1String(o.istat)},
            {"datiCalcolo/datiGenerali/regione", QLatin1String(o.regione)},
            {"datiCalcolo/datiGenerali/comune", QLatin1String(o.comune)},
            {"datiCalcolo/datiGenerali/gradiGiorno", QLatin1String(o.gradiGiorno)},
            {"datiCalcolo/datiGenerali/zonaClimatica", QLatin1String(o.zona)},
        };
        for (const auto &[percorso, atteso] : elementi)
            EXPECT_EQ(Testo(d, percorso), atteso) << percorso;
    }
    // the two houses of one name differ as their sites do
    for (size_t i = 0; i + 1 < esiti_->siti.size(); i += 2)
        EXPECT_NE(esiti_->siti[i].righe.value(QStringLiteral("EPgl,nren")), esiti_->siti[i + 1].righe.value(QStringLiteral("EPgl,nren")))
            << kOmonimi[i].comune;
    // every file of them as its public schema wants it
    QStringList file;
    for (const auto &s : esiti_->siti)
        file << s.xml.argomenti[1];
    const QList<convalida::Esito> e = convalida::ConformiSchema(
        file, qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/xml/schemas/APE2015completo-schema-v5.0.0.xsd"));
    for (qsizetype i = 0; i < e.size(); ++i)
        EXPECT_TRUE(e[i].valido) << kOmonimi[i].comune << " " << kOmonimi[i].sigla << ":\n" << e[i].messaggi.toStdString();
}

TEST_F(ComuniOmonimiTest, EveryToolRefusesAMunicipalityTheArchiveDoesNotTakeAndSaysWhy)
{
    for (size_t i = 0; i < esiti_->rifiuti.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("%1 (%2)").arg(QLatin1String(kRifiutati[i].comune), QLatin1String(kRifiutati[i].sigla)).toStdString());
        for (const Esecuzione &e : esiti_->rifiuti[i]) {
            SCOPED_TRACE(QFileInfo(e.programma).fileName().toStdString());
            EXPECT_EQ(e.codice, 3) << e.errori.toStdString();
            EXPECT_TRUE(e.errori.contains(QStringLiteral("Impossibile eseguire i calcoli: ") + QString::fromUtf8(kRifiutati[i].motivo)))
                << e.errori.toStdString();
            if (e.argomenti.size() > 2)
                EXPECT_FALSE(QFileInfo::exists(e.argomenti[1]));
            EXPECT_FALSE(e.uscita.contains(QStringLiteral("EPgl,nren")));
        }
    }
}

} // namespace siti_strumenti
