// The headless export tool on the sample house: it stops with the list of what is missing, and
// writes the file once the certifier's dates are in the record, the minimal one and the complete
// one in every format; the installation's conformity number comes from the program's settings.

#include "certificates/documents/contesto_certificato.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"
#include "platform/xml/document.h"
#include "project/archivi_condivisi.h"
#include "project/documento.h"
#include "support/attestato_esportabile.h"
#include "support/convalida_xml.h"
#include "support/documento_prova.h"
#include "support/qt_applicazione.h"

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What one run leaves behind: the exit code and everything printed. A run that crashed has -1,
// which none of the expected codes 0, 1 and 2 can match.
struct Esecuzione {
    int codice = -1;
    QString uscita;
};

// Starts the program whose path is in QV_STRUMENTO_ESPORTA as a separate process and blocks until
// it ends, for at most 120 seconds. A timeout is recorded as a failure, but the caller still gets
// a result and goes on.
Esecuzione Esporta(const QString &configurazione, QStringList argomenti)
{
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Replaces any inherited value, so the child looks for its settings below the test's folder
    // and not in the user's own; the rest of the environment stays as it is.
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configurazione);
    p.setProcessEnvironment(ambiente);
    // Both streams end up in `uscita`, so the checks on the text hold whichever of them the tool
    // prints to.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(qEnvironmentVariable("QV_STRUMENTO_ESPORTA"), argomenti);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

TEST(StrumentoEsportaXML, StopsOnMissingDataAndWritesOnceTheyAreIn)
{
    AvviaApplicazioneDiTest<QGuiApplication>("certificates_xml_tests");
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    if (!QFileInfo::exists(esempio))
        GTEST_SKIP() << "no sample project";
    QTemporaryDir dir;
    // the installation's settings, where the tool reads them
    const QString configurazione = dir.filePath(QStringLiteral("config"));
    // Must lie below the folder that Esporta passes as XDG_CONFIG_HOME: this process writes the
    // number there and the child process reads it back.
    os::Settings::setFolder(configurazione + QStringLiteral("/Velmora"));
    os::Settings::setMachineWritable(true);
    os::Settings(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey))
        .setValue(QStringLiteral("NumeroCertificatoSoftware"), QStringLiteral("123"));
    // The folder and the write permission are static state of this process; they are put back so
    // that what follows here doesn't keep using the test's settings.
    os::Settings::setFolder({});
    os::Settings::setMachineWritable(std::nullopt);

    const QString archivi = dir.filePath(QStringLiteral("archivi"));
    CreaArchiviCondivisi(archivi, qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
    const QString completo = dir.filePath(QStringLiteral("Completo.QVN"));
    {
        // the sample with the certifier's dates in its record, saved as another document
        DocumentoProva documento(esempio, qEnvironmentVariable("QV_SORGENTI_ARCHIVI"), QStringLiteral("PraticaStrumentoXML"));
        ContestoCertificato c(*documento.pratica, kStampaAPE);
        c.ApriTabelle();
        db::Table &q = c.DBISAMTableQUALIFICAZIONE;
        CompletaAttestatoEsempio(q);
        c.ChiudiTabelle();
        // the complete file refuses thermal bridges whose linear transmittance is not above 0:
        // the sample's three such bridges are left out of this copy
        db::Table elementi(db::Database::openFolder(documento.pratica->cArchivioPath), QStringLiteral("ELEMENTI"));
        elementi.open();
        // Removing a record already brings the following one under the cursor, so only the other
        // branch advances. Calling next() after remove() would skip the second of two adjacent
        // bridges.
        for (elementi.first(); !elementi.eof();)
            if (elementi.field(QStringLiteral("TIPO")).asInteger() == 6 &&
                elementi.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble() <= 0)
                elementi.remove();
            else
                elementi.next();
        documento.pratica->ChiudiTutto();
        ASSERT_TRUE(SalvaPratica(documento.pratica->cArchivioPath, completo));
    }

    const QString file = dir.filePath(QStringLiteral("ape.xml"));
    // The untouched sample lacks the certifier's data: exit code 1, and the list names the survey.
    Esecuzione e = Esporta(configurazione, {esempio, file, archivi});
    EXPECT_EQ(e.codice, 1) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("i dati del sopralluogo"))) << e.uscita.toStdString();
    // The conformity number is not among the missing items, which shows that the child found the
    // 123 saved above.
    EXPECT_FALSE(e.uscita.contains(QStringLiteral("conformità"))) << e.uscita.toStdString();
    // Missing data must stop the tool before it creates the output, not leave a partial file.
    EXPECT_FALSE(QFileInfo::exists(file));

    e = Esporta(configurazione, {completo, file, archivi});
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    xml::Document d = xml::Document::load(file);
    EXPECT_EQ(d.root().name(), QStringLiteral("ape2015"));
    EXPECT_EQ(d.findFirst(QStringLiteral("numeroCertificatoSoftware")).text(), QStringLiteral("123"));
    EXPECT_EQ(d.findFirst(QStringLiteral("versione")).text(), QStringLiteral("9.00"));

    // The file of the former run is still there, but it says 9.00: if this run wrote nothing, the
    // comparison with 12.00 would fail.
    e = Esporta(configurazione, {completo, file, archivi, QStringLiteral("--formato"), QStringLiteral("5")});
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_EQ(xml::Document::load(file).findFirst(QStringLiteral("versione")).text(), QStringLiteral("12.00"));

    // the complete file, with the calculation data, in every format
    for (const auto &[formato, versione] : {std::pair{"3", "3.00"}, std::pair{"4", "4.00"}, std::pair{"5", "5.00"}}) {
        // Without this, a run that exits with 0 but writes nothing could pass some checks on the
        // previous file.
        QFile::remove(file);
        e = Esporta(configurazione, {completo, file, archivi, QStringLiteral("--formato"), QLatin1String(formato),
                                     QStringLiteral("--completo")});
        ASSERT_EQ(e.codice, 0) << formato << e.uscita.toStdString();
        EXPECT_TRUE(convalida::BenFormato(file).valido);
        d = xml::Document::load(file);
        EXPECT_EQ(d.root().name(), QStringLiteral("documento"));
        // Goes down one level at a time, because findFirst would accept the first `versione`
        // anywhere in the document.
        EXPECT_EQ(d.root().child(QStringLiteral("datiCalcolo")).child(QStringLiteral("info")).child(QStringLiteral("versione")).text(),
                  QLatin1String(versione));
        EXPECT_FALSE(d.findFirst(QStringLiteral("zonaH")).isNull()) << formato;
        EXPECT_FALSE(d.findFirst(QStringLiteral("impianto")).isNull()) << formato;
    }
    // With the project alone, without output file and archives, the code is 2, distinct from the 1
    // of missing data.
    EXPECT_EQ(Esporta(configurazione, {completo}).codice, 2);
}

} // namespace
