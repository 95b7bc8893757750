/*
 * Deletes a folder tree while keeping the deletion inside an allowed root. removeTree first has
 * isBelow compare the resolved paths, then opens the parent folder and lets removeAt work
 * downwards from open descriptors instead of paths. A folder renamed or replaced by a link during
 * the walk therefore does not redirect it elsewhere.
 */
#include "platform/os/file_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

// The path with every part but the last resolved, as the system reads it (".." after a link
// leads to the link target's parent); a path ending in "." or ".." names the folder reached.
// Empty when its folder does not exist.
QString resolvedTarget(const QString &path)
{
    // Joined without cleaning the path: dropping "link/.." as text would miss that ".." starts
    // from the link's target.
    QString p = QDir::isRelativePath(path) ? QDir::currentPath() + QLatin1Char('/') + path : path;
    // A trailing slash would leave the last part empty: "/a/b/" must give the name "b".
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const int slash = p.lastIndexOf(QLatin1Char('/'));
    const QString name = p.mid(slash + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QFileInfo(p).canonicalFilePath();
    const QString parent = QFileInfo(slash == 0 ? QStringLiteral("/") : p.left(slash)).canonicalFilePath();
    if (parent.isEmpty() || name.isEmpty())
        return {};
    return (parent == QLatin1String("/") ? QString() : parent) + QLatin1Char('/') + name;
}

// Removes `name` in the open folder `parent`; true when it is gone.
bool removeAt(int parent, const char *name)
{
    struct stat st;
    // Looks at the link itself, not its target; an entry that has already vanished counts as
    // removed.
    if (fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return unlinkat(parent, name, 0) == 0 || errno == ENOENT;

    int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == EACCES && fchmodat(parent, name, st.st_mode | S_IRWXU, 0) == 0)
        fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A folder with mode 0500 opens without trouble, but its entries cannot be deleted until the
    // owner may write.
    if ((st.st_mode & S_IRWXU) != S_IRWXU)
        fchmod(fd, st.st_mode | S_IRWXU);
    bool all = true;
    // closedir closes the descriptor it was given, so it gets a duplicate; fd itself must stay
    // open for the recursive calls.
    if (DIR *dir = fdopendir(dup(fd))) {
        while (dirent *entry = readdir(dir)) {
            const char *n = entry->d_name;
            if (qstrcmp(n, ".") == 0 || qstrcmp(n, "..") == 0)
                continue;
            // The call stands before "&& all" so that one failure does not stop the remaining
            // entries from being tried.
            all = removeAt(fd, n) && all;
        }
        closedir(dir);
    } else {
        all = false;
    }
    close(fd);
    return all && (unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

} // namespace

bool isBelow(const QString &path, const QString &root)
{
    const QString r = QFileInfo(root).canonicalFilePath();
    const QString p = resolvedTarget(path);
    if (r.isEmpty() || p.isEmpty())
        return false;
    // The final slash keeps siblings apart: "/data/app2" starts with "/data/app" but not with
    // "/data/app/".
    const QString prefix = r == QLatin1String("/") ? r : r + QLatin1Char('/');
    return p.startsWith(prefix) && p.size() > prefix.size();
}

bool removeTree(const QString &folder, const QString &allowedRoot)
{
    if (folder.trimmed().isEmpty() || !isBelow(folder, allowedRoot))
        return false;
    const QString target = resolvedTarget(folder);
    const QFileInfo info(target);
    const int parent = open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return false;
    // A folder that was already missing gives true, provided its parent exists.
    const bool gone = removeAt(parent, QFile::encodeName(info.fileName()).constData());
    close(parent);
    return gone;
}

} // namespace os
