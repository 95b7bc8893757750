/*
 * Draws the pages of one PDF over those of another and saves the result with new document
 * information. Both files are read first; each overlay page is then turned into a form object,
 * copied into the template's document and placed on the page of the same index. The changes stay
 * in memory until the final save.
 */
#include "platform/pdf/template_overlay.h"

#include "platform/pdf/outline.h"
#include "platform/pdf/qpdf_save.h"

#include <QFile>
#include <QFileInfo>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <vector>

namespace pdf {

namespace {

void Read(QPDF &document, const QString &file)
{
    try {
        document.processFile(QFile::encodeName(file).constData());
    } catch (const std::exception &e) {
        throw Error(QStringLiteral("Impossibile leggere il file PDF \"%1\": %2")
                        .arg(QFileInfo(file).fileName(), QString::fromUtf8(e.what())));
    }
}

QPDFObjectHandle Text(const QString &text)
{
    return QPDFObjectHandle::newUnicodeString(text.toStdString());
}

// Places `form` over the whole of `page`: the page's own contents are wrapped in a saved
// graphics state, so that whatever state they leave behind does not reach the overlay.
void PlaceOver(QPDF &document, QPDFPageObjectHelper &page, QPDFObjectHandle form)
{
    // Asks for a copy when the resources are shared or inherited, so that the form added here does
    // not show up in the resources of other pages.
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    if (!resources.getKey("/XObject").isDictionary())
        resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
    int suffix = 1;
    // Picks a name that the page's resources do not use yet, /Qv1 if it is free, so no resource of
    // the template is replaced.
    const std::string name = resources.getUniqueResourceName("/Qv", suffix);
    resources.getKey("/XObject").replaceKey(name, form);
    const QPDFObjectHandle::Rectangle box = page.getTrimBox().getArrayAsRectangle();
    // Only returns the drawing operators and changes nothing on the page. The three flags undo the
    // page's own rotation and scaling and let the form shrink or grow to fit the box.
    const std::string place = page.placeFormXObject(form, name, box, true, true, true);
    page.addPageContents(QPDFObjectHandle::newStream(&document, "q\n"), true);
    // The leading line break keeps Q from running into the last operator of the template's
    // contents.
    page.addPageContents(QPDFObjectHandle::newStream(&document, "\nQ\n" + place + "\n"), false);
}

} // namespace

void OverlayOnTemplate(const QString &templateFile, const QString &overlayFile, const QString &output,
                       const DocumentInfo &info)
{
    QPDF result;
    QPDF overlay;
    Read(result, templateFile);
    Read(overlay, overlayFile);
    try {
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(result).getAllPages();
        std::vector<QPDFPageObjectHelper> drawn = QPDFPageDocumentHelper(overlay).getAllPages();
        // The shorter document sets the end: with 3 template pages and 2 overlay pages the third
        // stays untouched. A form belongs to the document it came from and must be copied before
        // `result` can use it; its data may still be fetched at write time, so `overlay` stays in
        // scope until the save.
        for (size_t i = 0; i < pages.size() && i < drawn.size(); ++i)
            PlaceOver(result, pages[i], result.copyForeignObject(drawn[i].getFormXObjectForPage()));
        QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary();
        dictionary.replaceKey("/Author", Text(info.author));
        dictionary.replaceKey("/Title", Text(info.title));
        dictionary.replaceKey("/Creator", Text(info.creator));
        dictionary.replaceKey("/Producer", Text(info.producer));
        // Replaces the template's information dictionary as a whole, so entries such as its dates
        // or keywords do not carry over.
        result.getTrailer().replaceKey("/Info", result.makeIndirectObject(dictionary));
    } catch (const Error &) {
        throw;
    } catch (const std::exception &e) {
        throw Error(QStringLiteral("Impossibile comporre il file PDF \"%1\" sul modello \"%2\": %3")
                        .arg(QFileInfo(output).fileName(), QFileInfo(templateFile).fileName(), QString::fromUtf8(e.what())));
    }
    // Outside the try block, so that a failed save keeps its own message instead of being reported
    // as a failed composition.
    SaveQpdfDocument(result, output);
}

} // namespace pdf
