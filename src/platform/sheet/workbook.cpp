/*
 * Builds a workbook through libxlsxwriter and turns the library's error codes into Error with an
 * Italian text. Sheet's cell writers ask Workbook::format() for a library format matching the
 * Style, call the library and pass its code to Workbook::check(). Everything made, the sheets and
 * their handles included, hangs on the one library workbook held in Impl, so filling must be over
 * before close() writes the file and frees it. saveWorkbook() wraps the whole sequence around a
 * temporary file.
 */
#include "platform/sheet/workbook.h"

#include "platform/os/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace sheet {

namespace {

constexpr int kLunghezzaNome = 31;

// The library writes its own lines in English on standard error where it fails (a full disk,
// a file it cannot make) before it returns the code this layer says in Italian: while it
// writes the file, what it would print goes nowhere.
class ErroreStandardMuto {
public:
    // Redirects descriptor 2 itself, so the silence covers the whole process while the object
    // lives; hence the narrow scopes around the library calls. The flush sends text already
    // buffered to the real standard error first.
    ErroreStandardMuto()
    {
        std::fflush(stderr);
        salvato_ = ::dup(STDERR_FILENO);
        const int nulla = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy there would be no way back, so a failed dup leaves standard error
        // as it is.
        if (salvato_ >= 0 && nulla >= 0)
            ::dup2(nulla, STDERR_FILENO);
        if (nulla >= 0)
            ::close(nulla);
    }
    ~ErroreStandardMuto()
    {
        // Flushed before the descriptor is put back, or text still buffered would come out on the
        // restored standard error.
        std::fflush(stderr);
        if (salvato_ >= 0) {
            ::dup2(salvato_, STDERR_FILENO);
            ::close(salvato_);
        }
    }
    // A copy would restore and close the same saved descriptor a second time.
    ErroreStandardMuto(const ErroreStandardMuto &) = delete;
    ErroreStandardMuto &operator=(const ErroreStandardMuto &) = delete;

private:
    int salvato_ = -1;
};

// The library's reason in Italian (its own texts are English).
QString Motivo(int error)
{
    switch (lxw_error(error)) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return QStringLiteral("memoria esaurita");
    case LXW_ERROR_CREATING_XLSX_FILE: return QStringLiteral("impossibile creare il file (permessi della cartella o disco)");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE: return QStringLiteral("impossibile scrivere o leggere un file temporaneo");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return QStringLiteral("impossibile comporre il file compresso (disco pieno o non scrivibile)");
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE: return QStringLiteral("riga o colonna oltre i limiti del foglio");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED: return QStringLiteral("testo più lungo di 32.767 caratteri");
    case LXW_ERROR_32_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_128_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_255_STRING_LENGTH_EXCEEDED: return QStringLiteral("testo troppo lungo per questo elemento");
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
    case LXW_ERROR_SHEETNAME_ALREADY_USED: return QStringLiteral("nome di foglio non valido o già usato");
    default: return QStringLiteral("errore %1 della libreria dei fogli di calcolo").arg(error);
    }
}

uint8_t Allineamento(Align a)
{
    switch (a) {
    case Align::Left: return LXW_ALIGN_LEFT;
    case Align::Centre: return LXW_ALIGN_CENTER;
    case Align::Right: return LXW_ALIGN_RIGHT;
    case Align::General: break;
    }
    // format() takes this value to mean that no horizontal alignment is set.
    return LXW_ALIGN_NONE;
}

// The library reads 0 as "no colour": black has a code of its own.
lxw_color_t Colore(quint32 rgb)
{
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb & LXW_COLOR_MASK);
}

// The caption cut to `lunghezza` characters, without blanks or apostrophes at its ends.
QString Taglia(const QString &testo, int lunghezza)
{
    // The cut comes before the trimming, because it can leave a blank or an apostrophe at the new
    // end. The result may be shorter than the limit, or empty.
    QString t = testo.left(lunghezza);
    while (!t.isEmpty() && (t.back().isSpace() || t.back() == u'\''))
        t.chop(1);
    while (!t.isEmpty() && (t.front().isSpace() || t.front() == u'\''))
        t.remove(0, 1);
    return t;
}

} // namespace

// The workbook pointer is null once close() has taken it; the destructor and a second close() go
// by that.
struct Workbook::Impl {
    lxw_workbook *workbook = nullptr;
    QByteArray path;
    QByteArray fontName = "Calibri";
    double fontSize = 11;
    std::optional<QDateTime> created;
    // Styles already turned into formats under the current font. The library workbook owns the
    // formats, so dropping an entry frees nothing.
    std::vector<std::pair<Style, lxw_format *>> formats;
    // Held by pointer so that the references addSheet() gave out stay valid when the vector grows.
    std::vector<std::unique_ptr<Sheet>> sheets;
    int closeErrno = 0;  // what the system said when the file could not be written
};

Workbook::Workbook(const QString &path) : impl_(std::make_unique<Impl>())
{
    impl_->path = QFile::encodeName(path);
    {
        const ErroreStandardMuto muto;
        impl_->workbook = workbook_new(impl_->path.constData());
    }
    if (!impl_->workbook)
        throw Error(QStringLiteral("Impossibile creare la cartella di lavoro %1").arg(path));
}

Workbook::~Workbook()
{
    // Reached only when close() was not called, since close() leaves the pointer null.
    if (impl_->workbook)
        lxw_workbook_free(impl_->workbook);
}

void Workbook::setFont(const QString &name, double size)
{
    impl_->fontName = name.toUtf8();
    impl_->fontSize = size;
    // Without this, a Style used before the change would find its old format and the old font. Now
    // the same Style makes a second format with the new one.
    impl_->formats.clear();  // formats already made keep their font
}

void Workbook::setCreated(const QDateTime &created) { impl_->created = created; }

Sheet &Workbook::addSheet(const QString &caption)
{
    QString base = caption;
    for (QChar &c : base)
        if (QStringView(u"[]:*?/\\").contains(c))
            c = u'_';
    // Replacing characters keeps the length, so the cut may follow it. A caption of blanks or
    // apostrophes only ends up empty and becomes "Foglio".
    base = Taglia(base, kLunghezzaNome);
    if (base.isEmpty())
        base = QStringLiteral("Foglio");
    const auto usato = [this](const QString &nome) {
        for (const auto &s : impl_->sheets)
            if (s->name().compare(nome, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString nome = base;
    // Each try cuts the base anew, so suffixes do not pile up. For a base of 31 characters already
    // in use, " (2)" takes 4 and leaves 27 of the base; " (10)" takes 5 and leaves 26.
    for (int n = 2; usato(nome); ++n) {
        const QString coda = QStringLiteral(" (%1)").arg(n);
        nome = Taglia(base, kLunghezzaNome - int(coda.size())) + coda;
    }
    lxw_worksheet *handle = workbook_add_worksheet(impl_->workbook, nome.toUtf8().constData());
    if (!handle)
        throw Error(QStringLiteral("Nome di foglio non valido: %1").arg(nome));
    // Sheet's constructor is private and open to Workbook as a friend; std::make_unique could not
    // call it.
    impl_->sheets.push_back(std::unique_ptr<Sheet>(new Sheet(*this, handle, nome)));
    return *impl_->sheets.back();
}

void Workbook::close()
{
    // The pointer is given up before anything can fail, so the destructor never frees a workbook
    // that workbook_close() has already freed.
    lxw_workbook *workbook = std::exchange(impl_->workbook, nullptr);
    if (!workbook)
        throw Error(QStringLiteral("La cartella di lavoro è già stata chiusa"));
    if (impl_->created) {
        lxw_doc_properties proprieta{};
        proprieta.created = time_t(impl_->created->toSecsSinceEpoch());
        workbook_set_properties(workbook, &proprieta);
    }
    lxw_error esito;
    {
        const ErroreStandardMuto muto;
        // Cleared so that an error left by an earlier call is not taken for the cause, and read
        // back before the end of the block, where restoring standard error may change it.
        errno = 0;
        esito = workbook_close(workbook);  // frees the workbook in any case
        impl_->closeErrno = errno;
    }
    if (esito != LXW_NO_ERROR)
        throw Error(QStringLiteral("Impossibile scrivere il file %1: %2")
                        .arg(QFile::decodeName(impl_->path), Motivo(esito)));
}

// Returns the lxw_format for the style, making it at first use. Cells with equal styles share one
// format; the search compares every field of Style.
void *Workbook::format(const Style &style)
{
    for (const auto &[s, f] : impl_->formats)
        if (s == style)
            return f;
    lxw_format *f = workbook_add_format(impl_->workbook);
    format_set_font_name(f, impl_->fontName.constData());
    format_set_font_size(f, impl_->fontSize);
    if (style.bold)
        format_set_bold(f);
    if (style.fontColour != 0)
        format_set_font_color(f, Colore(style.fontColour));
    if (style.fill) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_fg_color(f, Colore(*style.fill));
    }
    // The library keeps horizontal and vertical alignment apart, so the second call below does not
    // undo this one.
    if (const uint8_t a = Allineamento(style.horizontal); a != LXW_ALIGN_NONE)
        format_set_align(f, a);
    if (style.verticalCentre)
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    if (style.borders)
        format_set_border(f, LXW_BORDER_THIN);
    // A text format wins over the index: with numberFormatText "0.0" and numberFormat 4, the cell
    // shows one decimal. The index has to fit in 8 bits.
    if (!style.numberFormatText.isEmpty())
        format_set_num_format(f, style.numberFormatText.toUtf8().constData());
    else if (style.numberFormat != kFormatoGenerale)
        format_set_num_format_index(f, uint8_t(style.numberFormat));
    impl_->formats.emplace_back(style, f);
    return f;
}

void Workbook::check(int error, const char *operation) const
{
    if (error != LXW_NO_ERROR)
        throw Error(QStringLiteral("Errore nella cartella di lavoro (%1): %2").arg(QLatin1String(operation), Motivo(error)));
}

void Sheet::writeText(int row, int column, const QString &text, const Style &style)
{
    auto *f = static_cast<lxw_format *>(workbook_.format(style));
    auto *ws = static_cast<lxw_worksheet *>(handle_);
    // the empty text is a formatted blank: the format stores no empty strings
    const lxw_error e = text.isEmpty() ? worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(column), f)
                                       : worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(column),
                                                                text.toUtf8().constData(), f);
    workbook_.check(e, "testo");
}

void Sheet::writeNumber(int row, int column, double value, const Style &style)
{
    auto *f = static_cast<lxw_format *>(workbook_.format(style));
    workbook_.check(worksheet_write_number(static_cast<lxw_worksheet *>(handle_), lxw_row_t(row), lxw_col_t(column),
                                           value, f),
                    "numero");
}

void Sheet::writeBlank(int row, int column, const Style &style)
{
    auto *f = static_cast<lxw_format *>(workbook_.format(style));
    workbook_.check(worksheet_write_blank(static_cast<lxw_worksheet *>(handle_), lxw_row_t(row), lxw_col_t(column), f),
                    "cella vuota");
}

void Sheet::writeNote(int row, int column, const QString &text)
{
    workbook_.check(worksheet_write_comment(static_cast<lxw_worksheet *>(handle_), lxw_row_t(row), lxw_col_t(column),
                                            text.toUtf8().constData()),
                    "nota");
}

void Sheet::writeMerged(int row, int firstColumn, int lastColumn, const QString &text, const Style &style)
{
    // The library refuses to merge a single cell. A range such as 3..3, or a reversed one, becomes
    // a plain text cell at firstColumn.
    if (lastColumn <= firstColumn)
        return writeText(row, firstColumn, text, style);
    auto *f = static_cast<lxw_format *>(workbook_.format(style));
    workbook_.check(worksheet_merge_range(static_cast<lxw_worksheet *>(handle_), lxw_row_t(row), lxw_col_t(firstColumn),
                                          lxw_row_t(row), lxw_col_t(lastColumn), text.toUtf8().constData(), f),
                    "unione di celle");
}

void Sheet::setColumnWidth(int firstColumn, int lastColumn, int pixels)
{
    workbook_.check(worksheet_set_column_pixels(static_cast<lxw_worksheet *>(handle_), lxw_col_t(firstColumn),
                                                lxw_col_t(lastColumn), uint32_t(pixels), nullptr),
                    "larghezza di colonna");
}

void Sheet::setRowHeight(int row, int pixels)
{
    workbook_.check(worksheet_set_row_pixels(static_cast<lxw_worksheet *>(handle_), lxw_row_t(row), uint32_t(pixels),
                                             nullptr),
                    "altezza di riga");
}

// An Error thrown by `fill` passes through unchanged, while an os::WriteError leaves as an Error
// with the same message. `fill` must not call close() itself, because the call here would then
// throw.
void saveWorkbook(const QString &path, const std::function<void(Workbook &)> &fill)
{
    try {
        os::OutputFile uscita(path);
        {
            Workbook workbook(uscita.temporaryPath());
            fill(workbook);
            try {
                workbook.close();
            } catch (const Error &) {
                // Replaces close()'s general message with a failure built from the errno it kept;
                // the Workbook is still alive here, so impl_ can be read.
                throw uscita.libraryFailure(workbook.impl_->closeErrno);
            }
        }
        // Reached only when filling and closing both succeeded, and after the inner block has
        // destroyed the Workbook.
        uscita.commit();
    } catch (const os::WriteError &e) {
        throw Error(e.message());
    }
}

} // namespace sheet
