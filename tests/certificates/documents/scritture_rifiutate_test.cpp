// The document's database refusing each write of a batch tool in turn (QV_DB_WRITE_REFUSAL=k, for
// every k up to the tool's last write): every run ends with a message and an exit code of its
// own, never a signal, the document stays byte for byte as it was, no output is left and the
// temporary folder is empty again.

#include "calc/engine/pass/uscita_strumenti.h"
#include "project/archives/archivi_condivisi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString kSegnale = QStringLiteral("QV_DB_WRITE_REFUSAL: scrittura ");

QByteArray Impronta(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class ScrittureRifiutate : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella_ = std::make_unique<QTemporaryDir>();
        runtime_ = std::make_unique<QTemporaryDir>();
        CreaArchiviCondivisi(archivi(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"), documento()));
    }
    static void TearDownTestSuite()
    {
        cartella_.reset();
        runtime_.reset();
    }
    static QString archivi() { return cartella_->filePath(QStringLiteral("archivi")); }
    static QString documento() { return cartella_->filePath(QStringLiteral("Esempio.QVN")); }

    struct Corsa {
        qint64 k = 0;  // 0: nothing refused
        QString temporanei, uscita;
        std::unique_ptr<QProcess> processo;
        int codice = -1;
        bool segnale = false;  // ended by a signal
        QString errori;
    };

    // Runs `programma` on the sample for each k of `ks` at once, each with a temporary folder of its
    // own; `uscita` names the tool's output file, when it writes one ("%1" the run).
    std::vector<Corsa> Esegui(const QString &programma, const std::vector<qint64> &ks, const QString &uscita)
    {
        std::vector<Corsa> corse(ks.size());
        for (size_t i = 0; i < ks.size(); ++i) {
            Corsa &c = corse[i];
            c.k = ks[i];
            c.temporanei = cartella_->filePath(QStringLiteral("tmp_%1").arg(c.k));
            QDir().mkpath(c.temporanei);
            QStringList argomenti{documento()};
            if (!uscita.isEmpty()) {
                c.uscita = cartella_->filePath(uscita.arg(c.k));
                argomenti << c.uscita;
            }
            argomenti << archivi();
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            // a folder of the user's own (0700, as QTemporaryDir makes it): Qt makes none in the temporary folder
            ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_->path());
            ambiente.insert(QStringLiteral("TMPDIR"), c.temporanei);
            if (c.k > 0)
                ambiente.insert(QStringLiteral("QV_DB_WRITE_REFUSAL"), QString::number(c.k));
            c.processo = std::make_unique<QProcess>();
            c.processo->setProcessEnvironment(ambiente);
            c.processo->start(programma, argomenti);
        }
        for (Corsa &c : corse) {
            EXPECT_TRUE(c.processo->waitForFinished(300000)) << c.k;
            c.segnale = c.processo->exitStatus() != QProcess::NormalExit;
            c.codice = c.processo->exitCode();
            c.errori = QString::fromLocal8Bit(c.processo->readAllStandardError());
        }
        return corse;
    }

    // Every write of the tool refused in turn; the number of writes it makes.
    qint64 RifiutaOgniScrittura(const char *variabile, const QString &uscita)
    {
        const QString programma = qEnvironmentVariable(variabile);
        const QByteArray prima = Impronta(documento());
        EXPECT_FALSE(prima.isEmpty());
        // nothing refused: the outcome the runs past the last write give again
        const std::vector<Corsa> libera = Esegui(programma, {0}, uscita);
        EXPECT_FALSE(libera[0].segnale);
        const int codiceLibero = libera[0].codice;
        if (!libera[0].uscita.isEmpty())
            QFile::remove(libera[0].uscita);
        constexpr int kInsieme = 6;
        qint64 ultima = 0;
        for (qint64 primo = 1;; primo += kInsieme) {
            std::vector<qint64> ks;
            for (qint64 k = primo; k < primo + kInsieme; ++k)
                ks.push_back(k);
            bool oltre = false;
            for (const Corsa &c : Esegui(programma, ks, uscita)) {
                SCOPED_TRACE(testing::Message() << variabile << ", scrittura " << c.k);
                EXPECT_FALSE(c.segnale) << c.errori.toStdString();
                EXPECT_TRUE(QDir(c.temporanei).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                    << QDir(c.temporanei).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(' ').toStdString();
                QDir(c.temporanei).removeRecursively();
                if (!c.errori.contains(kSegnale + QString::number(c.k) + QStringLiteral(" rifiutata"))) {  // past the last write
                    EXPECT_EQ(c.codice, codiceLibero) << c.errori.toStdString();
                    oltre = true;
                    if (!c.uscita.isEmpty())
                        QFile::remove(c.uscita);
                    continue;
                }
                ultima = std::max(ultima, c.k);
                EXPECT_TRUE(c.codice == kUscitaErrore || c.codice == kUscitaRifiutato) << c.codice << c.errori.toStdString();
                // the message, besides the line of the refusal itself
                QStringList righe = c.errori.split(QLatin1Char('\n'));
                righe.removeIf([](const QString &r) { return r.startsWith(kSegnale); });
                const QString messaggio = righe.join(QLatin1Char('\n'));
                EXPECT_TRUE(messaggio.contains(QStringLiteral("rifiutato la modifica"))) << c.errori.toStdString();
                EXPECT_FALSE(messaggio.contains(QStringLiteral("Istruzione:"))) << c.errori.toStdString();
                if (!c.uscita.isEmpty())
                    EXPECT_FALSE(QFileInfo::exists(c.uscita)) << c.uscita.toStdString();
            }
            if (oltre || primo > 100000)
                break;
        }
        EXPECT_EQ(Impronta(documento()), prima);
        return ultima;
    }

    static inline std::unique_ptr<QTemporaryDir> cartella_, runtime_;
};

TEST_F(ScrittureRifiutate, TheCalculationEndsWithAMessageWhicheverWriteIsRefused)
{
    const qint64 scritture = RifiutaOgniScrittura("QV_STRUMENTO_CALCOLO", {});
    EXPECT_GT(scritture, 20);  // the calculation's result rows, the generators' among them
    std::printf("calcolo: %lld scritture rifiutate una per volta\n", static_cast<long long>(scritture));
}

TEST_F(ScrittureRifiutate, TheNationalExportEndsWithAMessageWhicheverWriteIsRefused)
{
    const qint64 scritture = RifiutaOgniScrittura("QV_STRUMENTO_ESPORTA", QStringLiteral("APE_%1.xml"));
    EXPECT_GT(scritture, 20);
    std::printf("esportazione XML: %lld scritture rifiutate una per volta\n", static_cast<long long>(scritture));
}

} // namespace
