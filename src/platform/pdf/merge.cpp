/*
 * Joins PDF files into one and rebuilds their bookmarks on the new page numbers. Each input is
 * read in turn: its bookmarks are collected with the count of pages before it, then its pages are
 * appended. The bookmarks go in during a second pass, when the saved output is reopened with
 * OutlineEditor, so the first save must come before it.
 */
#include "platform/pdf/merge.h"

#include "platform/pdf/outline.h"
#include "platform/pdf/qpdf_save.h"

#include <QFile>
#include <QFileInfo>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <memory>
#include <vector>

namespace pdf {

namespace {

// A bookmark of one input: its page in the merged file and its place below the page's top.
struct Bookmark {
    QString title;
    // Counted from 1 across the merged file.
    int page = 1;
    // In millimetres, growing downwards.
    double position = 0;
    std::vector<Bookmark> children;
};

void readBookmarks(std::vector<QPDFOutlineObjectHelper> items, std::vector<QPDFPageObjectHelper> &pages, int offset,
                   std::vector<Bookmark> &out, int depth = 0)
{
    // Bounds the recursion on outlines nested very deeply or in a loop.
    if (depth > 50)
        return;
    for (QPDFOutlineObjectHelper &item : items) {
        Bookmark b;
        b.title = QString::fromStdString(item.getTitle());
        // Stands when the target is not found among the pages: the bookmark then leads to the
        // first page of its own input.
        b.page = offset + 1;
        QPDFObjectHandle target = item.getDestPage();
        for (size_t i = 0; i < pages.size(); ++i)
            if (target.isDictionary() && pages[i].getObjectHandle().getObjGen() == target.getObjGen()) {
                b.page = offset + int(i) + 1;
                QPDFObjectHandle dest = item.getDest();
                // A destination may be wrapped in a dictionary, with the array itself under /D.
                if (dest.isDictionary())
                    dest = dest.getKey("/D");
                // The array reads page, /XYZ, left, top, zoom, so index 3 is the top. Other kinds
                // of destination leave the position at 0.
                if (dest.isArray() && dest.getArrayNItems() >= 4 && dest.getArrayItem(1).isName()
                    && dest.getArrayItem(1).getName() == "/XYZ" && dest.getArrayItem(3).isNumber()) {
                    const QPDFObjectHandle::Rectangle box = pages[i].getMediaBox().getArrayAsRectangle();
                    // PDF measures upwards in points, 72 to the inch. With the page's upper edge
                    // at 842 and a top of 770, the distance is 72 points, or 25.4 mm.
                    b.position = (box.ury - dest.getArrayItem(3).getNumericValue()) * 25.4 / 72.0;
                }
                break;
            }
        readBookmarks(item.getKids(), pages, offset, b.children, depth + 1);
        out.push_back(std::move(b));
    }
}

void addBookmarks(OutlineEditor &editor, int parent, const std::vector<Bookmark> &items)
{
    for (const Bookmark &b : items)
        addBookmarks(editor, editor.newOutline(parent, b.title, b.page, b.position), b.children);
}

QString name(const QString &file) { return QFileInfo(file).fileName(); }

} // namespace

void MergeFiles(const QStringList &files, const QString &output, const QString &title)
{
    std::vector<std::unique_ptr<QPDF>> inputs;  // the pages copied refer to them until the write
    std::vector<Bookmark> bookmarks;
    QPDF merged;
    merged.emptyPDF();
    QPDFPageDocumentHelper target(merged);
    int offset = 0;
    for (const QString &file : files) {
        auto input = std::make_unique<QPDF>();
        try {
            input->setSuppressWarnings(true);
            input->processFile(QFile::encodeName(file).constData());
            std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*input).getAllPages();
            QPDFOutlineDocumentHelper outline(*input);
            readBookmarks(outline.getTopLevelOutlines(), pages, offset, bookmarks);
            for (QPDFPageObjectHelper &page : pages)
                target.addPage(page, false);
            // Raised only after readBookmarks has used the old value: after inputs of 3 and 2
            // pages, the third file's first page is 6.
            offset += int(pages.size());
        } catch (const std::exception &e) {
            throw Error(QStringLiteral("Impossibile leggere il file PDF \"%1\": %2").arg(name(file), QString::fromUtf8(e.what())));
        }
        inputs.push_back(std::move(input));
    }
    if (!title.isEmpty()) {
        QPDFObjectHandle info = merged.makeIndirectObject(QPDFObjectHandle::newDictionary());
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title.toStdString()));
        merged.getTrailer().replaceKey("/Info", info);
    }
    // Asks viewers to show the bookmark panel; the outline itself is added further down.
    merged.getRoot().replaceKey("/PageMode", QPDFObjectHandle::newName(bookmarks.empty() ? "/UseNone" : "/UseOutlines"));
    SaveQpdfDocument(merged, output);
    // Only now may the inputs go, since the save still read page data from them.
    inputs.clear();
    if (bookmarks.empty() || offset == 0)
        return;
    OutlineEditor editor(output);
    addBookmarks(editor, 0, bookmarks);
    editor.save(output);
}

} // namespace pdf
