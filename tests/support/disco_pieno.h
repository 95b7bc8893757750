#pragma once
// A folder whose disk refuses to write: a small tmpfs mounted for the test, filled to its last
// byte or remounted read-only, where the test may mount one (as root); elsewhere a plain folder
// with the same failure injected into the program's writes (QV_WRITE_FAILURE, inherited by the
// tools a test starts; QV_TEST_NO_MOUNT=1 forces it). The test puts the files the writer will find before the disk is made to
// refuse, then checks them byte for byte and that nothing else was left there.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class DiscoPieno {
public:
    enum class Guasto { Pieno, SolaLettura };

    explicit DiscoPieno(Guasto guasto = Guasto::Pieno, int megabyte = 1) : guasto_(guasto)
    {
        cartella_ = radice_.path() + QStringLiteral("/disco");
        QDir().mkpath(cartella_);
        const QByteArray opzioni = "size=" + QByteArray::number(megabyte) + "m,mode=0755";
        // QV_TEST_NO_MOUNT tries the fallback where mounting is allowed
        montato_ = qEnvironmentVariableIsEmpty("QV_TEST_NO_MOUNT")
                   && ::mount("tmpfs", QFile::encodeName(cartella_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                              opzioni.constData()) == 0;
    }
    ~DiscoPieno()
    {
        if (guastoIniettato_)
            qunsetenv("QV_WRITE_FAILURE");
        if (montato_)
            ::umount2(QFile::encodeName(cartella_).constData(), MNT_DETACH);
    }
    DiscoPieno(const DiscoPieno &) = delete;
    DiscoPieno &operator=(const DiscoPieno &) = delete;

    bool montato() const { return montato_; }
    const QString &cartella() const { return cartella_; }
    QString file(const QString &nome) const { return cartella_ + QLatin1Char('/') + nome; }

    // A file the writer will find there, written before the disk refuses.
    void prepara(const QString &nome, const QByteArray &contenuto)
    {
        QFile f(file(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(contenuto) == contenuto.size() && f.flush());
        f.close();
        prima_[nome] = contenuto;
    }

    // The files there now are those to find again as they are (written by the program itself).
    void fotografa() { prima_ = contenuto(); }

    // From here on the disk refuses: full to the last byte, or read-only.
    void guasta()
    {
        if (!montato_) {
            qputenv("QV_WRITE_FAILURE", (guasto_ == Guasto::Pieno ? QByteArray("ENOSPC:0:") : QByteArray("EROFS::"))
                                            + QFile::encodeName(cartella_));
            guastoIniettato_ = true;
            return;
        }
        if (guasto_ == Guasto::SolaLettura) {
            ASSERT_EQ(::mount("tmpfs", QFile::encodeName(cartella_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
            return;
        }
        const int fd = ::open(QFile::encodeName(file(kRiempitivo)).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray blocco(1 << 16, 'x');
        for (qint64 passo : {qint64(1) << 16, qint64(4096), qint64(1)})
            while (::write(fd, blocco.constData(), size_t(passo)) == passo) {
            }
        ::close(fd);
    }

    // The files there, the filler left out, with their contents.
    QMap<QString, QByteArray> contenuto() const
    {
        QMap<QString, QByteArray> trovati;
        for (const QFileInfo &f : QDir(cartella_).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs
                                                                | QDir::NoDotAndDotDot)) {
            if (f.fileName() == kRiempitivo)
                continue;
            QFile in(f.absoluteFilePath());
            trovati[f.fileName()] = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<cartella>");
        }
        return trovati;
    }

    // The files prepared are there as they were, and nothing else.
    void controllaInvariato() const { EXPECT_EQ(contenuto(), prima_) << "in " << cartella_.toStdString(); }

    // The reason the writer must give.
    QString motivoAtteso() const
    {
        return guasto_ == Guasto::Pieno ? QStringLiteral("il disco è pieno") : QStringLiteral("il disco è di sola lettura");
    }

private:
    static constexpr const char *kRiempitivo = "riempitivo";

    Guasto guasto_;
    QTemporaryDir radice_;
    QString cartella_;
    bool montato_ = false;
    bool guastoIniettato_ = false;
    QMap<QString, QByteArray> prima_;
};
