#pragma once
// A project in Bologna for the tests of the SACE file: the municipality in the shared archive,
// the authored lookup file in the system folder's print folder under both of its names, the
// installation's SACE settings, and the project's QUADROSACE record opened through its context.
// Readers of the written document and writers of the result rows that the file takes.

#include "certificates/documents/certificato_fixture.h"
#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/emilia_romagna/lookup_sace.h"
#include "certificates/regional/emilia_romagna/xml_sace.h"
#include "support/progetto_certificato_prova.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class SACETest : public CertificatoTest {
protected:
    static constexpr char kSpazioNomi[] = "urn:prova:sace:cert2016";

    void SetUp() override
    {
        CertificatoTest::SetUp();
        os::ProgramSettings s = os::programSettings();
        s.NamespaceXMLSACE = QLatin1String(kSpazioNomi);
        s.NumeroCertificatoSoftware = QStringLiteral("CTI-17-0123");
        s.DataCertificatoSoftware = QDate(2018, 6, 4);
        s.IdentificativoSoftwareSACE = QStringLiteral("9999");
        s.StampePath = dir.filePath(QStringLiteral("stampe"));
        os::setProgramSettings(s);
        const QString stampe = s.SystemPath2015 + QStringLiteral("/Stampe");
        QDir().mkpath(stampe);
        for (const char *nome : {"SaCeLookups2016.xml", "SaCeLookups2016_08_03.xml"})
            QFile::copy(FileLookup(), stampe + QLatin1Char('/') + QLatin1String(nome));
        ImpostaDati({{"COMUNE", QStringLiteral("BOLOGNA")}, {"SIGLA", QStringLiteral("BO")},
                     {"REGIONE", QStringLiteral("EMILIA ROMAGNA")}});
        AggiungiRigaProva(pratica->DBISAMTableDATICOMUNI.database(), QStringLiteral("DATICOMUNI"),
                          {{"COMUNE", QStringLiteral("BOLOGNA")}, {"SIGLA", QStringLiteral("BO")},
                           {"CODICECATASTALE", QStringLiteral("A944")}, {"CODICEISTAT", QStringLiteral("037006")}});
        for (const char *prefisso : {schema::prefisso::BILANCIOENERGETICO, schema::prefisso::RIEPILOGOCOMBUSTIBILI}) {
            db::Table &t = prefisso == schema::prefisso::BILANCIOENERGETICO ? bilancio : riepilogo;
            t.setDatabase(db::Database::memory());
            t.setTableName(schema::NomeTabellaRisultati(QLatin1String(prefisso), pratica->NomeComponente()));
            t.open();
        }
        sace = std::make_unique<ContestoSACE>(*pratica);
        sace->ApriRecord();
        // the summer ratio as the fetch takes it from a calculation
        ImpostaSACE({{"COMUNE", QStringLiteral("BOLOGNA")}, {"PROVINCIA", QStringLiteral("BO")}, {"ASOLASUP", 0.0254}});
    }
    void TearDown() override
    {
        bilancio.close();
        riepilogo.close();
        sace.reset();
        CertificatoTest::TearDown();
    }

    static QString FileLookup()
    {
        return qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/regional/sace_lookup_export.xml");
    }
    static xml::Document Lookup() { return xml::Document::load(FileLookup()); }

    db::Field CampoSACE(const char *nome) { return sace->Campo(QLatin1String(nome)); }
    void ImpostaSACE(ValoriProva valori) { progetto_certificato_prova::Imposta(sace->DBISAMTableQUADROSACE, valori); }

    // The document of the record as it stands.
    xml::Document Documento() { return DocumentoXMLSACE(*sace, Lookup(), QLatin1String(kSpazioNomi)); }
    static xml::Element Certificato(const xml::Document &d) { return d.root().child(QStringLiteral("Certificato")); }
    // The text of a child, "(assente)" when there is none.
    static QString Testo(const xml::Element &e, const char *figlio)
    {
        const xml::Element f = e.child(QLatin1String(figlio));
        return f.isNull() ? QStringLiteral("(assente)") : f.text();
    }
    static QString Testo(const xml::Document &d, const char *figlio) { return Testo(Certificato(d), figlio); }
    static QStringList Figli(const xml::Element &e)
    {
        QStringList nomi;
        for (const xml::Element &f : e.children())
            nomi << f.name();
        return nomi;
    }
    static QList<xml::Element> Sistemi(const xml::Document &d)
    {
        return Certificato(d).children(QStringLiteral("SistemaEdificioImpianto"));
    }

    // A row of delivered energy of the balance, by service.
    void Consegnata(const char *combustibile, ValoriProva servizi)
    {
        const qint64 id = AggiungiRigaProva(bilancio, {{"ORDINE", ++ordineBilancio},
                                                       {"DESCRIZIONE", QStringLiteral("Energia da %1 \"delivered\"")
                                                                           .arg(QString::fromUtf8(combustibile))},
                                                       {"COMBUSTIBILE", QString::fromUtf8(combustibile)}});
        bilancio.locate(QStringLiteral("IDUNICO"), id);
        progetto_certificato_prova::Imposta(bilancio, servizi);
    }
    // A row of the monthly heating (or cooling) results of the whole building by its kind.
    void RigaUtile(db::Table &tabella, const char *tipo, double totale)
    {
        AggiungiRigaProva(tabella, {{"IDUNICOEDIFICIO", -1}, {"ORDINE", 900 + ++ordineBilancio}, {"IDIMPIANTO", -1},
                                    {"TIPOCALCOLO", QLatin1String(tipo)}, {"TOTALE", totale}});
    }

    std::unique_ptr<ContestoSACE> sace;
    db::Table bilancio, riepilogo;
    int ordineBilancio = 0;
};
