/*
 * Streams a libqpdf document into an os::OutputFile and commits it once the writer has finished.
 * libqpdf can still fetch stream data from its source file while writing, so the target must not
 * be overwritten in place when both are the same file. Errors of the library and of the disk both
 * leave as Error.
 */
#include "platform/pdf/qpdf_save.h"

#include "platform/os/output_file.h"
#include "platform/pdf/outline.h"

#include <QDir>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace pdf {

namespace {

// Carries no reason, because the output file reports it on commit. It is no std::exception, which
// keeps it apart from libqpdf's own errors.
struct WriteFailed {};

// The writer's bytes straight into the output file; a refused write stops the writer.
class DevicePipeline final : public Pipeline {
public:
    explicit DevicePipeline(QIODevice &device) : Pipeline("uscita", nullptr), device_(device) {}
    void write(unsigned char const *data, size_t length) override
    {
        // A short write counts as a failure too, since the missing bytes would corrupt the PDF.
        if (device_.write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length))
            throw WriteFailed{};
    }
    // Nothing is buffered here, and the commit belongs to SaveQpdfDocument.
    void finish() override {}

private:
    // Not owned: the output file must outlive the pipeline, hence their order of declaration
    // below.
    QIODevice &device_;
};

} // namespace

void SaveQpdfDocument(QPDF &document, const QString &file)
{
    try {
        os::OutputFile output(file);
        DevicePipeline pipeline(output.device());
        try {
            QPDFWriter writer(document);
            writer.setOutputPipeline(&pipeline);
            writer.write();
        } catch (const WriteFailed &) {
            output.commit();  // throws the reason of the refused write
        } catch (const std::exception &e) {
            throw Error(QStringLiteral("Impossibile salvare il file PDF \"%1\": %2")
                            .arg(QDir::toNativeSeparators(file), QString::fromUtf8(e.what())));
        }
        output.commit();
    } catch (const os::WriteError &e) {
        throw Error(e.message());
    }
}

} // namespace pdf
