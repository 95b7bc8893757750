/*
 * Keeps body, header and footer as three Qt documents, with one cursor on the body through which
 * the editing calls work. RTF passes through a Model in both directions: the reader's items are
 * written at the cursor, and saving reads the frames back into a Model. HTML and plain text go to
 * and from the Qt document directly. Replacing the contents drops the root frame's margins and the
 * table index, so the loading methods start from clear, apply the page again and number any new
 * tables.
 */
#include "platform/richtext/document.h"

#include "platform/richtext/rtf.h"
#include "platform/richtext/units.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace richtext {

namespace {

void setupText(QTextDocument &d)
{
    QFont font(CharStyle().font);
    font.setPointSizeF(CharStyle().points);
    d.setDefaultFont(font);
    d.setUndoRedoEnabled(false);
}

} // namespace

// Works in one pass: "a\r\nb\rc" becomes "a\nb\nc", the LF of a CR LF pair being skipped so that
// the pair ends one paragraph and not two.
QString documentText(const QString &text)
{
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            t += QLatin1Char('\n');
            break;
        case QChar::ParagraphSeparator: t += QLatin1Char('\n'); break;
        // U+FDD0 and U+FDD1 mark the start and end of a frame in Qt's document, and the object
        // replacement character stands for an inline object such as a picture.
        case 0xFDD0:
        case 0xFDD1:
        case QChar::ObjectReplacementCharacter:
        case QChar::Null: break;
        default: t += c;
        }
    }
    return t;
}

void insertParagraphs(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    // Splitting always gives at least one line, so empty text just removes the selection. "a\n"
    // gives "a" and an empty line, which becomes an empty last paragraph.
    const QStringList lines = text.split(QLatin1Char('\n'));
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            QTextBlockFormat block = cursor.blockFormat();
            block.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            cursor.insertBlock(block, format);
        }
        if (!lines[i].isEmpty())
            cursor.insertText(lines[i], format);
    }
    cursor.endEditBlock();
}

// cursor_ is built from text_, so text_ must stay declared before it in the class.
Document::Document()
    : text_(std::make_unique<QTextDocument>()),
      header_(std::make_unique<QTextDocument>()),
      footer_(std::make_unique<QTextDocument>()),
      cursor_(text_.get())
{
    setupText(*text_);
    setupText(*header_);
    setupText(*footer_);
    setPage(page_);
}

Document::~Document() = default;

void Document::setPage(const PageSetup &page)
{
    page_ = page;
    // The margins shape the text in a view as on paper.
    QTextFrameFormat f = text_->rootFrame()->frameFormat();
    // The present frame format is changed and set back, so properties other than the margins
    // survive.
    applyPageMargins(f, page);
    text_->rootFrame()->setFrameFormat(f);
}

int Document::textWidth() const
{
    // Never below 1, even when the margins take up the whole page width. A page of 11906 twips
    // with side margins of 1134 leaves 9638.
    return std::max(1, page_.width - page_.left - page_.right);
}

void Document::clear()
{
    text_->clear();
    header_->clear();
    footer_->clear();
    pictures_.clear();
    tables_.clear();
    // A new cursor also drops any selection and typing format left from the old contents.
    cursor_ = QTextCursor(text_.get());
    // Clearing the document resets its root frame, so the margins have to be applied again.
    setPage(page_);
}

int Document::length() const
{
    // Qt counts the end of the last paragraph too; an empty document has a count of 1 and so a
    // length of 0.
    return text_->characterCount() - 1;
}

QString Document::plainText() const
{
    return text_->toPlainText();
}

// --- caret -----------------------------------------------------------------------------------

int Document::selStart() const
{
    return cursor_.selectionStart();
}

void Document::setSelStart(int position)
{
    position = std::clamp(position, 0, length());
    if (position == cursor_.position() && !cursor_.hasSelection())
        return;
    cursor_.setPosition(position);
}

int Document::selLength() const
{
    return cursor_.selectionEnd() - cursor_.selectionStart();
}

void Document::setSelLength(int length)
{
    const int start = cursor_.selectionStart();
    // Any negative length selects to the end. From start 8 in a document of length 12, a length of
    // 10 is cut to end at 12. The caret lands on the selection's end.
    const int end = length < 0 ? this->length() : std::clamp(start + length, start, this->length());
    cursor_.setPosition(start);
    cursor_.setPosition(end, QTextCursor::KeepAnchor);
}

QString Document::selText() const
{
    QString t = cursor_.selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

QTextCharFormat Document::typingFormat() const
{
    if (!cursor_.hasSelection())
        return textFormat(cursor_.charFormat());
    QTextCursor first(text_.get());
    // A cursor reports the format of the character before it, so one past the selection's start
    // gives the format of the first selected character.
    first.setPosition(cursor_.selectionStart() + 1);
    return textFormat(first.charFormat());
}

void Document::setSelText(const QString &text)
{
    // Must be taken before insertParagraphs removes the selection, because the format comes from
    // the selected text.
    const QTextCharFormat format = typingFormat();
    insertParagraphs(cursor_, documentText(text), format);
}

int Document::find(const QString &text, int from)
{
    if (text.isEmpty())
        return -1;
    const int start = from < 0 ? cursor_.position() : std::min(from, length());
    // The raw text has one character for each document position, so an index in it can be used as
    // a position. After a match the caret stands behind it, and a further search from the caret
    // goes on from there; without a match the selection stays.
    const int found = int(text_->toRawText().indexOf(text, start));
    if (found < 0)
        return -1;
    cursor_.setPosition(found);
    cursor_.setPosition(found + int(text.size()), QTextCursor::KeepAnchor);
    return found;
}

QList<int> Document::findAll(const QString &text) const
{
    QList<int> found;
    // An empty text would match at the same place forever in the loop below.
    if (text.isEmpty())
        return found;
    const QString raw = text_->toRawText();
    // Matches do not overlap: "aa" in "aaaa" is found at 0 and 2.
    for (qsizetype i = raw.indexOf(text); i >= 0; i = raw.indexOf(text, i + text.size()))
        found << int(i);
    return found;
}

void Document::replace(int start, int length, const QString &text)
{
    cursor_.setPosition(std::clamp(start, 0, this->length()));
    // The end is computed from the start as given, before clamping: start -2 with length 5
    // replaces positions 0 to 3.
    cursor_.setPosition(std::clamp(start + length, 0, this->length()), QTextCursor::KeepAnchor);
    setSelText(text);
}

bool Document::insertRtf(const QByteArray &rtf, bool atSelection)
{
    // Parsing comes before any change, so unreadable data leaves the document as it was. The page
    // values read are not applied here, unlike in loadRtf.
    RtfRead read = readRtf(rtf);
    if (!read.ok)
        return false;
    if (!atSelection) {
        clear();
        insertItems(read.model, true);
        return true;
    }
    // Saved before the removal and put back on the caret, so the format of the replaced text is
    // not lost with it.
    const QTextCharFormat format = typingFormat();
    cursor_.removeSelectedText();
    cursor_.setCharFormat(format);
    insertItems(read.model, false);
    return true;
}

void Document::insertItems(const Model &model, bool styleFirst)
{
    writeItems(cursor_, model.body, model.pictures, pictures_, styleFirst);
    // Tables that came with the items get their ids only here.
    numberTables();
}

// --- formats -----------------------------------------------------------------------------

CharStyle Document::charStyle() const
{
    return richtext::charStyle(typingFormat(), text_->defaultFont());
}

CharStyle Document::charStyleAt(int position) const
{
    QTextCursor c(text_.get());
    // One further than the position, since a cursor looks at the character before it; at the
    // document's end the clamp makes this the last character.
    c.setPosition(std::clamp(position + 1, 0, length()));
    return richtext::charStyle(textFormat(c.charFormat()), text_->defaultFont());
}

void Document::mergeFormat(const QTextCharFormat &format)
{
    cursor_.mergeCharFormat(format);
    // An empty paragraph shows its end's format: its height follows the size set.
    if (!cursor_.hasSelection() && cursor_.block().length() == 1)
        cursor_.mergeBlockCharFormat(format);
}

void Document::setFontName(const QString &name)
{
    // The format holds one property only, so merging leaves the rest of each character's format
    // alone. The setters for size, bold, italic and underline rely on the same.
    QTextCharFormat f;
    f.setFontFamilies({cleanFontName(name)});
    mergeFormat(f);
}

void Document::setPointSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeFormat(f);
}

void Document::setBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(f);
}

void Document::setItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeFormat(f);
}

void Document::setUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeFormat(f);
}

void Document::setColor(const QColor &color)
{
    if (color.isValid()) {
        QTextCharFormat f;
        f.setForeground(color);
        mergeFormat(f);
        return;
    }
    // Merging cannot remove a property: each format loses its colour.
    if (!cursor_.hasSelection()) {
        QTextCharFormat f = cursor_.charFormat();
        f.clearForeground();
        cursor_.setCharFormat(f);
        return;
    }
    const int start = cursor_.selectionStart();
    const int end = cursor_.selectionEnd();
    // Goes character by character because setCharFormat replaces the whole format: one call over
    // the range would give mixed text a single font and size.
    for (int p = start; p < end; ++p) {
        QTextCursor c(text_.get());
        c.setPosition(p);
        c.setPosition(p + 1, QTextCursor::KeepAnchor);
        QTextCharFormat f = c.charFormat();
        f.clearForeground();
        c.setCharFormat(f);
    }
}

Alignment Document::alignment() const
{
    return paragraphStyle(cursor_.blockFormat()).alignment;
}

Alignment Document::alignmentAt(int position) const
{
    return paragraphStyle(text_->findBlock(std::clamp(position, 0, length())).blockFormat()).alignment;
}

void Document::setAlignment(Alignment alignment)
{
    ParagraphStyle s;
    s.alignment = alignment;
    QTextBlockFormat f;
    // The probe translates the kit's alignment into Qt's. Only its alignment is copied to the
    // merged format, so the other values of the default style do not overwrite the paragraphs'
    // own.
    QTextBlockFormat probe;
    applyParagraphStyle(probe, s);
    f.setAlignment(probe.alignment());
    cursor_.mergeBlockFormat(f);
}

// --- files -------------------------------------------------------------------------------

Model Document::model() const
{
    Model m;
    m.page = page_;
    // Body, header and footer add their pictures to the same list of the model. An empty header or
    // footer is left out.
    m.body = readFrame(*text_->rootFrame(), pictures_, m.pictures, textWidth());
    if (!header_->isEmpty())
        m.header = readFrame(*header_->rootFrame(), pictures_, m.pictures, textWidth());
    if (!footer_->isEmpty())
        m.footer = readFrame(*footer_->rootFrame(), pictures_, m.pictures, textWidth());
    return m;
}

void Document::setModel(const Model &model)
{
    // The order matters: clear applies the old page set-up once more, so the model's page has to
    // follow it.
    clear();
    setPage(model.page);
    insertItems(model, true);
    QTextCursor h(header_.get());
    writeItems(h, model.header, model.pictures, pictures_, true);
    QTextCursor f(footer_.get());
    writeItems(f, model.footer, model.pictures, pictures_, true);
    cursor_.setPosition(0);
}

bool Document::loadRtf(const QByteArray &data, qsizetype offset, qsizetype *end)
{
    RtfRead read = readRtf(data, offset);
    if (!read.ok)
        return false;
    // Values the file does not give are taken from the present page set-up, which is read here
    // before setModel replaces it.
    read.model.page = withGivenValues(page_, read.page);
    setModel(read.model);
    if (end)
        *end = read.end;
    return true;
}

bool Document::appendRtf(const QByteArray &data, qsizetype offset, qsizetype *end)
{
    RtfRead read = readRtf(data, offset);
    if (!read.ok)
        return false;
    if (!read.model.body.empty()) {
        // The page break is set on the first item itself, in the model, so no separate break
        // paragraph is needed.
        Item &first = read.model.body.front();
        if (first.isTable())
            first.table->pageBreakBefore = true;
        else
            first.paragraph.style.pageBreakBefore = true;
        cursor_.movePosition(QTextCursor::End);
        // Opens a new paragraph, so the added items do not run on from the last one.
        cursor_.insertBlock();
        insertItems(read.model, true);
    }
    // Set even when the body was empty, so a caller can pass it as the next offset and step
    // through documents stored one after the other.
    if (end)
        *end = read.end;
    cursor_.setPosition(0);
    return true;
}

QByteArray Document::toRtf() const
{
    return writeRtf(model());
}

void Document::loadHtml(const QString &html)
{
    clear();
    text_->setHtml(html);
    // setHtml replaces the contents along with the root frame's format, so the margins are applied
    // after it.
    setPage(page_);
    cursor_ = QTextCursor(text_.get());
    numberTables();
}

QString Document::toHtml() const
{
    // Qt escapes the texts; the pictures, named by resource, go into the file as data.
    QString html = text_->toHtml();
    static const QRegularExpression image(QStringLiteral("src=\"(qvimg:[0-9]+)\""));
    QString out;
    // Marks where the part already copied ends: each turn adds the text since then, followed by
    // the picture's data in place of its name.
    qsizetype last = 0;
    for (auto it = image.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const Picture p = pictures_.picture(*text_, m.captured(1));
        out += QStringView(html).mid(last, m.capturedStart() - last);
        // A picture without a recorded format is labelled png.
        out += QStringLiteral("src=\"data:image/%1;base64,%2\"")
                   .arg(QString::fromLatin1(p.format.isEmpty() ? QByteArray("png") : p.format),
                        QString::fromLatin1(p.data.toBase64()));
        last = m.capturedEnd();
    }
    // Adds what follows the last picture, or the whole text when there is none.
    out += QStringView(html).mid(last);
    return out;
}

void Document::loadText(const QString &text)
{
    clear();
    insertParagraphs(cursor_, documentText(text), cursor_.charFormat());
    cursor_.setPosition(0);
}

QString Document::toText() const
{
    return text_->toPlainText();
}

} // namespace richtext
