#pragma once
// The widget tests of the envelope archives: a QApplication on the offscreen platform, the
// shipped shared archives below a temporary root that the settings name, recorded messages,
// and a way to act on a modal dialog while it runs.

#include "support/qt_applicazione.h"

#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/archivi_condivisi.h"
#include "project/schema/archivi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class ArchiviUiProva : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("archives_envelope_ui_tests"); }

    void SetUp() override
    {
        precedenti = os::programSettings();
        os::ProgramSettings s = precedenti;
        s.SystemPath2015 = radice.path();
        os::setProgramSettings(s);
        CopiaArchiviModello(radice.path());
        cartella = schema::PercorsoArchivi(radice.path());
        archivi = db::Database::openFolder(cartella);
    }
    void TearDown() override { os::setProgramSettings(precedenti); }

    // The shipped archives are made once for the program; each test takes a copy of their files.
    static void CopiaArchiviModello(const QString &destinazione)
    {
        static QTemporaryDir modello;
        static const bool fatto = (CreaArchiviCondivisi(modello.path()), true);
        (void)fatto;
        for (const QString &cartella : {QString(), QString::fromLatin1(schema::CartellaArchivi)}) {
            const QDir da(QDir(modello.path()).filePath(cartella));
            const QDir a(QDir(destinazione).filePath(cartella));
            QDir().mkpath(a.path());
            for (const QString &file : da.entryList(QDir::Files))
                QFile::copy(da.filePath(file), a.filePath(file));
        }
    }

    // Shows the window and makes it active, so that focus and keys behave as for the user.
    static void Attiva(QWidget &w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Runs `azione` on the modal dialog of class F once it shows; the dialog is then closed
    // (Escape) unless `azione` closed it. True in `visto` when the dialog came.
    template <class F>
    static void QuandoModale(std::function<void(F &)> azione, bool *visto = nullptr, int tentativi = 200)
    {
        QTimer::singleShot(5, [azione, visto, tentativi] {
            auto *d = qobject_cast<F *>(QApplication::activeModalWidget());
            if (!d) {
                if (tentativi > 0)
                    QuandoModale<F>(azione, visto, tentativi - 1);
                return;
            }
            if (visto)
                *visto = true;
            azione(*d);
            if (d->isVisible())
                d->reject();
        });
    }

    QTemporaryDir radice;
    QString cartella;
    db::DatabasePtr archivi;
    os::ProgramSettings precedenti;
    RecordedMessages messaggi;
};
