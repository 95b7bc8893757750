// The sample house calculated as the certificate command does, its certificate record
// gathered and its APE printed: the record agrees with the calculation's own summaries, and
// the PDF shows the class and EPgl,nren.

#include "certificates/documents/attestato_senza_finestra.h"
#include "certificates/documents/calcolo_attestato.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/stampa_attestato_2015.h"
#include "calc/routines/classi_energetiche.h"
#include "calc/routines/energia_primaria.h"
#include "common/number_text.h"
#include "support/documento_prova.h"
#include "support/qt_applicazione.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(EsempioAttestato, RecordAgreesWithTheCalculationAndThePdfShowsClassAndIndex)
{
    AvviaApplicazioneDiTest<QGuiApplication>("certificates_documents_tests");
    const QString dati = qEnvironmentVariable("QV_DATA");
    if (!QFileInfo::exists(dati + QStringLiteral("/esempio/Esempio.QVN")))
        GTEST_SKIP() << "no sample project";
    DocumentoProva documento(dati + QStringLiteral("/esempio/Esempio.QVN"), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"),
                             QStringLiteral("PraticaEsempioAttestato"));
    os::ProgramSettings s = os::programSettings();
    s.TestiPath = dati + QStringLiteral("/TESTI");
    os::setProgramSettings(s);
    Pratica &pratica = *documento.pratica;
    const EsitoCalcoloAttestato calcolo = CalcolaPerAttestato(pratica);
    ASSERT_TRUE(calcolo) << calcolo.messaggio.toStdString();

    ContestoCertificato c(pratica, kStampaAPE);
    PreparaAttestato2015(c);
    const auto campo = [&](const char *nome) { return c.Campo(QLatin1String(nome)); };
    const double superficie = campo("SUPERFICIEUTILE").asDouble();
    EXPECT_NEAR(superficie, 93.27, 0.01);
    EXPECT_TRUE(c.lResidenziale);  // one zone "E1 (1)"
    EXPECT_EQ(campo("DESTINAZIONEUSO").asString(), QStringLiteral("E1 (1)"));

    // the whole building: every share is 1, so the record holds the summaries as they are
    db::Table riepilogo(db::Database::memory(), pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI.tableName());
    riepilogo.open();
    ASSERT_TRUE(riepilogo.locate(QStringLiteral("COMBUSTIBILE"), QStringLiteral("METANO"), {true}));
    const auto v = [&](const char *n) { return riepilogo.field(QLatin1String(n)).asDouble(); };
    EXPECT_NEAR(campo("CONSUMOGASNATURALE").asDouble(), v("RSCCONSUMO") + v("ACSCONSUMO") + v("RFCCONSUMO"), 0.006);
    EXPECT_GT(campo("CONSUMOGASNATURALE").asDouble(), 0);

    const double ep = SommaEnergiaPrimariaNonRinnovabile(pratica.DBISAMTableVERIFICHEMENSILI, pratica.DBISAMTableVERIFICHEMENSILIRFC,
                                                         pratica.DBISAMTableVERIFICHEMENSILIILL, pratica.DBISAMTableVERIFICHEMENSILITRA,
                                                         QString(), superficie, -1);
    const double riferimento = SommaEnergiaPrimariaNonRinnovabile(
        pratica.DBISAMTableVERIFICHEMENSILI, pratica.DBISAMTableVERIFICHEMENSILIRFC, pratica.DBISAMTableVERIFICHEMENSILIILL,
        pratica.DBISAMTableVERIFICHEMENSILITRA, QStringLiteral("_2021"), superficie, -1);
    ASSERT_GT(riferimento, 0);
    EXPECT_NEAR(campo("EPGLNREN").asDouble(), ep, 0.006);
    EXPECT_NEAR(ep, 103.5, 3.0);  // the sample's documented figure
    const QString classe = campo("CLASSEENERGETICA").asString();
    EXPECT_EQ(classe, CalcolaClasseEnergetica2015(ep, riferimento));
    EXPECT_TRUE(campo("RISCALDAMENTOINCLUSO").asBool());
    EXPECT_TRUE(campo("ACSINCLUSO").asBool());
    EXPECT_EQ(campo("COMBUSTIBILE").asString(), QStringLiteral("Gas naturale"));
    EXPECT_GT(campo("EMCO2").asDouble(), 0);
    EXPECT_TRUE(QStringList({"1", "2", "3"}).contains(campo("FACCIAEPHND").asString()));

    const QString pdf = documento.dir.filePath(QStringLiteral("APE.pdf"));
    ASSERT_EQ(StampaAttestato2015(c, pdf), pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(testo.contains(QStringLiteral("Classe energetica: ") + classe)) << testo.left(3000).toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("EPgl,nren: ") + FormattaNumero(campo("EPGLNREN").asDouble(), 2)));
    EXPECT_TRUE(testo.contains(QStringLiteral("ATTESTATO")) || testo.contains(QStringLiteral("DATI GENERALI")));
}

} // namespace
