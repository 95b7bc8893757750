/*
 * Hands out folders below a given root: a new numbered one for each call, or one lasting folder
 * per user. Both make the root first and return an empty string on failure.
 */
#include "platform/os/work_folders.h"

#include "platform/os/temporary_folder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

QString createNumberedFolder(const QString &root)
{
    if (root.trimmed().isEmpty() || !QDir().mkpath(root))
        return {};
    const QString base = QDir::cleanPath(QDir(root).absolutePath());
    // mkdir is both test and claim, so no gap lies between them: with 1 and 2 present, the call
    // for 3 succeeds. Errors other than EEXIST end the search.
    for (qint64 n = 1;; ++n) {
        const QString folder = base + QLatin1Char('/') + QString::number(n);
        if (mkdir(QFile::encodeName(folder).constData(), 0777) == 0) {
            writeFolderOwner(folder);  // without it the folder is only ever removed when empty
            return folder;
        }
        if (errno != EEXIST)
            return {};
    }
}

namespace {

QString userName()
{
    const uid_t uid = geteuid();
    if (const passwd *pw = getpwuid(uid); pw && pw->pw_name && *pw->pw_name) {
        const QString name = QString::fromLocal8Bit(pw->pw_name);
        // The name becomes one path component, so a slash or a dot name would lead elsewhere.
        if (!name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String(".."))
            return name;
    }
    return QStringLiteral("utente-%1").arg(uid);
}

} // namespace

QString privateFolder(const QString &root)
{
    if (root.trimmed().isEmpty() || !QDir().mkpath(root))
        return {};
    const QString folder = QDir::cleanPath(QDir(root).absolutePath()) + QLatin1Char('/') + userName();
    const QByteArray path = QFile::encodeName(folder);
    // An existing folder is accepted here and then checked below for kind and owner.
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st {};
    if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return {};
    if ((st.st_mode & 077) != 0 && chmod(path.constData(), 0700) != 0)
        return {};
    return folder;
}

} // namespace os
