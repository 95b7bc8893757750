// Documents the main window opens that carry code of their own (triggers, a view, an index the
// tables do not have): the object is removed from the work copy before the window reads it,
// named to the user, and "Calcola" gives the sample's own figures. And a document on a medium
// no one may write, whose window says it is read-only.

#include "../shell_fixture.h"

#include "calc/engine/results/indici_calcolo.h"
#include "platform/db/database.h"
#include "platform/os/file_tree.h"
#include "project/document/documento.h"

#include <QProcess>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

class DocumentiOstiliTest : public ShellTest {
protected:
    void SetUp() override
    {
        UsaServiziCalcolo();
        ShellTest::SetUp();
        ArchiviConComuni();
    }
    // A copy of the sample whose database also holds what `sql` makes.
    QString CopiaCon(const char *nome, const QString &sql)
    {
        QString cartella;
        EXPECT_TRUE(ApriPratica(qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"), false, cartella));
        db::Database::openFolder(cartella)->exec(sql);
        const QString copia = documento(nome);
        EXPECT_TRUE(SalvaPratica(cartella, copia));
        os::removeTree(cartella, os::programSettings().TempPath);
        return copia;
    }
    // The document opened in the window and calculated: its EPgl,nren.
    double ApriECalcola(const QString &percorso)
    {
        principale->btnApriClick(TMainForm::Origine::Recenti, percorso);
        TPraticaForm *f = principale->FinestraAttiva();
        if (!f)
            return -1;
        f->cxBtnVerifica->click();
        const double ep = LeggiIndiciCalcolo(f->pratica).EPglNren;
        f->pratica.lPraticaModificata = false;
        Chiudi(f);
        return ep;
    }
};

TEST_F(DocumentiOstiliTest, ADocumentsOwnCodeIsRemovedNamedAndTheCalculationIsTheSamples)
{
    const struct {
        const char *documento, *oggetto, *sql;
    } casi[] = {
        {"Ciclo.QVN", "ciclo",
         "CREATE TRIGGER ciclo BEFORE UPDATE ON DATI BEGIN SELECT count(*) FROM (WITH RECURSIVE c(x) AS (SELECT 1 "
         "UNION ALL SELECT x + 1 FROM c) SELECT x FROM c); END"},
        {"Riscrive.QVN", "riscrive", "CREATE TRIGGER riscrive AFTER UPDATE ON DATI BEGIN UPDATE EDIFICIO SET "
                                     "TEMPERATURAINTERNA = 35; END"},
        {"Rifiuta.QVN", "rifiuta", "CREATE TRIGGER rifiuta BEFORE UPDATE ON DATI BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"Vista.QVN", "vista", "CREATE VIEW vista AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                               "SELECT x FROM c"},
        {"Indice.QVN", "indice", "CREATE INDEX indice ON EDIFICIO (TEMPERATURAINTERNA DESC)"},
    };
    Avvia();
    const double pulito = ApriECalcola(Esempio());
    EXPECT_NEAR(pulito, 103.62, 0.005);
    for (const auto &c : casi) {
        SCOPED_TRACE(c.documento);
        const QString percorso = CopiaCon(c.documento, QLatin1String(c.sql));
        messaggi.clear();
        EXPECT_EQ(ApriECalcola(percorso), pulito);
        ASSERT_FALSE(messaggi.texts().isEmpty());
        const QString avviso = messaggi.texts()[0];
        EXPECT_TRUE(avviso.startsWith(QStringLiteral("Il documento %1 conteneva oggetti che non fanno parte delle tabelle "
                                                     "del progetto").arg(QDir::toNativeSeparators(percorso))))
            << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.oggetto)))) << avviso.toStdString();
        for (const QString &t : messaggi.texts().mid(1))
            ADD_FAILURE() << "another message: " << t.toStdString();
    }
}

// A document on a read-only mount: opened read-only without a question, and said so in its title.
TEST_F(DocumentiOstiliTest, ADocumentOnAReadOnlyMediumOpensReadOnly)
{
    const QString sorgente = percorso("cd"), supporto = percorso("supporto");
    QDir().mkpath(sorgente);
    QDir().mkpath(supporto);
    QFile::copy(qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"), sorgente + QStringLiteral("/Esempio.QVN"));
    if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                 QStringLiteral("mount --bind \"$0\" \"$1\" 2>/dev/null && "
                                                                "mount -o remount,ro,bind \"$1\" 2>/dev/null"),
                                                 sorgente, supporto}) != 0) {
        QProcess::execute(QStringLiteral("umount"), {supporto});
        if (getuid() == 0)
            GTEST_SKIP() << "no read-only mount here";
        QFile::setPermissions(sorgente + QStringLiteral("/Esempio.QVN"), QFile::ReadOwner);
        QFile::setPermissions(sorgente, QFile::ReadOwner | QFile::ExeOwner);
        QDir().rmdir(supporto);
        QFile::link(sorgente, supporto);
    }
    const std::unique_ptr<void, std::function<void(void *)>> smonta(this, [&](void *) {
        QProcess::execute(QStringLiteral("umount"), {supporto});
        QFile::setPermissions(sorgente, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    Avvia().btnApriClick(TMainForm::Origine::Recenti, supporto + QStringLiteral("/Esempio.QVN"));
    ASSERT_NE(principale->FinestraAttiva(), nullptr);
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(principale->FinestraAttiva()->pratica.lSolaLettura);
    EXPECT_EQ(principale->FinestraAttiva()->windowTitle(), QStringLiteral("Esempio (sola lettura)"));
    Chiudi(principale->FinestraAttiva());
}

} // namespace
