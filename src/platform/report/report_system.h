#pragma once
// A report run to a PDF file: the events draw the pages on the kit's page (before-print
// once, new-page at the start of every page, print once for the body, footer at the end of
// every page); the record of the run is then written to the file, every page total filled
// in. Rendering is synchronous: when execute returns, the file is complete.

#include "platform/report/report.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace report {

// A file the report cannot write: the message is the Italian text the user may see.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

class ReportSystem {
public:
    using Event = std::function<void(Report &)>;
    Event onBeforePrint, onNewPage, onPrint, onPrintFooter;

    QPageSize::PageSizeId paper = QPageSize::A4;
    Orientation orientation = Orientation::Portrait;
    double margin = 15;  // on every side, mm
    QString title;       // of the PDF's document information
    QString creator = QStringLiteral("Quovara");

    // Runs the events and writes the PDF to `file` (an empty name keeps only the record).
    // Throws Error when the file cannot be written; an error of an event ends the run and
    // reaches the caller, with no file written.
    void execute(const QString &file);

    // The pages of the last run.
    const std::vector<PageRecord> &pages() const { return pages_; }

private:
    std::vector<PageRecord> pages_;
};

// Draws one recorded page on a painter whose units are the kit's pixels (kDotsPerInch).
void drawPage(QPainter &painter, const PageRecord &page);

// Draws recorded pages one after the other on a paged device (a printer) whose painter starts
// at the paper's corner; throws Error, naming the device, when it will not print.
void drawPages(QPagedPaintDevice &device, const std::vector<PageRecord> &pages, const QString &deviceName);

// Writes recorded pages to a PDF file; throws Error when it cannot.
void writePdf(const std::vector<PageRecord> &pages, const QString &file, const QString &title, const QString &creator);

} // namespace report
