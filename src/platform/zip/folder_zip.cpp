#include "platform/zip/folder_zip.h"

#include "platform/db/database.h"
#include "platform/os/temporary_folder.h"
#include "platform/zip/zip_error.h"
#include "platform/zip/zip_writer.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace zipfile {

namespace {

const QString kLockFile = QStringLiteral("DBISAM.LCK");

bool isDatabaseLog(const QString &fileName)
{
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString s = QLatin1String(suffix);
        if (fileName.endsWith(s, Qt::CaseInsensitive)
            && fileName.chopped(s.size()).compare(db::Database::kFileName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Files below `folder` with their relative paths, sorted, database logs included.
QStringList filesBelow(const QString &folder)
{
    QStringList out;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isFile() && !it.fileInfo().isSymLink())
            out << root.relativeFilePath(it.filePath());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool holdsOnlyLockFile(const QString &subFolder)
{
    QDirIterator it(subFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    int entries = 0;
    bool lock = false;
    while (it.hasNext()) {
        it.next();
        if (isDatabaseLog(it.fileName()))
            continue;
        ++entries;
        lock = it.fileInfo().isFile() && it.fileInfo().dir() == QDir(subFolder)
               && it.fileName().compare(kLockFile, Qt::CaseInsensitive) == 0;
    }
    return entries == 1 && lock;
}

} // namespace

std::vector<EntryInfo> zipFolder(const QString &folder, const QString &zipPath, const FolderOptions &options)
{
    if (!QFileInfo(folder).isDir())
        throw Error(QStringLiteral("La cartella \"%1\" non esiste").arg(QDir::toNativeSeparators(folder)),
                    Error::Kind::NotFound);
    Writer writer(zipPath);
    std::vector<EntryInfo> written;
    const QDir root(folder);
    for (const QString &relative : filesBelow(folder)) {
        if (options.exclude && options.exclude(relative))
            continue;
        const QString path = root.filePath(relative);
        writer.addFile(relative, path);
        written.push_back({relative, QFileInfo(path).size()});
    }
    writer.setProgress(options.progress);
    writer.commit();
    return written;
}

std::function<bool(const QString &)> workFolderLeftovers(const QString &folder)
{
    const QString root = folder;
    return [root](const QString &relative) {
        const QStringList parts = relative.split(QLatin1Char('/'));
        if (isDatabaseLog(parts.last()))
            return true;
        if (parts.size() == 1 && parts.first() == QLatin1String(os::kOwnerFile))
            return true;  // who has the folder open: nothing of the project
        return parts.size() == 2 && parts.last().compare(kLockFile, Qt::CaseInsensitive) == 0
               && holdsOnlyLockFile(QDir(root).filePath(parts.first()));
    };
}

} // namespace zipfile
