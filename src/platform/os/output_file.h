#pragma once
// The one way the suite writes an output file: whole or not at all. The bytes go into a
// temporary file beside the target; every write, the flush and the sync are checked; only then
// the temporary file is renamed over the target. On any failure the target stays as it was, the
// temporary file is removed and the error names the file and the reason in Italian.
//
// The temporary file is "<target name>.<owner>.XXXXXX" (mode 0600), its owner the writing process
// (process_owner.h); a writer killed before its rename leaves it behind, and the next writer in
// that folder removes it, as it removes every temporary file there whose owner ended. An error
// always names the target, also when the file written is the temporary file of another
// OutputFile (a writer handed temporaryPath() that writes through one of its own).
//
// Writers of bytes use device() (or writeWholeFile); libraries that write a file by its path
// (libxlsxwriter, libzip) write temporaryPath(), and commit() checks and renames it.
//
// For tests without a small filesystem of their own, QV_WRITE_FAILURE makes the writes fail as
// a full or read-only disk would: "ENOSPC" (or another errno name) refuses the temporary file,
// "ENOSPC:4096" fails once 4096 bytes are written (a library writing by path fails at the
// commit), "ENOSPC:0:/some/folder" only for targets in that folder or below it.

#include <QIODevice>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace os {

// A file that could not be written: the message is the Italian text the user may see.
class WriteError : public std::runtime_error {
public:
    WriteError(const QString &path, const QString &reason);
    const QString &path() const { return path_; }
    const QString &reason() const { return reason_; }
    // "Impossibile scrivere il file "<path>": <reason>"
    const QString &message() const { return message_; }

private:
    QString path_, reason_, message_;
};

// What an errno means for a file being written, in Italian, with what to do about it.
QString writeFailureReason(int errorNumber);

// The failure QV_WRITE_FAILURE injects into the writes of `target`: its errno and the bytes that
// go before it (-1: the file is refused); none when nothing is injected there. For writers that
// cannot go through OutputFile (an unpacking, which must never replace a file).
struct InjectedWriteFailure {
    int errorNumber = 0;
    qint64 afterBytes = -1;
};
std::optional<InjectedWriteFailure> injectedWriteFailure(const QString &target);
// Writes `length` bytes to `fd` whole, `written` counting what this file took so far, the injected
// failure (if any) once its bytes are reached: 0, or the errno of the first failure.
int writeAllTo(int fd, const char *data, qint64 length, qint64 &written, const std::optional<InjectedWriteFailure> &failure);

// Removes, in `folder`, the temporary files of OutputFile whose owner ended (a killed writer's);
// only regular files of this user. The number removed.
int removeOrphanedOutputs(const QString &folder);

class OutputFile {
public:
    // Creates the temporary file beside `target` (a link is followed to the file it names).
    // Throws WriteError when it cannot (no folder, read-only disk, no rights).
    explicit OutputFile(const QString &target);
    // Removes the temporary file unless committed.
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    const QString &target() const { return target_; }

    // For writers of bytes: open for writing; a failed write returns -1 and fails the commit.
    QIODevice &device();
    // Writes all of `bytes` to device(); throws WriteError on a failure.
    void write(const QByteArray &bytes);
    // The errno of the device's first failed write, 0 while none failed. After one, commit()
    // throws its reason.
    int deviceError() const;

    // For a library that writes the file by path itself. It may replace the file.
    const QString &temporaryPath();

    // Flushes, syncs and renames over the target; throws WriteError, the target untouched.
    void commit();

    // The error to report when the library writing temporaryPath() said it failed: the reason
    // the filesystem gives (full, read-only) or `errorNumber`.
    WriteError libraryFailure(int errorNumber) const;

private:
    class Sink;
    [[noreturn]] void fail(int errorNumber);
    void removeTemporary();

    QString target_;
    QString shown_;  // what errors name: the target, or the target of the file this one replaces
    QString temporary_;
    std::unique_ptr<Sink> sink_;
    bool byPath_ = false;
    bool committed_ = false;
};

// `bytes` as the whole file `target`; throws WriteError.
void writeWholeFile(const QString &target, const QByteArray &bytes);
// The same, returning the failure's message instead (empty when written).
QString writeWholeFileError(const QString &target, const QByteArray &bytes);
// A copy of `source` as the whole file `target`; throws WriteError (also when `source` cannot
// be read).
void copyWholeFile(const QString &source, const QString &target);
// `image` as the whole file `target` in `format` (by default the one its extension names); the
// failure's message, the target as it was, when it could not be encoded or written (empty when
// written).
QString writeWholeImageError(const QString &target, const QImage &image, const char *format = nullptr, int quality = -1);

} // namespace os
