#include "platform/os/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace os {

namespace {

FileOpener &installed()
{
    static FileOpener opener;
    return opener;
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
    const bool opened = installed() ? installed()(url) : QDesktopServices::openUrl(url);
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
    case OpenResult::NoAssociation: return QStringLiteral("Acrobat Reader non installato correttamente");
    case OpenResult::DllNotFound: return QStringLiteral("Una DLL richiesta non è stata trovata");
    case OpenResult::Opened: break;
    }
    return {};
}

} // namespace os
