#include "platform/ui/column.h"

namespace ui {

int columnField(const Column &column, const DataSource *source)
{
    if (column.value || column.field.isEmpty() || !source || !source->active())
        return -1;
    return source->table()->fieldIndex(column.field);
}

QVariant cellValue(const Column &column, DataSource *source, int row)
{
    if (column.value)
        return column.value(row);
    const int f = columnField(column, source);
    return f < 0 ? QVariant() : source->table()->valueAt(row, f);
}

QString cellText(const Column &column, DataSource *source, int row)
{
    if (column.text)
        return column.text(cellValue(column, source, row), row);
    const int f = columnField(column, source);
    return f < 0 ? cellValue(column, source, row).toString() : source->displayTextAt(row, f);
}

} // namespace ui
