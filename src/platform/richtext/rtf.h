#pragma once
// The kit's own RTF reader and writer, over its document model.
//
// The reader takes what word processors write: fonts and colours, character and paragraph
// formats, tables (also nested) with cell widths, borders, padding, background and merged
// cells, PNG, JPEG and device-independent bitmap pictures, page breaks, page set-up, header
// and footer with page-number fields, Unicode and ANSI texts. Pictures in formats it cannot
// draw (metafiles) and floating shapes are left out.

#include "platform/richtext/model.h"

#include <QByteArray>
#include <QString>

namespace richtext {

struct RtfRead {
    bool ok = false;
    QString error;       // why the data is not readable RTF
    Model model;         // model.page: the defaults
    PageSetup page{0, 0, 0, 0, 0, 0};  // the page values the data names; 0 where it names none
    bool lastMarked = false;  // the last paragraph ends with its paragraph end
    qsizetype end = 0;        // offset just past the document's closing brace
};

// Reads one RTF document beginning at `offset` of `data`.
RtfRead readRtf(const QByteArray &data, qsizetype offset = 0);

// True when `data` at `offset` begins like an RTF document.
bool looksLikeRtf(const QByteArray &data, qsizetype offset = 0);

// The whole model, page set-up, header and footer included.
QByteArray writeRtf(const Model &model);

} // namespace richtext
