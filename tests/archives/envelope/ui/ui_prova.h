#pragma once
// The widget tests of the envelope archives: a QApplication on the offscreen platform, the
// shipped shared archives below a temporary root that the settings name, recorded messages,
// and a way to act on a modal dialog while it runs.

#include "support/qt_applicazione.h"

#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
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
    void TearDown() override
    {
        if (pratica) {
            pratica->Rilascia();
            pratica.reset();
        }
        os::setProgramSettings(precedenti);
    }

    // A new project over these archives, its tables open, its work folder below a temporary
    // folder of the settings; released when the test ends.
    void ApriPraticaDiProva(const QString &nome)
    {
        os::ProgramSettings s = os::programSettings();
        s.TempPath = radice.path() + QStringLiteral("/temp");
        QDir().mkpath(s.TempPath);
        os::setProgramSettings(s);
        QString lavoro;
        ASSERT_TRUE(NuovaPratica(lavoro, s.SystemPath2015));
        pratica = std::make_unique<Pratica>(nome);
        pratica->cArchivioPath = lavoro;
        pratica->ApriTutto();
    }
    // A zone of that project and a room in it (20 °C, 2,7 m high, 20 m²), the tree standing on
    // the room; the room's key.
    qint64 VanoDiProva()
    {
        db::Table &e = pratica->DBISAMTableEDIFICIO;
        e.append();
        e.field(QStringLiteral("TIPO")).setInteger(1);
        e.field(QStringLiteral("PADRE")).setInteger(0);
        e.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Zona"));
        e.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(20);
        e.post();
        const qint64 zona = e.field(QStringLiteral("IDUNICO")).asInteger();
        e.append();
        e.field(QStringLiteral("TIPO")).setInteger(2);
        e.field(QStringLiteral("PADRE")).setInteger(zona);
        e.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Soggiorno"));
        e.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(20);
        e.field(QStringLiteral("ALTEZZAMEDIA")).setDouble(2.7);
        e.field(QStringLiteral("SUPERFICIENETTA")).setDouble(20);
        e.post();
        const qint64 vano = e.field(QStringLiteral("IDUNICO")).asInteger();
        e.locate(QStringLiteral("IDUNICO"), vano);
        return vano;
    }
    // The field N of a query on that project ("SELECT COUNT(*) AS N ...").
    int ContaInPratica(const char *sql)
    {
        db::Query q(db::Database::openFolder(pratica->cArchivioPath), QLatin1String(sql));
        q.open();
        return int(q.field(QStringLiteral("N")).asInteger());
    }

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
            // Typed keys reach a field and commit on Tab only once the dialog has the focus: on
            // a loaded machine it may show a moment before it becomes the active window.
            QApplication::setActiveWindow(d);
            (void)QTest::qWaitForWindowActive(d);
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
    std::unique_ptr<Pratica> pratica;
};
