#pragma once
// The headless regional export on the sample house moved into a region by its municipality: the
// tool run in a process of its own over archives made from the sources (with the tests' SACE
// code lists standing for the Region's), the installation's settings where the tool reads them,
// the calculation's figures of the copy read in the test's own process, and readers of the files.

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
#include "support/comune_digitato.h"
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

namespace strumento_regionale {

using Valori = std::initializer_list<std::pair<const char *, QVariant>>;

inline void Imposta(db::Table &t, Valori valori)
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

inline Calcolo Calcola(Pratica &p)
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
        InstallaCodificheSACE("sace_lookup_export.xml");
    }
    // The SACE code lists of the tests' data folder as both files of the installation.
    static void InstallaCodificheSACE(const char *file)
    {
        QDir().mkpath(archivi_ + QStringLiteral("/Stampe"));
        for (const char *nome : {"SaCeLookups2016.xml", "SaCeLookups2016_08_03.xml"}) {
            const QString destinazione = archivi_ + QStringLiteral("/Stampe/") + QLatin1String(nome);
            QFile::remove(destinazione);
            QFile::copy(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/regional/") + QLatin1String(file),
                        destinazione);
        }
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

    // A batch tool run as the window's command, with the installation's settings of `configurazione`.
    static Esecuzione Esegui(const QString &programma, const QStringList &argomenti,
                             const QString &configurazione = configurazione_)
    {
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configurazione);
        p.setProcessEnvironment(ambiente);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programma, argomenti);
        EXPECT_TRUE(p.waitForFinished(180000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
    }

    static Esecuzione Esporta(const QString &documento, const QString &file, const char *regione,
                              const QString &configurazione = configurazione_)
    {
        return Esegui(qEnvironmentVariable("QV_STRUMENTO_REGIONALE"),
                      {documento, file, QStringLiteral("--regione"), QLatin1String(regione), archivi_}, configurazione);
    }

    // The sample in the municipality, with what the certifier types; the calculation's figures
    // of that copy.
    Calcolo Copia(const QString &copia, const char *comune, const std::function<void(Pratica &)> &completa)
    {
        Calcolo c;
        const bool salvata = SalvaCopiaModificata(Esempio(), Sorgenti(), copia, [&](Pratica &p) {
            DigitaComune(p, QLatin1String(comune));
            completa(p);
            c = Calcola(p);
        });
        EXPECT_TRUE(salvata);
        return c;
    }

    QString File(const char *nome) { return dir_->filePath(QLatin1String(nome)); }

    static inline QTemporaryDir *dir_ = nullptr;
    static inline QString configurazione_, archivi_;
};


inline double Numero(const xml::Document &d, const char *elemento)
{
    const xml::Element e = d.findFirst(QLatin1String(elemento));
    EXPECT_FALSE(e.isNull()) << elemento;
    return e.text().toDouble();
}

// The elements of a registry file that hold "-1" or "-2", the stand-ins for "unknown" that no
// registry reads as such, or one of the `altri` texts.
inline QStringList Segnaposto(const xml::Element &e, const QStringList &altri = {})
{
    QStringList trovati;
    const QList<xml::Element> figli = e.children();
    const QString testo = e.text().trimmed();
    if (figli.isEmpty() && (testo == QLatin1String("-1") || testo == QLatin1String("-2") || altri.contains(testo)))
        trovati << e.name() + QLatin1Char('=') + testo;
    for (const xml::Element &f : figli)
        trovati << Segnaposto(f, altri);
    return trovati;
}

// The sample's thermal bridges that no composite wall holds (which CELESTE cannot place) and
// those whose linear transmittance is not above 0, left out of a copy.
inline void SenzaPontiTermiciSciolti(Pratica &p)
{
    db::Table elementi(db::Database::openFolder(p.cArchivioPath), QStringLiteral("ELEMENTI"));
    elementi.open();
    for (elementi.first(); !elementi.eof();)
        if (elementi.field(QStringLiteral("TIPO")).asInteger() == 6)
            elementi.remove();
        else
            elementi.next();
}

inline const QDate kPrima2015(2014, 5, 1);  // the registries' own files belong to certificates before 2015

// What the certifier types for each registry on the sample (the file's own window, the plant's
// design data the file asks for).
inline void CompletaLiguria(Pratica &p)
{
    // the design temperatures of the radiators' circuit, typed on the boiler that heats them
    Imposta(p.DBISAMTableGENERATORE, {{"B2_TMANDATAESERCIZIO", 70.0}, {"B2_TRITORNOESERCIZIO", 55.0}});
    ContestoLiguria l(p);
    l.ApriRecordLiguria();
    Imposta(l.DBISAMTableLIGURIA,
            {{"NUMCERTIFICATO", QStringLiteral("2024000017")}, {"NUMEROCERTIFICATORE", QStringLiteral("1234")},
             {"NOMECERTIFICATORE", QStringLiteral("Anna Bianchi")}, {"INDIRIZZOCERTIFICATORE", QStringLiteral("Via Verdi 3")},
             {"TELCERTIFICATORE", QStringLiteral("010 123456")}, {"EMAILCERTIFICATORE", QStringLiteral("a.bianchi@example.it")},
             {"DATARILASCIO", QDate(2024, 6, 1)}, {"FOGLIOEDIFICIO", QStringLiteral("12")},
             {"MAPPALEEDIFICIO", QStringLiteral("345")}, {"PROPRIETA_COGN", QStringLiteral("Rossi")},
             {"PROPRIETAINDIRIZZO", QStringLiteral("Via Roma 1, Genova")}});
    l.ChiudiTabelle();
}

inline void CompletaSICEE(Pratica &p)
{
    Imposta(p.DBISAMTableDATI, {{"DATAAPPLICAZIONE", kPrima2015}});
    ContestoSICEE q(p);
    q.ApriRecord();
    Imposta(q.Record, {{"ANNOCOSTRUZIONE", QStringLiteral("1975")}, {"TIPOEDIFICIO", QStringLiteral("Villetta")},
                       {"DATIREDAZIONE", QStringLiteral("Rilievo su edificio")},
                       {"CODICEIMPIANTO", QStringLiteral("TO-123")}, {"TIPOIMPIANTO", QStringLiteral("Autonomo")}});
    q.ChiudiTabelle();
}

// The 2015 certificate completed, with its recommended measure, and the `altri` fields typed.
inline void CompletaAttestato(Pratica &p, Valori altri = {})
{
    ContestoCertificato a(p, kStampaAPE);
    a.ApriTabelle();
    CompletaAttestatoEsempio(a.DBISAMTableQUALIFICAZIONE);
    Imposta(a.DBISAMTableQUALIFICAZIONE, altri);
    a.ChiudiTabelle();
}

inline void CompletaSACE(Pratica &p)
{
    CompletaAttestato(p);
    ContestoSACE q(p);
    q.ApriRecord();
    Imposta(q.Record, {{"RIFTIPOATTESATO", QStringLiteral("Intero edificio")}, {"DATAEMISSIONE", QDate(2016, 3, 1)},
                       {"TIPOORIGINEDATI", QStringLiteral("Rilievo in sito")},
                       {"CARATTERISTICHEEDILIZIE", QStringLiteral("Muratura portante")},
                       {"TIPOOPACHE_VERT", QStringLiteral("Muratura in blocchi forati")},
                       {"TIPOOPACHE_COPER", QStringLiteral("Solaio in laterocemento")},
                       {"TIPOBASAMENTO", QStringLiteral("Solaio in laterocemento")},
                       {"TIPOVETRI", QStringLiteral("PVC+ vetrocamera")},
                       {"SIS_DISTRIBUZIONE", QStringLiteral("Impianti di riscaldamento autonomi in edificio singolo")}});
    q.ChiudiTabelle();
}

inline void CompletaVeneto(Pratica &p)
{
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
}

inline void CompletaAbruzzo(Pratica &p)
{
    // the project's dwellings and the result of its improvement measures, which the certificate
    // takes from the project's general data
    Imposta(p.DBISAMTableDATI, {{"DATAAPPLICAZIONE", kPrima2015}, {"NUMEROUNITA", 1}, {"EPGLRAGG", 75.0},
                                {"TEMPORITORNORAGG", 8.0}});
    ContestoCertificato q(p, kStampaAPE);
    q.ApriTabelle();
    // the certificate's data as the certifier types them, one recommended measure
    Imposta(q.DBISAMTableQUALIFICAZIONE,
            {{"FOGLIO", QStringLiteral("12")}, {"PARTICELLA", QStringLiteral("345")}, {"SUBALTERNO", QStringLiteral("7")},
             {"TIPOCERTIFICATO", 2}, {"ANNOCOSTRUZIONE", QStringLiteral("1975")}, {"DATIINGRESSO", 2},
             {"INTERVENTI1", QStringLiteral("Isolamento a cappotto delle pareti")}, {"PRESTAZIONEENERGETICA1", 75.0},
             {"CLASSE1", QStringLiteral("C")}, {"TEMPORITORNO1", 8}});
    q.ChiudiTabelle();
}

} // namespace strumento_regionale
