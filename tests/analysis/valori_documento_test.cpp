// The values of a document as every path that calculates, exports or prints it reads them: a
// yes/no field holding neither, a number field holding a text, a value beyond what physics
// allows, a blocking error. Each tool is run as a process on copies of the sample changed by
// one statement, as an edit outside the program leaves them.

#include "platform/db/database.h"
#include "project/document/pratica.h"
#include "support/attestato_esportabile.h"
#include "support/documento_prova.h"
#include "support/esecuzione_strumento.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

struct Uscita {
    const char *nome, *variabile;
    QStringList argomenti;  // after the document; %1 a file of the test's
};

class ValoriDocumento : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella_ = std::make_unique<QTemporaryDir>();
        CreaArchiviCondivisi(archivi(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
    }
    static void TearDownTestSuite() { cartella_.reset(); }

    static QString archivi() { return cartella_->filePath(QStringLiteral("archivi")); }
    static QString esempio() { return qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"); }

    // The sample with its certificate's data (so that only the value can stop the certificate's
    // tools), changed by the statements, saved under `nome`.
    static QString Copia(const QString &nome, const QStringList &sql)
    {
        const QString file = cartella_->filePath(nome);
        EXPECT_TRUE(SalvaCopiaModificata(esempio(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"), file, [&](Pratica &p) {
            CompletaAttestatoConCodice(p);
            for (const QString &s : sql)
                db::Database::openFolder(p.cArchivioPath)->exec(s);
        }));
        return file;
    }

    // Every tool that calculates a document and gives figures, a file or a print of it.
    static std::vector<Uscita> Uscite()
    {
        const QString a = archivi();
        std::vector<Uscita> u = {
            {"calcolo", "QV_STRUMENTO_CALCOLO", {a}},
            {"APE", "QV_STRUMENTO_APE", {QStringLiteral("%1.pdf"), a}},
            {"XML", "QV_STRUMENTO_XML", {QStringLiteral("%1.xml"), a}},
            {"bilancio", "QV_STRUMENTO_BILANCIO", {QStringLiteral("%1.pdf"), a}},
        };
        for (const char *formato : {"xls1", "xls2", "xls3", "uni10200"})
            u.push_back({formato, "QV_STRUMENTO_ESPORTA", {QLatin1String(formato), QStringLiteral("%1.out"), a}});
        return u;
    }

    static EsecuzioneStrumento Esegui(const Uscita &u, const QString &documento, QString &prodotto)
    {
        prodotto = cartella_->filePath(QStringLiteral("uscita-") + QLatin1String(u.nome));
        QFile::remove(prodotto + QStringLiteral(".pdf"));
        QFile::remove(prodotto + QStringLiteral(".xml"));
        QFile::remove(prodotto + QStringLiteral(".out"));
        QStringList argomenti{documento};
        for (const QString &x : u.argomenti)
            argomenti << (x.contains(QLatin1String("%1")) ? x.arg(prodotto) : x);
        return EseguiStrumento(qEnvironmentVariable(u.variabile), argomenti);
    }
    static bool Scritto(const QString &prodotto)
    {
        for (const char *estensione : {".pdf", ".xml", ".out"})
            if (QFile::exists(prodotto + QLatin1String(estensione)))
                return true;
        return false;
    }

    static inline std::unique_ptr<QTemporaryDir> cartella_;
};

// A yes/no field the calculation reads holding neither, and a number field holding a text: no
// tool gives a figure, a file or a print, each names the field (exit 3, the calculation's
// refusal). 'abc' in the hot-water service once dropped the hot water (85,37 instead of 103,62).
TEST_F(ValoriDocumento, ATextInAYesNoOrANumberFieldStopsEveryToolNamingTheField)
{
    struct Caso {
        const char *documento, *sql, *nomina;
    };
    const Caso casi[] = {
        {"AcsTesto.QVN", "UPDATE GENERATORE SET SERVIZIO_ACS = 'abc'", "\"Servizio A.C.S.\" (pagina del generatore): \"abc\" non è né sì né no"},
        {"RscDue.QVN", "UPDATE GENERATORE SET SERVIZIO_RSC = 2", "\"Servizio RISCALDAMENTO\" (pagina del generatore): \"2\" non è né sì né no"},
        {"InfissoSi.QVN", "UPDATE INFISSI SET INFISSOCALCOLATO = 'SI'", "\"Infisso Calcolato\" (finestra dei serramenti): \"SI\" non è né sì né no"},
        {"Tapparelle.QVN", "UPDATE INFISSI SET CONSIDERATAPPARELLE = 'vero?'", "\"Considera resistenza aggiuntiva\" (finestra dei serramenti)"},
        {"ClimaTesto.QVN", "UPDATE DATI SET GLASER_TEMPEXT_GEN = 'abc'", "\"Temperature (gen)\" (pagina \"Dati climatici\"): \"abc\" non è un numero"},
        {"EtaTesto.QVN", "UPDATE GENERATORE SET ETAGN = 'abc'", "\"Rendimento di generazione [%]\" (pagina del generatore): \"abc\" non è un numero"},
    };
    for (const Caso &c : casi) {
        const QString documento = Copia(QLatin1String(c.documento), {QString::fromUtf8(c.sql)});
        for (const Uscita &u : Uscite()) {
            SCOPED_TRACE(std::string(c.documento) + " " + u.nome);
            QString prodotto;
            const EsecuzioneStrumento e = Esegui(u, documento, prodotto);
            EXPECT_EQ(e.codice, 3) << e.errori.toStdString();
            EXPECT_TRUE(e.errori.contains(QString::fromUtf8(c.nomina))) << e.errori.toStdString();
            EXPECT_FALSE(e.uscita.contains(QStringLiteral("EPgl"))) << e.uscita.toStdString();
            EXPECT_FALSE(Scritto(prodotto));
        }
    }
    // the forms of yes and no the layout keeps (0/1, and the older texts) are taken
    const QString forme = Copia(QStringLiteral("FormeSiNo.QVN"), {QStringLiteral("UPDATE GENERATORE SET SERVIZIO_ACS = 'True', SERVIZIO_RFC = 'F'")});
    QString prodotto;
    const EsecuzioneStrumento e = Esegui(Uscite()[0], forme, prodotto);
    EXPECT_EQ(e.codice, 0) << e.errori.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("EPgl,nren                                          103.62"))) << e.uscita.toStdString();
}

// A blocking error (a zone without a plant, [08]): every export and print refuses with the
// error's code and writes nothing; the spreadsheets once were written over it.
TEST_F(ValoriDocumento, ABlockingErrorStopsEveryExportWithItsCode)
{
    const QString documento = Copia(QStringLiteral("SenzaImpianto.QVN"), {QStringLiteral("DELETE FROM IMPIANTIPERZONA")});
    for (const Uscita &u : Uscite()) {
        SCOPED_TRACE(u.nome);
        QString prodotto;
        const EsecuzioneStrumento e = Esegui(u, documento, prodotto);
        EXPECT_NE(e.codice, 0);
        if (QLatin1String(u.nome) != QLatin1String("APE") && QLatin1String(u.nome) != QLatin1String("XML"))
            EXPECT_EQ(e.codice, 4) << e.errori.toStdString();
        EXPECT_TRUE(e.errori.contains(QStringLiteral("[08]"))) << e.errori.toStdString();
        EXPECT_FALSE(Scritto(prodotto));
    }
}

// Each bounded value just outside its interval and just inside, in a document given to the
// calculation tool: outside, a blocking error [18] naming the field (exit 4); inside, no such
// error. The bounds are worked out here from their sources: methane's PCS/PCI of UNI EN 437
// (G20, 37,78 / 34,02 MJ/m³), Carnot's COP and EER at the rating temperatures.
TEST_F(ValoriDocumento, AValueBeyondWhatPhysicsAllowsIsABlockingErrorNamingTheField)
{
    const double metano = 37.78 / 34.02;
    const double copCarnot = (35 + 273.15) / (35.0 - 7.0);  // W35 from a 7 °C source
    const double eerCarnot = (7 + 273.15) / (30.0 - 7.0);   // 7 °C chilled water, 30 °C condenser
    const QString rfc = QStringLiteral("UPDATE GENERATORE SET SERVIZIO_RFC = 1, POTENZANOMINALE_RFC = 5, EER1_RFC = %1");
    const QString cop = QStringLiteral(
        "INSERT INTO PDCCOP (IDGENERATORE, TSORGENTECALDA, TSORGENTEFREDDA, VALORE) SELECT IDUNICO, 35, 7, %1 FROM GENERATORE");
    struct Caso {
        QString nome, sql;
        double fuori, dentro;
        QString nomina;
    };
    const std::vector<Caso> casi = {
        {"etagn", QStringLiteral("UPDATE GENERATORE SET ETAGN = %1"), std::ceil(metano * 10000) / 10000,
         std::floor(metano * 10000) / 10000, QStringLiteral("\"Rendimento di generazione [%]\" (pagina del generatore)")},
        {"etagn0", QStringLiteral("UPDATE GENERATORE SET ETAGN = %1"), -0.5, 0.5,
         QStringLiteral("\"Rendimento di generazione [%]\" (pagina del generatore): il valore -50,00 % non è ammesso")},
        {"etagnacs", QStringLiteral("UPDATE GENERATORE SET ACSETAGN = %1"), 1.1106, 1.11,
         QStringLiteral("\"Rendimento di generazione A.C.S. [%]\"")},
        {"distribuzione", QStringLiteral("UPDATE EDIFICIO SET RENDIMENTODISTRIB = %1 WHERE TIPO = 10"), 1.0001, 1,
         QStringLiteral("\"Rendimento di distribuzione\" (pagina dell'impianto)")},
        {"emissione", QStringLiteral("UPDATE IMPIANTIPERZONA SET METODO_ETAE = 1, ETAE = %1"), 1.0001, 1,
         QStringLiteral("\"Rendimento di emissione\"")},
        {"regolazione", QStringLiteral("UPDATE IMPIANTIPERZONA SET METODO_ETAR = 1, ETAR = %1"), 0, 0.0001,
         QStringLiteral("\"Rendimento di regolazione\"")},
        {"potenza", QStringLiteral("UPDATE GENERATORE SET POTENZANOMINALE = %1"), 0, 240,
         QStringLiteral("\"Potenza nominale [kW]\" (pagina del generatore)")},
        {"fattore", QStringLiteral("UPDATE GENERATORE SET FC_EPNR = %1"), -0.01, 0,
         QStringLiteral("\"Fattore di energia primaria non rinnovabile\"")},
        {"eer", rfc, std::ceil(eerCarnot * 100) / 100, std::floor(eerCarnot * 100) / 100, QStringLiteral("\"EER al 100%\"")},
        {"cop", cop, std::ceil(copCarnot * 100) / 100, std::floor(copCarnot * 100) / 100, QStringLiteral("\"COP\"")},
        {"vano", QStringLiteral("UPDATE EDIFICIO SET SUPERFICIENETTA = %1 WHERE TIPO = 2 AND IDUNICO = (SELECT MIN(IDUNICO) FROM EDIFICIO WHERE TIPO = 2)"),
         0, 15.03, QStringLiteral("\"Superficie utile netta\" (pagina del vano)")},
        {"kss", QStringLiteral("UPDATE GENERATORE SET TIPOGENERATORE = 'Teleriscaldamento', TR_KSS_NOTO = 1, TR_KSS = %1"),
         -0.01, 0, QStringLiteral("\"Coefficiente Kss\" (pagina del generatore)")},
        {"perditaelettrica",
         QStringLiteral("UPDATE GENERATORE SET TIPOGENERATORE = 'Caldaia elettrica', GELE_FATTORE_PERDITA_NOTO = 1, "
                        "GELE_FATTORE_PERDITA = %1"),
         -0.01, 0, QStringLiteral("\"Fattore di perdita\" (pagina del generatore)")},
        {"etaloop",
         QStringLiteral("UPDATE GENERATORE SET TIPOGENERATORE = 'Solare termico', METODO_SOLARE = 2, "
                        "ST_ETALOOP_CALCOLATO = 0, ST_SUPERFICIE = 4, ST_ETALOOP = %1"),
         1.01, 1, QStringLiteral("\"Rendimento del circuito\" (pagina del generatore)")},
    };
    const Uscita calcolo = Uscite()[0];
    for (const Caso &c : casi)
        for (const bool fuori : {true, false}) {
            const double v = fuori ? c.fuori : c.dentro;
            SCOPED_TRACE((c.nome + (fuori ? QStringLiteral(" fuori ") : QStringLiteral(" dentro ")) + QString::number(v, 'g', 10)).toStdString());
            const QString documento = Copia(c.nome + (fuori ? QStringLiteral("-fuori.QVN") : QStringLiteral("-dentro.QVN")),
                                            {c.sql.arg(v, 0, 'g', 10)});
            QString prodotto;
            const EsecuzioneStrumento e = Esegui(calcolo, documento, prodotto);
            const bool nominato = e.errori.contains(QStringLiteral("[18]")) && e.errori.contains(c.nomina);
            if (fuori) {
                EXPECT_EQ(e.codice, 4) << e.errori.toStdString();
                EXPECT_TRUE(nominato) << e.errori.toStdString();
                EXPECT_FALSE(e.uscita.contains(QStringLiteral("EPgl"))) << e.uscita.toStdString();
            } else {
                EXPECT_FALSE(e.errori.contains(QStringLiteral("[18]")) || e.uscita.contains(QStringLiteral("[18]")))
                    << e.errori.toStdString() << e.uscita.toStdString();
            }
        }
}

} // namespace
