// Several copies of the program on one shared archive folder, as a certifier's second window, a
// batch tool and the CAD started beside them: the calculation tool twice, the national XML export
// and the certificate's print at the same time, while another program checkpoints the archives,
// writes them or reads an older state of them. Each run ends well and gives the figures and the
// files it gives alone.

#include "support/altro_programma.h"
#include "support/documento_prova.h"
#include "support/esecuzione_strumento.h"
#include "support/poppler.h"
#include "support/strumento_xml_prova.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/archives/archivi_condivisi.h"
#include "project/schema/archivi.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Lets GoogleTest print strings as readable text when a comparison fails. It stays outside the
// unnamed namespace because GoogleTest finds it through the namespace of QString.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each tool runs once alone for the whole suite, and its result is kept in the static members. The
// tests then compare every concurrent run with those results, so none of them may change the
// document or the folder they share.
class ArchiviCondivisiStrumenti : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Comes first, as every path used below is built from this folder.
        cartella_ = std::make_unique<QTemporaryDir>();
        CreaArchiviCondivisi(radice(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
        configurazione_ = ConfigurazioneStrumentoXML(cartella_->path());
        // with what only its certifier knows, the certificate's code among it
        ASSERT_TRUE(SalvaEsempioCertificabile(qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"),
                                              documento(), [](Pratica &p) {
                                                  db::Table &q = p.DBISAMTableQUALIFICAZIONE;
                                                  q.edit();
                                                  q.field(QStringLiteral("CODICECERTIFICATO")).setString(QStringLiteral("0480172024000123"));
                                                  q.post();
                                              }));
        // what each tool gives alone, the archives used by nobody else
        const EsecuzioneStrumento calcolo = EseguiStrumento(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {documento(), radice()});
        // The exit code and a known index are checked before the output is kept, so a failed run
        // cannot become the reference.
        ASSERT_EQ(calcolo.codice, 0) << calcolo.errori.toStdString();
        ASSERT_TRUE(calcolo.uscita.contains(QStringLiteral("EPgl,nren"))) << calcolo.uscita.toStdString();
        indiciDaSolo_ = calcolo.uscita;
        const EsecuzioneStrumento xml = EseguiStrumento(qEnvironmentVariable("QV_STRUMENTO_ESPORTA"),
                                                        {documento(), file("solo.xml"), radice()},
                                                        {{QStringLiteral("XDG_CONFIG_HOME"), configurazione_}});
        ASSERT_EQ(xml.codice, 0) << xml.uscita.toStdString() << xml.errori.toStdString();
        // The export is compared byte by byte, so it has to be the same on every run.
        xmlDaSolo_ = contenuto(file("solo.xml"));
        // contenuto gives an empty array for a file it cannot open. Without this check a missing
        // reference would equal a missing export later on.
        ASSERT_FALSE(xmlDaSolo_.isEmpty());
        const EsecuzioneStrumento ape = EseguiStrumento(qEnvironmentVariable("QV_STRUMENTO_APE"),
                                                        {documento(), file("solo.pdf"), radice()},
                                                        {{QStringLiteral("XDG_CONFIG_HOME"), configurazione_}});
        ASSERT_EQ(ape.codice, 0) << ape.errori.toStdString();
        // The print is compared by its text, since PDF files commonly carry creation dates and
        // identifiers that differ between equal documents.
        apeDaSolo_ = PdfText(file("solo.pdf"));
        ASSERT_TRUE(apeDaSolo_.contains(QStringLiteral("EPgl,nren"))) << apeDaSolo_.left(2000).toStdString();
    }
    // Destroying the QTemporaryDir removes the folder with the archives, the document and the
    // outputs.
    static void TearDownTestSuite() { cartella_.reset(); }

    static QString radice() { return cartella_->filePath(QStringLiteral("radice")); }
    static QString archivi() { return schema::PercorsoArchivi(radice()); }
    static QString documento() { return cartella_->filePath(QStringLiteral("Completo.QVN")); }
    static QString file(const char *nome) { return cartella_->filePath(QLatin1String(nome)); }
    static QByteArray contenuto(const QString &percorso)
    {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Both calculations, the export and the certificate's print started together; each ended well
    // with what it gives alone.
    static void CalcolanoEdEsportanoInsieme(const char *giro)
    {
        // The same checks run in several rounds, and the trace tells in which one a failure
        // happened.
        SCOPED_TRACE(giro);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Lets the tools run on a machine without a display.
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configurazione_);
        const QString xml = file("insieme.xml"), pdf = file("insieme.pdf");
        // Files left by the round before would compare equal even if a tool wrote nothing this
        // time.
        QFile::remove(xml);
        QFile::remove(pdf);
        struct Avvio {
            QString variabile;
            QStringList argomenti;
        };
        // The two calculations must stay first: the loop below compares standard output for
        // indices 0 and 1, while the other two tools are judged by their files.
        const Avvio avvii[] = {{QStringLiteral("QV_STRUMENTO_CALCOLO"), {documento(), radice()}},
                               {QStringLiteral("QV_STRUMENTO_CALCOLO"), {documento(), radice()}},
                               {QStringLiteral("QV_STRUMENTO_ESPORTA"), {documento(), xml, radice()}},
                               {QStringLiteral("QV_STRUMENTO_APE"), {documento(), pdf, radice()}}};
        // Held by pointer because a QProcess can be neither copied nor moved.
        std::vector<std::unique_ptr<QProcess>> processi;
        for (const Avvio &a : avvii) {
            processi.push_back(std::make_unique<QProcess>());
            processi.back()->setProcessEnvironment(ambiente);
            // start does not wait for the tool to end, so the four are launched before the first
            // is waited for.
            processi.back()->start(qEnvironmentVariable(a.variabile.toLatin1().constData()), a.argomenti);
        }
        for (size_t i = 0; i < processi.size(); ++i) {
            QProcess &p = *processi[i];
            // Up to five minutes for each process. On a timeout the function returns, and
            // destroying the QProcess objects kills those still running.
            ASSERT_TRUE(p.waitForFinished(300000));
            const QString errori = QString::fromUtf8(p.readAllStandardError());
            // The exit code means something only after a normal exit, so a crash is checked
            // separately.
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 0) << avvii[i].variabile.toStdString() << ": " << errori.toStdString();
            if (i < 2)
                EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), indiciDaSolo_);
        }
        // Read once the processes have ended, so neither file is still being written.
        EXPECT_EQ(contenuto(xml), xmlDaSolo_);
        EXPECT_EQ(PdfText(pdf), apeDaSolo_);
    }

    static inline std::unique_ptr<QTemporaryDir> cartella_;
    static inline QString configurazione_, indiciDaSolo_, apeDaSolo_;
    static inline QByteArray xmlDaSolo_;
};

TEST_F(ArchiviCondivisiStrumenti, TwoCalculationsAnExportAndAPrintAtOnceWhileAnotherProgramCheckpointsTheArchives)
{
    // First round with no outside program, so that a failure among the four tools themselves shows
    // up apart from the later ones.
    CalcolanoEdEsportanoInsieme("nobody else");
    // another program's checkpoint of the archives runs all along: a run that only read them
    // never checkpoints them, so it never meets it
    const db::DatabasePtr finestra = db::Database::openFolder(archivi());  // a window that has them open
    finestra->tables();
    AltroProgramma checkpoint;
    // The answer comes back before the rounds start, so the checkpoint is already held when the
    // tools open the archives.
    ASSERT_EQ(checkpoint.chiedi(QStringLiteral("blocca-checkpoint ") + archivi()), "ok");
    CalcolanoEdEsportanoInsieme("another program checkpointing");
    CalcolanoEdEsportanoInsieme("another program checkpointing, again");
    // A failed assertion inside a round leaves that function alone and not the test, so this
    // release is still reached.
    ASSERT_EQ(checkpoint.chiedi(QStringLiteral("sblocca-tra 0")), "ok");
}

TEST_F(ArchiviCondivisiStrumenti, CalculationsAnExportAndAPrintBesideACopyThatWritesTheArchivesAndOneThatReadsAnOlderState)
{
    AltroProgramma lettore, scrittore;
    ASSERT_EQ(lettore.chiedi(QStringLiteral("apri ") + archivi()), "ok");
    // The reader must read before the writer starts: that is what makes the state it holds older
    // than the archives during both rounds.
    ASSERT_EQ(lettore.chiedi(QStringLiteral("leggi")), "ok");
    ASSERT_EQ(scrittore.chiedi(QStringLiteral("apri ") + archivi()), "ok");
    // This answer does not mean the writing is over. It goes on through both rounds until "basta"
    // is sent.
    ASSERT_EQ(scrittore.chiedi(QStringLiteral("scrivi-fino-a-basta")), "ok");
    CalcolanoEdEsportanoInsieme("one copy writing, one reading an older state");
    CalcolanoEdEsportanoInsieme("one copy writing, one reading an older state, again");
    const QString scritte = QString::fromStdString(scrittore.chiedi(QStringLiteral("basta")));
    // The answer is "ok " and the number of writes, taken from the fourth character on. Zero or
    // text that is no number fails, since the rounds would then have met no writer.
    EXPECT_TRUE(scritte.startsWith(QStringLiteral("ok ")) && scritte.mid(3).toInt() > 0) << scritte.toStdString();
    // The reader is let go last, so its older state covered the whole time of the writes.
    ASSERT_EQ(lettore.chiedi(QStringLiteral("fine")), "ok");
}

} // namespace
