/*
 * Names the files a save writes beside its document and clears away those left by saves that never
 * finished. The constructor puts each name in a set shared by the whole process and the destructor
 * takes it out. The cleanup reads the machine and process number back from a file's name, then
 * asks that set or the operating system whether the file is still in use.
 */
#include "project/document/provvisori.h"

#include "platform/os/process_owner.h"
#include "platform/os/processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <atomic>

#include <unistd.h>

namespace {

QMutex inUsoMutex;
QSet<QString> inUso;  // absolute paths of this process's temporary files being written

// Only letters, digits and underscores remain, so "ufficio-2" gives "ufficio_2": the cleanup can
// put the name in its pattern unescaped, and no hyphen blurs the machine-pid-n parts.
QString macchina()
{
    static const QString nome = [] {
        QString n = QSysInfo::machineHostName();
        for (QChar &c : n)
            if (!c.isLetterOrNumber())
                c = QLatin1Char('_');
        return n.isEmpty() ? QStringLiteral("_") : n;
    }();
    return nome;
}

} // namespace

FileProvvisorio::FileProvvisorio(const QString &documento)
{
    static std::atomic<int> contatore{0};
    nome_ = QFileInfo(documento).absoluteFilePath()
            + QStringLiteral(".%1-%2-%3.tmp").arg(macchina()).arg(getpid()).arg(++contatore);
    const QMutexLocker lock(&inUsoMutex);
    inUso.insert(nome_);
}

FileProvvisorio::~FileProvvisorio()
{
    QFile::remove(nome_);
    const QMutexLocker lock(&inUsoMutex);
    inUso.remove(nome_);
}

void RimuoviProvvisoriAbbandonati(const QString &documento)
{
    const QFileInfo info(documento);
    // name.machine-pid-n.tmp, the output helper's name.machine-pid-n.tmp.owner.XXXXXX (before it
    // named its owner: name.machine-pid-n.tmp.XXXXXX) and the ZIP library's one beside that
    const QRegularExpression modello(
        QStringLiteral("^%1\\.%2-(\\d+)-\\d+\\.tmp((?:\\.%3)?(?:\\.[A-Za-z0-9]{6}){0,2})$")
            .arg(QRegularExpression::escape(info.fileName()), macchina(), os::ownerTokenPattern()));
    const QDir cartella = info.absoluteDir();
    for (const QString &voce : cartella.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = modello.match(voce);
        if (!m.hasMatch())
            continue;
        const qint64 pid = m.captured(1).toLongLong();
        const QString percorso = cartella.absoluteFilePath(voce);
        // This process is certainly running, so the set decides instead. The suffix in group 2 is
        // cut off first: "x.pc-120-3.tmp.Ab12Cd" is looked up as "x.pc-120-3.tmp".
        if (pid == getpid()) {
            const QMutexLocker lock(&inUsoMutex);
            if (inUso.contains(percorso.chopped(m.capturedLength(2))))
                continue;
        } else if (os::processRunning(pid)) {
            continue;
        }
        QFile::remove(percorso);
    }
}
