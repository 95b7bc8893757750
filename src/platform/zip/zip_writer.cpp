/*
 * Gathers entries in a libzip archive bound to a temporary file and puts the result in the
 * target's place on commit. Adding an entry registers a source; the data is read and deflated
 * inside zip_close(), so source files and buffers must last until then. During that call libzip
 * calls back into the Writer, where the answer to a progress report sets the flag that the cancel
 * callback reads. Entries must be added before commit(), which gives up the archive handle whether
 * it succeeds or fails.
 */
#include "platform/zip/zip_writer.h"

#include "platform/os/output_file.h"
#include "platform/zip/zip_error.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <zip.h>

namespace zipfile {

namespace {

// Deflate at a low level: documents are written at every save, and the database pages
// compress well already at level 1.
constexpr zip_uint32_t kCompressionLevel = 1;

void progressCallback(zip_t *, double fraction, void *writer)
{
    static_cast<Writer *>(writer)->progressed(fraction);
}

// A nonzero answer makes libzip stop, and zip_close() then fails.
int cancelCallback(zip_t *, void *writer) { return static_cast<Writer *>(writer)->cancelled() ? 1 : 0; }

} // namespace

Writer::Writer(const QString &zipPath) : path_(zipPath)
{
    try {
        output_ = std::make_unique<os::OutputFile>(zipPath);
    } catch (const os::WriteError &e) {
        throw Error(e.message(), Error::Kind::Io);
    }
    int code = 0;
    archive_ = zip_open(QFile::encodeName(output_->temporaryPath()).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // "No such file" would mislead about an archive being created, so it is reported as a failed
    // opening.
    if (!archive_)
        throw libzipError(code == ZIP_ER_NOENT ? ZIP_ER_OPEN : code, path_);
}

Writer::~Writer()
{
    if (archive_)
        zip_discard(archive_);
}

// Takes over `source`: libzip owns it once zip_file_add() succeeds, and after a failure it must be
// freed here. A null source means that its creation failed, with the reason held in the archive.
void Writer::add(const QString &entryName, zip_source_t *source)
{
    if (!source)
        throw libzipError(zip_error_code_zip(zip_get_error(archive_)), path_);
    const zip_int64_t index = zip_file_add(archive_, entryName.toUtf8().constData(), source,
                                           ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        throw libzipError(zip_error_code_zip(zip_get_error(archive_)), path_);
    }
    zip_set_file_compression(archive_, zip_uint64_t(index), ZIP_CM_DEFLATE, kCompressionLevel);
    ++entries_;
}

void Writer::addFile(const QString &entryName, const QString &sourceFile)
{
    if (!QFileInfo(sourceFile).isFile())
        throw Error(QStringLiteral("Il file \"%1\" non esiste").arg(QDir::toNativeSeparators(sourceFile)),
                    Error::Kind::NotFound);
    add(entryName, zip_source_file(archive_, QFile::encodeName(sourceFile).constData(), 0, -1));
}

void Writer::addData(const QString &entryName, const QByteArray &data)
{
    // libzip reads this memory later without copying it, and the final 0 tells it not to free it.
    // A deque keeps earlier elements in place as it grows.
    const QByteArray &kept = buffers_.emplace_back(data);
    add(entryName, zip_source_buffer(archive_, kept.constData(), zip_uint64_t(kept.size()), 0));
}

void Writer::progressed(double fraction)
{
    // A fraction of 0.256 gives 25; a repeated percentage is not reported again.
    const int percent = qBound(0, int(fraction * 100.0), 100);
    if (percent == lastPercent_ || cancelled_)
        return;
    lastPercent_ = percent;
    if (progress_ && !progress_(percent))
        cancelled_ = true;
}

void Writer::writeEmptyArchive()
{
    // libzip writes no file for an archive without entries: the end record alone is a valid one.
    output_.reset();
    try {
        os::writeWholeFile(path_, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    } catch (const os::WriteError &e) {
        throw Error(e.message(), Error::Kind::Io);
    }
}

void Writer::commit()
{
    if (!archive_)
        throw Error(QStringLiteral("L'archivio \"%1\" è già stato scritto").arg(QDir::toNativeSeparators(path_)));
    if (entries_ == 0) {
        zip_discard(archive_);
        archive_ = nullptr;
        writeEmptyArchive();
        return;
    }
    zip_register_progress_callback_with_state(archive_, 0.005, progressCallback, nullptr, this);
    zip_register_cancel_callback_with_state(archive_, cancelCallback, nullptr, this);
    if (zip_close(archive_) != 0) {
        // The error lives inside the archive, so its codes are read before the discard. The system
        // code counts as an errno only when its type says so.
        zip_error_t *error = zip_get_error(archive_);
        const int code = cancelled_ ? ZIP_ER_CANCELLED : zip_error_code_zip(error);
        const int system = zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
        zip_discard(archive_);
        archive_ = nullptr;
        throw libzipError(code, path_, system);
    }
    // A successful zip_close() has freed the handle; null keeps the destructor from discarding it
    // again.
    archive_ = nullptr;
    buffers_.clear();
    try {
        output_->commit();
    } catch (const os::WriteError &e) {
        throw Error(e.message(), e.reason() == os::writeFailureReason(ENOSPC) ? Error::Kind::NoSpace : Error::Kind::Io);
    }
}

} // namespace zipfile
