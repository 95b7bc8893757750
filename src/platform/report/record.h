#pragma once
// What a report drew, page by page, in millimetres from the paper's top left corner: the
// record the PDF is written from, and what tests and the outline read back.

#include "platform/report/fonts.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

namespace report {

struct Pen {
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
    double width = 1;  // tenths of a millimetre
    Qt::PenCapStyle cap = Qt::SquareCap;
    // Dashes and gaps in millimetres, alternating from a dash; empty: the style's own.
    std::vector<double> dash = {};
};

struct Brush {
    QColor color = Qt::white;
    Qt::BrushStyle style = Qt::SolidPattern;
};

struct TextItem {
    QString text;      // as drawn: symbol letters as Unicode, the page total filled in
    Font font;
    double x = 0;      // left end
    double y = 0;      // baseline
    double width = 0;  // drawn width; a justified line spans its whole box
    bool justified = false;  // its words spread over `width`
    double angle = 0;        // degrees counter-clockwise about (x, y)
    double stretch = 100;    // per cent of the face's own width
    QRectF clip;             // only what falls inside shows; null for the whole text
};

struct LineItem {
    QPointF from, to;
    Pen pen;
};

struct RectItem {
    QRectF rect;
    Pen pen;
    Brush brush;
    bool outlined = true;  // false for a shaded area without rules
};

struct ImageItem {
    QRectF rect;
    QImage image;
    double angle = 0;  // degrees counter-clockwise about the rectangle's bottom left corner
};

// Curves and filled outlines: arcs, ellipses, polygons (filled by the even-odd rule).
struct PathItem {
    QPainterPath path;
    Pen pen;
    Brush brush;
    bool filled = false;
};

using Item = std::variant<TextItem, LineItem, RectItem, ImageItem, PathItem>;

struct PageRecord {
    int number = 0;           // from 1
    double width = 0;         // of the paper, as oriented
    double height = 0;
    std::vector<Item> items;  // in drawing order

    // Every text of the page in drawing order, one per line.
    QString text() const;
    std::vector<TextItem> texts() const;
    std::vector<LineItem> lines() const;
    std::vector<RectItem> rects() const;
    std::vector<PathItem> paths() const;
    // The first text drawn that equals `text`; null when none.
    const TextItem *findText(const QString &text) const;
};

} // namespace report
