/*
 * Creates temporary folders marked with their owning process and clears away those whose owner has
 * ended. A TemporaryFolder sweeps old orphans first, then makes its own folder, and removes the
 * tree in its destructor. The sweep by name and the sweep by number both end in claimAndRemove,
 * where a rename settles which of several competing runs does the deleting. Numbered folders carry
 * no owner in their name, so their sweep relies on writeFolderOwner having marked them.
 */
#include "platform/os/temporary_folder.h"

#include "platform/os/file_tree.h"
#include "platform/os/output_file.h"
#include "platform/os/process_owner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

// The leading dot makes these folders hidden, which is why removeNamedOrphans lists hidden entries
// too.
const QString kRemoval = QStringLiteral(".rimozione");

QString randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    // Length and alphabet must agree with the [A-Za-z0-9]{6} in namedForm, or later runs would no
    // longer recognise the folders. sizeof counts the closing zero, so the subtraction leaves
    // indexes 0 to 61.
    for (int i = 0; i < 6; ++i)
        s += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return s;
}

// Makes the root absolute at once, so that a later change of the working directory does not move
// the paths built on it.
QString cleanRoot(const QString &root)
{
    return QDir::cleanPath(QDir(root.isEmpty() ? QDir::tempPath() : root).absolutePath());
}

// A real folder (not a link) of this user.
bool ownFolder(const QString &path)
{
    struct stat st {};
    // lstat looks at the entry itself, so a link to a folder fails the S_ISDIR test.
    return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
}

// Takes `folder` for this process by renaming it below `root`, then removes it; true when gone.
// Another run that took it first wins: nothing is done then.
bool claimAndRemove(const QString &root, const QString &folder)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString claimed = root + QLatin1Char('/') + kRemoval + QLatin1Char('-')
                                + ownerToken(currentProcessOwner()) + QLatin1Char('-') + randomSuffix();
        const QByteArray from = QFile::encodeName(folder), to = QFile::encodeName(claimed);
        // A plain rename may replace an empty folder that already has the new name; this flag
        // makes the kernel refuse with EEXIST instead, in one step with the rename.
        if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return removeTree(claimed, root);
        // Only the random name was taken: draw another, up to 8 times in all.
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)  // gone already, or taken by another run
            return false;
        // a filesystem without the no-replace rename: the suffix alone keeps names apart
        if (!QFileInfo::exists(claimed) && ::rename(from.constData(), to.constData()) == 0)
            return removeTree(claimed, root);
        return false;
    }
    return false;
}

// Removes the folders below `root` whose name `form` matches with the owner token in its first
// group, when that owner is gone.
int removeNamedOrphans(const QString &root, const QRegularExpression &form)
{
    int removed = 0;
    const QDir dir(root);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QRegularExpressionMatch m = form.match(name);
        // Any owner state other than Gone leaves the folder alone.
        if (!m.hasMatch() || tokenOwnerState(m.captured(1)) != OwnerState::Gone)
            continue;
        const QString folder = dir.filePath(name);
        if (ownFolder(folder) && claimAndRemove(root, folder))
            ++removed;
    }
    return removed;
}

QRegularExpression namedForm(const QString &kind)
{
    // The kind is escaped because it may hold a dot, and the owner pattern sits in group 1, where
    // removeNamedOrphans looks for the token. Both ends are anchored, so a longer name that merely
    // contains this form does not match.
    return QRegularExpression(QStringLiteral("^%1-(%2)-[A-Za-z0-9]{6}$")
                                  .arg(QRegularExpression::escape(kind), ownerTokenPattern()));
}

QString ownerOf(const QString &folder)
{
    QFile f(folder + QLatin1Char('/') + QLatin1String(kOwnerFile));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The limit bounds what is read from an unexpected file; trimming removes the newline that
    // writeFolderOwner adds.
    return QString::fromLatin1(f.read(200)).trimmed();
}

} // namespace

QString programKind()
{
    QString name = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
    // Linux appends this to the link target once the running executable has been deleted or
    // replaced; without the removal the kind would change and orphans of earlier runs would not
    // match.
    name.remove(QStringLiteral(" (deleted)"));
    // Hyphens become underscores too, so "my-tool" gives "my_tool" and the hyphen stays a
    // separator in folder names. The code test is needed because isLetterOrNumber also accepts
    // letters beyond ASCII.
    for (QChar &c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.')) || c.unicode() >= 128)
            c = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("quovara") : name;
}

TemporaryFolder::TemporaryFolder(const QString &kind, const QString &root) : root_(cleanRoot(root))
{
    const QString k = kind.isEmpty() ? programKind() : kind;
    removeOrphanFolders(root_, k);
    const QString token = ownerToken(currentProcessOwner());
    for (int attempt = 0; attempt < 8 && path_.isEmpty(); ++attempt) {
        const QString folder = root_ + QLatin1Char('/') + k + QLatin1Char('-') + token + QLatin1Char('-') + randomSuffix();
        // mkdir fails if the name exists, so success means that this process made the folder. Only
        // EEXIST is worth another suffix; any other error ends the loop and is kept for
        // errorString.
        if (mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
            path_ = folder;
        else if ((error_ = errno) != EEXIST)
            break;
    }
    // Forgets an EEXIST left by an earlier attempt.
    if (!path_.isEmpty())
        error_ = 0;
}

QString TemporaryFolder::errorString() const { return isValid() ? QString() : writeFailureReason(error_ != 0 ? error_ : EEXIST); }

TemporaryFolder::~TemporaryFolder()
{
    if (!path_.isEmpty())
        removeTree(path_, root_);
}

// Meant for a valid folder: with an empty path_ the result would lie directly under "/".
QString TemporaryFolder::filePath(const QString &name) const { return path_ + QLatin1Char('/') + name; }

int removeOrphanFolders(const QString &root, const QString &kind)
{
    const QString r = cleanRoot(root);
    return removeNamedOrphans(r, namedForm(kind)) + removeNamedOrphans(r, namedForm(kRemoval));
}

bool writeFolderOwner(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kOwnerFile));
    // O_EXCL makes an existing owner file, or a link in its place, an error, so a folder's
    // recorded owner is not overwritten.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray line = ownerToken(currentProcessOwner()).toLatin1() + '\n';
    const bool written = ::write(fd, line.constData(), size_t(line.size())) == line.size();
    ::close(fd);
    // A partly written token must not stay behind to be read as an owner.
    if (!written)
        ::unlink(path.constData());
    return written;
}

int removeOrphanNumberedFolders(const QString &root)
{
    // cleanRoot turns an empty root into the system's temporary folder; returning here keeps
    // numbered folders there out of this sweep.
    if (root.trimmed().isEmpty() || !QFileInfo(root).isDir())
        return 0;
    const QString r = cleanRoot(root);
    int removed = removeNamedOrphans(r, namedForm(kRemoval));
    // Accepts "12" but not "012" or "0"; at most 18 digits.
    static const QRegularExpression numbered(QStringLiteral("^[1-9][0-9]{0,17}$"));
    const QDir dir(r);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!numbered.match(name).hasMatch())
            continue;
        const QString folder = dir.filePath(name);
        // The owner file is read before the rename, while the folder still has its numbered name.
        if (tokenOwnerState(ownerOf(folder)) == OwnerState::Gone && ownFolder(folder) && claimAndRemove(r, folder))
            ++removed;
    }
    return removed;
}

} // namespace os
