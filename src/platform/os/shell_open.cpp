#include "platform/os/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace os {

namespace {

FileOpener &installed()
{
    static FileOpener opener;
    return opener;
}

// Whether the desktop has a program for the file's type. The desktop's opener answers yes as
// soon as it has started its helper, also when the helper finds nothing to start: the helper's
// own query is asked first. Where it cannot be asked the opener decides.
bool hasDefaultApplication(const QFileInfo &info)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
    const QString type = QMimeDatabase().mimeTypeForFile(info).name();
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return true;  // a slow answer is no refusal
    }
    return process.exitCode() == 0 && !process.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(info);
    return true;
#endif
}

} // namespace

FileOpener setFileOpener(FileOpener opener)
{
    FileOpener previous = std::move(installed());
    installed() = std::move(opener);
    return previous;
}

OpenResult openWithAssociatedProgram(const QString &file)
{
    const QFileInfo info(file);
    if (file.trimmed().isEmpty() || !QFileInfo(info.absolutePath()).isDir())
        return OpenResult::PathNotFound;
    if (!info.exists())
        return OpenResult::FileNotFound;
    if (!info.isReadable())
        return OpenResult::AccessDenied;
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (installed())
        return installed()(url) ? OpenResult::Opened : OpenResult::NoAssociation;
    const bool opened = hasDefaultApplication(info) && QDesktopServices::openUrl(url);
    return opened ? OpenResult::Opened : OpenResult::NoAssociation;
}

bool openAddress(const QUrl &address)
{
    if (!address.isValid() || address.isEmpty())
        return false;
    return installed() ? installed()(address) : QDesktopServices::openUrl(address);
}

QString openFailureReason(OpenResult result)
{
    switch (result) {
    case OpenResult::OutOfResources: return QStringLiteral("Risorse di sistema esaurite");
    case OpenResult::FileNotFound: return QStringLiteral("File non trovato");
    case OpenResult::PathNotFound: return QStringLiteral("Percorso del file non valido");
    case OpenResult::AccessDenied: return QStringLiteral("Accesso al file non consentito");
    case OpenResult::OutOfMemory: return QStringLiteral("Memoria esaurita");
    case OpenResult::BadFormat: return QStringLiteral("Formato EXE non valido");
    case OpenResult::SharingViolation: return QStringLiteral("Violazione della condivisione");
    case OpenResult::AssociationIncomplete: return QStringLiteral("Associazione file incompleta");
    case OpenResult::DdeTimeout: return QStringLiteral("Transazione scaduta");
    case OpenResult::DdeFail: return QStringLiteral("Transazione fallita");
    case OpenResult::DdeBusy: return QStringLiteral("Transazione non completata (DDE busy)");
    case OpenResult::NoAssociation: return QStringLiteral("Nessun programma installato per questo tipo di file");
    case OpenResult::DllNotFound: return QStringLiteral("Una DLL richiesta non è stata trovata");
    case OpenResult::Opened: break;
    }
    return {};
}

} // namespace os
