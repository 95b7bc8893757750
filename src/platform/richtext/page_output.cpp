// Pages of the kit's document: counted, printed and written as PDF.

#include "platform/richtext/document.h"

#include "platform/os/output_file.h"
#include "platform/richtext/bounded_text.h"
#include "platform/richtext/pdf_info.h"
#include "platform/richtext/units.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextFrame>

#include <algorithm>

namespace richtext {

namespace {

// The distance of the header's top and of the footer's bottom from the page's edge.
constexpr int kHeaderDistance = 720;

// The page's text area, in layout units.
double textAreaWidth(const PageSetup &page) { return twipsToLayout(page.width - page.left - page.right); }
// The height left between the top and bottom margins; paginated() and bandSource() use it as the
// limit for one paragraph.
double textAreaHeight(const PageSetup &page) { return twipsToLayout(page.height - page.top - page.bottom); }

// The document as its pages lay it out, each paragraph kept to what one page shows.
std::unique_ptr<QTextDocument> paginated(const QTextDocument &text, const PageSetup &page)
{
    // Works on a copy, so that cutting and page layout never touch the document being edited. The
    // copy needs no undo history.
    std::unique_ptr<QTextDocument> d(text.clone());
    d->setUndoRedoEnabled(false);
    const std::vector<int> cut = cutLongParagraphs(*d, textAreaWidth(page), textAreaHeight(page));
    d->setPageSize(QSizeF(twipsToLayout(page.width), twipsToLayout(page.height)));
    QTextFrameFormat f = d->rootFrame()->frameFormat();
    applyPageMargins(f, page);
    d->rootFrame()->setFrameFormat(f);
    // Comes last, when page size and margins are in place, and takes the result that
    // cutLongParagraphs() gave earlier.
    markCuts(*d, cut, textAreaHeight(page));
    return d;
}

// A header or footer as every page draws it, each paragraph kept to what one page shows.
std::unique_ptr<QTextDocument> bandSource(const QTextDocument &source, const PageSetup &page)
{
    std::unique_ptr<QTextDocument> d(source.clone());
    d->setUndoRedoEnabled(false);
    const std::vector<int> cut = cutLongParagraphs(*d, textAreaWidth(page), textAreaHeight(page));
    // The band has no margin of its own and is as wide as the text area, because drawBand()
    // already places it at the page's left margin.
    d->setDocumentMargin(0);
    d->setTextWidth(textAreaWidth(page));
    markCuts(*d, cut, textAreaHeight(page));
    return d;
}

// A header or footer with its page-number fields showing `number`.
std::unique_ptr<QTextDocument> band(const QTextDocument &source, int number, double width)
{
    // A new copy for each page leaves the source with its fields still marked for the next number.
    std::unique_ptr<QTextDocument> d(source.clone());
    d->setUndoRedoEnabled(false);
    d->setDocumentMargin(0);
    d->setTextWidth(width);
    struct Piece {
        int position;
        int length;
        QTextCharFormat format;
    };
    std::vector<Piece> fields;
    // The fields are gathered first and replaced afterwards, as editing the text would upset the
    // fragments being walked.
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (fr.charFormat().intProperty(FieldProperty) == int(Field::Page))
                fields.push_back({fr.position(), fr.length(), fr.charFormat()});
        }
    // Goes from last to first: writing "12" over "1" makes the text longer and would shift the
    // positions of the fields behind it.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        QTextCursor c(d.get());
        c.setPosition(it->position);
        c.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        c.insertText(QString::number(number), it->format);
    }
    return d;
}

// For a header y is the upper edge, for a footer the lower one. A footer 30 units high with y at
// 800 starts at 770, so a longer one grows upwards.
void drawBand(QPainter &p, const QTextDocument &source, int number, double x, double y, double width, bool fromBottom)
{
    if (source.isEmpty())
        return;
    const auto d = band(source, number, width);
    const double top = fromBottom ? y - d->size().height() : y;
    p.save();
    p.translate(x, top);
    QAbstractTextDocumentLayout::PaintContext context;
    // Text without a colour of its own takes the palette's. Setting black keeps the application's
    // colour theme off the paper.
    context.palette.setColor(QPalette::Text, Qt::black);
    d->documentLayout()->draw(&p, context);
    p.restore();
}

} // namespace

// Lays the whole text out anew at each call, in the same way as print(), so the two agree on the
// pages. Callers should not ask for it in a tight loop.
int Document::pageCount() const
{
    return paginated(*text_, page_)->pageCount();
}

bool Document::print(QPagedPaintDevice &device) const
{
    // The size as a portrait sheet; the orientation turns it.
    const QSizeF foglio(std::min(page_.width, page_.height) / 20.0, std::max(page_.width, page_.height) / 20.0);
    // Twenty twips make a point. A page of 16837 by 11906 becomes a sheet of 595.3 by 841.85
    // points, set to landscape. The device gets no margins because the laid-out text already
    // contains them.
    const QPageLayout layout(QPageSize(foglio, QPageSize::Point),
                             page_.width > page_.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0));
    // Set before the painter begins, so that the first page has this size too.
    device.setPageLayout(layout);
    const auto body = paginated(*text_, page_);
    pictures_.usePixmaps(*body);
    const std::unique_ptr<QTextDocument> header = bandSource(*header_, page_), footer = bandSource(*footer_, page_);
    pictures_.usePixmaps(*header);
    pictures_.usePixmaps(*footer);
    QPainter p;
    if (!p.begin(&device))
        return false;
    const double width = twipsToLayout(page_.width);
    const double height = twipsToLayout(page_.height);
    // Device dots per layout unit, taken from the width and used for both directions.
    const double scale = device.width() / width;
    const double textWidth = twipsToLayout(page_.width - page_.left - page_.right);
    const int pages = std::max(1, body->pageCount());
    for (int i = 0; i < pages; ++i) {
        // Beginning the painter has already opened the first page.
        if (i > 0)
            device.newPage();
        p.save();
        p.scale(scale, scale);
        p.save();
        // The body is one tall layout with its pages below each other. For i = 2 it moves up by
        // two page heights, and the clip keeps the drawing to that page.
        p.translate(0, -i * height);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * height, width, height);
        context.palette.setColor(QPalette::Text, Qt::black);
        body->documentLayout()->draw(&p, context);
        p.restore();
        // Drawn after the inner restore(), so positions count from the corner of the current page
        // again, while the scale still holds.
        drawBand(p, *header, i + 1, twipsToLayout(page_.left), twipsToLayout(kHeaderDistance), textWidth, false);
        drawBand(p, *footer, i + 1, twipsToLayout(page_.left), height - twipsToLayout(kHeaderDistance), textWidth,
                 true);
        p.restore();
    }
    return p.end();
}

bool Document::savePdf(const QString &file, const PdfInfo &info, QString *error) const
{
    QByteArray pdf;
    {
        // The PDF is made in memory, and the target file is not written before all steps have
        // succeeded. The inner block ends the writer and its buffer before the bytes are changed
        // below.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        if (!print(writer)) {
            if (error)
                *error = QStringLiteral("Impossibile disegnare le pagine del file \"%1\"").arg(QDir::toNativeSeparators(file));
            return false;
        }
    }
    // Without an author this step is skipped, and the title and creator given to the writer stand.
    if (!info.author.isEmpty() && !addPdfInformation(pdf, info.title, info.author, info.creator)) {
        if (error)
            *error = QStringLiteral("Impossibile completare le informazioni del file \"%1\"").arg(QDir::toNativeSeparators(file));
        return false;
    }
    const QString failure = os::writeWholeFileError(file, pdf);
    // On success this sets the caller's text to empty, so an old message does not remain.
    if (error)
        *error = failure;
    return failure.isEmpty();
}

} // namespace richtext
