/*
 * Lists, verifies and extracts ZIP archives through libzip. An extraction first copies the
 * directory into plain records, turns them into a plan or refuses the archive, makes sure that the
 * target folder exists, and holds the declared total against the limits and the free space before
 * any entry is written. Data then flows in pieces from the archive to the output file and on to
 * the progress count. The plan refers to entries by their index, so planning and reading must
 * share one open archive. Failures travel as Error exceptions, and a partial extraction is undone
 * by destructors while the stack unwinds.
 */
#include "platform/zip/zip_reader.h"

#include "platform/zip/entry_names.h"
#include "platform/zip/zip_error.h"

#include "platform/os/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <zip.h>

namespace zipfile {

namespace {

// Owns one open libzip handle. Copying is deleted because two owners would discard the same handle
// twice.
class Archive {
public:
    Archive(const QString &path, int flags) : path_(path)
    {
        // A directory is answered as "not a ZIP" before libzip tries it, so the message does not
        // depend on the read error a system gives for folders.
        if (QFileInfo(path).isDir())
            throw libzipError(ZIP_ER_NOZIP, path);
        int code = 0;
        archive_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | flags, &code);
        if (!archive_)
            throw libzipError(code, path);
    }
    // A constructor that throws runs no destructor, so the handle is not null here. Discarding
    // closes it without writing.
    ~Archive() { zip_discard(archive_); }
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    zip_t *get() const { return archive_; }
    Error lastError() const { return libzipError(zip_error_code_zip(zip_get_error(archive_)), path_); }

    std::vector<EntryInfo> entries() const
    {
        std::vector<EntryInfo> out;
        for (const Stored &e : stored())
            out.push_back({e.name, e.size});
        return out;
    }

    // Each entry as the directory records it, links marked.
    struct Stored {
        QString name;
        qint64 size = 0;
        qint64 compressed = 0;
        bool link = false;
    };
    // The position in the result is the libzip index of the entry. verifyArchive() and plan() pass
    // that position on to read(), so no entry may be skipped or reordered here.
    std::vector<Stored> stored() const
    {
        std::vector<Stored> out;
        const zip_int64_t count = zip_get_num_entries(archive_, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            if (zip_stat_index(archive_, zip_uint64_t(i), 0, &st) != 0)
                throw lastError();
            // For entries made on Unix the upper 16 bits of the attributes hold the file mode:
            // 0xA1FF0000 shifts to 0xA1FF, whose type bits 0xA000 mean a symbolic link. An entry
            // from another system, or one whose attributes cannot be read, counts as no link.
            zip_uint8_t system = 0;
            zip_uint32_t attributes = 0;
            const bool link = zip_file_get_external_attributes(archive_, zip_uint64_t(i), 0, &system, &attributes) == 0
                              && system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
            // A size libzip does not mark as valid becomes 0, so that with this size as the
            // allowance read() treats the first byte of the entry as excess.
            out.push_back({QString::fromUtf8(st.name), (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0,
                           (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0, link});
        }
        return out;
    }

    // Reads entry `index` to its end, handing each piece to `sink` (which may be empty); as
    // soon as more than `allowed` bytes come, throws what `excess` gives, before handing them on.
    void read(zip_int64_t index, qint64 allowed, const std::function<Error()> &excess,
              const std::function<void(const char *, qint64)> &sink) const
    {
        // The unique_ptr closes the entry also when `excess` or `sink` throws out of the loop.
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> file(
            zip_fopen_index(archive_, zip_uint64_t(index), 0), zip_fclose);
        if (!file)
            throw lastError();
        char buffer[64 * 1024];
        qint64 total = 0;
        zip_int64_t n = 0;
        while ((n = zip_fread(file.get(), buffer, sizeof buffer)) > 0) {
            // With 70000 bytes allowed, a first piece of 65536 passes; a second of 5000 makes
            // 70536 and throws, so the sink has seen 65536 bytes.
            total += n;
            if (total > allowed)
                throw excess();
            if (sink)
                sink(buffer, n);
        }
        // libzip compares the CRC once the data is at its end, so this also catches an entry of
        // the right length with wrong content.
        if (n < 0)
            throw libzipError(zip_error_code_zip(zip_file_get_error(file.get())), path_);
    }

private:
    QString path_;
    zip_t *archive_ = nullptr;
};

// A full disk, an exhausted quota and a file too large for the file system all count as NoSpace;
// any other errno becomes Io.
Error writeError(const QString &path, int errorNumber)
{
    const bool full = errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG;
    return Error(os::WriteError(path, os::writeFailureReason(errorNumber)).message(),
                 full ? Error::Kind::NoSpace : Error::Kind::Io);
}

// A file the extraction makes: new only (never a file that is there, nor through a link of that
// name), its writes checked with their reason; a failure injected for tests as the output files
// take it (os::injectedWriteFailure).
class Extracted {
public:
    explicit Extracted(const QString &path) : path_(path), failure_(os::injectedWriteFailure(path))
    {
        // A negative `afterBytes` means a failure at opening: it throws before the file exists, so
        // nothing is left to remove.
        if (failure_ && failure_->afterBytes < 0)
            throw writeError(path_, failure_->errorNumber);
        // O_EXCL fails on any existing name, symbolic links included. Once the constructor has
        // returned, the file is therefore known to be new and may be recorded for removal.
        fd_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0)
            throw writeError(path_, errno);
    }
    ~Extracted()
    {
        // Still open here means that an exception is on its way, so the result of this close is
        // not looked at.
        if (fd_ >= 0)
            ::close(fd_);
    }
    Extracted(const Extracted &) = delete;
    Extracted &operator=(const Extracted &) = delete;

    void write(const char *data, qint64 length)
    {
        if (const int error = os::writeAllTo(fd_, data, length, written_, failure_))
            throw writeError(path_, error);
    }
    void close()
    {
        // The descriptor is given up before the close, so a failed close is not repeated by the
        // destructor on a number that may already be in use again. The result matters because some
        // file systems report a delayed write failure here.
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0)
            throw writeError(path_, errno);
    }

private:
    QString path_;
    std::optional<os::InjectedWriteFailure> failure_;
    int fd_ = -1;
    qint64 written_ = 0;
};

// The text says that no file was extracted. When Made::folders() throws it midway, that relies on
// the removal in ~Made().
Error badEntry(const QString &name, const QString &reason)
{
    return Error(QStringLiteral("L'archivio contiene la voce \"%1\" %2: nessun file è stato estratto").arg(name, reason),
                 Error::Kind::BadEntry);
}

// What an extraction made, removed again when it fails, so that a refused archive leaves
// the target folder as it was.
class Made {
public:
    ~Made()
    {
        if (kept_)
            return;
        // Files go before folders, and the newest folder before the older ones, because rmdir()
        // takes only empty folders: "a/b" must be gone before "a".
        for (auto it = files_.rbegin(); it != files_.rend(); ++it)
            QFile::remove(*it);
        for (auto it = folders_.rbegin(); it != folders_.rend(); ++it)
            QDir().rmdir(*it);
    }
    void file(const QString &path) { files_ << path; }
    void keep() { kept_ = true; }

    // Creates the folders of `relative` below `root` one by one, never through a link.
    void folders(const QString &root, const QString &relative, const QString &entryName)
    {
        QString path = root;
        // For "a/b" below /out this visits /out/a, then /out/a/b. Folders already there are
        // accepted but not recorded, so the cleanup leaves them alone.
        for (const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            path += QLatin1Char('/') + part;
            const QFileInfo info(path);
            // The link test comes before isDir(), which follows links and would accept one that
            // leads to a folder outside the root.
            if (info.isSymLink())
                throw badEntry(entryName, QStringLiteral("che passa per un collegamento"));
            if (info.isDir())
                continue;
            // Something that exists here is neither a link nor a folder, such as a file of that
            // name.
            if (info.exists() || !QDir().mkdir(path))
                throw Error(QStringLiteral("Impossibile creare la cartella \"%1\"").arg(QDir::toNativeSeparators(path)),
                            Error::Kind::Io);
            folders_ << path;
        }
    }

private:
    QStringList files_, folders_;
    bool kept_ = false;
};

// An entry that passed the checks. `index` is its place in the archive for read(), `size` the most
// bytes the extraction accepts for it, and `name` the stored spelling for messages.
struct Planned {
    zip_int64_t index;
    EntryPath path;
    QString name;
    qint64 size;
};

// Rounds up to whole MB: 1048576 bytes give 1, one byte more gives 2.
QString megabytes(qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); }

// A size for the user, in KB below one MB and in MB with one decimal above (Italian comma):
// rounded up or down as asked, so that what is needed never looks as if it fitted.
QString size(qint64 bytes, bool up)
{
    const qint64 kb = 1024, mb = kb * kb;
    if (bytes < mb)
        return QStringLiteral("%1 KB").arg(up ? (bytes + kb - 1) / kb : bytes / kb);
    // Works in tenths of a MB to stay in whole numbers: 1572865 bytes, one more than 1,5 MB, give
    // 16 tenths rounded up ("1,6 MB") and 15 rounded down ("1,5 MB").
    const qint64 tenths = up ? (bytes * 10 + mb - 1) / mb : bytes * 10 / mb;
    return QStringLiteral("%1,%2 MB").arg(tenths / 10).arg(tenths % 10);
}

// The entries to extract, every one checked; throws for the first that refuses the archive.
std::vector<Planned> plan(const std::vector<Archive::Stored> &entries, const ExtractLimits &limits)
{
    std::vector<Planned> out;
    // Folders stay out of this set: an archive may name one repeatedly, and Made::folders()
    // accepts a folder that exists.
    QSet<QString> files;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Archive::Stored &e = entries[i];
        const auto path = entryPath(e.name);
        if (!path)
            throw badEntry(e.name, QStringLiteral("con un percorso assoluto o esterno alla cartella di destinazione"));
        if (e.link)
            throw badEntry(e.name, QStringLiteral("che è un collegamento"));
        // A file without a path would fall on the target folder itself. A folder entry with an
        // empty path passes, as it has no part to create.
        if (!path->folder && path->relative.isEmpty())
            throw badEntry(e.name, QStringLiteral("senza nome"));
        if (!path->folder && files.contains(path->relative))
            throw badEntry(e.name, QStringLiteral("ripetuta"));
        if (!path->folder)
            files.insert(path->relative);
        // Beyond a plain size, an entry must not grow more than the ratio allows: a few MB of
        // zeros can inflate to gigabytes. The extraction stops an entry at its declared size,
        // so that what is checked here bounds what is written.
        if (e.size > limits.ratioFrom && double(e.size) > double(limits.maxRatio) * double(e.compressed))
            throw Error(QStringLiteral("L'archivio contiene la voce \"%1\" compressa in modo anomalo (più di %2 volte): "
                                       "nessun file è stato estratto").arg(e.name).arg(limits.maxRatio),
                        Error::Kind::TooLarge);
        out.push_back({zip_int64_t(i), *path, e.name, e.size});
    }
    return out;
}

// The declared sizes together against the limit and the space free below `folder`.
void checkSpace(const QString &zipPath, const QString &folder, qint64 needed, const ExtractLimits &limits)
{
    if (needed > limits.maxTotal)
        throw Error(QStringLiteral("L'archivio \"%1\" si espande a %2 MB, oltre il limite di %3 MB: nessun file è stato estratto")
                        .arg(QDir::toNativeSeparators(zipPath), megabytes(needed), megabytes(limits.maxTotal)),
                    Error::Kind::TooLarge);
    // A negative value means that the free space is unknown; the comparison is then skipped, and a
    // full disk shows when a write fails.
    const qint64 free = limits.freeSpace ? limits.freeSpace(folder) : QStorageInfo(folder).bytesAvailable();
    if (free >= 0 && needed > free)
        throw Error(QStringLiteral("Spazio insufficiente su disco per estrarre l'archivio in \"%1\": servono %2, "
                                   "ne sono liberi %3 (mancano %4). Liberare spazio su quel disco e riprovare")
                        .arg(QDir::toNativeSeparators(folder), size(needed, true), size(free, false),
                             size(needed - free, true)),
                    Error::Kind::NoSpace);
}

// Turns byte counts into rising percentages. It keeps a reference to the callback, which must
// outlive it.
class Progress {
public:
    Progress(const std::function<void(int)> &callback, qint64 total) : report_(callback), total_(total) { report(0); }
    void add(qint64 n)
    {
        done_ += n;
        // The cap at 99 leaves 100 to finish(), after the last file is closed. With a total of 0
        // nothing is divided, and the callback hears 0 and then 100.
        if (total_ > 0)
            report(int(qMin<qint64>(done_ * 100 / total_, 99)));
    }
    void finish() { report(100); }

private:
    void report(int percent)
    {
        if (report_ && percent > last_) {
            last_ = percent;
            report_(percent);
        }
    }
    const std::function<void(int)> &report_;
    qint64 total_;
    qint64 done_ = 0;
    int last_ = -1;
};

} // namespace

std::vector<EntryInfo> listEntries(const QString &zipPath) { return Archive(zipPath, ZIP_CHECKCONS).entries(); }

std::vector<EntryInfo> verifyArchive(const QString &zipPath)
{
    const Archive archive(zipPath, ZIP_CHECKCONS);
    const auto entries = archive.entries();
    const auto damaged = [&zipPath] { return libzipError(ZIP_ER_INCONS, zipPath); };
    for (size_t i = 0; i < entries.size(); ++i) {
        qint64 read = 0;
        archive.read(zip_int64_t(i), entries[i].size, damaged, [&read](const char *, qint64 n) { read += n; });
        // read() throws on bytes beyond the declared size but returns normally on fewer: 8 bytes
        // of a declared 10 are caught here.
        if (read != entries[i].size)
            throw damaged();
    }
    return entries;
}

void extractAll(const QString &zipPath, const QString &folder, const std::function<void(int)> &progress,
                const ExtractLimits &limits)
{
    const Archive archive(zipPath, ZIP_CHECKCONS);
    const auto planned = plan(archive.stored(), limits);
    const QString root = QFileInfo(folder).absoluteFilePath();
    // Declared before `out` in the loop below, so unwinding closes the current file first and then
    // removes what was recorded.
    Made made;
    if (!QFileInfo(root).isDir()) {
        const QString parent = QFileInfo(root).absolutePath();
        if (!QDir().mkpath(parent))
            throw Error(QStringLiteral("Impossibile creare la cartella \"%1\"").arg(QDir::toNativeSeparators(parent)),
                        Error::Kind::Io);
        // Goes through `made` so that a failure removes a target folder created here, while one
        // that was there before stays. It precedes the space check, which asks about an existing
        // folder.
        made.folders(parent, QFileInfo(root).fileName(), QString());
    }
    qint64 total = 0;
    for (const Planned &p : planned)
        total += p.path.folder ? 0 : p.size;
    checkSpace(zipPath, root, total, limits);

    const auto damaged = [&zipPath] { return libzipError(ZIP_ER_INCONS, zipPath); };
    Progress percent(progress, total);
    for (const Planned &p : planned) {
        if (p.path.folder) {
            made.folders(root, p.path.relative, p.name);
            continue;
        }
        // An archive need not list its folders: for "a/b/c.txt" the slash is at 3 and "a/b" is
        // made first. A name without a slash gives -1 and needs none.
        const int slash = p.path.relative.lastIndexOf(QLatin1Char('/'));
        if (slash > 0)
            made.folders(root, p.path.relative.left(slash), p.name);
        const QString file = root + QLatin1Char('/') + p.path.relative;
        Extracted out(file);
        // Recorded only after the file was created. Recording it earlier would let the cleanup
        // delete a file of the user's that made the constructor fail.
        made.file(file);
        archive.read(p.index, p.size, damaged, [&](const char *data, qint64 n) {
            out.write(data, n);
            percent.add(n);
        });
        out.close();
    }
    // From here on the files stay, even if the last progress call throws.
    made.keep();
    percent.finish();
}

} // namespace zipfile
