/*
 * Writes output files by filling a temporary file beside the target and renaming it over the
 * target once its bytes are synced. Bytes reach the temporary file through a gathering device, or
 * from a library that opens it by path; commit() ends both routes, and an object destroyed without
 * a commit deletes its temporary file. The temporary's name carries a token of the writing
 * process, which lets a later writer in the same folder find and delete what ended processes left.
 * A table behind a mutex maps live temporaries to the target that errors should name. Failures can
 * be injected through an environment variable, read again at each check.
 */
#include "platform/os/output_file.h"

#include "platform/os/process_owner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace os {

namespace {

constexpr qint64 kChunk = 1 << 16;  // bytes gathered before a write to the disk

// Free space below this after a library's failure reads as a full disk.
constexpr qint64 kNearlyFull = 1 << 20;

QString nativePath(const QString &path) { return QDir::toNativeSeparators(path); }

// An unknown name gives 0, which injectedFailure() takes as no injection at all.
int errnoByName(const QByteArray &name)
{
    static const std::pair<const char *, int> known[] = {
        {"ENOSPC", ENOSPC}, {"EROFS", EROFS}, {"EACCES", EACCES}, {"EPERM", EPERM},
        {"EIO", EIO},       {"EDQUOT", EDQUOT}, {"EFBIG", EFBIG}, {"ENOENT", ENOENT},
    };
    for (const auto &[n, e] : known)
        if (name == n)
            return e;
    return 0;
}

std::optional<InjectedWriteFailure> injectedFailure(const QString &target)
{
    const QByteArray setting = qgetenv("QV_WRITE_FAILURE").trimmed();
    if (setting.isEmpty())
        return std::nullopt;
    const QList<QByteArray> parts = setting.split(':');
    InjectedWriteFailure f;
    f.errorNumber = errnoByName(parts[0].trimmed().toUpper());
    if (f.errorNumber == 0)
        return std::nullopt;
    // An empty second part leaves afterBytes at -1, so "ENOSPC::/data" refuses files under /data
    // outright, while "ENOSPC:0:/data" lets the temporary file be created and fails its first
    // byte.
    if (parts.size() > 1 && !parts[1].trimmed().isEmpty())
        f.afterBytes = parts[1].trimmed().toLongLong();
    if (parts.size() > 2) {
        // The closing slash keeps the prefix test on whole folder names: "/data/a" covers
        // "/data/a/x" but not "/data/ab/x".
        const QString folder = QFileInfo(QFile::decodeName(parts[2].trimmed())).absoluteFilePath() + QLatin1Char('/');
        if (!target.startsWith(folder))
            return std::nullopt;
    }
    return f;
}

mode_t processUmask()
{
    // Read once and kept for the life of the process; a later change of the mask is not seen here.
    static const mode_t mask = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("Umask:"))
                    return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
        // umask() can tell the mask only by setting another, which for a moment affects files made
        // by other threads. It is therefore the fallback, and the old mask is put back at once.
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return mask;
}

// The file a link names, else the path itself, made absolute.
QString linkedTarget(const QString &target)
{
    const QFileInfo info(target);
    // A rename over a link would replace the link itself and leave the file it names unchanged, so
    // the work is done on the named file and in its folder.
    if (info.isSymLink()) {
        const QString linked = info.symLinkTarget();
        if (!linked.isEmpty())
            return QFileInfo(linked).absoluteFilePath();
    }
    return info.absoluteFilePath();
}

// A file that replaces another looks changed to whoever compares times, even when both were
// written within one millisecond (QSettings rereads its file only when size or time differ).
void laterThan(const QByteArray &file, const struct stat &replaced)
{
    struct stat written;
    if (::stat(file.constData(), &written) != 0)
        return;
    const auto ms = [](const struct timespec &t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; };
    // Whole milliseconds are compared, as a reader with that resolution would; a difference of a
    // few microseconds counts as equal.
    if (ms(written.st_mtim) > ms(replaced.st_mtim))
        return;
    // One millisecond past the replaced file: with that one at 1700 ms, later is 1701, set as 1 s
    // and 701000000 ns. UTIME_OMIT leaves the access time alone.
    const qint64 later = ms(replaced.st_mtim) + 1;
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(later / 1000), long(later % 1000) * 1000000}};
    ::utimensat(AT_FDCWD, file.constData(), times, 0);
}

// The temporary files being written, with the file each error names.
QMutex temporariesMutex;
QHash<QString, QString> &liveTemporaries()
{
    // Hold temporariesMutex for as long as the returned reference is used; the table does no
    // locking itself.
    static QHash<QString, QString> files;
    return files;
}

// "<name>.<owner>.XXXXXX", and the ZIP library's ".XXXXXX" after it: the owner is the 2nd group.
const QRegularExpression &temporaryForm()
{
    // The parentheses around %1 make the token group 1, which holds only while ownerTokenPattern()
    // has no capturing groups. The greedy start picks the last token when a temporary was made for
    // another temporary, so the inner writer is the one judged.
    static const QRegularExpression form(
        QStringLiteral("^.+\\.(%1)\\.[A-Za-z0-9]{6}(?:\\.[A-Za-z0-9]{6})?$").arg(ownerTokenPattern()));
    return form;
}

// The target's name shortened to fit, with the owner and the six letters, in a file name.
QString temporaryName(const QString &fileName)
{
    QString name = fileName;
    // Measured in encoded bytes, since file systems commonly limit a name to 255 bytes and one
    // character may take several. The worst case is 150, a dot, a token of 73 (32+10+20+8 and
    // three dashes) and 7 for ".XXXXXX": 231, or 238 with a library's own suffix.
    while (QFile::encodeName(name).size() > 150)
        name.chop(1);
    return name + QLatin1Char('.') + ownerToken(currentProcessOwner()) + QStringLiteral(".XXXXXX");
}

// A rename is an entry in the folder, so syncing the file alone does not make the new name last
// through a power loss.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // the rename is done; a folder that cannot be synced loses nothing of it
        ::close(fd);
    }
}

} // namespace

// The folder test compares the start of absolute paths, so a relative target has to be made
// absolute first.
std::optional<InjectedWriteFailure> injectedWriteFailure(const QString &target)
{
    return injectedFailure(QFileInfo(target).absoluteFilePath());
}

// The caller keeps `written` across calls, so an injected limit counts the whole file and not one
// call. With a limit of 4096 and a first call of 65536 bytes, one piece of 4096 is written, then
// the loop returns the injected errno. A length of 0 succeeds even with a limit of 0.
int writeAllTo(int fd, const char *data, qint64 length, qint64 &written, const std::optional<InjectedWriteFailure> &failure)
{
    while (length > 0) {
        qint64 piece = length;
        if (failure && failure->afterBytes >= 0) {
            if (written >= failure->afterBytes)
                return failure->errorNumber;
            piece = std::min(piece, failure->afterBytes - written);
        }
        const ssize_t n = ::write(fd, data, size_t(piece));
        // A signal interrupted the call before a byte was taken; the same piece is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // No progress and no errno: taken as a full disk, since trying again could loop forever.
        if (n == 0)
            return ENOSPC;
        data += n;
        length -= n;
        written += n;
    }
    return 0;
}

// Only owners known to be Gone lose their files; Running and Unknown ones are kept. A folder that
// cannot be opened counts as 0 removed, which leaves it to the caller's own file creation to
// report the reason.
int removeOrphanedOutputs(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return 0;
    const int fd = ::dirfd(dir);
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        // A token holds three dashes, so a name without one cannot match, and the costlier
        // decoding and pattern match are spared.
        if (!std::strchr(entry->d_name, '-'))  // no owner: most names are passed over here
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        const QRegularExpressionMatch m = temporaryForm().match(name);
        if (!m.hasMatch() || tokenOwnerState(m.captured(1)) != OwnerState::Gone)
            continue;
        struct stat st;
        // Both calls work relative to the open folder, and a symbolic link is examined as itself,
        // so it fails the regular file test whatever it points to.
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && ::unlinkat(fd, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

// what() carries the text as UTF-8, while message_ keeps it as a QString for display.
WriteError::WriteError(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(nativePath(path), reason).toStdString()),
      path_(path), reason_(reason),
      message_(QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(nativePath(path), reason))
{
}

QString writeFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("il disco è pieno; liberare spazio o scegliere un altro disco e riprovare");
    case EDQUOT:
        return QStringLiteral("lo spazio su disco concesso all'utente è esaurito; liberare spazio e riprovare");
    case EFBIG:
        return QStringLiteral("il file è troppo grande per il disco di destinazione");
    case EROFS:
        return QStringLiteral("il disco è di sola lettura; scegliere una cartella su un disco scrivibile");
    case EACCES:
    case EPERM:
        return QStringLiteral("non si hanno i permessi per scrivere in quella cartella o su quel file; "
                              "scegliere un'altra cartella");
    case ENOENT:
        return QStringLiteral("la cartella di destinazione non esiste");
    case EEXIST:
        return QStringLiteral("un file con quel nome esiste già");
    case ENOTDIR:
        return QStringLiteral("una parte del percorso non è una cartella");
    case EISDIR:
        return QStringLiteral("il percorso indicato è una cartella, non un file");
    case ENAMETOOLONG:
        return QStringLiteral("il nome del file o il percorso è troppo lungo");
    case ELOOP:
        return QStringLiteral("il percorso contiene troppi collegamenti simbolici");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("il file è in uso da un altro programma");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("il sistema ha troppi file aperti; chiudere altri programmi e riprovare");
    case ENOMEM:
        return QStringLiteral("memoria insufficiente");
    case EIO:
        return QStringLiteral("errore del dispositivo durante la scrittura; controllare il disco e riprovare");
    default:
        return QStringLiteral("errore di sistema n. %1 durante la scrittura").arg(errorNumber);
    }
}

// The bytes of the writer on their way to the temporary file: gathered in chunks, each written
// whole or the first error kept, after which nothing more is written.
class OutputFile::Sink final : public QIODevice {
public:
    Sink(int fd, std::optional<InjectedWriteFailure> failure) : fd_(fd), failure_(failure)
    {
        // Unbuffered, because buffer_ below already does the gathering.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Closes the descriptor when finish() did not run. Bytes still gathered are dropped, which
    // suits a file that is about to be deleted or handed to a library.
    ~Sink() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Bytes go out strictly in order; a writer that has to seek back cannot use this device.
    bool isSequential() const override { return true; }
    int error() const { return error_; }

    // Writes what is gathered, syncs and closes: 0, or the errno of the first failure.
    int finish()
    {
        // The order matters: gathered bytes must reach the file before the sync, and the sync must
        // come before the close, because it can report errors that the earlier writes did not
        // show.
        if (error_ == 0)
            drain();
        if (error_ == 0 && ::fsync(fd_) != 0)
            error_ = errno;
        // fd_ is cleared before closing so that the destructor does not close the same number
        // again, by then perhaps given to another file.
        const int fd = std::exchange(fd_, -1);
        // Closing can fail too, but an earlier error is nearer the cause and is kept.
        if (::close(fd) != 0 && error_ == 0)
            error_ = errno;
        QIODevice::close();
        return error_;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 length) override
    {
        if (error_ != 0 || fd_ < 0)
            return -1;
        // A large block skips the copy into buffer_, but only when nothing is waiting there;
        // otherwise it would overtake earlier bytes.
        if (buffer_.isEmpty() && length >= kChunk)
            return writeAll(data, length) ? length : -1;
        buffer_.append(data, length);
        // The whole buffer goes out once it reaches the chunk size: 60000 gathered bytes plus
        // 10000 make 70000, written together. Below 65536 the call reports success with nothing on
        // disk yet, so a full disk may show only at a later write or in finish().
        if (buffer_.size() >= kChunk && !drain())
            return -1;
        return length;
    }

private:
    bool drain()
    {
        const bool ok = writeAll(buffer_.constData(), buffer_.size());
        // Cleared after a failure as well, since nothing more is written once error_ is set.
        buffer_.clear();
        return ok;
    }

    bool writeAll(const char *data, qint64 length)
    {
        // Both routes here first check that error_ is 0, so this assignment cannot wipe out an
        // earlier failure.
        error_ = writeAllTo(fd_, data, length, written_, failure_);
        return error_ == 0;
    }

    int fd_;
    std::optional<InjectedWriteFailure> failure_;  // injected for tests
    QByteArray buffer_;
    // Counts bytes the file has taken, not those still in buffer_; the injected limit is measured
    // against it.
    qint64 written_ = 0;
    int error_ = 0;
};

OutputFile::OutputFile(const QString &target) : target_(linkedTarget(target))
{
    {
        const QMutexLocker lock(&temporariesMutex);
        // When the target is itself the temporary of a live OutputFile, its entry gives the name
        // the user knows, and nested writers pass that same name on.
        shown_ = liveTemporaries().value(target_, target_);
    }
    const QFileInfo info(target_);
    if (info.isDir())
        throw WriteError(shown_, writeFailureReason(EISDIR));
    const QByteArray encoded = QFile::encodeName(target_);
    // Renaming needs rights on the folder only, so without this test a file the user may not write
    // would be replaced all the same.
    if (info.exists() && ::access(encoded.constData(), W_OK) != 0)
        throw WriteError(shown_, writeFailureReason(errno));
    // what killed writers left here goes first: on a full disk it may be what fills it
    removeOrphanedOutputs(info.absolutePath());
    // Only an outright refusal stops here; a byte limit goes to the Sink or is applied in
    // commit().
    if (const auto refused = injectedFailure(target_); refused && refused->afterBytes < 0)
        throw WriteError(shown_, writeFailureReason(refused->errorNumber));
    // beside the target, on its disk, so that the rename is one step; named as libzip names its
    // own (".XXXXXX" after the name), so that the clean-up after a killed writer finds both
    QByteArray pattern = QFile::encodeName(info.absolutePath()) + '/' + QFile::encodeName(temporaryName(info.fileName()));
    // mkostemp() replaces the six X in `pattern` itself, so the real name can be read only after
    // the call. The Sink created below takes over the descriptor and closes it.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        throw WriteError(shown_, writeFailureReason(errno));
    temporary_ = QFile::decodeName(pattern);
    {
        const QMutexLocker lock(&temporariesMutex);
        liveTemporaries().insert(temporary_, shown_);
    }
    const auto failure = injectedFailure(target_);
    sink_ = std::make_unique<Sink>(fd, failure);
}

OutputFile::~OutputFile()
{
    if (!committed_)
        removeTemporary();
}

// Serves both the destructor and fail(). Emptying temporary_ makes a second call harmless, as
// happens when fail() throws and the object is then destroyed.
void OutputFile::removeTemporary()
{
    sink_.reset();
    if (!temporary_.isEmpty()) {
        {
            const QMutexLocker lock(&temporariesMutex);
            liveTemporaries().remove(temporary_);
        }
        ::unlink(QFile::encodeName(std::exchange(temporary_, QString())).constData());
    }
}

// Not to be called after temporaryPath(), which destroys the Sink; the assertion checks this only
// in builds that keep assertions.
QIODevice &OutputFile::device()
{
    Q_ASSERT(!byPath_ && sink_);
    return *sink_;
}

void OutputFile::write(const QByteArray &bytes)
{
    if (device().write(bytes) != bytes.size()) {
        // finish() hands back the errno kept by the Sink; EIO stands in when the short write left
        // none.
        const int error = sink_->finish();
        fail(error != 0 ? error : EIO);
    }
}

int OutputFile::deviceError() const { return sink_ ? sink_->error() : 0; }

// A one-way switch: from here commit() takes the by-path route, and bytes gathered in the device
// but not yet written are lost. Further calls just return the path.
const QString &OutputFile::temporaryPath()
{
    if (!byPath_) {
        byPath_ = true;
        sink_.reset();  // the library opens the file itself
    }
    return temporary_;
}

[[noreturn]] void OutputFile::fail(int errorNumber)
{
    removeTemporary();
    throw WriteError(shown_, writeFailureReason(errorNumber));
}

void OutputFile::commit()
{
    if (committed_)
        throw WriteError(shown_, QStringLiteral("il file è già stato scritto"));
    const QByteArray temporary = QFile::encodeName(temporary_);
    if (byPath_) {
        // The library's own writes cannot be cut short, so any injected failure is raised here,
        // whatever its byte count.
        if (const auto failure = injectedFailure(target_))
            fail(failure->errorNumber);
        // Opened afresh by name, because the library may have put a new file in place of the one
        // created by the constructor.
        const int fd = ::open(temporary.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            fail(errno);
        // errno is saved before close(), which may change it.
        const int synced = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        if (synced != 0)
            fail(synced);
    } else if (const int error = sink_->finish(); error != 0) {
        fail(error);
    }
    // The temporary file was created with mode 0600, so it takes the permissions of the file it
    // replaces or, for a new target, the usual ones: a mask of 022 gives 0644. Mode and time are
    // set before the rename, so the target never appears under its name without them.
    struct stat existing;
    const QByteArray target = QFile::encodeName(target_);
    const bool replaces = ::stat(target.constData(), &existing) == 0;
    ::chmod(temporary.constData(), replaces ? (existing.st_mode & 07777) : (0666 & ~processUmask()));
    if (replaces)
        laterThan(temporary, existing);
    if (::rename(temporary.constData(), target.constData()) != 0)
        fail(errno);
    // Set only after the rename succeeded; from here the destructor leaves the file system alone,
    // as the temporary name no longer exists.
    committed_ = true;
    {
        const QMutexLocker lock(&temporariesMutex);
        liveTemporaries().remove(temporary_);
    }
    syncFolder(QFileInfo(target_).absolutePath());
}

// Returns the error for the caller to throw; the temporary file stays until the object is
// destroyed.
WriteError OutputFile::libraryFailure(int errorNumber) const
{
    if (const auto failure = injectedFailure(target_))
        return WriteError(shown_, writeFailureReason(failure->errorNumber));
    // These numbers name a cause the user can act on. Others may say little after a library's
    // failure, so the state of the disk is asked first.
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EROFS:
    case EACCES:
    case EPERM:
        return WriteError(shown_, writeFailureReason(errorNumber));
    default:
        break;
    }
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(QFileInfo(target_).absolutePath()).constData(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY)
            return WriteError(shown_, writeFailureReason(EROFS));
        // f_bavail counts the blocks open to ordinary users: 200 blocks of 4096 bytes are 819200,
        // under the limit of 1048576, and read as full.
        if (qint64(disk.f_bavail) * qint64(disk.f_frsize) < kNearlyFull)
            return WriteError(shown_, writeFailureReason(ENOSPC));
    }
    return WriteError(shown_, writeFailureReason(errorNumber != 0 ? errorNumber : EIO));
}

void writeWholeFile(const QString &target, const QByteArray &bytes)
{
    // If write() or commit() throws, leaving this scope discards the temporary file.
    OutputFile file(target);
    file.write(bytes);
    file.commit();
}

QString writeWholeFileError(const QString &target, const QByteArray &bytes)
{
    try {
        writeWholeFile(target, bytes);
    } catch (const WriteError &e) {
        return e.message();
    }
    return {};
}

QString writeWholeImageError(const QString &target, const QImage &image, const char *format, int quality)
{
    // Kept in a variable because save() receives a pointer into it.
    const QByteArray suffix = QFileInfo(target).suffix().toLatin1();
    try {
        OutputFile file(target);
        // save() may succeed while the last bytes are still only gathered; commit() then finds
        // their failure. When save() fails, the device's errno tells a disk problem from an image
        // that cannot be encoded.
        if (image.isNull() || !image.save(&file.device(), format ? format : suffix.constData(), quality)) {
            if (const int error = file.deviceError(); error != 0)
                throw WriteError(file.target(), writeFailureReason(error));
            return WriteError(file.target(), QStringLiteral("l'immagine non si può scrivere in questo formato")).message();
        }
        file.commit();
    } catch (const WriteError &e) {
        return e.message();
    }
    return {};
}

void copyWholeFile(const QString &source, const QString &target)
{
    // The source is opened first, so an unreadable one fails before a temporary file is made
    // beside the target.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw WriteError(target, QStringLiteral("il file di origine \"%1\" non si può leggere").arg(nativePath(source)));
    OutputFile file(target);
    while (!in.atEnd()) {
        // Pieces of 1 MiB keep memory use even for large files, and full ones go past the Sink's
        // buffer straight to the disk.
        const QByteArray piece = in.read(1 << 20);
        if (piece.isEmpty() && in.error() != QFileDevice::NoError)
            throw WriteError(target, QStringLiteral("il file di origine \"%1\" non si può leggere").arg(nativePath(source)));
        file.write(piece);
    }
    file.commit();
}

} // namespace os
