// The batch tools that calculate a project, run as processes on the sample house and on two
// copies of it that the window would not calculate or certify: one naming no municipality, one
// with a blocking error (a tabulated generation efficiency never worked out, still 100 %). They refuse as the window does: an Italian
// message on standard error, the exit code of the reason, no indices, no certificate; the
// certificate's tool also refuses a record without its mandatory data, as the window's print.

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "platform/db/table.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "support/attestato_esportabile.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Esecuzione {
    int codice = -1;
    QString uscita, errori;
};

Esecuzione Esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // a folder of the user's own, so that Qt writes no warning of its own on standard error
    static QTemporaryDir runtime;
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(ambiente);
    p.start(programma, argomenti);
    EXPECT_TRUE(p.waitForFinished(300000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

class StrumentiCalcolo : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella_ = std::make_unique<QTemporaryDir>();
        CreaArchiviCondivisi(archivi(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
        Copia(QStringLiteral("SenzaComune.QVN"), [](Pratica &p) {
            db::Table &dati = p.DBISAMTableDATI;
            dati.edit();
            dati.field(QStringLiteral("COMUNE")).setString(QString());
            dati.post();
        });
        Copia(QStringLiteral("Bloccante.QVN"), CaldaiaEsempioAlCento);
        // the sample with what only its certifier knows, the certificate's code among it
        Copia(QStringLiteral("Completo.QVN"), [](Pratica &p) {
            db::Table &q = p.DBISAMTableQUALIFICAZIONE;
            if (q.isEmpty()) {
                q.append();
                q.post();
            }
            CompletaAttestatoEsempio(q);
            q.edit();
            q.field(QStringLiteral("CODICECERTIFICATO")).setString(QStringLiteral("0480172024000123"));
            q.post();
        });
    }
    static void TearDownTestSuite() { cartella_.reset(); }

    static QString archivi() { return cartella_->filePath(QStringLiteral("archivi")); }
    static QString file(const char *nome) { return cartella_->filePath(QLatin1String(nome)); }
    static QString esempio() { return qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"); }

    // The sample changed by `modifica`, saved as another document.
    static void Copia(const QString &nome, const std::function<void(Pratica &)> &modifica)
    {
        ASSERT_TRUE(SalvaCopiaModificata(esempio(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"), cartella_->filePath(nome), modifica));
    }
    static inline std::unique_ptr<QTemporaryDir> cartella_;
};

TEST_F(StrumentiCalcolo, TheCalculationToolRefusesWhatTheWindowRefuses)
{
    Esecuzione e = Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {esempio(), archivi()});
    ASSERT_EQ(e.codice, kUscitaEseguito) << e.errori.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("EPgl,nren"))) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Valutazione dell'edificio di riferimento      di progetto")))
        << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Classe energetica                                       D")))
        << e.uscita.toStdString();
    // each efficiency under its own name: the decree's ηH is QH,nd over the heating's primary
    // energy (5044.32 / (7920.68 + 74.89) kWh, the 0.63 of the certificate); the need over the
    // energy into the generators is a ratio of its own, no "global" efficiency
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("EtaH efficienza media stagionale (risc.)            63.09 %")))
        << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Rapporto QH,nd / QH,gn,in (riscaldamento)           69.60 %")))
        << e.uscita.toStdString();
    EXPECT_FALSE(e.uscita.contains(QStringLiteral("globale"), Qt::CaseInsensitive)) << e.uscita.toStdString();

    e = Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {file("SenzaComune.QVN"), archivi()});
    EXPECT_EQ(e.codice, kUscitaRifiutato);
    EXPECT_EQ(e.errori.trimmed(), MessaggioComuneMancante());
    EXPECT_TRUE(e.uscita.isEmpty()) << e.uscita.toStdString();

    e = Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {file("Bloccante.QVN"), archivi()});
    EXPECT_EQ(e.codice, kUscitaBloccante);
    EXPECT_TRUE(e.errori.startsWith(QStringLiteral("Indici non forniti: il calcolo ha errori bloccanti da correggere.")))
        << e.errori.toStdString();
    EXPECT_TRUE(e.errori.contains(QStringLiteral("[Caldaia murale a condensazione]"))) << e.errori.toStdString();
    EXPECT_FALSE(e.uscita.contains(QStringLiteral("EPgl"))) << e.uscita.toStdString();

    EXPECT_EQ(Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {}).codice, kUscitaUso);
    EXPECT_EQ(Esegui(qEnvironmentVariable("QV_STRUMENTO_CALCOLO"), {file("Nessuno.QVN"), archivi()}).codice, kUscitaErrore);
}

TEST_F(StrumentiCalcolo, TheCertificateToolPrintsNothingWhereTheWindowPrintsNothing)
{
    const QString pdf = file("ape.pdf");
    Esecuzione e = Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {file("SenzaComune.QVN"), pdf, archivi()});
    EXPECT_EQ(e.codice, kUscitaRifiutato);
    EXPECT_EQ(e.errori.trimmed(), MessaggioComuneMancante());
    EXPECT_FALSE(QFileInfo::exists(pdf));

    e = Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {file("Bloccante.QVN"), pdf, archivi()});
    EXPECT_EQ(e.codice, kUscitaBloccante);
    EXPECT_TRUE(e.errori.startsWith(QStringLiteral("Attestato non stampato. "))) << e.errori.toStdString();
    EXPECT_TRUE(e.errori.contains(QStringLiteral("[Caldaia murale a condensazione]"))) << e.errori.toStdString();
    EXPECT_FALSE(e.uscita.contains(QStringLiteral("EPgl"))) << e.uscita.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // the sample as it ships: no certifier, no code, no cadastral data; the window's check lists
    // them and nothing is printed
    e = Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {esempio(), pdf, archivi()});
    EXPECT_EQ(e.codice, kUscitaErrore);
    EXPECT_TRUE(e.errori.startsWith(QStringLiteral("Attestato non stampato: mancano dati obbligatori dell'attestato.")))
        << e.errori.toStdString();
    for (const char *voce : {"B-i dati del soggetto certificatore", "T-il codice identificativo dell'attestato",
                             "C-il foglio", "C-la particella"})
        EXPECT_TRUE(e.errori.contains(QString::fromUtf8(voce))) << voce;
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // completed: its certificate, with the class and the standard reference index of the
    // calculation's asset rating
    e = Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {file("Completo.QVN"), pdf, archivi()});
    ASSERT_EQ(e.codice, kUscitaEseguito) << e.errori.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Classe energetica                            D"))) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("64.04 kWh/m²"))) << e.uscita.toStdString();
    EXPECT_EQ(Esegui(qEnvironmentVariable("QV_STRUMENTO_APE"), {esempio()}).codice, kUscitaUso);
}

} // namespace
