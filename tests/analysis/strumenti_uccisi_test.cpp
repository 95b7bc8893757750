// A batch tool killed while it works (SIGKILL: nothing of its own runs any more) leaves its
// temporary folder, a whole copy of the document's database; its next run removes it, and keeps
// the folder of a tool still running.

#include "platform/os/process_owner.h"
#include "support/documento_prova.h"
#include "support/esecuzione_strumento.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <signal.h>

namespace {

struct StrumentoUcciso {
    const char *nome, *variabile;
    QStringList argomenti;  // after the document; "%1" a file of the test's
    int codice;             // of the run after the kill
};

QStringList VociTemporanei(const QString &cartella)
{
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The tool started on the sample with its temporary files in `temporanei` and killed once the
// copy of the document's database is in its folder; that folder, empty when the tool ended first.
QString UccidiConCopia(const StrumentoUcciso &s, const QStringList &argomenti, const QString &temporanei)
{
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("TMPDIR"), temporanei);
    static QTemporaryDir runtime;  // the user's own, not one Qt would make in TMPDIR
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(ambiente);
    p.start(qEnvironmentVariable(s.variabile), argomenti);
    if (!p.waitForStarted())
        return {};
    const QString prefisso = QLatin1String(s.nome) + QLatin1Char('-') + os::ownerToken(*os::processOwner(p.processId()));
    QString cartella;
    QElapsedTimer t;
    t.start();
    while (cartella.isEmpty() && p.state() == QProcess::Running && t.elapsed() < 60000) {
        for (const QString &v : VociTemporanei(temporanei))
            if (v.startsWith(prefisso) && QFileInfo(temporanei + QLatin1Char('/') + v + QStringLiteral("/1/TABELLE.DB")).size() > 0)
                cartella = temporanei + QLatin1Char('/') + v;
        if (cartella.isEmpty())
            QThread::usleep(200);
    }
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished();
    return p.exitStatus() == QProcess::CrashExit ? cartella : QString();
}

TEST(StrumentiUccisi, TheFolderAKilledToolLeftGoesWithItsNextRun)
{
    QTemporaryDir dir;
    const QString archivi = dir.filePath(QStringLiteral("archivi"));
    CreaArchiviCondivisi(archivi, qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    const StrumentoUcciso strumenti[] = {
        {"calc_engine_calcola_pratica", "QV_STRUMENTO_CALCOLO", {archivi}, 0},
        // the sample lacks the certifier's data: the print is refused, after its calculation
        {"certificates_stampa_ape", "QV_STRUMENTO_APE", {QStringLiteral("%1.pdf"), archivi}, 1},
    };
    for (const StrumentoUcciso &s : strumenti) {
        SCOPED_TRACE(s.nome);
        const QString temporanei = dir.filePath(QLatin1String(s.nome));
        ASSERT_TRUE(QDir().mkpath(temporanei));
        QStringList argomenti{esempio};
        for (const QString &a : s.argomenti)
            argomenti << (a.contains(QLatin1String("%1")) ? a.arg(dir.filePath(QLatin1String(s.nome))) : a);

        QString orfana;
        for (int tentativo = 0; tentativo < 5 && orfana.isEmpty(); ++tentativo)
            orfana = UccidiConCopia(s, argomenti, temporanei);
        ASSERT_FALSE(orfana.isEmpty()) << "the tool ended every time before it could be killed";
        EXPECT_EQ(VociTemporanei(temporanei), QStringList{QFileInfo(orfana).fileName()});

        // a folder of the same kind whose process runs (this test's): kept
        const QString viva = temporanei + QLatin1Char('/') + QLatin1String(s.nome) + QLatin1Char('-')
                             + os::ownerToken(os::currentProcessOwner()) + QStringLiteral("-Vivo01");
        ASSERT_TRUE(QDir().mkpath(viva + QStringLiteral("/1")));

        const EsecuzioneStrumento e = EseguiStrumento(qEnvironmentVariable(s.variabile), argomenti,
                                                      {{QStringLiteral("TMPDIR"), temporanei}});
        EXPECT_TRUE(e.normale);
        EXPECT_EQ(e.codice, s.codice) << e.errori.toStdString();
        EXPECT_EQ(VociTemporanei(temporanei), QStringList{QFileInfo(viva).fileName()});
    }
}

} // namespace
