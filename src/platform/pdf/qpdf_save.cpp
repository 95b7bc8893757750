#include "platform/pdf/qpdf_save.h"

#include "platform/pdf/outline.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <filesystem>

namespace pdf {

void SaveQpdfDocument(QPDF &document, const QString &file)
{
    const QFileInfo info(file);
    QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const QString failure = QStringLiteral("Impossibile salvare il file PDF \"%1\"").arg(info.fileName());
    if (!temporary.open())
        throw Error(failure + QStringLiteral(": ") + temporary.errorString());
    temporary.close();
    try {
        // the writer keeps the name it is given (for its messages) until it is done
        const QByteArray nome = QFile::encodeName(temporary.fileName());
        QPDFWriter writer(document, nome.constData());
        writer.write();
    } catch (const std::exception &e) {
        throw Error(failure + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    if (info.exists())
        QFile::setPermissions(temporary.fileName(), QFile::permissions(file));
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(file).constData(), error);
    if (error)
        throw Error(failure + QStringLiteral(": ") + QString::fromStdString(error.message()));
    temporary.setAutoRemove(false);
}

} // namespace pdf
