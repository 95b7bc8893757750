#pragma once
// Writes a ZIP archive: entries are gathered first and the file is written by commit(),
// through a temporary file beside it (the output helper's), so a failed or stopped write leaves
// no archive behind and an older one as it was.

#include <QByteArray>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

struct zip;
struct zip_source;

namespace os {
class OutputFile;
}

namespace zipfile {

class Writer {
public:
    explicit Writer(const QString &zipPath);  // an existing file is replaced by commit()
    ~Writer();                                // discards what was not committed
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Entry names are stored as given, "/" between folders; they are not checked here.
    void addFile(const QString &entryName, const QString &sourceFile);
    void addData(const QString &entryName, const QByteArray &data);
    int entryCount() const { return entries_; }

    // Called while commit() writes, with the percent written so far (0 to 100);
    // answering false stops the writing, and commit() throws an Error of kind Cancelled.
    void setProgress(std::function<bool(int percent)> progress) { progress_ = std::move(progress); }

    void commit();  // throws Error

    // --- for libzip's callbacks ---
    void progressed(double fraction);
    bool cancelled() const { return cancelled_; }

private:
    void add(const QString &entryName, ::zip_source *source);
    void writeEmptyArchive();

    QString path_;
    std::unique_ptr<os::OutputFile> output_;
    ::zip *archive_ = nullptr;
    std::deque<QByteArray> buffers_;  // data of addData() lives until the write
    std::function<bool(int)> progress_;
    int entries_ = 0;
    int lastPercent_ = -1;
    bool cancelled_ = false;
};

} // namespace zipfile
