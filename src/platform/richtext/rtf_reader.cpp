/*
 * Turns the bytes of one RTF document into the kit's model in a single forward pass. The main loop
 * sorts the input into braces, control words and plain characters; a stack of states, copied at an
 * opening brace and dropped at the closing one, gives formats and destinations their scope. Text
 * gathers in one of three flows (body, header, footer), first as characters of one style, then as
 * runs, paragraphs and table cells. A table joins its flow or the cell around it when it is
 * closed, with its rows fitted to one common column grid. Fonts, colours, fields and pictures are
 * held for the whole document, so they must be read before the words that refer to them by number.
 */
#include "platform/richtext/rtf.h"

#include "platform/richtext/code_page.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <set>

namespace richtext {

namespace {

// Past this depth run() gives up with an error, which bounds the memory that the copied states can
// take.
constexpr int kMaxGroupDepth = 5000;
// Highest table level. level() and endRow() clamp to it, so a huge \itap cannot open thousands of
// tables.
constexpr int kMaxTableLevel = 16;
// Marks a value the document has not named. It is -1 because 0 is a real value for paddings, gaps
// and indexes.
constexpr int kUnset = -1;

// Where the text of a group goes. Body text reaches the flow, text in Skip and ColorTable is
// dropped by add(), and the others collect it for their own use.
enum class Dest { Body, Skip, FontTable, ColorTable, Picture, FieldInstruction };
// What ended a paragraph. Cell closes the table cell as well, but does no more than Paragraph when
// the paragraph stands outside any table.
enum class End { Paragraph, Cell };

struct FontEntry {
    QString name;
    int charset = 1;
};

// All that a group inherits from the one around it and loses at its closing brace. A field added
// here is copied at each opening brace, so it should stay small; values that must outlive their
// group belong to Reader or Flow.
struct State {
    Dest dest = Dest::Body;
    int flow = 0;  // 0 body, 1 header, 2 footer
    CharStyle ch;
    int codePage = 1252;
    ParagraphStyle para;
    bool inTable = false;
    int itap = kUnset;
    int uc = 1;
    int field = kUnset;      // the field group this state is in
    bool fieldPage = false;  // in the result of a page-number field
    int picture = kUnset;    // the picture being read
    bool nestProps = false;  // in the row properties of a nested table
    // 0 top, 1 right, 2 bottom, 3 left, the numbering that sideOf() expects.
    int borderSide = kUnset; // the cell side that border words set; 4: a border we do not keep
};

// One cell as the row definition describes it. The words before \cellx fill it, and \cellx gives
// its right edge and ends it. `right` is a position on the same scale as RowDef::left, not a
// width.
struct CellDef {
    int right = 0;
    CellStyle style;
    int vmerge = 0;  // 1 first of merged cells, 2 merged into the one above
    int hmerge = 0;  // likewise, into the one before
    Sides padding{kUnset, kUnset, kUnset, kUnset};
    // True once a border word has named the side, which tells a width of 0 that was asked for from
    // one not set yet.
    bool bordered[4] = {false, false, false, false};
};

// The layout of a row, apart from its contents. `pending` takes the cell words until \cellx moves
// it to `cells`.
struct RowDef {
    int left = 0;
    int gap = kUnset;
    Sides padding{kUnset, kUnset, kUnset, kUnset};
    std::vector<CellDef> cells;
    CellDef pending;
};

// A finished row. Definition k belongs to content k, and merged cells count on both sides; the two
// lists may differ in length, which buildTable() evens out.
struct RowData {
    RowDef def;
    std::vector<std::vector<Item>> cells;
};

// A table still being read. Its contents climb from `cell` to `cells` to `rows`, and the levels
// below may hold an unfinished rest when the table is closed.
struct TableBuilder {
    std::vector<RowData> rows;
    std::vector<std::vector<Item>> cells;  // of the row being read
    std::vector<Item> cell;                // of the cell being read
    bool pageBreak = false;
};

// One stream of paragraphs and tables. `text` holds characters that share textStyle and textField;
// flushText() turns them into a run of `current`, and endParagraph() moves `current` to `items` or
// to the innermost open cell.
struct Flow {
    std::vector<Item> items;
    std::vector<TableBuilder> tables;  // open tables, outermost first
    std::map<int, RowDef> rowDefs;     // by table level
    int defLevel = 1;
    Paragraph current;
    // Set by text and by pictures, so a paragraph with just a picture is also kept at a page break
    // or at the end.
    bool hasContent = false;
    QString text;
    CharStyle textStyle;
    bool textField = false;
    bool pendingBreak = false;
    bool lastMarked = false;
};

// What a picture group says, collected until the group closes. Goal sizes are in twips and the
// scales in percent.
struct PictureData {
    QByteArray format;  // "png", "jpeg", "dib"; empty when not drawable
    QByteArray hex;
    QByteArray binary;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
};

struct FieldData {
    QString instruction;
    bool page() const
    {
        // The character after PAGE is tested so that other instructions with the same beginning,
        // such as PAGEREF, do not count. " PAGE \* MERGEFORMAT" is trimmed and matches through
        // "PAGE ".
        const QString t = instruction.trimmed().toUpper();
        return t == QLatin1String("PAGE") || t.startsWith(QLatin1String("PAGE ")) || t.startsWith(QLatin1String("PAGE\\"));
    }
};

// A device-independent bitmap with the file header that image readers expect.
QByteArray bmpOfDib(const QByteArray &dib)
{
    // The fixed fields read below need at least this many bytes; an empty result makes the image
    // reader fail, and the picture is dropped.
    if (dib.size() < 16)
        return {};
    const auto *d = reinterpret_cast<const uchar *>(dib.constData());
    const quint32 headerSize = qFromLittleEndian<quint32>(d);
    quint32 palette = 0;
    if (headerSize >= 40 && dib.size() >= 36) {
        const quint16 bits = qFromLittleEndian<quint16>(d + 14);
        const quint32 compression = qFromLittleEndian<quint32>(d + 16);
        const quint32 used = qFromLittleEndian<quint32>(d + 32);
        // Without a colour count, up to 8 bits per pixel means a full table of 4-byte entries.
        // With 8 bits that is 256 * 4 = 1024, so the pixels begin at 14 + 40 + 1024 = 1078; with
        // 24 bits there is no table and they begin at 54.
        palette = used ? used * 4 : (bits <= 8 ? (1u << bits) * 4 : 0);
        // Bit-field bitmaps with the 40-byte header keep three 4-byte colour masks between header
        // and pixels. Larger headers hold the masks themselves.
        if (compression == 3 && headerSize == 40)
            palette += 12;
    } else if (headerSize == 12) {
        // The old 12-byte header has its bit count at offset 10, and its colour entries take 3
        // bytes.
        const quint16 bits = qFromLittleEndian<quint16>(d + 10);
        palette = bits <= 8 ? (1u << bits) * 3 : 0;
    }
    // The file header has 14 bytes: the two letters, the file size, four reserved zero bytes and
    // the offset of the pixels.
    QByteArray bmp("BM");
    uchar word[4];
    qToLittleEndian<quint32>(quint32(14 + dib.size()), word);
    bmp.append(reinterpret_cast<char *>(word), 4);
    bmp.append(4, '\0');
    qToLittleEndian<quint32>(14 + headerSize + palette, word);
    bmp.append(reinterpret_cast<char *>(word), 4);
    return bmp + dib;
}

// Reads one document and is then used up, since run() moves the results out of its members. It
// keeps a reference to the data, which must outlive it.
class Reader {
public:
    Reader(const QByteArray &data, qsizetype offset) : data_(data), pos_(offset) {}

    RtfRead run()
    {
        RtfRead result;
        if (!looksLikeRtf(data_, pos_)) {
            result.error = QStringLiteral("not an RTF document");
            return result;
        }
        // The state the outermost group starts from. No font is known yet, so its code page is the
        // 1252 default until \ansicpg or \f changes it.
        State initial;
        plain(initial);
        int depth = 0;
        bool done = false;
        while (pos_ < data_.size() && !done) {
            const char c = data_[pos_];
            if (c == '{') {
                ++pos_;
                if (depth > 0)
                    stack_.push_back(stack_.back());
                else
                    stack_.push_back(initial);
                if (++depth > kMaxGroupDepth) {
                    result.error = QStringLiteral("too many nested groups");
                    return result;
                }
                skipUnits_ = 0;
            } else if (c == '}') {
                ++pos_;
                if (depth == 0)
                    break;
                // Must run while the closing state is still on the stack, because it compares that
                // state with its parent.
                closeGroup();
                skipUnits_ = 0;
                if (--depth == 0)
                    done = true;
            } else if (depth == 0) {
                ++pos_;  // nothing belongs outside the document's group
            } else if (c == '\\') {
                controlWord();
            } else {
                ++pos_;
                plainChar(uchar(c));
            }
        }
        // Text after the last \par is still waiting here, and so are open tables. The formats come
        // from the state saved as the document group closed or, when the data ends early, from the
        // innermost group still open; such cut-off data still counts as read.
        finishFlow(0, stack_.empty() ? last_ : st());
        result.ok = true;
        result.end = pos_;
        result.page = page_;
        result.lastMarked = flows_[0].lastMarked;
        result.model.body = std::move(flows_[0].items);
        result.model.header = std::move(flows_[1].items);
        result.model.footer = std::move(flows_[2].items);
        result.model.pictures = std::move(pictures_);
        return result;
    }

private:
    // Needs an open group. The reference dies when the stack grows or shrinks.
    State &st() { return stack_.back(); }
    Flow &flow() { return flows_[st().flow]; }

    // An empty font name stands for the default font, which the font table may name later.
    void plain(State &s)
    {
        s.ch = CharStyle();
        s.ch.points = 12;
        s.ch.font.clear();
        const auto it = fonts_.find(defaultFont_);
        // Bytes are decoded by the charset of the current font, so the code page must go back
        // together with the font. While the default font is unknown, the document's ANSI code page
        // takes its place.
        s.codePage = it != fonts_.end() ? codePageOfCharset(it->second.charset, ansiCodePage_) : ansiCodePage_;
    }

    // Puts a real name in place of the empty one. It is called as late as possible, when a run or
    // paragraph mark is stored, so that \deff may come before the font table.
    CharStyle resolved(CharStyle style) const
    {
        if (style.font.isEmpty()) {
            const auto it = fonts_.find(defaultFont_);
            style.font = it != fonts_.end() && !it->second.name.isEmpty() ? it->second.name
                                                                           : QStringLiteral("Times New Roman");
        }
        return style;
    }

    // Ends a group and finishes what it alone was collecting. Groups nested in a picture, header
    // or font table inherit its destination and flow, so the tests against the parent let just the
    // outermost of them trigger the finishing step.
    void closeGroup()
    {
        // Popped first, so that finishPicture() finds the surrounding group through st() and puts
        // the picture there.
        State closed = std::move(stack_.back());
        stack_.pop_back();
        if (stack_.empty()) {
            last_ = std::move(closed);
            return;
        }
        State &parent = stack_.back();
        if (closed.dest == Dest::Picture && parent.dest != Dest::Picture && closed.picture != kUnset)
            finishPicture(closed.picture);
        if (closed.flow != parent.flow && closed.dest == Dest::Body)
            finishFlow(closed.flow, closed);
        // Stores a last font entry that had no semicolon.
        if (closed.dest == Dest::FontTable && parent.dest != Dest::FontTable)
            fontEntryEnd();
    }

    // --- control words ---------------------------------------------------------------

    void controlWord()
    {
        ++pos_;  // the backslash
        if (pos_ >= data_.size())
            return;
        const char c = data_[pos_];
        // The cast matters: the <cctype> tests are undefined for negative char values, which bytes
        // above 127 can be.
        if (!std::isalpha(uchar(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < data_.size() && std::isalpha(uchar(data_[pos_])) && pos_ - start < 32)
            ++pos_;
        const QByteArray word = data_.mid(start, pos_ - start);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        // A minus sign counts as part of the parameter just when a digit follows; otherwise it is
        // a hyphen in the text, as in \b-.
        if (pos_ < data_.size() && data_[pos_] == '-' && pos_ + 1 < data_.size() && std::isdigit(uchar(data_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < data_.size() && std::isdigit(uchar(data_[pos_]))) {
            // Ten digits fit easily into long long, so the sum cannot overflow. Further digits are
            // consumed but not counted: 99999999999 becomes 9999999999 and is then clamped to
            // 2147483647.
            if (digits++ < 10)
                param = param * 10 + (data_[pos_] - '0');
            ++pos_;
            hasParam = true;
        }
        // One space after a control word is its delimiter and not text; a second one would be
        // text.
        if (pos_ < data_.size() && data_[pos_] == ' ')
            ++pos_;
        param = std::clamp(negative ? -param : param, -2147483647LL, 2147483647LL);
        // The star applies to the next control word alone, so it is taken back here even when that
        // word is skipped.
        const bool starred = starred_;
        starred_ = false;
        if (skipUnits_ > 0 && word != "bin") {
            --skipUnits_;
            return;
        }
        keyword(word, hasParam, int(param), starred);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}': unit(QChar(QLatin1Char(c))); break;
        case '~': unit(QChar(0x00A0)); break;
        case '_': unit(QChar(0x2011)); break;
        case '-': break;  // optional hyphen
        case '*': starred_ = true; break;
        case '\'': {
            if (pos_ + 2 > data_.size()) {
                pos_ = data_.size();
                return;
            }
            // Two hex digits give one byte in the current code page: \'e9 is 233, which is é in
            // code page 1252. Digits that do not parse are consumed without adding anything.
            bool ok = false;
            const int byte = data_.mid(pos_, 2).toInt(&ok, 16);
            pos_ += 2;
            if (ok)
                byteChar(uchar(byte));
            break;
        }
        // A backslash before a line end means the same as \par.
        case '\r':
        case '\n':
            if (skipUnits_ == 0 && st().dest == Dest::Body)
                endParagraph(End::Paragraph);
            break;
        default: break;
        }
    }

    // Acts on one control word. The order of the tests matters: destinations come first so that
    // known ones are recognised behind a star, then the words of the picture, font and colour
    // destinations, which return early so that \f in the font table, for instance, does not also
    // change the text font.
    void keyword(const QByteArray &w, bool has, int n, bool starred)
    {
        State &s = st();
        // A format word switches on without a number or with any but 0: \b and \b1 are bold, \b0
        // ends it.
        const bool on = !has || n != 0;
        // Destinations
        if (w == "fonttbl") { s.dest = Dest::FontTable; return; }
        if (w == "colortbl") { s.dest = Dest::ColorTable; colorPending_ = false; return; }
        if (w == "pict") { startPicture(); return; }
        // The group keeps its destination, so the \pict inside is read in spite of the star. Its
        // twin \nonshppict is skipped below, which keeps the same picture from appearing twice.
        if (w == "shppict") return;
        // The index passes down to the groups for instruction and result, which find their common
        // field through it.
        if (w == "field") { s.field = int(fields_.size()); fields_.push_back({}); return; }
        if (w == "fldinst") { s.dest = s.field != kUnset ? Dest::FieldInstruction : Dest::Skip; return; }
        // Decided at this moment, so the instruction must stand before the result. In
        // {\field{\*\fldinst PAGE}{\fldrslt 3}} the text 3 becomes a run marked as page number.
        if (w == "fldrslt") { s.fieldPage = s.field != kUnset && fields_[s.field].page(); return; }
        if (w == "nesttableprops") { s.nestProps = true; return; }
        if (w == "header" || w == "headerr") { startFlow(1); return; }
        if (w == "footer" || w == "footerr") { startFlow(2); return; }
        // The object's data is dropped, but its \result group turns back to Body, in the flow
        // noted here.
        if (w == "object") { s.dest = Dest::Skip; objectFlow_ = s.flow; return; }
        if (w == "result") { s.dest = Dest::Body; s.flow = objectFlow_; return; }
        // Skipping changes this group's state alone; reading goes on as before after its closing
        // brace. Braces and \bin inside are still followed, or the end of the group would be found
        // in the wrong place.
        if (w == "nonshppict" || w == "nonesttables" || w == "stylesheet" || w == "info" || w == "headerl"
            || w == "headerf" || w == "footerl" || w == "footerf" || w == "footnote" || w == "annotation"
            || w == "shp" || w == "listtable" || w == "listoverridetable" || w == "revtbl" || w == "rsidtbl"
            || w == "pgdsctbl" || w == "template" || w == "xmlnstbl" || w == "filetbl" || w == "themedata"
            || w == "colorschememapping" || w == "latentstyles" || w == "datastore" || w == "pntxta"
            || w == "pntxtb" || w == "txe" || w == "xe" || w == "tc" || w == "bkmkstart" || w == "bkmkend"
            || w == "atnid" || w == "atnauthor" || w == "comment" || w == "generator" || w == "private") {
            s.dest = Dest::Skip;
            return;
        }
        // Known starred destinations have returned above, so the star matters just for the rest.
        if (starred) {
            s.dest = Dest::Skip;  // an optional destination we do not know
            return;
        }
        if (w == "bin") {
            // The count is limited to the bytes that are left, so pos_ cannot run past the end and
            // a negative count moves nothing.
            const qsizetype count = std::clamp<qsizetype>(n, 0, data_.size() - pos_);
            if (s.dest == Dest::Picture && s.picture != kUnset)
                pictureData_[s.picture].binary += data_.mid(pos_, count);
            pos_ += count;
            return;
        }
        if (s.dest == Dest::Picture) {
            pictureWord(w, n);
            return;
        }
        if (s.dest == Dest::FontTable) {
            // A new number ends the entry before it, so entries may stand in groups of their own
            // or follow each other in one group.
            if (w == "f") { fontEntryEnd(); fontIndex_ = n; fontName_.clear(); fontCharset_ = 1; }
            else if (w == "fcharset") fontCharset_ = n;
            return;
        }
        if (s.dest == Dest::ColorTable) {
            // Any component marks the entry as named, which tells black (\red0\green0\blue0;) from
            // the empty entry that stands for the automatic colour.
            if (w == "red") { colorRgb_[0] = n; colorPending_ = true; }
            else if (w == "green") { colorRgb_[1] = n; colorPending_ = true; }
            else if (w == "blue") { colorRgb_[2] = n; colorPending_ = true; }
            return;
        }
        // Document
        if (w == "ansicpg") { ansiCodePage_ = n; s.codePage = n; return; }
        if (w == "deff") { defaultFont_ = n; return; }
        if (w == "uc") { s.uc = std::clamp(n, 0, 10); return; }
        if (w == "u") {
            unit(QChar(char16_t(n < 0 ? n + 65536 : n)));
            skipUnits_ = s.uc;
            return;
        }
        // Section values overwrite document values in the order they come, so the last one named
        // wins.
        if (w == "paperw" || w == "pgwsxn") { page_.width = n; return; }
        if (w == "paperh" || w == "pghsxn") { page_.height = n; return; }
        if (w == "margl" || w == "marglsxn") { page_.left = n; return; }
        if (w == "margr" || w == "margrsxn") { page_.right = n; return; }
        if (w == "margt" || w == "margtsxn") { page_.top = n; return; }
        if (w == "margb" || w == "margbsxn") { page_.bottom = n; return; }
        // Characters
        if (w == "par") { endParagraph(End::Paragraph); return; }
        if (w == "cell" || w == "nestcell") { endParagraph(End::Cell); return; }
        // \row ends a row of the outermost table; \nestrow ends one at the current level, which is
        // at least 2.
        if (w == "row" || w == "nestrow") { endRow(w == "row" ? 1 : std::max(2, level(s))); return; }
        if (w == "page" || w == "sect") { pageBreak(); return; }
        if (w == "line") { unit(QChar::LineSeparator); return; }
        if (w == "tab") { unit(QLatin1Char('\t')); return; }
        if (w == "emdash") { unit(QChar(0x2014)); return; }
        if (w == "endash") { unit(QChar(0x2013)); return; }
        if (w == "bullet") { unit(QChar(0x2022)); return; }
        if (w == "lquote") { unit(QChar(0x2018)); return; }
        if (w == "rquote") { unit(QChar(0x2019)); return; }
        if (w == "ldblquote") { unit(QChar(0x201C)); return; }
        if (w == "rdblquote") { unit(QChar(0x201D)); return; }
        if (w == "emspace" || w == "enspace" || w == "qmspace") { unit(QLatin1Char(' ')); return; }
        // Character formats
        if (w == "plain") { plain(s); return; }
        // An unknown number leaves the font as it is. The code page changes with the font, since
        // the bytes that follow are written in its charset.
        if (w == "f") {
            const auto it = fonts_.find(n);
            if (it != fonts_.end()) {
                if (!it->second.name.isEmpty())
                    s.ch.font = it->second.name;
                s.codePage = codePageOfCharset(it->second.charset, ansiCodePage_);
            }
            return;
        }
        // Sizes are in half points: \fs23 is 11.5 points.
        if (w == "fs") { if (n > 0) s.ch.points = n / 2.0; return; }
        if (w == "b") { s.ch.bold = on; return; }
        if (w == "i") { s.ch.italic = on; return; }
        if (w == "ul" || w == "uld" || w == "uldb" || w == "uldash" || w == "ulw" || w == "ulth" || w == "ulwave") {
            s.ch.underline = on;
            return;
        }
        if (w == "ulnone") { s.ch.underline = false; return; }
        if (w == "strike" || w == "striked") { s.ch.strike = on; return; }
        if (w == "super") { s.ch.vertical = 1; return; }
        if (w == "sub") { s.ch.vertical = -1; return; }
        if (w == "nosupersub") { s.ch.vertical = 0; return; }
        if (w == "cf") { s.ch.color = color(n); return; }
        // Index 0 means no background here, whereas \cf looks up entry 0 like any other.
        if (w == "cb" || w == "highlight" || w == "chcbpat") { s.ch.background = n > 0 ? color(n) : QColor(); return; }
        // Paragraph formats
        if (w == "pard") { s.para = ParagraphStyle(); s.inTable = false; s.itap = kUnset; return; }
        if (w == "ql") { s.para.alignment = Alignment::Left; return; }
        if (w == "qr") { s.para.alignment = Alignment::Right; return; }
        if (w == "qc") { s.para.alignment = Alignment::Center; return; }
        if (w == "qj" || w == "qd") { s.para.alignment = Alignment::Justify; return; }
        if (w == "li" || w == "lin") { s.para.leftIndent = n; return; }
        if (w == "ri" || w == "rin") { s.para.rightIndent = n; return; }
        if (w == "fi") { s.para.firstIndent = n; return; }
        if (w == "sb") { s.para.spaceBefore = n; return; }
        if (w == "sa") { s.para.spaceAfter = n; return; }
        if (w == "pagebb") { s.para.pageBreakBefore = on; return; }
        if (w == "intbl") { s.inTable = true; return; }
        if (w == "itap") { s.itap = std::clamp(n, 0, kMaxTableLevel); return; }
        tableWord(w, has, n);
    }

    // Row and cell definitions.
    void tableWord(const QByteArray &w, bool has, int n)
    {
        State &s = st();
        Flow &f = flow();
        if (w == "trowd") {
            // Row properties of a nested table stand in their own group, behind its cells, and go
            // to a separate level so that the definition of the outer row survives.
            f.defLevel = s.nestProps ? std::clamp(level(s), 2, kMaxTableLevel) : 1;
            f.rowDefs[f.defLevel] = RowDef();
            return;
        }
        RowDef &row = f.rowDefs[f.defLevel];
        CellDef &cell = row.pending;
        if (w == "trleft") { row.left = n; return; }
        if (w == "trgaph") { row.gap = n; return; }
        if (w == "trpaddl") { row.padding.left = n; return; }
        if (w == "trpaddr") { row.padding.right = n; return; }
        if (w == "trpaddt") { row.padding.top = n; return; }
        if (w == "trpaddb") { row.padding.bottom = n; return; }
        if (w == "cellx") {
            cell.right = n;
            row.cells.push_back(cell);
            // Starting afresh keeps merges, borders and shading from leaking into the next cell.
            row.pending = CellDef();
            return;
        }
        // Word swaps these two: \clpadl is the top padding and \clpadt the left one.
        if (w == "clpadl") { cell.padding.top = n; return; }
        if (w == "clpadt") { cell.padding.left = n; return; }
        if (w == "clpadb") { cell.padding.bottom = n; return; }
        if (w == "clpadr") { cell.padding.right = n; return; }
        if (w == "clcbpat") { cell.style.background = n > 0 ? color(n) : QColor(); return; }
        if (w == "clshdng") {
            if (n > 0 && !cell.style.background.isValid()) {
                // Shading is in hundredths of a percent: 2500 gives 255 - 63 = 192, a light grey.
                // A background colour that is already set takes precedence.
                const int grey = 255 - std::clamp(n, 0, 10000) * 255 / 10000;
                cell.style.background = QColor(grey, grey, grey);
            }
            return;
        }
        if (w == "clvertalc") { cell.style.vertical = VerticalAlignment::Center; return; }
        if (w == "clvertalb") { cell.style.vertical = VerticalAlignment::Bottom; return; }
        if (w == "clvertalt") { cell.style.vertical = VerticalAlignment::Top; return; }
        if (w == "clvmgf") { cell.vmerge = 1; return; }
        if (w == "clvmrg") { cell.vmerge = 2; return; }
        if (w == "clmgf") { cell.hmerge = 1; return; }
        if (w == "clmrg") { cell.hmerge = 2; return; }
        if (w == "clbrdrt") { s.borderSide = 0; return; }
        if (w == "clbrdrr") { s.borderSide = 1; return; }
        if (w == "clbrdrb") { s.borderSide = 2; return; }
        if (w == "clbrdrl") { s.borderSide = 3; return; }
        // Words such as \brdrw do not say which border they mean. Side 4 keeps those of paragraph
        // and row borders from changing the cell side named last.
        if (w == "brdrt" || w == "brdrb" || w == "brdrl" || w == "brdrr" || w == "box" || w == "trbrdrt"
            || w == "trbrdrb" || w == "trbrdrl" || w == "trbrdrr" || w == "trbrdrh" || w == "trbrdrv") {
            s.borderSide = 4;
            return;
        }
        if (s.borderSide >= 0 && s.borderSide < 4 && w.startsWith("brdr")) {
            int &width = sideOf(cell.style.border, s.borderSide);
            if (w == "brdrnone" || w == "brdrnil") {
                width = 0;
                cell.bordered[s.borderSide] = false;
            } else if (w == "brdrw") {
                width = std::max(0, n);
                cell.bordered[s.borderSide] = true;
            } else if (w != "brdrcf" && w != "brdrsp") {
                // \brdrs\brdrw15 sets 10 and then 15. In the reverse order the side is already
                // marked, so 15 stays, and so does a width of 0 given by \brdrw0.
                if (!cell.bordered[s.borderSide] && width == 0)
                    width = 10;  // a border named without a width
                cell.bordered[s.borderSide] = true;
            }
        }
        (void)has;
    }

    static int &sideOf(Sides &s, int i)
    {
        switch (i) {
        case 0: return s.top;
        case 1: return s.right;
        case 2: return s.bottom;
        default: return s.left;
        }
    }

    // An index outside the table gives an invalid QColor, the same value as the automatic entry.
    QColor color(int index) const
    {
        return index >= 0 && index < int(colors_.size()) ? colors_[index] : QColor();
    }

    // --- text ---------------------------------------------------------------------------

    void plainChar(uchar c)
    {
        // Line breaks in the data are just layout. They are dropped before the replacement count,
        // so they do not use it up.
        if (c == '\r' || c == '\n')
            return;
        if (skipUnits_ > 0) {
            --skipUnits_;
            return;
        }
        const State &s = st();
        // Other characters between the hex digits, such as spaces, are ignored.
        if (s.dest == Dest::Picture) {
            if (s.picture != kUnset && std::isxdigit(c))
                pictureData_[s.picture].hex += char(c);
            return;
        }
        if (c == '\t') {
            unit(QLatin1Char('\t'));
            return;
        }
        if (c < 0x20)
            return;
        if (c == ';' && s.dest == Dest::FontTable) {
            fontEntryEnd();
            return;
        }
        if (c == ';' && s.dest == Dest::ColorTable) {
            // An entry is stored even when no component was named, because \cf and the other
            // colour words count positions. For ";\red255\green0\blue0;" entry 0 is automatic and
            // entry 1 is red.
            colors_.push_back(colorPending_ ? QColor(colorRgb_[0] & 255, colorRgb_[1] & 255, colorRgb_[2] & 255) : QColor());
            colorPending_ = false;
            colorRgb_[0] = colorRgb_[1] = colorRgb_[2] = 0;
            return;
        }
        add(fromCodePage(s.codePage, c));
    }

    // Takes a byte written as \'xx. Unlike plainChar() it gives no character a special meaning, so
    // \'3b in a font name is a semicolon and does not end the entry.
    void byteChar(uchar b)
    {
        if (skipUnits_ > 0) {
            --skipUnits_;
            return;
        }
        if (st().dest == Dest::Picture)
            return;
        add(fromCodePage(st().codePage, b));
    }

    // A character given as a control word or symbol.
    void unit(QChar c)
    {
        if (skipUnits_ > 0) {
            --skipUnits_;
            return;
        }
        add(c);
    }

    // The one way for characters into the document. A change of style or field state flushes the
    // text so far, so a run has one style throughout: "ab{\b cd}" gives the runs "ab" and "cd".
    void add(QChar c)
    {
        State &s = st();
        switch (s.dest) {
        case Dest::FontTable: fontName_ += c; return;
        // The index is valid because FieldInstruction is set just where a field is open.
        case Dest::FieldInstruction: fields_[s.field].instruction += c; return;
        case Dest::Body: break;
        default: return;
        }
        Flow &f = flow();
        const bool field = s.fieldPage;
        if (!f.text.isEmpty() && (f.textStyle != s.ch || f.textField != field))
            flushText(f);
        if (f.text.isEmpty()) {
            f.textStyle = s.ch;
            f.textField = field;
        }
        f.text += c;
        f.hasContent = true;
    }

    // Moves the waiting characters into a run. It must be called before anything else is added to
    // the paragraph, or the order would change; with no characters waiting it does nothing.
    void flushText(Flow &f)
    {
        if (f.text.isEmpty())
            return;
        Run run;
        run.text = f.text;
        run.style = resolved(f.textStyle);
        run.field = f.textField ? Field::Page : Field::None;
        f.current.runs.push_back(std::move(run));
        f.text.clear();
    }

    // Called at the semicolon, at the next \f and at the end of the table. Clearing the index
    // makes the second call for an entry harmless, so the stored name is not overwritten by an
    // empty one.
    void fontEntryEnd()
    {
        if (fontIndex_ != kUnset) {
            FontEntry &e = fonts_[fontIndex_];
            e.name = cleanFontName(fontName_);
            e.charset = fontCharset_;
        }
        fontIndex_ = kUnset;
        fontName_.clear();
    }

    // --- paragraphs and tables ------------------------------------------------------------

    static int level(const State &s)
    {
        if (s.inTable)
            return std::clamp(s.itap == kUnset ? 1 : s.itap, 1, kMaxTableLevel);
        return s.itap == kUnset ? 0 : std::clamp(s.itap, 0, kMaxTableLevel);
    }

    void startFlow(int index)
    {
        State &s = st();
        s.dest = Dest::Body;
        s.flow = index;
        // A repeated header or footer replaces the one before it. closeGroup() finishes the new
        // flow when its group ends.
        flows_[index] = Flow();
    }

    void pageBreak()
    {
        Flow &f = flow();
        // A paragraph without content is not ended, so a break right after \par adds no empty
        // paragraph.
        if (f.hasContent)
            endParagraph(End::Paragraph);
        // Set after the paragraph has ended, because endParagraph() would otherwise give the break
        // to that paragraph and clear the flag.
        flow().pendingBreak = true;
    }

    // Completes the current paragraph with the formats in force at its end, as RTF defines them,
    // and puts it at its table level.
    void endParagraph(End end)
    {
        State &s = st();
        // A \par in a skipped or collecting destination must not end the paragraph of the text
        // around it.
        if (s.dest != Dest::Body)
            return;
        Flow &f = flow();
        flushText(f);
        Paragraph p = std::move(f.current);
        f.current = Paragraph();
        f.hasContent = false;
        f.lastMarked = true;
        p.style = s.para;
        p.mark = resolved(s.ch);
        const bool breakBefore = p.style.pageBreakBefore || f.pendingBreak;
        f.pendingBreak = false;
        // Cleared for now, as a paragraph in a cell cannot break the page; it is put back below
        // for level 0, or goes to the whole table if this is its first content.
        p.style.pageBreakBefore = false;
        const int lvl = level(s);
        // Brings the open tables to the paragraph's level before it is stored. A deeper table that
        // closes here lands in front of the paragraph, in reading order.
        depth(f, lvl);
        Item item;
        item.paragraph = std::move(p);
        if (lvl == 0) {
            item.paragraph.style.pageBreakBefore = breakBefore;
            f.items.push_back(std::move(item));
            return;
        }
        TableBuilder &t = f.tables[lvl - 1];
        if (breakBefore && t.rows.empty() && t.cells.empty() && t.cell.empty())
            t.pageBreak = true;
        t.cell.push_back(std::move(item));
        if (end == End::Cell) {
            t.cells.push_back(std::move(t.cell));
            // A moved-from vector has no specified contents, so it is emptied before it is used
            // again.
            t.cell.clear();
        }
    }

    // Ends a row at level `lvl`. The definition is looked up now rather than when the row begins,
    // so \trowd may stand before or behind the cells.
    void endRow(int lvl)
    {
        Flow &f = flow();
        lvl = std::clamp(lvl, 1, kMaxTableLevel);
        if (int(f.tables.size()) < lvl)
            return;  // a row end with no cells
        // Nested tables still open belong to this row's last cell and must reach it before it is
        // closed.
        closeTables(f, lvl);
        TableBuilder &t = f.tables[lvl - 1];
        // Content without a closing \cell still becomes a cell.
        if (!t.cell.empty()) {
            t.cells.push_back(std::move(t.cell));
            t.cell.clear();
        }
        RowData row;
        // A copy, so that the next row can use the same definition when it has no \trowd of its
        // own.
        row.def = f.rowDefs[lvl];
        row.cells = std::move(t.cells);
        t.cells.clear();
        t.rows.push_back(std::move(row));
    }

    // Makes exactly `lvl` tables open, after which tables[lvl - 1] is valid for lvl > 0.
    void depth(Flow &f, int lvl)
    {
        closeTables(f, lvl);
        while (int(f.tables.size()) < lvl)
            f.tables.emplace_back();
    }

    // Closes the tables deeper than `lvl`, innermost first, so that a nested table is in its outer
    // cell before the outer table is built.
    void closeTables(Flow &f, int lvl)
    {
        while (int(f.tables.size()) > lvl) {
            TableBuilder t = std::move(f.tables.back());
            // Taken before the pop, when the count is still the level of this table and so the key
            // of its row definition.
            const int closing = int(f.tables.size());
            f.tables.pop_back();
            if (!t.cell.empty())
                t.cells.push_back(std::move(t.cell));
            // A row without its end word is kept, with the last definition of that level.
            if (!t.cells.empty()) {
                RowData row;
                row.def = f.rowDefs[closing];
                row.cells = std::move(t.cells);
                t.rows.push_back(std::move(row));
            }
            if (t.rows.empty())
                continue;
            Item item;
            item.table = buildTable(t);
            if (f.tables.empty())
                f.items.push_back(std::move(item));
            else
                f.tables.back().cell.push_back(std::move(item));
        }
    }

    // Builds the table and moves the cell contents out of `b`. All edges of all rows form one
    // grid, and cells span its columns: rows with edges 0, 2000, 4000 and 0, 3000, 4000 give the
    // widths 2000, 1000, 1000, where the second cell of the first row and the first cell of the
    // second row span two columns.
    static std::shared_ptr<Table> buildTable(TableBuilder &b)
    {
        // Cells past the defined ones get an inch each.
        for (RowData &row : b.rows) {
            // The added cells continue from the last known edge: with no definitions and left 0,
            // two cells end at 1440 and 2880.
            int right = row.def.cells.empty() ? row.def.left : row.def.cells.back().right;
            while (row.def.cells.size() < row.cells.size()) {
                CellDef def;
                right += 1440;
                def.right = right;
                row.def.cells.push_back(def);
            }
        }
        std::set<int> edges;
        for (const RowData &row : b.rows) {
            int left = row.def.left;
            edges.insert(left);
            for (const CellDef &c : row.def.cells) {
                // An edge that does not lie beyond the previous one is moved 1 past it, so that
                // each cell covers at least one column. The second pass must apply the same rule,
                // or its edges would not be found in the grid.
                const int right = std::max(c.right, left + 1);
                edges.insert(right);
                left = right;
            }
        }
        const std::vector<int> grid(edges.begin(), edges.end());
        auto table = std::make_shared<Table>();
        table->pageBreakBefore = b.pageBreak;
        for (size_t i = 1; i < grid.size(); ++i)
            table->widths.push_back(grid[i] - grid[i - 1]);
        const int columns = table->columns();
        auto column = [&](int x) { return int(std::lower_bound(grid.begin(), grid.end(), x) - grid.begin()); };
        // Which cell covers each grid position: (row, index in that row).
        std::vector<std::vector<std::pair<int, int>>> owner(b.rows.size(),
                                                            std::vector<std::pair<int, int>>(columns, {-1, -1}));
        for (size_t r = 0; r < b.rows.size(); ++r) {
            RowData &data = b.rows[r];
            Row row;
            int left = data.def.left;
            for (size_t k = 0; k < data.def.cells.size(); ++k) {
                const CellDef &def = data.def.cells[k];
                const int right = std::max(def.right, left + 1);
                const int c0 = std::min(column(left), columns - 1);
                const int span = std::max(1, column(right) - c0);
                left = right;
                if (c0 < 0)
                    continue;
                // A cell merged upwards needs a covered position above it; without one it becomes
                // an ordinary cell. A merged cell adds no Cell, and its own content is dropped.
                if (def.vmerge == 2 && r > 0 && owner[r - 1][c0].first >= 0) {
                    const auto [orow, oindex] = owner[r - 1][c0];
                    Cell &origin = table->rows[orow].cells[oindex];
                    // Lets the span grow once per row, even if several merged cells lie under one
                    // wide cell. For an origin in row 0 with span 1, the first such cell in row 1
                    // raises it to 2, and the next finds 0 + 2 != 1.
                    if (orow + origin.rowSpan == int(r))
                        origin.rowSpan += 1;
                    for (int c = c0; c < std::min(columns, c0 + span); ++c)
                        owner[r][c] = owner[r - 1][c0];
                    continue;
                }
                if (def.hmerge == 2 && !row.cells.empty()) {
                    // Stretches the cell before it to this cell's right edge. As the first cell of
                    // a row it has nothing to join and stays a cell of its own.
                    row.cells.back().columnSpan = c0 + span - row.cells.back().column;
                    for (int c = c0; c < std::min(columns, c0 + span); ++c)
                        owner[r][c] = {int(r), int(row.cells.size()) - 1};
                    continue;
                }
                Cell cell;
                cell.column = c0;
                cell.columnSpan = span;
                cell.style = def.style;
                // Padding: the cell's own, else the row's, else the gap between cells.
                const Sides &rp = data.def.padding;
                const int gap = data.def.gap;
                // The first value that is set wins. An own padding of 0 counts as set, because the
                // mark for unset is -1.
                auto pick = [&](int own, int row, int fallback) { return own != kUnset ? own : row != kUnset ? row : fallback; };
                cell.style.padding.top = pick(def.padding.top, rp.top, kDefaultPadding.top);
                cell.style.padding.bottom = pick(def.padding.bottom, rp.bottom, kDefaultPadding.bottom);
                cell.style.padding.left = pick(def.padding.left, rp.left, gap != kUnset ? gap : kDefaultPadding.left);
                cell.style.padding.right = pick(def.padding.right, rp.right, gap != kUnset ? gap : kDefaultPadding.right);
                // k counts definitions, merged ones included, so contents stay with their cells.
                // Definitions beyond the contents give empty cells.
                if (k < data.cells.size())
                    cell.content = std::move(data.cells[k]);
                // The index is the size before the push below, so this loop has to come first.
                for (int c = c0; c < std::min(columns, c0 + span); ++c)
                    owner[r][c] = {int(r), int(row.cells.size())};
                row.cells.push_back(std::move(cell));
            }
            table->rows.push_back(std::move(row));
        }
        return table;
    }

    // The last paragraph, when it has no paragraph end, takes the formats of `s`.
    void finishFlow(int index, const State &s)
    {
        Flow &f = flows_[index];
        if (f.hasContent || !f.text.isEmpty()) {
            flushText(f);
            Paragraph p = std::move(f.current);
            f.current = Paragraph();
            f.hasContent = false;
            p.style = s.para;
            // With no paragraph end to carry a style, the mark takes that of the last run.
            p.mark = p.runs.empty() ? resolved(s.ch) : p.runs.back().style;
            const int lvl = level(s);
            depth(f, lvl);
            Item item;
            item.paragraph = std::move(p);
            if (lvl == 0)
                f.items.push_back(std::move(item));
            else
                f.tables[lvl - 1].cell.push_back(std::move(item));
            f.lastMarked = false;
        }
        // Needed even when no text is left: a table reaches the items just when it is closed, so
        // one at the very end would be lost.
        closeTables(f, 0);
    }

    // --- pictures ---------------------------------------------------------------------------

    void startPicture()
    {
        State &s = st();
        s.dest = Dest::Picture;
        // The index is kept in the state, where groups inside the picture inherit it.
        s.picture = int(pictureData_.size());
        pictureData_.emplace_back();
    }

    // Format words choose how the data is decoded. Metafile formats clear it, which makes
    // finishPicture() drop the picture.
    void pictureWord(const QByteArray &w, int n)
    {
        PictureData &p = pictureData_[st().picture];
        if (w == "pngblip") p.format = "png";
        else if (w == "jpegblip") p.format = "jpeg";
        else if (w == "dibitmap") p.format = "dib";
        else if (w == "wmetafile" || w == "emfblip" || w == "macpict" || w == "wbitmap" || w == "pmmetafile") p.format.clear();
        else if (w == "picw") p.picw = n;
        else if (w == "pich") p.pich = n;
        else if (w == "picwgoal") p.goalw = n;
        else if (w == "pichgoal") p.goalh = n;
        else if (w == "picscalex") p.scalex = n;
        else if (w == "picscaley") p.scaley = n;
    }

    // Decodes a picture once its group has closed and adds it to the surrounding paragraph as a
    // run that refers to it by name.
    void finishPicture(int index)
    {
        PictureData &p = pictureData_[index];
        if (p.format.isEmpty())
            return;
        // Raw \bin data takes precedence over hex digits.
        QByteArray bytes = p.binary.isEmpty() ? QByteArray::fromHex(p.hex) : p.binary;
        Picture picture;
        QImage image;
        if (p.format == "dib") {
            // Bitmaps are stored as PNG, so the model does not have to hold headerless bitmap
            // data. PNG and JPEG are decoded as a test and for their size, but keep their original
            // bytes.
            image = QImage::fromData(bmpOfDib(bytes), "BMP");
            if (image.isNull())
                return;
            QBuffer buffer(&picture.data);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            picture.format = "png";
        } else {
            image = QImage::fromData(bytes, p.format.constData());
            if (image.isNull())
                return;
            picture.data = std::move(bytes);
            picture.format = p.format;
        }
        Run run;
        run.picture = QStringLiteral("rtf%1").arg(index + 1);
        const int scalex = p.scalex > 0 ? p.scalex : 100;
        const int scaley = p.scaley > 0 ? p.scaley : 100;
        // The goal size is already in twips. Otherwise pixels count as 15 twips each, 96 to the
        // inch: a PNG 200 pixels wide at a scale of 50 becomes 200 * 15 * 50 / 100 = 1500.
        const int naturalw = p.goalw > 0 ? p.goalw : (p.picw > 0 && p.format != "jpeg" && p.format != "png" ? p.picw : image.width()) * 15;
        const int naturalh = p.goalh > 0 ? p.goalh : (p.pich > 0 && p.format != "jpeg" && p.format != "png" ? p.pich : image.height()) * 15;
        run.width = naturalw * scalex / 100;
        run.height = naturalh * scaley / 100;
        pictures_[run.picture] = std::move(picture);
        // The picture stands in the paragraph of the group around it.
        State &s = st();
        if (s.dest != Dest::Body)
            return;
        Flow &f = flow();
        // Text before the picture has to become a run first, or it would end up behind it.
        flushText(f);
        run.style = resolved(s.ch);
        f.current.runs.push_back(std::move(run));
        f.hasContent = true;
    }

    const QByteArray &data_;
    qsizetype pos_;
    std::vector<State> stack_;
    State last_;  // the document group's state as it closed
    // Indexed by State::flow: body, header, footer.
    Flow flows_[3];
    std::map<int, FontEntry> fonts_;
    int defaultFont_ = 0;
    int ansiCodePage_ = 1252;
    // Unset while no font entry is open; text read then is not stored as a name.
    int fontIndex_ = kUnset;
    QString fontName_;
    int fontCharset_ = 1;
    std::vector<QColor> colors_;
    int colorRgb_[3] = {0, 0, 0};
    bool colorPending_ = false;
    std::vector<PictureData> pictureData_;
    std::map<QString, Picture> pictures_;
    std::vector<FieldData> fields_;
    PageSetup page_{0, 0, 0, 0, 0, 0};
    int skipUnits_ = 0;
    // Set by \* until the next control word.
    bool starred_ = false;
    int objectFlow_ = 0;
};

} // namespace

// Allows white space before the opening brace, which run() passes over in the same way. Near the
// end of the data mid() returns fewer bytes, so the comparison just fails.
bool looksLikeRtf(const QByteArray &data, qsizetype offset)
{
    qsizetype i = offset;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\r' || data[i] == '\n' || data[i] == '\t'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

RtfRead readRtf(const QByteArray &data, qsizetype offset)
{
    return Reader(data, offset).run();
}

} // namespace richtext
