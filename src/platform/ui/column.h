#pragma once
// A column of a grid or of a tree list, and the value and text that its cells show.

#include "platform/ui/data_source.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace ui {

struct Column {
    QString field;           // empty: a runtime column, whose values come from `value`
    QString caption;
    int width = 80;
    bool visible = true;
    bool editable = true;
    bool checkBox = false;   // a Boolean shown as a check box, posted at once when clicked
    bool nonNegative = false;  // a number typed below zero is refused, naming the caption
    bool positive = false;     // one not above zero too
    bool toolTip = false;    // the cell's whole text as its tool tip (long texts)
    int band = -1;           // band of a banded grid (see GridModel::addBand)
    Qt::Alignment alignment = {};  // none: numbers to the right, the rest to the left
    std::function<QVariant(int row)> value;                       // runtime columns (no field then)
    std::function<QString(const QVariant &value, int row)> text;  // the shown text, when not the field's
};

// The field of a column in the source's open table; -1 for a runtime column or none.
int columnField(const Column &column, const DataSource *source);

// The stored value and the shown text of a column's cell in row `row` (0-based) of the
// source's cursor, read without moving it. A field shows its display text, through the
// field's display handler (Table::setOnGetText) like the bound controls.
QVariant cellValue(const Column &column, DataSource *source, int row);
QString cellText(const Column &column, DataSource *source, int row);

} // namespace ui
