#pragma once
// Workbooks in the Office Open XML format (".xlsx"): sheets, cell styles, merged ranges,
// column widths and row heights, text and number cells. A text cell always holds a string,
// whatever its first character: nothing written here is ever read as a formula.
//
// Rows and columns count from 0; sizes are in pixels, as the windows of the program measure.

#include "platform/sheet/sheet_error.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace sheet {

enum class Align { General, Left, Centre, Right };

// Built-in number formats.
inline constexpr int kFormatoGenerale = 0;
inline constexpr int kFormatoDueDecimali = 4;  // "#,##0.00"

struct Style {
    bool bold = false;
    quint32 fontColour = 0x000000;   // 0xRRGGBB
    std::optional<quint32> fill = std::nullopt;  // solid fill, 0xRRGGBB; none when empty
    Align horizontal = Align::General;
    bool verticalCentre = false;
    bool borders = false;            // thin lines on the four sides
    int numberFormat = kFormatoGenerale;
    QString numberFormatText;        // a format of its own ("#,##0.00 \"€\""), in place of numberFormat

    bool operator==(const Style &) const = default;
};

class Workbook;

class Sheet {
public:
    // The name the sheet has in the file (see Workbook::addSheet).
    const QString &name() const { return name_; }

    void writeText(int row, int column, const QString &text, const Style &style);
    void writeNumber(int row, int column, double value, const Style &style);
    void writeBlank(int row, int column, const Style &style);
    // A note on the cell (a comment, which a spreadsheet program shows on the cell).
    void writeNote(int row, int column, const QString &text);
    // One cell over the columns firstColumn..lastColumn of the row, holding the text.
    void writeMerged(int row, int firstColumn, int lastColumn, const QString &text, const Style &style);
    void setColumnWidth(int firstColumn, int lastColumn, int pixels);
    void setRowHeight(int row, int pixels);

private:
    friend class Workbook;
    Sheet(Workbook &workbook, void *handle, QString name) : workbook_(workbook), handle_(handle), name_(std::move(name)) {}
    Workbook &workbook_;
    void *handle_;
    QString name_;
};

class Workbook {
public:
    // Starts the workbook that close() writes to `path`. Throws Error.
    explicit Workbook(const QString &path);
    ~Workbook();  // without close() nothing is written (a file already there may be left empty)
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // The font of every cell written afterwards.
    void setFont(const QString &name, double size);
    // The creation time recorded in the document's properties (by default the time of close()).
    void setCreated(const QDateTime &created);

    // A new sheet after the others. Its name is the caption made acceptable to the format:
    // the characters []:*?/\ become "_", it is cut to 31 characters without trailing blanks or
    // apostrophes at either end, and it differs from the names already given ignoring case
    // (" (2)", " (3)" ... take the place of its last characters when needed).
    Sheet &addSheet(const QString &caption);

    // Writes the file. Throws Error; the workbook is finished either way.
    void close();

private:
    friend class Sheet;
    friend void saveWorkbook(const QString &path, const std::function<void(Workbook &)> &fill);
    struct Impl;
    void *format(const Style &style);
    void check(int error, const char *operation) const;
    std::unique_ptr<Impl> impl_;
};

// Writes the workbook that `fill` makes under a temporary name in the folder of `path` and
// renames it over `path` only when it is complete: when filling or writing fails the
// temporary file is removed, an earlier file at `path` stays as it was and the error is
// passed on. The file has the permissions of the file it replaces, or those of a file made
// anew (read and write as the process's umask allows), as the program's other outputs.
void saveWorkbook(const QString &path, const std::function<void(Workbook &)> &fill);

} // namespace sheet
