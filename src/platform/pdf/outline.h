#pragma once
// The outline (bookmarks) of a PDF file, added after the file was written: the file is read
// with libqpdf, items are appended under the top level or under another item, and the whole
// file is written back.

#include <QString>
#include <memory>
#include <stdexcept>

namespace pdf {

// Every failure of the PDF layer: the message is the Italian text the user may see.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

class OutlineEditor {
public:
    // Reads the file (no password); throws Error when it is no readable PDF file.
    explicit OutlineEditor(const QString &file);
    ~OutlineEditor();
    OutlineEditor(const OutlineEditor &) = delete;
    OutlineEditor &operator=(const OutlineEditor &) = delete;

    int pageCount() const;
    // The id of the file's first top-level item; 0 when it has none.
    int firstOutline() const;
    // Appends an item as the last child of `parent` (0 for the top level) and returns its id.
    // It leads to page `page` (from 1; a page past the last leads to the last, one before the
    // first to the first), its view starting `position` millimetres below the page's top
    // edge; 0 or less, or past the page's height, shows the page from its top edge. An
    // unknown parent throws Error.
    int newOutline(int parent, const QString &title, int page, double position);
    // Writes the document to `file`, also the file it was read from: written beside it first
    // and then put in its place, so that a failure leaves the old file whole. Throws Error.
    void save(const QString &file);

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

} // namespace pdf
