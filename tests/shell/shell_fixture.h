#pragma once
// The main window on the offscreen platform over settings of its own below one temporary
// folder (program, work, documents and print folders, the shared archives and the settings
// files), with scripted message boxes and file dialogs.

#include "support/qt_applicazione.h"
#include "common/recorded_messages.h"
#include "common/ui/kit_binding.h"
#include "platform/os/program_settings.h"
#include "platform/os/settings.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/wheel_guard.h"
#include "project/archives/archivi_condivisi.h"
#include "shell/main_window/main_form.h"
#include "shell/project_window/pratica_form.h"
#include "shell/commands/servizi_calcolo.h"

#include "project/document/messaggio_cad.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <thread>
#include <ostream>

// Waits (processing events) until the condition holds, then checks it through GoogleTest;
// Qt's own QTRY_ macros report to QTest, which a GoogleTest body never hears.
#define QV_WAIT_TRUE(expr)                                                  \
    do {                                                                    \
        QDeadlineTimer qv_deadline(5000);                                   \
        while (!(expr) && !qv_deadline.hasExpired())                        \
            QTest::qWait(20);                                               \
        ASSERT_TRUE(expr) << #expr;                                         \
    } while (false)

// Sends the CAD program's message from another thread while this one handles events, so that a
// main window of this process answers; the number of answers.
inline int InviaMessaggioCADElaborandoEventi()
{
    int risposte = -1;
    std::atomic<bool> fatto = false;
    std::thread mittente([&] {
        risposte = InviaMessaggioCAD();
        fatto = true;
    });
    while (!fatto)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    mittente.join();
    return risposte;
}

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class ShellTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AvviaApplicazioneDiTest<QApplication>("shell_tests");
        ui::installWheelGuard();  // as both programs do at start
        // The CAD program's message goes to the main windows of this test program only: the
        // shards that run beside it have main windows of their own, each in its runtime folder.
        static QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char *c : {"bin", "temp", "doc", "stampe", "config"})
            QDir(dir.path()).mkpath(QLatin1String(c));
        UsaKitQt();  // a refused value is reported through the recorded boxes
        os::Settings::setFolder(percorso("config"));
        CreaArchiviCondivisi(percorso("archivi"));
        os::ProgramSettings s;
        s.BinPath = percorso("bin");
        s.TempPath = percorso("temp");
        s.DataPath = percorso("doc");
        s.StampePath = percorso("stampe");
        s.SystemPath2015 = percorso("archivi");
        s.productKeyFound = true;
        os::setProgramSettings(s);
    }

    void TearDown() override
    {
        principale.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        os::setProgramSettings({});
    }

    QString percorso(const char *relativo) const { return QDir(dir.path()).filePath(QLatin1String(relativo)); }

    // The shared archives with the municipalities and provinces of the data folder, which the
    // climate of a calculation needs: made once per program and copied, as making them takes
    // seconds.
    void ArchiviConComuni()
    {
        static QTemporaryDir modello;
        static const QString radice = [] {
            const QString r = modello.filePath(QStringLiteral("archivi"));
            CreaArchiviCondivisi(r, qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
            return r;
        }();
        const QString archivi = percorso("archivi");
        QDir(archivi).removeRecursively();
        QDirIterator it(radice, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString copia = archivi + QLatin1Char('/') + QDir(radice).relativeFilePath(file);
            QDir().mkpath(QFileInfo(copia).path());
            QFile::copy(file, copia);
        }
    }
    QString documento(const char *nome) const { return percorso("doc") + QLatin1Char('/') + QLatin1String(nome); }

    // The main window, shown, with the file dialogs answering from `nomeSalvataggio`.
    TMainForm &Avvia(const QStringList &argomenti = {})
    {
        principale = std::make_unique<TMainForm>(argomenti);
        DialoghiDocumento d;
        d.apri = [this](QWidget *, const QString &) { return nomeApertura; };
        d.salva = [this](QWidget *, const QString &, const QString &proposto) {
            propostoAlSalvataggio = proposto;
            return nomeSalvataggio;
        };
        principale->ImpostaDialoghi(d);
        principale->show();
        return *principale;
    }

    // A project window closed from its frame: the frame goes at once.
    void Chiudi(TPraticaForm *f)
    {
        f->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The sample house, copied where the test may change it.
    QString Esempio()
    {
        const QString copia = documento("Esempio.QVN");
        QFile::copy(qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"), copia);
        return copia;
    }

    QTemporaryDir dir;
    RecordedMessages messaggi;
    std::unique_ptr<TMainForm> principale;
    QString nomeApertura, nomeSalvataggio, propostoAlSalvataggio;
};

// The sample house open in the main window.
class EsempioApertoTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (ConComuni())
            ArchiviConComuni();
        Avvia().btnApriClick(TMainForm::Origine::Recenti, Esempio());
        finestra = principale->FinestraAttiva();
        ASSERT_NE(finestra, nullptr);
    }
    // Whether the archives carry the municipalities (EsempioConComuniTest).
    virtual bool ConComuni() const { return false; }
    // Follows the navigation bar's link of that caption, as a click on it does.
    void Collegamento(const char *testo)
    {
        QToolButton *link = finestra->CollegamentoNavigazione(QString::fromUtf8(testo));
        ASSERT_NE(link, nullptr) << testo;
        link->click();
    }
    // Moves the project tree to the item of that description, as a click on it does; its key.
    qint64 ScegliVoce(const QString &descrizione)
    {
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        EXPECT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), descrizione)) << descrizione.toStdString();
        finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
        return albero.field(QStringLiteral("IDUNICO")).asInteger();
    }
    TPraticaForm *finestra = nullptr;
};

// The sample house open over archives with the municipalities, which its climate and so its
// calculation need, with the calculation services of the program.
class EsempioConComuniTest : public EsempioApertoTest {
protected:
    void SetUp() override
    {
        UsaServiziCalcolo();
        EsempioApertoTest::SetUp();
    }
    bool ConComuni() const override { return true; }
};

// A new document of the main window ("Nuovo") over archives with the municipalities, with the
// calculation services of the program.
class NuovoDocumentoTest : public ShellTest {
protected:
    void SetUp() override
    {
        UsaServiziCalcolo();
        ShellTest::SetUp();
        ArchiviConComuni();
        Avvia().btnNuovoClick();
        f = principale->FinestraAttiva();
        ASSERT_NE(f, nullptr);
    }
    TPraticaForm *f = nullptr;
};

// A text typed into a bound edit and written, as leaving the edit does.
inline void DigitaCampo(ui::DbLineEdit *edit, const QString &testo)
{
    ASSERT_NE(edit, nullptr);
    edit->setText(testo);
    edit->setModified(true);
    edit->commit();
}
