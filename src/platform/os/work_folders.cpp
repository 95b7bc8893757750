#include "platform/os/work_folders.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace os {

QString createNumberedFolder(const QString &root)
{
    if (root.trimmed().isEmpty() || !QDir().mkpath(root))
        return {};
    const QString base = QDir::cleanPath(QDir(root).absolutePath());
    for (qint64 n = 1;; ++n) {
        const QString folder = base + QLatin1Char('/') + QString::number(n);
        if (mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
            return folder;
        if (errno != EEXIST)
            return {};
    }
}

} // namespace os
