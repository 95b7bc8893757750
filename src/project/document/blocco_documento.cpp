#include "project/document/blocco_documento.h"

#include "project/document/cartelle.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QSysInfo>

namespace {

QByteArray Impronta(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return QByteArrayLiteral("illeggibile");
    return h.result();
}

// The documents this program holds: its own windows are told apart without asking the file.
QSet<QString> &Tenuti()
{
    static QSet<QString> documenti;
    return documenti;
}

} // namespace

BloccoDocumento::BloccoDocumento(const QString &documento)
    : documento_(Percorso(documento)), blocco_(std::make_unique<QLockFile>(FileBlocco(documento_)))
{
    // A lock of a program that crashed is taken over at once (QLockFile asks whether its
    // process still runs); one of another computer stands until that computer lets it go.
    blocco_->setStaleLockTime(0);
}

BloccoDocumento::~BloccoDocumento()
{
    if (tenuto_)
        Tenuti().remove(documento_);
}

QString BloccoDocumento::Percorso(const QString &documento)
{
    const QFileInfo f(documento);
    const QString vero = f.exists() ? f.canonicalFilePath() : QString();
    return vero.isEmpty() ? QDir::cleanPath(f.absoluteFilePath()) : vero;
}

QString BloccoDocumento::FileBlocco(const QString &documento)
{
    const QFileInfo f(documento);
    return f.absoluteDir().filePath(QStringLiteral(".") + f.fileName() + QStringLiteral(".lock"));
}

bool BloccoDocumento::Prendi()
{
    if (tenuto_)
        return true;
    if (Tenuti().contains(documento_)) {
        altraFinestra_ = true;
        return false;
    }
    // A lock that a killed copy left is taken over only once that copy's work folder (its copy of
    // the document, with what it did not save) is gone: the clean-up goes first.
    if (QFileInfo::exists(FileBlocco(documento_)))
        RimuoviCartelleOrfane();
    if (!blocco_->tryLock(0) && blocco_->error() == QLockFile::LockFailedError)
        return false;
    Tenuti().insert(documento_);
    tenuto_ = true;
    return true;
}

QString BloccoDocumento::Detentore() const
{
    if (altraFinestra_)
        return QStringLiteral("un'altra finestra di questo programma");
    qint64 processo = 0;
    QString computer, programma;
    if (!blocco_->getLockInfo(&processo, &computer, &programma))
        return QStringLiteral("un altro programma");
    if (processo == QCoreApplication::applicationPid() && computer == QSysInfo::machineHostName())
        return QStringLiteral("un'altra finestra di questo programma");
    return QStringLiteral("un'altra copia del programma (%1, processo %2 sul computer \"%3\")")
        .arg(programma.isEmpty() ? QStringLiteral("programma sconosciuto") : programma)
        .arg(processo)
        .arg(computer);
}

bool BloccoDocumento::AltroComputer() const
{
    qint64 processo = 0;
    QString computer, programma;
    return !altraFinestra_ && blocco_->getLockInfo(&processo, &computer, &programma) && !computer.isEmpty()
        && computer != QSysInfo::machineHostName();
}

void BloccoDocumento::RicordaFile() { impronta_ = Impronta(documento_); }

bool BloccoDocumento::FileCambiato() const { return Impronta(documento_) != impronta_; }
