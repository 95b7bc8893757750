#pragma once
// A column of a grid or of a tree list, and the text that a cell shows.

#include "platform/db/types.h"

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
    int band = -1;           // band of a banded grid (see GridModel::addBand)
    Qt::Alignment alignment = {};  // none: numbers to the right, the rest to the left
    std::function<QVariant(int row)> value;                       // runtime columns
    std::function<QString(const QVariant &value, int row)> text;  // the shown text, when not the default
};

// The text of a stored value in a cell that has no text of its own. The programs set it
// once (numbers with their declared decimals, Italian dates); without it the database
// layer's default text is used.
using CellTextFormatter = std::function<QString(const db::FieldDef &field, const QVariant &stored)>;
CellTextFormatter setCellTextFormatter(CellTextFormatter formatter);  // returns the previous one
QString cellText(const db::FieldDef &field, const QVariant &stored);

} // namespace ui
