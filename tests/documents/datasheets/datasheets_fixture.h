/*
 * Lets tests drive the data sheet printing without drawing real sheets or starting a viewer.
 * `SchedaProva` overrides the sheet methods of the print object, so each call is logged in
 * `chiamate` and then passed to a callback the test may supply. `SchedeTest` supplies the
 * surroundings: one sample document shared by the whole suite, and a new print folder, list of
 * opened files and message recorder for each test. Whatever a test writes into the shared document
 * is therefore still there for the next one.
 */
#pragma once
// The sample house opened as the program opens it, with a print folder of its own, viewers
// recorded instead of started, and a print object whose sheets a test can fill or watch.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "platform/os/shell_open.h"
#include "project/document/pratica.h"
#include "support/documento_prova.h"
#include "support/qt_applicazione.h"

#include <QDir>
#include <QGuiApplication>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the global
// namespace beside QString. Failed comparisons then show readable text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// A print object whose sheets run what the test gives them and note that they ran.
class SchedaProva : public TStampaSchedaForm {
public:
    using Foglio = std::function<void(report::Report &)>;
    struct Chiamata {
        QString foglio;
        qint64 impianto = 0;
        QString titolo, sottoTitolo;
    };
    // A callback left empty is valid: the call is still recorded and the sheet draws nothing.
    Foglio zona, termica, igrometrica, infisso, generatore, impiantoFoglio;
    std::vector<Chiamata> chiamate;

    void CaratteristicheImpiantoPrint(report::Report &r, qint64 impianto) override
    {
        // Recorded before the callback runs, so the entry keeps the titles as they stood on entry
        // even if the callback changes them.
        chiamate.push_back({QStringLiteral("impianto"), impianto, cTitolo, cSottoTitolo});
        if (impiantoFoglio)
            impiantoFoglio(r);
    }
    void CaratteristicheGeneratorePrint(report::Report &r, qint64 impianto) override
    {
        chiamate.push_back({QStringLiteral("generatore"), impianto, cTitolo, cSottoTitolo});
        if (generatore)
            generatore(r);
    }
    void CaratteristicheZonaPrint(report::Report &r) override { esegui(zona, r, "zona"); }
    void CaratteristicheTermichePrint(report::Report &r) override { esegui(termica, r, "termica"); }
    void CaratteristicheIgrometrichePrint(report::Report &r) override { esegui(igrometrica, r, "igrometrica"); }
    void CaratteristicheInfissoPrint(report::Report &r) override { esegui(infisso, r, "infisso"); }

    // The fields as ApriStampaScheda sets them.
    void Prepara(int tipo, qint64 id, Pratica *pratica, bool eseguiPdf = false)
    {
        nTipo = tipo;
        nIDUnico = id;
        fPraticaForm = pratica;
        lEseguiPDF = eseguiPdf;
        // Without a project the name falls back to the ARCHIVI2015 folder under the system path.
        cDatabaseName = pratica ? pratica->cArchivioPath
                                : QDir(os::programSettings().SystemPath2015).filePath(QStringLiteral("ARCHIVI2015"));
    }

private:
    void esegui(const Foglio &f, report::Report &r, const char *nome)
    {
        // These sheets receive no plant key, so the entry carries 0.
        chiamate.push_back({QLatin1String(nome), 0, cTitolo, cSottoTitolo});
        if (f)
            f(r);
    }
};

class SchedeTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AvviaApplicazioneDiTest<QGuiApplication>("documents_datasheets_tests");
        documento_ = DocumentoEsempio(QStringLiteral("PraticaSchede"));
    }
    static void TearDownTestSuite() { documento_.reset(); }

    void SetUp() override
    {
        os::ProgramSettings s = os::programSettings();
        s.StampePath = stampe_.path();
        os::setProgramSettings(s);
        os::setFileOpener([this](const QUrl &url) {
            aperti_ << url.toLocalFile();
            return true;
        });
    }
    // The opener lambda captures `this`, so it must be replaced before the fixture object is
    // destroyed.
    void TearDown() override { os::setFileOpener({}); }

    static Pratica &pratica() { return *documento_->pratica; }
    // A cursor of its own on a table of the sample's work folder.
    static std::unique_ptr<db::Table> Tabella(const QString &nome)
    {
        // The caller owns the returned table, already open; moving it leaves the project's own
        // tables on their current records.
        auto t = std::make_unique<db::Table>(db::Database::openFolder(pratica().cArchivioPath), nome);
        t->open();
        return t;
    }
    QString Stampa(const QString &nome) const { return QDir(stampe_.path()).filePath(nome); }

    static inline std::unique_ptr<DocumentoProva> documento_;
    QTemporaryDir stampe_;
    QStringList aperti_;
    RecordedMessages messaggi_;
};
