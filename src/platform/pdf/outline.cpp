/*
 * Appends bookmarks to an existing PDF through libqpdf. The constructor reads the file, collects
 * its pages and gives id 1 to the first top-level bookmark if there is one; newOutline then links
 * further items into the document in memory, and nothing reaches the disk until save. Ids are
 * positions in one growing list, so an item must be created before it can serve as a parent.
 * Failures of libqpdf are turned into Error with a message for the user.
 */
#include "platform/pdf/outline.h"

#include "platform/pdf/qpdf_save.h"

#include <QFile>
#include <QFileInfo>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <vector>

namespace pdf {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

QString nativeName(const QString &file) { return QFileInfo(file).fileName(); }

} // namespace

// Keeps libqpdf out of the header. The page helpers and item handles refer to objects of
// `document`, so they live and die with it.
struct OutlineEditor::Data {
    QPDF document;
    std::vector<QPDFPageObjectHelper> pages;
    std::vector<QPDFObjectHandle> items;  // id - 1
    QString file;

    // Finds the root of the bookmark tree, creating it on first need, so a document that gets no
    // top-level item does not gain an empty tree.
    QPDFObjectHandle outlines()
    {
        QPDFObjectHandle root = document.getRoot();
        QPDFObjectHandle o = root.getKey("/Outlines");
        if (!o.isDictionary()) {
            QPDFObjectHandle d = QPDFObjectHandle::newDictionary();
            d.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
            d.replaceKey("/Count", QPDFObjectHandle::newInteger(0));
            o = document.makeIndirectObject(d);
            root.replaceKey("/Outlines", o);
        }
        return o;
    }

    // One more visible item below `parent`: the counts of the open nodes above it grow, up to
    // the first closed one, whose (negative) count grows in size and hides the rest.
    static void countNewItem(QPDFObjectHandle node)
    {
        // A node without /Count is a leaf and counts as 0, so its first child makes it an open
        // node with 1. A closed node at -2 becomes -3 and the walk stops there. The depth limit
        // ends the loop when a damaged file has a /Parent chain that runs in a circle.
        for (int depth = 0; node.isDictionary() && depth < 1000; ++depth) {
            QPDFObjectHandle c = node.getKey("/Count");
            const long long count = c.isInteger() ? c.getIntValue() : 0;
            const bool closed = count < 0;
            node.replaceKey("/Count", QPDFObjectHandle::newInteger(closed ? count - 1 : count + 1));
            if (closed || !node.hasKey("/Parent"))
                return;
            node = node.getKey("/Parent");
        }
    }
};

OutlineEditor::OutlineEditor(const QString &file) : d_(std::make_unique<Data>())
{
    d_->file = file;
    try {
        d_->document.setSuppressWarnings(true);
        d_->document.processFile(QFile::encodeName(file).constData());
        d_->pages = QPDFPageDocumentHelper(d_->document).getAllPages();
        QPDFObjectHandle o = d_->document.getRoot().getKey("/Outlines");
        // Only this first item gets an id; with it new items start at id 2, without it at id 1.
        if (o.isDictionary() && o.getKey("/First").isDictionary())
            d_->items.push_back(o.getKey("/First"));
    } catch (const std::exception &e) {
        throw Error(QStringLiteral("Impossibile leggere il file PDF \"%1\": %2").arg(nativeName(file), QString::fromUtf8(e.what())));
    }
}

// Defined here, where Data is a complete type, as unique_ptr needs for deleting it.
OutlineEditor::~OutlineEditor() = default;

int OutlineEditor::pageCount() const { return int(d_->pages.size()); }

int OutlineEditor::firstOutline() const { return d_->items.empty() ? 0 : 1; }

int OutlineEditor::newOutline(int parent, const QString &title, int page, double position)
{
    if (parent < 0 || parent > int(d_->items.size()))
        throw Error(QStringLiteral("Segnalibro padre inesistente nel file PDF \"%1\"").arg(nativeName(d_->file)));
    // Without this check the clamp below would get an upper bound of 0 under its lower bound of 1,
    // which std::clamp does not allow.
    if (d_->pages.empty())
        throw Error(QStringLiteral("Il file PDF \"%1\" non ha pagine").arg(nativeName(d_->file)));
    try {
        QPDFObjectHandle owner = parent == 0 ? d_->outlines() : d_->items[size_t(parent - 1)];
        QPDFPageObjectHelper target = d_->pages[size_t(std::clamp(page, 1, pageCount()) - 1)];
        const QPDFObjectHandle::Rectangle box = target.getMediaBox().getArrayAsRectangle();
        const double height = box.ury - box.lly;
        const double below = position * kPointsPerMm;
        // PDF heights grow upwards, so the distance is taken from the upper edge: on a page from 0
        // to 842 points, 10 mm is 28.35 points and gives 813.65. A distance outside the page falls
        // back to the edge itself.
        const double top = box.ury - (below > 0 && below <= height ? below : 0);

        // The item must be an indirect object, since its parent, its siblings and later its
        // children all refer to it.
        QPDFObjectHandle item = d_->document.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title.toStdString()));
        item.replaceKey("/Parent", owner);
        // The nulls stand for the left edge and the zoom, which the viewer then leaves as they
        // are.
        item.replaceKey("/Dest", QPDFObjectHandle::newArray({target.getObjectHandle(), QPDFObjectHandle::newName("/XYZ"),
                                                             QPDFObjectHandle::newNull(), QPDFObjectHandle::newReal(top, 2),
                                                             QPDFObjectHandle::newNull()}));
        // Children form a doubly linked list between /First and /Last. The old last child is
        // linked both ways before /Last moves on; an empty parent gets the item as both ends.
        QPDFObjectHandle last = owner.getKey("/Last");
        if (last.isDictionary()) {
            last.replaceKey("/Next", item);
            item.replaceKey("/Prev", last);
        } else {
            owner.replaceKey("/First", item);
        }
        owner.replaceKey("/Last", item);
        Data::countNewItem(owner);
        d_->items.push_back(item);
        return int(d_->items.size());
    } catch (const std::exception &e) {
        throw Error(QStringLiteral("Impossibile aggiungere il segnalibro \"%1\" al file PDF \"%2\": %3")
                        .arg(title, nativeName(d_->file), QString::fromUtf8(e.what())));
    }
}

void OutlineEditor::save(const QString &file)
{
    SaveQpdfDocument(d_->document, file);
}

} // namespace pdf
