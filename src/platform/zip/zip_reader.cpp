#include "platform/zip/zip_reader.h"

#include "platform/zip/entry_names.h"
#include "platform/zip/zip_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <memory>
#include <zip.h>

namespace zipfile {

namespace {

class Archive {
public:
    Archive(const QString &path, int flags) : path_(path)
    {
        if (QFileInfo(path).isDir())
            throw libzipError(ZIP_ER_NOZIP, path);
        int code = 0;
        archive_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | flags, &code);
        if (!archive_)
            throw libzipError(code, path);
    }
    ~Archive() { zip_discard(archive_); }
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    zip_t *get() const { return archive_; }
    Error lastError() const { return libzipError(zip_error_code_zip(zip_get_error(archive_)), path_); }

    std::vector<EntryInfo> entries() const
    {
        std::vector<EntryInfo> out;
        const zip_int64_t count = zip_get_num_entries(archive_, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            if (zip_stat_index(archive_, zip_uint64_t(i), 0, &st) != 0)
                throw lastError();
            out.push_back({QString::fromUtf8(st.name), (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0});
        }
        return out;
    }

    // Reads entry `index` to its end, handing each piece to `sink` (which may be empty).
    void read(zip_int64_t index, const std::function<void(const char *, qint64)> &sink) const
    {
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> file(
            zip_fopen_index(archive_, zip_uint64_t(index), 0), zip_fclose);
        if (!file)
            throw lastError();
        char buffer[64 * 1024];
        zip_int64_t n = 0;
        while ((n = zip_fread(file.get(), buffer, sizeof buffer)) > 0)
            if (sink)
                sink(buffer, n);
        if (n < 0)
            throw libzipError(zip_error_code_zip(zip_file_get_error(file.get())), path_);
    }

private:
    QString path_;
    zip_t *archive_ = nullptr;
};

Error writeError(const QString &path)
{
    return Error(QStringLiteral("Impossibile scrivere il file \"%1\"").arg(QDir::toNativeSeparators(path)), Error::Kind::Io);
}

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
        for (const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            path += QLatin1Char('/') + part;
            const QFileInfo info(path);
            if (info.isSymLink())
                throw badEntry(entryName, QStringLiteral("che passa per un collegamento"));
            if (info.isDir())
                continue;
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

struct Planned {
    zip_int64_t index;
    EntryPath path;
    QString name;
    qint64 size;
};

std::vector<Planned> plan(const std::vector<EntryInfo> &entries)
{
    std::vector<Planned> out;
    QSet<QString> files;
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString &name = entries[i].name;
        const auto path = entryPath(name);
        if (!path)
            throw badEntry(name, QStringLiteral("con un percorso assoluto o esterno alla cartella di destinazione"));
        if (!path->folder && path->relative.isEmpty())
            throw badEntry(name, QStringLiteral("senza nome"));
        if (!path->folder && files.contains(path->relative))
            throw badEntry(name, QStringLiteral("ripetuta"));
        if (!path->folder)
            files.insert(path->relative);
        out.push_back({zip_int64_t(i), *path, name, entries[i].size});
    }
    return out;
}

class Progress {
public:
    Progress(const std::function<void(int)> &callback, qint64 total) : report_(callback), total_(total) { report(0); }
    void add(qint64 n)
    {
        done_ += n;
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
    for (size_t i = 0; i < entries.size(); ++i) {
        qint64 read = 0;
        archive.read(zip_int64_t(i), [&read](const char *, qint64 n) { read += n; });
        if (read != entries[i].size)
            throw libzipError(ZIP_ER_INCONS, zipPath);
    }
    return entries;
}

void extractAll(const QString &zipPath, const QString &folder, const std::function<void(int)> &progress)
{
    const Archive archive(zipPath, ZIP_CHECKCONS);
    const auto planned = plan(archive.entries());
    const QString root = QFileInfo(folder).absoluteFilePath();
    Made made;
    if (!QFileInfo(root).isDir()) {
        const QString parent = QFileInfo(root).absolutePath();
        if (!QDir().mkpath(parent))
            throw Error(QStringLiteral("Impossibile creare la cartella \"%1\"").arg(QDir::toNativeSeparators(parent)),
                        Error::Kind::Io);
        made.folders(parent, QFileInfo(root).fileName(), QString());
    }
    qint64 total = 0;
    for (const Planned &p : planned)
        total += p.path.folder ? 0 : p.size;

    Progress percent(progress, total);
    for (const Planned &p : planned) {
        if (p.path.folder) {
            made.folders(root, p.path.relative, p.name);
            continue;
        }
        const int slash = p.path.relative.lastIndexOf(QLatin1Char('/'));
        if (slash > 0)
            made.folders(root, p.path.relative.left(slash), p.name);
        QFile out(root + QLatin1Char('/') + p.path.relative);
        // NewOnly never replaces a file, nor writes through a link of that name.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw writeError(out.fileName());
        made.file(out.fileName());
        archive.read(p.index, [&](const char *data, qint64 n) {
            if (out.write(data, n) != n)
                throw writeError(out.fileName());
            percent.add(n);
        });
        if (!out.flush())
            throw writeError(out.fileName());
    }
    made.keep();
    percent.finish();
}

} // namespace zipfile
