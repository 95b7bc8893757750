#include "platform/zip/zip_error.h"

#include "platform/os/output_file.h"

#include <QDir>
#include <cerrno>
#include <zip.h>

namespace zipfile {

Error libzipError(int code, const QString &path, int systemError)
{
    const QString file = QDir::toNativeSeparators(path);
    // A full disk may first show when libzip seeks back over what it wrote: a write all the same.
    if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG || systemError == EROFS)
        return Error(os::WriteError(path, os::writeFailureReason(systemError)).message(),
                     systemError == EROFS ? Error::Kind::Io : Error::Kind::NoSpace);
    switch (code) {
    case ZIP_ER_NOENT:
        return Error(QStringLiteral("Il file \"%1\" non esiste").arg(file), Error::Kind::NotFound);
    case ZIP_ER_NOZIP:
        return Error(QStringLiteral("Il file \"%1\" non è un archivio ZIP valido o è incompleto").arg(file), Error::Kind::NotZip);
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_EOF:
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_MULTIDISK:
        return Error(QStringLiteral("L'archivio \"%1\" è danneggiato o incompleto").arg(file), Error::Kind::Damaged);
    case ZIP_ER_CANCELLED:
        return Error(QStringLiteral("Scrittura dell'archivio \"%1\" interrotta").arg(file), Error::Kind::Cancelled);
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_TELL:
        return Error(QStringLiteral("Impossibile leggere il file \"%1\"").arg(file), Error::Kind::Io);
    case ZIP_ER_WRITE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_REMOVE:
        if (systemError != 0)
            return Error(os::WriteError(path, os::writeFailureReason(systemError)).message(), Error::Kind::Io);
        return Error(QStringLiteral("Impossibile scrivere il file \"%1\"").arg(file), Error::Kind::Io);
    default: {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString detail = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return Error(QStringLiteral("Errore nell'archivio \"%1\" (%2)").arg(file, detail));
    }
    }
}

} // namespace zipfile
